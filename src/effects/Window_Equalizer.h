// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

#include <array>

class QLabel;
class QSlider;

// Asks for the gain of each of the twenty bands in decibels and one width (Q, in
// thousandths on its slider) shared by all bands.
class Window_Equalizer : public Parameter_Dialog {
    Q_OBJECT
public:
    static constexpr int Bands = 20;
    // The bands' centre frequencies in hertz, in the order sox receives them.
    static const std::array<const char*, Bands> Frequencies;

    Window_Equalizer();

    // f_dB[0] is band 01.
    std::array<qint64, Bands> f_dB{};
    float f_BandwidthQ = 0;

    std::array<QSlider*, Bands> sliderdB{};
    std::array<QLabel*, Bands> labeldB{};
    QSlider* sliderBandwidthQ;
    QLabel* labelBandwidthQ;

protected:
    QString Read_And_Check() override;
};

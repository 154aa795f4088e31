// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the reverb's reverberance, damping, room size and stereo depth in percent,
// its pre-delay in milliseconds and its wet gain in decibels.
class Window_Reverb : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Reverb();

    qint64 f_Reverberence = 0;
    qint64 f_HF_Damping = 0;
    qint64 f_Room_Size = 0;
    qint64 f_Stereo_Depth = 0;
    qint64 f_Pre_Delay = 0;
    qint64 f_Wet_Gain = 0;

    QSlider* sliderReverberence;
    QLabel* labelReverberence;
    QSlider* sliderHiFreqDamping;
    QLabel* labelHiFreqDamping;
    QSlider* sliderRoomSize;
    QLabel* labelRoomSize;
    QSlider* sliderStereoDepth;
    QLabel* labelStereoDepth;
    QSlider* sliderPreDelay;
    QLabel* labelPreDelay;
    QSlider* sliderWetGain;
    QLabel* labelWetGain;

protected:
    QString Read_And_Check() override;
};

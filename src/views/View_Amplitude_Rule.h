// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

class Waveform_Plot;

// One label of the amplitude scale: the level it names and the height it stands at, in
// the plot's pixels downwards (the upper half of a mirrored plot).
struct Amplitude_Label {
    double y = 0;
    QString text;
};

// The labels for the plot's scale and zoom, from its top edge down, at least
// View_Amplitude_Rule::Least_Label_Spacing apart: round shares of full scale (1.0, 0.5 …)
// when linear, multiples of 6 dB (0 dB, −6 dB …, or of 12, 24 dB when those crowd) in decibels.
QVector<Amplitude_Label> Amplitude_Labels(const Waveform_Plot& plot);

// What the plot's height shows, in words, for screen readers and the tooltip.
QString Amplitude_Scale_Text(const Waveform_Plot& plot);

// The scale at the left edge of the visible waveform: it lies in the scroll area's viewport
// over the view, so it stays in sight while the view scrolls, lets the mouse through, and
// shows only while the plot does.
class View_Amplitude_Rule : public QWidget {
    Q_OBJECT
public:
    static constexpr int Least_Label_Spacing = 18;
    static constexpr int Rule_Width = 46;

    // `plot` lies over `wave`, which `viewport` scrolls.
    View_Amplitude_Rule(Waveform_Plot& plot, QWidget& wave, QWidget& viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    const Waveform_Plot& m_Plot;
    QWidget& m_Wave;
};

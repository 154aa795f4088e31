// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Sound_Levels.h"

#include <QWidget>

class Level_Meter;
class QLabel;
class QProgressBar;

// The status bar's readout of a track: play position, selection and length, or, while
// recording, the take's length so far and the input's peak level; while playing, the
// output's levels beside them. Each value sits in a label of its own whose accessible
// name is its text (the meters' figures spelt out), so screen readers read it out.
class Track_Readout : public QWidget {
    Q_OBJECT
public:
    explicit Track_Readout(QWidget* parent = nullptr);

    // Times in seconds; the selection's ends in either order.
    void Show_Track(double position, double selectionStart, double selectionEnd, double length);
    void Show_No_Track();
    // peak: the input's newest peak, 0..1.
    void Show_Recording(double elapsed, float peak);
    // The levels of each channel going out; none hides the output's meter.
    void Show_Output_Levels(const QVector<Channel_Level>& levels);

    // While the status bar shows a notice, or the output's meter, the readout keeps to
    // position and selection, leaving the notice or the meter room to be read.
    void Make_Room_For_Notice(bool notice);

    QLabel* labelPosition;
    QLabel* labelSelection;
    QLabel* labelSelectionLength;
    QLabel* labelLength;
    QLabel* labelRecording;
    Level_Meter* meterInput;
    // The input meter's figures and bar.
    QLabel* labelPeak;
    QProgressBar* meterPeak;
    Level_Meter* meterOutput;

private:
    void Show_Recording_Part(bool recording);
    bool m_Recording = false;
    bool m_Notice = false;
    bool m_Output_Shown = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;

// The status bar's readout of a track: play position, selection and length, or, while
// recording, the take's length so far and the input's peak level. Each value sits in a
// label of its own whose accessible name is its text, so screen readers read it out.
class Track_Readout : public QWidget {
    Q_OBJECT
public:
    explicit Track_Readout(QWidget* parent = nullptr);

    // Times in seconds; the selection's ends in either order.
    void Show_Track(double position, double selectionStart, double selectionEnd, double length);
    void Show_No_Track();
    // peak: the input's newest peak, 0..1.
    void Show_Recording(double elapsed, float peak);

    // While the status bar shows a notice, the readout keeps to position and selection,
    // leaving the notice room to be read.
    void Make_Room_For_Notice(bool notice);

    // The level the meter shows for a peak: dBFS, floored at Quietest_dBFS.
    static int Peak_dBFS(float peak);
    static constexpr int Quietest_dBFS = -60;

    QLabel* labelPosition;
    QLabel* labelSelection;
    QLabel* labelSelectionLength;
    QLabel* labelLength;
    QLabel* labelRecording;
    QLabel* labelPeak;
    QProgressBar* meterPeak;

private:
    void Show_Recording_Part(bool recording);
    bool m_Recording = false;
    bool m_Notice = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

#include <limits>

// One label of the time ruler: the k-th tick, at x points, and the time there; the label
// ends 5 points left of its tick.
struct Ruler_Label {
    int k = 0;
    double x = 0;
    QString text;
};

// The points between two ticks of a ruler of that width. The time between them is a round
// step (1, 2 or 5 tenths, hundredths … of a second, 1, 2, 5, 10, 15 or 30 seconds or
// minutes, then 1, 2, 5, 10 … hours), the shortest that sets the ticks at least
// View_Time_Rule::Least_Tick_Spacing apart; no audio gives 3 s at that spacing. 0 when the
// ruler shows no time (no width, or a track without length).
double Ruler_Tick_Spacing(bool audioLoaded, double lengthSeconds, double width);

// The labels of the ticks fromK to toK that lie on a ruler of the given width. Each reads
// its time exactly, with the places after the point that the step has.
QVector<Ruler_Label> Ruler_Labels(bool audioLoaded, double lengthSeconds, double width, int fromK = 1,
                                  int toK = std::numeric_limits<int>::max());

// The strip above the waveform: a line, the ticks and the times at the ticks, in the
// palette's colours for text on a base.
class View_Time_Rule : public QWidget {
    Q_OBJECT
public:
    // A label of ten-thousandths of a second fits in it.
    static constexpr int Least_Tick_Spacing = 81;

    explicit View_Time_Rule(QWidget* parent = nullptr);

    // The ruler reads out the track's length once a track is loaded.
    void Show_Length(bool audioLoaded, double lengthSeconds);
    bool Shows_Audio() const { return m_Audio_Loaded; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_Audio_Loaded = false;
    double m_Length_Seconds = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

#include <limits>

// One label of the time ruler: it names the time at x = 81 × k and ends 5 points left of it.
struct Ruler_Label {
    int k = 0;
    QString text;
};

// The labels of a ruler of the given width, those of the passes fromK to toK. The step
// follows the exact length; no audio gives 3 s per tick. A step under a second adds as
// many places after the point as keep neighbours apart.
QVector<Ruler_Label> Ruler_Labels(bool audioLoaded, double lengthSeconds, double width, int fromK = 1,
                                  int toK = std::numeric_limits<int>::max());

// The strip above the waveform: a line, a tick every 81 points and the times at the ticks.
class View_Time_Rule : public QWidget {
    Q_OBJECT
public:
    static constexpr int Tick_Spacing = 81;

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

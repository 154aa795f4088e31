// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstddef>
#include <limits>
#include <optional>

class Track_Model;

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
// palette's colours for text on a base; below them the track's named markers, each a
// flag and its name, which the mouse drags, renames (double-click) and removes (its
// context menu).
class View_Time_Rule : public QWidget {
    Q_OBJECT
public:
    // A label of ten-thousandths of a second fits in it.
    static constexpr int Least_Tick_Spacing = 81;

    explicit View_Time_Rule(QWidget* parent = nullptr);

    // The ruler reads out the track's length once a track is loaded.
    void Show_Length(bool audioLoaded, double lengthSeconds);
    bool Shows_Audio() const { return m_Audio_Loaded; }
    // The ruler shows the track's named markers and changes them as the user asks.
    void Follow_Markers(Track_Model& track);
    // Where a marker's flag stands, in points from the ruler's left; the flag is what the
    // mouse takes.
    double Marker_X(std::size_t index) const;
    static constexpr int Marker_Band_Top = 17;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Paint_Markers(QPainter& painter);
    // The marker whose flag or name lies under that point.
    std::optional<std::size_t> Marker_Under(const QPointF& point) const;
    double X_Of_Sample(qint64 sample) const;

    bool m_Audio_Loaded = false;
    double m_Length_Seconds = 0;
    Track_Model* m_Track = nullptr;
    // The marker being dragged, where the press was and where the flag is now.
    std::optional<std::size_t> m_Dragged;
    double m_Press_X = 0;
    double m_Drag_X = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Track_Place.h"

#include <QRectF>
#include <QWidget>

// The view under the waveform plot: background, selection band with its two handles and
// the play-position marker; turns presses and drags into a new position or selection.
// Rectangles are kept with the origin at the lower-left corner, y upwards.
class View_Audio_Wave : public QWidget {
    Q_OBJECT
public:
    // The view shows the track's own place, or one of its own, moves it through its
    // setters and repaints when it moves.
    View_Audio_Wave(Track_Place& place, QWidget* parent);
    explicit View_Audio_Wave(QWidget* parent = nullptr);

    Track_Place& Place() { return m_Place; }
    const Track_Place& Place() const { return m_Place; }

    bool b_Audio_Loaded = false;
    bool b_Recording = false;
private:
    Track_Place m_Own_Place;
    Track_Place& m_Place;

public:
    float f_AudioPlot_Width = 0;   // 0 until the first drawing with audio
    QRectF rect_Selection_Start;
    QRectF rect_Selection_End;
    QRectF rect_Position_Top;
    QRectF rect_Position_Bottom;
    bool b_Mouse_Down_Start = false;
    bool b_Mouse_Down_End = false;

signals:
    // The mouse changed the position or the selection.
    void Mouse_Changed();
    // A drawing is done: what readouts of the position and selection show follows it.
    void Drawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Paint();
    QPointF Lower_Left_Point(const QPointF& widgetPoint) const;
    QRectF Top_Left_Rect(const QRectF& lowerLeftRect) const;
};

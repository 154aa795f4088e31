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
    // The view shows and drags the track's own place, or one of its own.
    View_Audio_Wave(Track_Place& place, QWidget* parent);
    explicit View_Audio_Wave(QWidget* parent = nullptr);

    bool b_Audio_Loaded = false;
    bool b_Recording = false;
private:
    Track_Place m_Own_Place;

public:
    Track_Place& place;
    float& f_Audio_Position = place.f_Audio_Position;     // seconds
    float& f_Audio_Length = place.f_Audio_Length;         // seconds, with the fraction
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

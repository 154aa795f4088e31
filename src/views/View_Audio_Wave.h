// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Track_Place.h"

#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;

// The view under the waveform plot: background, selection band with its two handles and
// the play-position marker; turns presses and drags into a new position or selection.
// Rectangles are kept with the origin at the lower-left corner, y upwards.
// It takes the keyboard, and tells screen readers its track's name, the play position
// (its value) and the selection (its description), announcing each change.
class View_Audio_Wave : public QWidget {
    Q_OBJECT
public:
    // The view shows the track's own place, or one of its own, moves it through its
    // setters and repaints when it moves.
    View_Audio_Wave(Track_Place& place, QWidget* parent);
    // A view of its own place, of a length not known yet or of `lengthSamples` at `rate`.
    explicit View_Audio_Wave(QWidget* parent = nullptr);
    View_Audio_Wave(qint64 lengthSamples, int rate, QWidget* parent = nullptr);

    Track_Place& Place() { return m_Place; }
    const Track_Place& Place() const { return m_Place; }

    // The name of the file the track came from, which the view's accessible name carries.
    void Show_Source_Name(const QString& name);
    // What a screen reader reads of the place: the play position, and the position with
    // the selection.
    QString Position_Text() const;
    QString Place_Text() const;

    // Until a track is loaded the view shows a hint and ignores the mouse.
    void Show_Loaded(bool loaded);
    bool Shows_Audio() const { return m_Audio_Loaded; }
    // While a take runs the view shows only the live input drawn over it.
    void Show_Recording(bool recording);
    bool Shows_Recording() const { return m_Recording; }

    // Paints a picture of the track (the spectrogram) over the background, under the
    // selection, which then lets it show through, and the marker; none for the waveform,
    // whose plot lies over the view.
    void Set_Backdrop(std::function<void(QPainter&)> paint);
    bool Shows_Backdrop() const { return bool(m_Backdrop); }

    // The width the waveform is drawn at (the zoom's); 0 until it was laid out.
    float Plot_Width() const { return m_Plot_Width; }
    void Set_Plot_Width(float width) { m_Plot_Width = width; }

    // The selection's handles, in the lower-left coordinates they are kept in, and
    // whether the mouse holds one.
    QRectF Selection_Start_Handle() const { return m_Selection_Start_Handle; }
    QRectF Selection_End_Handle() const { return m_Selection_End_Handle; }
    bool Drags_Start_Handle() const { return m_Dragging_Start; }
    bool Drags_End_Handle() const { return m_Dragging_End; }

signals:
    // The mouse changed the position or the selection.
    void Mouse_Changed();
    // A drawing is done: what readouts of the position and selection show follows it.
    void Drawn();
    // Ctrl and the wheel over the view: zoom the amplitude in (steps > 0) or out.
    void Vertical_Zoom_Asked(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Set_Up();
    void Paint();
    // Screen readers hear what moved.
    void Announce_Place();

    Track_Place m_Own_Place;
    Track_Place& m_Place;
    bool m_Audio_Loaded = false;
    bool m_Recording = false;
    std::function<void(QPainter&)> m_Backdrop;
    float m_Plot_Width = 0;
    QRectF m_Selection_Start_Handle;
    QRectF m_Selection_End_Handle;
    QRectF m_Position_Top_Handle;
    QRectF m_Position_Bottom_Handle;
    bool m_Dragging_Start = false;
    bool m_Dragging_End = false;
    QString m_Announced_Position;
    QString m_Announced_Place;
    // A fine wheel's turn, in eighths of a degree, not yet a whole notch.
    int m_Wheel_Rest = 0;
    QPointF Lower_Left_Point(const QPointF& widgetPoint) const;
    QRectF Top_Left_Rect(const QRectF& lowerLeftRect) const;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Audio_Wave.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Left and lower edges belong to the square, right and upper edges do not.
bool Lies_In(const QRectF& square, const QPointF& p)
{
    return p.x() >= square.left() && p.x() < square.left() + square.width() && p.y() >= square.top()
        && p.y() < square.top() + square.height();
}

}  // namespace

View_Audio_Wave::View_Audio_Wave(QWidget* parent)
    : View_Audio_Wave(m_Own_Place, parent)
{
}

View_Audio_Wave::View_Audio_Wave(Track_Place& place, QWidget* parent)
    : QWidget(parent)
    , m_Place(place)
{
    connect(&m_Place, &Track_Place::Moved, this, qOverload<>(&QWidget::update));
    setObjectName(QStringLiteral("viewAudioPlot"));
    setAccessibleName(tr("Waveform"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Audio_Wave::Show_Loaded(bool loaded)
{
    m_Audio_Loaded = loaded;
    update();
}

void View_Audio_Wave::Show_Recording(bool recording)
{
    m_Recording = recording;
    update();
}

QPointF View_Audio_Wave::Lower_Left_Point(const QPointF& widgetPoint) const
{
    return {widgetPoint.x(), height() - widgetPoint.y()};
}

QRectF View_Audio_Wave::Top_Left_Rect(const QRectF& r) const
{
    return {r.x(), height() - r.y() - r.height(), r.width(), r.height()};
}

void View_Audio_Wave::paintEvent(QPaintEvent*)
{
    Paint();
    emit Drawn();
}

void View_Audio_Wave::Paint()
{
    QPainter painter(this);
    const double H = height();
    painter.fillRect(rect(), Qt::black);
    if (m_Recording)
        return;
    if (!m_Audio_Loaded) {
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(24);
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 0));
        // The given corner is the lower-left of the text box, so the baseline sits a descent above it.
        const QPointF lowerLeft(std::trunc(width() / 20.0), H - std::trunc(H / 6.0));
        painter.drawText(lowerLeft - QPointF(0, QFontMetricsF(font).descent()), tr("No Audio Loaded"));
        return;
    }
    if (m_Plot_Width == 0)
        m_Plot_Width = float(width());
    const float W = m_Plot_Width;
    const float xs = float(m_Place.Selection_Start_Percent() * W / 100);
    const float xe = float(m_Place.Selection_End_Percent() * W / 100);
    painter.fillRect(QRectF(std::min(xs, xe), 0, std::fabs(xe - xs), H), Qt::white);

    m_Selection_Start_Handle = QRectF(xs - 10, H / 2 - 10, 20, 20);
    m_Selection_End_Handle = QRectF(xe - 10, H / 2 - 10, 20, 20);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(Top_Left_Rect(m_Selection_Start_Handle));
    painter.drawEllipse(Top_Left_Rect(m_Selection_End_Handle));

    if (m_Place.Length_Seconds() > 0) {
        const float xp = (m_Place.Play_Position_Seconds() * 100 / m_Place.Length_Seconds()) * W / 100;
        m_Position_Top_Handle = QRectF(xp - 10, -10, 20, 20);
        m_Position_Bottom_Handle = QRectF(xp - 10, H - 10, 20, 20);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(Top_Left_Rect(m_Position_Top_Handle));
        painter.drawEllipse(Top_Left_Rect(m_Position_Bottom_Handle));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(xp - 1, 0, 2, H), QColor(255, 0, 0));
    }
}

void View_Audio_Wave::mousePressEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || event->button() != Qt::LeftButton)
        return;
    const QPointF p = Lower_Left_Point(event->position());
    if (Lies_In(m_Selection_Start_Handle, p)) {
        m_Dragging_Start = true;
        return;
    }
    if (Lies_In(m_Selection_End_Handle, p)) {
        m_Dragging_End = true;
        return;
    }
    // Until the first drawing there is no width to turn the column into a time.
    if (m_Plot_Width == 0)
        return;
    // The position lands on the sample nearest to the column.
    m_Place.Set_Play_Position_Seconds(float(m_Place.Seconds_Of_Sample(m_Place.Sample_At_Share(p.x() / m_Plot_Width))));
    emit Mouse_Changed();
}

void View_Audio_Wave::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || !(event->buttons() & Qt::LeftButton) || m_Plot_Width == 0)
        return;
    if (!m_Dragging_Start && !m_Dragging_End)
        return;
    // A handle dragged beyond an edge stays on the track's end there.
    const qint64 sample = m_Place.Sample_At_Share(event->position().x() / m_Plot_Width);
    if (m_Dragging_Start)
        m_Place.Set_Selection_Start_Sample(sample);
    if (m_Dragging_End)
        m_Place.Set_Selection_End_Sample(sample);
    emit Mouse_Changed();
}

void View_Audio_Wave::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || event->button() != Qt::LeftButton)
        return;
    const bool dragged = m_Dragging_Start || m_Dragging_End;
    m_Dragging_Start = false;
    m_Dragging_End = false;
    const bool swapped = m_Place.Selection_Start_Sample() > m_Place.Selection_End_Sample();
    if (swapped)
        m_Place.Select_Samples(m_Place.Selection_End_Sample(), m_Place.Selection_Start_Sample());
    if (dragged || swapped)
        emit Mouse_Changed();
}

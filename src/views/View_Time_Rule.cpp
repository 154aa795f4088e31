// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Time_Rule.h"

#include "document/Track_Model.h"
#include "editing/Marker_Commands.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How far a glyph may reach beyond its advance.
constexpr int Glyph_Margin = 2;

// A marker's flag: its pole at the marker's place, its pennant to the right; the name
// follows the pennant, and the mouse takes the flag a little beside its pole too.
constexpr double Pennant_Width = 7;
constexpr double Name_Offset = 9;
constexpr double Grip_Margin = 4;

QFont Ruler_Font()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    return font;
}

// Times are counted in ten-thousandths of a second: every step below is a whole number of
// them, so every tick's time is exact.
constexpr qint64 Units_Per_Second = 10000;

// No audio: a tick every 3 s.
constexpr qint64 Placeholder_Step_Units = 3 * Units_Per_Second;

// The round steps, shortest first: 1, 2, 5 × 10^n below ten seconds, then the clock's
// quarters and halves up to the hour, so minute labels land on whole minutes.
const std::vector<qint64>& Round_Steps_Units()
{
    static const std::vector<qint64> steps = [] {
        std::vector<qint64> made;
        for (qint64 decade = 1; decade < Units_Per_Second * 10; decade *= 10)
            for (const qint64 factor : {1, 2, 5})
                made.push_back(factor * decade);
        for (const qint64 second : {10, 15, 30, 60, 120, 300, 600, 900, 1800})
            made.push_back(second * Units_Per_Second);
        for (qint64 hours = 1; hours <= 10000; hours *= 10)
            for (const qint64 factor : {1, 2, 5})
                made.push_back(factor * hours * 3600 * Units_Per_Second);
        return made;
    }();
    return steps;
}

// The step between ticks, in units; 0 when the ruler shows no time.
qint64 Step_Units(bool audioLoaded, double lengthSeconds, double width)
{
    if (width <= 0)
        return 0;
    if (!audioLoaded)
        return Placeholder_Step_Units;
    if (!(lengthSeconds > 0))
        return 0;
    const double pointsPerUnit = width / (lengthSeconds * Units_Per_Second);
    const std::vector<qint64>& steps = Round_Steps_Units();
    const auto wide = std::find_if(steps.begin(), steps.end(), [pointsPerUnit](qint64 step) {
        // A spacing of exactly the least one may come out a hair below it.
        return double(step) * pointsPerUnit >= View_Time_Rule::Least_Tick_Spacing - 1e-9;
    });
    return wide == steps.end() ? steps.back() : *wide;
}

// The places after the point that a step's multiples need.
int Decimals_Of(qint64 stepUnits)
{
    int decimals = 4;
    for (qint64 unit = 10; decimals > 0 && stepUnits % unit == 0; unit *= 10)
        --decimals;
    return decimals;
}

// Hours, minutes and seconds, and the places after the point: 75 minutes read 01:15:00.
QString Label_Text(qint64 units, int decimals)
{
    const qint64 seconds = units / Units_Per_Second;
    QString text = QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                                     static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    if (decimals > 0)
        text += QLatin1Char('.') + QString::number(units % Units_Per_Second).rightJustified(4, QLatin1Char('0')).left(decimals);
    return text;
}

}  // namespace

double Ruler_Tick_Spacing(bool audioLoaded, double lengthSeconds, double width)
{
    const qint64 step = Step_Units(audioLoaded, lengthSeconds, width);
    if (step == 0)
        return 0;
    if (!audioLoaded)
        return View_Time_Rule::Least_Tick_Spacing;
    return double(step) * width / (lengthSeconds * Units_Per_Second);
}

QVector<Ruler_Label> Ruler_Labels(bool audioLoaded, double lengthSeconds, double width, int fromK, int toK)
{
    QVector<Ruler_Label> labels;
    const qint64 step = Step_Units(audioLoaded, lengthSeconds, width);
    const double spacing = Ruler_Tick_Spacing(audioLoaded, lengthSeconds, width);
    if (step == 0)
        return labels;
    const int decimals = Decimals_Of(step);
    for (int k = std::max(fromK, 1); k <= toK; ++k) {
        const double x = spacing * k;
        // The tick at the track's end stays, whatever the rounding of x.
        if (x > width + 1e-6)
            break;
        labels.append({k, x, Label_Text(step * k, decimals)});
    }
    return labels;
}

View_Time_Rule::View_Time_Rule(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewTimeRule"));
    setAccessibleName(tr("Time ruler"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Time_Rule::Show_Length(bool audioLoaded, double lengthSeconds)
{
    m_Audio_Loaded = audioLoaded;
    m_Length_Seconds = lengthSeconds;
    update();
}

void View_Time_Rule::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int W = width();
    const QColor ink = palette().color(QPalette::Text);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.fillRect(QRect(0, 15, W, 1), ink);
    const double spacing = Ruler_Tick_Spacing(m_Audio_Loaded, m_Length_Seconds, W);
    if (spacing <= 0)
        return;
    const QFont font = Ruler_Font();
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetricsF metrics(font);
    const double baseline = 15 - metrics.descent();
    const QRect exposed = event->rect();
    Paint_Markers(painter);
    const auto tick = [&](double x) {
        const int at = int(std::lround(x));
        if (at >= exposed.left() && at <= exposed.right())
            painter.fillRect(QRect(at, 10, 1, 6), ink);
    };
    tick(0);
    // Only what meets the exposed part is drawn: a zoomed ruler is long. A label lies
    // between the tick before its own and 5 points left of its own.
    const int fromK = std::max(1, int(std::floor((exposed.left() - Glyph_Margin) / spacing)));
    const int toK = int((exposed.right() + Glyph_Margin) / spacing) + 2;
    for (const Ruler_Label& label : Ruler_Labels(m_Audio_Loaded, m_Length_Seconds, W, fromK, toK)) {
        tick(label.x);
        const double end = label.x - 5;
        if (end + Glyph_Margin < exposed.left())
            continue;
        const double start = end - metrics.horizontalAdvance(label.text);
        if (start - Glyph_Margin > exposed.right())
            break;
        painter.drawText(QPointF(start, baseline), label.text);
    }
}

void View_Time_Rule::Follow_Markers(Track_Model& track)
{
    m_Track = &track;
    connect(&track.Events(), &Track_Events::Named_Markers_Changed, this, [this] {
        m_Dragged.reset();
        update();
    });
}

double View_Time_Rule::X_Of_Sample(qint64 sample) const
{
    const qint64 length = m_Track ? m_Track->Place().Length_Samples() : 0;
    return length > 0 ? double(sample) * width() / double(length) : 0;
}

double View_Time_Rule::Marker_X(std::size_t index) const
{
    if (m_Dragged == index)
        return m_Drag_X;
    return X_Of_Sample(m_Track->Named_Markers().at(index).sample);
}

void View_Time_Rule::Paint_Markers(QPainter& painter)
{
    if (!m_Track || !m_Audio_Loaded)
        return;
    const Named_Marker_List& markers = m_Track->Named_Markers();
    painter.save();
    const QColor flag = palette().color(QPalette::Highlight);
    const QFontMetricsF metrics(painter.font());
    const double bottom = height() - 1;
    const double baseline = bottom - metrics.descent();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const double x = Marker_X(i);
        painter.fillRect(QRectF(x, Marker_Band_Top, 1, bottom - Marker_Band_Top + 1), flag);
        painter.setPen(Qt::NoPen);
        painter.setBrush(flag);
        painter.drawPolygon(QPolygonF({QPointF(x, Marker_Band_Top), QPointF(x + Pennant_Width, Marker_Band_Top + 4),
                                       QPointF(x, Marker_Band_Top + 8)}));
        // A name gives way to the next flag: it is cut short before it.
        const double end = i + 1 < markers.size() ? Marker_X(i + 1) - 2 : double(width());
        const double room = end - (x + Name_Offset);
        if (room <= 0)
            continue;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(x + Name_Offset, baseline), metrics.elidedText(markers.at(i).name, Qt::ElideRight, room));
    }
    painter.restore();
}

std::optional<std::size_t> View_Time_Rule::Marker_Under(const QPointF& point) const
{
    if (!m_Track || !m_Audio_Loaded || point.y() < Marker_Band_Top - 1)
        return std::nullopt;
    const Named_Marker_List& markers = m_Track->Named_Markers();
    const QFontMetricsF metrics(Ruler_Font());
    // The later flag is drawn over the earlier one's name.
    for (std::size_t i = markers.size(); i-- > 0;) {
        const double x = Marker_X(i);
        const double nameEnd = x + Name_Offset + metrics.horizontalAdvance(markers.at(i).name);
        const double end = i + 1 < markers.size() ? std::min(nameEnd, Marker_X(i + 1) - Grip_Margin) : nameEnd;
        if (point.x() >= x - Grip_Margin && point.x() <= std::max(end, x + Pennant_Width + 1))
            return i;
    }
    return std::nullopt;
}

void View_Time_Rule::mousePressEvent(QMouseEvent* event)
{
    const std::optional<std::size_t> marker = Marker_Under(event->position());
    if (event->button() != Qt::LeftButton || !marker)
        return QWidget::mousePressEvent(event);
    m_Press_X = event->position().x();
    m_Drag_X = Marker_X(*marker);
    m_Dragged = marker;
}

void View_Time_Rule::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Dragged)
        return QWidget::mouseMoveEvent(event);
    m_Drag_X = std::clamp(X_Of_Sample(m_Track->Named_Markers().at(*m_Dragged).sample) + event->position().x() - m_Press_X,
                          0.0, double(width()));
    update();
}

void View_Time_Rule::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_Dragged || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const std::size_t index = *m_Dragged;
    const bool moved = event->position().x() != m_Press_X;
    const double share = width() > 0 ? m_Drag_X / width() : 0;
    m_Dragged.reset();
    // Released where it was taken, the flag stays on its own sample.
    if (moved)
        Move_Named_Marker(*m_Track, index, m_Track->Place().Sample_At_Share(share));
    update();
}

void View_Time_Rule::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_Dragged.reset();
    if (const std::optional<std::size_t> marker = Marker_Under(event->position()))
        return Rename_Named_Marker(*m_Track, *marker);
    QWidget::mouseDoubleClickEvent(event);
}

void View_Time_Rule::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<std::size_t> marker = Marker_Under(event->pos());
    if (!marker)
        return QWidget::contextMenuEvent(event);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("popupMenuMarker"));
    const std::size_t index = *marker;
    connect(menu.addAction(tr("Rename Marker…")), &QAction::triggered, this, [this, index] { Rename_Named_Marker(*m_Track, index); });
    connect(menu.addAction(tr("Remove Marker")), &QAction::triggered, this, [this, index] { Remove_Named_Marker(*m_Track, index); });
    menu.exec(event->globalPos());
}

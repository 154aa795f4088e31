// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Time_Rule.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How far a glyph may reach beyond its advance.
constexpr int Glyph_Margin = 2;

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
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetricsF metrics(font);
    const double baseline = 15 - metrics.descent();
    const QRect exposed = event->rect();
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

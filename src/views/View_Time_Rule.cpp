// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Time_Rule.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// How far a glyph may reach beyond its advance.
constexpr int Glyph_Margin = 2;

// The most places after the point: a label of ten thousandths still fits the spacing.
constexpr int Most_Decimals = 4;

// Hours past the hour: 75 minutes read 01:15:00.
QString Label_Text(qint64 minutes, qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(minutes / 60),
                             static_cast<long long>(minutes % 60), static_cast<long long>(seconds));
}

// The places after the point that keep labels one step apart from reading the same.
int Decimals_For_Step(float step)
{
    int decimals = 0;
    for (double unit = 1; step > 0 && step < unit && decimals < Most_Decimals; unit /= 10)
        ++decimals;
    return decimals;
}

// A time rounded to `decimals` places; the rounding may carry into the seconds and minutes.
QString Fraction_Label_Text(float t, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 units = std::llround(double(t) * double(scale));
    const qint64 seconds = units / scale;
    return Label_Text(seconds / 60, seconds % 60) + QLatin1Char('.')
        + QString::number(units % scale).rightJustified(decimals, QLatin1Char('0'));
}

}  // namespace

QVector<Ruler_Label> Ruler_Labels(bool audioLoaded, double lengthSeconds, double width, int fromK, int toK)
{
    QVector<Ruler_Label> labels;
    if (width <= 0)
        return labels;
    const int spacing = View_Time_Rule::Tick_Spacing;
    const float step = float(lengthSeconds) / float(width / spacing);
    const int decimals = Decimals_For_Step(step);
    // The times are summed from the first pass on, also where no label is wanted, so each
    // label keeps the rounding of the whole sum.
    float t = 0;
    for (int k = 1; k <= toK; ++k) {
        t += step;
        if (k >= fromK) {
            if (audioLoaded && decimals > 0) {
                labels.append({k, Fraction_Label_Text(t, decimals)});
            } else if (audioLoaded) {
                const qint64 m = qint64(t / 60);
                const qint64 sec = qint64(t - float(60 * m));
                labels.append({k, Label_Text(m, sec)});
            } else {
                const qint64 seconds = 3 * qint64(k);
                labels.append({k, Label_Text(seconds / 60, seconds % 60)});
            }
        }
        if (double(spacing) * k >= width)
            break;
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
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 15, W, 1), Qt::black);
    if (W <= 0)
        return;
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    const double baseline = 15 - metrics.descent();
    const QRect exposed = event->rect();
    // Only what meets the exposed part is drawn: a zoomed ruler is long. A label is
    // narrower than the spacing, and times grow from left to right, so the first label
    // wholly right of the exposed part ends the pass.
    const int fromK = std::max(1, (exposed.left() - Glyph_Margin) / Tick_Spacing);
    const int toK = exposed.right() / Tick_Spacing + 2;
    for (const Ruler_Label& label :
         Ruler_Labels(m_Audio_Loaded, m_Length_Seconds, W, fromK, toK)) {
        const int end = Tick_Spacing * label.k;
        const int tick = end - Tick_Spacing;
        if (tick >= exposed.left() && tick <= exposed.right())
            painter.fillRect(QRect(tick, 10, 1, 6), Qt::black);
        if (end - 5 + Glyph_Margin < exposed.left())
            continue;
        const double L = metrics.horizontalAdvance(label.text);
        const double start = end - L - 5;
        if (start - Glyph_Margin > exposed.right())
            break;
        painter.drawText(QPointF(start, baseline), label.text);
    }
}

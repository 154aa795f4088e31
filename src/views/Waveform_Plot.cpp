// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Waveform_Plot.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Points kept by the rolling style.
constexpr int Rolling_Points = 1024;
// The mark on the edge where a peak is cut: as high as a few pixels, and red as clipping is
// shown everywhere.
constexpr int Clip_Mark_Pixels = 3;
const QColor Clip_Mark_Colour(255, 40, 40);

}  // namespace

// The plot is a child laid over the whole of the covered widget and follows its size through an
// event filter. Being transparent to the mouse, it leaves presses and drags to the widget beneath.
Waveform_Plot::Waveform_Plot(QWidget* covered) : QWidget(covered)
{
    setObjectName(QStringLiteral("audioPlot"));
    setAccessibleName(tr("Waveform plot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(covered->rect());
    covered->installEventFilter(this);
}

// The resize is only watched, not consumed: the covered widget still handles its own event.
// Width_Changed goes out after the new geometry is set, and not when the height alone changed.
bool Waveform_Plot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        const int before = width();
        setGeometry(parentWidget()->rect());
        if (width() != before)
            emit Width_Changed(width());
    }
    return QWidget::eventFilter(watched, event);
}

void Waveform_Plot::Set_Plot_Style(int style)
{
    if (style == m_Style)
        return;
    m_Style = style;
    // Values gathered under one style don't carry over to another: the rolling style appends one
    // peak per call, the others replace the whole set.
    m_Values.clear();
    m_Detail.clear();
    update();
}

void Waveform_Plot::Set_Fill(bool fill)
{
    m_Fill = fill;
    update();
}

void Waveform_Plot::Set_Mirror(bool mirror)
{
    m_Mirror = mirror;
    update();
}

void Waveform_Plot::Clear()
{
    m_Values.clear();
    m_Detail.clear();
    update();
}

// Detail is painted in place of the stored values while it isn't empty. It is kept as given,
// without the absolute value and the cap at 1 that Show_Values applies, so levels above 1 can
// reach the painting.
void Waveform_Plot::Show_Detail(const QVector<float>& values)
{
    if (m_Style != Plot_Style_Buffer)
        return;
    m_Detail = values;
    update();
}

void Waveform_Plot::Clear_Detail()
{
    if (m_Detail.isEmpty())
        return;
    m_Detail.clear();
    update();
}

const QVector<float>& Waveform_Plot::Painted_Values() const
{
    return m_Detail.isEmpty() ? m_Values : m_Detail;
}

void Waveform_Plot::Show_Values(const QVector<float>& values)
{
    auto level = [](float v) { return std::min(std::fabs(v), 1.0f); };
    // Each call adds a single point, the block's highest level: -0.7 and 0.2 append 0.7, and an
    // empty block appends 0. The oldest points drop off the front.
    if (m_Style == Plot_Style_Rolling) {
        float peak = 0;
        for (float v : values)
            peak = std::max(peak, level(v));
        m_Values.append(peak);
        if (m_Values.size() > Rolling_Points)
            m_Values.remove(0, m_Values.size() - Rolling_Points);
    } else {
        m_Values.resize(values.size());
        std::transform(values.begin(), values.end(), m_Values.begin(), level);
    }
    update();
}

void Waveform_Plot::Set_Background_Colour(const QColor& colour)
{
    m_Background = colour;
    update();
}

void Waveform_Plot::Set_Waveform_Colour(const QColor& colour)
{
    m_Waveform = colour;
    update();
}

void Waveform_Plot::Set_Opacity(double opacity)
{
    m_Opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void Waveform_Plot::Set_Scale(Amplitude_Scale scale)
{
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    update();
    emit Scale_Changed();
}

void Waveform_Plot::Set_Vertical_Zoom(double zoom)
{
    // Clamped before the comparison, so asking for more at either limit neither repaints nor
    // emits.
    zoom = std::clamp(zoom, Least_Vertical_Zoom, Greatest_Vertical_Zoom);
    if (zoom == m_Vertical_Zoom)
        return;
    m_Vertical_Zoom = zoom;
    update();
    emit Scale_Changed();
}

// The share of the reach that a peak fills, not capped at 1: on both scales it passes 1 just when
// peak times zoom does, which is how the clip marks find cut peaks. The first test also keeps zero
// out of the logarithm and turns NaN into 0. In decibels, 0.5 at zoom 2 gives 0 dB and so 1, while
// levels at or below minus the range give 0.
double Waveform_Plot::Height_Share(float peak) const
{
    if (!(peak > 0))
        return 0;
    const double zoomed = double(peak) * m_Vertical_Zoom;
    if (m_Scale == Amplitude_Scale::Linear)
        return zoomed;
    return std::max(0.0, (20 * std::log10(zoomed) + Decibel_Range_dB) / Decibel_Range_dB);
}

double Waveform_Plot::Base_Line() const
{
    return m_Mirror ? height() / 2.0 : height();
}

double Waveform_Plot::Reach() const
{
    return m_Mirror ? height() / 2.0 : height();
}

// Each value covers an equal share of the width: several shares in one column give their
// peak, a share wider than a column is interpolated between the shares' centres.
float Waveform_Plot::Level_At_Column(int x) const
{
    const QVector<float>& values = Painted_Values();
    const int n = int(values.size());
    const double W = width();
    if (n == 0 || W <= 0)
        return 0;
    if (W < n) {
        // With 1000 values on 300 columns, column 0 takes values 0 to 3 and column 1 values 3 to
        // 6: a value astride two columns counts in both, so no peak is lost. The lower bound of
        // first + 1 keeps the range from being empty.
        const int first = std::clamp(int(x * n / W), 0, n - 1);
        const int last = std::clamp(int(std::ceil((x + 1) * n / W)), first + 1, n);
        return *std::max_element(values.begin() + first, values.begin() + last);
    }
    // With 2 values on 8 columns, column 3 gives u = 0.375, a blend 0.375 of the way from the
    // first value to the second. Column 0 gives -0.375, and the clamps hold it at the first value.
    const double u = (x + 0.5) * n / W - 0.5;
    const int i = std::clamp(int(std::floor(u)), 0, n - 1);
    const int j = std::min(i + 1, n - 1);
    const float t = float(std::clamp(u - i, 0.0, 1.0));
    return values[i] + (values[j] - values[i]) * t;
}

void Waveform_Plot::Paint_Layer(QPainter& painter, const QRect& exposed) const
{
    painter.fillRect(exposed, m_Background);
    if (Painted_Values().isEmpty())
        return;
    const double reach = Reach();
    const double base = Base_Line();
    // Capped here, so a peak that is too high is drawn flat at the edge.
    const auto drawn = [this, reach](int x) { return std::min(Height_Share(Level_At_Column(x)), 1.0) * reach; };
    if (m_Fill) {
        for (int x = exposed.left(); x <= exposed.right(); ++x) {
            const double h = drawn(x);
            painter.fillRect(QRectF(x, base - h, 1, m_Mirror ? 2 * h : h), m_Waveform);
        }
        return;
    }
    // One column beyond each side keeps the curve joined across exposed pieces.
    const int from = std::max(0, exposed.left() - 1);
    const int to = std::min(width() - 1, exposed.right() + 1);
    QPolygonF upper, lower;
    for (int x = from; x <= to; ++x) {
        const double h = drawn(x);
        upper << QPointF(x + 0.5, base - h);
        lower << QPointF(x + 0.5, base + h);
    }
    painter.setPen(QPen(m_Waveform, 1));
    painter.drawPolyline(upper);
    if (m_Mirror)
        painter.drawPolyline(lower);
}

void Waveform_Plot::paintEvent(QPaintEvent* event)
{
    // The layer is composed first and then laid on at the view's opacity, so the view
    // below shows through evenly and nothing of the layer counts twice.
    const QRect exposed = event->rect();
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels but painted in widget units: at a ratio of 2, a 100 by
    // 40 piece gets 200 by 80 pixels and stays sharp.
    QImage layer(exposed.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // This painter's scope ends before the image is drawn, and its shift lets Paint_Layer work
        // in the widget's own coordinates.
        QPainter layerPainter(&layer);
        layerPainter.translate(-exposed.topLeft());
        Paint_Layer(layerPainter, exposed);
    }
    QPainter painter(this);
    painter.setOpacity(m_Opacity);
    painter.drawImage(exposed.topLeft(), layer);
    // Over the layer at full strength: a cut peak must stand out wherever it lies.
    painter.setOpacity(1);
    Paint_Clip_Marks(painter, exposed);
}

void Waveform_Plot::Paint_Clip_Marks(QPainter& painter, const QRect& exposed) const
{
    if (Painted_Values().isEmpty())
        return;
    const double edge = Base_Line() - Reach();
    for (int x = exposed.left(); x <= exposed.right(); ++x) {
        // Tests the uncapped share, unlike the drawing of the curve.
        if (Height_Share(Level_At_Column(x)) <= 1)
            continue;
        painter.fillRect(QRectF(x, edge, 1, Clip_Mark_Pixels), Clip_Mark_Colour);
        // Only a mirrored plot can be cut at the bottom; otherwise the base line lies there.
        if (m_Mirror)
            painter.fillRect(QRectF(x, height() - Clip_Mark_Pixels, 1, Clip_Mark_Pixels), Clip_Mark_Colour);
    }
}

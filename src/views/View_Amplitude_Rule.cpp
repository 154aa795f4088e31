// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Amplitude_Rule.h"

#include "views/Waveform_Plot.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

// Labels the height of a waveform plot with round levels, linear or in decibels, in a narrow strip
// over the view's left edge. Amplitude_Labels works out texts and heights from the plot's scale,
// zoom and reach, and paintEvent draws them afresh each time, so no labels are stored. Follow
// keeps the strip's place, visibility and description in step with the plot; it runs on the plot's
// Scale_Changed and on move, resize, show and hide events of the widgets watched.
constexpr int Tick_Pixels = 5;

// Zooming in lowers the level that reaches the edge: at zoom 4 it is 0.25 of full scale.
double Top_Edge_Level(const Waveform_Plot& plot)
{
    return 1 / plot.Vertical_Zoom();
}

// The same level in decibels: zoom 2 gives about -6.02, zoom 4 about -12.04.
double Top_Edge_dB(const Waveform_Plot& plot)
{
    return 20 * std::log10(Top_Edge_Level(plot));
}

// The least round step (1, 2 or 5 times a power of ten) that is at least `least`.
double Round_Step(double least)
{
    // For 0.03 the power is 0.01 and the first factor that reaches is 5, giving 0.05; 0.07 needs
    // factor 10 and gives 0.1. The tiny tolerance keeps a value that is already round from being
    // pushed to the next step.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

QString Level_Text(double level, int decimals)
{
    return QLocale().toString(level, 'f', decimals);
}

QString dB_Text(double dB)
{
    return QObject::tr("%1 dB").arg(QLocale().toString(dB, 'f', 0));
}

}  // namespace

QVector<Amplitude_Label> Amplitude_Labels(const Waveform_Plot& plot)
{
    QVector<Amplitude_Label> labels;
    const double reach = plot.Reach();
    // A plot too low for even one gap gets no labels.
    if (reach < View_Amplitude_Rule::Least_Label_Spacing)
        return labels;
    const double base = plot.Base_Line();
    // The share is capped at 1 so that a level a hair beyond the top edge, let in by the
    // tolerances below, is still placed on the edge.
    const auto y = [&](double level) { return base - std::min(plot.Height_Share(float(level)), 1.0) * reach; };
    if (plot.Scale() == Waveform_Plot::Amplitude_Scale::Linear) {
        const double top = Top_Edge_Level(plot);
        // At zoom 1 and a reach of 100 pixels the least step is 0.18, rounded up to 0.2: the
        // labels are 1.0, 0.8 and so on to 0.2.
        const double step = Round_Step(top * View_Amplitude_Rule::Least_Label_Spacing / reach);
        // As many decimals as the step needs, at least one: 0.2 takes one, 0.05 two. The small
        // subtraction keeps 0.01 from getting a third through rounding.
        const int decimals = std::max(1, int(std::ceil(-std::log10(step) - 1e-9)));
        // Each level is a multiple of the step, so no error adds up on the way down. The centre
        // line, level 0, gets no label.
        for (int k = int(std::floor(top / step + 1e-9)); k >= 1; --k)
            labels.push_back({y(k * step), Level_Text(k * step, decimals)});
        return labels;
    }
    const double range = Waveform_Plot::Decibel_Range_dB;
    double step = 6;
    // Doubles until the labels are far enough apart: if 6 dB take 10 pixels, 12 dB take 20 and are
    // enough.
    while (step / range * reach < View_Amplitude_Rule::Least_Label_Spacing && step < range)
        step *= 2;
    // A zoom by a power of two leaves the top edge a few hundredths of a decibel off a
    // multiple of 6 dB: the edge is named by that multiple.
    constexpr double Edge_Tolerance_dB = 0.05;
    const double top = Top_Edge_dB(plot);
    // At zoom 2 the top is -6.02; with the tolerance it rounds down to -6, without it to -12. The
    // centre line, a full range below the top, is left out.
    for (double dB = std::floor((top + Edge_Tolerance_dB) / step) * step; dB > top - range + 1e-9; dB -= step)
        labels.push_back({y(std::pow(10.0, dB / 20)), dB_Text(dB)});
    return labels;
}

QString Amplitude_Scale_Text(const Waveform_Plot& plot)
{
    const QString zoom = QLocale().toString(plot.Vertical_Zoom(), 'g', 3);
    if (plot.Scale() == Waveform_Plot::Amplitude_Scale::Linear)
        return QObject::tr("Linear amplitude, zoomed %1 times: the edges stand for %2 of full scale")
            .arg(zoom, QLocale().toString(Top_Edge_Level(plot), 'g', 3));
    const double top = Top_Edge_dB(plot);
    return QObject::tr("Amplitude in decibels, zoomed %1 times: the edges stand for %2 dBFS, the centre line for %3 dBFS")
        .arg(zoom, QLocale().toString(top, 'f', 1), QLocale().toString(top - Waveform_Plot::Decibel_Range_dB, 'f', 1));
}

View_Amplitude_Rule::View_Amplitude_Rule(Waveform_Plot& plot, QWidget& wave, QWidget& viewport)
    : QWidget(&viewport)
    , m_Plot(plot)
    , m_Wave(wave)
{
    setObjectName(QStringLiteral("viewAmplitudeRule"));
    setAccessibleName(tr("Amplitude scale"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view under it moves and grows inside the viewport; the plot may be hidden for
    // another view of the track.
    for (QObject* followed : std::initializer_list<QObject*>{&wave, wave.parentWidget(), &plot})
        if (followed)
            followed->installEventFilter(this);
    connect(&plot, &Waveform_Plot::Scale_Changed, this, &View_Amplitude_Rule::Follow);
    // Sets the first geometry and texts, as no event may have come yet.
    Follow();
}

bool View_Amplitude_Rule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        Follow();
        break;
    default:
        break;
    }
    // The events are only observed; the widgets still get them.
    return QWidget::eventFilter(watched, event);
}

void View_Amplitude_Rule::Follow()
{
    QWidget* viewport = parentWidget();
    // Only the height and vertical place follow the view. The left edge stays at 0, so horizontal
    // scrolling does not carry the rule away. The viewport must be an ancestor of the view for
    // mapTo.
    setGeometry(0, m_Wave.mapTo(viewport, QPoint(0, 0)).y(), Rule_Width, m_Wave.height());
    // Asks about visibility relative to the viewport, so the answer holds even while the window
    // itself is not shown yet.
    setVisible(m_Plot.isVisibleTo(viewport));
    raise();
    const QString text = Amplitude_Scale_Text(m_Plot);
    setAccessibleDescription(text);
    setToolTip(text);
    update();
}

void View_Amplitude_Rule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // The rule lies level with the view, which the plot covers exactly.
    for (const Amplitude_Label& label : Amplitude_Labels(m_Plot)) {
        // The text hangs below its tick, so a label at the top edge is not cut off.
        const double y = label.y;
        // A dark backing keeps the label readable over the waveform and the white selection.
        const QRectF box(0, std::max(0.0, y - 1), Tick_Pixels + 3 + metrics.horizontalAdvance(label.text) + 2,
                         metrics.height() + 1);
        painter.fillRect(box, QColor(0, 0, 0, 150));
        painter.fillRect(QRectF(0, y, Tick_Pixels, 1), QColor(210, 210, 210));
        painter.setPen(QColor(210, 210, 210));
        // The point given is the text's baseline, hence the ascent.
        painter.drawText(QPointF(Tick_Pixels + 3, box.top() + metrics.ascent()), label.text);
    }
}

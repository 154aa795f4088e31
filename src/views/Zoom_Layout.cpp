// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Zoom_Layout.h"

#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
// A selection of exactly a fifth of the track, held in single precision, still gives 5.
constexpr double Factor_Slack = 1e-4;


class Scroll_Area_Size_Follower : public QObject {
public:
    Scroll_Area_Size_Follower(QScrollArea* scrollArea, QWidget* container, View_Time_Rule* ruler,
                              View_Audio_Wave* wave, std::function<quint64()> zoomFactor)
        : QObject(scrollArea), m_ScrollArea(scrollArea), m_Container(container), m_Ruler(ruler), m_Wave(wave),
          m_Zoom_Factor(std::move(zoomFactor))
    {
        scrollArea->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_ScrollArea && event->type() == QEvent::Resize && m_Container && m_Ruler && m_Wave)
            Lay_Out_Zoom(m_ScrollArea, m_Container, m_Ruler, m_Wave, m_Zoom_Factor());
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* m_ScrollArea;
    QPointer<QWidget> m_Container;
    QPointer<View_Time_Rule> m_Ruler;
    QPointer<View_Audio_Wave> m_Wave;
    std::function<quint64()> m_Zoom_Factor;
};

}  // namespace

void Lay_Out_Zoom(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot, View_Time_Rule* viewTimeRule,
                  View_Audio_Wave* viewAudioPlot, quint64 u_Zoom_Factor)
{
    // Only horizontal scrolling: the views fill the height, so the width never loses a
    // vertical bar's share and the sizes below stay what the user sees.
    scrollviewAudioPlot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollviewAudioPlot->setWidgetResizable(false);
    const QSize room = scrollviewAudioPlot->maximumViewportSize();
    const quint64 zoom = std::max<quint64>(u_Zoom_Factor, 1);
    const quint64 S = quint64(std::max(room.width(), 0));
    // Widgets cannot grow beyond QWIDGETSIZE_MAX; a huge factor stops there instead of wrapping.
    const int width = S == 0 ? 0 : int(std::min<quint64>(zoom, QWIDGETSIZE_MAX / S) * S);

    // The room excludes a bar that is always on; one that appears for the wider content
    // takes its height too, unless the style lays it over the content.
    QScrollBar* bar = scrollviewAudioPlot->horizontalScrollBar();
    const bool barAppears = scrollviewAudioPlot->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded
        && width > room.width() && !bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar);
    const int barHeight = barAppears ? bar->sizeHint().height() : 0;
    const int height = std::max(room.height() - barHeight, Time_Rule_Height);
    const int waveHeight = height - Time_Rule_Height;

    viewAudioPlot->setGeometry(0, Time_Rule_Height, width, waveHeight);
    viewAudioPlot->Set_Plot_Width(float(viewAudioPlot->width()));
    viewTimePlusAudioPlot->resize(width, height);
    viewTimeRule->setGeometry(0, 0, width, Time_Rule_Height);
    if (scrollviewAudioPlot->widget() != viewTimePlusAudioPlot)
        scrollviewAudioPlot->setWidget(viewTimePlusAudioPlot);
    viewAudioPlot->update();
    viewTimeRule->update();
}

void Follow_Scroll_Area_Size(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot,
                             View_Time_Rule* viewTimeRule, View_Audio_Wave* viewAudioPlot,
                             std::function<quint64()> zoomFactor)
{
    new Scroll_Area_Size_Follower(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot,
                                  std::move(zoomFactor));
}

bool Zoom_To_Selection(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot, View_Time_Rule* viewTimeRule,
                       View_Audio_Wave* viewAudioPlot, quint64& u_Zoom_Factor)
{
    const Track_Place& place = viewAudioPlot->Place();
    const double start = place.Percent_Of_Sample(place.Selection_First_Sample());
    const double end = place.Percent_Of_Sample(place.Selection_Last_Sample());
    const double share = end - start;
    if (share <= 0)
        return false;
    // The largest whole factor at which the selection still fits the window; beyond the
    // widest possible view a larger one would change nothing.
    const int room = std::max(scrollviewAudioPlot->maximumViewportSize().width(), 1);
    const quint64 widest = std::max<quint64>(QWIDGETSIZE_MAX / quint64(room), 1);
    const double fits = std::floor(100.0 / share + Factor_Slack);
    u_Zoom_Factor = quint64(std::clamp(fits, 1.0, double(widest)));
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
    const double centre = (start + end) / 2 * viewAudioPlot->width() / 100;
    scrollviewAudioPlot->horizontalScrollBar()->setValue(
        int(std::lround(centre - scrollviewAudioPlot->viewport()->width() / 2.0)));
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Level_Meter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Turns linear sample levels into whole dBFS figures, one bar per channel and a clip mark that a
// timer takes away. Show_Peak and Show_Levels both call Use_Bars first, so that the bars exist
// before Show_Bar indexes them, then write the figures and the accessible texts. Bars and figures
// share dBFS and so agree with each other. Showing levels never takes the clip mark down: that is
// left to the timer or to Clear.
constexpr int Bar_Width = 120;
}

Level_Meter::Level_Meter(const QString& name, const QString& meterName, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_Name(name)
    , m_Meter_Name(meterName)
    , m_Caption(caption)
    , m_Figures(new QLabel)
    , m_Bar_Column(new QVBoxLayout)
    , m_Clip_Mark(new QLabel(tr("Clip")))
{
    setObjectName(QStringLiteral("levelMeter") + name);
    // The parts are made without a parent; adding them to this widget's own layout hands them to
    // the widget, which then deletes them.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_Figures->setObjectName(QStringLiteral("label") + name);
    m_Figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_Figures);
    m_Bar_Column->setContentsMargins(0, 0, 0, 0);
    m_Bar_Column->setSpacing(1);
    row->addLayout(m_Bar_Column);
    m_Clip_Mark->setObjectName(QStringLiteral("label") + name + QStringLiteral("Clip"));
    m_Clip_Mark->setAccessibleName(tr("Clipped"));
    m_Clip_Mark->setStyleSheet(QStringLiteral("QLabel { background: #d01010; color: white; padding: 0 4px; }"));
    m_Clip_Mark->hide();
    row->addWidget(m_Clip_Mark);
    // Starting a running timer restarts it, so repeated full-scale levels keep the mark up until
    // Clip_Hold_ms after the last of them.
    m_Clip_Hold.setSingleShot(true);
    m_Clip_Hold.setInterval(Clip_Hold_ms);
    connect(&m_Clip_Hold, &QTimer::timeout, m_Clip_Mark, &QWidget::hide);
    // The first bar is made here, so Bar(0) gives a bar right after construction; Track_Readout
    // relies on that.
    Use_Bars(1);
}

// Amplitude to decibels, rounded to a whole number: 0.5 gives -6.02 and so -6, while 1.0 and
// anything above it give 0.
int Level_Meter::dBFS(float level)
{
    // Written as a negation so that NaN is caught along with zero and negative levels; none of
    // them has a logarithm that could be rounded.
    if (!(level > 0))
        return Quietest_dBFS;
    return std::clamp(int(std::lround(20 * std::log10(double(level)))), Quietest_dBFS, 0);
}

// The floor itself reads as "below", because dBFS gives the same -60 for every quieter level too.
QString Level_Meter::Level_Text(float level) const
{
    const int dB = dBFS(level);
    return dB <= Quietest_dBFS ? tr("below %1").arg(Quietest_dBFS) : QString::number(dB);
}

QString Level_Meter::Channel_Name(int channel, int count) const
{
    if (count == 2)
        return channel == 0 ? tr("left") : tr("right");
    return tr("channel %1").arg(channel + 1);
}

// Bars are only added, never removed: surplus ones are hidden, so pointers handed out by Bar stay
// valid when the channel count falls and rises again.
void Level_Meter::Use_Bars(int count)
{
    while (m_Bars.size() < count) {
        auto* bar = new QProgressBar;
        const int number = int(m_Bars.size()) + 1;
        // The first bar carries no number: for the name Output they are meterOutput, meterOutput2
        // and so on.
        bar->setObjectName(QStringLiteral("meter") + m_Name + (number > 1 ? QString::number(number) : QString()));
        bar->setRange(Quietest_dBFS, 0);
        bar->setValue(Quietest_dBFS);
        bar->setTextVisible(false);
        bar->setAccessibleName(m_Meter_Name);
        bar->setFixedWidth(Bar_Width);
        m_Bar_Column->addWidget(bar);
        m_Bars.push_back(bar);
    }
    // Bars share the row's height, so that two channels fit a status bar's one line.
    for (qsizetype c = 0; c < m_Bars.size(); ++c) {
        m_Bars[c]->setVisible(c < count);
        m_Bars[c]->setMaximumHeight(count > 1 ? 8 : QWIDGETSIZE_MAX);
    }
}

// Needs a bar for `channel` to exist already, which the callers ensure through Use_Bars.
void Level_Meter::Show_Bar(int channel, float peak, const QString& description)
{
    QProgressBar* bar = m_Bars[channel];
    bar->setValue(dBFS(peak));
    bar->setAccessibleDescription(description);
}

void Level_Meter::Show_Peak(float peak)
{
    Use_Bars(1);
    const int level = dBFS(peak);
    const QString text = level <= Quietest_dBFS ? tr("Peak: below %1 dBFS").arg(Quietest_dBFS)
                                                : tr("Peak: %1 dBFS").arg(level);
    m_Figures->setText(text);
    m_Figures->setAccessibleName(text);
    // Show_Levels may have left a channel's name on this bar, so the plain one is put back.
    m_Bars[0]->setAccessibleName(m_Meter_Name);
    Show_Bar(0, peak, text);
}

void Level_Meter::Show_Levels(const QVector<Channel_Level>& channels)
{
    if (channels.isEmpty())
        return Clear();
    const int count = int(channels.size());
    Use_Bars(count);
    QStringList shown, spoken;
    bool fullScale = false;
    for (int c = 0; c < count; ++c) {
        const Channel_Level& level = channels[c];
        // One mark serves all channels: a single channel at full scale is enough to show it.
        fullScale = fullScale || level.fullScale;
        shown << tr("%1 / %2").arg(Level_Text(level.peak), Level_Text(level.rms));
        const QString figures = tr("peak %1 dBFS, RMS %2 dBFS").arg(Level_Text(level.peak), Level_Text(level.rms));
        const QString said = count == 1 ? figures : tr("%1: %2").arg(Channel_Name(c, count), figures);
        spoken << said;
        m_Bars[c]->setAccessibleName(count == 1 ? m_Meter_Name : tr("%1, %2").arg(m_Meter_Name, Channel_Name(c, count)));
        Show_Bar(c, level.peak, said);
    }
    // Peak / RMS of each channel, in dBFS; the name spells them out.
    m_Figures->setText(tr("%1: %2 dBFS").arg(m_Caption, shown.join(QStringLiteral("  "))));
    m_Figures->setToolTip(tr("Peak / RMS of each channel"));
    m_Figures->setAccessibleName(tr("%1: %2").arg(m_Caption, spoken.join(QStringLiteral("; "))));
    if (fullScale) {
        m_Clip_Mark->show();
        m_Clip_Hold.start();
    }
}

// Bars stay in place and in number, only emptied. The timer is stopped with the mark, so no old
// timeout is left pending.
void Level_Meter::Clear()
{
    m_Clip_Hold.stop();
    m_Clip_Mark->hide();
    m_Figures->clear();
    m_Figures->setAccessibleName(QString());
    for (QProgressBar* bar : m_Bars) {
        bar->setValue(Quietest_dBFS);
        bar->setAccessibleDescription(QString());
    }
}

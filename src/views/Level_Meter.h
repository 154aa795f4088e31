// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Sound_Levels.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

class QLabel;
class QProgressBar;
class QVBoxLayout;

// A level meter for the status bar: a bar per channel, in dBFS from Quietest_dBFS to 0,
// the figures beside them and a clip mark held for a moment after a sample at full
// scale. The figures' label is named for screen readers with every figure spelt out.
// Its parts are named after `name`: label<name>, meter<name> (then meter<name>2 …) and
// label<name>Clip.
class Level_Meter : public QWidget {
    Q_OBJECT
public:
    static constexpr int Quietest_dBFS = -60;
    static constexpr int Clip_Hold_ms = 1500;

    // `meterName` is the bars' accessible name, `caption` what the figures of every
    // channel are headed by.
    Level_Meter(const QString& name, const QString& meterName, const QString& caption, QWidget* parent = nullptr);

    // One peak (0..1) for all channels, as the input is measured.
    void Show_Peak(float peak);
    // Peak and RMS of each channel; none clears the meter.
    void Show_Levels(const QVector<Channel_Level>& channels);
    void Clear();

    QLabel* Figures() const { return m_Figures; }
    // The bar of a channel, from 0.
    QProgressBar* Bar(int channel) const { return m_Bars.value(channel); }
    QLabel* Clip_Mark() const { return m_Clip_Mark; }

    // The level a meter shows: dBFS, floored at Quietest_dBFS.
    static int dBFS(float level);

private:
    void Use_Bars(int count);
    void Show_Bar(int channel, float peak, const QString& description);
    QString Level_Text(float level) const;
    QString Channel_Name(int channel, int count) const;

    QString m_Name;
    QString m_Meter_Name;
    QString m_Caption;
    QLabel* m_Figures;
    QVBoxLayout* m_Bar_Column;
    QVector<QProgressBar*> m_Bars;
    QLabel* m_Clip_Mark;
    QTimer m_Clip_Hold;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// A small window that asks to be repainted every 10 ms: the gaps between its paints
// show how long the event loop was held up.
class Ticker : public QWidget {
public:
    Ticker()
    {
        setWindowTitle(QStringLiteral("bench ticker"));
        resize(60, 60);
        connect(&m_Timer, &QTimer::timeout, this, [this] {
            update();
            // Testing for a negative m_Progress_Shown keeps the first sighting and drops later
            // ones. The search runs on the tick, so a busy event loop delays the figure as well.
            if (m_Recording && m_Progress_Shown < 0)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("Tool_Progress_Window") && w->isVisible())
                        m_Progress_Shown = m_Clock.nsecsElapsed() / 1e9;
        });
        m_Timer.start(10);
    }
    void Start()
    {
        m_Paints.clear();
        m_Progress_Shown = -1;
        m_Clock.start();
        m_Recording = true;
    }
    void Stop() { m_Recording = false; }
    double Progress_Shown() const { return m_Progress_Shown; }
    double Longest_Gap() const
    {
        // Paint times are seconds since Start(), so the first one is itself a gap. Paints at 0.01,
        // 0.02 and 0.30 give 0.28. With no paint recorded, the whole time since Start() counts as
        // the gap.
        double gap = m_Paints.isEmpty() ? m_Clock.nsecsElapsed() / 1e9 : m_Paints.first();
        for (qsizetype i = 1; i < m_Paints.size(); ++i)
            gap = std::max(gap, m_Paints[i] - m_Paints[i - 1]);
        return gap;
    }
    // Paints per second up to the last paint: 50 paints with the last at 0.5 s give 100. Without a
    // paint the divisor is 1, so the result is 0 and nothing divides by zero.
    double Rate() const { return m_Paints.size() / (m_Paints.isEmpty() ? 1 : m_Paints.last()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_Recording)
            m_Paints << m_Clock.nsecsElapsed() / 1e9;
    }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    QList<double> m_Paints;
    double m_Progress_Shown = -1;
    bool m_Recording = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Zoom_Detail.h"

#include "platform/Waveform_Reader.h"
#include "views/Waveform_Plot.h"

#include <algorithm>

namespace {
// Zoom steps and window drags change the width many times in a row: only the last is read.
constexpr int Settle_ms = 100;
}

Zoom_Detail::Zoom_Detail(Waveform_Plot* plot, std::function<quint64()> zoomFactor, QObject* parent)
    : QObject(parent), m_Plot(plot), m_Reader(new Waveform_Reader(this)), m_Zoom_Factor(std::move(zoomFactor))
{
    m_Settle.setSingleShot(true);
    m_Settle.setInterval(Settle_ms);
    connect(&m_Settle, &QTimer::timeout, this, &Zoom_Detail::Request_For_Width);
    // Every further width change restarts the running single-shot timer, so the request goes out
    // 100 ms after the last one.
    connect(plot, &Waveform_Plot::Width_Changed, &m_Settle, qOverload<>(&QTimer::start));
    connect(m_Reader, &Waveform_Reader::Values_Ready, this, [this](const QString& path, const QVector<float>& values) {
        // The values arrive later than they were asked for: those of a file left meanwhile, or
        // ones that come after the zoom fell back to 1, are dropped.
        if (path == m_Path && m_Zoom_Factor() > 1)
            m_Plot->Show_Detail(values);
    });
}

void Zoom_Detail::Follow_File(const QString& path)
{
    m_Path = path;
    m_Plot->Clear_Detail();
    m_Settle.start();
}

void Zoom_Detail::Request_For_Width()
{
    m_Settle.stop();
    if (m_Path.isEmpty() || m_Zoom_Factor() <= 1 || m_Plot->width() <= 0) {
        m_Reader->Cancel();
        m_Plot->Clear_Detail();
        return;
    }
    // One value per pixel column up to the limit: 3,000,000 columns ask for 2,097,152 values.
    m_Reader->Request(m_Path, std::min(m_Plot->width(), Most_Values));
}

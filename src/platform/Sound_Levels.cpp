// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound_Levels.h"

#include <algorithm>
#include <cmath>

// Keeps a running peak, sum of squares and full-scale mark for each channel, and turns them into
// levels only when they are taken. Frames are summed in a Block, Add merges it into the shared
// sum, and Take swaps that sum for an empty one.
Level_Gauge::Block::Block(int channels)
    : m_Peaks(size_t(channels), 0.0f)
    , m_Squares(size_t(channels), 0.0)
    , m_Full_Scale(size_t(channels), false)
{
}

void Level_Gauge::Block::Add_Frame(const float* frame)
{
    for (size_t c = 0; c < m_Peaks.size(); ++c) {
        const float size = std::fabs(frame[c]);
        m_Peaks[c] = std::max(m_Peaks[c], size);
        m_Squares[c] += double(size) * size;
        if (size >= Full_Scale)
            m_Full_Scale[c] = true;
    }
    ++m_Frames;
}

void Level_Gauge::Add(const Block& block)
{
    // Without this, an empty block with another channel count would discard the sum gathered so
    // far.
    if (block.m_Frames == 0)
        return;
    const std::lock_guard hold(m_Lock);
    // A new form of output starts a new stretch.
    if (m_Sum.m_Peaks.size() != block.m_Peaks.size())
        m_Sum = Block(int(block.m_Peaks.size()));
    for (size_t c = 0; c < block.m_Peaks.size(); ++c) {
        m_Sum.m_Peaks[c] = std::max(m_Sum.m_Peaks[c], block.m_Peaks[c]);
        m_Sum.m_Squares[c] += block.m_Squares[c];
        m_Sum.m_Full_Scale[c] = m_Sum.m_Full_Scale[c] || block.m_Full_Scale[c];
    }
    m_Sum.m_Frames += block.m_Frames;
}

QVector<Channel_Level> Level_Gauge::Take()
{
    Block taken(0);
    {
        const std::lock_guard hold(m_Lock);
        // The empty replacement keeps the channel count; after the swap the old sum is local and
        // needs no lock.
        taken = Block(int(m_Sum.m_Peaks.size()));
        std::swap(taken, m_Sum);
    }
    QVector<Channel_Level> levels;
    if (taken.m_Frames == 0)
        return levels;
    // Samples 0.5 and -1.0 give squares of 1.25 over 2 frames, so an rms of about 0.79.
    for (size_t c = 0; c < taken.m_Peaks.size(); ++c)
        levels.push_back({taken.m_Peaks[c], float(std::sqrt(taken.m_Squares[c] / double(taken.m_Frames))),
                          bool(taken.m_Full_Scale[c])});
    return levels;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMetaType>
#include <QVector>

#include <mutex>
#include <vector>

// The levels of one channel over a stretch of sound, as shares of full scale (0..1).
struct Channel_Level {
    float peak = 0;
    float rms = 0;
    // A sample of the stretch stood at full scale: what went out may have clipped.
    bool fullScale = false;
};
Q_DECLARE_METATYPE(Channel_Level)

// Gathers the levels of the samples handed to a sound output, on whichever thread hands
// them, for another thread to take at its own pace. A block's sums are made without the
// lock, which is held only to add them.
class Level_Gauge {
public:
    // The largest size a 16-bit sample has: a sample this loud counts as full scale.
    static constexpr float Full_Scale = 32767.0f / 32768.0f;

    class Block {
    public:
        explicit Block(int channels);
        // One frame of interleaved samples, one per channel.
        void Add_Frame(const float* frame);

    private:
        friend class Level_Gauge;
        std::vector<float> m_Peaks;
        std::vector<double> m_Squares;
        std::vector<bool> m_Full_Scale;
        qint64 m_Frames = 0;
    };

    void Add(const Block& block);
    // The levels of every channel since the last take; empty when no sound went out.
    QVector<Channel_Level> Take();

private:
    std::mutex m_Lock;
    Block m_Sum{0};
};

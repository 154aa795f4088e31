// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Waveform_Reader.h"

#include "tools/Regular_Files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QCache>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// 256 KB of 16-bit samples per read: the block is still in the cache when it is scanned.
constexpr sf_count_t Block_Samples = sf_count_t(1) << 17;

// Working files are written once and never changed, but a name can come back for a new
// file within the same second, so the key also holds the size and the modification time.
QString Cache_Key(const QString& path, int points)
{
    const QFileInfo info(path);
    return path + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n')
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n') + QString::number(points);
}

// Touched on the main thread only. A zoomed plot asks for many values per file and edits
// make new files, so the cache is bounded instead of growing with the session.
QCache<QString, QVector<float>>& Cache()
{
    static QCache<QString, QVector<float>> cache(Waveform_Reader::Cached_Values_Limit);
    return cache;
}

// Eight samples side by side, min/max lane by lane in one vector instruction each.
using Sample_Lanes = short __attribute__((vector_size(16)));
constexpr int Lanes = int(sizeof(Sample_Lanes) / sizeof(short));

// Widens the range [lowest, highest] by every channel of `frames` interleaved frames, so
// a sound in any channel shows. Two pairs of accumulators keep the vector unit busy.
void Scan_All_Channels(const short* samples, sf_count_t frames, int channels, short& lowest, short& highest)
{
    const sf_count_t count = frames * channels;
    sf_count_t n = 0;
    if (count >= 2 * Lanes) {
        Sample_Lanes low0{}, high0{}, low1{}, high1{};
        for (; n + 2 * Lanes <= count; n += 2 * Lanes) {
            Sample_Lanes v0, v1;
            std::memcpy(&v0, samples + n, sizeof v0);
            std::memcpy(&v1, samples + n + Lanes, sizeof v1);
            low0 = v0 < low0 ? v0 : low0;
            high0 = v0 > high0 ? v0 : high0;
            low1 = v1 < low1 ? v1 : low1;
            high1 = v1 > high1 ? v1 : high1;
        }
        const Sample_Lanes low = low0 < low1 ? low0 : low1;
        const Sample_Lanes high = high0 > high1 ? high0 : high1;
        for (int j = 0; j < Lanes; ++j) {
            lowest = std::min(lowest, short(low[j]));
            highest = std::max(highest, short(high[j]));
        }
    }
    for (; n < count; ++n) {
        lowest = std::min(lowest, samples[n]);
        highest = std::max(highest, samples[n]);
    }
}

float Level(short lowest, short highest)
{
    return float(std::max(-int(lowest), int(highest))) / 32768.0f;
}

}  // namespace

Waveform_Peaks Read_Waveform_Peaks(const QString& path, int points, const std::function<bool()>& stillWanted)
{
    Waveform_Peaks peaks;
    const Sound_File file(path);
    if (!file.Handle() || points <= 0 || file.Info().channels <= 0) {
        peaks.complete = true;
        return peaks;
    }
    const int channels = file.Info().channels;
    const sf_count_t frames = std::max<sf_count_t>(file.Info().frames, 0);
    const sf_count_t blockFrames = std::max<sf_count_t>(Block_Samples / channels, 1);
    std::vector<short> block(size_t(blockFrames * channels));
    peaks.values.fill(0.0f, points);

    // Stretch b holds the frames from b × frames / points on; a file shorter than the
    // number of points gives each stretch at least the frame it starts at.
    auto stretchEnd = [&](int b) {
        const sf_count_t start = sf_count_t(b) * frames / points;
        return std::max(sf_count_t(b + 1) * frames / points, std::min(start + 1, frames));
    };
    int b = 0;
    sf_count_t position = 0;
    sf_count_t end = stretchEnd(0);
    short lowest = 0, highest = 0;
    while (position < frames && b < points) {
        if (!stillWanted())
            return {};
        const sf_count_t got = sf_readf_short(file.Handle(), block.data(), blockFrames);
        if (got <= 0)
            break;
        const short* sample = block.data();
        sf_count_t i = 0;
        while (i < got && b < points) {
            const sf_count_t take = std::min(got - i, end - position);
            Scan_All_Channels(sample + i * channels, take, channels, lowest, highest);
            i += take;
            position += take;
            if (position == end) {
                peaks.values[b] = Level(lowest, highest);
                lowest = highest = 0;
                // Stretches that start at the same frame (short files) share its level.
                while (++b < points && sf_count_t(b) * frames / points < position)
                    peaks.values[b] = peaks.values[b - 1];
                if (b < points)
                    end = stretchEnd(b);
            }
        }
    }
    if (b < points && position < end)
        peaks.values[b] = Level(lowest, highest);
    peaks.complete = true;
    return peaks;
}

Waveform_Reader::Waveform_Reader(QObject* parent)
    : QObject(parent), m_Generation(std::make_shared<std::atomic<quint64>>(0))
{
}

Waveform_Reader::~Waveform_Reader()
{
    // Stops a worker still reading for this reader.
    ++*m_Generation;
}

void Waveform_Reader::Cancel()
{
    ++*m_Generation;
}

void Waveform_Reader::Request(const QString& path, int points)
{
    const quint64 generation = ++*m_Generation;
    const QString key = Cache_Key(path, points);
    if (const QVector<float>* cached = Cache().object(key)) {
        const QVector<float> values = *cached;
        QMetaObject::invokeMethod(
            this,
            [this, path, values, generation] {
                if (*m_Generation == generation)
                    emit Values_Ready(path, values);
            },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QFutureWatcher<Waveform_Peaks>(this);
    connect(watcher, &QFutureWatcher<Waveform_Peaks>::finished, this, [this, watcher, path, key, generation] {
        watcher->deleteLater();
        const Waveform_Peaks peaks = watcher->result();
        if (!peaks.complete)
            return;
        if (!peaks.values.isEmpty())
            Cache().insert(key, new QVector<float>(peaks.values), peaks.values.size());
        if (*m_Generation == generation)
            emit Values_Ready(path, peaks.values);
    });
    std::shared_ptr<std::atomic<quint64>> current = m_Generation;
    watcher->setFuture(QtConcurrent::run([path, points, current, generation] {
        return Read_Waveform_Peaks(path, points, [&] { return *current == generation; });
    }));
}

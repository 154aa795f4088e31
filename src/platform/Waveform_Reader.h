// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

// Reads the waveform of an audio file off the main thread: the peak over all channels of the
// magnitude (0..1) in each of `points` equal stretches of the file. The answer arrives on
// the main thread; a newer request supersedes an older one, which then never answers.
// Answers are cached per file and number of points, the least recently used going first
// once the cache holds Cached_Values_Limit values.
class Waveform_Reader : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype Cached_Values_Limit = qsizetype(1) << 22;

    explicit Waveform_Reader(QObject* parent = nullptr);
    ~Waveform_Reader() override;

    void Request(const QString& path, int points = 1024);
    // The request under way, if any, never answers.
    void Cancel();

signals:
    // Empty values when the file cannot be read.
    void Values_Ready(const QString& path, const QVector<float>& firstChannel);

private:
    // Shared with the workers, which may outlive the reader.
    std::shared_ptr<std::atomic<quint64>> m_Generation;
};

// The peaks computed on the calling thread. Stops early, with `complete` false, once
// `stillWanted` returns false; a file that cannot be read gives no values.
struct Waveform_Peaks {
    QVector<float> values;
    bool complete = false;
};
Waveform_Peaks Read_Waveform_Peaks(const QString& path, int points, const std::function<bool()>& stillWanted);

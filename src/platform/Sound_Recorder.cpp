// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound_Recorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int Sample_Rate = 44100;
constexpr int Channels = 2;
constexpr int Bytes_Per_Frame = Channels * int(sizeof(qint16));
// 1024 peaks of 32 frames show the last three quarters of a second.
constexpr int Frames_Per_Peak = 32;
constexpr int Frames_Per_Level = Sample_Rate / 10;
// The input hands over what it captured in pieces of this length: short pieces let the
// take start close to when the input woke and let Stop take everything quickly.
constexpr qint64 Input_Piece_USecs = 10000;
// How long Stop waits at most for the input to hand over what it captured before.
constexpr qint64 Longest_Drain_ms = 500;

float Magnitude(qint16 sample)
{
    return float(std::abs(int(sample))) / 32768.0f;
}
}

Sound_Recorder::Sound_Recorder(QObject* parent) : QObject(parent) {}

Sound_Recorder::~Sound_Recorder()
{
    Stop();
}

bool Sound_Recorder::Start(const QString& wavPath)
{
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    m_Input_Name = device.description();
    m_Start_Failure = Start_Failure::No_Input;
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(Sample_Rate);
    format.setChannelCount(Channels);
    format.setSampleFormat(QAudioFormat::Int16);

    auto source = std::make_unique<QAudioSource>(device, format);
    source->setBufferSize(qsizetype(format.bytesForDuration(Input_Piece_USecs)));
    QIODevice* input = source->start();
    m_Start_Failure = Start_Failure::Input_Refused;
    if (!input || source->error() != QAudio::NoError || source->state() == QAudio::StoppedState)
        return false;

    SF_INFO info{};
    info.samplerate = Sample_Rate;
    info.channels = Channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_File = sf_open(QFile::encodeName(wavPath).constData(), SFM_WRITE, &info);
    if (!m_File) {
        source->stop();
        m_Start_Failure = Start_Failure::File_Refused;
        return false;
    }
    // A crash or a kill then leaves a file whose header counts all that was written but
    // the last piece at most.
    sf_command(m_File, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    m_Start_Failure = Start_Failure::None;
    m_Source = std::move(source);
    m_Input = input;
    m_Paused = false;
    m_Write_Failed = false;
    m_Written = 0;
    m_Input_Frames = 0;
    m_Peaks.fill(0.0f, Live_Value_Count);
    m_Block_Peak = 0;
    m_Block_Frames = 0;
    m_Level = m_Level_Peak = 0;
    m_Level_Frames = 0;
    m_Carry.clear();
    // Queued when the backend signals from its own thread, so reading stays on this one.
    connect(m_Input, &QIODevice::readyRead, this, &Sound_Recorder::Take_Input);
    return true;
}

void Sound_Recorder::Pause()
{
    if (m_File)
        m_Paused = true;
}

void Sound_Recorder::Resume()
{
    m_Paused = false;
}

void Sound_Recorder::Stop()
{
    if (!m_Source)
        return;
    Drain_Input();
    m_Source->stop();
    m_Input = nullptr;
    m_Source.reset();
    sf_close(m_File);
    m_File = nullptr;
    m_Paused = false;
}

double Sound_Recorder::Recorded_Seconds() const
{
    return double(m_Written) / Sample_Rate;
}

void Sound_Recorder::Drain_Input()
{
    // The input's clock says how much it has captured so far; what it has not handed
    // over yet is on its way.
    const qint64 capturedUSecs = m_Source->processedUSecs();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Take_Input();
        const bool whole = m_Input_Frames * 1000000 / Sample_Rate >= capturedUSecs;
        if (whole || m_Paused || Ended_Early() || m_Source->state() == QAudio::StoppedState ||
            waited.elapsed() >= Longest_Drain_ms)
            return;
        QThread::msleep(2);
    }
}

void Sound_Recorder::Take_Input()
{
    if (!m_Input)
        return;
    m_Carry += m_Input->readAll();
    const qsizetype frames = m_Carry.size() / Bytes_Per_Frame;
    if (frames == 0)
        return;
    const bool first = m_Input_Frames == 0;
    m_Input_Frames += frames;
    const auto* samples = reinterpret_cast<const qint16*>(m_Carry.constData());
    if (!m_Paused && !Ended_Early()) {
        const qint64 room = std::min<qint64>(frames, m_Longest_Take - m_Written);
        const sf_count_t written = sf_writef_short(m_File, samples, sf_count_t(room));
        m_Written += std::max<sf_count_t>(written, 0);
        // The header written on closing counts only the frames that reached the file.
        m_Write_Failed = written < room;
        if (Ended_Early())
            emit Write_Failure();
    }

    for (qsizetype f = 0; f < frames; ++f) {
        m_Level_Peak = std::max({m_Level_Peak, Magnitude(samples[f * Channels]), Magnitude(samples[f * Channels + 1])});
        if (++m_Level_Frames == Frames_Per_Level) {
            m_Level = m_Level_Peak;
            m_Level_Peak = 0;
            m_Level_Frames = 0;
        }
        m_Block_Peak = std::max(m_Block_Peak, Magnitude(samples[f * Channels]));
        if (++m_Block_Frames == Frames_Per_Peak) {
            m_Peaks.append(m_Block_Peak);
            m_Block_Peak = 0;
            m_Block_Frames = 0;
        }
    }
    m_Carry.remove(0, frames * Bytes_Per_Frame);
    if (m_Peaks.size() > Live_Value_Count)
        m_Peaks.remove(0, m_Peaks.size() - Live_Value_Count);
    if (first)
        emit First_Input();
    emit Live_Values(m_Peaks);
}

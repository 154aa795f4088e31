// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound_Player.h"

#include "tools/Regular_Files.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr sf_count_t Read_Block_Frames = 4096;
constexpr qint64 Sink_Buffer_USecs = 100000;
constexpr int End_Check_Interval_Ms = 10;
// Often enough for a meter to move smoothly, seldom enough to cost nothing.
constexpr int Level_Report_Interval_Ms = 40;
// A stream whose heard time stands still this long while it should play has stalled (a
// resumed stream on a busy server can stay silent for good): it is started again there.
constexpr qint64 Stall_Limit_Ms = 1000;
}

// Hands the sink the file's frames in the sink's format, from a start frame up to an end
// frame, then silence. The silence keeps the stream running until everything real has
// been heard, so the end is found from the played time rather than from the buffer.
class Sound_Player::Feeder : public QIODevice {
public:
    bool Load(const QString& path)
    {
        m_Sound = std::make_unique<Sound_File>(path);
        m_File = m_Sound->Handle();
        m_Info = m_Sound->Info();
        if (!m_File || m_Info.channels <= 0 || m_Info.samplerate <= 0)
            return false;
        m_End_Frame = m_Info.frames;
        return open(QIODevice::ReadOnly);
    }

    double Duration_Seconds() const { return double(m_Info.frames) / m_Info.samplerate; }

    // The file's own form, which the sink is asked for first, so the server does any
    // change of rate; channels beyond the device's are left to the feeder's own mapping.
    QAudioFormat File_Format(int deviceChannels) const
    {
        QAudioFormat format;
        format.setSampleRate(m_Info.samplerate);
        format.setChannelCount(deviceChannels > 0 ? std::min(m_Info.channels, deviceChannels) : m_Info.channels);
        format.setSampleFormat((m_Info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16 ? QAudioFormat::Int16
                                                                                       : QAudioFormat::Float);
        return format;
    }

    void Set_Output(const QAudioFormat& format)
    {
        m_Out = format;
        m_Step = double(m_Info.samplerate) / format.sampleRate();
    }

    void Set_End(double seconds)
    {
        m_End_Frame = seconds < 0 ? m_Info.frames
                                  : std::clamp<sf_count_t>(sf_count_t(std::llround(seconds * m_Info.samplerate)), 0,
                                                           m_Info.frames);
    }

    void Seek(double seconds)
    {
        m_Next_Frame = std::clamp<sf_count_t>(sf_count_t(std::llround(seconds * m_Info.samplerate)), 0, m_Info.frames);
        sf_seek(m_File, m_Next_Frame, SEEK_SET);
        m_In.clear();
        m_In_First = m_Next_Frame;
        m_Pos = 0;
        m_Real_Frames = 0;
        m_Exhausted = false;
    }

    // Output frames of real sound handed out since the last seek.
    qint64 Real_Frames() const { return m_Real_Frames; }
    bool Exhausted() const { return m_Exhausted; }
    // The levels of what was handed out.
    Level_Gauge& Gauge() { return m_Gauge; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int channels = m_Out.channelCount();
        const int bytesPerFrame = m_Out.bytesPerFrame();
        const qint64 frames = bytesPerFrame > 0 ? maxSize / bytesPerFrame : 0;
        std::vector<float> frame(size_t(channels), 0.0f);
        Level_Gauge::Block levels(channels);
        for (qint64 i = 0; i < frames; ++i) {
            if (!m_Exhausted && Next_Frame(frame.data()))
                ++m_Real_Frames;
            else {
                m_Exhausted = true;
                std::fill(frame.begin(), frame.end(), 0.0f);
            }
            for (float& sample : frame)
                sample = std::clamp(sample, -1.0f, 1.0f);
            levels.Add_Frame(frame.data());
            for (int c = 0; c < channels; ++c)
                Put_Sample(data + i * bytesPerFrame + c * m_Out.bytesPerSample(), frame[size_t(c)]);
        }
        m_Gauge.Add(levels);
        return frames * bytesPerFrame;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // One output frame by linear interpolation between the two nearest file frames.
    bool Next_Frame(float* out)
    {
        const int channels = m_Out.channelCount();
        qsizetype index = qsizetype(m_Pos);
        if (m_In_First + index >= m_End_Frame)
            return false;
        while (index + 1 >= Buffered_Frames() && Refill())
            index = qsizetype(m_Pos);
        if (index >= Buffered_Frames())
            return false;
        const float fraction = float(m_Pos - double(index));
        const float* a = &m_In[size_t(index * channels)];
        const float* b = index + 1 < Buffered_Frames() ? a + channels : a;
        for (int c = 0; c < channels; ++c)
            out[c] = a[c] + (b[c] - a[c]) * fraction;
        m_Pos += m_Step;
        return true;
    }

    qsizetype Buffered_Frames() const { return qsizetype(m_In.size()) / m_Out.channelCount(); }

    // Drops the frames already passed and reads the next block, mapped to the output channels.
    bool Refill()
    {
        const int channels = m_Out.channelCount();
        const qsizetype passed = std::min(qsizetype(m_Pos), Buffered_Frames());
        m_In.erase(m_In.begin(), m_In.begin() + passed * channels);
        m_In_First += passed;
        m_Pos -= double(passed);

        const sf_count_t wanted = std::min(Read_Block_Frames, m_End_Frame - m_Next_Frame);
        if (wanted <= 0)
            return false;
        m_Read.resize(size_t(wanted * m_Info.channels));
        const sf_count_t got = sf_readf_float(m_File, m_Read.data(), wanted);
        if (got <= 0)
            return false;
        m_Next_Frame += got;
        const int fileChannels = m_Info.channels;
        const bool downmix = channels == 2 && fileChannels > 2 && fileChannels <= 8;
        for (sf_count_t f = 0; f < got; ++f) {
            const float* in = &m_Read[size_t(f * fileChannels)];
            if (downmix) {
                m_In.push_back(Downmixed(in, fileChannels, 0));
                m_In.push_back(Downmixed(in, fileChannels, 1));
                continue;
            }
            for (int c = 0; c < channels; ++c) {
                if (channels == 1) {
                    float sum = 0;
                    for (int k = 0; k < fileChannels; ++k)
                        sum += in[k];
                    m_In.push_back(sum / float(fileChannels));
                } else
                    m_In.push_back(in[std::min(c, fileChannels - 1)]);
            }
        }
        return true;
    }

    // The standard fold of more channels onto two, in the WAV order (front left and right,
    // centre, LFE, then the back and side pairs): the centre and each surround channel at
    // -3 dB on its side, the LFE left out, and the sum scaled so that nothing clips.
    static float Downmixed(const float* frame, int fileChannels, int side)
    {
        constexpr float Half_Power = 0.70710678f;
        // Which side each channel goes to: 0 left, 1 right, 2 both at -3 dB, -1 none.
        static constexpr int Sides[9][8] = {{}, {}, {},
                                            {0, 1, 2},
                                            {0, 1, 0, 1},
                                            {0, 1, 2, 0, 1},
                                            {0, 1, 2, -1, 0, 1},
                                            {0, 1, 2, -1, 2, 0, 1},
                                            {0, 1, 2, -1, 0, 1, 0, 1}};
        float sum = 0, weights = 0;
        for (int k = 0; k < fileChannels; ++k) {
            const int to = Sides[fileChannels][k];
            const float weight = to == side ? (k < 2 ? 1.0f : Half_Power) : to == 2 ? Half_Power : 0.0f;
            sum += weight * frame[k];
            weights += weight;
        }
        return weights > 0 ? sum / weights : 0.0f;
    }

    // `value` lies within full scale.
    void Put_Sample(char* where, float value) const
    {
        switch (m_Out.sampleFormat()) {
        case QAudioFormat::UInt8:
            *reinterpret_cast<quint8*>(where) = quint8(std::lround(value * 127.0f) + 128);
            break;
        case QAudioFormat::Int16:
            *reinterpret_cast<qint16*>(where) = qint16(std::lround(value * 32767.0f));
            break;
        case QAudioFormat::Int32:
            *reinterpret_cast<qint32*>(where) = qint32(std::llround(double(value) * 2147483647.0));
            break;
        default:
            *reinterpret_cast<float*>(where) = value;
            break;
        }
    }

    std::unique_ptr<Sound_File> m_Sound;
    SNDFILE* m_File = nullptr;
    SF_INFO m_Info{};
    QAudioFormat m_Out;
    double m_Step = 1.0;
    std::vector<float> m_Read;   // one block as the file has it
    std::vector<float> m_In;     // file frames in the output's channels, from m_In_First on
    sf_count_t m_In_First = 0;
    double m_Pos = 0;            // fractional index of the next output frame within m_In
    sf_count_t m_Next_Frame = 0;
    sf_count_t m_End_Frame = 0;
    qint64 m_Real_Frames = 0;
    bool m_Exhausted = false;
    Level_Gauge m_Gauge;
};

Sound_Player::Sound_Player(QObject* parent) : QObject(parent)
{
    m_End_Check.setInterval(End_Check_Interval_Ms);
    connect(&m_End_Check, &QTimer::timeout, this, &Sound_Player::Check_End);
    m_Level_Report.setInterval(Level_Report_Interval_Ms);
    connect(&m_Level_Report, &QTimer::timeout, this, &Sound_Player::Report_Levels);
}

Sound_Player::~Sound_Player()
{
    Stop();
}

bool Sound_Player::Open(const QString& path)
{
    Stop();
    m_Feeder.reset();
    m_Position = 0;
    m_End = -1;
    auto feeder = std::make_unique<Feeder>();
    if (!feeder->Load(path))
        return false;
    m_Feeder = std::move(feeder);
    return true;
}

bool Sound_Player::Play(double fromSeconds)
{
    Stop();
    if (!m_Feeder)
        return false;
    if (!Start_Sink(fromSeconds)) {
        m_Position = std::clamp(fromSeconds, 0.0, Duration_Seconds());
        return false;
    }
    m_State = State::Playing;
    m_End_Check.start();
    Set_Reporting(true);
    return true;
}

void Sound_Player::Pause()
{
    if (m_State != State::Playing)
        return;
    // A suspended output reports nothing processed: the position is kept from here.
    m_Position = Position_Seconds();
    m_Sink->suspend();
    m_End_Check.stop();
    m_State = State::Paused;
    Set_Reporting(false);
}

void Sound_Player::Resume()
{
    if (m_State != State::Paused)
        return;
    if (m_Sink) {
        m_Sink->resume();
        Watch_Progress();
    } else if (!Start_Sink(m_Position)) {
        m_State = State::Idle;
        return;
    }
    m_State = State::Playing;
    m_End_Check.start();
    Set_Reporting(true);
}

void Sound_Player::Stop()
{
    m_End_Check.stop();
    Close_Sink();
    m_State = State::Idle;
    Set_Reporting(false);
}

void Sound_Player::Set_Reporting(bool on)
{
    if (on == m_Level_Report.isActive())
        return;
    if (on)
        return m_Level_Report.start();
    m_Level_Report.stop();
    emit Output_Levels({});
}

void Sound_Player::Report_Levels()
{
    const QVector<Channel_Level> levels = m_Feeder ? m_Feeder->Gauge().Take() : QVector<Channel_Level>();
    if (!levels.isEmpty())
        emit Output_Levels(levels);
}

void Sound_Player::Seek(double seconds)
{
    seconds = std::clamp(seconds, 0.0, Duration_Seconds());
    if (m_State == State::Playing) {
        Close_Sink();
        if (!Start_Sink(seconds)) {
            m_End_Check.stop();
            m_State = State::Idle;
            Set_Reporting(false);
        }
    } else {
        // A paused playback starts a fresh stream at the new place when it resumes.
        Close_Sink();
    }
    if (!m_Sink)
        m_Position = seconds;
}

void Sound_Player::Set_End(double seconds)
{
    m_End = seconds;
    if (m_Feeder)
        m_Feeder->Set_End(seconds);
}

double Sound_Player::Position_Seconds() const
{
    if (!m_Sink || m_State == State::Paused)
        return m_Position;
    const qint64 realUSecs = m_Feeder->Real_Frames() * 1000000 / m_Format.sampleRate();
    return m_Start_Seconds + double(std::min(m_Sink->processedUSecs(), realUSecs)) / 1e6;
}

double Sound_Player::Duration_Seconds() const
{
    return m_Feeder ? m_Feeder->Duration_Seconds() : 0.0;
}

bool Sound_Player::Start_Sink(double fromSeconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat standard;
    standard.setSampleRate(44100);
    standard.setChannelCount(2);
    standard.setSampleFormat(QAudioFormat::Int16);
    const QAudioFormat own = m_Feeder->File_Format(device.preferredFormat().channelCount());
    m_Format = device.isFormatSupported(own)        ? own
               : device.isFormatSupported(standard) ? standard
                                                    : device.preferredFormat();

    fromSeconds = std::clamp(fromSeconds, 0.0, Duration_Seconds());
    m_Feeder->Set_Output(m_Format);
    m_Feeder->Set_End(m_End);
    m_Feeder->Seek(fromSeconds);
    // What an earlier stream was handed is not this one's.
    m_Feeder->Gauge().Take();

    m_Sink = std::make_unique<QAudioSink>(device, m_Format);
    // A short buffer keeps pause, seek and the end close to what is heard.
    m_Sink->setBufferSize(qsizetype(m_Format.bytesForDuration(Sink_Buffer_USecs)));
    m_Sink->start(m_Feeder.get());
    if (m_Sink->error() != QAudio::NoError || m_Sink->state() == QAudio::StoppedState) {
        m_Sink.reset();
        return false;
    }
    m_Start_Seconds = fromSeconds;
    Watch_Progress();
    return true;
}

void Sound_Player::Watch_Progress()
{
    m_Last_Processed_USecs = -1;
    m_Since_Progress.start();
}

void Sound_Player::Close_Sink()
{
    if (!m_Sink)
        return;
    m_Position = Position_Seconds();
    m_Sink->stop();
    m_Sink.reset();
}

void Sound_Player::Check_End()
{
    if (!m_Sink)
        return;
    if (m_Sink->state() == QAudio::StoppedState) {
        // The sound server went away; nothing more can be heard.
        Stop();
        return;
    }
    const qint64 processedUSecs = m_Sink->processedUSecs();
    const qint64 realUSecs = m_Feeder->Real_Frames() * 1000000 / m_Format.sampleRate();
    if (m_Feeder->Exhausted() && processedUSecs >= realUSecs) {
        Stop();
        emit Finished();
        return;
    }
    if (processedUSecs != m_Last_Processed_USecs) {
        m_Last_Processed_USecs = processedUSecs;
        m_Since_Progress.start();
    } else if (m_Since_Progress.hasExpired(Stall_Limit_Ms)) {
        Seek(Position_Seconds());
    }
}

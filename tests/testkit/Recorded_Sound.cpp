// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorded_Sound.h"

#include "platform/Sound_Player.h"

#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QtEndian>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace heard {

bool Have_Server()
{
    return qEnvironmentVariableIsSet("TARNVALE_SOUND_SERVER");
}

Samples Read_Channel(const QString& path, int channel)
{
    Samples samples;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return samples;
    samples.rate = info.samplerate;
    // For a channel the file does not have, the rate is filled in but the samples stay empty.
    if (channel < 0 || channel >= info.channels) {
        sf_close(file);
        return samples;
    }
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    // Frames are interleaved: channel 1 of a stereo file is at 1, 3, 5 and so on.
    for (sf_count_t f = 0; f < got; ++f)
        samples.first.push_back(frames[size_t(f * info.channels + channel)]);
    return samples;
}

Samples Read_First_Channel(const QString& path)
{
    return Read_Channel(path, 0);
}

// Reads a WAV that may still be growing, by walking its chunks directly instead of relying on the
// sizes in its header. The result is empty until the header and the first samples have been
// written.
Samples Read_Recording_So_Far(const QString& path)
{
    Samples samples;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return samples;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    int channels = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(data + at + 4);
        at += 8;
        // Offsets count from the chunk's body: channels at 2, rate at 4, bits per sample at 14.
        // This chunk must come before the data, which cannot be split into frames without it.
        if (id == "fmt " && at + 16 <= bytes.size()) {
            channels = qFromLittleEndian<quint16>(data + at + 2);
            samples.rate = int(qFromLittleEndian<quint32>(data + at + 4));
            bits = qFromLittleEndian<quint16>(data + at + 14);
        } else if (id == "data") {
            if (channels <= 0 || bits != 16)
                return samples;
            const qsizetype frameBytes = 2 * channels;
            // The samples run to the end of the bytes present, whatever size the data chunk
            // states. A last frame that is written only in part is left out, and just the first
            // channel is kept.
            for (qsizetype f = at; f + frameBytes <= bytes.size(); f += frameBytes)
                samples.first.push_back(float(qFromLittleEndian<qint16>(data + f)) / 32768.0f);
            return samples;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one more, so the
        // next chunk starts 6 bytes on.
        at += qsizetype(size) + (size & 1);
    }
    return samples;
}

bool Sound_Then_Quiet(const Samples& s, size_t from)
{
    // Searches backwards for the last loud sample and measures the quiet after it. At 48000 Hz,
    // with the last loud sample at 95999 of 120000, 24000 samples or 0.5 s follow. Without a loud
    // sample from `from` on the answer is false, so silence before the sound has arrived does not
    // count as its end.
    for (size_t i = s.first.size(); i-- > from;)
        if (std::fabs(s.first[i]) > Loud)
            return double(s.first.size() - 1 - i) / s.rate >= Quiet_After;
    return false;
}

double Frequency(const Samples& s, size_t from, size_t to)
{
    to = std::min(to, s.first.size());
    double first = 0, last = 0;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        const float a = s.first[i - 1], b = s.first[i];
        if ((a < 0) == (b < 0))
            continue;
        // The crossing is placed between the two samples by a straight line: from -0.2 to 0.6 it
        // lies a quarter of a sample after the first.
        const double at = double(i - 1) + double(a / (a - b));
        if (crossings++ == 0)
            first = at;
        last = at;
    }
    // Crossings come twice a period, so nine of them within 0.01 s span eight half periods, or
    // four periods, and give 400 Hz. Fewer than three give 0, which callers take as not measured.
    return crossings >= 3 && last > first ? (crossings - 1) / 2.0 / ((last - first) / s.rate) : 0;
}

double Piece::Level() const
{
    std::vector<double> peaks;
    for (const Window& w : windows)
        peaks.push_back(w.peak);
    if (peaks.empty())
        return 0;
    // The median of the windows' peaks, so one click or one weak window does not move the level.
    // For an even number it is the upper of the two middle ones. nth_element reorders, which is
    // why it works on a copy.
    const auto middle = peaks.begin() + std::ptrdiff_t(peaks.size() / 2);
    std::nth_element(peaks.begin(), middle, peaks.end());
    return *middle;
}

int Piece::Dropouts() const
{
    return int(std::count_if(silences.begin(), silences.end(),
                             [](const Silence& s) { return s.length <= Dropout_Max; }));
}

double Piece::Dropped() const
{
    double seconds = 0;
    for (const Silence& s : silences)
        if (s.length <= Dropout_Max)
            seconds += s.length;
    return seconds;
}

bool Piece::Few_Dropouts() const
{
    double longest = 0;
    for (const Silence& s : silences)
        if (s.length <= Dropout_Max)
            longest = std::max(longest, s.length);
    // The longest dropout is forgiven and the rest are weighed against the piece's span: of 0.03,
    // 0.01 and 0.01 s, 0.02 s count. A single dropout therefore passes.
    return Dropped() - longest <= Dropped_Share_Max * Span();
}

bool Piece::Lasts(double seconds, double tolerance) const
{
    // The true length lies between the sound heard and the span with its silences, as a silence
    // may have replaced sound or been added to it. With 1.9 s heard, a span of 2.1 s and a
    // tolerance of 0.05, lengths from 1.85 to 2.15 s are accepted.
    return heard - tolerance <= seconds && seconds <= Span() + tolerance;
}

double Piece::Hz() const
{
    double sum = 0, weight = 0;
    for (const Window& w : windows)
        if (w.hz > 0) {
            // Weighted by length, because windows differ: 0.02 s at 400 Hz and 0.03 s at 500 Hz
            // give 460 Hz. Windows without a measured frequency are left out.
            sum += w.hz * w.length;
            weight += w.length;
        }
    return weight > 0 ? sum / weight : 0;
}

double Piece::First_Hz() const
{
    for (const Window& w : windows)
        if (w.hz > 0)
            return w.hz;
    return 0;
}

double Piece::Last_Hz() const
{
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        if (w->hz > 0)
            return w->hz;
    return 0;
}

namespace {
// The middle of the estimates: a window at a piece's edge that holds a few milliseconds
// of another sound gives a frequency of neither, and must not move the answer.
double Median(std::vector<double> values)
{
    // -1 tells that no window could be used.
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}
}  // namespace

// For a sweep whose frequency is base + rate × time, each window tells its moment in the sweep;
// taking off its distance from the piece's start gives where the piece began. With base 200, rate
// 100 and 351 Hz at 0.01 s, that is 1.51 - 0.01 = 1.5 s. Windows in the first 0.1 s are used, and
// rate must not be 0.
double Piece::Sweep_Start(double base, double rate) const
{
    std::vector<double> starts;
    for (const Window& w : windows)
        if (w.hz > 0 && w.middle <= 0.1)
            starts.push_back((w.hz - base) / rate - w.middle);
    return Median(std::move(starts));
}

double Piece::Sweep_Before(double heardSeconds, double base, double rate) const
{
    std::vector<double> moments;
    // The mirror of Sweep_Start: windows in the 0.1 s before the given point are carried forward
    // to it. With base 200 and rate 100, 345 Hz measured 0.05 s earlier gives 1.45 + 0.05 = 1.5 s.
    for (const Window& w : windows)
        if (w.hz > 0 && w.middle <= heardSeconds && heardSeconds - w.middle <= 0.1)
            moments.push_back((w.hz - base) / rate + (heardSeconds - w.middle));
    return Median(std::move(moments));
}

double Piece::Sweep_End(double base, double rate) const
{
    // Windows are placed by seconds of sound heard, with silences left out, so the end is at
    // `heard` and not at the span.
    return Sweep_Before(heard, base, rate);
}

QVector<Piece> Without_Closing_Tails(const QVector<Piece>& pieces)
{
    QVector<Piece> kept;
    // The first and last pieces stay however short they are; between them, a piece no longer than
    // Closing_Tail_Max is dropped.
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (i == 0 || i + 1 == pieces.size() || pieces[i].heard > Closing_Tail_Max)
            kept << pieces[i];
    return kept;
}

// Splits a recording into pieces of continuous sound. Loud stretches are found first and cut into
// windows, and each window either continues the newest piece or starts another, judged by the
// silence before it and the change in frequency. Windows that straddle two sounds are removed at
// the end.
QVector<Piece> Pieces(const Samples& s, double longestSilence)
{
    // At 48000 Hz these are 96 samples or 2 ms, 960 or 20 ms, and 240 or 5 ms.
    const size_t join = size_t(s.rate / 500);
    const size_t window = size_t(s.rate / 50);
    const size_t edge = size_t(s.rate / 200);
    const size_t count = s.first.size();
    QVector<Piece> pieces;
    double lastHz = 0, lastMiddle = 0;   // of the last window measured in the newest piece
    size_t i = 0;
    while (i < count) {
        while (i < count && std::fabs(s.first[i]) <= Loud)
            ++i;
        if (i == count)
            break;
        const size_t begin = i;
        size_t lastLoud = i;
        for (; i < count; ++i)
            if (std::fabs(s.first[i]) > Loud) {
                // A wave passes through quiet samples at every zero crossing, so gaps of up to
                // `join` stay within the stretch. At a longer gap, i is left on the loud sample
                // that begins the next stretch.
                if (i - lastLoud > join)
                    break;
                lastLoud = i;
            }
        const size_t end = lastLoud + 1;
        for (size_t w = begin; w < end;) {
            // What is left of the stretch after the last whole window joins that window.
            const size_t wEnd = end - w < 2 * window ? end : w + window;
            // The frequency is measured away from the first and last 5 ms of the stretch, where a
            // sound starts or breaks off. The test of `end` keeps the unsigned subtraction from
            // wrapping round.
            size_t from = std::max(w, begin + edge), to = std::min(wEnd, end > edge ? end - edge : 0);
            // When trimming leaves less than 5 ms, the whole window is measured after all.
            if (to < from + edge) {
                from = w;
                to = wEnd;
            }
            const double hz = Frequency(s, from, to);
            float peak = 0;
            for (size_t k = w; k < wEnd; ++k)
                peak = std::max(peak, std::fabs(s.first[k]));
            const double silence = pieces.isEmpty() ? 0 : s.Seconds(w - pieces.last().last);
            const double middle =
                (pieces.isEmpty() ? 0 : pieces.last().heard) + s.Seconds(from - w) + s.Seconds(to - from) / 2;
            // Windows further apart may differ by more.
            const double step =
                Hz_Step * std::max(1.0, (middle - lastMiddle) / 0.02) + (silence > 0 ? Hz_Across_Silence : 0);
            // A window without a frequency cannot contradict the piece and joins it if the silence
            // is short enough. Otherwise the change must stay within the step, which grows with
            // distance: middles 0.04 s apart may differ by twice Hz_Step.
            const bool goesOn = !pieces.isEmpty() && silence <= longestSilence &&
                                (hz == 0 || lastHz == 0 || std::abs(hz - lastHz) <= step);
            if (!goesOn) {
                pieces << Piece{};
                pieces.last().first = w;
                pieces.last().start = s.Seconds(w);
                // The old piece's frequency must not be compared with the new one's windows; 0
                // means there is none yet.
                lastHz = 0;
            } else if (w > pieces.last().last)
                pieces.last().silences << Piece::Silence{pieces.last().heard, silence};
            Piece& p = pieces.last();
            const double length = s.Seconds(wEnd - w);
            // For a new piece the middle is counted from its own start, since the value computed
            // above was added to the sound of the piece before it. `heard` grows only afterwards,
            // because the window's place depends on the sum before it.
            p.windows << Piece::Window{goesOn ? middle : s.Seconds(from - w) + s.Seconds(to - from) / 2, length, hz,
                                       double(peak)};
            p.heard += length;
            p.last = wEnd;
            p.end = s.Seconds(wEnd);
            p.peak = std::max(p.peak, double(peak));
            if (hz > 0) {
                lastHz = hz;
                lastMiddle = p.windows.last().middle;
            }
            w = wEnd;
        }
    }
    // A window across a jump in the track holds a little of both sides and the frequency of
    // neither: alone against another sound, it belongs to no sound.
    for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
        const bool touches = (k > 0 && pieces[k].first == pieces[k - 1].last) ||
                             (k + 1 < pieces.size() && pieces[k].last == pieces[k + 1].first);
        if (pieces.size() > 1 && pieces[k].windows.size() == 1 && touches)
            pieces.removeAt(k);
    }
    return pieces;
}

QString Describe(const QVector<Piece>& pieces)
{
    QStringList described;
    for (const Piece& p : pieces) {
        QStringList silences;
        for (const Piece::Silence& s : p.silences)
            silences << QStringLiteral("%1 s after %2 s").arg(s.length, 0, 'f', 3).arg(s.after, 0, 'f', 3);
        // Each arg fills the lowest marker still open, so the order of the calls must follow the
        // numbers, from the start at %1 to the list of silences at %11.
        described << QStringLiteral("%1-%2 s: %3 s heard at %4 Hz (%5 to %6 Hz), level %7 (peak %8), "
                                    "%9 dropouts of %10 s%11")
                     .arg(p.start, 0, 'f', 3)
                     .arg(p.end, 0, 'f', 3)
                     .arg(p.heard, 0, 'f', 3)
                     .arg(p.Hz(), 0, 'f', 1)
                     .arg(p.First_Hz(), 0, 'f', 0)
                     .arg(p.Last_Hz(), 0, 'f', 0)
                     .arg(p.Level(), 0, 'f', 3)
                     .arg(p.peak, 0, 'f', 3)
                     .arg(p.Dropouts())
                     .arg(p.Dropped(), 0, 'f', 3)
                     .arg(silences.isEmpty() ? QString()
                                             : QStringLiteral(", silent ") + silences.join(QStringLiteral(", ")));
    }
    return described.isEmpty() ? QStringLiteral("nothing") : described.join(QStringLiteral("; "));
}

Recording::Recording(const QString& path) : m_Path(path)
{
    // The old file goes before the recorder starts, so So_Far cannot take an earlier take's sound
    // for this one's.
    QFile::remove(path);
    m_Started = m_Recorder.Start(path);
}

Samples Recording::So_Far() const
{
    return Read_Recording_So_Far(m_Path);
}

QString Recording::Wait_Until_Heard() const
{
    // An empty string means success; otherwise the text names what was awaited and what was heard
    // instead, ready for a test's failure message.
    if (kit::Wait_For([this] { return Sound_Then_Quiet(So_Far(), 0); }))
        return {};
    return QStringLiteral("the monitor to hear the sound played and %1 s of quiet after it; it heard %2")
        .arg(Quiet_After)
        .arg(Describe(Pieces(So_Far())));
}

Samples Recording::Stop()
{
    // The recorder is stopped before the file is read: Read_First_Channel goes through libsndfile,
    // which depends on the header, unlike So_Far.
    m_Recorder.Stop();
    return Read_First_Channel(m_Path);
}

QString Play_Into_Recording(const QString& path, const QString& take)
{
    // The recording may already hold earlier sounds. Counting its samples first makes the wait
    // below look only at what comes after this point.
    const size_t before = Read_Recording_So_Far(take).first.size();
    Sound_Player player;
    // The spy is connected before playing starts, so even a very short sound's end is not missed.
    QSignalSpy finished(&player, &Sound_Player::Finished);
    if (!player.Open(path) || !player.Play(0))
        return QStringLiteral("could not play %1").arg(path);
    if (!finished.wait(Wait_Ms))
        return QStringLiteral("the player to finish %1").arg(path);
    // The player's end does not mean that the recording has all of the sound yet, so the file is
    // read again until quiet has followed it.
    if (!kit::Wait_For([&] { return Sound_Then_Quiet(Read_Recording_So_Far(take), before); }))
        return QStringLiteral("the recording to hold %1 and %2 s of quiet after it; it holds %3")
            .arg(path)
            .arg(Quiet_After)
            .arg(Describe(Pieces(Read_Recording_So_Far(take))));
    return {};
}

}  // namespace heard

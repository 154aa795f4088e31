// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Working_Form_Copy.h"

#include "tools/Regular_Files.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {
quint32 Little_Endian(const char* bytes, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[i]);
    return value;
}

constexpr quint16 Format_PCM = 1;
constexpr quint16 Format_Extensible = 0xFFFE;
// The GUID of integer PCM after its first two bytes, which repeat the format tag.
constexpr char PCM_GUID_Tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

struct Header_Facts {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    qint64 dataBytes = -1;
};

// The fmt and data chunks of a WAV whose chunk sizes add up exactly to its length;
// nothing (channels 0) when it is anything else.
Header_Facts Read_Header(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    char riff[12];
    if (file.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0 ||
        qint64(Little_Endian(riff + 4, 4)) + 8 != size)
        return {};
    Header_Facts facts;
    int formats = 0;
    int datas = 0;
    qint64 at = 12;
    while (at + 8 <= size) {
        char chunk[8];
        if (!file.seek(at) || file.read(chunk, 8) != 8)
            return {};
        const qint64 length = Little_Endian(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            ++formats;
            const QByteArray fmt = file.read(std::min<qint64>(length, 40));
            if (fmt.size() < 16 || fmt.size() != std::min<qint64>(length, 40))
                return {};
            const quint16 tag = quint16(Little_Endian(fmt.constData(), 2));
            facts.channels = int(Little_Endian(fmt.constData() + 2, 2));
            facts.rate = int(Little_Endian(fmt.constData() + 4, 4));
            const qint64 byteRate = Little_Endian(fmt.constData() + 8, 4);
            const int blockAlign = int(Little_Endian(fmt.constData() + 12, 2));
            facts.bits = int(Little_Endian(fmt.constData() + 14, 2));
            if (blockAlign != facts.channels * facts.bits / 8 || byteRate != qint64(facts.rate) * blockAlign)
                return {};
            if (tag == Format_Extensible) {
                // The valid bits fill the container, the mask is the usual one for mono or
                // stereo (or none), and the samples are integers.
                const quint32 usual = facts.channels == 1 ? 0x4 : 0x3;
                if (fmt.size() < 40 || int(Little_Endian(fmt.constData() + 18, 2)) != facts.bits ||
                    (Little_Endian(fmt.constData() + 20, 4) != usual && Little_Endian(fmt.constData() + 20, 4) != 0) ||
                    Little_Endian(fmt.constData() + 24, 2) != Format_PCM ||
                    std::memcmp(fmt.constData() + 26, PCM_GUID_Tail, 14) != 0)
                    return {};
            } else if (tag != Format_PCM) {
                return {};
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            ++datas;
            facts.dataBytes = length;
        }
        at += 8 + length + (length & 1);
    }
    // A chunk that reaches past the end, or a size that is not whole frames, is a header
    // that does not tell the truth.
    const bool whole = at == size || (at == size + 1 && size % 2 == 1);
    if (!whole || formats != 1 || datas != 1 || facts.channels <= 0 || facts.dataBytes < 0 ||
        facts.dataBytes % (qint64(facts.channels) * facts.bits / 8) != 0)
        return {};
    return facts;
}

// What ffmpeg's report says of the only audio stream: its codec, rate and channels, and
// a duration that its hundredths round from `seconds`.
bool Report_Agrees(const QString& report, const Working_Form& form, double seconds)
{
    if (std::abs(Seconds_From_Duration_Text(Duration_Text_From_Report(report)) - seconds) > 0.011)
        return false;
    static const QRegularExpression stream(
        QStringLiteral("Stream #[^\\n]*: Audio: (pcm_s16le|pcm_s24le) [^\\n]*?, (\\d+) Hz, (mono|stereo),"));
    const QRegularExpressionMatch match = stream.match(report);
    return match.hasMatch() && match.captured(1) == (form.bits == 24 ? QLatin1String("pcm_s24le") : QLatin1String("pcm_s16le")) &&
           match.captured(2).toInt() == form.rate &&
           (match.captured(3) == QLatin1String("mono") ? 1 : 2) == form.channels &&
           report.count(QStringLiteral(": Audio: ")) == 1;
}
}  // namespace

bool Holds_Working_Form(const QString& path, const Working_Form& form, const QString& report)
{
    if (!Is_Regular_File(path) || (form.bits != 16 && form.bits != 24) || form.channels < 1 || form.channels > 2)
        return false;
    const Header_Facts header = Read_Header(path);
    if (header.channels != form.channels || header.rate != form.rate || header.bits != form.bits)
        return false;
    const Sound_File_Facts facts = Probe_Sound_File(path);
    const int subtype = form.bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_PCM_16;
    const int major = facts.format & SF_FORMAT_TYPEMASK;
    return facts.readable && (major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX) &&
           (facts.format & SF_FORMAT_SUBMASK) == subtype && facts.sampleRate == form.rate &&
           facts.channels == form.channels && facts.frames == header.dataBytes / form.Bytes_Per_Frame() &&
           Report_Agrees(report, form, double(facts.frames) / form.rate);
}

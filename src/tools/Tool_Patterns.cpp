// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Patterns.h"

#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Working_Files.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <sndfile.h>

#include <algorithm>

QStringList Working_Form_Arguments(const Working_Form& form)
{
    QStringList arguments{QStringLiteral("-acodec"),
                          form.bits > 16 ? QStringLiteral("pcm_s24le") : QStringLiteral("pcm_s16le")};
    if (form.rate > 0)
        arguments << QStringLiteral("-ar") << QString::number(form.rate);
    if (form.channels > 0)
        arguments << QStringLiteral("-ac") << QString::number(form.channels);
    return arguments;
}

Working_Form Working_Form_Of(const QString& path)
{
    const Sound_File_Facts facts = Probe_Sound_File(path);
    if (!facts.readable || facts.sampleRate <= 0 || facts.channels <= 0)
        return {};
    const int subtype = facts.format & SF_FORMAT_SUBMASK;
    const bool deeper = subtype == SF_FORMAT_PCM_24 || subtype == SF_FORMAT_PCM_32 || subtype == SF_FORMAT_FLOAT ||
                        subtype == SF_FORMAT_DOUBLE;
    return {facts.sampleRate, facts.channels, deeper ? 24 : 16};
}

QString Source_Report(const QString& path)
{
    return Run_Tool(Tools().s_FFmpeg_Path, {QStringLiteral("-hide_banner"), QStringLiteral("-i"), path}).output;
}

namespace {
// ffmpeg names a layout ("mono", "5.1(side)", "7.1", "hexagonal") or counts it ("10 channels").
int Channels_Of_Layout(QString layout)
{
    layout = layout.section(QLatin1Char('('), 0, 0).trimmed();
    static const QRegularExpression counted(QStringLiteral("^(\\d+) channels$"));
    if (const QRegularExpressionMatch match = counted.match(layout); match.hasMatch())
        return match.captured(1).toInt();
    static const QRegularExpression numbered(QStringLiteral("^\\d+(\\.\\d+)+$"));
    if (numbered.match(layout).hasMatch()) {
        int sum = 0;
        for (const QString& part : layout.split(QLatin1Char('.')))
            sum += part.toInt();
        return sum;
    }
    static const QHash<QString, int> named{{QStringLiteral("mono"), 1},      {QStringLiteral("stereo"), 2},
                                           {QStringLiteral("downmix"), 2},   {QStringLiteral("quad"), 4},
                                           {QStringLiteral("hexagonal"), 6}, {QStringLiteral("octagonal"), 8},
                                           {QStringLiteral("cube"), 8},      {QStringLiteral("hexadecagonal"), 16}};
    return named.value(layout, 0);
}

bool Is_Lossless_Codec(const QString& codec)
{
    static const QStringList lossless{QStringLiteral("flac"), QStringLiteral("alac"), QStringLiteral("wavpack"),
                                      QStringLiteral("ape"),  QStringLiteral("tta"),  QStringLiteral("tak"),
                                      QStringLiteral("mlp"),  QStringLiteral("truehd")};
    return codec.startsWith(QStringLiteral("pcm_")) || lossless.contains(codec);
}

// The words that bring audio of `from` to `to`: a mono source copied to both sides at
// its own level, more channels than the form holds cut to its first ones (their layout
// is often unknown, and ffmpeg cannot mix those down), a rate changed by the high
// quality resampler.
QStringList Form_Filter_Arguments(int fromRate, int fromChannels, const Working_Form& to)
{
    QStringList filters;
    if (fromChannels == 1 && to.channels == 2)
        filters << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    else if (fromChannels > Working_Form::Most_Channels && to.channels == Working_Form::Most_Channels) {
        QString pan = QStringLiteral("pan=%1c").arg(to.channels);
        for (int c = 0; c < to.channels; ++c)
            pan += QStringLiteral("|c%1=c%1").arg(c);
        filters << pan;
    }
    if (fromRate > 0 && to.rate > 0 && fromRate != to.rate)
        filters << QStringLiteral("aresample=%1:resampler=soxr:precision=28").arg(to.rate);
    if (filters.isEmpty())
        return {};
    return {QStringLiteral("-af"), filters.join(QLatin1Char(','))};
}
}

Source_Audio Source_Audio_Of(const QString& report)
{
    static const QRegularExpression stream(QStringLiteral(
        "Stream #[^\\n]*: Audio: (\\w+)[^\\n]*?, (\\d+) Hz, ([^,\\n]+), (\\w+)(?: \\((\\d+) bit\\))?"));
    const QRegularExpressionMatch match = stream.match(report);
    if (!match.hasMatch())
        return {};
    static const QStringList wide{QStringLiteral("s32"), QStringLiteral("s32p"), QStringLiteral("s64"),
                                  QStringLiteral("s64p"), QStringLiteral("flt"), QStringLiteral("fltp"),
                                  QStringLiteral("dbl"), QStringLiteral("dblp")};
    const int bits = match.captured(5).toInt();
    const bool deeper = Is_Lossless_Codec(match.captured(1)) && (bits > 0 ? bits > 16 : wide.contains(match.captured(4)));
    return {match.captured(2).toInt(), Channels_Of_Layout(match.captured(3)), deeper};
}

Working_Form Working_Form_For(const Source_Audio& source)
{
    return {source.rate > 0 ? std::clamp(source.rate, Working_Form::Lowest_Rate, Working_Form::Highest_Rate) : 0,
            std::min(source.channels, Working_Form::Most_Channels), source.deeper ? 24 : 16};
}

void Convert_To_Working_WAV(Tool_Command& command, const QString& source, const Source_Audio& from,
                            const Working_Form& form, const QString& output, qint64 largestBytes)
{
    command.FFmpeg(QStringList{QStringLiteral("-i"), source} + Form_Filter_Arguments(from.rate, from.channels, form) +
                   Working_Form_Arguments(form) +
                   QStringList{QStringLiteral("-fs"), QString::number(std::max<qint64>(largestBytes, 1)), output});
}

void Convert_To_Form(Tool_Command& command, const QString& input, const Working_Form& form, const QString& output)
{
    const Working_Form from = Working_Form_Of(input);
    command.FFmpeg(QStringList{QStringLiteral("-i"), input} + Form_Filter_Arguments(from.rate, from.channels, form) +
                   Working_Form_Arguments(form) + QStringList{output});
}

QString In_Form(Tool_Command& command, const QString& input, const Working_Form& form, const QString& suffix)
{
    if (Working_Form_Of(input) == form)
        return input;
    const QString converted = command.Temporary(suffix);
    Convert_To_Form(command, input, form, converted);
    return converted;
}

QString Form_Text(const Working_Form& form)
{
    if (form.channels == 1)
        return QObject::tr("%1 Hz, 1 channel, %2-bit").arg(form.rate).arg(form.bits);
    return QObject::tr("%1 Hz, %2 channels, %3-bit").arg(form.rate).arg(form.channels).arg(form.bits);
}

void Extract_Segment(Tool_Command& command, const QString& input, const QString& start, const QString& duration,
                     const QString& output)
{
    // ffmpeg writes 16-bit WAV unless told otherwise.
    const QStringList codec = Working_Form_Arguments(Working_Form_Of(input)).mid(0, 2);
    // An input's "-t 0" would read on to its end; after it, "-t 0" writes an empty piece.
    command.FFmpeg(QStringList{QStringLiteral("-ss"), start, QStringLiteral("-i"), input, QStringLiteral("-t"),
                               duration} +
                   codec + QStringList{output});
}

namespace {
// Adds the input words of one piece, and the filter chain that makes it when it is not
// read as it stands; returns the pad that carries it. An input's "-t 0" would read on to
// its end, so a piece of no samples reads one sample and drops it: it still brings its
// file's channel layout, which a join takes from its first piece.
QString Add_Piece(const Wav_Piece& piece, int index, int rate, QStringList& inputs, QStringList& chains)
{
    const QString pad = QStringLiteral("[%1:a]").arg(index);
    if (piece.silent || piece.samples == 0) {
        inputs << QStringLiteral("-t") << Time_String_Of_Sample(1, rate) << QStringLiteral("-i") << piece.file;
        const QString label = QStringLiteral("[p%1]").arg(index);
        // The silence grows from that sample, muted in the track's own sample format
        // ("fixed"); apad needs a frame to time what it adds.
        const qint64 kept = piece.silent ? std::max<qint64>(piece.samples, 0) : 0;
        const QString silence = QStringLiteral("volume=0:precision=fixed,apad=whole_len=%1,").arg(kept);
        chains << pad + (piece.silent ? silence : QString()) + QStringLiteral("atrim=end_sample=%1").arg(kept) + label;
        return label;
    }
    if (piece.firstSample > 0)
        inputs << QStringLiteral("-ss") << Time_String_Of_Sample(piece.firstSample, rate);
    if (piece.samples > 0)
        inputs << QStringLiteral("-t")
               << Time_String_Between_Samples(piece.firstSample, piece.firstSample + piece.samples, rate);
    inputs << QStringLiteral("-i") << piece.file;
    return pad;
}
}

namespace {
void Join_Pieces_With(Tool_Command& command, const QList<Wav_Piece>& pieces, const QString& output,
                      const Working_Form& form, const Wav_Piece* alongside, const QString& alongsideOutput)
{
    QStringList inputs, chains, files;
    QString pads;
    for (int i = 0; i < int(pieces.size()); ++i) {
        pads += Add_Piece(pieces[i], i, form.rate, inputs, chains);
        files << pieces[i].file;
    }
    QStringList alongsideWords;
    if (alongside) {
        const int index = int(pieces.size());
        Add_Piece(*alongside, index, form.rate, inputs, chains);
        files << alongside->file;
        alongsideWords << QStringLiteral("-map") << QStringLiteral("%1:a").arg(index);
        alongsideWords += Working_Form_Arguments(form) + QStringList{alongsideOutput};
    }
    // As in Join_Segments: a file cut short would join without a word.
    if (command.Cancelled() || command.Stops_On_Unreadable(inputs) ||
        !std::all_of(files.cbegin(), files.cend(), File_Was_Written))
        return;
    chains << pads + QString::asprintf("concat=n=%d:a=1:v=0[joined]", int(pieces.size()));
    command.FFmpeg(inputs + QStringList{QStringLiteral("-filter_complex"), chains.join(QLatin1Char(';')),
                                        QStringLiteral("-map"), QStringLiteral("[joined]")} +
                   Working_Form_Arguments(form) + QStringList{output} + alongsideWords);
}
}  // namespace

void Join_Pieces(Tool_Command& command, const QList<Wav_Piece>& pieces, const QString& output,
                 const Working_Form& form)
{
    Join_Pieces_With(command, pieces, output, form, nullptr, QString());
}

void Join_Pieces(Tool_Command& command, const QList<Wav_Piece>& pieces, const QString& output,
                 const Working_Form& form, const Wav_Piece& alongside, const QString& alongsideOutput)
{
    Join_Pieces_With(command, pieces, output, form, &alongside, alongsideOutput);
}

void Join_Segments(Tool_Command& command, const QStringList& inputs, const QString& output,
                   const Working_Form& form)
{
    QStringList arguments;
    for (const QString& input : inputs)
        arguments << QStringLiteral("-i") << input;
    // ffmpeg would join a piece cut short (its tool killed, the disk full) without a word,
    // and the track would silently lose audio: no output then, and the command fails.
    if (command.Cancelled() || command.Stops_On_Unreadable(arguments) ||
        !std::all_of(inputs.cbegin(), inputs.cend(), File_Was_Written))
        return;
    arguments << QStringLiteral("-lavfi") << QString::asprintf("concat=n=%d:a=1:v=0", int(inputs.size()));
    arguments << Working_Form_Arguments(form) << output;
    command.FFmpeg(arguments);
}

QString Media_Duration_Text(const QString& path)
{
    if (!Is_Regular_File(path))
        return {};
    return Duration_Text_From_Report(Source_Report(path));
}

Exact_Length Exact_Length_Of(const QString& path)
{
    const Sound_File_Facts facts = Probe_Sound_File(path);
    if (!facts.readable || facts.sampleRate <= 0)
        return {};
    // Past what 32-bit sizes describe, a WAV header only tells where they wrapped or stopped.
    constexpr qint64 Largest_Described = 0xFFFFFFFFll + 8;
    if ((facts.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && QFileInfo(path).size() > Largest_Described)
        return {0, facts.sampleRate};
    return {qint64(facts.frames), facts.sampleRate};
}

double Exact_Length_Seconds(const QString& path)
{
    return Exact_Length_Of(path).Seconds();
}

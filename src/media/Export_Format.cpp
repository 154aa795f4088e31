// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Export_Format.h"

#include "platform/Dialog_Keys.h"
#include "tools/File_Identity.h"
#include "tools/Media_Length.h"
#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Wav_Cue_Points.h"
#include "tools/Working_Files.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QFormLayout>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cstdint>

namespace {
// The formats in the list's order; each one's extension, and the one a name may have too.
enum Format_Index { WAV_Format, M4A_Format, MP3_Format, FLAC_Format, Vorbis_Format, Opus_Format };
const QStringList Formats = {"WAV", "M4A", "MP3", "FLAC", "Ogg Vorbis", "Opus"};
const QStringList Extensions = {"wav", "m4a", "mp3", "flac", "ogg", "opus"};
const QStringList Other_Extensions = {"", "", "", "", "oga", ""};
// What each lossy format starts at. A Vorbis encoder set to a fixed rate refuses some
// rates and channels, its quality setting none.
const QStringList Default_Bitrates = {"", "192k", "192k", "", "VBR", "128k"};
const QStringList Sample_Rates = {"6000",  "8000",  "11025", "16000", "22050", "32000",
                                  "44100", "48000", "64000", "88200", "96000", "192000"};
const QStringList Bitrates = {"16k",  "24k",  "32k",  "40k",  "48k",  "56k",  "64k",  "80k",  "96k",
                              "112k", "128k", "144k", "160k", "192k", "224k", "256k", "320k", "VBR"};
const QString Variable_Bitrate = QStringLiteral("VBR");
// Opus encodes at 48000 Hz whatever it is given, and its decoders play it at that rate.
const QString Opus_Rate = QStringLiteral("48000");

bool Has_Resolution(int format)
{
    return format == WAV_Format || format == FLAC_Format;
}

// The encoder and its settings: the resolution for WAV and FLAC (FLAC holds 24 bits of
// 32-bit samples), otherwise the bit rate, or the encoder's own variable rate at a
// quality near 190 kbit/s in stereo (Opus: at its own rate for the channels).
QStringList Codec_Arguments(int format, int bits, const QString& bitrate)
{
    const bool deep = bits > 16;
    const bool variable = bitrate == Variable_Bitrate;
    const QString quality = QStringLiteral("-q:a");
    switch (format) {
    case WAV_Format:
        return {QStringLiteral("-c:a"), deep ? QStringLiteral("pcm_s24le") : QStringLiteral("pcm_s16le")};
    case FLAC_Format:
        return {QStringLiteral("-c:a"), QStringLiteral("flac"), QStringLiteral("-sample_fmt"),
                deep ? QStringLiteral("s32") : QStringLiteral("s16")};
    case M4A_Format:
        return QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")} +
               (variable ? QStringList{quality, QStringLiteral("2")} : QStringList{QStringLiteral("-b:a"), bitrate});
    case MP3_Format:
        return QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")} +
               (variable ? QStringList{quality, QStringLiteral("2")} : QStringList{QStringLiteral("-b:a"), bitrate});
    case Vorbis_Format:
        return QStringList{QStringLiteral("-c:a"), QStringLiteral("libvorbis")} +
               (variable ? QStringList{quality, QStringLiteral("6")} : QStringList{QStringLiteral("-b:a"), bitrate});
    case Opus_Format:
        return QStringList{QStringLiteral("-c:a"), QStringLiteral("libopus")} +
               (variable ? QStringList{QStringLiteral("-vbr"), QStringLiteral("on")}
                         : QStringList{QStringLiteral("-b:a"), bitrate});
    default:
        return {QStringLiteral("-ab"), bitrate};
    }
}

// ffmpeg's encoders refuse other rates and leave an empty file, so they are refused
// before it runs. The written file is still tested afterwards for anything else.
struct Encoder_Rates {
    int format;
    QStringList accepted;
};
const Encoder_Rates Accepted_Rates[] = {
    {M4A_Format, {"8000", "11025", "12000", "16000", "22050", "24000", "32000", "44100", "48000", "64000", "88200", "96000"}},
    {MP3_Format, {"8000", "11025", "12000", "16000", "22050", "24000", "32000", "44100", "48000"}},
};

QString Channels_Text(int channels)
{
    return channels == 1 ? QObject::tr("mono")
           : channels == 2 ? QObject::tr("stereo")
                           : QObject::tr("%1 channels").arg(channels);
}

// The tools leave an export cut short when its disk fills up; what a player would play
// must be the whole track.
constexpr double Length_Tolerance_Seconds = 0.1;

// What the encoder adds at the end: it fills its last frame (1024 samples for AAC; 1152
// for MP3 from 32 kHz on, 576 below), which at 8000 Hz is 128 ms of AAC. ffmpeg's decoder
// drops both encoders' priming (the M4A's edit list, the MP3's encoder header), so only
// the last frame makes the file play longer than the track. FLAC, Vorbis and Opus files
// decode to exactly the track's length: Ogg's last page tells where the sound ends.
double Last_Frame_Seconds(int format, const QString& sampleRate)
{
    const double rate = sampleRate.toDouble();
    if (!(rate > 0))
        return 0;
    if (format == M4A_Format)
        return 1024 / rate;
    if (format == MP3_Format)
        return (rate >= 32000 ? 1152 : 576) / rate;
    return 0;
}

// The export plays as long as the track, give or take the tolerance, and longer by no
// more than its encoder's last frame.
bool Holds_The_Track(double exportSeconds, double trackSeconds, double lastFrameSeconds)
{
    const double difference = exportSeconds - trackSeconds;
    return difference >= -Length_Tolerance_Seconds && difference <= Length_Tolerance_Seconds + lastFrameSeconds;
}

QString No_Space_Sentence(const QFileInfo& target)
{
    const qint64 free = QStorageInfo(target.absolutePath()).bytesAvailable();
    return QObject::tr("The file \"%1\" could not be written completely: there is not enough space in the folder "
                       "\"%2\", which has %3 free. Nothing was saved. Free some space or choose another folder.")
        .arg(target.fileName(), target.absolutePath(), File_Size_Text(std::uint64_t(std::max<qint64>(free, 0))));
}

// A name whose extension names no format ffmpeg writes: the name is the cause, not the settings.
QString Unknown_Extension_Sentence(const QFileInfo& target)
{
    const QString choice = QObject::tr("Choose a name that ends in .wav, .m4a, .mp3, .flac, .ogg or .opus.");
    if (target.suffix().isEmpty())
        return QObject::tr("The file \"%1\" was not written, because a name without an extension does not say "
                           "which format to write. %2")
            .arg(target.fileName(), choice);
    return QObject::tr("The file \"%1\" was not written, because Tarnvale cannot write audio files with the "
                       "extension \".%2\". %3")
        .arg(target.fileName(), target.suffix(), choice);
}

QString Not_Written_Sentence(const QFileInfo& target, const Export_Settings& settings)
{
    if (Has_Resolution(settings.format))
        return QCoreApplication::translate("Export_Dialog",
                                           "The file \"%1\" could not be written in %2 with the sample rate %3 Hz "
                                           "and %4 bits. Nothing was saved.")
            .arg(target.fileName(), Channels_Text(settings.channels), settings.sampleRate)
            .arg(settings.bits);
    return QCoreApplication::translate("Export_Dialog",
                                       "The file \"%1\" could not be written in %2 with the sample rate %3 Hz "
                                       "and the bit rate %4. Nothing was saved.")
        .arg(target.fileName(), Channels_Text(settings.channels), settings.sampleRate, settings.bitrate);
}

// The markers as cue points of the written file, at its rate.
std::vector<Wav_Cue> Cues_Of(const Named_Marker_List& markers, int fromRate, int toRate)
{
    std::vector<Wav_Cue> cues;
    for (const Named_Marker& marker : markers) {
        const qint64 frame = Frame_At_Rate(marker.sample, fromRate, toRate);
        cues.push_back({quint32(std::clamp<qint64>(frame, 0, UINT32_MAX)), marker.name});
    }
    return cues;
}

QComboBox* Add_List(QFormLayout& form, const char* name, const QString& label, const QStringList& entries,
                    int initial)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setAccessibleName(label);
    combo->addItems(entries);
    combo->setCurrentIndex(initial);
    form.addRow(label + QLatin1Char(':'), combo);
    return combo;
}
}

Export_Format_Choice::Export_Format_Choice(QFormLayout& form, QObject* parent)
    : QObject(parent)
{
    const auto text = [](const char* english) { return QCoreApplication::translate("Export_Dialog", english); };
    m_Format = Add_List(form, "comboFormat", text(QT_TRANSLATE_NOOP("Export_Dialog", "Format")), Formats, WAV_Format);
    m_Sample_Rate = Add_List(form, "comboSampleRate", text(QT_TRANSLATE_NOOP("Export_Dialog", "Sample rate (Hz)")),
                             Sample_Rates, 6);
    m_Channels = Add_List(form, "comboChannels", text(QT_TRANSLATE_NOOP("Export_Dialog", "Channels")),
                          {text(QT_TRANSLATE_NOOP("Export_Dialog", "Mono")),
                           text(QT_TRANSLATE_NOOP("Export_Dialog", "Stereo"))},
                          1);
    m_Resolution = Add_List(form, "comboResolution", text(QT_TRANSLATE_NOOP("Export_Dialog", "Resolution")),
                            {text(QT_TRANSLATE_NOOP("Export_Dialog", "16-bit")),
                             text(QT_TRANSLATE_NOOP("Export_Dialog", "24-bit"))},
                            0);
    m_Bitrate = Add_List(form, "comboBitrate", text(QT_TRANSLATE_NOOP("Export_Dialog", "Bit rate")), Bitrates,
                         int(Bitrates.indexOf("192k")));
    m_Chosen_Rate = m_Sample_Rate->currentText();
    connect(m_Format, &QComboBox::currentIndexChanged, this, &Export_Format_Choice::Follow_Format);
    Follow_Format(m_Format->currentIndex());
}

void Export_Format_Choice::Follow_Format(int format)
{
    m_Resolution->setEnabled(Has_Resolution(format));
    m_Bitrate->setEnabled(!Has_Resolution(format));
    if (const QString bitrate = Default_Bitrates.value(format); !bitrate.isEmpty())
        m_Bitrate->setCurrentText(bitrate);
    if (format == Opus_Format) {
        if (m_Sample_Rate->isEnabled())
            m_Chosen_Rate = m_Sample_Rate->currentText();
        m_Sample_Rate->setCurrentText(Opus_Rate);
    } else if (!m_Sample_Rate->isEnabled()) {
        m_Sample_Rate->setCurrentText(m_Chosen_Rate);
    }
    m_Sample_Rate->setEnabled(format != Opus_Format);
}

void Export_Format_Choice::Start_At(const QString& wavPath, int format)
{
    const Sound_File_Facts facts = Probe_Sound_File(wavPath);
    if (facts.readable && facts.sampleRate > 0) {
        const QString rate = QString::number(facts.sampleRate);
        if (m_Sample_Rate->findText(rate) < 0) {
            qsizetype place = 0;
            while (place < m_Sample_Rate->count() && m_Sample_Rate->itemText(int(place)).toInt() < facts.sampleRate)
                ++place;
            m_Sample_Rate->insertItem(int(place), rate);
        }
        m_Sample_Rate->setCurrentText(rate);
        m_Chosen_Rate = rate;
    }
    if (facts.channels > 2) {
        m_Track_Channels = facts.channels;
        m_Channels->addItem(QCoreApplication::translate("Export_Dialog", "%1 channels").arg(facts.channels));
    }
    if (facts.channels > 0)
        m_Channels->setCurrentIndex(std::min(facts.channels, 3) - 1);
    const int subtype = facts.format & SF_FORMAT_SUBMASK;
    const bool deep = subtype == SF_FORMAT_PCM_24 || subtype == SF_FORMAT_PCM_32 || subtype == SF_FORMAT_FLOAT ||
                      subtype == SF_FORMAT_DOUBLE;
    m_Resolution->setCurrentIndex(deep ? 1 : 0);
    m_Format->setCurrentIndex(format >= 0 && format < Formats.size() ? format : WAV_Format);
}

std::optional<Export_Settings> Export_Format_Choice::Settings() const
{
    const int format = m_Format->currentIndex();
    const int rate = m_Sample_Rate->currentIndex();
    const int channels = m_Channels->currentIndex();
    const int bitrate = m_Bitrate->currentIndex();
    if (format < 0 || format >= Formats.size() || rate < 0 || channels < 0 || bitrate < 0 ||
        bitrate >= Bitrates.size())
        return std::nullopt;
    // The lists offer mono, stereo and, for a track of more, its own channels.
    return Export_Settings{format, m_Sample_Rate->itemText(rate), channels <= 1 ? channels + 1 : m_Track_Channels,
                           m_Resolution->currentIndex() == 1 ? 24 : 16, Bitrates.at(bitrate)};
}

bool Export_In_Working_Folder(const QString& folder)
{
    return Lies_Within(folder, Tools().s_Output_Folder);
}

QString Export_Starting_Folder(const QString& sourceFolder)
{
    if (!sourceFolder.isEmpty() && QFileInfo(sourceFolder).isDir() && !Export_In_Working_Folder(sourceFolder))
        return sourceFolder;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music : QDir::homePath();
}

int Export_Format_Of(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty())
        return -1;
    const qsizetype own = Extensions.indexOf(extension);
    return int(own >= 0 ? own : Other_Extensions.indexOf(extension));
}

QString Export_Extension(int format)
{
    return Extensions.value(format);
}

bool Export_Is_WAV(int format)
{
    return format == WAV_Format;
}

QStringList Export_Name_Filters()
{
    const char* const filters[] = {
        QT_TRANSLATE_NOOP("Export_Dialog", "WAV audio (*.wav)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "M4A audio (*.m4a)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "MP3 audio (*.mp3)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "FLAC audio (*.flac)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "Ogg Vorbis audio (*.ogg *.oga)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "Opus audio (*.opus)"),
        QT_TRANSLATE_NOOP("Export_Dialog", "All files (*)"),
    };
    QStringList texts;
    for (const char* filter : filters)
        texts << QCoreApplication::translate("Export_Dialog", filter);
    return texts;
}

QString Refused_Settings_Sentence(const Export_Settings& settings)
{
    for (const Encoder_Rates& rates : Accepted_Rates)
        if (rates.format == settings.format && !rates.accepted.contains(settings.sampleRate))
            return QObject::tr("%1 files cannot have the sample rate %2 Hz. Choose one of these rates: %3 Hz.")
                .arg(Formats.at(settings.format), settings.sampleRate, rates.accepted.join(QStringLiteral(", ")));
    // An MP3 frame holds one or two channels.
    if (settings.format == MP3_Format && settings.channels > 2)
        return QObject::tr("MP3 files cannot have %1 channels. Choose Mono or Stereo, or another format.")
            .arg(settings.channels);
    return {};
}

QString Write_Export(Tool_Command& command, const Export_Piece& piece, const Export_Settings& settings,
                     const QString& staged, const QFileInfo& target)
{
    const int format = settings.format;
    const QString rate = format == Opus_Format ? Opus_Rate : settings.sampleRate;
    const Exact_Length whole = Exact_Length_Of(piece.wavPath);
    const qint64 endSample = piece.endSample < 0 ? whole.frames : piece.endSample;
    QStringList filters;
    // A stretch is cut on its samples, and starts at its own time zero so that no encoder
    // pads its start.
    if (piece.firstSample > 0 || endSample < whole.frames)
        filters << QStringLiteral("atrim=start_sample=%1:end_sample=%2,asetpts=PTS-STARTPTS")
                       .arg(piece.firstSample)
                       .arg(endSample);
    // ffmpeg's own upmix of one channel pans it at -3 dB on each side: a mono track is copied.
    if (Working_Form_Of(piece.wavPath).channels == 1 && settings.channels == 2)
        filters << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    const QStringList filterArguments =
        filters.isEmpty() ? QStringList() : QStringList{QStringLiteral("-af"), filters.join(QLatin1Char(','))};
    // -y: the hidden file was made empty for this run to fill. WAV's INFO chunk holds
    // all seven kept tags, as every other format does.
    const QString report = command.FFmpeg(
        QStringList{QStringLiteral("-y"), QStringLiteral("-i"), piece.wavPath, QStringLiteral("-vn"),
                    QStringLiteral("-ar"), rate, QStringLiteral("-ac"), QString::number(settings.channels)} +
        filterArguments + Tag_Arguments(piece.tags) + Codec_Arguments(format, settings.bits, settings.bitrate) +
        QStringList{staged});
    const bool written = File_Was_Written(staged);
    const double length = written ? Playable_Length_Seconds(command, staged) : 0;
    if (command.Cancelled())
        return {};
    const double pieceSeconds = whole.rate > 0 ? double(endSample - piece.firstSample) / whole.rate : 0;
    if (!written || !Holds_The_Track(length, pieceSeconds, Last_Frame_Seconds(format, rate))) {
        if (Report_Says_No_Space(report))
            return No_Space_Sentence(target);
        if (Report_Says_Unknown_Format(report) || format < 0)
            return Unknown_Extension_Sentence(target);
        return Not_Written_Sentence(target, settings);
    }
    if (format == WAV_Format && !Add_Wav_Cue_Points(staged, Cues_Of(piece.markers, whole.rate, rate.toInt())))
        return QObject::tr("The file \"%1\" could not be written: its markers could not be added to it as cue "
                           "points. Nothing was saved.")
            .arg(target.fileName());
    return {};
}

Export_Buttons Make_Export_Buttons(QDialog& dialog)
{
    auto* box = new QDialogButtonBox;
    QPushButton* cancel =
        box->addButton(QCoreApplication::translate("Export_Dialog", "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAccessibleName(cancel->text());
    QPushButton* ok = box->addButton(QCoreApplication::translate("Export_Dialog", "Export…"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setAccessibleName(ok->text());
    Answer_To_Enter(dialog, *ok);
    return {box, ok, cancel};
}

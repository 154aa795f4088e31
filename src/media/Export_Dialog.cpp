// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Export_Dialog.h"

#include "document/Track_Model.h"
#include "media/Staged_Export.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Dialog_Keys.h"
#include "tools/File_Identity.h"
#include "tools/Media_Length.h"
#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QVBoxLayout>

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

// The format a file name's extension writes; -1 for an extension none of them has.
int Format_Of_Extension(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty())
        return -1;
    const qsizetype own = Extensions.indexOf(extension);
    return int(own >= 0 ? own : Other_Extensions.indexOf(extension));
}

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

QString Refused_Rate_Sentence(int format, const QString& sampleRate)
{
    for (const Encoder_Rates& rates : Accepted_Rates)
        if (rates.format == format && !rates.accepted.contains(sampleRate))
            return QObject::tr("%1 files cannot have the sample rate %2 Hz. Choose one of these rates: %3 Hz.")
                .arg(Formats.at(format), sampleRate, rates.accepted.join(QStringLiteral(", ")));
    return {};
}

// An MP3 frame holds one or two channels.
QString Refused_Channels_Sentence(int format, int channels)
{
    if (format == MP3_Format && channels > 2)
        return QObject::tr("MP3 files cannot have %1 channels. Choose Mono or Stereo, or another format.")
            .arg(channels);
    return {};
}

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

QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Folders are compared as the system knows them (device and inode), so no link, other
// spelling or bind mount reaches the working folder unnoticed. A folder that does not
// exist is in none.
bool In_Working_Folder(const QString& folder)
{
    return Lies_Within(folder, Tools().s_Output_Folder);
}

// Working files are known by the working folder's own spelling of their paths.
QString Working_Spelling(const QString& path)
{
    const QFileInfo target(path);
    const QString folder = Canonical(target.absolutePath());
    if (folder.isEmpty() || folder != Canonical(Tools().s_Output_Folder))
        return path;
    return Tools().s_Output_Folder + QLatin1Char('/') + target.fileName();
}

// Replacing a file that a document still works on would destroy its audio, whichever
// link the path is reached through.
bool In_Use(const QString& path, const QString& documentFile)
{
    for (const QString& name : {path, Working_Spelling(path)})
        if (name == documentFile || Document_Host::Instance().Is_Named(name, nullptr))
            return true;
    return false;
}

// A track whose source lies in the working folder (silence, a recording, a mix) has no
// folder of its own to return to.
QString Starting_Folder(const QString& source)
{
    if (!source.isEmpty() && QFileInfo(source).isDir() && !In_Working_Folder(source))
        return source;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music : QDir::homePath();
}

QComboBox* Add_List(QFormLayout* form, const char* name, const QString& label, const QStringList& entries,
                    int initial)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setAccessibleName(label);
    combo->addItems(entries);
    combo->setCurrentIndex(initial);
    form->addRow(label + QLatin1Char(':'), combo);
    return combo;
}
}

Export_Dialog::Export_Dialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Export_Dialog"));
    setWindowTitle(tr("Export Audio"));
    setWindowModality(Qt::ApplicationModal);

    auto* form = new QFormLayout;
    comboFormat = Add_List(form, "comboFormat", tr("Format"), Formats, WAV_Format);
    comboSampleRate = Add_List(form, "comboSampleRate", tr("Sample rate (Hz)"), Sample_Rates, 6);
    comboChannels = Add_List(form, "comboChannels", tr("Channels"), {tr("Mono"), tr("Stereo")}, 1);
    comboResolution = Add_List(form, "comboResolution", tr("Resolution"), {tr("16-bit"), tr("24-bit")}, 0);
    comboBitrate = Add_List(form, "comboBitrate", tr("Bit rate"), Bitrates, int(Bitrates.indexOf("192k")));

    auto* tags = new QFormLayout;
    const QStringList tagLabels = {tr("Title"), tr("Artist"), tr("Album"), tr("Track"),
                                   tr("Year"),  tr("Genre"),  tr("Comment")};
    for (qsizetype i = 0; i < Kept_Tag_Keys().size(); ++i) {
        const QString& key = Kept_Tag_Keys().at(i);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("edit") + key.left(1).toUpper() + key.mid(1));
        field->setAccessibleName(tagLabels.at(i));
        tags->addRow(tagLabels.at(i) + QLatin1Char(':'), field);
        m_Tag_Fields.insert(key, field);
    }
    auto* tagGroup = new QGroupBox(tr("Tags"));
    tagGroup->setLayout(tags);

    auto* buttons = new QDialogButtonBox;
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAccessibleName(cancel->text());
    QPushButton* ok = buttons->addButton(tr("Export…"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setAccessibleName(ok->text());
    connect(ok, &QPushButton::clicked, this, &Export_Dialog::OnUserOK);
    connect(cancel, &QPushButton::clicked, this, &Export_Dialog::OnUserCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tagGroup);
    layout->addWidget(buttons);
    Answer_To_Enter(*this, *ok);

    m_Chosen_Rate = comboSampleRate->currentText();
    connect(comboFormat, &QComboBox::currentIndexChanged, this, &Export_Dialog::Follow_Format);
    Follow_Format(comboFormat->currentIndex());
}

// Each format offers what it has: WAV and FLAC a resolution, the others a bit rate, which
// starts at the format's own; Opus has one sample rate.
void Export_Dialog::Follow_Format(int format)
{
    comboResolution->setEnabled(Has_Resolution(format));
    comboBitrate->setEnabled(!Has_Resolution(format));
    if (const QString bitrate = Default_Bitrates.value(format); !bitrate.isEmpty())
        comboBitrate->setCurrentText(bitrate);
    if (format == Opus_Format) {
        if (comboSampleRate->isEnabled())
            m_Chosen_Rate = comboSampleRate->currentText();
        comboSampleRate->setCurrentText(Opus_Rate);
    } else if (!comboSampleRate->isEnabled()) {
        comboSampleRate->setCurrentText(m_Chosen_Rate);
    }
    comboSampleRate->setEnabled(format != Opus_Format);
}

void Export_Dialog::Start_At(const Track_Model& track)
{
    s_WAV_File_Path = track.Current_File();
    s_Source_Folder = QFileInfo(track.Source_Path()).absolutePath();
    s_Source_Name = QFileInfo(track.Source_Path()).completeBaseName();
    for (auto field = m_Tag_Fields.cbegin(); field != m_Tag_Fields.cend(); ++field)
        field.value()->setText(track.Tags().value(field.key()));

    const Sound_File_Facts facts = Probe_Sound_File(s_WAV_File_Path);
    if (facts.readable && facts.sampleRate > 0) {
        const QString rate = QString::number(facts.sampleRate);
        if (comboSampleRate->findText(rate) < 0) {
            qsizetype place = 0;
            while (place < comboSampleRate->count() && comboSampleRate->itemText(int(place)).toInt() < facts.sampleRate)
                ++place;
            comboSampleRate->insertItem(int(place), rate);
        }
        comboSampleRate->setCurrentText(rate);
        m_Chosen_Rate = rate;
    }
    if (facts.channels > 2) {
        m_Track_Channels = facts.channels;
        comboChannels->addItem(tr("%1 channels").arg(facts.channels));
    }
    if (facts.channels > 0)
        comboChannels->setCurrentIndex(std::min(facts.channels, 3) - 1);
    const int subtype = facts.format & SF_FORMAT_SUBMASK;
    const bool deep = subtype == SF_FORMAT_PCM_24 || subtype == SF_FORMAT_PCM_32 || subtype == SF_FORMAT_FLOAT ||
                      subtype == SF_FORMAT_DOUBLE;
    comboResolution->setCurrentIndex(deep ? 1 : 0);

    // A source the editor made itself (silence, a recording, a mix) has no format of its own.
    const bool ownSource = !track.Source_Path().isEmpty() && !In_Working_Folder(s_Source_Folder);
    const int format = ownSource ? Format_Of_Extension(track.Source_Path()) : -1;
    comboFormat->setCurrentIndex(format >= 0 ? format : WAV_Format);
}

Media_Tags Export_Dialog::Tags() const
{
    Media_Tags tags;
    for (auto field = m_Tag_Fields.cbegin(); field != m_Tag_Fields.cend(); ++field)
        if (const QString text = field.value()->text().trimmed(); !text.isEmpty())
            tags.insert(field.key(), text);
    return tags;
}

int Export_Dialog::Channel_Count(int index) const
{
    return index <= 1 ? index + 1 : m_Track_Channels;
}

QString Export_Dialog::Suggested_Name(int format) const
{
    const bool ownSource = !s_Source_Name.isEmpty() && !In_Working_Folder(s_Source_Folder);
    return (ownSource ? s_Source_Name : QStringLiteral("output")) + QLatin1Char('.') + Extensions.at(format);
}

void Export_Dialog::OnUserOK()
{
    const int format = comboFormat->currentIndex();
    if (format < 0 || format >= Formats.size())
        return;

    Panel_Question question;
    question.title = tr("Export Audio");
    question.nameFilters = {tr("WAV audio (*.wav)"),   tr("M4A audio (*.m4a)"),
                            tr("MP3 audio (*.mp3)"),   tr("FLAC audio (*.flac)"),
                            tr("Ogg Vorbis audio (*.ogg *.oga)"), tr("Opus audio (*.opus)"),
                            tr("All files (*)")};
    question.nameFilter = format;
    // A name typed without an extension gets the chosen format's.
    question.defaultSuffix = Extensions.at(format);
    question.folder = Starting_Folder(s_Source_Folder);
    question.suggestedName = Suggested_Name(format);
    const QString path = Asker().Save_Panel(this, question);
    if (path.isEmpty())
        return;

    // The name's extension decides what is written: the list follows it, and a format
    // that changed starts at its own bit rate.
    const int typed = Format_Of_Extension(path);
    if (typed >= 0)
        comboFormat->setCurrentIndex(typed);
    const int sampleRate = comboSampleRate->currentIndex();
    const int channels = comboChannels->currentIndex();
    const int bitrate = comboBitrate->currentIndex();
    if (sampleRate < 0 || channels < 0 || bitrate < 0 || bitrate >= Bitrates.size())
        return;
    Export(path, comboSampleRate->itemText(sampleRate), Channel_Count(channels),
           comboResolution->currentIndex() == 1 ? 24 : 16, Bitrates.at(bitrate));
}

void Export_Dialog::Export(const QString& path, const QString& sampleRate, int channels, int bits,
                           const QString& bitrate)
{
    const int format = Format_Of_Extension(path);
    if (const QString refused = Refused_Rate_Sentence(format, sampleRate); !refused.isEmpty())
        return Show_Error(refused);
    if (const QString refused = Refused_Channels_Sentence(format, channels); !refused.isEmpty())
        return Show_Error(refused);
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isWritable())
        return Show_Error(tr("The folder \"%1\" cannot be written to. Choose another folder.")
                              .arg(target.absolutePath()));
    if (In_Use(path, s_WAV_File_Path))
        return Show_Error(tr("The file \"%1\" is in use by Tarnvale. Choose another name.")
                              .arg(target.fileName()));
    if (In_Working_Folder(target.absolutePath()))
        return Show_Error(tr("The folder \"%1\" is emptied at every start of Tarnvale, so the export "
                             "would be lost. Choose another folder.")
                              .arg(target.absolutePath()));
    const QString notReplaced =
        tr("The file \"%1\" could not be replaced. Choose another name.").arg(target.fileName());
    if (target.isDir())
        return Show_Error(notReplaced);

    // The old file stays whole until the new one has been checked.
    Staged_Export staged(path);
    if (staged.Path().isEmpty())
        return Show_Error(tr("The file \"%1\" could not be written in the folder \"%2\". Choose another "
                             "name or folder.")
                              .arg(target.fileName(), target.absolutePath()));
    Tool_Command command;
    // ffmpeg's own upmix of one channel pans it at -3 dB on each side: a mono track is copied.
    QStringList upmix;
    if (Working_Form_Of(s_WAV_File_Path).channels == 1 && channels == 2)
        upmix << QStringLiteral("-af") << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    // -y: the hidden file was made empty for this run to fill. WAV's INFO chunk holds
    // all seven kept tags, as every other format does.
    const QString report = command.FFmpeg(
        QStringList{QStringLiteral("-y"), QStringLiteral("-i"), s_WAV_File_Path, QStringLiteral("-vn"),
                    QStringLiteral("-ar"), format == Opus_Format ? Opus_Rate : sampleRate, QStringLiteral("-ac"),
                    QString::number(channels)} +
        upmix + Tag_Arguments(Tags()) + Codec_Arguments(format, bits, bitrate) + QStringList{staged.Path()});
    const bool written = File_Was_Written(staged.Path());
    const double length = written ? Playable_Length_Seconds(command, staged.Path()) : 0;
    if (command.Cancelled())
        return;
    if (!written ||
        !Holds_The_Track(length, Exact_Length_Seconds(s_WAV_File_Path), Last_Frame_Seconds(format, sampleRate))) {
        staged.Discard();
        if (Report_Says_No_Space(report))
            return Show_Error(No_Space_Sentence(target));
        if (Report_Says_Unknown_Format(report) || format < 0)
            return Show_Error(Unknown_Extension_Sentence(target));
        if (Has_Resolution(format))
            return Show_Error(tr("The file \"%1\" could not be written in %2 with the sample rate %3 Hz "
                                 "and %4 bits. Nothing was saved.")
                                  .arg(target.fileName(), Channels_Text(channels), sampleRate)
                                  .arg(bits));
        return Show_Error(tr("The file \"%1\" could not be written in %2 with the sample rate %3 Hz "
                             "and the bit rate %4. Nothing was saved.")
                              .arg(target.fileName(), Channels_Text(channels), sampleRate, bitrate));
    }
    if (!staged.Replace_Target())
        return Show_Error(notReplaced);

    const int Play_Audio_File = 0;
    // Enter only closes the alert: starting another program takes a deliberate choice.
    const int answer = Asker().Alert(this, {tr("Success"), tr("Audio file saved successfully."),
                                            {tr("Play Audio File"), tr("Close")}, 1});
    b_Saved = true;
    if (answer == Play_Audio_File)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Export_Dialog::OnUserCancel()
{
    done(0);
}

void Export_Dialog::reject()
{
    OnUserCancel();
}

void Export_Dialog::closeEvent(QCloseEvent* event)
{
    OnUserCancel();
    event->accept();
}

bool Export_Track(Track_Model& track, QWidget* parent)
{
    if (!track.Is_Loaded())
        return false;
    Export_Dialog dialog(parent);
    dialog.Start_At(track);
    Asker().Run_Dialog(dialog);
    if (dialog.b_Saved) {
        track.Set_Tags(dialog.Tags());
        track.Set_Exported_File(track.Current_File());
        Track_Model::Record_Open_Tracks();
    }
    return dialog.b_Saved;
}

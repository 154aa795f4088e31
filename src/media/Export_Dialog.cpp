// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Export_Dialog.h"

#include "document/Track_Model.h"
#include "media/Staged_Export.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Dialog_Keys.h"
#include "tools/File_Identity.h"
#include "tools/Media_Length.h"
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
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {
const QStringList Formats = {"WAV", "M4A", "MP3"};
const QStringList Sample_Rates = {"6000",  "8000",  "11025", "16000", "22050", "32000",
                                  "44100", "48000", "64000", "88200", "96000", "192000"};
const QStringList Channels = {"Mono", "Stereo"};
const QStringList Bitrates = {"16k", "24k", "32k", "40k", "48k", "56k", "64k", "80k",
                              "96k", "112k", "128k", "144k", "160k", "192k", "224k", "256k"};
const QStringList Extensions = {"wav", "m4a", "mp3"};
constexpr int WAV_Format = 0;

// ffmpeg's encoders refuse these rates and leave an empty file, so they are refused
// before it runs. The written file is still tested afterwards for anything else.
struct Encoder_Rates {
    QString extension;
    QString format;
    QStringList refused;
    QString accepted;
};
const Encoder_Rates Refused_Rates[] = {
    {"m4a", "M4A", {"6000", "192000"}, "8000 to 96000 Hz"},
    {"mp3", "MP3", {"6000", "64000", "88200", "96000", "192000"}, "8000 to 48000 Hz"},
};

QString Refused_Rate_Sentence(const QString& path, const QString& sampleRate)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const Encoder_Rates& rates : Refused_Rates)
        if (rates.extension == extension && rates.refused.contains(sampleRate))
            return QStringLiteral("%1 files cannot have the sample rate %2 Hz. Choose a rate from %3.")
                .arg(rates.format, sampleRate, rates.accepted);
    return {};
}

// The tools leave an export cut short when its disk fills up; what a player would play
// must be the whole track.
constexpr double Length_Tolerance_Seconds = 0.1;

// What the encoder adds at the end: it fills its last frame (1024 samples for AAC; 1152
// for MP3 from 32 kHz on, 576 below), which at 8000 Hz is 128 ms of AAC. ffmpeg's decoder
// drops both encoders' priming (the M4A's edit list, the MP3's encoder header), so only
// the last frame makes the file play longer than the track.
double Last_Frame_Seconds(const QString& path, const QString& sampleRate)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    const double rate = sampleRate.toDouble();
    if (!(rate > 0))
        return 0;
    if (extension == QLatin1String("m4a"))
        return 1024 / rate;
    if (extension == QLatin1String("mp3"))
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
    return QStringLiteral("The file \"%1\" could not be written completely: there is not enough space in the folder "
                          "\"%2\", which has %3 free. Nothing was saved. Free some space or choose another folder.")
        .arg(target.fileName(), target.absolutePath(), File_Size_Text(std::uint64_t(std::max<qint64>(free, 0))));
}

// A name whose extension names no format ffmpeg writes: the name is the cause, not the settings.
QString Unknown_Extension_Sentence(const QFileInfo& target)
{
    const QString choice = QStringLiteral("Choose a name that ends in .wav, .m4a or .mp3.");
    if (target.suffix().isEmpty())
        return QStringLiteral("The file \"%1\" was not written, because a name without an extension does not say "
                              "which format to write. %2")
            .arg(target.fileName(), choice);
    return QStringLiteral("The file \"%1\" was not written, because Tarnvale cannot write audio files with the "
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
    comboFormat = Add_List(form, "comboFormat", tr("Format"), Formats, 0);
    comboSampleRate = Add_List(form, "comboSampleRate", tr("Sample rate (Hz)"), Sample_Rates, 6);
    comboChannels = Add_List(form, "comboChannels", tr("Channels"), Channels, 1);
    comboBitrate = Add_List(form, "comboBitrate", tr("Bit rate"), Bitrates, 3);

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
    layout->addWidget(buttons);
    Answer_To_Enter(*this, *ok);

    // A WAV file has no bit rate to choose.
    const auto Show_Bitrate = [this](int format) { comboBitrate->setEnabled(format != WAV_Format); };
    connect(comboFormat, &QComboBox::currentIndexChanged, this, Show_Bitrate);
    Show_Bitrate(comboFormat->currentIndex());
}

QString Export_Dialog::Suggested_Name(int format) const
{
    const bool ownSource = !s_Source_Name.isEmpty() && !In_Working_Folder(s_Source_Folder);
    return (ownSource ? s_Source_Name : QStringLiteral("output")) + QLatin1Char('.') + Extensions.at(format);
}

void Export_Dialog::OnUserOK()
{
    const int format = comboFormat->currentIndex();
    const int sampleRate = comboSampleRate->currentIndex();
    const int channels = comboChannels->currentIndex();
    const int bitrate = comboBitrate->currentIndex();
    if (format < 0 || format >= Formats.size())
        return;

    Panel_Question question;
    question.title = tr("Export Audio");
    question.nameFilters = {tr("WAV audio (*.wav)"), tr("M4A audio (*.m4a)"), tr("MP3 audio (*.mp3)"),
                            tr("All files (*)")};
    question.nameFilter = format;
    // A name typed without an extension gets the chosen format's.
    question.defaultSuffix = Extensions.at(format);
    question.folder = Starting_Folder(s_Source_Folder);
    question.suggestedName = Suggested_Name(format);
    const QString path = Asker().Save_Panel(this, question);
    if (path.isEmpty())
        return;

    if (sampleRate < 0 || sampleRate >= Sample_Rates.size() || channels < 0 || channels >= Channels.size() ||
        bitrate < 0 || bitrate >= Bitrates.size())
        return;
    Export(path, Sample_Rates.at(sampleRate), channels == 0 ? QStringLiteral("1") : QStringLiteral("2"),
           Bitrates.at(bitrate));
}

void Export_Dialog::Export(const QString& path, const QString& sampleRate, const QString& channels,
                           const QString& bitrate)
{
    const QString refused = Refused_Rate_Sentence(path, sampleRate);
    if (!refused.isEmpty())
        return Show_Error(refused);
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isWritable())
        return Show_Error(QStringLiteral("The folder \"%1\" cannot be written to. Choose another folder.")
                              .arg(target.absolutePath()));
    if (In_Use(path, s_WAV_File_Path))
        return Show_Error(QStringLiteral("The file \"%1\" is in use by Tarnvale. Choose another name.")
                              .arg(target.fileName()));
    if (In_Working_Folder(target.absolutePath()))
        return Show_Error(QStringLiteral("The folder \"%1\" is emptied at every start of Tarnvale, so the export "
                                         "would be lost. Choose another folder.")
                              .arg(target.absolutePath()));
    const QString notReplaced =
        QStringLiteral("The file \"%1\" could not be replaced. Choose another name.").arg(target.fileName());
    if (target.isDir())
        return Show_Error(notReplaced);

    // The old file stays whole until the new one has been checked.
    Staged_Export staged(path);
    if (staged.Path().isEmpty())
        return Show_Error(QStringLiteral("The file \"%1\" could not be written in the folder \"%2\". Choose another "
                                         "name or folder.")
                              .arg(target.fileName(), target.absolutePath()));
    Tool_Command command;
    // -y: the hidden file was made empty for this run to fill.
    // ffmpeg writes 16-bit WAV unless told otherwise; FLAC keeps the input's resolution.
    // Its own upmix of one channel pans it at -3 dB on each side: a mono track is copied.
    const Working_Form trackForm = Working_Form_Of(s_WAV_File_Path);
    QStringList resolution;
    if (target.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0 && trackForm.bits > 16)
        resolution << QStringLiteral("-acodec") << QStringLiteral("pcm_s24le");
    if (trackForm.channels == 1 && channels == QLatin1String("2"))
        resolution << QStringLiteral("-af") << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    const QString report = command.FFmpeg(QStringList{QStringLiteral("-y"), QStringLiteral("-i"), s_WAV_File_Path,
                                                      QStringLiteral("-vn"), QStringLiteral("-ar"), sampleRate,
                                                      QStringLiteral("-ac"), channels, QStringLiteral("-ab"), bitrate} +
                                          resolution + QStringList{staged.Path()});
    const bool written = File_Was_Written(staged.Path());
    const double length = written ? Playable_Length_Seconds(command, staged.Path()) : 0;
    if (command.Cancelled())
        return;
    if (!written ||
        !Holds_The_Track(length, Exact_Length_Seconds(s_WAV_File_Path), Last_Frame_Seconds(path, sampleRate))) {
        staged.Discard();
        if (Report_Says_No_Space(report))
            return Show_Error(No_Space_Sentence(target));
        if (Report_Says_Unknown_Format(report) || !Extensions.contains(target.suffix().toLower()))
            return Show_Error(Unknown_Extension_Sentence(target));
        return Show_Error(QStringLiteral("The file \"%1\" could not be written in %2 with the sample rate %3 Hz "
                                         "and the bit rate %4. Nothing was saved.")
                              .arg(target.fileName(),
                                   channels == QLatin1String("1") ? QStringLiteral("mono") : QStringLiteral("stereo"),
                                   sampleRate, bitrate));
    }
    if (!staged.Replace_Target())
        return Show_Error(notReplaced);

    const int Play_Audio_File = 0;
    // Enter only closes the alert: starting another program takes a deliberate choice.
    const int answer = Asker().Alert(this, {QStringLiteral("Success"), QStringLiteral("Audio file saved successfully."),
                                            {QStringLiteral("Play Audio File"), QStringLiteral("Close")}, 1});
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
    dialog.s_WAV_File_Path = track.Current_File();
    dialog.s_Source_Folder = QFileInfo(track.Source_Path()).absolutePath();
    dialog.s_Source_Name = QFileInfo(track.Source_Path()).completeBaseName();
    Asker().Run_Dialog(dialog);
    if (dialog.b_Saved) {
        track.Set_Exported_File(track.Current_File());
        Track_Model::Record_Open_Tracks();
    }
    return dialog.b_Saved;
}

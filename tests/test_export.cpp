// SPDX-License-Identifier: GPL-3.0-or-later
// Export: the dialog's lists, the save panel's suggested name and starting folder, what
// ffmpeg writes, that a refused setting or target is reported instead of success, and
// that a file being replaced stays whole until its replacement is.
#include "Child_Process.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "media/Export_Dialog.h"
#include "tools/Tool_Progress_Window.h"
#include "tools/Working_Files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>

using kit::Is_Child;

namespace {
// The texts of the entries to pick in the dialog's lists, spelled as the lists show them.
struct Settings {
    QString format, sampleRate, channels, bitrate;
};

struct Outcome {
    Panel_Question panel;   // the save panel's question
    bool saved = false;     // what the dialog says of its export
};

// Exports the document through its Save button; an empty path cancels the save panel.
Outcome Export(Document* d, const Settings& settings, const QString& path)
{
    // Both flags live here because the dialog's answer may run after trigger() has returned; the
    // settings are copied into the answer instead.
    bool answered = false;
    bool saved = false;
    // Both answers are queued before the Save button is triggered: OnUserOK() opens the save panel
    // from inside the dialog's own answer.
    kit::Answer_Save_Panel(path);
    kit::Answer_Dialog<Export_Dialog>([&answered, &saved, settings](Export_Dialog* dialog) {
        dialog->comboFormat->setCurrentText(settings.format);
        dialog->comboSampleRate->setCurrentText(settings.sampleRate);
        dialog->comboChannels->setCurrentText(settings.channels);
        dialog->comboBitrate->setCurrentText(settings.bitrate);
        dialog->OnUserOK();
        // Read before OnUserCancel() closes the dialog. `answered` is set last, so whoever waits
        // for it finds `saved` already filled in.
        saved = dialog->b_Saved;
        dialog->OnUserCancel();
        answered = true;
    });
    d->Commands().Button(Toolbar_Action::Save)->trigger();
    // Waits while events are handled, for a dialog that appears only after the trigger. qFail
    // records a failure but does not leave this function, so a result is still returned.
    if (!kit::Wait_For([&answered] { return answered; }))
        QTest::qFail("the export dialog was not shown within 30 s", __FILE__, __LINE__);
    // The kit collects the questions over the whole run, so the newest one is taken; with none
    // recorded the result holds an empty question.
    const QList<Panel_Question>& panels = kit::Answers().panels;
    return {panels.isEmpty() ? Panel_Question() : panels.constLast(), saved};
}

const Settings Defaults = {"WAV", "44100", "Stereo", "40k"};

// With an input and no output ffmpeg prints the streams and the duration, then ends with an error.
// Only the printed text counts here, so that error is expected.
QString Probe(const QString& path)
{
    return kit::Run("ffmpeg", {"-hide_banner", "-i", path});
}

// The seconds ffmpeg decodes from a file, as its last progress report says.
double Decoded_Seconds(const QString& path)
{
    // The null muxer throws the decoded audio away, and -vn leaves out a cover picture. This
    // measures what can really be played, where a duration in the header is just a statement.
    const QString report = kit::Run("ffmpeg", {"-nostats", "-i", path, "-vn", "-f", "null", "-"});
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : QRegularExpression("time=(\\d+):(\\d\\d):(\\d\\d\\.\\d+)").globalMatch(report))
        last = match;
    // A report of time=00:01:02.50 gives 0 * 3600 + 1 * 60 + 2.5 = 62.5. Without a match the
    // captures are empty and the result is 0, which fails the callers' length check.
    return last.captured(1).toDouble() * 3600 + last.captured(2).toDouble() * 60 + last.captured(3).toDouble();
}

// A missing or unreadable file gives the same empty result as an empty one, so callers first check
// that the old content is not empty before comparing with it.
QByteArray Bytes_Of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hidden files an export leaves in `folder`.
QStringList Staged_Files(const QString& folder)
{
    // The names begin with a dot, so QDir::Hidden is needed to list them. The result holds bare
    // names without the folder, and is empty if nothing was left behind.
    return QDir(folder).entryList({".*.tarnvale-*"}, QDir::Files | QDir::Hidden);
}

// An ffmpeg in a folder of its own: `script` is the shell text after the line that names
// the real one as $real.
QString Tool_Script(const QString& name, const QString& script)
{
    // The same name gives the same file, which is overwritten, so two rows of one test can use
    // different scripts under one name.
    const QString folder = QDir::homePath() + "/tools-" + name;
    QDir().mkpath(folder);
    QFile file(folder + "/ffmpeg");
    if (!file.open(QIODevice::WriteOnly))
        QTest::qFail("the ffmpeg script could not be written", __FILE__, __LINE__);
    // Both values go in with one arg() call, so a percent sign inside the script is not taken for
    // a place marker. The scripts use bash array slices, hence bash and not sh.
    file.write(QString("#!/bin/bash\nreal='%1'\n%2\n").arg(QStandardPaths::findExecutable("ffmpeg"), script).toUtf8());
    // Closing writes the text out before ffmpeg is first run from here; without the execute
    // permission it could not be started.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file.fileName();
}

// Reads its input at the pace it plays, so that exporting 20 s lasts 20 s.
QString Slow_FFmpeg()
{
    // With exec the shell becomes ffmpeg, so stopping the started process stops ffmpeg itself and
    // leaves no orphan. -re is an option of an input, so it stands ahead of the arguments that
    // name the input.
    return Tool_Script("slow", "exec \"$real\" -re \"$@\"");
}

// The environment variable through which the parent test tells its child which file to export
// over.
const char* const Child_Target = "TARNVALE_EXPORT_TARGET";
}

// The rows share three documents opened once in initTestCase, so a test that changes a track opens
// a document of its own. The same program also runs as a child process for the signal test; there
// the shared documents stay null and the child sets up its own application.
class Test_Export : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The child starts the application itself, inside its own test and with its own HOME.
        if (Is_Child())
            return;
        kit::Start_Application();
        m_Out = QDir::homePath() + "/exports";
        // Emptied first, so that files of an earlier run cannot be taken for results of this one.
        QDir(m_Out).removeRecursively();
        QDir().mkpath(m_Out);
        m_Document = kit::Open_Document(kit::Make_Wav("tone.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
        m_Long = kit::Open_Document(kit::Make_Wav("long.wav", {"synth", "20", "sine", "440", "vol", "0.5"}));
        // A document without a source file, for the save panel's choice of a starting folder.
        m_Silence = kit::New_Document();
        m_Link = QDir::homePath() + "/linked-work";
        // QFile::link fails when the name is taken. Removing the old link leaves the folder it
        // points to alone.
        QFile::remove(m_Link);
        QVERIFY(QFile::link(Tools().s_Output_Folder, m_Link));
    }
    void cleanup()
    {
        // An answer still queued after a test means that an expected dialog or panel never came,
        // which would otherwise go unnoticed.
        if (!Is_Child())
            kit::Answers().Check_All_Used();
    }

    void lists_start_at_their_initial_entries()
    {
        // The dialog is never shown here, so what is checked is the state its constructor leaves.
        Export_Dialog dialog;
        QCOMPARE(dialog.comboFormat->count(), 6);
        QCOMPARE(dialog.comboSampleRate->count(), 12);
        QCOMPARE(dialog.comboBitrate->count(), 18);
        // The first entry and the last three of 18 pin the order: numbers rising to 320k at index
        // 16, then VBR at 17.
        QCOMPARE(dialog.comboBitrate->itemText(0), QString("16k"));
        QCOMPARE(dialog.comboBitrate->itemText(15), QString("256k"));
        QCOMPARE(dialog.comboBitrate->itemText(16), QString("320k"));
        QCOMPARE(dialog.comboBitrate->itemText(17), QString("VBR"));
        QCOMPARE(dialog.comboFormat->currentText(), QString("WAV"));
        QCOMPARE(dialog.comboSampleRate->currentText(), QString("44100"));
        QCOMPARE(dialog.comboChannels->currentText(), QString("Stereo"));
        QCOMPARE(dialog.comboResolution->currentText(), QString("16-bit"));
        QVERIFY(dialog.comboResolution->isEnabled());
        // A WAV file has no bit rate to choose.
        QVERIFY(!dialog.comboBitrate->isEnabled());
        // The disabled list still has an entry selected, and it is not the first one.
        QCOMPARE(dialog.comboBitrate->currentText(), QString("192k"));
    }

    void export_writes_the_chosen_form_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("stream");
        // `suggested` follows the format chosen in the dialog, while `stream` lists words that
        // ffmpeg must report about the written file.
        QTest::newRow("defaults") << "WAV" << "44100" << "Stereo" << "40k" << "defaults.wav" << "tone.wav"
                                  << QStringList{"pcm_s16le", "44100 Hz", "stereo"};
        QTest::newRow("MP3 22050 Mono 128k") << "MP3" << "22050" << "Mono" << "128k" << "small.mp3" << "tone.mp3"
                                             << QStringList{"Audio: mp3", "22050 Hz", "mono", "128 kb/s"};
        // The typed extension decides over the chosen format: the panel suggests tone.wav, the
        // name typed is typed.m4a, and the file holds AAC.
        QTest::newRow("WAV named .m4a") << "WAV" << "44100" << "Stereo" << "40k" << "typed.m4a" << "tone.wav"
                                        << QStringList{"Audio: aac", "44100 Hz", "stereo"};
    }
    void export_writes_the_chosen_form()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, channels);
        QFETCH(QString, bitrate);
        QFETCH(QString, fileName);
        QFETCH(QString, suggested);
        QFETCH(QStringList, stream);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        // Created before the export, so that the closing alert is caught and answered and does not
        // block the test.
        Alert_Catcher alerts;
        const QString before = m_Document->Track().Current_File();

        const Outcome outcome = Export(m_Document, {format, sampleRate, channels, bitrate}, path);

        QCOMPARE(outcome.panel.suggestedName, suggested);
        QVERIFY(outcome.saved);
        QCOMPARE(alerts.texts, QStringList{"Success"});
        QCOMPARE(alerts.informativeTexts, QStringList{"Audio file saved successfully."});
        // Enter closes the alert instead of starting another program.
        QCOMPARE(alerts.defaultButtons, QStringList{"Close"});
        // The file is judged by what ffmpeg reads back from it and not by what the dialog claims.
        const QString probe = Probe(path);
        for (const QString& word : stream)
            QVERIFY2(probe.contains(word), qPrintable(probe));
        // The text stops after the tenths, so 2.00 s to 2.09 s pass: a compressed file may be
        // slightly longer than the 2 s tone.
        QVERIFY2(probe.contains("Duration: 00:00:02.0"), qPrintable(probe));
        // An export reads the track and leaves it as it was: the same current file, and a history
        // that still holds just the opened one.
        QCOMPARE(m_Document->Track().Current_File(), before);
        QCOMPARE(m_Document->Track().History_Length(), quint64(1));
    }

    void a_refused_sample_rate_is_reported_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("fileName");
        // AAC has no rate as low as 6000 Hz or as high as 192000 Hz, and MP3 ends at 48000 Hz, so
        // the encoder cannot take these settings.
        QTest::newRow("M4A 6000") << "M4A" << "6000" << "low.m4a";
        QTest::newRow("M4A 192000") << "M4A" << "192000" << "high.m4a";
        QTest::newRow("MP3 64000") << "MP3" << "64000" << "high.mp3";
        // The rate would do for the chosen WAV. It is refused because the name makes the file an
        // MP3.
        QTest::newRow("WAV chosen, named .mp3, 96000") << "WAV" << "96000" << "typed.mp3";
    }
    void a_refused_sample_rate_is_reported()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, fileName);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, {format, sampleRate, "Stereo", "128k"}, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        // The message must name the rate, as in "6000 Hz". value(0) gives an empty text when no
        // alert came, so the check fails with a message instead of reading past the list.
        QVERIFY2(alerts.informativeTexts.value(0).contains(sampleRate + " Hz"),
                 qPrintable(alerts.informativeTexts.value(0)));
        QVERIFY(!QFile::exists(path));
    }

    void an_unknown_extension_is_named_as_the_cause_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("sentence");
        // Both sentences end alike, and differ in the cause they give: an extension that cannot be
        // written, or none at all.
        const QString choice = "Choose a name that ends in .wav, .m4a, .mp3, .flac, .ogg or .opus.";
        QTest::newRow("an extension ffmpeg does not write")
            << "unknown.xyz"
            << "The file \"unknown.xyz\" was not written, because Tarnvale cannot write audio files with the "
               "extension \".xyz\". " + choice;
        QTest::newRow("no extension") << "bare"
                                      << "The file \"bare\" was not written, because a name without an extension "
                                         "does not say which format to write. " + choice;
    }
    void an_unknown_extension_is_named_as_the_cause()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, sentence);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, Defaults, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        // The whole sentence is compared, so a change of its wording in the program has to be made
        // here too. It names the file without its folder.
        QCOMPARE(alerts.informativeTexts, QStringList{sentence});
        QVERIFY(!QFile::exists(path));
    }

    void the_dialog_answers_to_enter_data()
    {
        QTest::addColumn<int>("downs");   // presses of the Down key in the format list
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("bitrate");
        QTest::addColumn<QString>("suggested");
        // The formats stand in the list as WAV, M4A, MP3, so the number of Down presses equals the
        // index. WAV is the row in which the bit rate stays disabled.
        QTest::newRow("WAV") << 0 << "WAV" << false << "tone.wav";
        QTest::newRow("M4A") << 1 << "M4A" << true << "tone.m4a";
        QTest::newRow("MP3") << 2 << "MP3" << true << "tone.mp3";
    }
    void the_dialog_answers_to_enter()
    {
        QFETCH(int, downs);
        QFETCH(QString, format);
        QFETCH(bool, bitrate);
        QFETCH(QString, suggested);
        // Counted beforehand, since questions of earlier tests are still in the list: Enter must
        // add exactly one.
        const qsizetype asked = kit::Answers().panels.size();
        bool answered = false;
        // An empty path cancels the panel, so the test sees the question without writing a file.
        kit::Answer_Save_Panel("");
        kit::Answer_Dialog<Export_Dialog>([&](Export_Dialog* dialog) {
            // Inside this lambda a failed check returns from the lambda only. `answered` is
            // therefore set just when the checks before it have passed, and the test tests it
            // afterwards.
            QCOMPARE(dialog->focusWidget(), dialog->comboFormat);
            QVERIFY(dialog->findChild<QPushButton*>("btnOK")->isDefault());
            for (int press = 0; press < downs; ++press)
                QTest::keyClick(dialog->comboFormat, Qt::Key_Down);
            QCOMPARE(dialog->comboFormat->currentText(), format);
            QCOMPARE(dialog->comboBitrate->isEnabled(), bitrate);
            // Return goes to the widget that has the focus, as it would from a user. The format
            // list does not use the key, so it reaches the dialog, which presses its default
            // button.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            answered = kit::Answers().panels.size() == asked + 1;
            dialog->OnUserCancel();
        });
        // No waiting here: the toolbar's Save shows the dialog within trigger(), unlike the menu's
        // Save, which is tested below.
        m_Document->Commands().Button(Toolbar_Action::Save)->trigger();
        QVERIFY2(answered, "Enter in the export dialog did not open the save panel");
        QCOMPARE(kit::Answers().panels.constLast().suggestedName, suggested);
    }

    void an_export_onto_a_full_disk_is_a_failure_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("WAV") << "WAV" << "full.wav";
        QTest::newRow("M4A") << "M4A" << "full.m4a";
        // An MP3 is a run of separate frames, so a cut one still opens and plays. That the file
        // can be read is no proof of a complete export.
        QTest::newRow("MP3, still playable when cut short") << "MP3" << "full.mp3";
    }
    void an_export_onto_a_full_disk_is_a_failure()
    {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;
        Outcome outcome;
        {
            // 64 KiB is below what each format needs for 20 s: about 100 KB at 40 kb/s, and 44100
            // * 4 * 20 = 3528000 bytes as 16-bit stereo WAV. The block confines the limit to the
            // export, away from the checks after it.
            const kit::File_Size_Limit full(64 * 1024);
            QVERIFY(full.Set());
            outcome = Export(m_Long, {format, "44100", "Stereo", "40k"}, path);
        }

        QVERIFY(!outcome.saved);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        const QString sentence = alerts.informativeTexts.value(0);
        QVERIFY2(sentence.contains("not enough space in the folder \"" + m_Out + "\""), qPrintable(sentence));
        // The amount depends on the machine, so only its form is checked: two decimals and a unit,
        // as in "has 12.34 GB free".
        QVERIFY2(QRegularExpression("has \\d+\\.\\d\\d (bytes|KB|MB|GB|TB) free").match(sentence).hasMatch(),
                 qPrintable(sentence));
        QVERIFY(!QFile::exists(path));
    }

    // The working folder is emptied at every start, so nothing may be exported into it
    // by any spelling of its path, and no history file may be replaced.
    void a_target_in_the_working_folder_is_refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sentence");
        // The place marker takes the folder as it was typed: through the link the sentence shows
        // the link's path and not the one behind it.
        const QString emptied = "The folder \"%1\" is emptied at every start of Tarnvale, so the export would be "
                                "lost. Choose another folder.";
        // The name of a file that exists in the working folder. A target that hits it gets the "in
        // use" sentence, so that case is told apart from a new name in the same folder.
        const QString history = QFileInfo(m_Document->Track().Current_File()).fileName();
        QTest::newRow("the working folder") << Tools().s_Output_Folder + "/kept.wav"
                                            << emptied.arg(Tools().s_Output_Folder);
        QTest::newRow("a link to the working folder") << m_Link + "/kept.wav" << emptied.arg(m_Link);
        QTest::newRow("a history file through a link")
            << m_Link + "/" + history
            << QString("The file \"%1\" is in use by Tarnvale. Choose another name.").arg(history);
    }
    void a_target_in_the_working_folder_is_refused()
    {
        QFETCH(QString, path);
        QFETCH(QString, sentence);
        QFile historyFile(m_Document->Track().Current_File());
        QVERIFY(historyFile.open(QIODevice::ReadOnly));
        // Content and folder listing are both noted before the export: the listing alone would
        // miss a history file overwritten under its own name.
        const QByteArray history = historyFile.readAll();
        historyFile.close();
        const QStringList files = kit::Working_Folder_Files();
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, Defaults, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts, QStringList{sentence});
        // Neither the refused target nor a staged file may have appeared, and no history file may
        // be gone.
        QCOMPARE(kit::Working_Folder_Files(), files);
        QVERIFY(historyFile.open(QIODevice::ReadOnly));
        QVERIFY(historyFile.readAll() == history);
    }

    void the_save_panel_starts_in_the_source_folder_data()
    {
        QTest::addColumn<bool>("silence");
        QTest::addColumn<bool>("withMusic");
        QTest::addColumn<QString>("folder");
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // The kit writes its test sounds to this folder, so it is where the opened tone.wav lies.
        QTest::newRow("a file's own folder") << false << true << QDir::homePath() + "/inputs";
        QTest::newRow("silence, with a Music folder") << true << true << music;
        // Without a Music folder the panel falls back to the home folder.
        QTest::newRow("silence, without a Music folder") << true << false << QDir::homePath();
    }
    void the_save_panel_starts_in_the_source_folder()
    {
        QFETCH(bool, silence);
        QFETCH(bool, withMusic);
        QFETCH(QString, folder);
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // rmdir removes only an empty folder, wherever Music is configured to be.
        QVERIFY(withMusic ? QDir().mkpath(music) : (QDir().rmdir(music) || !QFileInfo::exists(music)));

        // The panel is cancelled, because only the folder it was asked to start in matters.
        Export(silence ? m_Silence : m_Document, Defaults, "");

        QCOMPARE(kit::Answers().panels.constLast().folder, folder);
    }

    void save_from_the_menu_waits_for_the_menu_to_close()
    {
        auto* menuSave = m_Document->menuBar()->findChild<QAction*>("OnMenuSave");
        QVERIFY(menuSave);
        QCOMPARE(menuSave->shortcut(), QKeySequence(QKeySequence::Save));
        m_Document->activateWindow();
        // activateWindow() is just a request to the window system. Telling the controller directly
        // makes this document the active one without depending on the answer.
        Document_Controller::Instance().Document_Activated(m_Document);
        bool shown = false;
        kit::Answer_Dialog<Export_Dialog>([&shown](Export_Dialog* dialog) {
            shown = true;
            dialog->close();
        });
        menuSave->trigger();
        // trigger() must return before the dialog is shown, so that the menu can close first. The
        // dialog then comes from the event loop, which Wait_For keeps running.
        QVERIFY(!shown);
        QVERIFY2(kit::Wait_For([&shown] { return shown; }), "the export dialog was not shown within 30 s");
    }

    void a_source_keeps_its_level_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("channels");
        QTest::newRow("mono WAV") << "mono.wav" << 1;
        QTest::newRow("mono FLAC") << "mono.flac" << 1;
        QTest::newRow("stereo FLAC") << "stereo.flac" << 2;
    }
    void a_source_keeps_its_level()
    {
        QFETCH(QString, fileName);
        QFETCH(int, channels);
        const QString source = QDir::homePath() + "/inputs/" + fileName;
        // With -n sox reads no input file and makes the tone itself, here as 16-bit samples at
        // half of full scale.
        kit::Run("sox", {"-n", "-r", "44100", "-c", QString::number(channels), "-b", "16", source, "synth", "1", "sine",
                         "440", "vol", "0.5"});
        // Checks the starting point, so that a later difference can be blamed on opening or
        // exporting and not on the source.
        QVERIFY(std::abs(kit::Stats(source).peak - 0.5) < 0.002);
        Document* d = kit::Open_Document(source);
        // Gives names such as unchanged-mono.flac.wav: the last extension counts, so each source
        // is exported as WAV.
        const QString exported = m_Out + "/unchanged-" + fileName + ".wav";
        QFile::remove(exported);
        Alert_Catcher alerts;
        QVERIFY(Export(d, Defaults, exported).saved);
        // Every channel of the working form, and both sides of what was exported, at the
        // source's level.
        QCOMPARE(kit::Stats(d->Track().Current_File()).channels, channels);
        // A mono source stays mono in the working file and becomes stereo in the export. Spreading
        // it at equal power would lower each side to 0.5 * 0.707 = 0.354, far outside the
        // tolerance.
        for (const QString& path : {d->Track().Current_File(), exported})
            for (const char* side : {"1", "2"}) {
                // The mono working file has no second channel to pick out.
                if (kit::Stats(path).channels < QByteArray(side).toInt())
                    continue;
                const QString one = m_Out + "/side.wav";
                QFile::remove(one);
                // remix copies a single channel to a file of its own. Measured together, a correct
                // side would hide a quieter one behind the common peak.
                kit::Run("sox", {path, one, "remix", side});
                QVERIFY2(std::abs(kit::Stats(one).peak - 0.5) < 0.002,
                         qPrintable(QString("%1, channel %2: peak %3").arg(path, side).arg(kit::Stats(one).peak)));
            }
        delete d;
    }

    // The encoders fill their last frame, 128 ms of AAC at 8000 Hz: the file plays that
    // much longer than the track, and is still the whole track.
    void every_offered_rate_keeps_the_whole_track_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<double>("seconds");
        // At 8000 Hz, 6.789 s are 54312 samples, or 53.04 AAC frames of 1024. The encoder fills 54
        // frames, which play 6.912 s, 0.123 s more than the track.
        QTest::newRow("M4A 8000 mono, 6.789 s") << "M4A" << "8000" << "Mono" << 6.789;
        QTest::newRow("M4A 8000 stereo, 5 s") << "M4A" << "8000" << "Stereo" << 5.0;
        // 80000 samples are 78.125 frames, so 79 are written and play 10.112 s.
        QTest::newRow("M4A 8000 mono, 10 s") << "M4A" << "8000" << "Mono" << 10.0;
        QTest::newRow("M4A 11025 mono, 6.789 s") << "M4A" << "11025" << "Mono" << 6.789;
        QTest::newRow("M4A 96000 stereo, 6.789 s") << "M4A" << "96000" << "Stereo" << 6.789;
        QTest::newRow("MP3 8000 mono, 6.789 s") << "MP3" << "8000" << "Mono" << 6.789;
        QTest::newRow("MP3 48000 stereo, 6.789 s") << "MP3" << "48000" << "Stereo" << 6.789;
    }
    void every_offered_rate_keeps_the_whole_track()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, channels);
        QFETCH(double, seconds);
        // Rows of one format share a file name, so the file of the row before is removed first.
        const QString path = m_Out + "/rate." + format.toLower();
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(Export(Track_Of(seconds), {format, sampleRate, channels, "16k"}, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Success"});
        QVERIFY2(Probe(path).contains(sampleRate + " Hz"), qPrintable(Probe(path)));
        const double decoded = Decoded_Seconds(path);
        // The upper bound leaves room for one AAC frame at 8000 Hz, 0.128 s. The lower one allows
        // for ffmpeg reporting hundredths: 6.789 s may be printed as 6.78.
        QVERIFY2(decoded >= seconds - 0.01 && decoded < seconds + 0.13, qPrintable(QString::number(decoded)));
    }

    // What the encoder adds is allowed, no more: a file really longer or shorter than the
    // track is removed and reported.
    void an_export_of_the_wrong_length_is_refused_data()
    {
        QTest::addColumn<QString>("filter");
        // The script puts the filter before the last argument if that ends in .m4a: "-i in.wav
        // out.m4a" becomes "-i in.wav -af 'apad=pad_dur=0.4' out.m4a". The result of 7.189 s is
        // well beyond the 0.128 s that filling a frame can add.
        QTest::newRow("0.4 s longer") << "apad=pad_dur=0.4";
        // 6.789 - 0.4 = 6.389.
        QTest::newRow("0.4 s shorter") << "atrim=duration=6.389";
    }
    void an_export_of_the_wrong_length_is_refused()
    {
        QFETCH(QString, filter);
        const Tool_Setup tools = Tools();
        // The tool paths are shared by the whole program, so they must go back even when a check
        // returns early; otherwise later tests would run the altered ffmpeg.
        const auto restore = qScopeGuard([tools] { Tools() = tools; });
        // The filter goes to the export's own run, before its output, and to no other.
        Tools().s_FFmpeg_Path = Tool_Script("filtered", QString("last=\"${@: -1}\"\n"
                                                              "[[ \"$last\" == *.m4a ]] && set -- \"${@:1:$#-1}\" -af '%1' \"$last\"\n"
                                                              "exec \"$real\" \"$@\"")
                                                          .arg(filter));
        const QString path = m_Out + "/wrong.m4a";
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(!Export(Track_Of(6.789), {"M4A", "8000", "Mono", "16k"}, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.value(0).contains("could not be written"),
                 qPrintable(alerts.informativeTexts.value(0)));
        QVERIFY(!QFile::exists(path));
        // The staged file has to go as well: a refused export leaves nothing in the folder.
        QCOMPARE(Staged_Files(m_Out), QStringList());
    }

    void an_export_over_a_file_keeps_it_until_the_new_one_is_whole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("saved");
        QTest::newRow("none: the export replaces it") << "" << true;
        QTest::newRow("a full disk") << "full" << false;
        QTest::newRow("Cancel in the progress window") << "cancel" << false;
    }
    void an_export_over_a_file_keeps_it_until_the_new_one_is_whole()
    {
        QFETCH(QString, fault);
        QFETCH(bool, saved);
        const QString path = m_Out + "/replaced.mp3";
        // ffmpeg asks before it overwrites a file, so the place is cleared first.
        QFile::remove(path);
        // The old file is 1 s at 660 Hz, the new one 20 s at 440 Hz, so the two cannot be mistaken
        // for each other.
        kit::Run("ffmpeg", {"-f", "lavfi", "-i", "sine=frequency=660:duration=1", path});
        const QByteArray old = Bytes_Of(path);
        QVERIFY(!old.isEmpty());
        const Tool_Setup tools = Tools();
        const auto restore = qScopeGuard([tools] { Tools() = tools; });
        Alert_Catcher alerts;
        Outcome outcome;
        if (fault == "full") {
            // The MP3 needs about 100 KB and the limit is 64 KiB, so writing breaks off after a
            // good part of the file is out.
            const kit::File_Size_Limit full(64 * 1024);
            QVERIFY(full.Set());
            outcome = Export(m_Long, {"MP3", "44100", "Stereo", "40k"}, path);
        } else if (fault == "cancel") {
            // At normal speed the export could be over before Cancel is pressed; at playing speed
            // it lasts 20 s.
            Tools().s_FFmpeg_Path = Slow_FFmpeg();
            // Must exist before Export(), which does not return until the dialog is done.
            kit::Progress_Canceller canceller;
            outcome = Export(m_Long, {"MP3", "44100", "Stereo", "40k"}, path);
            // Makes sure that Cancel really was pressed, and that the export did not fail for
            // another reason.
            QVERIFY(canceller.pressed);
        } else {
            outcome = Export(m_Long, {"MP3", "44100", "Stereo", "40k"}, path);
        }

        QCOMPARE(outcome.saved, saved);
        // Cancelling is the user's own choice, so it brings neither a success nor an error alert.
        QCOMPARE(alerts.texts, saved ? QStringList{"Success"} : fault == "full" ? QStringList{"Error"} : QStringList());
        if (saved)
            QVERIFY2(Probe(path).contains("Duration: 00:00:20.0"), qPrintable(Probe(path)));
        else
            QVERIFY(Bytes_Of(path) == old);
        QCOMPARE(Staged_Files(m_Out), QStringList());
    }

    // A logout during an export: the editor ends, the file it was replacing is whole.
    void a_signal_during_an_export_keeps_the_old_file()
    {
        if (Is_Child())
            QSKIP("a parent's test");
        // The child has a HOME of its own, so its working folder, which is emptied at every start,
        // is not the one this process is using.
        const QString home = QDir::homePath() + "/signalled-home";
        QDir(home).removeRecursively();
        const QString target = home + "/exports/song.mp3";
        QDir().mkpath(QFileInfo(target).path());
        kit::Run("ffmpeg", {"-f", "lavfi", "-i", "sine=frequency=660:duration=1", target});
        const QByteArray old = Bytes_Of(target);
        QVERIFY(!old.isEmpty());

        QProcess child;
        QProcessEnvironment environment = kit::Child_Environment(home);
        environment.insert(Child_Target, target);
        // The child's error output passes through to this test's, where its messages can be read
        // after a failure.
        kit::Start_Child(child, "child_exports_until_a_signal", environment, QProcess::ForwardedErrorChannel);
        // Ends the child when a check returns early, since a QProcess should not be destroyed
        // while its program runs.
        const auto stop = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        const QString folder = QFileInfo(target).path();
        // Under way: written beside the old file, or (where the old file is lost) over it.
        QVERIFY2(kit::Wait_For([&] {
                     // An empty staged file is not enough: the signal must arrive when part of the
                     // export has been written.
                     const QStringList staged = Staged_Files(folder);
                     return (!staged.isEmpty() && QFileInfo(folder + "/" + staged.first()).size() > 0) ||
                            Bytes_Of(target) != old;
                 }),
                 "the child did not start writing its export within 30 s");

        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the child did not end within 30 s");
        // The child must have caught the signal and left by itself; a process killed by it would
        // count as CrashExit.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // The shell's convention for an end by signal: 128 + 15 = 143 for SIGTERM.
        QCOMPARE(child.exitCode(), 128 + SIGTERM);
        QVERIFY(Bytes_Of(target) == old);
        QCOMPARE(Staged_Files(folder), QStringList());
    }

    // Run only as a child of the test above, with a HOME of its own.
    void child_exports_until_a_signal()
    {
        if (!Is_Child())
            QSKIP("run by a_signal_during_an_export_keeps_the_old_file");
        Application& app = kit::Start_Application();
        app.End_On_Termination_Signals();
        Document* d = kit::Open_Document(kit::Make_Wav("long.wav", {"synth", "20", "sine", "440", "vol", "0.5"}));
        // Set after the document is open, so that opening it does not run at playing speed too.
        // Nothing restores it, because this process ends with the test.
        Tools().s_FFmpeg_Path = Slow_FFmpeg();
        kit::Answer_Save_Panel(qEnvironmentVariable(Child_Target));
        kit::Answer_Dialog<Export_Dialog>([](Export_Dialog* dialog) {
            dialog->comboFormat->setCurrentText("MP3");
            dialog->OnUserOK();
            dialog->OnUserCancel();
        });
        // Save is put off until the main loop runs, because it blocks in the dialog. Triggered
        // directly, it would hold the test before exec() is reached.
        QTimer::singleShot(0, d, [d] { d->Commands().Button(Toolbar_Action::Save)->trigger(); });
        // The loop's result is handed on to end the process, and the parent reads the exit code
        // that comes of it.
        app.Exit_After_Main_Loop(QApplication::exec());
    }

    // The toolbar's Open replaces the track and its history, so changes that were not
    // exported are asked about first, with the question of a closing window.
    void the_toolbar_open_asks_before_replacing_changes_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        // `button` is an index into the question's three buttons, and -1 stands for no question.
        QTest::newRow("unchanged: no question") << false << -1 << true;
        QTest::newRow("Export…") << true << 0 << true;
        QTest::newRow("Close Without Exporting") << true << 1 << true;
        QTest::newRow("Cancel") << true << 2 << false;
    }
    void the_toolbar_open_asks_before_replacing_changes()
    {
        QFETCH(bool, changed);
        QFETCH(int, button);
        QFETCH(bool, opens);
        const QString other = kit::Make_Wav("other.wav", {"synth", "3", "sine", "660"});
        // A second document on the same source, so that changing it and replacing its track leave
        // the shared m_Document alone.
        Document* d = kit::Open_Document(m_Document->Track().Source_Path());
        const auto close = qScopeGuard([d] { delete d; });
        if (changed)
            Operation_Delete(d->Track());
        // Taken after the deletion, so Cancel has to keep the changed state and not just the
        // opened file.
        const QStringList history = d->Track().History();
        const QString exported = m_Out + "/before-open.wav";
        QFile::remove(exported);
        // Only the Export… row meets the save panel and the dialog. Queued for other rows, their
        // answers would be left over and fail cleanup().
        if (button == 0) {
            kit::Answer_Save_Panel(exported);
            kit::Answer_Dialog<Export_Dialog>([](Export_Dialog* dialog) {
                dialog->OnUserOK();
                dialog->OnUserCancel();
            });
        }
        // For Cancel no answer is queued, because the question must come before the open panel and
        // stop it from appearing.
        if (opens)
            kit::Answer_Open_Panel(other);
        // The first press answers the question, and "Close" the success alert that follows an
        // export. For -1 value() gives an empty text, which is not used since no alert may come.
        const QStringList presses{QStringList{"Export…", "Close Without Exporting", "Cancel"}.value(button), "Close"};
        Alert_Catcher alerts(presses);

        d->Commands().Button(Toolbar_Action::Open)->trigger();

        if (changed) {
            QCOMPARE(alerts.texts.value(0), QString("Export the changes to tone.wav before closing?"));
            QCOMPARE(alerts.buttons.value(0), (QStringList{"Export…", "Close Without Exporting", "Cancel"}));
        } else {
            QCOMPARE(alerts.Count(), 0);
        }
        // Closing without exporting must not write the file, nor may Cancel.
        QCOMPARE(QFile::exists(exported), button == 0);
        QCOMPARE(d->Track().Source_Path(), opens ? other : m_Document->Track().Source_Path());
        if (opens) {
            // The new file starts a history of its own, so undo cannot lead back into the track
            // that was replaced.
            QCOMPARE(d->Track().History_Length(), quint64(1));
            return;
        }
        QCOMPARE(d->Track().History(), history);
        // Undoing shows that the kept history still works and is more than a list: it leads back
        // to the file from before the deletion.
        d->Track().Operation_Undo();
        QCOMPARE(d->Track().Current_File(), history.constFirst());
    }

private:
    // A document holding a tone of `seconds`, opened once.
    Document* Track_Of(double seconds)
    {
        // A missing key is inserted with a null pointer. Being a reference, `d` stores the opened
        // document in the map, so the four rows of 6.789 s share one document.
        Document*& d = m_Tracks[seconds];
        if (!d)
            d = kit::Open_Document(
                kit::Make_Wav(QString("tone-%1.wav").arg(seconds), {"synth", QString::number(seconds), "sine", "440"}));
        return d;
    }

    QMap<double, Document*> m_Tracks;
    QString m_Out;
    QString m_Link;   // a symbolic link to the working folder
    Document* m_Document = nullptr;
    Document* m_Long = nullptr;   // 20 s: about 100 KB at 40 kb/s
    Document* m_Silence = nullptr;
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it.
TARNVALE_TEST_MAIN(Test_Export)
#include "test_export.moc"

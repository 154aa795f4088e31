// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's session beside other starts and after a crash: one editor per working
// folder, recovery of the tracks a killed editor left, and the questions before a
// window closes or the editor quits with changes that were not exported.
#include "Child_Process.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "editing/Editing_Commands.h"
#include "media/Export_Dialog.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <unistd.h>

using kit::Is_Child;
using kit::Working_Folder;

namespace {
// A folder no editor holds: the lock goes with it, and no journal is still on its way.
void Start_Without_Working_Folder()
{
    // The order matters: a journal write that finished after the removal could put its file back
    // into the folder.
    Recovery_Journal::Flush();
    // All of Documents goes, not only the working folder, so a mysong.wav copied there by an
    // earlier run can't be mistaken for a new copy. homePath() follows HOME, so a run needs a home
    // folder of its own.
    QDir(QDir::homePath() + "/Documents").removeRecursively();
}

// A document opened from a fresh tone, with one Delete of the middle fifth.
Document* Edited_Document(const QString& name, const QString& seconds = "4")
{
    Document* d = kit::Open_Document(kit::Make_Wav(name, {"synth", seconds, "sine", "440", "vol", "0.5"}));
    // No selection is set here: the Delete takes the one the document opened with. Afterwards the
    // history holds two files, the opened one and the result, and a 4 s tone is about 3.2 s long.
    Operation_Delete(d->Track());
    return d;
}

// The two arrays run in parallel: lengths[i] belongs to history[i]. The lengths are measured from
// the files on disk, not asked of the track, so the test that recovers the document has an
// independent value to compare while it undoes each edit.
QJsonObject History_Of(const Document* d)
{
    QJsonArray history, lengths;
    for (const QString& path : d->Track().History()) {
        history << path;
        lengths << kit::Stats(path).seconds;
    }
    return {{"history", history}, {"lengths", lengths}};
}

// Answers every alert with one button and prints its message first.
class Printing_Alerts final : public Ask {
public:
    // The button is an index into the question's buttons. In the question before quitting, 1 quits
    // without exporting and 2 cancels.
    explicit Printing_Alerts(int button)
        : m_Button(button)
    {
    }
    // Panels get an empty path and dialogs are rejected, so nothing waits for a user who isn't
    // there.
    QString Open_Panel(QWidget*, const Panel_Question&) override { return {}; }
    QString Save_Panel(QWidget*, const Panel_Question&) override { return {}; }
    void Run_Dialog(QDialog& dialog) override { dialog.reject(); }
    int Alert(QWidget*, const Alert_Question& question) override
    {
        std::printf("asked: %s\n", qPrintable(question.message));
        // A stdout that leads into a pipe is buffered in blocks. Without the flush the line would
        // be lost whenever the process ended without the normal clean-up of the C library.
        std::fflush(stdout);
        return m_Button;
    }

private:
    int m_Button;
};

// Gives an empty text on success and the error otherwise, so callers check it with isEmpty().
// TARNVALE_BINARY must name the editor; with an empty name the start fails and the error text says
// so.
QString Start_Editor(QProcess& editor, const QStringList& files)
{
    editor.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    editor.start(qEnvironmentVariable("TARNVALE_BINARY"), files);
    return editor.waitForStarted() ? QString() : editor.errorString();
}

// A folder whose ffmpeg reads its input at the pace it plays, so that a conversion of a
// minute lasts a minute. It replaces itself by the real one: the run keeps its process.
QString Slow_FFmpeg_Folder()
{
    const QString folder = QDir::homePath() + "/slow-tools";
    QDir().mkpath(folder);
    QFile script(folder + "/ffmpeg");
    // QFAIL can't be used here: it expands to a plain return, and this function returns a value.
    if (!script.open(QIODevice::WriteOnly))
        QTest::qFail("the slow ffmpeg could not be written", __FILE__, __LINE__);
    // The -re stands before the passed arguments because ffmpeg applies an input option to the
    // next input it reads. The quoted "$@" keeps paths with spaces whole. The real ffmpeg is
    // looked up on this process's own PATH, which must not contain the slow folder, or the script
    // would start itself again and again.
    script.write(QString("#!/bin/sh\nexec '%1' -re \"$@\"\n").arg(QStandardPaths::findExecutable("ffmpeg")).toUtf8());
    // Closing writes the buffered text out. It also has to come before any start of the script,
    // since Linux refuses to run a file that is open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The path in `folder` that a running `tool` writes (its last argument there), or an
// empty text when no such tool runs.
QString Tool_Output_In(const QString& folder, const QString& tool)
{
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath() + "/cmdline");
        // Names such as "self" or "net" convert to 0, so only the numbered folders of processes
        // pass. A process that ended since the listing can't be opened and is skipped.
        if (!entry.fileName().toLongLong() || !file.open(QIODevice::ReadOnly))
            continue;
        // The kernel separates the arguments with zero bytes. While the slow script is still a
        // shell, argument 0 is /bin/sh, so it counts as ffmpeg only after its exec. A process that
        // has ended but was not yet waited for has an empty command line and matches no tool.
        const QList<QByteArray> arguments = file.readAll().split('\0');
        if (QFileInfo(QString::fromLocal8Bit(arguments.value(0))).fileName() != tool)
            continue;
        // Each match replaces the one before it. ffmpeg takes its inputs before its output, so
        // when both lie in the folder, the output is what remains.
        QString output;
        for (const QByteArray& argument : arguments)
            if (QString::fromLocal8Bit(argument).startsWith(folder + "/"))
                output = QString::fromLocal8Bit(argument);
        if (!output.isEmpty())
            return output;
    }
    return {};
}

// ffmpeg has written part of its output: it is past its start, where a closed output
// pipe would still end it.
bool FFmpeg_Writes_Into(const QString& folder)
{
    const QString output = Tool_Output_In(folder, "ffmpeg");
    // The size is 0 for a file that doesn't exist yet as well, so this also waits for ffmpeg to
    // create it.
    return !output.isEmpty() && QFileInfo(output).size() > 0;
}

// Unlike FFmpeg_Writes_Into(), this counts a tool that has not written a byte yet. Its opposite
// therefore means that no ffmpeg with a path in the folder is left.
bool FFmpeg_Runs_In(const QString& folder)
{
    return !Tool_Output_In(folder, "ffmpeg").isEmpty();
}

// Every file in the working folder but the lock, each with a digest of its bytes.
QStringList Working_Folder_Contents()
{
    QStringList contents;
    // Hidden files are included for the sake of .recovery.json, and the order by name lets two
    // lists be compared directly: they are equal only when names and contents agree. A file that
    // can't be read stays in the list, marked, instead of dropping out unnoticed.
    for (const QFileInfo& entry : QDir(Working_Folder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(entry.filePath());
        if (entry.fileName() != ".tarnvale.lock")
            contents << entry.fileName() + " " +
                            (file.open(QIODevice::ReadOnly)
                                 ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                 : QByteArray("unreadable"));
    }
    return contents;
}

// The documents of the journal on disk, once this process's writes are there.
QJsonArray Journal_Documents()
{
    Recovery_Journal::Flush();
    QFile file(Working_Folder() + "/.recovery.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing, cut or malformed journal gives an empty array, not an error. When another process
    // writes the journal, Flush() does nothing for it, so the tests that watch an editor call this
    // repeatedly until the content fits.
    return QJsonDocument::fromJson(file.readAll()).object().value("documents").toArray();
}

// Reduces the journal to its file paths, one list per document in the journal's order, so that it
// can be compared with the expected histories in one step.
QList<QStringList> Journal_Histories()
{
    QList<QStringList> histories;
    for (const QJsonValue& document : Journal_Documents()) {
        QStringList history;
        for (const QJsonValue& path : document.toObject().value("history").toArray())
            history << path.toString();
        histories << history;
    }
    return histories;
}

// The process has installed its handler for the signal.
bool Catches_Signal(qint64 pid, int signalNumber)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // SigCgt is a hexadecimal mask in which signal n has bit n - 1. With 4002, SIGTERM (15) shifts
    // by 14 and leaves 1, and SIGINT (2) shifts by 1 and leaves 2001, whose lowest bit is 1: both
    // are caught. The 7 skips the label and its colon.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

// The level tells a tone from silence and shows later whether a file was altered. A file still
// being written appears here too, so callers that need it whole must check that themselves.
QMap<QString, double> Levels_Of_Working_Files()
{
    QMap<QString, double> levels;
    for (const QFileInfo& file : QDir(Working_Folder()).entryInfoList({"*.wav"}, QDir::Files))
        levels.insert(file.fileName(), kit::Stats(file.filePath()).rms_dB);
    return levels;
}
}

// Two kinds of slots share this class. The tests proper skip themselves in a child process, and
// the child_ slots skip themselves everywhere else, because a child is this same program started
// for one slot. Qt Test runs the slots in the order of their declaration, so moving one changes
// what state it finds.
class Test_Session : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, also after a failed one. No document
    // may stay open for the next row, and an answer that was prepared but never asked for counts
    // as a failure.
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    // In this order: the window tests share the program's own editor; the later ones
    // start editors of their own on a fresh folder.
    void closing_a_changed_window_asks_data();
    void closing_a_changed_window_asks();
    void the_journal_follows_the_selection_and_the_play_position();
    void a_second_start_hands_its_files_to_the_first();
    void a_file_in_the_working_folder_is_copied_out_before_start_up();
    void a_killed_editor_leaves_its_tracks_to_recover_data();
    void a_killed_editor_leaves_its_tracks_to_recover();
    void a_signal_while_the_recovery_question_shows_keeps_everything_data();
    void a_signal_while_the_recovery_question_shows_keeps_everything();
    void a_crashed_editor_offers_only_what_it_held_data();
    void a_crashed_editor_offers_only_what_it_held();
    void a_damaged_journal_recovers_what_exists_data();
    void a_damaged_journal_recovers_what_exists();
    void quitting_asks_once_for_all_changed_windows_data();
    void quitting_asks_once_for_all_changed_windows();
    void a_killed_editor_takes_its_tools_with_it_data();
    void a_killed_editor_takes_its_tools_with_it();
    void a_termination_signal_ends_without_questions_and_leaves_the_tracks_data();
    void a_termination_signal_ends_without_questions_and_leaves_the_tracks();

    // Run only as children of the tests above.
    void child_edits_then_dies();
    void child_quits();
    void child_edits_then_waits_for_a_signal();
};

// Both editors are separate processes, so the test can judge only by the working folder and the
// exit status: one file of 3 s is added, the file already there keeps its name and level, and the
// later start ends while the first runs on.
void Test_Session::a_second_start_hands_its_files_to_the_first()
{
    // Keeps a child from running the parents' tests and so from starting children of its own.
    if (Is_Child())
        QSKIP("a parent's test");
    Start_Without_Working_Folder();
    const QString first = kit::Make_Wav("first.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
    const QString second = kit::Make_Wav("second.wav", {"synth", "3", "sine", "660", "vol", "0.25"});
    QProcess editor;
    QVERIFY2(Start_Editor(editor, {first}).isEmpty(), "the editor did not start");
    // QVERIFY and QCOMPARE return from the test when they fail, so the editor has to be ended by a
    // guard on each way out. The guard is declared after the process and thus runs before its
    // destructor. An editor left alive would still hold the working folder in the next test.
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    // The working file is there as soon as its copy begins: its sound, and its sizes
    // matching its header, show it whole.
    QVERIFY2(kit::Wait_For([] {
                 // Started with a file, the editor writes no silent file.
                 const QMap<QString, double> levels = Levels_Of_Working_Files();
                 // The size is checked first because firstKey() needs a map that isn't empty. A
                 // sine at half volume has an RMS level near -9 dB (6 dB for the half, 3 dB for
                 // the sine), so the limit of -20 dB used here accepts it and rejects silence.
                 return levels.size() == 1 && File_Was_Written(Working_Folder() + "/" + levels.firstKey()) &&
                        std::any_of(levels.cbegin(), levels.cend(), [](double rms_dB) { return rms_dB > -20; });
             }),
             "the first editor did not convert its file within 30 s");
    const QMap<QString, double> before = Levels_Of_Working_Files();

    QProcess later;
    QVERIFY2(Start_Editor(later, {second}).isEmpty(), "the second start did not start");
    QVERIFY2(later.waitForFinished(kit::Longest_Wait_ms), "the second start did not end within 30 s");
    // The exit code means something only after a normal end, so the status is compared first.
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);

    // Whole, as above: the handed file is copied too.
    QVERIFY2(kit::Wait_For([] {
                 const QMap<QString, double> levels = Levels_Of_Working_Files();
                 return levels.size() == 2 && std::all_of(levels.keyBegin(), levels.keyEnd(), [](const QString& name) {
                            return File_Was_Written(Working_Folder() + "/" + name);
                        });
             }),
             "the first editor did not open the handed file within 30 s");
    const QMap<QString, double> after = Levels_Of_Working_Files();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(after.contains(it.key()), qPrintable(it.key() + " was removed"));
        QCOMPARE(after.value(it.key()), it.value());
    }
    // What the folder has now minus what it had before: {A, B} without {A} leaves {B}. The 3 s
    // length below proves that this is the second file, as the first lasts 2 s.
    const QStringList added = QSet<QString>(after.keyBegin(), after.keyEnd()).subtract(QSet<QString>(before.keyBegin(), before.keyEnd())).values();
    QCOMPARE(added.size(), 1);
    QCOMPARE(kit::Stats(Working_Folder() + "/" + added.first()).seconds, 3.0);
    QCOMPARE(editor.state(), QProcess::Running);
}

void Test_Session::a_file_in_the_working_folder_is_copied_out_before_start_up()
{
    if (Is_Child())
        QSKIP("a parent's test");
    Start_Without_Working_Folder();
    QDir().mkpath(Working_Folder());
    const QString inside = Working_Folder() + "/mysong.wav";
    QVERIFY(QFile::copy(kit::Make_Wav("mysong.wav", {"synth", "2", "sine", "440", "vol", "0.5"}), inside));
    QProcess editor;
    QVERIFY2(Start_Editor(editor, {inside}).isEmpty(), "the editor did not start");
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    const QString copy = QDir::homePath() + "/Documents/mysong.wav";
    // Started with a file, the editor writes no silent file.
    QVERIFY2(kit::Wait_For([] {
                 const QMap<QString, double> levels = Levels_Of_Working_Files();
                 // The only WAV left must have another name than the original: the original has
                 // gone from the folder, and the working file made from it has a name of its own.
                 return levels.size() == 1 && !levels.contains("mysong.wav");
             }),
             "the editor did not convert the file within 30 s");
    // The file must have left the folder with its full length. Checked together with the missing
    // original, this rules out both a lost file and a second one left inside.
    QCOMPARE(kit::Stats(copy).seconds, 2.0);
    QVERIFY(!QFile::exists(inside));
    QCOMPARE(editor.state(), QProcess::Running);
}

void Test_Session::a_killed_editor_leaves_its_tracks_to_recover_data()
{
    // The labels are pressed in order, one for each alert, and the test requires exactly as many
    // alerts as there are labels.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Recover") << QStringList{"Recover"} << "recovered";
    QTest::newRow("Discard, then Delete") << QStringList{"Discard", "Delete"} << "discarded";
    // Three labels mean three alerts: Cancel at the delete question doesn't end the matter but
    // leads to another question, which Escape then leaves.
    QTest::newRow("Discard, then Cancel, then Escape")
        << QStringList{"Discard", "Cancel", Alert_Catcher::Escape} << "kept";
    QTest::newRow("Escape, or the close box") << QStringList{Alert_Catcher::Escape} << "kept";
}

// The child edits two documents and kills itself; then this process plays the next start on the
// same folder. The outcome decides how far the test goes: "kept" and "discarded" return early, and
// only "recovered" reaches the checks of the histories.
void Test_Session::a_killed_editor_leaves_its_tracks_to_recover()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(QStringList, presses);
    QFETCH(QString, outcome);
    Start_Without_Working_Folder();
    int exitCode = 0;
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QByteArray said = kit::Run_Child("child_edits_then_dies", kit::Child_Environment(), exitCode, status);
    QCOMPARE(status, QProcess::CrashExit);
    // The child's JSON starts on a line of its own and is the last thing it prints, so everything
    // from the last brace at the start of a line is parsed. If there is none, -1 + 1 gives 0, the
    // whole output fails to parse, and the size check below reports it.
    const QJsonArray edited = QJsonDocument::fromJson(said.mid(said.lastIndexOf("\n{") + 1)).object().value("documents").toArray();
    QCOMPARE(edited.size(), 2);
    QList<QStringList> histories;
    for (const QJsonValue& document : edited) {
        QStringList history;
        for (const QJsonValue& path : document.toObject().value("history").toArray())
            history << path.toString();
        histories << history;
    }
    // Taken after the child's death and before this process starts on the folder, so any later
    // difference comes from the start-up.
    const QStringList left = Working_Folder_Contents();

    Application app;
    app.Begin_Start_Up();
    Alert_Catcher alerts(presses);
    // Start_Up() gives false when the question was left with Escape, and true after a recovery or
    // a completed discard.
    QCOMPARE(app.Start_Up(), outcome != "kept");
    QCOMPARE(alerts.Count(), presses.size());
    QCOMPARE(alerts.texts.value(0), QString("Tarnvale did not close properly."));
    // The number counts documents, not files: the two histories hold 3 and 2 files.
    QCOMPARE(alerts.informativeTexts.value(0), QString("Recover the 2 tracks it was working on?"));
    QCOMPARE(alerts.buttons.value(0), (QStringList{"Recover", "Discard"}));
    if (presses.first() == "Discard") {
        QCOMPARE(alerts.texts.value(1), QString("Delete the 2 tracks? This cannot be undone."));
        QCOMPARE(alerts.buttons.value(1), (QStringList{"Delete", "Cancel"}));
        // Return must not trigger a deletion that can't be undone.
        QCOMPARE(alerts.defaultButtons.value(1), QString("Cancel"));
    }
    if (outcome == "kept") {
        // Every file and the journal as they were: the next start asks again.
        QCOMPARE(Working_Folder_Contents(), left);
        QVERIFY(Document_Controller::Instance().Documents().isEmpty());
        return;
    }
    if (outcome == "discarded") {
        // The tracks and the journal are gone. With nothing recovered, this start also wrote its
        // silent file, as a start without files does.
        QCOMPARE(QDir(Working_Folder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".tarnvale.lock", "silence.wav"}));
        QVERIFY(Document_Controller::Instance().Documents().isEmpty());
        return;
    }
    // A crash at any moment from here on leaves the journal of both tracks, whole.
    QCOMPARE(Journal_Histories(), histories);
    // Remembers a failure across polls. A journal that shrank for a moment and was complete again
    // at the end would pass the final comparison, yet a crash in that moment would have lost a
    // track.
    bool journalWhole = true;
    QVERIFY2(kit::Wait_For([&journalWhole, &histories] {
                 journalWhole = journalWhole && Journal_Histories() == histories;
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == 2 && open[0]->Track().Is_Loaded() && open[1]->Track().Is_Loaded();
             }),
             "the two recovered documents did not load within 30 s");
    QVERIFY2(journalWhole, "the journal held less than the recovered tracks while they loaded");
    QCOMPARE(Journal_Histories(), histories);
    const QList<Document*> open = Document_Controller::Instance().Documents();
    for (qsizetype i = 0; i < open.size(); ++i) {
        Document* d = open[i];
        const QJsonObject expected = edited.at(i).toObject();
        const QStringList& history = histories.at(i);
        QCOMPARE(d->Track().History(), history);
        // Positions count from 0, so a history of 3 files stands at 2, its newest entry.
        QCOMPARE(d->Track().History_Position(), qint64(history.size() - 1));
        // Undo walks back through every edit, each with the length it had.
        for (qint64 at = history.size() - 1; at >= 0; --at) {
            QCOMPARE(d->Track().Current_File(), history.at(at));
            // The two lengths come from different measurements, so they may differ by rounding, up
            // to a tenth of a millisecond.
            QVERIFY(qAbs(d->Track().Place().Length_Seconds() - expected.value("lengths").toArray().at(at).toDouble()) < 1e-4);
            // For 3 files the loop checks entries 2, 1 and 0. The last Undo is called on entry 0,
            // where nothing is left to undo.
            d->Track().Operation_Undo();
        }
    }
    // The selection comes back as the last delete left it: the point in the middle.
    QCOMPARE(float(open[0]->Track().Place().Selection_Start_Percent()), 50.0f);
    // The middle follows from the cut: removing 40 to 60 percent leaves 80 parts of 100, and the
    // cut at part 40 lies at half of them. The check comes after the undos, so they must leave the
    // selection alone.
    QVERIFY(open[0]->Track().Place().Selection_Is_Empty());
}

void Test_Session::a_signal_while_the_recovery_question_shows_keeps_everything_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM, a logout") << int(SIGTERM);
    QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT);
}

void Test_Session::a_signal_while_the_recovery_question_shows_keeps_everything()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(int, signalNumber);
    Start_Without_Working_Folder();
    int exitCode = 0;
    QProcess::ExitStatus status = QProcess::NormalExit;
    kit::Run_Child("child_edits_then_dies", kit::Child_Environment(), exitCode, status);
    QCOMPARE(status, QProcess::CrashExit);
    const QStringList left = Working_Folder_Contents();

    // The editor asks about the two tracks, and nothing answers: the first events it
    // handles once it catches the signal are the question's.
    QProcess editor;
    QVERIFY2(Start_Editor(editor, {}).isEmpty(), "the editor did not start");
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    // Before its handler is installed, the signal would end the editor by default. That counts as
    // a crash and gives no exit code to compare.
    QVERIFY2(kit::Wait_For([&editor, signalNumber] { return Catches_Signal(editor.processId(), signalNumber); }),
             "the editor did not catch the signal within 30 s");
    ::kill(pid_t(editor.processId()), signalNumber);
    QVERIFY2(editor.waitForFinished(kit::Longest_Wait_ms), "the editor did not end within 30 s of the signal");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    // This is the shell's convention for an end by signal: 143 for SIGTERM and 130 for SIGINT.
    QCOMPARE(editor.exitCode(), 128 + signalNumber);
    QCOMPARE(Working_Folder_Contents(), left);

    // A start in this process then proves that the tracks are still on offer. Escape leaves them
    // untouched again.
    Application app;
    app.Begin_Start_Up();
    Alert_Catcher alerts(QStringList{Alert_Catcher::Escape});
    QVERIFY(!app.Start_Up());
    QCOMPARE(alerts.informativeTexts.value(0), QString("Recover the 2 tracks it was working on?"));
}

void Test_Session::a_crashed_editor_offers_only_what_it_held_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("idle on its silence: nothing to offer") << false;
    QTest::newRow("an opened file, untouched: it comes back unchanged") << true;
}

void Test_Session::a_crashed_editor_offers_only_what_it_held()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(bool, withFile);
    Start_Without_Working_Folder();
    const QString song = kit::Make_Wav("untouched.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
    QProcess editor;
    QVERIFY2(Start_Editor(editor, withFile ? QStringList{song} : QStringList{}).isEmpty(), "the editor did not start");
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    QVERIFY2(kit::Wait_For([withFile] {
                 const QJsonArray documents = Journal_Documents();
                 // Asking an empty array for its first entry gives an undefined value, which turns
                 // into an empty object, array or text. The look-ups are therefore valid even
                 // before the journal exists, and the size test below decides.
                 const QJsonObject document = documents.at(0).toObject();
                 const QJsonArray history = document.value("history").toArray();
                 const QString current = history.at(0).toString();
                 const bool silence = QFileInfo(current).fileName() == "silence.wav";
                 // An opened file matches its source outside the folder.
                 return documents.size() == 1 && history.size() == 1 &&
                        (withFile ? !silence && document.value("exported").toString() == current : silence);
             }),
             "the editor's journal did not name its one track (as matching its source) within 30 s");
    ::kill(pid_t(editor.processId()), SIGKILL);
    // The editor has to be gone before this process starts on the same folder, which one editor
    // alone may hold.
    QVERIFY2(editor.waitForFinished(kit::Longest_Wait_ms), "the killed editor did not end within 30 s");

    Application app;
    app.Begin_Start_Up();
    // The answer is prepared for both rows. For the idle editor it must stay unused, which the
    // count of 0 checks.
    Alert_Catcher alerts(QStringList{"Recover"});
    QVERIFY(app.Start_Up());
    if (!withFile) {
        QCOMPARE(alerts.Count(), 0);
        QVERIFY(Document_Controller::Instance().Documents().isEmpty());
        return;
    }
    QCOMPARE(alerts.Count(), 1);
    QCOMPARE(alerts.informativeTexts.value(0), QString("Recover the 1 track it was working on?"));
    QVERIFY2(kit::Wait_For([] {
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == 1 && open[0]->Track().Is_Loaded();
             }),
             "the recovered document did not load within 30 s");
    const Document* d = Document_Controller::Instance().Documents().constFirst();
    QCOMPARE(d->Track().Track_Name(), QString("untouched.wav"));
    // The mark that the file matches its source has to survive the crash, or closing this
    // untouched track would ask about an export.
    QVERIFY(!d->Track().Has_Unexported_Changes());
}

void Test_Session::a_damaged_journal_recovers_what_exists_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QList<int>>("histories");   // the entries each recovered document keeps
    QTest::addColumn<QString>("said");
    // The text breaks off inside the array, so no history can be read from it. The two WAV files
    // then come back as two documents with one entry each.
    QTest::newRow("unreadable: each file comes back alone") << QByteArray("{\"documents\": [") << QList<int>{1, 1}
                                                            << "The recovery journal could not be read";
    // Each @ becomes the working folder's path when the test runs. Position 1 is gone.wav; without
    // it the history is a.wav and b.wav, and the position becomes 0.
    QTest::newRow("a file it names is gone")
        << QByteArray(R"({"documents":[{"history":["@/a.wav","@/gone.wav","@/b.wav"],"position":1}]})")
        << QList<int>{2} << "gone.wav";
}

// No editor runs before this start: the test lays out two WAV files and a journal by hand, as a
// crash might have left them.
void Test_Session::a_damaged_journal_recovers_what_exists()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(QByteArray, journal);
    QFETCH(QList<int>, histories);
    QFETCH(QString, said);
    Start_Without_Working_Folder();
    QDir().mkpath(Working_Folder());
    for (const char* name : {"a.wav", "b.wav"})
        QVERIFY(QFile::copy(kit::Make_Wav(name, {"synth", "1", "sine", "440"}), Working_Folder() + "/" + name));
    QFile file(Working_Folder() + "/.recovery.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(journal.replace("@", Working_Folder().toUtf8()));
    file.close();

    Application app;
    app.Begin_Start_Up();
    Alert_Catcher alerts(0);
    QVERIFY(app.Start_Up());
    QCOMPARE(alerts.texts.value(0), QString("Tarnvale did not close properly."));
    QCOMPARE(alerts.texts.value(1), QString("Not everything could be recovered."));
    // The second alert must say what went wrong: that the journal was unreadable, or the name of
    // the file that is gone.
    QVERIFY2(alerts.informativeTexts.value(1).contains(said), qPrintable(alerts.informativeTexts.value(1)));
    QVERIFY2(kit::Wait_For([&histories] {
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 // The number is compared first because all_of() is true for an empty list and
                 // would otherwise pass before a document was open.
                 return open.size() == histories.size() &&
                        std::all_of(open.cbegin(), open.cend(), [](Document* d) { return d->Track().Is_Loaded(); });
             }),
             "the recovered documents did not load within 30 s");
    const QList<Document*> open = Document_Controller::Instance().Documents();
    for (qsizetype i = 0; i < open.size(); ++i)
        QCOMPARE(open[i]->Track().History().size(), histories[i]);
    // The position stays on the entry before the one that is gone.
    QCOMPARE(QFileInfo(open[0]->Track().Current_File()).fileName(), QString("a.wav"));
}

void Test_Session::child_edits_then_dies()
{
    if (!Is_Child())
        QSKIP("run by a_killed_editor_leaves_its_tracks_to_recover");
    kit::Start_Application();
    Document* one = Edited_Document("one.wav");
    // The first delete left only the point where the selection was.
    one->Track().Place().Select_Percent(40, 60);
    Operation_Delete(one->Track());
    Document* two = Edited_Document("two.wav");
    // The histories differ in length, so the parent would notice documents recovered in the wrong
    // order or with each other's files.
    QCOMPARE(one->Track().History_Length(), quint64(3));
    QCOMPARE(two->Track().History_Length(), quint64(2));
    const QJsonArray documents{History_Of(one), History_Of(two)};
    // What an editor killed a moment later leaves: the last journal is on disk.
    Recovery_Journal::Flush();
    // The newline in front puts the brace at the start of a line, whatever Qt Test printed before.
    // The compact form has no line breaks, so the parent can find the object by "\n{".
    std::printf("\n%s\n", QJsonDocument(QJsonObject{{"documents", documents}}).toJson(QJsonDocument::Compact).constData());
    // SIGKILL leaves no time for clean-up, so text still in the buffer would never reach the
    // parent.
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
}

void Test_Session::closing_a_changed_window_asks_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closes");
    // No question is expected here, so -1 stands for no button; as an index into the labels it
    // gives an empty text.
    QTest::newRow("unchanged: no question") << false << -1 << true;
    QTest::newRow("Export…") << true << 0 << true;
    QTest::newRow("Close Without Exporting") << true << 1 << true;
    QTest::newRow("Cancel") << true << 2 << false;
}

void Test_Session::closing_a_changed_window_asks()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(bool, changed);
    QFETCH(int, button);
    QFETCH(bool, closes);
    kit::Start_Application();
    // The pointer turns null when the window is destroyed, which is how the test sees that it
    // really closed.
    QPointer<Document> d = changed ? Edited_Document("changed.wav")
                                   : kit::Open_Document(kit::Make_Wav("kept.wav", {"synth", "1", "sine", "440"}));
    // Read before the close, since afterwards the document that knows these paths may be gone.
    const QStringList history = d->Track().History();
    const QString exported = QDir::homePath() + "/exports/changed.wav";
    QDir().mkpath(QFileInfo(exported).path());
    // A file exported by an earlier row would make the check of its existence pass or fail
    // wrongly.
    QFile::remove(exported);
    if (button == 0) {
        // Both answers have to be ready before close(), which shows the panel and the dialog
        // itself and returns only when they are done.
        kit::Answer_Save_Panel(exported);
        kit::Answer_Dialog<Export_Dialog>([](Export_Dialog* dialog) {
            dialog->OnUserOK();
            dialog->OnUserCancel();
        });
    }

    // "Close" answers the message of success that follows an export; the other rows never get to
    // it.
    const QStringList presses{QStringList{"Export…", "Close Without Exporting", "Cancel"}.value(button), "Close"};
    Alert_Catcher alerts(presses);
    QCOMPARE(d->close(), closes);
    if (!changed) {
        QCOMPARE(alerts.Count(), 0);
    } else {
        QCOMPARE(alerts.texts.value(0), QString("Export the changes to changed.wav before closing?"));
        QCOMPARE(alerts.buttons.value(0), (QStringList{"Export…", "Close Without Exporting", "Cancel"}));
    }
    // There is no waiting here: when close() returns, the export must already be on disk.
    QCOMPARE(QFile::exists(exported), button == 0);
    if (button == 0)
        QCOMPARE(alerts.texts.value(1), QString("Success"));
    // A closed window takes with it the files that only it named.
    QVERIFY2(kit::Wait_For([&d, closes] { return d.isNull() == closes; }), "the window did not close");
    for (const QString& path : history)
        QCOMPARE(QFile::exists(path), !closes);
}

void Test_Session::the_journal_follows_the_selection_and_the_play_position()
{
    if (Is_Child())
        QSKIP("a parent's test");
    kit::Start_Application();
    Document* d = Edited_Document("followed.wav", "8");
    Select_All(d->Track());
    Move_Play_Position(d->Track(), Position_Step::To_End, false);
    const QString current = d->Track().Current_File();
    // An 8 s tone without its middle fifth lasts about 6.4 s. The position is compared exactly, so
    // the length is first rounded to float, and the journal must hold that same rounded value.
    const float end = float(d->Track().Place().Length_Seconds());
    QVERIFY2(kit::Wait_For([&current, end] {
                 // The journal may list several documents, so the right one is found by its newest
                 // file. If it isn't there yet, the wait goes on.
                 for (const QJsonValue& document : Journal_Documents()) {
                     const QJsonObject state = document.toObject();
                     if (state.value("history").toArray().last().toString() == current)
                         return state.value("selectionStart").toDouble() == 0 &&
                                state.value("selectionEnd").toDouble() == 100 &&
                                state.value("playPosition").toDouble() == end;
                 }
                 return false;
             }),
             "the journal did not hold the whole selection and the position at the end within 30 s");
}

void Test_Session::quitting_asks_once_for_all_changed_windows_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("quits");
    QTest::newRow("Quit Without Exporting") << 1 << true;
    QTest::newRow("Cancel") << 2 << false;
}

void Test_Session::quitting_asks_once_for_all_changed_windows()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(int, button);
    QFETCH(bool, quits);
    Start_Without_Working_Folder();
    // The child reads its button from the environment, so this must be set before the child's
    // environment is put together. It is removed afterwards so that later children don't inherit
    // it.
    qputenv("TARNVALE_SESSION_BUTTON", QByteArray::number(button));
    // Both start with values that the checks reject, so a child that never ran can't pass as a
    // normal quit.
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    const QByteArray said = kit::Run_Child("child_quits", kit::Child_Environment(), exitCode, status);
    qunsetenv("TARNVALE_SESSION_BUTTON");
    QCOMPARE(status, QProcess::NormalExit);
    // One question covers both changed documents. The third one open in the child is unchanged, so
    // the message must speak of 2 tracks, not 3.
    QCOMPARE(said.count("asked: "), 1);
    QVERIFY2(said.contains("asked: Export the changes to 2 tracks before quitting?"), said.constData());
    // The editor ends with status 0 when it quits; a cancelled quit lets the test end it with 3.
    QCOMPARE(exitCode, quits ? 0 : 3);
    // An orderly quit removes the journal, and the next start has nothing to ask. After a
    // cancelled quit the documents were still open when the process ended, so the journal stays.
    QCOMPARE(QFile::exists(Working_Folder() + "/.recovery.json"), !quits);
}

void Test_Session::child_quits()
{
    if (!Is_Child())
        QSKIP("run by quitting_asks_once_for_all_changed_windows");
    kit::Start_Application();
    Edited_Document("a.wav");
    Edited_Document("b.wav");
    kit::Open_Document(kit::Make_Wav("unchanged.wav", {"synth", "1", "sine", "440"}));
    // The editor may end inside the question's answer, so each question is told at once.
    Printing_Alerts alerts(qEnvironmentVariableIntValue("TARNVALE_SESSION_BUTTON"));
    Ask* scripted = Install_Asker(&alerts);
    // With button 1 the process ends inside this call and nothing below runs. With button 2 it
    // returns, and the status 3 set below tells the parent that the editor went on.
    Application::Instance().OnMenuQuit();
    Install_Asker(scripted);
    Application::Terminate_App(3);
}

void Test_Session::a_killed_editor_takes_its_tools_with_it_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void Test_Session::a_killed_editor_takes_its_tools_with_it()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(int, signalNumber);
    Start_Without_Working_Folder();
    // FLAC: a WAV in the working form would be copied, not converted by ffmpeg.
    const QString song = kit::Make_Wav("minute.flac", {"synth", "60", "sine", "440", "vol", "0.5"});
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The slow folder comes first so that its ffmpeg is found before the real one. Only the
    // editor's copy of the environment changes: Slow_FFmpeg_Folder() needs this process's own PATH
    // to find the real tool.
    environment.insert("PATH", Slow_FFmpeg_Folder() + ":" + environment.value("PATH"));
    editor.setProcessEnvironment(environment);
    editor.start(qEnvironmentVariable("TARNVALE_BINARY"), {song});
    QVERIFY2(editor.waitForStarted(), "the editor did not start");
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    QVERIFY2(kit::Wait_For([] { return FFmpeg_Writes_Into(Working_Folder()); }),
             "the editor did not start converting the file within 30 s");

    ::kill(pid_t(editor.processId()), signalNumber);
    QVERIFY2(editor.waitForFinished(kit::Longest_Wait_ms), "the editor did not end within 30 s");
    // A killed editor can't stop its tools itself, and ffmpeg may end a moment later than the
    // editor, so this is polled. At the speed it plays, the conversion would last a minute, longer
    // than the wait, so it can't pass by finishing in time.
    QVERIFY2(kit::Wait_For([] { return !FFmpeg_Runs_In(Working_Folder()); }),
             "ffmpeg still wrote into the working folder 30 s after the editor ended");
    // Only SIGTERM lets the editor choose how it ends, here with 143. SIGKILL can't be caught and
    // leaves no exit code of its own.
    if (signalNumber == SIGTERM) {
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 128 + SIGTERM);
    }
}

void Test_Session::a_termination_signal_ends_without_questions_and_leaves_the_tracks_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM, a logout") << int(SIGTERM);
    QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT);
}

void Test_Session::a_termination_signal_ends_without_questions_and_leaves_the_tracks()
{
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(int, signalNumber);
    Start_Without_Working_Folder();
    QProcess child;
    kit::Start_Child(child, "child_edits_then_waits_for_a_signal");
    const auto stop = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    QByteArray said;
    QJsonArray history;   // the child's line of JSON, among the test's own lines
    QVERIFY2(kit::Wait_For([&] {
                 said += child.readAllStandardOutput();
                 // The output arrives in pieces, so the whole text is searched each time. In
                 // "x\n{ab}\n" the brace is at 2 and its end at 5, so 5 + 1 - 2 takes the 4
                 // characters {ab}. Without a match, the first value is 0 and nothing is parsed
                 // yet.
                 const qsizetype from = said.indexOf("\n{") + 1;
                 const qsizetype to = said.indexOf("}\n", from);
                 if (from > 0 && to > 0)
                     history = QJsonDocument::fromJson(said.mid(from, to + 1 - from)).object().value("history").toArray();
                 return !history.isEmpty() && FFmpeg_Writes_Into(Working_Folder());
             }),
             "the child did not edit and start a slow Delete within 30 s");

    ::kill(pid_t(child.processId()), signalNumber);
    QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the child did not end within 30 s");
    // Collects what the child printed after the last poll. A question asked on the way out would
    // appear only here.
    said += child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 128 + signalNumber);
    QVERIFY2(!said.contains("asked: "), said.constData());
    QVERIFY2(kit::Wait_For([] { return !FFmpeg_Runs_In(Working_Folder()); }),
             "the cancelled ffmpeg still ran 30 s after the editor ended");
    QVERIFY(QFile::exists(Working_Folder() + "/.recovery.json"));

    Application app;
    app.Begin_Start_Up();
    Alert_Catcher alerts(0);
    QVERIFY(app.Start_Up());
    QCOMPARE(alerts.texts.value(0), QString("Tarnvale did not close properly."));
    QCOMPARE(alerts.informativeTexts.value(0), QString("Recover the 1 track it was working on?"));
    QVERIFY2(kit::Wait_For([] {
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == 1 && open[0]->Track().Is_Loaded();
             }),
             "the recovered document did not load within 30 s");
    // The Delete under way was cancelled: the track is as it was before it.
    QStringList expected;
    // The child printed this history before it started the slow Delete, so the unfinished file is
    // not part of it.
    for (const QJsonValue& path : history)
        expected << path.toString();
    QCOMPARE(Document_Controller::Instance().Documents().constFirst()->Track().History(), expected);
}

void Test_Session::child_edits_then_waits_for_a_signal()
{
    if (!Is_Child())
        QSKIP("run by a_termination_signal_ends_without_questions_and_leaves_the_tracks");
    Application& app = kit::Start_Application();
    Document* d = Edited_Document("signalled.wav", "60");
    app.End_On_Termination_Signals();
    // Set only now, so that opening the tone and the first Delete don't run at the pace of
    // playback. The next Delete has to last long enough for the signal to arrive in the middle of
    // it.
    Tools().s_FFmpeg_Path = Slow_FFmpeg_Folder() + "/ffmpeg";
    // A question would be answered by exporting: the parent sees that it was asked.
    Printing_Alerts alerts(0);
    Install_Asker(&alerts);
    // The finished Delete must be in the journal on disk before the parent reads the line below
    // and may send its signal.
    Recovery_Journal::Flush();
    std::printf("\n%s\n", QJsonDocument(History_Of(d)).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    d->Track().Place().Select_Percent(40, 60);
    // The timer fires only once exec() runs, so the Delete starts with the main loop active, as it
    // would from a menu. With d as its context, the call is dropped if the document is destroyed
    // first.
    QTimer::singleShot(0, d, [d] { Operation_Delete(d->Track()); });
    // The loop ends through the signal. Its result is handed on here, and the parent expects the
    // process to exit with 128 plus the signal's number.
    app.Exit_After_Main_Loop(QApplication::exec());
}

TARNVALE_TEST_MAIN(Test_Session)
#include "test_session.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Application start-up: the working folder, the tools, the silent file.
#include "Child_Process.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <unistd.h>

#include <cstdio>

using kit::Working_Folder;

namespace {
// A PATH that offers only the named programs.
QString Path_With(const QStringList& programs, QTemporaryDir& dir)
{
    // The programs are looked up through the current PATH, so this must run before the caller
    // replaces it. The returned path is good for as long as the caller keeps the temporary folder
    // alive.
    for (const QString& program : programs)
        QFile::link(QStandardPaths::findExecutable(program), dir.filePath(program));
    return dir.path();
}

// A HOME of its own under the test's, empty.
QString Fresh_Home(const QString& name)
{
    // Removes what an earlier run or row left, so a rerun starts from the same empty folder.
    const QString home = QDir::homePath() + "/" + name;
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    return home;
}

// A folder that refuses writes, even for root: a read-only bind mount of itself, or, for a
// user who cannot mount, no write permission. The reason the system then gives; empty
// when neither could be had.
QString Make_Unwritable(const QString& folder)
{
    // Two steps are needed: the bind makes the folder a mount of its own, and the remount then
    // makes that one mount read-only without touching the file system below it.
    if (QProcess::execute("mount", {"--bind", folder, folder}) == 0) {
        if (QProcess::execute("mount", {"-o", "remount,ro,bind", folder}) == 0)
            return "read-only file system";
        // The bind worked but the remount did not, so the bind is taken away again before the
        // other way is tried.
        QProcess::execute("umount", {folder});
    }
    // Root is excluded because permission bits do not stop its writes.
    if (::geteuid() != 0 && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
        return "permission denied";
    return {};
}

void Make_Writable_Again(const QString& folder)
{
    // Undoes both ways without asking which one was used: umount merely fails when nothing is
    // mounted, and setting the rights again does no harm.
    QProcess::execute("umount", {folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Waits, within the longest wait, until `said` holds `text` or the process ends.
bool Wait_For_Said(QProcess& process, QByteArray& said, const QByteArray& text)
{
    // The output may arrive in pieces, so it is gathered in `said` and searched as a whole. The
    // wait also stops when the process has ended, so the text is looked for once more to tell the
    // two endings apart.
    return kit::Wait_For([&] {
        said += process.readAllStandardError();
        return said.contains(text) || process.state() == QProcess::NotRunning;
    }) && said.contains(text);
}
}

// Each test builds its own Application and takes it through the start by hand: Begin_Start_Up
// first, then Start_Up, or Join_Running_Editor for the program's whole start. The tests that need
// the real program or its exit code run it as a separate process, because a failed start there
// ends the process.
class Test_Startup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The journal is written on a thread of its own: what the last test's windows
        // recorded must land before their folder goes, not in the next test's.
        Recovery_Journal::Flush();
        // Gives each test the state of a first start. It deletes the Documents folder of whatever
        // HOME is set, so these tests must run with a HOME of their own.
        QDir(QDir::homePath() + "/Documents").removeRecursively();
    }

    // The start has two halves with a state between them: b_Starting is true after Begin_Start_Up
    // and false once Start_Up has succeeded. The listing leaves hidden files out, so the lock file
    // does not appear in it.
    void first_start_creates_the_folder_with_only_the_silent_file()
    {
        Application app;
        app.Begin_Start_Up();
        QVERIFY(app.b_Starting);
        QVERIFY(app.Start_Up());
        QCOMPARE(app.s_Output_Folder, Working_Folder());
        QCOMPARE(app.s_Silence_WAV_Path, Working_Folder() + "/silence.wav");
        QCOMPARE(app.s_Silence_WAV_URL.toLocalFile(), app.s_Silence_WAV_Path);
        QCOMPARE(app.s_Title_Bar_Text, QString("Tarnvale"));
        QCOMPARE(app.u_Current_ID, quint64(0));
        QVERIFY(!app.b_Starting);
        QVERIFY(app.s_Copied_WAV_File.isEmpty());
        QCOMPARE(QDir(Working_Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"silence.wav"});

        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(app.s_Silence_WAV_Path), SFM_READ, &info);
        QVERIFY(file);
        // Closed before the comparisons, since a failed one returns from the test at once.
        sf_close(file);
        QCOMPARE(info.samplerate, 44100);
        QCOMPARE(info.channels, 2);
        // One minute at 44100 frames a second is 2,646,000 frames.
        QCOMPARE(info.frames, sf_count_t(60 * 44100));
        // The format value combines container and sample type; the mask leaves the sample type.
        QCOMPARE(info.format & SF_FORMAT_SUBMASK, int(SF_FORMAT_PCM_16));
    }

    // The leftovers cover a file at the top, files in nested folders and a hidden file, so a
    // removal that skips folders or hidden names is caught.
    void leftovers_of_an_earlier_run_are_removed()
    {
        QDir().mkpath(Working_Folder() + "/nested/deeper");
        for (const QString& name : {"/old.wav", "/nested/a.wav", "/nested/deeper/b.txt", "/.hidden"}) {
            QFile f(Working_Folder() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Application app;
        app.Begin_Start_Up();
        QVERIFY(app.Start_Up());
        // The lock is the running editor's own.
        QCOMPARE(QDir(Working_Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{".tarnvale.lock", "silence.wav"}));
    }

    void a_missing_tool_is_named_and_start_up_stops_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no sox") << QStringList{"ffmpeg"} << "sox";
        QTest::newRow("no ffmpeg") << QStringList{"sox"} << "ffmpeg";
    }
    // Each row offers one of the two programs and expects the alert to name the other. The silent
    // file must be absent, which shows that the start stopped before making it.
    void a_missing_tool_is_named_and_start_up_stops()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, missing);
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", Path_With(offered, bin).toLocal8Bit());
        Alert_Catcher alerts;
        Application app;
        app.Begin_Start_Up();
        const bool started = app.Start_Up();
        // Put back before the first check: a failed check returns from the test, and the short
        // PATH would then stay for the tests that follow.
        qputenv("PATH", path);
        QVERIFY(!started);
        QVERIFY(app.Exit_Status() != 0);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.first().contains("program " + missing + " was not found"),
                 qPrintable(alerts.informativeTexts.first()));
        QVERIFY(!QFile::exists(Working_Folder() + "/silence.wav"));
    }

    // A file where the working folder belongs may be the user's own. The start has to fail with
    // one alert that names the path, and the content must survive.
    void a_plain_file_at_the_folder_path_is_left_alone()
    {
        QDir().mkpath(QDir::homePath() + "/Documents");
        QFile blocker(Working_Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("keep me");
        blocker.close();
        Alert_Catcher alerts;
        Application app;
        app.Begin_Start_Up();
        QVERIFY(!app.Start_Up());
        QCOMPARE(alerts.Count(), 1);
        QVERIFY(alerts.informativeTexts.first().contains(Working_Folder()));
        QFile check(Working_Folder());
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("keep me"));
        QFile::remove(Working_Folder());
    }

    // The editor's own start, in a HOME where the working folder cannot be made: the
    // alert and the terminal name the folder as the user reads it and the system's reason,
    // and the start ends with a failure.
    void a_working_folder_that_cannot_be_made_is_named_with_its_reason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a read-only home") << "read-only";
        QTest::newRow("a file named Documents") << "file";
    }
    // Runs the start twice in the same blocked HOME: first in a child of this test program, where
    // the alert can be read and the exit code checked, then in the real editor, where just the
    // terminal text is awaited.
    void a_working_folder_that_cannot_be_made_is_named_with_its_reason()
    {
        // The child is this same test program, so the parent's test is skipped there.
        if (kit::Is_Child())
            QSKIP("a parent's test");
        QFETCH(QString, kind);
        const QString home = Fresh_Home("unwritable");
        // Set up before the folder is made unwritable, so it also runs after a failed check or a
        // skip. The folder has to be writable again before it can be removed.
        const auto restore = qScopeGuard([home, kind] {
            if (kind == "read-only")
                Make_Writable_Again(home);
            QDir(home).removeRecursively();
        });
        QString reason = "not a directory";
        // A plain file in the place of Documents makes creating a folder below it fail with "not a
        // directory", whoever runs the test, so no mount is needed.
        if (kind == "file") {
            QFile documents(home + "/Documents");
            QVERIFY(documents.open(QIODevice::WriteOnly));
        } else {
            reason = Make_Unwritable(home);
            if (reason.isEmpty())
                QSKIP("a folder that refuses root's writes needs a read-only mount, which is not allowed here");
        }
        const QString expected = "Tarnvale cannot create its working folder ~/Documents/Tarnvale: " + reason +
                                 ". It keeps the tracks it edits there and cannot start without it. Make ~/Documents "
                                 "a folder you can write in, then start Tarnvale again.";

        QProcess child;
        kit::Start_Child(child, "child_starts_in_its_home", kit::Child_Environment(home));
        QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the start did not end within 30 s");
        const QString alert = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString terminal = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Tells a refused start from one that went on, since the child ends with 0 in that case.
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(alert.contains("alert (error): Error: " + expected + "\n"), qPrintable(alert));
        QVERIFY2(terminal.contains(expected + "\n"), qPrintable(terminal));
        QVERIFY(!QFileInfo::exists(home + "/Documents/Tarnvale"));

        // The program itself says it on its terminal before its alert asks to be closed.
        QProcess editor;
        editor.setProcessEnvironment(kit::Environment_Under_Home(home));
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"));
        // The editor's alert waits to be closed and nobody closes it here, so the process has to
        // be killed.
        const auto stop = qScopeGuard([&editor] {
            editor.kill();
            editor.waitForFinished(kit::Longest_Wait_ms);
        });
        QByteArray said;
        QVERIFY2(Wait_For_Said(editor, said, expected.toLocal8Bit()),
                 qPrintable("the editor's terminal to name the folder and the reason; it said: " + said));
    }

    // The other half of the test above: it prints what the alert says on standard output, where
    // the parent reads it, while the program's own message goes to standard error.
    void child_starts_in_its_home()
    {
        if (!kit::Is_Child())
            QSKIP("run by a_working_folder_that_cannot_be_made_is_named_with_its_reason");
        Alert_Catcher alerts;
        alerts.whenShown = [&alerts] {
            std::printf("alert (%s): %s: %s\n", alerts.kinds.constLast() == Alert_Kind::Error ? "error" : "other",
                        qPrintable(alerts.texts.constLast()), qPrintable(alerts.informativeTexts.constLast()));
            // Standard output is a pipe here and therefore buffered; flushing sends the text off
            // however the process ends afterwards.
            std::fflush(stdout);
        };
        // As the program's own start does.
        Application app;
        if (app.Join_Running_Editor({}) == Application::Joining::Failed)
            Application::Terminate_App(app.Exit_Status());
        // Reached only if the start did not fail. The exit code 0 then fails the parent's check.
        std::printf("the start went on\n");
        Application::Terminate_App(0);
    }

    // sox cut short by a full disk leaves seconds of silence where a minute belongs.
    void a_full_disk_at_start_up_leaves_no_broken_silence()
    {
        const QString silence = Working_Folder() + "/silence.wav";
        Application app;
        app.Begin_Start_Up();
        Alert_Catcher alerts;
        Document* empty = nullptr;
        {
            // The limit is 1 MiB. A minute of 16-bit stereo at 44100 Hz takes about 10.6 MB, so
            // sox is cut off after some 6 s of it. The limit ends with this block, so the new
            // document must have tried its silence and said why it is empty before the block
            // closes.
            const kit::File_Size_Limit full(1 << 20);
            QVERIFY(full.Set());
            // The start still succeeds without the silent file: the user gets an alert and an
            // editor that can be used.
            QVERIFY(app.Start_Up());
            QCOMPARE(alerts.texts, QStringList{"Error"});
            QVERIFY2(alerts.informativeTexts.first().contains("working folder " + Working_Folder()),
                     qPrintable(alerts.informativeTexts.first()));
            QVERIFY(!QFile::exists(silence));
            empty = Document_Controller::Instance().New_Document();
            QVERIFY(empty);
            QVERIFY2(kit::Wait_For([empty] { return !empty->statusBar()->currentMessage().isEmpty(); }),
                     "the new document to say why it starts empty");
        }
        QVERIFY2(empty->statusBar()->currentMessage().contains(Working_Folder()),
                 qPrintable(empty->statusBar()->currentMessage()));
        QVERIFY(!empty->Track().Is_Loaded());
        QVERIFY(!QFile::exists(silence));
        // Still the one alert from the start: the document gives its reason in the status bar
        // instead.
        QCOMPARE(alerts.Count(), 1);

        // With room again, the next document starts from a whole minute of silence.
        Document* later = Document_Controller::Instance().New_Document();
        QVERIFY(later);
        // The silent file is made again on demand, so no restart is needed once there is room.
        QVERIFY2(kit::Wait_For([later] { return later->Track().Is_Loaded(); }), "the next document to load silence");
        QCOMPARE(later->Track().Current_File(), silence);
        const kit::Audio_Stats made = kit::Stats(silence);
        QCOMPARE(made.seconds, 60.0);
        QCOMPARE(made.sampleRate, 44100);
        QCOMPARE(made.channels, 2);
        delete empty;
        delete later;
    }

    void a_linked_working_folder_is_named_and_nothing_is_removed_data()
    {
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("to a folder with a file and a subfolder") << true;
        QTest::newRow("to nothing") << false;
    }
    // Emptying the working folder through a link would delete files somewhere else, so the start
    // has to refuse the link itself, whether or not it leads anywhere.
    void a_linked_working_folder_is_named_and_nothing_is_removed()
    {
        QFETCH(bool, toFolder);
        const QString target = QDir::homePath() + "/elsewhere";
        QDir(target).removeRecursively();
        const auto clean = qScopeGuard([target] { QDir(target).removeRecursively(); });
        if (toFolder) {
            QVERIFY(QDir().mkpath(target + "/inner"));
            for (const QString& name : {"/precious.txt", "/inner/also.txt"}) {
                QFile f(target + name);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("keep me");
            }
        }
        QDir().mkpath(QDir::homePath() + "/Documents");
        // A link cannot be created where something already exists.
        QDir(Working_Folder()).removeRecursively();
        QVERIFY(QFile::link(target, Working_Folder()));

        Alert_Catcher alerts;
        Application app;
        QCOMPARE(app.Join_Running_Editor({}), Application::Joining::Failed);
        QVERIFY(app.Exit_Status() != 0);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.first().contains(Working_Folder() + " is a symbolic link"),
                 qPrintable(alerts.informativeTexts.first()));
        QVERIFY(QFileInfo(Working_Folder()).isSymLink());
        // Hidden files are listed too, so a lock file written through the link would show up as
        // well as a missing file.
        if (toFolder)
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     (QStringList{"inner", "precious.txt"}));
        else
            QVERIFY(!QFileInfo::exists(target));
        if (toFolder)
            QCOMPARE(QDir(target + "/inner").entryList(QDir::Files | QDir::Hidden), QStringList{"also.txt"});
    }

    // While the start is under way the controller hands out one document and answers a second
    // request with null. The first one can load only after Start_Up, which makes the silent file;
    // from then on further documents are allowed.
    void only_one_document_is_made_while_starting()
    {
        Application app;
        app.Begin_Start_Up();
        Document* first = Document_Controller::Instance().New_Document();
        QVERIFY(first);
        QVERIFY(!Document_Controller::Instance().New_Document());
        QCOMPARE(app.u_Doc_Index, quint64(2));
        QVERIFY(app.Start_Up());
        QTRY_VERIFY(first->Track().Is_Loaded());
        QCOMPARE(kit::Title_File_Name(first), QString("silence.wav"));
        Document* later = Document_Controller::Instance().New_Document();
        QVERIFY(later);
        QCOMPARE(Document_Controller::Instance().Documents().size(), 2);
        delete first;
        delete later;
    }

    void the_program_opens_the_files_it_is_given_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("no file: silence") << 0;
        QTest::newRow("two files") << 2;
    }
    // Runs the real program in a temporary HOME, so its working folder starts empty, and on Qt's
    // offscreen platform, so no display is needed. File i lasts 1 + i seconds, which lets the
    // copies be told apart by length whatever they are called.
    void the_program_opens_the_files_it_is_given()
    {
        QFETCH(int, files);
        QTemporaryDir home;
        QStringList arguments;
        // The names contain a space, so an argument split at spaces would fail to open.
        for (int i = 0; i < files; ++i)
            arguments << kit::Make_Wav(QString("named %1.flac").arg(i), {"synth", QString::number(1 + i), "sine", "440"});
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        editor.setProcessEnvironment(env);
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"), arguments);
        QVERIFY(editor.waitForStarted());
        const QDir folder(home.path() + "/Documents/Tarnvale");
        // The silent file only when a window starts from it.
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files).size(), files == 0 ? 1 : files, 20000);
        // A short pause before looking again, so a crash right after the files appeared is
        // noticed.
        QTest::qWait(300);
        QCOMPARE(editor.state(), QProcess::Running);
        QList<double> lengths;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            if (name != "silence.wav")
                lengths << kit::Stats(folder.filePath(name)).seconds;
        // Sorted by length because the names in the working folder need not follow the order of
        // the arguments.
        std::sort(lengths.begin(), lengths.end());
        for (int i = 0; i < files; ++i)
            QCOMPARE(lengths.value(i), double(1 + i));
        // Asks the editor to end and expects it to do so by itself within 10 s.
        editor.terminate();
        QVERIFY(editor.waitForFinished(10000));
    }

    // Both options must print their text and end the program without a window to close, so waiting
    // for the end is part of the check.
    void version_and_help()
    {
        QProcess editor;
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"), {"--version"});
        QVERIFY(editor.waitForFinished(10000));
        QVERIFY(editor.readAllStandardOutput().contains("Tarnvale " TARNVALE_VERSION));
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"), {"--help"});
        QVERIFY(editor.waitForFinished(10000));
        QVERIFY(editor.readAllStandardOutput().contains("FILE"));
    }
};

TARNVALE_TEST_MAIN(Test_Startup)
#include "test_startup.moc"

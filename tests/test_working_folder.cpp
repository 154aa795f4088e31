// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder against other spellings and swaps: one notion of the same file for
// the journal, the emptying and the exports, an emptying that never follows a link,
// files given at start copied out from any depth, and a folder removed while the editor
// runs that is held again, or given up when another editor holds it now.
#include "Child_Process.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "editing/Editing_Commands.h"
#include "media/Export_Dialog.h"
#include "platform/Ask.h"
#include "tools/File_Identity.h"
#include "tools/Folder_Emptying.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cstdio>

using kit::Is_Child;
using kit::Working_Folder;

namespace {
// A HOME of its own under the test's, empty.
QString Fresh_Home(const QString& name)
{
    const QString home = QDir::homePath() + "/" + name;
    // Rows of a data-driven test share one name, so what the row before left must go first. Only
    // the folder itself is cleared: a sibling such as home + ".link" stays, and the tests that
    // make one remove it themselves.
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    return home;
}

// Runs the real program named by TARNVALE_BINARY and returns without waiting for it. Callers poll
// for its effects and hold a scope guard that calls Stop, since a failed QVERIFY returns early.
void Start_Editor(QProcess& editor, const QStringList& files, const QString& home)
{
    editor.setProcessEnvironment(kit::Environment_Under_Home(home));
    editor.start(qEnvironmentVariable("TARNVALE_BINARY"), files);
}

// The wait after the kill lets the QProcess be destroyed with no process still attached to it. For
// a process that has already ended, both calls do nothing.
void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

// Makes the parent folders too, so callers can name files at any depth. A failure is recorded as a
// test failure, but a helper cannot return from its caller, so the calling test may go on.
void Write_File(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable("could not write " + path), __FILE__, __LINE__);
}

// Hidden names are included so that the lock and the journal show up, and sorting by name lets
// callers compare the whole list with a literal one.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Does not look into subfolders, so sub/y.wav is not counted.
QStringList Top_Level_Wavs(const QString& folder)
{
    return QDir(folder).entryList({"*.wav"}, QDir::Files);
}

// A journal whose one track names these history files, the last one current.
QByteArray Journal_Naming(const QStringList& history)
{
    // Paths are quoted but not escaped, so they must hold no quote, backslash or percent
    // placeholder. For /w/a.wav and /w/b.wav the history becomes ["/w/a.wav","/w/b.wav"] and the
    // position is 2 - 1 = 1, the index of b.wav. The list must not be empty, or the position would
    // be -1.
    QStringList quoted;
    for (const QString& path : history)
        quoted << '"' + path + '"';
    return QString(R"({"documents":[{"history":[%1],"position":%2}]})")
        .arg(quoted.join(','))
        .arg(history.size() - 1)
        .toUtf8();
}

// Prints every alert and answers it with the button of that name (the first when it has
// none); `before` runs when the recovery question is asked.
class Printing_Ask final : public Ask {
public:
    Printing_Ask(QString button, std::function<void()> before = {})
        : m_Button(std::move(button))
        , m_Before(std::move(before))
    {
    }
    QString Open_Panel(QWidget*, const Panel_Question&) override { return {}; }
    QString Save_Panel(QWidget*, const Panel_Question&) override { return {}; }
    void Run_Dialog(QDialog& dialog) override { dialog.reject(); }
    int Alert(QWidget*, const Alert_Question& question) override
    {
        // The parent test reads this text from the child's output and checks its wording. Output
        // to a pipe is buffered, hence the flush, so the text is out before anything later can end
        // the process.
        std::printf("asked: %s | %s\n", qPrintable(question.message), qPrintable(question.informativeText));
        std::fflush(stdout);
        // Runs after the question is printed and before it is answered, so whatever m_Before
        // changes on disk happens while the program is waiting for the answer. Other alerts do not
        // trigger it.
        if (question.message == "Tarnvale did not close properly." && m_Before)
            m_Before();
        // indexOf gives -1 for a button the alert does not have, and max turns that into 0. With
        // m_Button "Discard", an alert offering only "Close" is therefore answered with "Close".
        return std::max<int>(0, question.buttons.indexOf(m_Button));
    }

private:
    QString m_Button;
    std::function<void()> m_Before;
};
}

class Test_Working_Folder : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so documents opened by
    // one do not stay in the shared Document_Controller for the next.
    void cleanup()
    {
        kit::Close_All_Documents();
    }

    // Any spelling that reaches the working folder, through a link, ".." or a bind mount,
    // names its files; text that only looks like it does not.
    void the_same_file_is_known_by_any_spelling_data();
    void the_same_file_is_known_by_any_spelling();
    void the_emptying_stays_in_the_folder_it_opened();
    void a_journal_in_another_spelling_recovers_every_file_data();
    void a_journal_in_another_spelling_recovers_every_file();
    void a_folder_swapped_for_a_link_during_the_question_is_not_emptied();
    void a_file_given_at_start_is_copied_out_from_any_depth_data();
    void a_file_given_at_start_is_copied_out_from_any_depth();
    void a_file_that_cannot_be_copied_out_ends_the_start_before_anything_is_removed();
    void an_export_through_a_bind_mount_of_the_working_folder_is_refused();
    void a_folder_taken_by_another_editor_ends_this_one();
    // Last: it removes the working folder of the program's own editor.
    void a_working_folder_made_again_is_held_again();

    // Run only as children of the tests above.
    void child_recovers();
    void child_starts_on_a_full_disk();
    void child_discards_while_the_folder_is_swapped();
    void child_deletes_when_told();
};

void Test_Working_Folder::the_same_file_is_known_by_any_spelling_data()
{
    QTest::addColumn<QString>("path");       // ~: the HOME, @: its working folder
    QTest::addColumn<bool>("within");        // it reaches the working folder or below
    QTest::addColumn<QString>("spelling");   // the working folder's own spelling, if any
    QTest::newRow("the folder's own spelling") << "@/a.wav" << true << "@/a.wav";
    QTest::newRow("HOME through a link") << "~.link/Documents/Tarnvale/a.wav" << true << "@/a.wav";
    QTest::newRow("a detour through ..") << "@/../Tarnvale/a.wav" << true << "@/a.wav";
    // The two answers differ here: no such file exists yet, so it does not count as lying within,
    // but its folder can be recognised, so the name still gets the working folder's spelling.
    QTest::newRow("a name not yet written, through a link")
        << "~.link/Documents/Tarnvale/new.wav" << false << "@/new.wav";
    // Lying within holds at any depth, but a spelling is expected only for names directly in the
    // working folder.
    QTest::newRow("a subfolder") << "@/sub/y.wav" << true << "";
    // The link leads to a.wav in the working folder, so it lies within, yet the link's own name is
    // in ~/Music and so has no spelling there.
    QTest::newRow("a link from outside") << "~/Music/link.wav" << true << "";
    // out is a link to ~/Music, so the system resolves out/.. to the HOME and the path reaches
    // ~/a.wav. Shortening the text alone would give @/a.wav, which also exists, and so the wrong
    // file.
    QTest::newRow("out through a link, then ..") << "@/out/../a.wav" << false << "";
    // A plain comparison of leading text would take Tarnvale2 for something inside Tarnvale.
    QTest::newRow("a neighbour with a longer name") << "~/Documents/Tarnvale2/a.wav" << false << "";
    QTest::newRow("outside") << "~/Music/mine.wav" << false << "";
}

void Test_Working_Folder::the_same_file_is_known_by_any_spelling()
{
    QFETCH(QString, path);
    QFETCH(bool, within);
    QFETCH(QString, spelling);
    const QString home = Fresh_Home("spellings");
    // The link is beside the HOME, where Fresh_Home does not reach, and QFile::link does not
    // replace an existing name, so the second row would fail without this.
    QFile::remove(home + ".link");
    QVERIFY(QFile::link(home, home + ".link"));
    const QString working = Working_Folder(home);
    // Each existing target of the rows is written, including the HOME's own a.wav and the one in
    // Tarnvale2, so that those rows are refused for where they lead and not because the file is
    // absent.
    for (const QString& file : {working + "/a.wav", working + "/sub/y.wav", home + "/Music/mine.wav",
                                home + "/a.wav", home + "/Documents/Tarnvale2/a.wav"})
        Write_File(file, "RIFF");
    QVERIFY(QFile::link(working + "/a.wav", home + "/Music/link.wav"));
    QVERIFY(QFile::link(home + "/Music", working + "/out"));
    // Tools() is shared by the whole process, and the later tests that run the editor in this
    // process need its own output folder back, even when a check here fails.
    const Tool_Setup before = Tools();
    const auto restore = qScopeGuard([before] { Tools() = before; });
    Tools().s_Output_Folder = working;

    // Takes its text by value because replace changes it in place. With HOME /h,
    // "~.link/Documents/Tarnvale/a.wav" becomes "/h.link/Documents/Tarnvale/a.wav", the way
    // through the link beside the HOME.
    const auto spelled = [&](QString text) {
        return text.replace("@", working).replace("~", home);
    };
    QCOMPARE(Lies_Within(spelled(path), working), within);
    QCOMPARE(Working_Folder_Spelling(spelled(path)), spelling.isEmpty() ? QString() : spelled(spelling));
}

// The folder is swapped for a link to another one after it was opened: the emptying
// goes on in the folder it opened, and what the link leads to stays.
void Test_Working_Folder::the_emptying_stays_in_the_folder_it_opened()
{
    const QString home = Fresh_Home("swap");
    const QString folder = Working_Folder(home);
    const QString music = home + "/Music";
    for (const QString& file : {folder + "/a.wav", folder + "/keep.wav", folder + "/sub/inner/x.wav",
                                music + "/mine.wav", music + "/albums/song.wav"})
        Write_File(file, "RIFF");
    // A second trap, inside the folder: the emptying has to remove this link itself without going
    // into ~/Music.
    QVERIFY(QFile::link(music, folder + "/music-link"));

    // Must be opened before the rename. The handle then stands for the folder now called .moved,
    // while the path leads to ~/Music.
    const Folder_Handle handle(folder);
    QVERIFY(handle.Is_Open());
    QVERIFY(QFile::rename(folder, folder + ".moved"));
    QVERIFY(QFile::link(music, folder));
    // The file to keep is named by its identity, taken through the new path, because a rename
    // changes the path but not the file. An empty list is expected back.
    QCOMPARE(Empty_Opened_Folder(handle, {Identity_Of(folder + ".moved/keep.wav")}), QStringList());

    QCOMPARE(Entries(music), (QStringList{"albums", "mine.wav"}));
    QCOMPARE(Entries(music + "/albums"), QStringList{"song.wav"});
    // The nested sub/inner and the link are gone and only the kept file remains, so the emptying
    // did work in the moved folder and did not merely stop.
    QCOMPARE(Entries(folder + ".moved"), QStringList{"keep.wav"});
    // Opened by its path now, the link is no folder to empty.
    QVERIFY(!Folder_Handle(folder).Is_Open());
}

void Test_Working_Folder::a_journal_in_another_spelling_recovers_every_file_data()
{
    QTest::addColumn<QString>("journalFolder");   // how the journal spells the folder (~: the HOME)
    QTest::addColumn<QString>("startHome");       // the HOME of the start that recovers
    QTest::newRow("HOME through a link at the next start") << "~/Documents/Tarnvale" << "~.link";
    QTest::newRow("a detour through ..") << "~/Documents/Tarnvale/../Tarnvale" << "~";
}

void Test_Working_Folder::a_journal_in_another_spelling_recovers_every_file()
{
    // A child that ran this test would start children of its own.
    if (Is_Child())
        QSKIP("a parent's test");
    QFETCH(QString, journalFolder);
    QFETCH(QString, startHome);
    const QString home = Fresh_Home("journal");
    QFile::remove(home + ".link");
    QVERIFY(QFile::link(home, home + ".link"));
    const QString working = Working_Folder(home);
    QDir().mkpath(working);
    // The two files differ in length, 1 s and 2 s, so a length alone shows which one was recovered
    // and whether either was replaced.
    QVERIFY(QFile::copy(kit::Make_Wav("a.wav", {"synth", "1", "sine", "440"}), working + "/a.wav"));
    QVERIFY(QFile::copy(kit::Make_Wav("b.wav", {"synth", "2", "sine", "440"}), working + "/b.wav"));
    const QString spelled = QString(journalFolder).replace("~", home);
    Write_File(working + "/.recovery.json", Journal_Naming({spelled + "/a.wav", spelled + "/b.wav"}));

    QProcess child;
    const QString childHome = QString(startHome).replace("~", home);
    kit::Start_Child(child, "child_recovers", kit::Child_Environment(childHome), QProcess::MergedChannels);
    // Declared right after the start so that the child is stopped however the test leaves,
    // including by a failed check.
    const auto stop = qScopeGuard([&child] { Stop(child); });
    QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the recovering start did not end within 30 s");
    const QString said = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitCode() == 0, qPrintable(said));
    QVERIFY2(!said.contains("Not everything could be recovered."), qPrintable(said));
    // The paths are expected in the spelling of the child's own HOME, not the journal's. In the
    // first row the journal says /h/Documents/Tarnvale/a.wav and the child has to report
    // /h.link/Documents/Tarnvale/a.wav.
    const QString own = Working_Folder(childHome);
    QVERIFY2(said.contains(QString("history: %1/a.wav %1/b.wav\n").arg(own)), qPrintable(said));
    QVERIFY2(said.contains(QString("current: %1/b.wav 2.000 s\n").arg(own)), qPrintable(said));
    // The earlier history file has to survive the start as well, not only the current one.
    QCOMPARE(kit::Stats(working + "/a.wav").seconds, 1.0);
}

void Test_Working_Folder::child_recovers()
{
    if (!Is_Child())
        QSKIP("run by a_journal_in_another_spelling_recovers_every_file");
    Printing_Ask ask("Recover");
    Install_Asker(&ask);
    // Declared after ask, so it runs before ask is destroyed and no pointer to a dead object stays
    // installed. app is declared later still and goes first, while ask is still in place.
    const auto restore = qScopeGuard([] { Install_Asker(&kit::Answers()); });
    Application app;
    app.Begin_Start_Up();
    QVERIFY(app.Start_Up());
    // The track may still be loading when Start_Up returns, and its history and current file are
    // read only once it is loaded.
    QVERIFY2(kit::Wait_For([] {
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == 1 && open[0]->Track().Is_Loaded();
             }, 20000),
             "the recovered document did not load within 20 s");
    const Document* d = Document_Controller::Instance().Documents().constFirst();
    // The parent looks for these exact lines, so the format must match there: a length of 2 s is
    // printed as "2.000 s".
    std::printf("history: %s\ncurrent: %s %.3f s\n", qPrintable(d->Track().History().join(' ')),
                qPrintable(d->Track().Current_File()), kit::Stats(d->Track().Current_File()).seconds);
    std::fflush(stdout);
}

// The folder is swapped for a link to ~/Music while the recovery question is open, and
// the answer is Discard: nothing in ~/Music goes, and the editor does not work there.
void Test_Working_Folder::a_folder_swapped_for_a_link_during_the_question_is_not_emptied()
{
    if (Is_Child())
        QSKIP("a parent's test");
    const QString home = Fresh_Home("question");
    const QString working = Working_Folder(home);
    Write_File(working + "/a.wav", "RIFF");
    Write_File(working + "/.recovery.json", Journal_Naming({working + "/a.wav"}));
    Write_File(home + "/Music/mine.wav", "mine");
    Write_File(home + "/Music/song.wav", "song");

    QProcess child;
    kit::Start_Child(child, "child_discards_while_the_folder_is_swapped", kit::Child_Environment(home),
                     QProcess::MergedChannels);
    const auto stop = qScopeGuard([&child] { Stop(child); });
    QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the discarding start did not end within 30 s");
    const QString said = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(said.contains(working + " is no longer a real folder"), qPrintable(said));
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(Entries(home + "/Music"), (QStringList{"mine.wav", "song.wav"}));
    // The real folder, now under its other name, keeps its file, its journal and the lock the
    // child made: Discard emptied neither place.
    QCOMPARE(Entries(working + ".moved"), (QStringList{".recovery.json", ".tarnvale.lock", "a.wav"}));
}

void Test_Working_Folder::child_discards_while_the_folder_is_swapped()
{
    if (!Is_Child())
        QSKIP("run by a_folder_swapped_for_a_link_during_the_question_is_not_emptied");
    const QString working = Working_Folder();
    // A failed swap is only printed, since QVERIFY cannot return from the program's own call. The
    // parent then misses the message it expects and shows this output.
    Printing_Ask ask("Discard", [working] {
        if (!QFile::rename(working, working + ".moved") || !QFile::link(QDir::homePath() + "/Music", working))
            std::printf("the folder could not be swapped\n");
    });
    Install_Asker(&ask);
    Application app;
    app.Begin_Start_Up();
    app.Start_Up();
    // Reached only if Start_Up returns. The child would then end with 0, and the parent, which
    // expects 1, would fail and have this line to show.
    std::printf("the start went on\n");
}

void Test_Working_Folder::a_file_given_at_start_is_copied_out_from_any_depth_data()
{
    QTest::addColumn<QString>("given");   // ~: the HOME, @: its working folder
    QTest::addColumn<QString>("copy");
    QTest::newRow("in a subfolder") << "@/sub/y.wav" << "~/Documents/y.wav";
    // The copy takes the name that was given, link.wav, and not that of the file it leads to,
    // x.wav.
    QTest::newRow("through a link from outside") << "~/Music/link.wav" << "~/Documents/link.wav";
}

void Test_Working_Folder::a_file_given_at_start_is_copied_out_from_any_depth()
{
    QFETCH(QString, given);
    QFETCH(QString, copy);
    const QString home = Fresh_Home("given");
    const QString working = Working_Folder(home);
    const auto spelled = [&](QString text) {
        return text.replace("@", working).replace("~", home);
    };
    QDir().mkpath(working + "/sub");
    QDir().mkpath(home + "/Music");
    const QString tone = kit::Make_Wav("tone.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
    QVERIFY(QFile::copy(tone, working + "/sub/y.wav"));
    QVERIFY(QFile::copy(tone, working + "/x.wav"));
    QVERIFY(QFile::link(working + "/x.wav", home + "/Music/link.wav"));

    QProcess editor;
    Start_Editor(editor, {spelled(given)}, home);
    const auto stop = qScopeGuard([&editor] { Stop(editor); });
    // Waits until x.wav is gone and a single other wav has been written, which shows that the
    // folder was emptied and the given file converted after it had been copied out.
    QVERIFY2(kit::Wait_For([&working] {
                 // Started with a file, the editor writes no silent file.
                 const QStringList wavs = Top_Level_Wavs(working);
                 return wavs.size() == 1 && wavs.first() != "x.wav" && std::all_of(wavs.cbegin(), wavs.cend(), [&working](const QString& name) {
                            return File_Was_Written(working + "/" + name);
                        });
             }),
             "the editor did not convert the given file within 30 s");
    QCOMPARE(kit::Stats(spelled(copy)).seconds, 2.0);
    for (const QString& name : Top_Level_Wavs(working))
        QCOMPARE(kit::Stats(working + "/" + name).seconds, name == "silence.wav" ? 60.0 : 2.0);
    // Ending with an alert would also leave files behind, so the editor has to be still at work.
    QCOMPARE(editor.state(), QProcess::Running);
}

void Test_Working_Folder::a_file_that_cannot_be_copied_out_ends_the_start_before_anything_is_removed()
{
    if (Is_Child())
        QSKIP("a parent's test");
    const QString home = Fresh_Home("full");
    const QString given = Working_Folder(home) + "/sub/y.wav";
    QDir().mkpath(QFileInfo(given).path());
    QVERIFY(QFile::copy(kit::Make_Wav("y.wav", {"synth", "2", "sine", "440", "vol", "0.5"}), given));

    QProcess child;
    kit::Start_Child(child, "child_starts_on_a_full_disk", kit::Child_Environment(home), QProcess::MergedChannels);
    const auto stop = qScopeGuard([&child] { Stop(child); });
    QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the start did not end within 30 s");
    const QString said = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(said.contains(given + " is in the working folder " + Working_Folder(home) +
                           ", which is emptied at every start, and could not be copied out of it."),
             qPrintable(said));
    QCOMPARE(child.exitCode(), 1);
    // The given file is still whole at 2 s, so nothing was emptied after the failed copy, and the
    // next check shows that no partial y.wav stayed in ~/Documents.
    QCOMPARE(kit::Stats(given).seconds, 2.0);
    QCOMPARE(Entries(home + "/Documents"), QStringList{"Tarnvale"});
}

void Test_Working_Folder::child_starts_on_a_full_disk()
{
    if (!Is_Child())
        QSKIP("run by a_file_that_cannot_be_copied_out_ends_the_start_before_anything_is_removed");
    Printing_Ask ask("Close");
    Install_Asker(&ask);
    Application app;
    const QStringList given{Working_Folder() + "/sub/y.wav"};
    // No other editor may hold the folder, or the files would be handed to it and the copying out
    // would not be tried.
    QCOMPARE(app.Join_Running_Editor(given), Application::Joining::Alone);
    // Stands in for the full disk: a two-second wav is larger than 4096 bytes, so its copy cannot
    // be completed. The limit is set only now, after the earlier steps have written what they
    // need.
    const kit::File_Size_Limit full(4096);
    QStringList notices;
    app.Rescue_From_Working_Folder(given, notices);
    std::printf("the start went on\n");
}

void Test_Working_Folder::an_export_through_a_bind_mount_of_the_working_folder_is_refused()
{
    kit::Start_Application();
    const QString bound = QDir::homePath() + "/bound";
    QDir().mkpath(bound);
    // execute gives a negative number when mount cannot be run and its exit code when it refuses,
    // so both lead to the skip.
    if (QProcess::execute("mount", {"--bind", Tools().s_Output_Folder, bound}) != 0)
        QSKIP("a bind mount needs root; the comparison by device and inode is shown through a link above");
    // Must be undone even after a failed check: while the mount stands, removing the test's HOME
    // would reach the real working folder's files through it.
    const auto unmount = qScopeGuard([bound] { QProcess::execute("umount", {bound}); });
    Document* d = kit::Open_Document(kit::Make_Wav("kept.wav", {"synth", "1", "sine", "440"}));
    const QStringList files = kit::Working_Folder_Files();

    Alert_Catcher alerts;
    kit::Answer_Save_Panel(bound + "/kept.wav");
    Export_Dialog dialog(d);
    dialog.s_WAV_File_Path = d->Track().Current_File();
    dialog.OnUserOK();

    QCOMPARE(alerts.texts, QStringList{"Error"});
    // The message names the folder as the user chose it, through the mount, and not by the working
    // folder's own path.
    QCOMPARE(alerts.informativeTexts,
             QStringList{QString("The folder \"%1\" is emptied at every start of Tarnvale, so the export would be "
                                 "lost. Choose another folder.")
                             .arg(bound)});
    QCOMPARE(kit::Working_Folder_Files(), files);
}

// The folder is removed while an editor runs, and a second editor starts on the new
// one before the first runs a command: the first says so and ends, and leaves the
// second's lock and folder as they are.
void Test_Working_Folder::a_folder_taken_by_another_editor_ends_this_one()
{
    if (Is_Child())
        QSKIP("a parent's test");
    const QString home = Fresh_Home("taken");
    const QString working = Working_Folder(home);
    QProcess first;
    kit::Start_Child(first, "child_deletes_when_told", kit::Child_Environment(home), QProcess::MergedChannels);
    const auto stopFirst = qScopeGuard([&first] { Stop(first); });
    QByteArray said;
    // The output can arrive in pieces, so it is gathered until the whole line is there. The short
    // wait for reading is what brings new output in.
    QVERIFY2(kit::Wait_For([&] {
                 first.waitForReadyRead(100);
                 said += first.readAll();
                 return said.contains("ready\n");
             }),
             "the first editor did not open its track within 30 s");
    QVERIFY(QDir(working).removeRecursively());

    QProcess second;
    Start_Editor(second, {}, home);
    const auto stopSecond = qScopeGuard([&second] { Stop(second); });
    // The first editor is told to go on only once the second has its folder. Earlier, the first
    // would find no folder at all and make it again itself, which is the case of the last test.
    QVERIFY2(kit::Wait_For([&working] { return File_Was_Written(working + "/silence.wav"); }),
             "the second editor did not make its working folder within 30 s");
    // The line end is needed, since the child waits in fgets for a whole line.
    first.write("go\n");
    QVERIFY2(first.waitForFinished(kit::Longest_Wait_ms), "the first editor did not end within 30 s");
    said += first.readAll();
    QVERIFY2(said.contains("another Tarnvale works in the new one"), said.constData());
    QCOMPARE(first.exitCode(), 1);

    // getLockInfo reads who holds the lock without taking it. The process id must still be the
    // second editor's after the first has ended, which shows that the first did not remove or
    // replace the lock.
    qint64 pid = 0;
    QString host, application;
    QVERIFY(QLockFile(working + "/.tarnvale.lock").getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, second.processId());
    QCOMPARE(Top_Level_Wavs(working), QStringList{"silence.wav"});
    QCOMPARE(second.state(), QProcess::Running);
}

void Test_Working_Folder::child_deletes_when_told()
{
    if (!Is_Child())
        QSKIP("run by a_folder_taken_by_another_editor_ends_this_one");
    kit::Start_Application();
    Printing_Ask ask("Close");
    Install_Asker(&ask);
    Document* d = kit::Open_Document(kit::Make_Wav("mine.wav", {"synth", "4", "sine", "440", "vol", "0.5"}));
    Recovery_Journal::Flush();
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    // Blocks the whole child, event loop included, so it does nothing about the removed folder
    // until the command below. If the parent closes the pipe, fgets gives null and the check
    // fails.
    QVERIFY(std::fgets(line, sizeof line, stdin));
    // The first command after the removal, and so the point where the editor finds its folder held
    // by another and has to end. The line after it is printed only if it does not.
    Operation_Delete(d->Track());
    std::printf("the editor went on\n");
}

// The folder is removed while the editor runs; the next command makes it again and
// takes its lock again, so a later start hands its file over instead of working beside it.
void Test_Working_Folder::a_working_folder_made_again_is_held_again()
{
    if (Is_Child())
        QSKIP("a parent's test");
    Application& app = kit::Start_Application();
    Document* d = kit::Open_Document(kit::Make_Wav("lost.wav", {"synth", "4", "sine", "440", "vol", "0.5"}));
    Recovery_Journal::Flush();
    QVERIFY(QDir(app.s_Output_Folder).removeRecursively());

    Alert_Catcher alerts;
    Operation_Delete(d->Track());
    // value(0) gives an empty string when no alert came, so the check fails plainly instead of
    // reading past the end of the list.
    QCOMPARE(alerts.texts.value(0), QString("The working folder was made again."));
    qint64 pid = 0;
    QString host, application;
    QVERIFY(QLockFile(app.s_Output_Folder + "/.tarnvale.lock").getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    Recovery_Journal::Flush();
    QVERIFY(QFile::exists(Recovery_Journal::Path()));
    // The silent file went with the folder. QFile::copy does not overwrite, so this also requires
    // that the command has not already made one.
    QVERIFY(QFile::copy(kit::Make_Wav("silence.wav", {"trim", "0", "60"}), app.s_Silence_WAV_Path));

    const qsizetype before = Document_Controller::Instance().Documents().size();
    QProcess later;
    // Given this process's own HOME, so the later start looks for the same working folder and
    // finds the lock that was taken again.
    Start_Editor(later, {kit::Make_Wav("second.wav", {"synth", "3", "sine", "660", "vol", "0.25"})},
                 QDir::homePath());
    const auto stop = qScopeGuard([&later] { Stop(later); });
    // Polled and not waited for with waitForFinished, which would block this process's event loop
    // while it is the one that has to take the file over.
    QVERIFY2(kit::Wait_For([&later] { return later.state() == QProcess::NotRunning; }),
             "the later start did not hand its file over and end within 30 s");
    QCOMPARE(later.exitCode(), 0);
    QVERIFY2(kit::Wait_For([before] {
                 // The size is checked first, so constLast is not called on an empty list. The
                 // length of 3 s, within a millisecond, tells second.wav from the 4 s track that
                 // is already open.
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == before + 1 && open.constLast()->Track().Is_Loaded() &&
                        std::abs(open.constLast()->Track().Place().Length_Seconds() - 3.0) < 1e-3;
             }),
             "the handed-over file did not open in this editor within 30 s");
}

TARNVALE_TEST_MAIN(Test_Working_Folder)
#include "test_working_folder.moc"

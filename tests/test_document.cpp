// SPDX-License-Identifier: GPL-3.0-or-later
// Documents: opening, the edit history, the selection's cut points, the views.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Segment_Times.h"
#include "editing/Editing_Commands.h"
#include "media/Track_Opening.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {
// Makes an input file with ffmpeg in the inputs folder under the home directory and returns its
// path. The arguments must hold the source and the output options, because the path is appended
// last, where ffmpeg expects its output. A file left by an earlier call is removed first, as
// ffmpeg would not simply write over it.
QString Make_File(const QString& name, const QStringList& ffmpegArguments)
{
    const QString path = QDir::homePath() + "/inputs/" + name;
    QDir().mkpath(QDir::homePath() + "/inputs");
    QFile::remove(path);
    kit::Run("ffmpeg", QStringList{"-v", "error"} + ffmpegArguments + QStringList{path});
    return path;
}
}

// Drives documents as a user would, through menu entries, buttons and mouse events, and checks the
// history, the place in the track and the files on disk. Many checks rely on the selection a fresh
// track starts with, 40 to 60 % of its length. Loading can end after the call that began it, so
// tests wait on Is_Loaded() before they look at a track they opened through the menus.
class Test_Document : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    // Closing the documents keeps window counts of one test out of the next. The check comes last,
    // so answers used up during the closing count as used.
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void a_new_document_starts_from_silence()
    {
        Document* d = kit::New_Document();
        QCOMPARE(kit::Title_File_Name(d), QString("silence.wav"));
        QCOMPARE(d->Track().Current_File(), Application::Instance().s_Silence_WAV_Path);
        QCOMPARE(d->Track().Place().Whole_Seconds(), qint64(60));
        QCOMPARE(d->Track().Place().Length_Seconds(), 60.0);
        // QCOMPARE needs the same type on both sides, hence the cast. On 60 s of silence the
        // selection runs from 24 s to 36 s.
        QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 40.0f);
        QCOMPARE(float(d->Track().Place().Selection_End_Percent()), 60.0f);
        QCOMPARE(d->Track().Place().Play_Position_Seconds(), 0.0f);
        QVERIFY(kit::Ruler(d)->Shows_Audio());
        // The silence is itself the first history entry, so a fresh document has a length of 1,
        // not 0.
        QCOMPARE(d->Track().History_Length(), quint64(1));
        // 800 x 140 at the least, unless the screen has less room.
        const QSize room = d->screen()->availableGeometry().size();
        // On a screen 1024 wide the bound is min(800, 921) = 800; on one 800 wide it is min(800,
        // 720) = 720.
        QVERIFY(d->minimumSize().width() >= std::min(800, room.width() * 9 / 10) && d->minimumSize().height() >= 140);
        QVERIFY(d->frameGeometry().width() <= room.width());
        QCOMPARE(kit::Plot(d)->Opacity(), 0.5);
        QCOMPARE(kit::Plot(d)->Waveform_Colour(), QColor::fromRgbF(0, 1, 0, 1));
    }

    void toolbar_states_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("before the first track") << false;
        QTest::newRow("loaded") << true;
    }
    // Checks the buttons once while the new document is still without a track and once after
    // loading. QTRY_VERIFY handles events just as long as its condition is false, so the unloaded
    // row goes on to its checks as soon as the buttons show that state.
    void toolbar_states()
    {
        QFETCH(bool, loaded);
        kit::Start_Application();
        Document* d = Document_Controller::Instance().New_Document();
        if (loaded)
            QTRY_VERIFY(d->Track().Is_Loaded());
        else
            QTRY_VERIFY(!d->Commands().Button(Toolbar_Action::Play)->isEnabled() && d->Commands().Button(Toolbar_Action::Record)->isEnabled());
        // These stay enabled in both rows. Paste is among them although this test copies nothing
        // first.
        const QList<QAction*> always = {d->Commands().Button(Toolbar_Action::Record), d->Commands().Button(Toolbar_Action::Sound_Preferences), d->Commands().Button(Toolbar_Action::Paste)};
        // A new track has no step to undo or redo.
        const QList<QAction*> never = {d->Commands().Button(Toolbar_Action::Undo), d->Commands().Button(Toolbar_Action::Redo)};
        // These need a track to act on, so their state must equal the row's flag: disabled before
        // loading, enabled after it.
        const QList<QAction*> whenLoaded = {d->Commands().Button(Toolbar_Action::Play), d->Commands().Button(Toolbar_Action::Zoom_In), d->Commands().Button(Toolbar_Action::Zoom_Out), d->Commands().Button(Toolbar_Action::Save), d->Commands().Button(Toolbar_Action::Copy),
                                            d->Commands().Button(Toolbar_Action::Cut), d->Commands().Button(Toolbar_Action::Delete), d->Commands().Button(Toolbar_Action::Tools)};
        for (QAction* a : always)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        for (QAction* a : whenLoaded)
            QCOMPARE(a->isEnabled(), loaded);
        for (QAction* a : never)
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Nothing is playing or being recorded in either row, so there is nothing to pause or
        // stop.
        QVERIFY(!d->Commands().Button(Toolbar_Action::Pause)->isEnabled() && !d->Commands().Button(Toolbar_Action::Stop)->isEnabled());
        // The unloaded row gets here with its track still on the way; waiting keeps cleanup() from
        // closing the document in the middle of loading.
        QTRY_VERIFY(d->Track().Is_Loaded());
    }

    // Each window shows what it was made for, whichever of them fills itself first.
    void file_new_then_file_open_each_window_shows_its_own()
    {
        const QString wav = Make_File("chosen.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-ac", "2"});
        // The answer has to be in place before OnMenuOpen() asks for a file, since an unanswered
        // panel fails the test.
        kit::Answer_Open_Panel(wav);
        // Counting first lets mid(before) pick out just the documents made here, in the order of
        // their making.
        const qsizetype before = Document_Controller::Instance().Documents().size();
        Application::Instance().OnMenuNew();
        // Nothing waits between the two calls, so the second window is made while the first may
        // still be loading. That is the case in which one window could end up with the other's
        // track.
        Application::Instance().OnMenuOpen();
        const QList<Document*> made = Document_Controller::Instance().Documents().mid(before);
        // A failed QCOMPARE leaves the function, so made[0] and made[1] below are read just when
        // both exist.
        QCOMPARE(made.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(made[0]->Track().Is_Loaded() && made[1]->Track().Is_Loaded(), 20000);
        QCOMPARE(made[0]->Track().Current_File(), Application::Instance().s_Silence_WAV_Path);
        QCOMPARE(made[1]->Track().Source_Path(), wav);
    }

    // An MP3 is turned into a WAV in the working folder. The document edits that WAV, yet still
    // remembers the MP3 as its source.
    void file_open_converts_an_mp3()
    {
        const QString mp3 = Make_File("song.mp3", {"-f", "lavfi", "-i", "sine=frequency=440:duration=205.87", "-ac", "2", "-ar", "22050"});
        kit::Answer_Open_Panel(mp3);
        Application::Instance().OnMenuOpen();
        Document* d = Document_Controller::Instance().Documents().constLast();
        QTRY_VERIFY_WITH_TIMEOUT(d->Track().Is_Loaded(), 20000);
        // The title is the name of the converted file, a timestamp with an optional counter such
        // as "-2", and not "song".
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d(-\\d+)?\\.wav$").match(kit::Title_File_Name(d)).hasMatch(),
                 qPrintable(kit::Title_File_Name(d)));
        QCOMPARE(d->Track().Source_Extension(), QString("mp3"));
        QCOMPARE(d->Track().Source_Path(), mp3);
        QCOMPARE(d->Track().History_Length(), quint64(1));
        // The whole seconds are cut off, not rounded: 205.87 gives 205.
        QCOMPARE(d->Track().Place().Whole_Seconds(), qint64(205));
        const Segment_Times cut = d->Track().Calculate_Segment_Variables();
        // 40 % of 205.87 s is 82.35 s. Had the cut been worked out from the 205 whole seconds it
        // would be 82.00 s, outside the tolerance; the 0.05 s leaves room for a slight change of
        // length in MP3 coding.
        QVERIFY2(qAbs(cut.f_StartSelection - 82.35f) < 0.05f, qPrintable(QString::number(cut.f_StartSelection)));
        QVERIFY2(qAbs(cut.f_EndSelection - 123.52f) < 0.05f, qPrintable(QString::number(cut.f_EndSelection)));
        const kit::Audio_Stats converted = kit::Stats(d->Track().Current_File());
        // The conversion has to keep the rate and channel count of the source, here 22050 Hz,
        // instead of bringing every file to 44100 Hz.
        QCOMPARE(converted.sampleRate, 22050);
        QCOMPARE(converted.channels, 2);
    }

    void size_text_of_the_source()
    {
        const QString path = QDir::homePath() + "/inputs/tiny.wav";
        QDir().mkpath(QFileInfo(path).path());
        // "980s" means 980 samples. At one byte each, after a 44-byte WAV header, they make 1024
        // bytes.
        kit::Run("sox", {"-r", "8000", "-c", "1", "-n", "-r", "8000", "-c", "1", "-b", "8", path, "synth", "980s", "sine", "440"});
        QFile file(path);   // 1024 bytes of WAV and one byte more
        QVERIFY(file.open(QIODevice::Append));
        // The length is given because a string that starts with a zero byte counts as empty and
        // nothing would be written.
        file.write("\0", 1);
        file.close();
        // Guards the arithmetic: if sox wrote a longer header, this check fails here instead of
        // the size text below.
        QCOMPARE(QFileInfo(path).size(), qint64(1025));
        Document* d = kit::Open_Document(path);
        // 1025 / 1024 is 1.00098, which two decimals show as 1.00. The unit is thus 1024 bytes.
        QCOMPARE(d->Track().Source_Size_Text(), QString("1.00 KB"));
    }

    void cancelled_open_data()
    {
        QTest::addColumn<bool>("hasTrack");
        QTest::newRow("new document") << false;
        QTest::newRow("document with a track") << true;
    }
    // Cancelling the open panel must leave a document as it was. One row opens from a document
    // with a changed track, the other makes a new document, which then keeps its silence.
    void cancelled_open()
    {
        QFETCH(bool, hasTrack);
        Document* d = nullptr;
        QStringList history;
        if (hasTrack) {
            d = kit::Open_Document(kit::Make_Wav("keep.wav", {"synth", "3", "sine", "440"}));
            // The commit makes the track a changed one, which is what brings up the question about
            // exporting.
            d->Track().Commit_New_WAV(kit::Edit_Result(2));
            history = d->Track().History();
            // An empty path stands for a panel that was cancelled.
            kit::Answer_Open_Panel(QString());
            // The changed track is let go, and the panel is then cancelled.
            Alert_Catcher alerts(QStringList{"Close Without Exporting"});
            kit::Trigger(d, "btnOpen");
            QCOMPARE(alerts.texts, QStringList{"Export the changes to keep.wav before closing?"});
        } else {
            kit::Answer_Open_Panel(QString());
            Application::Instance().OnMenuOpen();
            d = Document_Controller::Instance().Documents().constLast();
            QTRY_VERIFY_WITH_TIMEOUT(d->Track().Is_Loaded(), 10000);
            // With no file chosen, the new document falls back to the silence track as its one
            // history entry.
            history = {Application::Instance().s_Silence_WAV_Path};
        }
        QCOMPARE(d->Track().History(), history);
        // The list alone is not enough: the files it names must still be on disk, or a later undo
        // would have nothing to load.
        for (const QString& file : history)
            QVERIFY(QFileInfo::exists(file));
    }

    // A question that nothing answers fails the test at once and is cancelled, so no
    // test can wait on a window that never gets an answer.
    void an_unanswered_question_fails_at_once()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("asked.wav", {"synth", "1", "sine", "440"}));
        const QStringList history = d->Track().History();
        // The expected failure is the one raised when the panel finds no answer. If none were
        // raised, the expectation would fall on the QCOMPARE below, whose pass Qt Test then
        // reports as an unexpected one, so the test fails either way.
        QEXPECT_FAIL("", "no answer to the open panel is scripted", Continue);
        Open_And_Select_An_Audio_File(d->Track(), d);
        QCOMPARE(d->Track().History(), history);
    }

    void unreadable_files_are_refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasTrack");
        QTest::newRow("text as mp3, new document") << QByteArray("not audio at all\n") << false;
        QTest::newRow("empty file, loaded document") << QByteArray() << true;
        // The length 16 is passed because the bytes contain zeros, at which a plain C string would
        // end. The data stops right after the name of the format chunk.
        QTest::newRow("truncated wav, loaded document") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) << true;
    }
    // A file that cannot be read must be refused with one alert that names it, and leave both
    // history and working folder as they were. The three contents share one .mp3 name, so even the
    // WAV header comes under an extension that does not match it.
    void unreadable_files_are_refused()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasTrack);
        const QString path = QDir::homePath() + "/inputs/broken.mp3";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Document* d = hasTrack ? kit::Open_Document(kit::Make_Wav("good.wav", {"synth", "2", "sine", "440"}))
                               : kit::New_Document();
        const QStringList history = d->Track().History();
        // Taken after the document has its track, so that the files of its own loading are part of
        // the comparison.
        const QStringList before = kit::Working_Folder_Files();
        Alert_Catcher alerts;
        QVERIFY(!Open_Audio_File(d->Track(), path));
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY(alerts.informativeTexts.first().contains("broken.mp3"));
        QCOMPARE(d->Track().History(), history);
        // Equal listings show that the refused file left no partly converted WAV behind.
        QCOMPARE(kit::Working_Folder_Files(), before);
    }

    // Committing after an undo replaces the steps that could have been redone and deletes their
    // files, except a file the clipboard still points to.
    void history_drops_the_redo_tail()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("h.wav", {"synth", "1", "sine", "440"}));
        QStringList commits;
        for (int i = 0; i < 3; ++i) {
            commits << kit::Edit_Result(1 + i);
            d->Track().Commit_New_WAV(commits.last());
        }
        // The opened track is entry 0 and the three commits are entries 1 to 3, so the length is 4
        // and the position 3.
        QCOMPARE(d->Track().History_Length(), quint64(4));
        QCOMPARE(d->Track().History_Position(), qint64(3));
        d->Track().Operation_Undo();
        d->Track().Operation_Undo();
        QCOMPARE(d->Track().History_Position(), qint64(1));
        QCOMPARE(d->Track().Current_File(), commits[0]);
        // commits[0] was made one second long, so this shows that undo reloads the length along
        // with the file.
        QCOMPARE(d->Track().Place().Whole_Seconds(), qint64(1));
        Application::Instance().s_Copied_WAV_File = commits[2];   // the clipboard keeps its file
        const QString fresh = kit::Edit_Result(5);
        d->Track().Commit_New_WAV(fresh);
        // Entries 2 and 3 go and the fresh file takes place 2: the opened track, commits[0],
        // fresh.
        QCOMPARE(d->Track().History_Length(), quint64(3));
        QCOMPARE(d->Track().History_Position(), qint64(2));
        QCOMPARE(d->Track().History().at(2), fresh);
        QVERIFY(!QFileInfo::exists(commits[1]));
        QVERIFY(QFileInfo::exists(commits[2]));
        // The clipboard belongs to the application, not to the document, so it is emptied here to
        // keep it from reaching the tests that follow.
        Application::Instance().s_Copied_WAV_File.clear();
    }

    // Redo on the last entry and undo on the first keep the file, yet still load it again and put
    // the play position back to 0.
    void undo_and_redo_at_the_ends_reload_and_rewind()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("ends.wav", {"synth", "4", "sine", "440"}));
        const QString first = d->Track().Current_File();
        d->Track().Commit_New_WAV(kit::Edit_Result(2));
        const QString last = d->Track().Current_File();
        // The position is moved off 0 first, since otherwise the rewind would not show.
        d->Track().Place().Set_Play_Position_Seconds(1.5f);
        d->Track().Operation_Redo();
        QCOMPARE(d->Track().Current_File(), last);
        QCOMPARE(d->Track().Place().Play_Position_Seconds(), 0.0f);
        d->Track().Operation_Undo();
        d->Track().Place().Set_Play_Position_Seconds(1.5f);
        // The undo before this one already reached entry 0, so this call meets the start of the
        // history.
        d->Track().Operation_Undo();
        QCOMPARE(d->Track().Current_File(), first);
        QCOMPARE(kit::Title_File_Name(d), QFileInfo(first).fileName());
        QCOMPARE(d->Track().Place().Play_Position_Seconds(), 0.0f);
        QCOMPARE(d->Track().History_Length(), quint64(2));
    }

    // New_Document() returns before its first track is in, so for a while the history is empty.
    // Undo and redo have no entry to go to then and must leave the list alone.
    void undo_before_any_track_does_nothing()
    {
        kit::Start_Application();
        Document* d = Document_Controller::Instance().New_Document();
        QVERIFY(d->Track().History().isEmpty());
        d->Track().Operation_Undo();
        d->Track().Operation_Redo();
        QVERIFY(d->Track().History().isEmpty());
        QTRY_VERIFY(d->Track().Is_Loaded());
    }

    // Working_File_Name() yields a name without a file behind it, as when a tool fails to write
    // its result. The commit must report this once and keep the history and title.
    void a_missing_result_is_never_committed()
    {
        Document* d = kit::New_Document();
        Alert_Catcher alerts;
        d->Track().Commit_New_WAV(Working_File_Name("never-written", ""));
        QCOMPARE(alerts.Count(), 1);
        QCOMPARE(d->Track().History_Length(), quint64(1));
        QCOMPARE(kit::Title_File_Name(d), QString("silence.wav"));
    }

    // Loading another track clears the old history from disk, but a file that another document's
    // history holds must survive, or that document would lose a step.
    void loading_a_track_removes_the_old_history_but_not_shared_files()
    {
        Document* other = kit::New_Document();
        Document* d = kit::New_Document();
        const QString first = kit::Edit_Result(1);
        const QString shared = kit::Edit_Result(1);
        d->Track().Commit_New_WAV(first);
        d->Track().Commit_New_WAV(shared);
        // Now both histories name the shared file, while the first result is held by d alone.
        other->Track().Commit_New_WAV(shared);
        QVERIFY(Open_Audio_File(d->Track(), kit::Make_Wav("new.wav", {"synth", "1", "sine", "440"})));
        QCOMPARE(d->Track().History_Length(), quint64(1));
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(shared));
        // The silence file was entry 0 of both documents and serves each new document, so it must
        // outlast every history that names it.
        QVERIFY(QFileInfo::exists(Application::Instance().s_Silence_WAV_Path));
        QVERIFY(QFileInfo::exists(d->Track().Current_File()));
    }

    void segment_times_data()
    {
        // Samples at 44100 Hz.
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("position");
        // The seven texts follow the order in which segment_times() lists the fields: start, end,
        // position, then the lengths of the selection, after its end, after its start and after
        // the position.
        QTest::addColumn<QStringList>("texts");
        // The selection's length is 59.510998 - 27.639002 = 31.871996. Rounding its 1405555
        // samples directly would give 31.871995, one microsecond off the two printed ends.
        QTest::newRow("83 s, 33.3-71.7 %") << qint64(3660300) << qint64(1218880) << qint64(2624435) << qint64(1345050)
                                           << QStringList{"00:00:27.639002", "00:00:59.510998", "00:00:30.500000",
                                                          "00:00:31.871996", "00:00:23.489002", "00:00:55.360998",
                                                          "00:00:52.500000"};
        // Every length is the distance between two texts, so the pieces meet on their samples.
        QTest::newRow("3.1337 s, 40-60 %") << qint64(138197) << qint64(55279) << qint64(82918) << qint64(0)
                                           << QStringList{"00:00:01.253492", "00:00:01.880227", "00:00:00.000000",
                                                          "00:00:00.626735", "00:00:01.253492", "00:00:01.880227",
                                                          "00:00:03.133719"};
        // Round figures: selection 4 to 6 s, position 2.5 s. That leaves 2 s selected, 4 s after
        // the end, 6 s after the start and 7.5 s after the position.
        QTest::newRow("10 s") << qint64(441000) << qint64(176400) << qint64(264600) << qint64(110250)
                              << QStringList{"00:00:04.000000", "00:00:06.000000", "00:00:02.500000", "00:00:02.000000",
                                             "00:00:04.000000", "00:00:06.000000", "00:00:07.500000"};
        // With both ends at 5 s the selection's length is zero, and the stretches after its start
        // and after its end are equal.
        QTest::newRow("empty selection") << qint64(441000) << qint64(220500) << qint64(220500) << qint64(0)
                                         << QStringList{"00:00:05.000000", "00:00:05.000000", "00:00:00.000000",
                                                        "00:00:00.000000", "00:00:05.000000", "00:00:05.000000",
                                                        "00:00:10.000000"};
        // The inputs lie at -2 s, 13 s and 12 s on a 10 s track. They are clamped to 0, 10 and 10
        // s, so no length comes out negative.
        QTest::newRow("outside the track") << qint64(441000) << qint64(-88200) << qint64(573300) << qint64(529200)
                                           << QStringList{"00:00:00.000000", "00:00:10.000000", "00:00:10.000000",
                                                          "00:00:10.000000", "00:00:00.000000", "00:00:10.000000",
                                                          "00:00:00.000000"};
        // Start and end are given as 6 s and 4 s and come back sorted, 4 s first.
        QTest::newRow("ends in either order") << qint64(441000) << qint64(264600) << qint64(176400) << qint64(0)
                                              << QStringList{"00:00:04.000000", "00:00:06.000000", "00:00:00.000000",
                                                             "00:00:02.000000", "00:00:04.000000", "00:00:06.000000",
                                                             "00:00:10.000000"};
    }
    void segment_times()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, position);
        QFETCH(QStringList, texts);
        const Segment_Times s = Calculate_Segment_Times(length, 44100, start, end, position);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators of macro arguments.
        QCOMPARE((QStringList{s.sStartSelection, s.sEndSelection, s.sCurrentPosition, s.sDurationSelection,
                              s.sDurationLastSegment, s.sDurationSegmentAfterStartSelection,
                              s.sDurationSegmentAfterCurrentPosition}),
                 texts);
        QCOMPARE(s.sStart, QString("00:00:00.000000"));
        // The sample counts must be sorted and clamped like the texts. For the row outside the
        // track this is 441000 - 0, the whole length.
        QCOMPARE(s.i_EndSelection - s.i_StartSelection, std::clamp<qint64>(std::max(start, end), 0, length) -
                                                            std::clamp<qint64>(std::min(start, end), 0, length));
    }

    // The default selection is 20 % of 10.57 s, or 2.114 s, so 8.456 s must remain. If the
    // fraction after the tenth second were lost, about 7.886 s would be left.
    void delete_keeps_the_fraction_at_the_end()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("fraction.wav", {"synth", "10.57", "sine", "440"}));
        QCOMPARE(d->Track().Place().Whole_Seconds(), qint64(10));
        QCOMPARE(d->Track().Place().Length_Seconds(), 10.57);
        Operation_Delete(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(2));
        const double left = kit::Stats(d->Track().Current_File()).seconds;
        QVERIFY2(qAbs(left - (10.57 - 2.114)) <= 0.02, qPrintable(QString::number(left)));
    }

    // At 0.9 s the whole-second count is 0, so anything that worked with it would have no length
    // to divide by or cut from. Marker and cut must both use the exact length.
    void a_short_clip_shows_its_marker_and_can_be_cut()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("short.wav", {"synth", "0.9", "sine", "440"}));
        QCOMPARE(d->Track().Place().Whole_Seconds(), qint64(0));
        d->show();
        // The window has to be on screen before its picture is taken, so that the layout has given
        // the view its real width.
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->Track().Place().Set_Play_Position_Seconds(0.45f);
        kit::Wave(d)->repaint();
        const QImage picture = kit::Wave(d)->grab().toImage();
        // 0.45 s of 0.9 s is half the track, so the marker belongs at half the plot's width.
        const int x = int(kit::Wave(d)->Plot_Width() / 2);
        const QColor marker = picture.pixelColor(x, picture.height() / 3);
        QVERIFY2(marker.red() > 100 && marker.blue() < 50, qPrintable(marker.name()));   // red under the half-transparent plot
        Operation_Cut(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(2));
        // The default selection takes 20 % of 0.9 s: 0.18 s goes to the clipboard and 0.72 s
        // stays.
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 0.72) < 0.02);
        QVERIFY(qAbs(kit::Stats(Application::Instance().s_Copied_WAV_File).seconds - 0.18) < 0.02);
    }

    // A click near the bottom edge moves the play position, while a press at half height takes
    // hold of the selection.
    void press_and_drag_on_the_waveform()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440"}));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        View_Audio_Wave* view = kit::Wave(d);
        const int W = int(view->Plot_Width());
        const int middleY = view->height() / 2;
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(W / 2, view->height() - 5));
        // Half the width of a 10 s track is 5 s; the tolerance allows for whole pixels.
        QVERIFY(qAbs(view->Place().Play_Position_Seconds() - 5.0f) < 0.02f);
        // The press lands on the start of the 40 to 60 % selection and picks up that edge.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(W * 0.4), middleY));
        QTest::mouseMove(view, QPoint(int(W * 0.8), middleY));
        // The start has been dragged to 80 % past the end at 60 %. The two may stand in reverse
        // while the button is down.
        QVERIFY(float(view->Place().Selection_Start_Percent()) > float(view->Place().Selection_End_Percent()));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(int(W * 0.8), middleY));
        // The release sorts them, so 80 and 60 become a selection from 60 to 80 %.
        QVERIFY(qAbs(float(view->Place().Selection_Start_Percent()) - 60.0f) < 0.5f);
        QVERIFY(qAbs(float(view->Place().Selection_End_Percent()) - 80.0f) < 0.5f);
    }

    // Every view must be the visible width times the zoom factor, or the ruler would no longer
    // line up with the waveform beneath it.
    void zoom_widens_the_views_together()
    {
        Document* d = kit::New_Document();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const int S = kit::Scroll_Area(d)->viewport()->width();
        // A new document is at factor 1, the lowest, so zooming out changes nothing.
        kit::Trigger(d, "menuZoomOut");
        QCOMPARE(d->Zoom_Factor(), quint64(1));
        QCOMPARE(kit::Wave(d)->width(), S);
        for (int i = 0; i < 3; ++i)
            d->Commands().Button(Toolbar_Action::Zoom_In)->trigger();
        // Each step adds 1: three steps lead from 1 to 4.
        QCOMPARE(d->Zoom_Factor(), quint64(4));
        QCOMPARE(kit::Wave(d)->width(), 4 * S);
        QCOMPARE(kit::Ruler(d)->width(), 4 * S);
        QCOMPARE(kit::Ruler_And_Wave(d)->width(), 4 * S);
        QCOMPARE(kit::Wave(d)->Plot_Width(), float(4 * S));
        const auto wide = Ruler_Labels(true, 60.0, 4 * S);
        const auto narrow = Ruler_Labels(true, 60.0, S);
        // Makes sure there is a first label before it is read below.
        QVERIFY(wide.size() > 1 && narrow.size() > 1);
        // 60 s on four widths has the same scale as 15 s on one, so the first labels must read
        // alike.
        QCOMPARE(wide[0].text, Ruler_Labels(true, 15.0, S)[0].text);
        QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 40.0f);
    }

    // The drag events are built by hand and sent straight to the document window. A drop must open
    // the file in a document of its own, which is why there are two afterwards.
    void dropped_files_open_in_new_documents()
    {
        Document* d = kit::New_Document();
        const QString dropped = kit::Make_Wav("dropped.wav", {"synth", "1.5", "sine", "440"});
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(d, &enter);
        // Without an accepted enter event a real drag would not go on to deliver its drop.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(d, &drop);
        QCOMPARE(Document_Controller::Instance().Documents().size(), 2);
        Document* opened = Document_Controller::Instance().Documents().constLast();
        QTRY_VERIFY_WITH_TIMEOUT(opened->Track().Is_Loaded(), 10000);
        QCOMPARE(opened->Track().Source_Path(), dropped);
        QCOMPARE(opened->Track().Place().Length_Seconds(), 1.5);
    }

    // The colour is set on the document but drawn by the plot, so the plot is asked whether it
    // arrived.
    void waveform_colour_is_the_chosen_colour()
    {
        Document* d = kit::New_Document();
        d->Set_Waveform_Colour(QColor(200, 30, 90));
        QCOMPARE(kit::Plot(d)->Waveform_Colour(), QColor(200, 30, 90));
    }

    void the_waveform_arrives_for_the_current_file()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("loud.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
        // The values come in after the track has loaded, hence the wait. If it fails the test ends
        // here, so max_element() below is not applied to an empty list.
        QTRY_COMPARE(kit::Plot(d)->Values().size(), 1024);
        const float peak = *std::max_element(kit::Plot(d)->Values().begin(), kit::Plot(d)->Values().end());
        // A full-scale sine at volume 0.5 peaks at 0.5, so the values are shares of full scale.
        QVERIFY(qAbs(peak - 0.5f) < 0.02f);
    }
};

TARNVALE_TEST_MAIN(Test_Document)
#include "test_document.moc"

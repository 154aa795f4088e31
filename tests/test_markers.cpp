// SPDX-License-Identifier: GPL-3.0-or-later
// Named markers through the real tools: they keep their sample through every edit, undo
// and redo, survive a crash in the journal, and the ruler and the keys move them.
#include "Child_Process.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "editing/Window_Rename_Marker.h"
#include "editing/Window_Silence_Insert.h"
#include "platform/Parameter_Dialog.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {
// At converts with this rate, so every position in the tests is a sample count at 44100 per
// second: 2 s is sample 88200. A test file made at another rate would miss each of the exact
// comparisons.
constexpr qint64 Rate = 44100;

qint64 At(double seconds)
{
    // The cast cuts off any fraction of a sample. The values used here come out whole, such as 2.5
    // s as 110250, and 0.01 s gives the tolerance of 441 samples.
    return qint64(seconds * Rate);
}

QList<qint64> Samples(const Document* d)
{
    QList<qint64> samples;
    // The order of the list is kept, not sorted, so comparing the result also checks that the
    // track holds its markers in order of position.
    for (const Named_Marker& marker : d->Track().Named_Markers())
        samples << marker.sample;
    return samples;
}

// Markers at 2, 5 and 8 s of a 10 s tone; the selection 4–6 s, the play position at 5 s.
Named_Marker_List Three_Markers()
{
    // One marker before the selection, one in its middle and one after it show the three ways an
    // edit can treat a marker. "Verse" also sits exactly on the play position, which makes it the
    // tie when something is inserted there.
    return {{"Intro", At(2)}, {"Verse", At(5)}, {"Outro", At(8)}};
}

// A clipboard of one second, where a copy would leave it.
void One_Second_On_Clipboard()
{
    const QString clip = Working_File_Name(Unique_Timestamp(), QString());
    // Exactly 44100 frames, so a paste must move the markers after it by exactly one second and
    // the rows for it can ask for a tolerance of 0.
    kit::Run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", clip, "synth", "1", "sine", "330"});
    // The clip is put here directly and not by the copy command, which would take the 2 s
    // selection and leave no way to tell a paste of the clip by its length.
    Application::Instance().s_Copied_WAV_File = clip;
}

// Answers the command's parameter dialog with these controls and OK.
void Answer_Form(const QVariantMap& controls)
{
    // The answer has to be registered before the command is triggered, because the dialog opens
    // while the command runs. The controls are captured by value: this function has returned by
    // the time the dialog appears.
    kit::Answers().Next_Dialog([controls](QDialog* dialog) {
        auto* form = dynamic_cast<Parameter_Dialog*>(dialog);
        if (!form)
            return false;
        // A control that is not found only gives a warning in the log; OK is still pressed, so the
        // command runs with whatever the dialog then holds.
        const QStringList missing = kit::Fill_Controls(form, controls);
        if (!missing.isEmpty())
            qWarning("not in the dialog: %s", qPrintable(missing.join(", ")));
        form->findChild<QPushButton*>("btnOK")->click();
        return true;
    });
}

// The macros here leave only this function when they fail, not the test that called it. A caller
// that has more to do must look at currentTestFailed() and return by itself.
void Compare_Near(const QList<qint64>& actual, const QList<qint64>& expected, qint64 tolerance)
{
    // The sizes come first because the loop uses the same index for both lists; a marker lost by
    // an edit would otherwise be read past the end.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(qAbs(actual[i] - expected[i]) <= tolerance,
                 qPrintable(QString("marker %1 at %2, expected %3").arg(i).arg(actual[i]).arg(expected[i])));
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, so moving the crash test down
// would change what runs before its children. The two child_ slots do their work only in a process
// started by that test and skip themselves elsewhere.
class Test_Markers : public QObject {
    Q_OBJECT
private slots:
    // First: the recovery runs in children of their own, before this process starts an
    // editor that would hold the working folder.
    void the_journal_brings_markers_back_after_a_crash();
    void child_marks_then_dies();
    void child_recovers_the_marks();

    void init();
    void cleanup();
    void markers_follow_every_edit_data();
    void markers_follow_every_edit();
    void trimming_silence_moves_the_markers_with_the_audio_data();
    void trimming_silence_moves_the_markers_with_the_audio();
    void marker_steps_share_the_file_and_keep_it();
    void m_adds_a_marker_at_the_play_position();
    void ctrl_with_the_position_keys_jumps_between_markers();
    void dragging_a_flag_moves_its_marker();
    void rename_and_remove_work_on_the_marker_at_or_before_the_position();

private:
    // Path of the 10 s tone the editing tests open. It stays empty in a child process, which makes
    // its own sound.
    QString m_Ten;
};

void Test_Markers::the_journal_brings_markers_back_after_a_crash()
{
    // Without this a child that ran the whole class would start children of its own.
    if (kit::Is_Child())
        QSKIP("a parent's test");
    // Clears what an earlier run left under Documents, so the second child meets only what the
    // first one leaves.
    QDir(QDir::homePath() + "/Documents").removeRecursively();
    int exitCode = 0;
    QProcess::ExitStatus status = QProcess::NormalExit;
    kit::Run_Child("child_marks_then_dies", kit::Child_Environment(), exitCode, status);
    // A child killed by a signal counts as a crash for QProcess, while a failed check in it ends
    // in a normal exit. So this also proves that the child got as far as its last line.
    QCOMPARE(status, QProcess::CrashExit);
    // The child's output becomes the failure message, since its own checks are not seen by this
    // process.
    const QByteArray said = kit::Run_Child("child_recovers_the_marks", kit::Child_Environment(), exitCode, status);
    QVERIFY2(status == QProcess::NormalExit && exitCode == 0, said.constData());
}

void Test_Markers::child_marks_then_dies()
{
    if (!kit::Is_Child())
        QSKIP("run by the_journal_brings_markers_back_after_a_crash");
    kit::Start_Application();
    Document* d = kit::Open_Document(kit::Make_Wav("crash.wav", {"synth", "10", "sine", "440"}));
    // The selection is given in percent and the position in seconds: 40 to 60 % of 10 s is 4 to 6
    // s, with the play position at 2 s for the first marker.
    kit::Place(d, 40, 60, 2);
    kit::Trigger(d, "menuAddMarker");
    d->Track().Place().Set_Play_Position_Seconds(5);
    kit::Trigger(d, "menuAddMarker");
    d->Track().Place().Set_Play_Position_Seconds(8);
    kit::Trigger(d, "menuAddMarker");
    // Removes 4 to 6 s: the marker at 5 s goes with the audio and the one at 8 s moves back by 2 s
    // to 6 s. That makes a fourth step after the three markers, which the recovery must bring back
    // too.
    kit::Trigger(d, "delete");
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(6)}));
    // SIGKILL cannot be caught, so no destructor and no exit handler runs after it. Whatever the
    // journal has not written out by now is lost to the second child.
    Recovery_Journal::Flush();
    ::kill(::getpid(), SIGKILL);
}

void Test_Markers::child_recovers_the_marks()
{
    if (!kit::Is_Child())
        QSKIP("run by the_journal_brings_markers_back_after_a_crash");
    Application app;
    app.Begin_Start_Up();
    // The catcher must be in place before Start_Up, which puts the question about the lost work;
    // it answers with "Recover".
    Alert_Catcher alerts({"Recover"});
    QVERIFY(app.Start_Up());
    // The recovered track loads after Start_Up has returned, so this waits for it. The size is
    // tested first, which keeps open[0] from reading an empty list.
    QVERIFY2(kit::Wait_For([] {
                 const QList<Document*> open = Document_Controller::Instance().Documents();
                 return open.size() == 1 && open[0]->Track().Is_Loaded();
             }),
             "the recovered document did not load within 30 s");
    Document* d = Document_Controller::Instance().Documents().constFirst();
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(6)}));
    // The add command numbered the markers 1, 2 and 3. "Marker 2" went with the deleted piece, so
    // the second one left must still be called "Marker 3" and not be numbered anew.
    QCOMPARE(d->Track().Named_Markers().at(1).name, QString("Marker 3"));
    // Each entry of the history has its own: before the delete, all three.
    d->Track().Operation_Undo();
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5), At(8)}));
    // This takes back the third added marker, a step that changed no audio; the journal has to
    // keep such steps as well.
    d->Track().Operation_Undo();
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5)}));
    kit::Close_All_Documents();
}

void Test_Markers::init()
{
    // Only after the crash test: an editor of this process would hold the folder its
    // children work in.
    if (m_Ten.isEmpty() && !kit::Is_Child())
        m_Ten = kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440", "vol", "0.5"});
}

void Test_Markers::cleanup()
{
    kit::Close_All_Documents();
    // An answer that no dialog used up would otherwise wait for the next test or data row and
    // press OK in a dialog of that one.
    kit::Answers().Drop_Dialog_Answers();
}

void Test_Markers::markers_follow_every_edit_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantMap>("dialog");   // the controls of the dialog the command asks, if any
    QTest::addColumn<QList<qint64>>("expected");
    // Zero asks for the exact sample. The rows that stretch or shrink audio allow At(0.01), which
    // is 441 samples.
    QTest::addColumn<qint64>("tolerance");     // for the effects that change the length
    const QVariantMap none;
    const QVariantMap oneSecond{{"textLengthInMS", "1000"}};
    const QList<qint64> unchanged{At(2), At(5), At(8)};
    // The selection is 4 to 6 s: 5 s lies inside and goes, 8 s moves back by the 2 s removed, and
    // 2 s lies before it and stays.
    QTest::newRow("delete: the one inside goes, the one after moves back") << "delete" << none << QList<qint64>{At(2), At(6)} << qint64(0);
    QTest::newRow("cut") << "cut" << none << QList<qint64>{At(2), At(6)} << qint64(0);
    QTest::newRow("paste at start") << "OnPopupMenuPasteAtStart" << none << QList<qint64>{At(3), At(6), At(9)} << qint64(0);
    // A marker exactly at the insertion point belongs to the audio after it, so 5 s becomes 6 s.
    QTest::newRow("paste at the play position, on a marker")
        << "OnPopupMenuPasteAtCurrentPosition" << none << QList<qint64>{At(2), At(6), At(9)} << qint64(0);
    QTest::newRow("paste at start of selection")
        << "OnPopupMenuPasteAtStartOfSelection" << none << QList<qint64>{At(2), At(6), At(9)} << qint64(0);
    // The clip goes in at 6 s, behind "Verse", so only the marker at 8 s moves.
    QTest::newRow("paste at end of selection")
        << "OnPopupMenuPasteAtEndOfSelection" << none << QList<qint64>{At(2), At(5), At(9)} << qint64(0);
    QTest::newRow("paste at end") << "OnPopupMenuPasteAtEnd" << none << unchanged << qint64(0);
    // Mixing lays the clip over the audio already there and puts nothing in between, so no marker
    // moves.
    QTest::newRow("mix at start") << "OnPopupPasteMixingAtStart" << none << unchanged << qint64(0);
    QTest::newRow("silence at start") << "OnPopupSilenceInsertAtStart" << oneSecond << QList<qint64>{At(3), At(6), At(9)} << qint64(0);
    QTest::newRow("silence at the play position")
        << "OnPopupSilenceInsertAtCurrentPosition" << oneSecond << QList<qint64>{At(2), At(6), At(9)} << qint64(0);
    QTest::newRow("silence the selection") << "OnPopupSilenceSelection" << none << unchanged << qint64(0);
    // The dialog of this command is answered with its own values, which is why the map is empty.
    QTest::newRow("an effect on the selection") << "OnPopupAmplifySelection" << none << unchanged << qint64(0);
    // Half the tempo: the selection's 2 s last 4 s, the marker in its middle stays there.
    QTest::newRow("half the tempo of the selection")
        << "OnPopupTempoSelection" << QVariantMap{{"sliderPercentage", 50}} << QList<qint64>{At(2), At(6), At(10)}
        << At(0.01);
    // In the row above, 4 to 6 s grows to 4 to 8 s: the middle goes from 5 to 6 s and the marker
    // at 8 s is pushed to 10 s. Here the whole track shrinks, so each position is halved, 5 s to
    // 2.5 s.
    QTest::newRow("double the speed of the whole track")
        << "OnPopupSpeedEntireTrack" << QVariantMap{{"sliderPercentage", 200}} << QList<qint64>{At(1), At(2.5), At(4)}
        << At(0.01);
}

void Test_Markers::markers_follow_every_edit()
{
    QFETCH(QString, command);
    QFETCH(QVariantMap, dialog);
    QFETCH(QList<qint64>, expected);
    QFETCH(qint64, tolerance);
    Document* d = kit::Open_Document(m_Ten);
    d->Track().Set_Named_Markers(Three_Markers());
    // Puts the play position on "Verse" and the selection around it, as the expected positions
    // assume.
    kit::Place(d, 40, 60, 5);
    One_Second_On_Clipboard();
    // Taken after the markers are set, so the difference below counts the command alone.
    const qint64 entries = d->Track().History_Length();
    // Amplify asks a dialog although its row sets no control, so it needs an answer too. The other
    // rows with an empty map ask nothing and get none.
    if (command.startsWith("OnPopupAmplify") || !dialog.isEmpty())
        Answer_Form(dialog);
    kit::Trigger(d, command);
    // The edit and the move of its markers must be one step; with two, a single Undo would leave
    // the markers out of place.
    QCOMPARE(d->Track().History_Length(), entries + 1);
    Compare_Near(Samples(d), expected, tolerance);
    if (QTest::currentTestFailed())
        return;
    // The names go with their places.
    QCOMPARE(d->Track().Named_Markers().front().name, QString("Intro"));
    d->Track().Operation_Undo();
    // Exact also for the rows with a tolerance: Undo must return to the earlier list, not
    // calculate the positions backwards.
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5), At(8)}));
    d->Track().Operation_Redo();
    Compare_Near(Samples(d), expected, tolerance);
    if (QTest::currentTestFailed())
        return;
}

void Test_Markers::trimming_silence_moves_the_markers_with_the_audio_data()
{
    QTest::addColumn<QString>("ends");
    QTest::addColumn<double>("seconds");   // what is left
    QTest::addColumn<QList<qint64>>("expected");
    // 1 s of silence, 2 s of tone, 2 s of silence; markers in each.
    QTest::newRow("start") << "radioStart" << 4.0 << QList<qint64>{At(1), At(3)};
    // The last 2 s of the 5 s go, and "Tail" at 4 s with them; nothing before them moves. In the
    // row above the first second goes with "Gap", so 2 and 4 s become 1 and 3 s.
    QTest::newRow("end") << "radioEnd" << 3.0 << QList<qint64>{At(0.5), At(2)};
    // Only the tone is left: "Tone" moves from 2 to 1 s, and the markers in both silences go.
    QTest::newRow("both ends") << "radioEntire" << 2.0 << QList<qint64>{At(1)};
}

void Test_Markers::trimming_silence_moves_the_markers_with_the_audio()
{
    QFETCH(QString, ends);
    QFETCH(double, seconds);
    QFETCH(QList<qint64>, expected);
    Document* d = kit::Open_Document(
        kit::Make_Wav("gaps.wav", {"synth", "2", "sine", "440", "vol", "0.5", "pad", "1", "2"}));
    d->Track().Set_Named_Markers({{"Gap", At(0.5)}, {"Tone", At(2)}, {"Tail", At(4)}});
    // The key is the object name of the radio button, so this picks the end or ends to trim.
    Answer_Form({{ends, true}});
    kit::Trigger(d, "OnPopupSilenceTrim");
    // The tone's first and last samples are near zero, below the threshold.
    Compare_Near({d->Track().Place().Length_Samples()}, {At(seconds)}, At(0.01));
    Compare_Near(Samples(d), expected, At(0.01));
    // The trim must clean up after itself: no file with "start" in its name may stay in the
    // working folder.
    QCOMPARE(kit::Working_Folder_Files().filter("start").size(), 0);
}

void Test_Markers::marker_steps_share_the_file_and_keep_it()
{
    Document* d = kit::Open_Document(m_Ten);
    const QString loaded = d->Track().Current_File();
    d->Track().Place().Set_Play_Position_Seconds(3);
    kit::Trigger(d, "menuAddMarker");
    // A step of its own on the same file: Undo takes only the marker back.
    QCOMPARE(d->Track().History(), (QStringList{loaded, loaded}));
    QCOMPARE(Samples(d), QList<qint64>{At(3)});
    // The marker is not in the opened file: closing would ask about it.
    QVERIFY(d->isWindowModified());
    // Going back to the entry the file was opened with also clears the mark of a modified window.
    d->Track().Operation_Undo();
    QVERIFY(d->Track().Named_Markers().empty());
    QCOMPARE(d->Track().Current_File(), loaded);
    QVERIFY(!d->isWindowModified());
    // A new edit drops the entry after the current one; the file it named is still the
    // current entry's, so it stays.
    kit::Place(d, 40, 60, 0);
    kit::Trigger(d, "delete");
    // The opened file and the deletion: the undone marker's entry was replaced by the new edit.
    QCOMPARE(d->Track().History_Length(), qint64(2));
    QVERIFY(QFile::exists(loaded));
    d->Track().Operation_Undo();
    QCOMPARE(d->Track().Current_File(), loaded);
    QCOMPARE(d->Track().Place().Length_Samples(), At(10));
}

void Test_Markers::m_adds_a_marker_at_the_play_position()
{
    Document* d = kit::Open_Shown(m_Ten);
    d->Track().Place().Set_Play_Position_Seconds(3);
    QTest::keyClick(d, Qt::Key_M);
    QCOMPARE(Samples(d), QList<qint64>{At(3)});
    QCOMPARE(d->Track().Named_Markers().front().name, QString("Marker 1"));
    d->Track().Place().Set_Play_Position_Seconds(1);
    QTest::keyClick(d, Qt::Key_M);
    // The second marker goes in before the first, because the list is kept by position and not by
    // the time of adding. The names still tell the time of adding, so "Marker 2" is in front.
    QCOMPARE(Samples(d), (QList<qint64>{At(1), At(3)}));
    QCOMPARE(d->Track().Named_Markers().front().name, QString("Marker 2"));
    // The next free number: after "Marker 1" went, the next is "Marker 1" again.
    d->Track().Set_Named_Markers({{"Marker 2", At(1)}});
    d->Track().Place().Set_Play_Position_Seconds(6);
    kit::Trigger(d, "menuAddMarker");
    QCOMPARE(d->Track().Named_Markers().back().name, QString("Marker 1"));
}

void Test_Markers::ctrl_with_the_position_keys_jumps_between_markers()
{
    Document* d = kit::Open_Shown(m_Ten);
    d->Track().Set_Named_Markers(Three_Markers());
    d->Track().Place().Set_Play_Position_Seconds(0);
    // The play position is kept in seconds and the markers in samples; the track's own conversion
    // makes the two comparable without a tolerance.
    const auto position = [d] { return d->Track().Place().Sample_At_Seconds(d->Track().Place().Play_Position_Seconds()); };
    QTest::keyClick(d, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(position(), At(2));
    QTest::keyClick(d, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(position(), At(5));
    QTest::keyClick(d, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(position(), At(2));
    QTest::keyClick(d, Qt::Key_End, Qt::ControlModifier);
    // With Ctrl held, End goes to the last marker and not to the end of the track at 10 s; Home
    // below goes to 2 s and not to 0 in the same way.
    QCOMPARE(position(), At(8));
    // Past the last there is nothing to go on to.
    QTest::keyClick(d, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(position(), At(8));
    QTest::keyClick(d, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(position(), At(2));
}

void Test_Markers::dragging_a_flag_moves_its_marker()
{
    Document* d = kit::Open_Shown(m_Ten);
    d->Track().Set_Named_Markers(Three_Markers());
    View_Time_Rule* ruler = kit::Ruler(d);
    const qint64 entries = d->Track().History_Length();
    const int y = View_Time_Rule::Marker_Band_Top + 4;
    // Two pixels to the right of the marker's own place, so that the press falls on its flag.
    const int from = int(std::lround(ruler->Marker_X(0))) + 2;
    const int by = ruler->width() / 10;   // one second of the ten
    QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(from, y));
    // A stop on the way shows that an intermediate position does not become a step of the history.
    QTest::mouseMove(ruler, QPoint(from + by / 2, y));
    QTest::mouseMove(ruler, QPoint(from + by, y));
    // Nothing is a step until the flag is let go.
    QCOMPARE(d->Track().History_Length(), entries);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(from + by, y));
    QCOMPARE(d->Track().History_Length(), entries + 1);
    // Worked out from where the flag is drawn now, so the stored sample and the picture must
    // agree.
    const qint64 expected = d->Track().Place().Sample_At_Share((ruler->Marker_X(0)) / ruler->width());
    QCOMPARE(d->Track().Named_Markers().front().sample, expected);
    // The mouse moves in whole pixels, so the result may miss 3 s by one pixel of samples: 442
    // with a ruler 1000 pixels wide. The two pixels of the grab must not be added to the move.
    QVERIFY2(qAbs(expected - At(3)) <= At(10) / ruler->width() + 1, qPrintable(QString::number(expected)));
    QCOMPARE(d->Track().Named_Markers().front().name, QString("Intro"));
    d->Track().Operation_Undo();
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5), At(8)}));
}

void Test_Markers::rename_and_remove_work_on_the_marker_at_or_before_the_position()
{
    Document* d = kit::Open_Shown(m_Ten);
    d->Track().Set_Named_Markers(Three_Markers());
    // Between "Verse" at 5 s and "Outro" at 8 s: the commands must take the one before the
    // position, not the nearest or the next.
    d->Track().Place().Set_Play_Position_Seconds(6);
    kit::Answer_Dialog<Window_Rename_Marker>([](Window_Rename_Marker* dialog) {
        QCOMPARE(dialog->textName->text(), QString("Verse"));
        // The spaces around the name must be dropped, as the comparison below expects just
        // "Chorus".
        dialog->textName->setText("  Chorus ");
        dialog->findChild<QPushButton*>("btnOK")->click();
    });
    kit::Trigger(d, "menuRenameMarker");
    QCOMPARE(d->Track().Named_Markers().at(1).name, QString("Chorus"));
    kit::Trigger(d, "menuRemoveMarker");
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(8)}));
    // Rename and remove are separate steps, so the first Undo brings back the marker under its new
    // name and the second one its old name.
    d->Track().Operation_Undo();
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5), At(8)}));
    d->Track().Operation_Undo();
    QCOMPARE(d->Track().Named_Markers().at(1).name, QString("Verse"));
    // Before the first marker there is none to work on.
    d->Track().Place().Set_Play_Position_Seconds(1);
    kit::Trigger(d, "menuRemoveMarker");
    QCOMPARE(Samples(d), (QList<qint64>{At(2), At(5), At(8)}));
}

TARNVALE_TEST_MAIN(Test_Markers)
#include "test_markers.moc"

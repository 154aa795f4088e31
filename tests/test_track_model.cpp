// SPDX-License-Identifier: GPL-3.0-or-later
// The track model on its own: no window and no application, only the host's answers.
#include "Test_Kit.h"

#include "document/Document_Host.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {
// Drives a Track_Model directly through load, delete, undo and redo, and judges it by its history,
// its files on disk and the Current_File_Changed signal. Both tests start from Load_Ten_Seconds,
// whose selection is what Operation_Delete removes. The second test also installs a Document_Host
// to decide whether a file dropped from the history may be deleted.
constexpr qint64 Frames_Per_Second = 44100;

// A loaded ten-second track with the middle fifth selected.
void Load_Ten_Seconds(Track_Model& track)
{
    track.Load_New_Track(kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440"}), QString());
    // 40 to 60 percent of ten seconds is 4 s to 6 s, so a delete leaves 8 s.
    track.Place().Select_Percent(40, 60);
}
}  // namespace

class Test_Track_Model : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Use_Fresh_Working_Folder(); }

    void a_track_edits_undoes_and_redoes_without_a_window()
    {
        Track_Model track;
        // The spy must exist before the load, or the first change would be missed.
        QSignalSpy changes(&track.Events(), &Track_Events::Current_File_Changed);
        Load_Ten_Seconds(track);
        const QString loaded = track.Current_File();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<Track_Change>(), Track_Change::Loaded);
        QCOMPARE(track.History(), QStringList{loaded});
        QCOMPARE(track.Place().Length_Seconds(), 10.0);
        QVERIFY2(QApplication::allWidgets().isEmpty(), "the model made a widget");

        // 3 s lies before the selection, so the delete does not move it, and the signal should
        // carry it as its second argument.
        track.Place().Set_Play_Position_Seconds(3);
        Operation_Delete(track);
        QCOMPARE(track.History_Length(), quint64(2));
        QCOMPARE(kit::Frames(track.Current_File()), 8 * Frames_Per_Second);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).value<Track_Change>(), Track_Change::Edited);
        QCOMPARE(changes.at(1).at(1).toFloat(), 3.0f);
        const QString edited = track.Current_File();

        track.Operation_Undo();
        QCOMPARE(track.Current_File(), loaded);
        QCOMPARE(track.Place().Length_Seconds(), 10.0);
        track.Operation_Redo();
        QCOMPARE(track.Current_File(), edited);
        // One signal each for load, delete, undo and redo.
        QCOMPARE(changes.count(), 4);
    }

    // An edit after an undo drops the undone file, unless the application still names it.
    void a_dropped_file_stays_while_the_host_names_it_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("named") << true;
        QTest::newRow("not named") << false;
    }
    void a_dropped_file_stays_while_the_host_names_it()
    {
        QFETCH(bool, named);
        Document_Host host;
        QString kept;
        // kept is captured by reference, so filling it in later changes the answer.
        host.Is_Named = [&kept](const QString& path, const Track_Model*) { return path == kept; };
        Document_Host::Install(&host);
        Track_Model track;
        Load_Ten_Seconds(track);
        Operation_Delete(track);
        const QString undone = track.Current_File();
        if (named)
            kept = undone;
        track.Operation_Undo();
        // The delete left only the point where the selection was.
        track.Place().Select_Percent(40, 60);
        Operation_Delete(track);
        // The host is a local object, so it is withdrawn before the checks, which leave the
        // function when they fail.
        Document_Host::Uninstall(&host);
        // The loaded file and the second delete's result remain.
        QCOMPARE(track.History_Length(), quint64(2));
        QVERIFY(!track.History().contains(undone));
        QCOMPARE(QFileInfo::exists(undone), named);
    }
};

QTEST_MAIN(Test_Track_Model)
#include "test_track_model.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer: rows of the open tracks with their offsets, reordering, removing, the
// preview buttons, and the mix that opens as a new green document.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "mixer/Window_Multiple_Tracks.h"
#include "platform/Sound_Player.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Working_Files.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

namespace {
// Given to the documents that Open() makes and used there to recognise them again. It differs from
// the green of a mix.
const QColor Source_Colour(90, 90, 255);
// Mean power of a sine of amplitude A is A*A/2.
const double Level_Half_dB = 10 * std::log10(0.5 * 0.5 / 2);
// The amplitude 0.25 gives a power of 0.03125, about -15.05 dB, against 0.125 or about -9.03 dB
// for 0.5. The 6 dB between them let a test tell which tone it hears.
const double Level_Quarter_dB = 10 * std::log10(0.25 * 0.25 / 2);

// Reads the text that is shown, from the top row down, so a test sees what the user sees and not
// the track list behind it. Every cell of the column must have an item.
QStringList Column(const Window_Multiple_Tracks& mixer, int column)
{
    QStringList cells;
    for (int row = 0; row < mixer.tableAudioTracks->rowCount(); ++row)
        cells << mixer.tableAudioTracks->item(row, column)->text();
    return cells;
}

// Does what a user does, in the same order. The row is selected first because choosing it puts its
// present offset in the field, which would overwrite a text typed before.
void Set_Offset(Window_Multiple_Tracks& mixer, int row, const QString& text)
{
    mixer.tableAudioTracks->selectRow(row);
    mixer.textPosition->setText(text);
    mixer.OnUpdatePosition();
}

bool Near(double a, double b, double tolerance)
{
    return qAbs(a - b) <= tolerance;
}
}

// Each test gets its documents from Open() and then builds a mixer, which takes its rows from the
// documents open at that moment. A mix leaves its path in the application's s_Mixed_WAV_File,
// where the tests pick it up to measure length and level.
class Test_Mixer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        // The three tones differ in length, so the duration column shows which row is which after
        // a move. The first two also differ in volume, so their places in a mix can be heard from
        // the level.
        m_Ten = kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440", "vol", "0.5"});
        m_Twenty = kit::Make_Wav("twenty.wav", {"synth", "20", "sine", "660", "vol", "0.25"});
        m_Thirty = kit::Make_Wav("thirty.wav", {"synth", "30", "sine", "880", "vol", "0.25"});
    }
    // Qt Test runs this after each test, so a prepared dialog answer that was not needed is
    // reported with the test that left it.
    void cleanup() { kit::Answers().Check_All_Used(); }

    void time_strings()
    {
        // 3725 is 1 * 3600 + 2 * 60 + 5, and each part is padded to two digits.
        QCOMPARE(Window_Multiple_Tracks::Get_Time_String_From_Seconds(3725), QString("01:02:05"));
        QCOMPARE(Window_Multiple_Tracks::Get_Time_String_From_Seconds(0), QString("00:00:00"));
    }

    void rows_lie_end_to_end()
    {
        Open({m_Ten, m_Twenty, m_Thirty});
        Window_Multiple_Tracks mixer;
        QCOMPARE(mixer.minimumSize(), QSize(600, 300));
        QStringList keys;
        // The columns carry their identifiers as user data, apart from the header text that is
        // shown.
        for (int column = 0; column < 3; ++column)
            keys << mixer.tableAudioTracks->horizontalHeaderItem(column)->data(Qt::UserRole).toString();
        QCOMPARE(keys, (QStringList{"key1", "key2", "key3"}));
        QCOMPARE(Column(mixer, 1), (QStringList{"0:10.000", "0:20.000", "0:30.000"}));
        // Each row starts where the one before it ends: 0, then 0 + 10, then 10 + 20 = 30.
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:10", "00:00:30"}));
        QCOMPARE(Column(mixer, 0), (QStringList{"ten.wav", "twenty.wav", "thirty.wav"}));
        // With no row chosen, index -1, there is no preview to play, so the three buttons are off.
        QVERIFY(!mixer.btnPlay->isEnabled() && !mixer.btnPause->isEnabled() && !mixer.btnStop->isEnabled());
        QCOMPARE(mixer.u_Current_Index_Selected, qint64(-1));
    }

    void moving_lays_the_rows_end_to_end_again()
    {
        Open({m_Ten, m_Twenty, m_Thirty});
        Window_Multiple_Tracks mixer;
        // A typed offset moves that row alone; the third stays at 30 although the second now ends
        // at 23.
        Set_Offset(mixer, 1, "3");
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:03", "00:00:30"}));

        mixer.tableAudioTracks->selectRow(2);
        mixer.OnMoveUp();
        QCOMPARE(Column(mixer, 1), (QStringList{"0:10.000", "0:30.000", "0:20.000"}));
        // The move drops the typed 3 and lays the rows out anew: the 30 s track starts at 10, so
        // the 20 s track starts at 40.
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:10", "00:00:40"}));

        // No row is chosen after a move, so a typed offset goes nowhere.
        mixer.textPosition->setText("99");
        mixer.OnUpdatePosition();
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:10", "00:00:40"}));

        // The first row cannot go up and the last cannot go down; both requests leave the order as
        // it was.
        mixer.tableAudioTracks->selectRow(0);
        mixer.OnMoveUp();
        mixer.tableAudioTracks->selectRow(2);
        mixer.OnMoveDown();
        QCOMPARE(Column(mixer, 1), (QStringList{"0:10.000", "0:30.000", "0:20.000"}));
    }

    void offsets_data()
    {
        using Typed = QList<QPair<int, QString>>;
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("starts");
        // Empty when the offsets are accepted. Otherwise it is the text the field must return to
        // after the refusal, which is the offset the row had before.
        QTest::addColumn<QString>("refusedKeeps");
        // Some row has to start at 0. With the others at 10 and 30, the first goes back from 5 to
        // 0, and no alert is shown.
        QTest::newRow("first row at 5 with none at 0") << Typed{{0, "5"}}
                                                       << QStringList{"00:00:00", "00:00:10", "00:00:30"} << "";
        // The order of the two entries matters: once the third row starts at 0, the first is free
        // to leave it.
        QTest::newRow("third at 0, then first at 4") << Typed{{2, "0"}, {0, "4"}}
                                                     << QStringList{"00:00:04", "00:00:10", "00:00:00"} << "";
        // Tracks may lie over each other; the second starts at 2 while the first lasts until 10.
        QTest::newRow("overlap") << Typed{{1, "2"}} << QStringList{"00:00:00", "00:00:02", "00:00:30"} << "";
        QTest::newRow("negative") << Typed{{1, "-5"}} << QStringList{"00:00:00", "00:00:10", "00:00:30"} << "10";
        QTest::newRow("not a number") << Typed{{1, "ten"}} << QStringList{"00:00:00", "00:00:10", "00:00:30"}
                                      << "10";
        // Offsets are whole seconds, so 2.5 is refused and not rounded.
        QTest::newRow("fraction") << Typed{{2, "2.5"}} << QStringList{"00:00:00", "00:00:10", "00:00:30"} << "30";
        // A day is 24 * 3600 = 86400 seconds, and the limit itself is still accepted; the next row
        // shows that one second more is not.
        QTest::newRow("a whole day") << Typed{{1, "86400"}} << QStringList{"00:00:00", "24:00:00", "00:00:30"} << "";
        QTest::newRow("more than a day") << Typed{{1, "86401"}} << QStringList{"00:00:00", "00:00:10", "00:00:30"}
                                         << "10";
        QTest::newRow("a billion") << Typed{{1, "1000000000"}} << QStringList{"00:00:00", "00:00:10", "00:00:30"}
                                   << "10";
    }
    void offsets()
    {
        using Typed = QList<QPair<int, QString>>;
        QFETCH(Typed, typed);
        QFETCH(QStringList, starts);
        QFETCH(QString, refusedKeeps);
        Open({m_Ten, m_Twenty, m_Thirty});
        Window_Multiple_Tracks mixer;
        // Must exist before the offsets are typed, since a refusal shows its alert during the
        // call.
        Alert_Catcher alerts;
        for (const auto& [row, text] : typed)
            Set_Offset(mixer, row, text);
        QCOMPARE(Column(mixer, 2), starts);
        if (refusedKeeps.isEmpty()) {
            QCOMPARE(alerts.Count(), 0);
        } else {
            // One refusal gives exactly one alert, and the field shows the old offset again so
            // that it agrees with the table.
            QCOMPARE(alerts.texts, QStringList{"Error"});
            QVERIFY(!alerts.informativeTexts.value(0).isEmpty());
            QCOMPARE(mixer.textPosition->text(), refusedKeeps);
        }
    }

    void removing_keeps_two_rows()
    {
        Open({m_Ten, m_Twenty, m_Thirty});
        Window_Multiple_Tracks mixer;
        Alert_Catcher alerts;
        // Without a chosen row there is nothing to remove, and no alert either.
        mixer.OnRemove();
        QCOMPARE(mixer.arrayTracks.size(), 3);
        mixer.tableAudioTracks->selectRow(1);
        mixer.OnRemove();
        // The remaining rows are laid end to end again: the 30 s track moves up from 30 to 10.
        QCOMPARE(Column(mixer, 1), (QStringList{"0:10.000", "0:30.000"}));
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:10"}));
        QCOMPARE(alerts.Count(), 0);

        mixer.tableAudioTracks->selectRow(0);
        mixer.OnRemove();
        QCOMPARE(mixer.arrayTracks.size(), 2);
        QCOMPARE(alerts.informativeTexts, QStringList{"There must remain at least 2 tracks to mix."});
        // Removing a row takes the track out of the mixer only; its document stays open. That is
        // why the refresh below can bring back three rows with their first offsets.
        QCOMPARE(Document_Controller::Instance().Documents().size(), 3);

        mixer.OnRefresh();
        QCOMPARE(Column(mixer, 2), (QStringList{"00:00:00", "00:00:10", "00:00:30"}));
    }

    void choosing_a_row_loads_its_preview()
    {
        Open({m_Ten, m_Twenty});
        Window_Multiple_Tracks mixer;
        mixer.tableAudioTracks->selectRow(1);
        QCOMPARE(mixer.u_Current_Index_Selected, qint64(1));
        QCOMPARE(mixer.textPosition->text(), QString("10"));
        // 3 is the stopped state, with Play as the one button that is on. The test below sees 1
        // while a preview plays.
        QCOMPARE(mixer.Status_Play, quint64(3));
        QVERIFY(mixer.sound);
        QVERIFY(qAbs(mixer.sound->Duration_Seconds() - 20.0) < 0.01);
        QVERIFY(mixer.btnPlay->isEnabled() && !mixer.btnPause->isEnabled() && !mixer.btnStop->isEnabled());
    }

    void a_preview_played_to_its_end_stops()
    {
        // Playing to the end needs a sound server that really consumes the audio, so the test runs
        // only where the environment says there is one.
        if (!qEnvironmentVariableIsSet("TARNVALE_SOUND_SERVER"))
            QSKIP("needs the private sound server: run under tests/with-sound-server");
        const QString blip = kit::Make_Wav("blip.wav", {"synth", "0.3", "sine", "440"});
        Open({blip, blip});
        Window_Multiple_Tracks mixer;
        mixer.tableAudioTracks->selectRow(0);
        mixer.OnPlay();
        QCOMPARE(mixer.Status_Play, quint64(1));
        QVERIFY(!mixer.btnPlay->isEnabled() && mixer.btnPause->isEnabled() && mixer.btnStop->isEnabled());
        // The end is noticed through the event loop, which this macro keeps running while it
        // waits.
        QTRY_VERIFY2_WITH_TIMEOUT(mixer.Status_Play == 3, "the preview to play to its end", kit::Longest_Wait_ms);
        QVERIFY(mixer.btnPlay->isEnabled() && !mixer.btnPause->isEnabled() && !mixer.btnStop->isEnabled());
    }

    void mix_data()
    {
        QTest::addColumn<QString>("secondStart");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("padded");
        // End to end the length is 10 + 20 = 30 s. With both at 0 it is that of the longer track,
        // 20 s, and no silence has to be put in front of the second.
        QTest::newRow("end to end") << "10" << 30.0 << true;
        QTest::newRow("all at 0") << "0" << 20.0 << false;
    }
    void mix()
    {
        QFETCH(QString, secondStart);
        QFETCH(double, length);
        QFETCH(bool, padded);
        Open({m_Ten, m_Twenty});
        const QString second = Document_Controller::Instance().Documents().value(1)->Track().Current_File();
        // The padded copy lies beside the second track's file under the same base name, so "x.wav"
        // gives "x_PAD.wav". Removing one left by an earlier mix makes its existence below tell
        // about this run.
        const QString pad = QFileInfo(second).path() + "/" + QFileInfo(second).completeBaseName() + "_PAD.wav";
        QFile::remove(pad);
        Window_Multiple_Tracks mixer;
        Set_Offset(mixer, 1, secondStart);

        // Twice: the rows keep their own files, so the second mix does not pad again.
        mixer.OnMix();
        mixer.OnMix();

        const QString result = Application::Instance().s_Mixed_WAV_File;
        // The row must still point at the track's own file. If it took over the padded copy, the
        // second mix would add the 10 s of silence again.
        QCOMPARE(mixer.arrayTracks.value(1).s_Path, second);
        QVERIFY(mixer.timerCloseWindowOK.isActive());
        const kit::Audio_Stats all = kit::Stats(result);
        QVERIFY2(Near(all.seconds, length, 0.02), qPrintable(QString::number(all.seconds)));
        QCOMPARE(QFile::exists(pad), padded);
        if (padded) {
            // In the first window only the louder tone sounds and in the second only the quieter
            // one, each at its own level, so mixing does not turn the tracks down. The windows
            // keep half a second or more away from the joins. Tracks that overlap have no such
            // separate stretches, so this is checked for the padded case alone.
            QVERIFY(Near(kit::Stats(result, 0.5, 9).rms_dB, Level_Half_dB, 0.3));
            QVERIFY(Near(kit::Stats(result, 10.5, 19).rms_dB, Level_Quarter_dB, 0.3));
        }
    }

    void a_mix_that_clips_says_how_much()
    {
        // Two 3 s tones of amplitude 0.9 at once: 1.8 sin x is beyond full scale where
        // |sin x| > 1/1.8, in 62.5 % of the 264,600 samples.
        const QString loud = kit::Make_Wav("loud.wav", {"synth", "3", "sine", "440", "vol", "0.9"});
        // The same file twice gives two documents and so two rows.
        Open({loud, loud});
        Window_Multiple_Tracks mixer;
        // The second row would start at 3 by default, where the tones do not meet and nothing
        // would clip.
        Set_Offset(mixer, 1, "0");
        Alert_Catcher alerts;

        mixer.OnMix();

        QCOMPARE(alerts.texts, QStringList{"Warning"});
        // The whole sentence is matched from start to end, and the group takes out the number of
        // samples.
        const QRegularExpression count("^The mix clipped: (\\d+) samples of the sum were louder than full scale and "
                                       "were cut off\\. Lower the volume of the tracks that overlap before mixing "
                                       "again\\.$");
        const QRegularExpressionMatch named = count.match(alerts.informativeTexts.value(0));
        QVERIFY2(named.hasMatch(), qPrintable(alerts.informativeTexts.value(0)));
        // 0.625 * 264600 is 165375, and 1 % of the samples, 2646, is allowed either way.
        QVERIFY2(qAbs(named.captured(1).toDouble() - 0.625 * 264600) < 0.01 * 264600, qPrintable(named.captured(1)));
        // Clipping is a warning and not a failure: the mix is kept and the window goes on to
        // close.
        QVERIFY(mixer.timerCloseWindowOK.isActive());
    }

    void default_offsets_lay_the_tracks_end_to_end()
    {
        // The lengths are not whole seconds, so the starts have to be rounded up: 2.5 gives 3, and
        // 3 + 1.75 = 4.75 gives 5.
        Open({kit::Make_Wav("a.wav", {"synth", "2.5", "sine", "440"}), kit::Make_Wav("b.wav", {"synth", "1.75", "sine", "440"}),
              kit::Make_Wav("c.wav", {"synth", "1.6", "sine", "440"})});
        Window_Multiple_Tracks mixer;
        QList<quint64> starts;
        for (const Object_Audio_Track& track : mixer.arrayTracks)
            starts << track.u_Start_Seconds;
        // Each starts at the first whole second after the one before it ends.
        QCOMPARE(starts, (QList<quint64>{0, 3, 5}));
        mixer.OnMix();
        const double seconds = kit::Stats(Application::Instance().s_Mixed_WAV_File).seconds;
        // The last track starts at 5 and lasts 1.6 s, so the short gaps between the tracks are
        // part of the 6.6 s.
        QVERIFY2(Near(seconds, 6.6, 0.02), qPrintable(QString::number(seconds)));
    }

    void a_mix_that_writes_nothing_is_reported_data()
    {
        QTest::addColumn<int>("missingRow");
        // The first row starts at 0 and needs no padding, so its missing file is met only when the
        // mix is made, after the second row has been padded. With the second row missing, the
        // padding itself fails.
        QTest::newRow("the mix fails after the padding") << 0;
        QTest::newRow("the padding fails") << 1;
    }
    void a_mix_that_writes_nothing_is_reported()
    {
        QFETCH(int, missingRow);
        Open({m_Ten, m_Twenty});
        Application& app = Application::Instance();
        // The last result and the list of files are noted before the mix, so that the checks can
        // show that a failure changed neither.
        const QString before = app.s_Mixed_WAV_File;
        const QStringList files = kit::Working_Folder_Files();
        Window_Multiple_Tracks mixer;
        // Only the mixer's own entry is changed; the open document keeps its file and can be used
        // by later tests.
        mixer.arrayTracks[missingRow].s_Path = Tools().s_Output_Folder + "/missing.wav";
        Alert_Catcher alerts;
        mixer.OnMix();
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(app.s_Mixed_WAV_File, before);
        QVERIFY(!mixer.timerCloseWindowOK.isActive());
        // Neither the padded track nor a piece of the mix stays behind.
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    void a_mix_the_disk_cannot_hold_is_refused()
    {
        Open({m_Ten, m_Twenty});
        const QStringList files = kit::Working_Folder_Files();
        const Output_Limits saved = Limits();
        // The limits are shared by the whole program. The guard restores them on every way out,
        // including a failed check that returns early.
        const auto restore = qScopeGuard([saved] { Limits() = saved; });
        // One million bytes remain above the reserve, too few for even one of the two 30 s files.
        // Replacing the function that reports free space avoids having to fill a disk.
        const qint64 free = Limits().reserveBytes + 1000000;
        Limits().freeBytes = [free](const QString&) { return free; };
        Application& app = Application::Instance();
        const QString before = app.s_Mixed_WAV_File;
        Window_Multiple_Tracks mixer;
        Alert_Catcher alerts;
        mixer.OnMix();
        QCOMPARE(alerts.texts, QStringList{"Error"});
        // The second row padded to 30 s, then the 30 s mix.
        const QString needed = File_Size_Text(quint64(2 * Working_WAV_Bytes(30))).trimmed();
        const QString text = alerts.informativeTexts.value(0);
        // The message has to name both figures, what the mix needs and what is free.
        QVERIFY2(text.contains(needed) && text.contains(File_Size_Text(quint64(free)).trimmed()), qPrintable(text));
        QCOMPARE(app.s_Mixed_WAV_File, before);
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    void the_mixer_needs_two_tracks()
    {
        Open({m_Ten});
        Alert_Catcher alerts;
        // Goes through the menu's handler, because the number of tracks is checked there, before a
        // mixer is shown.
        Application::Instance().OnMenuMixer();
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts, QStringList{"You need more than one audio track to be able to open the mixer."});
    }

    void closing_the_mixer_opens_nothing()
    {
        Open({m_Ten, m_Twenty});
        // Registered before the mixer is opened, since the dialog is answered while the call below
        // is still running.
        kit::Answer_Dialog<Window_Multiple_Tracks>([](Window_Multiple_Tracks* mixer) { mixer->close(); });
        Application::Instance().OnMenuMixer();
        QCOMPARE(Document_Controller::Instance().Documents().size(), 2);
    }

    void the_mix_opens_green_after_ten_seconds()
    {
        const QList<Document*> sources = Open({m_Ten, m_Twenty});
        // The mixer is opened through a document's own menu entry here, so the path from the menu
        // to the finished document is tested in one piece.
        auto* menuEntry = sources[0]->menuBar()->findChild<QAction*>("OnMenuMixer");
        QVERIFY(menuEntry);
        bool mixed = false;
        kit::Answer_Dialog<Window_Multiple_Tracks>([&mixed](Window_Multiple_Tracks* mixer) {
            mixer->OnMix();
            mixed = true;
        });
        menuEntry->trigger();
        // There is no waiting here: trigger() returns after the mixer has been answered.
        QVERIFY(mixed);

        const QString result = Application::Instance().s_Mixed_WAV_File;
        // The new document appears later, so its arrival is polled for, and its loading again
        // after that.
        QTRY_COMPARE(Document_Controller::Instance().Documents().size(), 3);
        Document* opened = Document_Controller::Instance().Documents().constLast();
        QTRY_VERIFY(opened->Track().Is_Loaded());
        QCOMPARE(opened->Track().Current_File(), result);
        QCOMPARE(kit::Title_File_Name(opened), QFileInfo(result).fileName());
        QCOMPARE(kit::Plot(opened)->Waveform_Colour(), QColor::fromRgbF(0, 1, 0, 1));
        QVERIFY(Near(opened->Track().Place().Length_Seconds(), 30.0, 0.02));
        // The file is measured as in the mix test: the first 10 s hold the louder tone and the
        // rest the quieter one.
        QVERIFY(Near(kit::Stats(result, 0.5, 9).rms_dB, Level_Half_dB, 0.3));
        QVERIFY(Near(kit::Stats(result, 10.5, 19).rms_dB, Level_Quarter_dB, 0.3));
    }

private:
    // Documents holding these files, in order; the open ones are kept when they already
    // are exactly these, so that the tests share them.
    QList<Document*> Open(const QStringList& files)
    {
        QList<Document*> documents = Document_Controller::Instance().Documents();
        QStringList open;
        for (Document* d : std::as_const(documents))
            open << d->Track().Source_Path();
        // Documents are reused only if the same paths are open in the same order, each with
        // nothing but its opened state in the history and still in the source colour. An edited
        // track or an added mix makes the comparison fail, and then everything is closed and
        // opened afresh.
        if (open == files && std::all_of(documents.cbegin(), documents.cend(), [](Document* d) {
                return d->Track().History_Length() == 1 && kit::Plot(d)->Waveform_Colour() == Source_Colour;
            }))
            return documents;
        kit::Close_All_Documents();
        documents.clear();
        for (const QString& file : files) {
            Document* d = kit::Open_Document(file);
            // Sets the mark that the comparison above looks for in the next test.
            d->Set_Waveform_Colour(Source_Colour);
            documents << d;
        }
        return documents;
    }

    // Paths of the tones made once in initTestCase; the tests open them but do not write to them.
    QString m_Ten;
    QString m_Twenty;
    QString m_Thirty;
};

TARNVALE_TEST_MAIN(Test_Mixer)
#include "test_mixer.moc"

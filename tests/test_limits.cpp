// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of a track: no open or command makes a track longer than the working WAV
// holds or larger than the disk's free space, and none leaves a track without audio.
// Small stand-in limits take the place of 4 GiB files and a full disk.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "editing/Window_Silence_Insert.h"
#include "editing/Window_Split_Silence.h"
#include "effects/Effect_Application.h"
#include "effects/Window_Silence_Trim.h"
#include "media/Track_Opening.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <tuple>

namespace {
using Command = std::function<void(Document*)>;

Command Paste(const QString& handler)
{
    return [handler](Document* d) { kit::Trigger(d->Commands().Menu(Command_Place::Paste_Popup), handler); };
}

Command Insert_Silence(const QString& milliseconds)
{
    return [milliseconds](Document* d) {
        kit::Answer_Dialog<Window_Silence_Insert>([milliseconds](Window_Silence_Insert* dialog) {
            dialog->textLengthInMS->setText(milliseconds);
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        OnPopupSilenceInsertAtStart(d->Track());
    };
}

Command Tempo(const QString& handler, int percentage)
{
    return [handler, percentage](Document* d) {
        kit::Answer_Dialog<Parameter_Dialog>([percentage](Parameter_Dialog* dialog) {
            dialog->findChild<QSlider*>("sliderPercentage")->setValue(percentage);
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        kit::Trigger(d->Commands().Menu(Command_Place::Tools), handler);
    };
}

Command Sox_Effect(const QStringList& effect)
{
    return [effect](Document* d) {
        Apply_Effect_Entire_Track(d->Track(), [effect] { return std::optional<Effect_Words>(Effect_Words{{}, effect}); });
    };
}

Command Split_On_Silence()
{
    return [](Document* d) {
        kit::Answer_Dialog<Window_Split_Silence>(
            [](Window_Split_Silence* dialog) { dialog->findChild<QPushButton*>("btnOK")->click(); });
        OnPopupSplitOnSilence(d->Track());
    };
}

Command Trim_Silence()
{
    return [](Document* d) {
        kit::Answer_Dialog<Window_Silence_Trim>(
            [](Window_Silence_Trim* dialog) { dialog->findChild<QPushButton*>("btnOK")->click(); });
        kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupSilenceTrim");
    };
}

void Check_Unchanged(Document* d, const QStringList& history, const QStringList& files)
{
    QCOMPARE(d->Track().History(), history);
    QCOMPARE(d->Track().History_Position(), qint64(history.size() - 1));
    QCOMPARE(d->Track().Current_File(), history.constLast());
    QCOMPARE(kit::Working_Folder_Files(), files);
}
}

class Test_Limits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Limits = Limits();
        m_Track = kit::Make_Wav("track4.wav", {"synth", "4", "sine", "440", "vol", "0.5"});
    }
    void cleanup()
    {
        Limits() = m_Limits;
        kit::Close_All_Documents();
        Application::Instance().s_Copied_WAV_File.clear();
        kit::Answers().Check_All_Used();
    }

    void opening_judges_the_source_before_converting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("refusal");   // empty: it opens
        // The longest track 2 s; the source's reported length decides, or for a WAV
        // beyond its sizes, its size.
        QTest::newRow("longer than the longest track")
            << "long.flac" << 3.0
            << "The file \"long.flac\" could not be opened. The track would last 3 s, longer than 2 s, the longest "
               "track Tarnvale can edit.";
        QTest::newRow("within it") << "short.flac" << 1.5 << "";
        QTest::newRow("a WAV beyond its sizes")
            << "long.wav" << 3.0
            << QString("The file \"long.wav\" could not be opened. It is a WAV file larger than %1, whose header "
                       "cannot tell how long it is.")
                   .arg(File_Size_Text(quint64(Working_WAV_Bytes(2))).trimmed());
    }
    void opening_judges_the_source_before_converting()
    {
        QFETCH(QString, name);
        QFETCH(double, seconds);
        QFETCH(QString, refusal);
        const QString source = kit::Make_Wav(name, {"synth", QString::number(seconds), "sine", "440"});
        Document* d = kit::New_Document();
        const QStringList files = kit::Working_Folder_Files();
        Limits().largestWavBytes = Working_WAV_Bytes(2);
        Alert_Catcher alerts;
        QCOMPARE(Open_Audio_File(d->Track(), source), refusal.isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(alerts.Count(), 0);
            QVERIFY(qAbs(d->Track().Place().Length_Seconds() - seconds) < 0.001);
            return;
        }
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts.value(0), refusal);
        QCOMPARE(kit::Working_Folder_Files(), files);
        QCOMPARE(d->Track().Current_File(), Application::Instance().s_Silence_WAV_Path);
    }

    // An MP3 without a length header is judged by its first frames: a 320 kbit/s second
    // before a minute at 32 kbit/s announces 8.9 s. Its conversion stops at the bound.
    void a_source_that_holds_more_than_it_announces_is_stopped_data()
    {
        QTest::addColumn<bool>("byFreeSpace");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("at the disk's room above the reserve")
            << true
            << "The file \"lying.mp3\" could not be opened. It announces 8 s of audio but holds more: its conversion "
               "was stopped after 20 s, when the working folder had no more room than the 200.00 MB that must stay "
               "free.";
        QTest::newRow("at the longest track")
            << false
            << "The file \"lying.mp3\" could not be opened. The audio is longer than 20 s, the longest track Tarnvale "
               "can edit.";
    }
    void a_source_that_holds_more_than_it_announces_is_stopped()
    {
        QFETCH(bool, byFreeSpace);
        QFETCH(QString, refusal);
        const QString folder = QDir::homePath() + "/inputs";
        const QString lying = folder + "/lying.mp3";
        if (!QFileInfo::exists(lying)) {
            QDir().mkpath(folder);
            for (const auto& [name, seconds, rate] : {std::tuple{"head.mp3", "1", "320k"}, {"tail.mp3", "60", "32k"}})
                kit::Run("ffmpeg", {"-y", "-f", "lavfi", "-i", QString("sine=frequency=440:duration=%1").arg(seconds),
                                    "-ac", "2", "-b:a", rate, "-write_xing", "0", "-id3v2_version", "0",
                                    folder + "/" + name});
            QFile out(lying);
            QVERIFY(out.open(QIODevice::WriteOnly));
            for (const char* name : {"head.mp3", "tail.mp3"}) {
                QFile part(folder + "/" + name);
                QVERIFY(part.open(QIODevice::ReadOnly));
                out.write(part.readAll());
            }
        }
        // The conversion's ffmpeg notes how large its output grew.
        const QString sizes = QDir::homePath() + "/conversion-sizes";
        QFile::remove(sizes);
        const QString bin = QDir::homePath() + "/measuring-tools";
        QDir().mkpath(bin);
        QFile script(bin + "/ffmpeg");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/bash\n'%1' \"$@\"\nstatus=$?\n"
                             "[[ \"${@: -1}\" == *.wav ]] && stat -c %s \"${@: -1}\" >> '%2'\nexit $status\n")
                         .arg(QStandardPaths::findExecutable("ffmpeg"), sizes)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const Tool_Setup tools = Tools();
        const auto restore = qScopeGuard([tools] { Tools() = tools; });
        Document* d = kit::New_Document();
        Tools().s_FFmpeg_Path = script.fileName();
        const QStringList files = kit::Working_Folder_Files();
        const qint64 bound = Working_WAV_Bytes(20);
        if (byFreeSpace) {
            const qint64 free = Limits().reserveBytes + bound;
            Limits().freeBytes = [free](const QString&) { return free; };
        } else {
            Limits().largestWavBytes = bound;
        }
        Alert_Catcher alerts;
        QVERIFY(!Open_Audio_File(d->Track(), lying));

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts.value(0), refusal);
        QCOMPARE(d->Track().Current_File(), Application::Instance().s_Silence_WAV_Path);
        QCOMPARE(kit::Working_Folder_Files(), files);
        QFile written(sizes);
        QVERIFY(written.open(QIODevice::ReadOnly));
        qint64 largest = -1;
        for (const QByteArray& line : written.readAll().split('\n'))
            largest = std::max(largest, line.toLongLong());
        // ffmpeg stops after the packet that passes the bound.
        QVERIFY2(largest >= bound && largest < bound + 64 * 1024, qPrintable(QString::number(largest)));
    }

    void commands_beyond_the_longest_track_change_nothing_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("refusal");   // empty: the result fits and is committed
        // A 4 s track, 1 s to 3 s selected and copied, play position 2 s; the longest
        // track 4.5 s.
        const QString estimated = "The track would last %1 s, longer than 4 s, the longest track Tarnvale can edit.";
        QTest::newRow("paste at the end") << Paste("OnPopupMenuPasteAtEnd") << estimated.arg(6);
        QTest::newRow("paste at the play position") << Paste("OnPopupMenuPasteAtCurrentPosition") << estimated.arg(6);
        QTest::newRow("mix at the end of the selection")
            << Paste("OnPopupPasteMixingAtEndOfSelection") << estimated.arg(5);
        QTest::newRow("mix at the start fits") << Paste("OnPopupPasteMixingAtStart") << "";
        QTest::newRow("1 s of silence") << Insert_Silence("1000") << estimated.arg(5);
        QTest::newRow("half tempo, whole track") << Tempo("OnPopupTempoEntireTrack", 50) << estimated.arg(8);
        QTest::newRow("half tempo, selection") << Tempo("OnPopupTempoSelection", 50) << estimated.arg(6);
        QTest::newRow("double tempo fits") << Tempo("OnPopupTempoEntireTrack", 200) << "";
        QTest::newRow("an effect whose result is judged once written")
            << Sox_Effect({"pad", "0", "2"})
            << "The audio is longer than 4 s, the longest track Tarnvale can edit. The track is unchanged.";
    }
    void commands_beyond_the_longest_track_change_nothing()
    {
        QFETCH(Command, command);
        QFETCH(QString, refusal);
        Document* d = kit::Open_Document(m_Track);
        kit::Place(d, 25, 75, 2);
        Operation_Copy(d->Track());
        const QStringList history = d->Track().History();
        const QStringList files = kit::Working_Folder_Files();
        Limits().largestWavBytes = Working_WAV_Bytes(4.5);
        Alert_Catcher alerts;
        command(d);
        if (refusal.isEmpty()) {
            QCOMPARE(alerts.Count(), 0);
            QCOMPARE(d->Track().History().size(), history.size() + 1);
            return;
        }
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts.value(0), refusal);
        Check_Unchanged(d, history, files);
    }

    void a_working_wav_beyond_its_sizes_is_never_written()
    {
        const QString path = kit::Make_Wav("just-over.wav", {"synth", "1", "sine", "440"});
        QVERIFY(File_Was_Written(path));
        Limits().largestWavBytes = QFileInfo(path).size() - 1;
        QVERIFY(Exceeds_Working_Form(path));
        QVERIFY(!File_Was_Written(path));
    }

    void commands_the_disk_cannot_hold_are_refused_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<double>("resultSeconds");
        QTest::addColumn<double>("alongsideSeconds");   // what the command writes on the way
        QTest::addColumn<double>("roomSeconds");        // the room above the reserve
        QTest::addColumn<QString>("named");             // the command the refusal names, as its entry reads
        // A 4 s track, 1 s to 3 s selected and copied, play position 2 s. Where the
        // result alone would fit, the room lies between it and the command's peak.
        const Command selectionEffect = [](Document* d) {
            Apply_Effect_To_Selection(d->Track(), [] { return std::optional<Effect_Words>(Effect_Words{{}, {"vol", "0.5"}}); });
        };
        QTest::newRow("opening") << Command([this](Document* d) { Open_Audio_File(d->Track(), m_Track); }) << 4.0 << 0.0 << 1.0 << QString();
        QTest::newRow("1 s of silence") << Insert_Silence("1000") << 5.0 << 0.0 << 1.0 << QString();
        QTest::newRow("an effect on the whole track") << Sox_Effect({"vol", "0.5"}) << 4.0 << 0.0 << 1.0 << QString();
        QTest::newRow("paste at the end") << Paste("OnPopupMenuPasteAtEnd") << 6.0 << 0.0 << 1.0 << QString("Paste at End");
        QTest::newRow("copy") << Command([](Document* d) { Operation_Copy(d->Track()); }) << 2.0 << 0.0 << 1.0 << QString();
        QTest::newRow("delete: the rest")
            << Command([](Document* d) { Operation_Delete(d->Track()); }) << 2.0 << 0.0 << 1.0 << QString();
        QTest::newRow("cut: the clip and the rest")
            << Command([](Document* d) { Operation_Cut(d->Track()); }) << 2.0 << 2.0 << 3.0 << QString();
        QTest::newRow("split in two: the parts")
            << Command([](Document* d) { OnPopupSplit2PartsCurrentPosition(d->Track()); }) << 4.0 << 0.0 << 3.0 << QString();
        QTest::newRow("split in three: the parts")
            << Command([](Document* d) { OnPopupSplit3PartsBeforeSelectionAfter(d->Track()); }) << 4.0 << 0.0 << 3.0 << QString();
        QTest::newRow("split on silence: the parts") << Split_On_Silence() << 4.0 << 0.0 << 3.0 << QString();
        QTest::newRow("an effect on the selection: the processed selection")
            << selectionEffect << 4.0 << 2.0 << 5.0 << QString();
        QTest::newRow("paste at the play position")
            << Paste("OnPopupMenuPasteAtCurrentPosition") << 6.0 << 0.0 << 1.0 << QString("Paste at Play Position");
        // From 3 s: the track's last second under the clip, and the 2 s of their sum.
        QTest::newRow("mix at the end of the selection: the stretch under the clip and the sum")
            << Paste("OnPopupPasteMixingAtEndOfSelection") << 5.0 << 3.0 << 6.0 << QString("Mix at End of Selection");
        QTest::newRow("silencing the selection")
            << Command([](Document* d) { OnPopupSilenceSelection(d->Track()); }) << 4.0 << 0.0 << 1.0 << QString();
    }
    void commands_the_disk_cannot_hold_are_refused()
    {
        QFETCH(Command, command);
        QFETCH(double, resultSeconds);
        QFETCH(double, alongsideSeconds);
        QFETCH(double, roomSeconds);
        QFETCH(QString, named);
        Document* d = kit::Open_Document(m_Track);
        kit::Place(d, 25, 75, 2);
        Operation_Copy(d->Track());
        const QStringList history = d->Track().History();
        const QStringList files = kit::Working_Folder_Files();
        const qint64 free = Limits().reserveBytes + Working_WAV_Bytes(roomSeconds);
        Limits().freeBytes = [free](const QString&) { return free; };
        Alert_Catcher alerts;
        command(d);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        const QString text = alerts.informativeTexts.value(0);
        const auto size = [](qint64 bytes) { return File_Size_Text(quint64(bytes)).trimmed(); };
        QCOMPARE(text, QString("%1This needs %2 of free space in the working folder and 200.00 MB must stay free, "
                               "but only %3 are free. %4 To make room, delete or move files on the disk that holds "
                               "the working folder ~/Documents/Tarnvale, or close the windows of tracks you no longer "
                               "need (closing removes their files from the working folder), then try again.")
                           .arg(text.startsWith("The file") ? "The file \"track4.wav\" could not be opened. " : "",
                                size(Working_WAV_Bytes(resultSeconds) +
                                     (alongsideSeconds > 0 ? Working_WAV_Bytes(alongsideSeconds) : 0)),
                                size(free),
                                named.isEmpty() ? QString("Nothing was changed.")
                                                : named + " was not run, and nothing was changed."));
        Check_Unchanged(d, history, files);
    }

    // Started from its entry, the command is named, and the refusal is a warning, not an error.
    void a_refusal_for_room_names_the_command_started_from_its_entry_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("named");
        QTest::newRow("Edit > Delete") << "delete" << "Delete";
        QTest::newRow("Tools > Whole Track > Reverse") << "OnPopupReverseEntireTrack" << "Reverse";
        QTest::newRow("Tools > Split > Split in Three") << "OnPopupSplit3PartsBeforeSelectionAfter"
                                                        << "Split in Three at the Selection";
    }
    void a_refusal_for_room_names_the_command_started_from_its_entry()
    {
        QFETCH(QString, action);
        QFETCH(QString, named);
        Document* d = kit::Open_Document(m_Track);
        kit::Place(d, 25, 75, 2);
        const QStringList history = d->Track().History();
        const QStringList files = kit::Working_Folder_Files();
        Limits().freeBytes = [](const QString&) { return Limits().reserveBytes; };
        Alert_Catcher alerts;
        kit::Trigger(d, action);
        QCOMPARE(alerts.kinds, QList<Alert_Kind>{Alert_Kind::Warning});
        const QString text = alerts.informativeTexts.value(0);
        QVERIFY2(text.startsWith("This needs "), qPrintable(text));
        QVERIFY2(text.contains(" are free. " + named + " was not run, and nothing was changed. To make room, delete "
                               "or move files on the disk that holds the working folder ~/Documents/Tarnvale, or close "
                               "the windows of tracks you no longer need (closing removes their files from the "
                               "working folder), then try again."),
                 qPrintable(text));
        Check_Unchanged(d, history, files);
    }

    void a_result_without_audio_changes_nothing_data()
    {
        QTest::addColumn<QStringList>("synth");
        QTest::addColumn<Command>("command");
        QTest::newRow("trimming an all-silent track") << QStringList{"trim", "0", "2"} << Trim_Silence();
        QTest::newRow("trimming a one-sample track") << QStringList{"trim", "0", "1s"} << Trim_Silence();
        QTest::newRow("deleting the whole track")
            << QStringList{"synth", "2", "sine", "440"} << Command([](Document* d) {
                   kit::Place(d, 0, 100, 0);
                   Operation_Delete(d->Track());
               });
    }
    void a_result_without_audio_changes_nothing()
    {
        QFETCH(QStringList, synth);
        QFETCH(Command, command);
        Document* d = kit::Open_Document(kit::Make_Wav("emptied.wav", synth));
        QVERIFY(d->Track().Place().Length_Seconds() > 0);
        const QStringList history = d->Track().History();
        const QStringList files = kit::Working_Folder_Files();
        Alert_Catcher alerts;
        command(d);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts.value(0), QString("The command would leave a track without any audio, so it "
                                                           "was not applied. The track is unchanged."));
        Check_Unchanged(d, history, files);
    }

private:
    Output_Limits m_Limits;
    QString m_Track;
};

TARNVALE_TEST_MAIN(Test_Limits)
#include "test_limits.moc"

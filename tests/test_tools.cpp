// SPDX-License-Identifier: GPL-3.0-or-later
// The tool runner, working-file names and the time, size and duration texts.
#include "Test_Kit.h"

#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "tools/Tool_Progress_Window.h"

// Checks the tool layer from the bottom up: the functions that turn samples, seconds, bytes and
// duration reports into text or back, then Run_Tool, then Tool_Command and the audio steps that
// take one. The text checks are table driven: a slot ending in _data fills the rows, and Qt Test
// calls the slot of the same name once per row. The later tests start real programs such as sox,
// ffmpeg and /bin/sh, which must be installed. initTestCase sets up the working folder before
// them, and no test relies on a file another one made.
class Test_Tools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Use_Fresh_Working_Folder(); }

    void time_string_of_sample_data()
    {
        QTest::addColumn<qint64>("sample");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << 44100 << "00:00:00.000000";
        // 1 / 44100 s is 22.68 µs and 2 / 44100 s is 45.35 µs, so this row rounds up to 23 and the
        // next rounds down to 45.
        QTest::newRow("one sample") << qint64(1) << 44100 << "00:00:00.000023";
        QTest::newRow("rounds to the nearest microsecond") << qint64(2) << 44100 << "00:00:00.000045";
        QTest::newRow("1.5 s") << qint64(66150) << 44100 << "00:00:01.500000";
        QTest::newRow("odd sample") << qint64(138197) << 44100 << "00:00:03.133719";
        QTest::newRow("48 kHz") << qint64(100001) << 48000 << "00:00:02.083354";
        // 3723 s is 1 h 2 min 3 s, and 22050 further samples are half a second.
        QTest::newRow("hours") << qint64(3723) * 44100 + 22050 << 44100 << "01:02:03.500000";
        // The product is 2,880,000,000, beyond a 32-bit int, so it has to be made in qint64. The
        // hours field grows to a third digit instead of wrapping.
        QTest::newRow("past a hundred hours") << qint64(360000) * 8000 << 8000 << "100:00:00.000000";
        // A position before the start is shown as zero, without a minus sign.
        QTest::newRow("negative") << qint64(-5) << 44100 << "00:00:00.000000";
    }
    void time_string_of_sample()
    {
        QFETCH(qint64, sample);
        QFETCH(int, rate);
        QFETCH(QString, text);
        QCOMPARE(Time_String_Of_Sample(sample, rate), text);
    }

    // A length is the distance between the two texts, not the nearest microsecond of the
    // length on its own: 1 sample after 1 is 22 µs here, not 23.
    void time_string_between_samples()
    {
        // Sample 1 reads as 23 µs and sample 2 as 45 µs, and 45 - 23 is 22.
        QCOMPARE(Time_String_Between_Samples(1, 2, 44100), QString("00:00:00.000022"));
        QCOMPARE(Time_String_Between_Samples(176400, 264600, 44100), QString("00:00:02.000000"));
        QCOMPARE(Time_String_Between_Samples(5, 5, 44100), QString("00:00:00.000000"));
    }

    void clock_text_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0:00.000";
        QTest::newRow("4") << 4.0 << "0:04.000";
        QTest::newRow("nearest ms") << 2.0004999 << "0:02.000";
        // Rounding to milliseconds has to come before the split into fields: 59.9996 becomes
        // 60.000 and carries into the minute. Splitting first would give 0:60.000.
        QTest::newRow("rounds up into a minute") << 59.9996 << "1:00.000";
        QTest::newRow("minutes") << 754.25 << "12:34.250";
        // From 3600 s on an hours field appears, and the minutes are then padded to two digits.
        QTest::newRow("an hour") << 3600.0 << "1:00:00.000";
        QTest::newRow("hours") << 37230.007 << "10:20:30.007";
        QTest::newRow("negative") << -1.0 << "0:00.000";
    }
    void clock_text()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(Clock_Text(seconds), text);
    }

    void typed_times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("seconds");
        QTest::newRow("seconds") << "2" << true << 2.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("fraction only") << ".25" << true << 0.25;
        // A bare number of seconds may pass 59. Once there is a colon, the fields after the first
        // must stay below 60, as the rows with a field of 60 show.
        QTest::newRow("many seconds") << "125" << true << 125.0;
        QTest::newRow("m:ss.mmm") << "1:02.500" << true << 62.5;
        QTest::newRow("m:ss") << "0:02" << true << 2.0;
        QTest::newRow("h:mm:ss.mmm") << "1:00:02.005" << true << 3602.005;
        QTest::newRow("blanks") << " 0:04.000 " << true << 4.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("words") << "two" << false << 0.0;
        QTest::newRow("negative") << "-2" << false << 0.0;
        QTest::newRow("seconds field of 60") << "1:60" << false << 0.0;
        QTest::newRow("minutes field of 60") << "1:60:00" << false << 0.0;
        QTest::newRow("four fields") << "1:1:1:1" << false << 0.0;
        // The comma depends on the default locale: test_translation.cpp expects "0,5" to be read
        // under German and refused under the C locale.
        QTest::newRow("comma") << "2,5" << false << 0.0;
    }
    void typed_times()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, seconds);
        // No row expects -1, so a call that reports success without storing a value fails the
        // comparison below.
        double read = -1;
        QCOMPARE(Seconds_Of_Clock_Text(text, &read), valid);
        // For refused texts the seconds column is only a filler, so what the call leaves in read
        // is not checked.
        if (valid)
            QVERIFY2(std::abs(read - seconds) < 1e-9, qPrintable(QString::number(read, 'f', 9)));
    }

    void file_size_text_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0.00 bytes";
        // The unit changes above 1024, not at it: 1024 stays in bytes and 1025 becomes 1.00 KB.
        // The same edge is checked between KB and MB.
        QTest::newRow("1024") << quint64(1024) << "1024.00 bytes";
        QTest::newRow("1025") << quint64(1025) << "1.00 KB";
        QTest::newRow("1536") << quint64(1536) << "1.50 KB";
        QTest::newRow("1048576") << quint64(1048576) << "1024.00 KB";
        QTest::newRow("1048577") << quint64(1048577) << "1.00 MB";
        QTest::newRow("5368709120") << quint64(5368709120ULL) << "5.00 GB";
    }
    void file_size_text()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(File_Size_Text(bytes), text);
    }

    void duration_report_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<qint64>("seconds");
        // 3 * 60 + 25 is 205; the .87 is cut off, not rounded. The next row shows the same with
        // 0.90 s giving 0.
        QTest::newRow("3:25.87") << "  Duration: 00:03:25.87, start: 0.000000, bitrate: 128 kb/s" << qint64(205);
        QTest::newRow("0.9 s") << "Duration: 00:00:00.90, bitrate" << qint64(0);
        QTest::newRow("N/A") << "Duration: N/A, start: 0" << qint64(0);
        QTest::newRow("no report") << "x.wav: No such file or directory" << qint64(0);
        // Fewer than eleven characters follow the key here, and the half-written time must count
        // as 0.
        QTest::newRow("cut short") << "Duration: 00:0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void duration_report()
    {
        QFETCH(QString, report);
        QFETCH(qint64, seconds);
        // Both functions run in a chain, so the rows without a usable time fix only the final 0,
        // not the text passed between them.
        QCOMPARE(Whole_Seconds_Of_Duration_Text(Duration_Text_From_Report(report)), seconds);
    }

    void duration_text_is_the_eleven_characters_after_the_key()
    {
        // The blank after the colon counts as one of the eleven, which leaves ten for 00:03:25.8
        // and drops the last digit. The parser must therefore accept a leading blank.
        QCOMPARE(Duration_Text_From_Report("Duration: 00:03:25.87, start"), QString(" 00:03:25.8"));
        QCOMPARE(Whole_Seconds_Of_Duration_Text(" 00:03:25.8"), qint64(205));
    }

    void probe_of_real_files()
    {
        const QString wav = kit::Make_Wav("probe.wav", {"synth", "10.5", "sine", "440"});
        QCOMPARE(Media_Duration_Text(wav), QString(" 00:00:10.5"));
        QCOMPARE(Whole_Seconds_Of_Duration_Text(Media_Duration_Text(wav)), qint64(10));
        // A file that is not there gives an empty text, which the duration parser turns into 0
        // seconds.
        QCOMPARE(Media_Duration_Text(QDir::homePath() + "/missing.wav"), QString());
        // Exact_Length_Seconds keeps the half second that the whole-second reading above loses.
        QCOMPARE(Exact_Length_Seconds(wav), 10.5);
    }

    void argument_with_blanks_is_one_argument()
    {
        const QString folder = QDir::homePath() + "/a folder with blanks";
        QDir().mkpath(folder);
        const QString input = kit::Make_Wav("blank source.wav", {"synth", "0.5", "sine", "440"});
        const QString output = folder + "/out put.wav";
        Tool_Command command;
        // The output form is derived from the input: the report gives the Source_Audio, and that
        // gives the Working_Form.
        const Source_Audio audio = Source_Audio_Of(Source_Report(input));
        Convert_To_Working_WAV(command, input, audio, Working_Form_For(audio), output);
        // Were the path split at its blanks, no file would appear under this full name.
        QVERIFY(File_Was_Written(output));
    }

    void output_of_both_channels_is_drained()
    {
        // A few megabytes on each channel: a runner that read only one pipe would hang.
        const Tool_Result result = Run_Tool("/bin/sh", {"-c", "head -c 3000000 /dev/zero | tr '\\0' a; "
                                                              "head -c 3000000 /dev/zero | tr '\\0' b >&2; echo end"});
        QVERIFY(result.started);
        // The closing "end" contains neither an a nor a b, so both counts must be exact.
        QCOMPARE(result.output.count('a'), 3000000);
        QCOMPARE(result.output.count('b'), 3000000);
        QVERIFY(result.output.endsWith("end\n"));
    }

    void invalid_utf8_keeps_the_rest_of_the_report()
    {
        // printf turns the octal escape into the single byte 0xE9, which in UTF-8 must be followed
        // by continuation bytes, not a blank. Decoding has to carry on past it for the duration to
        // be found.
        const Tool_Result result = Run_Tool("/usr/bin/printf", {"caf\\351 Duration: 00:00:07.50, x"});
        QCOMPARE(Whole_Seconds_Of_Duration_Text(Duration_Text_From_Report(result.output)), qint64(7));
    }

    void ffmpeg_never_waits_on_standard_input()
    {
        const QString input = kit::Make_Wav("exists.wav", {"synth", "0.5", "sine", "440"});
        const QString output = QDir::homePath() + "/already.wav";
        // QFile::copy does not replace an existing file, so a leftover has to go first.
        QFile::remove(output);
        QVERIFY(QFile::copy(input, output));
        const qint64 size = QFileInfo(output).size();
        const QDateTime written = QFileInfo(output).lastModified();
        QElapsedTimer clock;
        clock.start();
        Tool_Command command;
        // The output already exists and no overwrite option is given here, the case in which
        // ffmpeg would ask a question and wait for the answer.
        command.FFmpeg({"-i", input, "-af", "volume=0.5", output});
        QVERIFY2(clock.elapsed() < 20000, "ffmpeg asked on standard input");
        QCOMPARE(QFileInfo(output).size(), size);
        // Halving the volume keeps the number of samples, so an overwrite could leave the size as
        // it was. The time of writing is compared as well.
        QCOMPARE(QFileInfo(output).lastModified(), written);
    }

    void missing_program_is_reported_as_not_started()
    {
        const Tool_Result result = Run_Tool("/nonexistent/ffmpeg", {"-i", "x"});
        QVERIFY(!result.started);
        QVERIFY(result.output.isEmpty());
    }

    void cancel_ends_the_child_and_the_command()
    {
        // The progress window appears for a long run; its Cancel ends the child. Should
        // it never appear, the child is ended after the longest wait and the test fails.
        QTimer press;
        QElapsedTimer clock;
        // Sox() below does not return until the child has ended, so the Cancel click has to come
        // from this timer, which fires while that call is waiting.
        connect(&press, &QTimer::timeout, [&press, &clock] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<Tool_Progress_Window*>(w); window && window->isVisible()) {
                    // Stopping the timer first keeps a later tick from clicking again while the
                    // click is being handled.
                    press.stop();
                    return window->findChild<QPushButton*>("btnCancel")->click();
                }
            if (clock.elapsed() > kit::Longest_Wait_ms) {
                press.stop();
                // qFail records the failure but does not leave the test, so the child must still
                // be ended for Sox() to return.
                QTest::qFail("the progress window did not show within 30 s", __FILE__, __LINE__);
                QProcess::execute("pkill", {"-f", "speed 0.001"});
            }
        });
        press.start(50);
        clock.start();
        Tool_Command command;
        // Speed 0.001 stretches 3600 s to 3,600,000 s, so the run cannot end by itself in time.
        // pkill and pgrep look for the text "speed 0.001" in command lines, so all three must be
        // changed together.
        command.Sox({"-n", "-r", "8000", "-c", "1", command.Temporary("Long"), "synth", "3600", "sine", "440", "speed", "0.001"});
        QVERIFY(command.Cancelled());
        QVERIFY(clock.elapsed() < 30000);
        // ffmpeg -version normally prints text, so an empty result shows that it was not run.
        const QString later = command.FFmpeg({"-version"});
        QVERIFY2(later.isEmpty(), "a cancelled command must run nothing more");
        QProcess pgrep;
        pgrep.start("pgrep", {"-f", "speed 0.001"});
        pgrep.waitForFinished();
        QVERIFY2(pgrep.readAll().trimmed().isEmpty(), "the cancelled child is still running");
    }

    void burst_of_names_in_one_second_never_collides()
    {
        const QString folder = Tools().s_Output_Folder;
        // Working file names carry a time to the second. Taking the name of the current second in
        // advance sets up a clash for the commands below.
        const QString existing = Working_File_Name(QDateTime::currentDateTime().toString("yyyy-MM-dd-HH-mm-ss"), "");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("history entry");
        file.close();
        QSet<QString> paths;
        for (int i = 0; i < 10; ++i) {
            Tool_Command command;
            // Each command ends before the next begins, so a name must stay taken after its
            // command is gone. The set drops duplicates, so a repeated name would leave fewer than
            // 10.
            paths.insert(command.Output());
        }
        QCOMPARE(paths.size(), 10);
        QVERIFY(!paths.contains(existing));
        QFile check(existing);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("history entry"));
    }

    void join_counts_its_inputs()
    {
        const QString a = kit::Make_Wav("a.wav", {"synth", "1", "sine", "440"});
        const QString b = kit::Make_Wav("b.wav", {"synth", "0.5", "sine", "660"});
        Tool_Command command;
        const QString two = command.Temporary("Two");
        const QString three = command.Temporary("Three");
        // 1 + 0.5 is 1.5 s for two inputs, and 1 + 0.5 + 1 is 2.5 s for three. The same file may
        // be listed twice.
        Join_Segments(command, {a, b}, two, Working_Form{});
        Join_Segments(command, {a, b, a}, three, Working_Form{});
        QCOMPARE(kit::Stats(two).seconds, 1.5);
        QCOMPARE(kit::Stats(three).seconds, 2.5);
        QCOMPARE(kit::Stats(three).channels, 2);
    }

    void extract_is_sample_exact_and_accepts_empty_pieces()
    {
        const QString source = kit::Make_Wav("source.wav", {"synth", "2", "sine", "440"});
        Tool_Command command;
        const QString empty = command.Temporary("Empty");
        const QString piece = command.Temporary("Piece");
        // A length of zero must still produce a readable WAV file, with no audio in it.
        Extract_Segment(command, source, "0", "00:00:00.00", empty);
        // The last time is a length, not an end: from 0.50 for 1.00 gives 1.0 s, where an end at
        // 1.00 would give 0.5 s.
        Extract_Segment(command, source, "00:00:00.50", "00:00:01.00", piece);
        QVERIFY(QFileInfo::exists(empty));
        QCOMPARE(kit::Stats(empty).seconds, 0.0);
        QCOMPARE(kit::Stats(piece).seconds, 1.0);
    }

    void temporaries_are_removed_when_the_command_ends()
    {
        QString path;
        {
            Tool_Command command;
            path = command.Temporary("Before");
            // Opening for writing creates the file, so there is something to remove. f is declared
            // after command and so is closed before the command ends.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(!QFileInfo::exists(path));
    }
};

TARNVALE_TEST_MAIN(Test_Tools)
#include "test_tools.moc"

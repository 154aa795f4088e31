// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing slow on the window's thread, no work that can be skipped: a removed name is
// free at once, its space is freed by a thread of its own and the editor's end leaves
// nothing behind; a source WAV already in the working form is copied, not converted;
// the tags come from the report of the source that the opening reads anyway.
#include "Test_Kit.h"
#include "Child_Process.h"

#include "app/Application.h"
#include "app/Document.h"
#include "document/Track_Model.h"
#include "media/Track_Opening.h"
#include "tools/File_Remover.h"
#include "tools/Media_Tags.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace {
// Holds the whole content in memory, then writes it, replacing any file already there. qFail
// records the failure against the running test, but this helper still returns normally, so the
// caller goes on to its own checks.
void Write_Bytes(const QString& path, qint64 bytes, char fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(bytes, fill)) != bytes)
        QTest::qFail(qPrintable("could not write " + path), __FILE__, __LINE__);
}

// This process's descriptors that still hold a file whose name was removed from `folder`.
QStringList Held_Removed_Files(const QString& folder)
{
    QStringList held;
    // Each entry of this folder is a link to what the descriptor has open. Once the file's name is
    // removed the link's target no longer exists, and QDir lists such broken links only with the
    // System filter; with Files alone the search would find nothing.
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        const QString target = entry.symLinkTarget();
        // Linux adds " (deleted)" to the target of a descriptor whose file has lost its name. It
        // reports the resolved path, so `folder` must be absolute and free of symbolic links to
        // match. The added slash keeps a folder such as /a/bc from matching /a/b.
        if (target.startsWith(folder + QLatin1Char('/')) && target.endsWith(QStringLiteral(" (deleted)")))
            held << target;
    }
    return held;
}

// A file that cannot be opened gives the same empty array as an empty file, so two unreadable
// files compare as equal; a caller that compares needs another check that there was content.
QByteArray Bytes_Of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every sample of a sound file as libsndfile reads it, as 32-bit integers.
QList<int> Samples_Of(const QString& path)
{
    // libsndfile wants the format field to be zero when it opens a file for reading, hence the
    // braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    // A frame is one sample for every channel, and sf_readf_int counts frames, so the buffer needs
    // frames times channels: 1.5 s of 44.1 kHz stereo is 66150 frames and 132300 integers.
    // Integers of fewer bits are scaled up to the full 32-bit range, so files of different
    // resolution can be compared by value.
    QList<int> samples(qsizetype(info.frames) * info.channels);
    sf_readf_int(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

// A source as the opening converted every one until now.
QString Converted_As_Before(const QString& source)
{
    // Runs the conversion without asking whether a copy would do, which gives the reference for
    // the copy test. The result of the conversion is not looked at here: the caller asks
    // File_Was_Written about the returned path, and has to remove that file itself because no
    // track owns it.
    Tool_Command command;
    const QString converted = command.Output(QStringLiteral("_AS_BEFORE"));
    const Source_Audio audio = Source_Audio_Of(Source_Report(source));
    Convert_To_Working_WAV(command, source, audio, Working_Form_For(audio), converted);
    return converted;
}

// Writes `value` over the 4 bytes at `offset` of the file's chunk named `chunk`.
void Patch_Chunk(const QString& path, const char* chunk, qint64 offset, quint32 value)
{
    QByteArray bytes = Bytes_Of(path);
    // The first match of the name in the whole file is taken. `offset` counts from the name
    // itself, not from the chunk's data: 0 to 3 are the name, 4 to 7 the size, and the data starts
    // at 8.
    const qsizetype at = bytes.indexOf(chunk);
    QVERIFY(at >= 0);
    // Lowest byte first, as RIFF stores its numbers: 0x5 becomes 05 00 00 00. The shift binds
    // tighter than the mask. The length of the file does not change.
    for (int i = 0; i < 4; ++i)
        bytes[at + offset + i] = char(value >> (8 * i) & 0xFF);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr int Child_Files = 40;
constexpr qint64 Child_File_Bytes = 1 << 20;
}

// The same program plays two parts. As the parent it runs the tests; started again by
// kit::Start_Child it runs child_removes_files_and_ends in a process that can be ended or killed
// without taking the tests with it. kit::Is_Child tells the two apart, and the slots that belong
// to one part do nothing or skip in the other.
class Test_No_Stall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The child gets its working folder from kit::Use_Fresh_Working_Folder instead, so
        // m_Folder stays empty there.
        if (kit::Is_Child())
            return;
        kit::Start_Application();
        m_Folder = Tools().s_Output_Folder;
    }
    void cleanup()
    {
        if (!kit::Is_Child())
            kit::Answers().Check_All_Used();
    }

    void a_wav_in_the_working_form_is_copied_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("copied");
        // The rows below change this list by position: 2 is the rate, 4 the channels, 6 the bits,
        // 7 the placeholder OUT that the test replaces with the source's path. Adding or moving an
        // argument means correcting every index and every mid() below.
        const QStringList tone{"-n", "-r", "44100", "-c", "2", "-b", "16", "OUT", "synth", "1.5", "sine", "440", "vol", "0.5"};
        const auto with = [&tone](int index, const QString& value) {
            QStringList changed = tone;
            changed[index] = value;
            return changed;
        };
        QTest::newRow("16-bit 44.1 kHz stereo: copied") << "sox" << tone << "" << true;
        // The first three arguments with the new rate, then one channel in place of two, then
        // everything from "-b" on: -n -r 48000 -c 1 -b 16 OUT and the tone.
        QTest::newRow("16-bit 48 kHz mono: copied") << "sox" << with(2, "48000").mid(0, 3) + QStringList{"-c", "1"} + tone.mid(5)
                                                   << "" << true;
        QTest::newRow("24-bit 96 kHz stereo: copied") << "sox" << with(2, "96000").mid(0, 5) + QStringList{"-b", "24"} + tone.mid(7)
                                                     << "" << true;
        QTest::newRow("ffmpeg's own 16-bit WAV, with its tags chunk: copied")
            << "ffmpeg" << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:duration=1.5", "-ac", "2", "-metadata", "title=Tone", "OUT"}
            << "" << true;
        QTest::newRow("8-bit: converted") << "sox" << with(6, "8") << "" << false;
        QTest::newRow("32-bit integers: converted") << "sox" << with(6, "32") << "" << false;
        QTest::newRow("float: converted") << "sox" << with(5, "-e").mid(0, 5) + QStringList{"-e", "floating-point", "-b", "32"} + tone.mid(7)
                                         << "" << false;
        // Both mask rows start from 24-bit sound because the mask exists only in the longer,
        // extensible form of the "fmt " chunk; in a plain 16-byte one the patch would land beyond
        // the chunk.
        QTest::newRow("an odd channel mask: converted")
            << "sox" << with(2, "96000").mid(0, 5) + QStringList{"-b", "24"} + tone.mid(7) << "mask FL+FC" << false;
        QTest::newRow("a channel mask ffmpeg cannot convert: refused as before")
            << "sox" << with(2, "96000").mid(0, 5) + QStringList{"-b", "24"} + tone.mid(7) << "mask FL+LFE" << false;
        QTest::newRow("a header that claims more than the file holds: converted") << "sox" << tone << "data size" << false;
        QTest::newRow("a header that claims less than the file holds: converted") << "sox" << tone << "riff size" << false;
    }
    void a_wav_in_the_working_form_is_copied()
    {
        QFETCH(QString, maker);
        QFETCH(QStringList, arguments);
        QFETCH(QString, patch);
        QFETCH(bool, copied);
        const QString source = QDir::homePath() + "/source.wav";
        // ffmpeg does not overwrite an existing file without being told to, and a leftover from
        // the row before could be tested in place of the new one.
        QFile::remove(source);
        arguments.replace(arguments.indexOf("OUT"), source);
        kit::Run(maker, maker == "ffmpeg" ? QStringList{"-v", "quiet"} + arguments : arguments);
        // 8 passes the chunk's name and size, and 20 bytes into the data of an extensible "fmt "
        // chunk lies the channel mask. Front left is 0x1, front centre 0x4 and low frequency 0x8,
        // so 0x5 is FL+FC and 0x9 is FL+LFE.
        if (patch.startsWith("mask"))
            Patch_Chunk(source, "fmt ", 8 + 20, patch == "mask FL+FC" ? 0x5 : 0x9);
        // The size of the whole file includes the headers, so the data chunk now claims more bytes
        // than follow it.
        if (patch == "data size")
            Patch_Chunk(source, "data", 4, quint32(QFileInfo(source).size()));
        // A correct RIFF size is the file's size less 8, for the name and the size field; less 100
        // is therefore 92 bytes short.
        if (patch == "riff size")
            Patch_Chunk(source, "RIFF", 4, quint32(QFileInfo(source).size() - 100));
        const QString before = Converted_As_Before(source);

        Document* d = kit::New_Document();
        // When the plain conversion makes no file, opening must fail too, with one alert. Nothing
        // can be compared then, so the row ends here.
        if (!File_Was_Written(before)) {
            Alert_Catcher alerts;
            QVERIFY(!Open_Audio_File(d->Track(), source));
            QCOMPARE(alerts.texts, QStringList{"Error"});
            QVERIFY(!d->Track().Current_File().startsWith(Tools().s_Output_Folder + "/2"));
            delete d;
            return;
        }
        QVERIFY(Open_Audio_File(d->Track(), source));
        const QString working = d->Track().Current_File();
        // Checked in both directions: a copied row must match its source byte for byte, and a
        // converted row must differ from it. The checks after this hold for either, as a copy has
        // to sound and measure like the conversion it replaces.
        QCOMPARE(Bytes_Of(working) == Bytes_Of(source), copied);
        QCOMPARE(Working_Form_Of(working), Working_Form_Of(before));
        QCOMPARE(kit::Frames(working), kit::Frames(before));
        QVERIFY(Samples_Of(working) == Samples_Of(before));
        // Samples_Of gives an empty list for a file it cannot open, so two unreadable files would
        // pass the comparison above.
        QVERIFY(!Samples_Of(working).isEmpty());
        delete d;
        Remove_Working_File(before);
    }

    void the_tags_come_from_the_report_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("reported");
        // Values chosen to be hard to read back from printed text: blanks at both ends, a colon
        // and a line break inside a value, a slash, and letters outside ASCII.
        const QStringList tags{"-metadata", "title=A Title", "-metadata", "artist=  spaced  ", "-metadata",
                               "comment=one: two\nthree", "-metadata", "date=1999", "-metadata", "track=3/12",
                               "-metadata", "genre=Ünïcode"};
        QTest::newRow("WAV") << "tagged.wav" << tags << true;
        QTest::newRow("MP3") << "tagged.mp3" << tags + QStringList{"-b:a", "128k"} << true;
        QTest::newRow("FLAC") << "tagged.flac" << tags << true;
        QTest::newRow("Ogg Vorbis: the stream's tags") << "tagged.ogg" << tags + QStringList{"-c:a", "libvorbis"} << true;
        QTest::newRow("M4A") << "tagged.m4a" << tags + QStringList{"-c:a", "aac"} << true;
        // Dropping the metadata is not enough, since ffmpeg adds a tag naming its encoder unless
        // told to be bit-exact. The report still counts as read here: an empty set of tags is a
        // result, unlike no result at all.
        QTest::newRow("no tags") << "plain.flac" << QStringList{"-map_metadata", "-1", "-fflags", "+bitexact"} << true;
        QTest::newRow("a comment longer than a printed line: read by a run of its own")
            << "long.flac" << QStringList{"-metadata", "comment=" + QString(300, 'x')} << false;
        QTest::newRow("a comment with Windows line ends: read by a run of its own")
            << "crlf.flac" << QStringList{"-metadata", "comment=one\r\ntwo"} << false;
        QTest::newRow("year and date both: read by a run of its own")
            << "both.flac" << QStringList{"-metadata", "year=1998", "-metadata", "date=1999"} << false;
    }
    void the_tags_come_from_the_report()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(bool, reported);
        const QString source = QDir::homePath() + "/" + name;
        QFile::remove(source);
        kit::Run("ffmpeg", QStringList{"-v", "quiet", "-f", "lavfi", "-i", "sine=frequency=440:duration=1"} + arguments +
                               QStringList{source});
        Tool_Command command;
        const Media_Tags byRun = Read_Source_Tags(command, source);
        const std::optional<Media_Tags> fromReport = Tags_From_Report(Source_Report(source));
        // No value means that the report cannot settle the tags. The document must end up with the
        // same tags in both cases, which the comparison after opening checks.
        QCOMPARE(fromReport.has_value(), reported);
        if (reported)
            QCOMPARE(*fromReport, byRun);

        Document* d = kit::New_Document();
        QVERIFY(Open_Audio_File(d->Track(), source));
        QCOMPARE(d->Track().Tags(), byRun);
        // Without this, tags lost by both ways of reading would compare as equal.
        if (name != "plain.flac")
            QVERIFY(!byRun.isEmpty());
        delete d;
    }

    void a_removed_name_is_gone_at_once_and_its_space_freed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a working file") << "file";
        QTest::newRow("a file with a second name") << "hard link";
        QTest::newRow("a link: the link goes, what it names stays") << "symbolic link";
        QTest::newRow("a folder stays") << "folder";
        QTest::newRow("nothing there") << "missing";
    }
    void a_removed_name_is_gone_at_once_and_its_space_freed()
    {
        QFETCH(QString, kind);
        const QString path = m_Folder + "/removed.wav";
        const QString other = m_Folder + "/other.wav";
        QFile::remove(other);
        // For "file" the bytes go to the path that is removed; for the two links they go to
        // `other`, and the path becomes a second name for them. "missing" creates nothing.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind != "missing")
            Write_Bytes(kind == "file" ? path : other, 4 << 20, 'a');
        if (kind == "hard link")
            QVERIFY(::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        if (kind == "symbolic link")
            QVERIFY(QFile::link(other, path));

        Remove_Working_File(path);
        // Asked before the wait, so the name has to be gone when the call returns. exists()
        // follows a link to its target, so isSymLink() is needed to notice a link that stayed
        // behind.
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), kind == "folder");
        Wait_For_File_Removals();
        QVERIFY(!Held_Removed_Files(m_Folder).contains(path + " (deleted)"));
        QCOMPARE(Bytes_Being_Freed(m_Folder), qint64(0));
        // A file that does not exist has size 0, which covers the kinds that never make `other`.
        // Behind either link all 4194304 bytes must remain, so the removal may not shorten a file
        // that still has another name.
        QCOMPARE(QFileInfo(other).size(), kind == "hard link" || kind == "symbolic link" ? qint64(4 << 20) : qint64(0));
        QDir(path).removeRecursively();
        QFile::remove(other);
    }

    // The command's own outputs: each writes where the last one of its name was removed,
    // and nothing removed before takes the new file with it.
    void a_new_output_of_a_removed_name_stays()
    {
        Tool_Command command;
        const QString first = command.Output();
        Write_Bytes(first, 16 << 20, 'a');
        // Each Output() call frees the same name again while the space of earlier files may still
        // be in the process of being freed. If that work went by name rather than by the open
        // file, it would damage the new one; only the last fill, 'd', may be found at the end.
        for (char fill : {'b', 'c', 'd'}) {
            const QString again = command.Output();
            QCOMPARE(again, first);
            QVERIFY(!QFileInfo::exists(again));
            Write_Bytes(again, 16 << 20, fill);
        }
        Wait_For_File_Removals();
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(16 << 20, 'd'));
        QVERIFY(!Held_Removed_Files(m_Folder).contains(first + " (deleted)"));
        file.remove();
    }

    // A child of this program removes files and ends as the editor ends, or is killed
    // while their space is being freed; either way nothing of them is left.
    void the_end_leaves_nothing_of_removed_files_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("the editor ends") << false;
        QTest::newRow("the editor is killed") << true;
    }
    void the_end_leaves_nothing_of_removed_files()
    {
        if (kit::Is_Child())
            QSKIP("a parent's test");
        QFETCH(bool, killed);
        const QString home = QDir::homePath() + "/ending-home";
        QDir(home).removeRecursively();
        QProcessEnvironment environment = kit::Child_Environment(home);
        environment.insert("TARNVALE_TEST_KILLED", killed ? "1" : "0");
        QProcess child;
        kit::Start_Child(child, "child_removes_files_and_ends", environment);
        // A failed check returns from the test at once. Declared after the process, the guard runs
        // before the process object is destroyed, so no child outlives the test.
        const auto stop = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        QByteArray said;
        // Output can arrive in pieces, so it is gathered until the line is whole. A child that
        // ended early also stops the wait, and the next check then shows what it said.
        QVERIFY2(kit::Wait_For([&] {
                     child.waitForReadyRead(100);
                     said += child.readAllStandardOutput();
                     return said.contains("removed\n") || child.state() == QProcess::NotRunning;
                 }),
                 "the child did not remove its files within 30 s");
        QVERIFY2(said.contains("removed\n"), said.constData());
        // SIGKILL cannot be caught, so none of the child's own clearing up runs: the files must
        // leave nothing by how they were removed.
        if (killed)
            ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the child did not end within 30 s");
        QCOMPARE(child.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
        if (!killed)
            QCOMPARE(child.exitCode(), 0);
        // Hidden and system entries are listed too, so a leftover under a hidden name fails the
        // test as well.
        QCOMPARE(QDir(kit::Working_Folder(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The editor itself, started as from a terminal.
    void the_silent_file_is_made_only_for_a_window_that_starts_from_it_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("started with a file: no silent file") << true;
        QTest::newRow("started without one: the window starts from silence") << false;
    }
    void the_silent_file_is_made_only_for_a_window_that_starts_from_it()
    {
        if (kit::Is_Child())
            QSKIP("a parent's test");
        QFETCH(bool, withFile);
        const QString home = QDir::homePath() + "/started-home";
        QDir(home).removeRecursively();
        const QString source = kit::Make_Wav("started.wav", {"synth", "1", "sine", "440"});
        QProcess editor;
        editor.setProcessEnvironment(kit::Environment_Under_Home(home));
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"), withFile ? QStringList{source} : QStringList{});
        const auto stop = qScopeGuard([&editor] {
            editor.kill();
            editor.waitForFinished();
        });
        const QString folder = kit::Working_Folder(home);
        // Counts only WAVs that are completely written, and is asked anew each time: while waiting
        // for the journal, and again after the editor has ended.
        const auto written = [&folder] {
            QStringList wavs;
            for (const QString& name : QDir(folder).entryList({"*.wav"}, QDir::Files))
                if (File_Was_Written(folder + "/" + name))
                    wavs << name;
            return wavs;
        };
        // Whole and the window's track: the journal names it. A file still on its way would go
        // with the editor's end, as a command cut short leaves nothing.
        const auto journalled = [&folder, &written] {
            QFile journal(folder + "/.recovery.json");
            const QByteArray text = journal.open(QIODevice::ReadOnly) ? journal.readAll() : QByteArray();
            const QStringList wavs = written();
            return !wavs.isEmpty() && text.contains(wavs.first().toUtf8());
        };
        QVERIFY2(kit::Wait_For(journalled), "the editor's journal named no whole working file within 30 s");
        ::kill(pid_t(editor.processId()), SIGTERM);
        QVERIFY2(editor.waitForFinished(kit::Longest_Wait_ms), "the editor did not end within 30 s");
        const QStringList wavs = written();
        QCOMPARE(wavs.size(), 1);
        QCOMPARE(wavs.contains("silence.wav"), !withFile);
    }

    // Run only as a child of the_end_leaves_nothing_of_removed_files, with a HOME of its own.
    void child_removes_files_and_ends()
    {
        if (!kit::Is_Child())
            QSKIP("run by the_end_leaves_nothing_of_removed_files");
        const QString folder = kit::Use_Fresh_Working_Folder();
        for (int i = 0; i < Child_Files; ++i)
            Write_Bytes(folder + QStringLiteral("/%1.wav").arg(i), Child_File_Bytes, 'x');
        for (int i = 0; i < Child_Files; ++i)
            Remove_Working_File(folder + QStringLiteral("/%1.wav").arg(i));
        // The names must be gone already, though the files' space may still be being freed.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        std::printf("removed\n");
        // Standard output is a pipe here and is buffered in blocks; without the flush the parent
        // would not see the line it waits for before it kills.
        std::fflush(stdout);
        // Stays alive for the parent's SIGKILL. Should that not come, the child ends normally and
        // the parent's check of the exit status fails.
        if (qgetenv("TARNVALE_TEST_KILLED") == "1")
            QTest::qWait(kit::Longest_Wait_ms);
        Application::Terminate_App(0);
    }

private:
    QString m_Folder;
};

TARNVALE_TEST_MAIN(Test_No_Stall)
#include "test_no_stall.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the tools and the machine: a tool that dies half-way, a full or read-only
// working folder, an export folder that cannot be written, many commands in one second,
// a source file removed after opening. The document keeps its track and history, the
// user sees the alert, and nothing names a missing or half-written file.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Application.h"
#include "media/Export_Dialog.h"
#include "media/Track_Opening.h"
#include "tools/Output_Space.h"
#include "tools/Working_Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// Runs the real tool, then, when its arguments hold `when`, leaves the WAV files it
// made (or found empty, made for it to fill) as a killed writer leaves them and dies by
// SIGKILL: half the bytes, with the sizes sox writes first (the full length) or
// ffmpeg's (0xFFFFFFFF).
QString Dying_Tool_Script(const QString& tool, const QString& when)
{
    const QString real = QStandardPaths::findExecutable(tool);
    QString script = QStringLiteral(R"(#!/bin/bash
made=()
for a in "$@"; do [[ "$a" == *.wav && ! -s "$a" ]] && made+=("$a"); done
'%1' "$@"
[[ " $* " == *'%2'* ]] || exit 0
for f in "${made[@]}"; do
  [[ -f "$f" ]] || continue
  truncate -s $(( $(stat -c %s "$f") / 2 )) "$f"
  if [[ %3 == ffmpeg ]]; then
    data=$(grep -obUa -m1 data "$f" | head -1 | cut -d: -f1)
    for at in 4 $(( data + 4 )); do printf '\xff\xff\xff\xff' | dd of="$f" bs=1 seek=$at conv=notrunc status=none; done
  fi
done
kill -9 $$
)");
    return script.arg(real, when, tool);
}

bool Mount(const QStringList& arguments)
{
    return QProcess::execute("mount", arguments) == 0;
}

// Lazily: a removed file's space is given back off the main thread, and until its last
// descriptor closes a plain unmount would fail and leave the mount behind.
void Unmount(const QString& folder)
{
    QProcess::execute("umount", {"--lazy", folder});
}

// The working folder on a small disk of its own (a tmpfs of `size`, "2m") while it lives;
// the limits a test set are put back and the disk is unmounted when it goes.
class Small_Working_Folder {
public:
    explicit Small_Working_Folder(const QString& size)
        : m_Mounted(Mount({"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_Folder.path()}))
    {
        if (m_Mounted)
            Tools().s_Output_Folder = m_Folder.path();
    }
    ~Small_Working_Folder()
    {
        Limits() = m_Limits;
        if (m_Mounted)
            Unmount(m_Folder.path());
    }
    Small_Working_Folder(const Small_Working_Folder&) = delete;
    Small_Working_Folder& operator=(const Small_Working_Folder&) = delete;

    bool Mounted() const { return m_Mounted; }
    QString Path() const { return m_Folder.path(); }

private:
    QTemporaryDir m_Folder{QDir::homePath() + "/small-XXXXXX"};
    const Output_Limits m_Limits = Limits();
    const bool m_Mounted;
};

const char* const Cannot_Mount = "cannot mount a small file system here (needs root in a sandbox that allows mounts)";

// A folder of its own that refuses writes, as a read-only mount does even for root.
bool Make_Read_Only(const QString& folder)
{
    if (!Mount({"--bind", folder, folder}))
        return false;
    if (Mount({"-o", "remount,ro,bind", folder}))
        return true;
    Unmount(folder);
    return false;
}

// The export dialog's OK, with the save panel answered with `path`.
void Export_Through_Dialog(Document* d, const QString& path)
{
    kit::Answer_Save_Panel(path);
    Export_Dialog dialog(d);
    dialog.s_WAV_File_Path = d->Track().Current_File();
    dialog.OnUserOK();
}

const Effect_Request Half_Volume = [] { return std::optional<Effect_Words>(Effect_Words{{}, {"vol", "0.5"}}); };

// Bounds a reader that would wait on a FIFO: once the longest wait is over, it opens the
// FIFO for writing whenever a reader waits, which lets that reader go on.
class Fifo_Release {
public:
    explicit Fifo_Release(const QString& fifo)
        : m_Thread([this, path = QFile::encodeName(fifo)] {
              QElapsedTimer clock;
              clock.start();
              while (!m_Done) {
                  QThread::msleep(20);
                  if (clock.elapsed() < kit::Longest_Wait_ms)
                      continue;
                  const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0) {
                      m_Needed = true;
                      ::close(writer);
                  }
              }
          })
    {
    }
    ~Fifo_Release()
    {
        m_Done = true;
        m_Thread.join();
    }
    bool Was_Needed() const { return m_Needed; }

private:
    std::atomic<bool> m_Done{false};
    std::atomic<bool> m_Needed{false};
    std::thread m_Thread;
};

struct Snapshot {
    QStringList history;
    qint64 position;
    QString current;
    QString clipboard;
};
Snapshot Snapshot_Of(const Document* d)
{
    return {d->Track().History(), d->Track().History_Position(), d->Track().Current_File(),
            Application::Instance().s_Copied_WAV_File};
}

// Every file the history and the clipboard name is a complete WAV.
void Check_Named_Files(const Document* d)
{
    QStringList named = d->Track().History();
    if (!Application::Instance().s_Copied_WAV_File.isEmpty())
        named << Application::Instance().s_Copied_WAV_File;
    for (const QString& path : named)
        QVERIFY2(File_Was_Written(path) && kit::Stats(path, 0, 0).seconds > 0, qPrintable(path));
}

void Check_Unchanged(const Document* d, const Snapshot& before)
{
    const Snapshot now = Snapshot_Of(d);
    QCOMPARE(now.history, before.history);
    QCOMPARE(now.position, before.position);
    QCOMPARE(now.current, before.current);
    QCOMPARE(now.clipboard, before.clipboard);
    Check_Named_Files(d);
}
}

class Test_Faults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Folder = Tools().s_Output_Folder;
        m_Tools = Tools();
    }
    void cleanup()
    {
        Tools() = m_Tools;
        kit::Close_All_Documents();
        Application::Instance().s_Copied_WAV_File.clear();
        kit::Answers().Check_All_Used();
    }

    void a_tool_killed_half_way_changes_nothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("when");   // the run that dies: its arguments hold this
        QTest::newRow("delete, cutting the pieces") << "delete" << "ffmpeg" << "-ss";
        QTest::newRow("delete, joining") << "delete" << "ffmpeg" << "concat=";
        QTest::newRow("effect on the track") << "effect" << "sox" << "";
        QTest::newRow("effect on the selection, joining") << "selection effect" << "ffmpeg" << "concat=";
        QTest::newRow("cut, copying") << "cut" << "ffmpeg" << "-ss";
        QTest::newRow("cut, joining the rest") << "cut" << "ffmpeg" << "concat=";
        QTest::newRow("export") << "export" << "ffmpeg" << "";
    }
    void a_tool_killed_half_way_changes_nothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, tool);
        QFETCH(QString, when);
        Document* d = kit::Open_Document(kit::Make_Wav("victim.wav", {"synth", "10", "sine", "440", "vol", "0.5"}));
        Operation_Copy(d->Track());
        const Snapshot before = Snapshot_Of(d);
        const QStringList files = kit::Working_Folder_Files();
        QTemporaryDir bin;
        QFile script(bin.filePath(tool));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(Dying_Tool_Script(tool, when).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        (tool == "sox" ? Tools().s_Sox_Path : Tools().s_FFmpeg_Path) = script.fileName();
        const QString exported = QDir::homePath() + "/exports/killed.wav";
        QDir().mkpath(QFileInfo(exported).path());
        QFile::remove(exported);

        Alert_Catcher alerts;
        // Nothing the command wrote is left to fill the disk while the alert is up.
        QStringList filesAtAlert;
        QStringList exportsAtAlert;
        alerts.whenShown = [&] {
            filesAtAlert = kit::Working_Folder_Files();
            exportsAtAlert = QDir(QFileInfo(exported).path()).entryList(QDir::Files | QDir::Hidden);
        };
        if (command == "delete")
            Operation_Delete(d->Track());
        else if (command == "cut")
            Operation_Cut(d->Track());
        else if (command == "effect")
            Apply_Effect_Entire_Track(d->Track(), Half_Volume);
        else if (command == "selection effect")
            Apply_Effect_To_Selection(d->Track(), Half_Volume);
        else
            Export_Through_Dialog(d, exported);
        QTRY_COMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY(!alerts.informativeTexts.first().isEmpty());
        QCOMPARE(filesAtAlert, files);
        QCOMPARE(exportsAtAlert, QStringList());
        Check_Unchanged(d, before);
        QVERIFY(!QFile::exists(exported));
    }

    void a_full_working_folder_fails_cleanly_data()
    {
        QTest::addColumn<bool>("checkSeesIt");
        QTest::newRow("the free-space check sees it") << true;
        // As when another program takes the room while a tool writes: the user is told the
        // disk is full, not that the command's values were wrong.
        QTest::newRow("the disk fills while the tool writes") << false;
    }
    void a_full_working_folder_fails_cleanly()
    {
        QFETCH(bool, checkSeesIt);
        Document* d = kit::Open_Document(kit::Make_Wav("big.wav", {"synth", "10", "sine", "440"}));
        const Small_Working_Folder full(QStringLiteral("1m"));
        if (!full.Mounted())
            QSKIP(Cannot_Mount);
        if (!checkSeesIt)
            Limits().reserveBytes = -1024ll * 1024 * 1024;
        const Snapshot before = Snapshot_Of(d);
        for (const auto& run : std::initializer_list<std::function<void()>>{
                 [d] { Operation_Delete(d->Track()); }, [d] { Apply_Effect_Entire_Track(d->Track(), Half_Volume); },
                 [d] { Apply_Effect_To_Selection(d->Track(), Half_Volume); }}) {
            Alert_Catcher alerts;
            run();
            QTRY_COMPARE(alerts.Count(), 1);
            QCOMPARE(alerts.texts.first(), QString("Error"));
            const QString why = alerts.informativeTexts.first();
            QVERIFY2(why.startsWith(checkSeesIt ? "This needs" : "The disk that holds the working folder filled up"),
                     qPrintable(why));
            Check_Unchanged(d, before);
        }
        QCOMPARE(QDir(full.Path()).entryList(QDir::Files), QStringList());
    }

    // On a real small disk: the result alone would fit above the reserve, what the command
    // writes on the way would not.
    void a_command_that_would_fill_the_disk_on_the_way_is_refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("needed");
        // 10 s, 2 s selected: the rest is 1.35 MB; a cut writes its clip beside it.
        QTest::newRow("cut") << "cut" << "1.68 MB";
        QTest::newRow("split in three") << "split" << "1.68 MB";
    }
    void a_command_that_would_fill_the_disk_on_the_way_is_refused()
    {
        QFETCH(QString, command);
        QFETCH(QString, needed);
        Document* d = kit::Open_Document(kit::Make_Wav("peak.wav", {"synth", "10", "sine", "440"}));
        Operation_Copy(d->Track());
        const Small_Working_Folder small(QStringLiteral("2m"));
        if (!small.Mounted())
            QSKIP(Cannot_Mount);
        Limits().reserveBytes = 512 * 1024;
        const Snapshot before = Snapshot_Of(d);

        Alert_Catcher alerts;
        if (command == "delete")
            Operation_Delete(d->Track());
        else if (command == "cut")
            Operation_Cut(d->Track());
        else
            OnPopupSplit3PartsBeforeSelectionAfter(d->Track());

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts.value(0),
                 QString("This needs %1 of free space in the working folder and 512.00 KB must stay free, but only "
                         "2.00 MB are free. Nothing was changed. To make room, delete or move files on the disk "
                         "that holds the working folder ~%2, or close the windows of tracks you no longer need "
                         "(closing removes their files from the working folder), then try again.")
                     .arg(needed, small.Path().mid(QDir::homePath().size())));
        Check_Unchanged(d, before);
        QCOMPARE(QDir(small.Path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A delete writes its result and nothing else, so it runs where the rest just fits.
    void a_delete_needs_room_for_its_result_only()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("peak.wav", {"synth", "10", "sine", "440"}));
        const Small_Working_Folder small(QStringLiteral("2m"));
        if (!small.Mounted())
            QSKIP(Cannot_Mount);
        Limits().reserveBytes = 512 * 1024;
        d->Track().Place().Select_Percent(40, 60);
        const qint64 frames = kit::Frames(d->Track().Current_File());

        Alert_Catcher alerts;
        Operation_Delete(d->Track());
        QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QCOMPARE(kit::Frames(d->Track().Current_File()), frames - frames / 5);
        QCOMPARE(QFileInfo(d->Track().Current_File()).path(), small.Path());
    }

    void a_read_only_working_folder_fails_cleanly()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("ro.wav", {"synth", "4", "sine", "440"}));
        Operation_Copy(d->Track());
        const Snapshot before = Snapshot_Of(d);
        const QStringList files = kit::Working_Folder_Files();
        if (!Make_Read_Only(m_Folder))
            QSKIP("cannot make a read-only mount here (needs root in a sandbox that allows mounts)");
        const auto unmount = qScopeGuard([this] { Unmount(m_Folder); });
        for (const auto& run : std::initializer_list<std::function<void()>>{
                 [d] { Operation_Copy(d->Track()); }, [d] { Operation_Cut(d->Track()); }, [d] { Operation_Delete(d->Track()); },
                 [d] { Apply_Effect_To_Selection(d->Track(), Half_Volume); }}) {
            Alert_Catcher alerts;
            run();
            QTRY_COMPARE(alerts.texts, QStringList{"Error"});
            Check_Unchanged(d, before);
        }
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    void an_export_folder_that_cannot_be_written_is_named()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("export.wav", {"synth", "2", "sine", "440"}));
        const QString folder = QDir::homePath() + "/locked-exports";
        QDir().mkpath(folder);
        if (!Make_Read_Only(folder))
            QSKIP("cannot make a read-only mount here (needs root in a sandbox that allows mounts)");
        const auto unmount = qScopeGuard([folder] { Unmount(folder); });
        Alert_Catcher alerts;
        Export_Through_Dialog(d, folder + "/out.wav");
        QTRY_COMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.first().contains(folder), qPrintable(alerts.informativeTexts.first()));
        QVERIFY(!QFile::exists(folder + "/out.wav"));
    }

    void twenty_commands_in_a_row_keep_their_files_apart()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("many.wav", {"synth", "10", "sine", "440"}));
        const Effect_Request quieter = [] { return std::optional<Effect_Words>(Effect_Words{{}, {"vol", "0.9"}}); };
        for (int i = 0; i < 10; ++i) {
            Operation_Copy(d->Track());
            Apply_Effect_Entire_Track(d->Track(), quieter);
        }
        QCOMPARE(d->Track().History_Length(), quint64(11));
        QStringList named = d->Track().History();
        named << Application::Instance().s_Copied_WAV_File;
        QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size());
        Check_Named_Files(d);
        // Each entry still holds its own step: 0.9 times the one before it.
        const double first_dB = kit::Stats(d->Track().History().first()).rms_dB;
        const auto level = [first_dB](int steps) { return first_dB + 20 * std::log10(0.9) * steps; };
        for (int i = 0; i <= 10; ++i) {
            const kit::Audio_Stats entry = kit::Stats(d->Track().History().at(i));
            QVERIFY(qAbs(entry.seconds - 10) < 0.001);
            QVERIFY2(qAbs(entry.rms_dB - level(i)) < 0.05, qPrintable(QString::number(i)));
        }
        const kit::Audio_Stats clip = kit::Stats(Application::Instance().s_Copied_WAV_File);
        QVERIFY(qAbs(clip.seconds - 2) < 0.02);
        QVERIFY(qAbs(clip.rms_dB - level(9)) < 0.05);
    }

    void a_source_removed_after_opening_can_still_be_edited()
    {
        const QString source = kit::Make_Wav("gone.wav", {"synth", "5", "sine", "440", "vol", "0.5"});
        Document* d = kit::Open_Document(source);
        QVERIFY(QFile::remove(source));
        Alert_Catcher alerts;
        Operation_Delete(d->Track());
        Apply_Effect_To_Selection(d->Track(), Half_Volume);
        QCOMPARE(alerts.Count(), 0);
        QCOMPARE(d->Track().History_Length(), quint64(3));
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 4.0) < 0.02);
        Check_Named_Files(d);
    }

    void a_history_file_that_is_no_longer_a_file_is_refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("entry");   // the history entry a FIFO replaces
        QTest::newRow("undo onto it") << "undo" << 0;
        QTest::newRow("delete in it") << "delete" << 1;
        QTest::newRow("effect on it") << "effect" << 1;
        QTest::newRow("paste from it") << "paste" << -1;   // the clipboard's file
    }
    void a_history_file_that_is_no_longer_a_file_is_refused()
    {
        QFETCH(QString, command);
        QFETCH(int, entry);
        Document* d = kit::Open_Document(kit::Make_Wav("piped.wav", {"synth", "4", "sine", "440", "vol", "0.5"}));
        Operation_Copy(d->Track());
        Operation_Delete(d->Track());
        // The delete left only the point where the selection was.
        d->Track().Place().Select_Percent(40, 60);
        const Snapshot before = Snapshot_Of(d);
        const QString fifo = entry < 0 ? Application::Instance().s_Copied_WAV_File : d->Track().History().at(entry);
        QVERIFY(QFile::remove(fifo));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const auto remove = qScopeGuard([fifo] { QFile::remove(fifo); });
        const Fifo_Release release(fifo);

        Alert_Catcher alerts;
        if (command == "undo")
            d->Track().Operation_Undo();
        else if (command == "delete")
            Operation_Delete(d->Track());
        else if (command == "effect")
            Apply_Effect_Entire_Track(d->Track(), Half_Volume);
        else
            OnPopupMenuPasteAtStart(d->Track());
        QVERIFY2(!release.Was_Needed(), "a reader waited on the FIFO until the longest wait was over");
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.first().contains(QFileInfo(fifo).fileName()),
                 qPrintable(alerts.informativeTexts.first()));
        const Snapshot now = Snapshot_Of(d);
        QCOMPARE(now.history, before.history);
        QCOMPARE(now.position, before.position);
        QCOMPARE(now.current, before.current);
    }

    // The silent file goes with the folder; it is put back for the tests after this one.
    void a_removed_working_folder_is_made_again_with_a_notice()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("lost.wav", {"synth", "4", "sine", "440", "vol", "0.5"}));
        const QString lost = d->Track().Current_File();
        // No journal is on its way into the folder while it goes.
        Recovery_Journal::Flush();
        QVERIFY(QDir(m_Folder).removeRecursively());
        const auto silence = qScopeGuard([] {
            QFile::copy(kit::Make_Wav("silence.wav", {"trim", "0", "60"}), Application::Instance().s_Silence_WAV_Path);
        });

        Alert_Catcher alerts;
        Operation_Delete(d->Track());
        QCOMPARE(alerts.texts, (QStringList{"The working folder was made again.", "Error"}));
        QVERIFY2(alerts.informativeTexts.value(0).contains(m_Folder), qPrintable(alerts.informativeTexts.value(0)));
        // The track's own file went with the folder, and the alert says so.
        QVERIFY2(alerts.informativeTexts.value(1).contains(QFileInfo(lost).fileName() + " is gone"),
                 qPrintable(alerts.informativeTexts.value(1)));
        QCOMPARE(d->Track().Current_File(), lost);

        QVERIFY(Open_Audio_File(d->Track(), kit::Make_Wav("found.wav", {"synth", "5", "sine", "440", "vol", "0.5"})));
        Operation_Delete(d->Track());
        QCOMPARE(alerts.Count(), 2);
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 4.0) < 0.02);
        Check_Named_Files(d);
    }

private:
    QString m_Folder;
    Tool_Setup m_Tools;
};

TARNVALE_TEST_MAIN(Test_Faults)
#include "test_faults.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Removing working files without holding up the window: a removed name is free at once,
// its space is freed by a thread of its own and counted as free meanwhile, and the
// editor's end leaves nothing behind.
#include "Test_Kit.h"
#include "Child_Process.h"

#include "app/Application.h"
#include "tools/File_Remover.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace {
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
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        const QString target = entry.symLinkTarget();
        if (target.startsWith(folder + QLatin1Char('/')) && target.endsWith(QStringLiteral(" (deleted)")))
            held << target;
    }
    return held;
}

constexpr int Child_Files = 40;
constexpr qint64 Child_File_Bytes = 1 << 20;
}

class Test_No_Stall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!kit::Is_Child())
            m_Folder = kit::Use_Fresh_Working_Folder();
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
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind != "missing")
            Write_Bytes(kind == "file" ? path : other, 4 << 20, 'a');
        if (kind == "hard link")
            QVERIFY(::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        if (kind == "symbolic link")
            QVERIFY(QFile::link(other, path));

        Remove_Working_File(path);
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), kind == "folder");
        Wait_For_File_Removals();
        QCOMPARE(Held_Removed_Files(m_Folder), QStringList());
        QCOMPARE(Bytes_Being_Freed(m_Folder), qint64(0));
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
        QCOMPARE(Held_Removed_Files(m_Folder), QStringList());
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
        const auto stop = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        QByteArray said;
        QVERIFY2(kit::Wait_For([&] {
                     child.waitForReadyRead(100);
                     said += child.readAllStandardOutput();
                     return said.contains("removed\n") || child.state() == QProcess::NotRunning;
                 }),
                 "the child did not remove its files within 30 s");
        QVERIFY2(said.contains("removed\n"), said.constData());
        if (killed)
            ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the child did not end within 30 s");
        QCOMPARE(child.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
        if (!killed)
            QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QDir(kit::Working_Folder(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Run only as a child of the test above, with a HOME of its own.
    void child_removes_files_and_ends()
    {
        if (!kit::Is_Child())
            QSKIP("run by the_end_leaves_nothing_of_removed_files");
        const QString folder = kit::Use_Fresh_Working_Folder();
        for (int i = 0; i < Child_Files; ++i)
            Write_Bytes(folder + QStringLiteral("/%1.wav").arg(i), Child_File_Bytes, 'x');
        for (int i = 0; i < Child_Files; ++i)
            Remove_Working_File(folder + QStringLiteral("/%1.wav").arg(i));
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        std::printf("removed\n");
        std::fflush(stdout);
        if (qgetenv("TARNVALE_TEST_KILLED") == "1")
            QTest::qWait(kit::Longest_Wait_ms);
        Application::Terminate_App(0);
    }

private:
    QString m_Folder;
};

QTEST_MAIN(Test_No_Stall)
#include "test_no_stall.moc"

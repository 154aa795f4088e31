// SPDX-License-Identifier: GPL-3.0-or-later
// A later start hands its files to the running editor: through a socket in a folder only
// this user can enter, while the editor is still starting, and never after the later
// start has given up. Every case runs the real program, twice.
#include "Test_Kit.h"

#include "platform/Instance_Channel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using kit::Working_Folder;

namespace {
const char* const Peer_Marker = "TARNVALE_HANDOVER_PEER";

// The lengths of the working folder's WAV files, shortest first.
QList<double> Working_Lengths()
{
    QList<double> lengths;
    for (const QFileInfo& file : QDir(Working_Folder()).entryInfoList({"*.wav"}, QDir::Files))
        lengths << kit::Stats(file.filePath()).seconds;
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

bool Holds_Length(double seconds)
{
    return Working_Lengths().contains(seconds);
}

// A socket's path holds at most 107 bytes, more than a build folder's HOME leaves room
// for: the editors' temporary and runtime folders lie in a short folder of the test's own
// in /tmp, removed when the test ends. Another user's peer may pass through it.
const QString& Short_Folder()
{
    static const QString path = [] {
        QTemporaryDir folder(QStringLiteral("/tmp/tarnvale-test-XXXXXX"));
        folder.setAutoRemove(false);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0711);
        return folder.path();
    }();
    return path;
}

// The editors of one case share a HOME with the test and a temporary folder of their
// own, so nothing is left in /tmp; `runtime` is their runtime folder (empty: none).
QProcessEnvironment Editor_Environment(const QString& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", Short_Folder() + "/tmp");
    if (runtime.isEmpty())
        environment.remove("XDG_RUNTIME_DIR");
    else
        environment.insert("XDG_RUNTIME_DIR", runtime);
    return environment;
}

void Start_Editor(QProcess& editor, const QStringList& files, const QProcessEnvironment& environment)
{
    editor.setProcessEnvironment(environment);
    editor.start(qEnvironmentVariable("TARNVALE_BINARY"), files);
    if (!editor.waitForStarted())
        QTest::qFail(qPrintable("the editor did not start: " + editor.errorString()), __FILE__, __LINE__);
}

// The exit status of a later start, or -1 when it did not end within the longest wait.
int Later_Start(const QStringList& files, const QProcessEnvironment& environment)
{
    QProcess later;
    Start_Editor(later, files, environment);
    if (!later.waitForFinished(kit::Longest_Wait_ms))
        return -1;
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

// A sox whose first run waits 3 s before it starts: the editor's start-up is under way
// (writing its silent file) while a later start hands its files over.
QString Slow_First_Sox_Folder()
{
    const QString folder = QDir::homePath() + "/slow-sox";
    QDir().mkpath(folder);
    QFile script(folder + "/sox");
    if (!script.open(QIODevice::WriteOnly))
        QTest::qFail("the slow sox could not be written", __FILE__, __LINE__);
    script.write(QString("#!/bin/sh\nif [ ! -e \"$HOME/sox-held\" ]; then : > \"$HOME/sox-held\"; sleep 3; fi\n"
                         "exec '%1' \"$@\"\n")
                     .arg(QStandardPaths::findExecutable("sox"))
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void Stop_Editor(QProcess& editor)
{
    ::kill(pid_t(editor.processId()), SIGCONT);
    editor.kill();
    editor.waitForFinished();
}

// What an editor's socket answers a request from this process.
QByteArray Answer_To_Request(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kit::Longest_Wait_ms))
        return "not connected";
    socket.write("{\"files\":[]}\n");
    socket.waitForBytesWritten(kit::Longest_Wait_ms);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
           socket.waitForReadyRead(kit::Longest_Wait_ms)) {
    }
    return socket.readLine();
}
}

class Test_Handover : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (qEnvironmentVariableIsSet(Peer_Marker))
            return;
        QDir(QDir::homePath() + "/Documents").removeRecursively();
        QDir(Short_Folder() + "/tmp").removeRecursively();
        QDir(Short_Folder() + "/run").removeRecursively();
        QFile::remove(QDir::homePath() + "/sox-held");
        QDir().mkpath(Short_Folder() + "/tmp");
    }
    void cleanupTestCase()
    {
        if (!qEnvironmentVariableIsSet(Peer_Marker))
            QDir(Short_Folder()).removeRecursively();
    }

    void files_handed_over_while_the_editor_starts_open_once_it_is_ready()
    {
        if (qEnvironmentVariableIsSet(Peer_Marker))
            QSKIP("a parent's test");
        const QString first = kit::Make_Wav("first.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
        const QString second = kit::Make_Wav("second.wav", {"synth", "3", "sine", "660", "vol", "0.25"});
        QProcessEnvironment environment = Editor_Environment({});
        environment.insert("PATH", Slow_First_Sox_Folder() + ":" + environment.value("PATH"));
        QProcess editor;
        // Started without files, its window waits for the silent file that the start-up writes.
        Start_Editor(editor, {}, environment);
        const auto stop = qScopeGuard([&editor] { Stop_Editor(editor); });
        QVERIFY2(kit::Wait_For([] { return QFile::exists(QDir::homePath() + "/sox-held"); }),
                 "the editor did not write its silent file within 30 s");

        QCOMPARE(Later_Start({first, second}, environment), 0);
        QVERIFY2(kit::Wait_For([] { return Holds_Length(2) && Holds_Length(3); }),
                 "the two files were not both opened within 30 s");
        QCOMPARE(editor.state(), QProcess::Running);
    }

    void a_hand_over_given_up_on_a_stopped_editor_never_opens()
    {
        if (qEnvironmentVariableIsSet(Peer_Marker))
            QSKIP("a parent's test");
        const QString first = kit::Make_Wav("first.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
        const QString refused = kit::Make_Wav("refused.wav", {"synth", "3", "sine", "660", "vol", "0.25"});
        const QString retried = kit::Make_Wav("retried.wav", {"synth", "4", "sine", "550", "vol", "0.25"});
        const QProcessEnvironment environment = Editor_Environment({});
        QProcess editor;
        Start_Editor(editor, {first}, environment);
        const auto stop = qScopeGuard([&editor] { Stop_Editor(editor); });
        QVERIFY2(kit::Wait_For([] { return Holds_Length(2); }), "the editor did not open its file within 30 s");

        QCOMPARE(::kill(pid_t(editor.processId()), SIGSTOP), 0);
        QCOMPARE(Later_Start({refused}, environment), 1);
        QCOMPARE(::kill(pid_t(editor.processId()), SIGCONT), 0);
        // The editor reads the given-up request first; the retry after it shows that the
        // editor has dealt with it.
        QCOMPARE(Later_Start({retried}, environment), 0);
        QVERIFY2(kit::Wait_For([] { return Holds_Length(4); }), "the retried file was not opened within 30 s");
        QVERIFY2(!Holds_Length(3), "the file of the start that gave up was opened after all");
        QCOMPARE(editor.state(), QProcess::Running);
    }

    void the_socket_lies_in_a_folder_only_this_user_can_enter_data()
    {
        QTest::addColumn<int>("runtimeMode");   // 0: no runtime folder
        QTest::addColumn<int>("fallbackMode");   // 0: the editor makes it
        QTest::addColumn<QString>("socketFolder");   // under HOME; empty: no socket
        const QString fallback = QString("tmp/tarnvale-%1").arg(::getuid());
        QTest::newRow("the runtime folder") << 0700 << 0 << "run";
        QTest::newRow("no runtime folder") << 0 << 0 << fallback;
        QTest::newRow("a runtime folder open to others") << 0777 << 0 << fallback;
        QTest::newRow("a fallback folder open to others") << 0 << 0755 << "";
    }

    void the_socket_lies_in_a_folder_only_this_user_can_enter()
    {
        if (qEnvironmentVariableIsSet(Peer_Marker))
            QSKIP("a parent's test");
        QFETCH(int, runtimeMode);
        QFETCH(int, fallbackMode);
        QFETCH(QString, socketFolder);
        const QString home = Short_Folder();
        const QString runtime = runtimeMode ? home + "/run" : QString();
        if (runtimeMode) {
            QVERIFY(QDir().mkpath(runtime));
            QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode)), 0);
        }
        if (fallbackMode) {
            const QString folder = QString("%1/tmp/tarnvale-%2").arg(home).arg(::getuid());
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(fallbackMode)), 0);
        }
        const QProcessEnvironment environment = Editor_Environment(runtime);
        QProcess editor;
        editor.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        Start_Editor(editor, {}, environment);
        const auto stop = qScopeGuard([&editor] { Stop_Editor(editor); });
        QVERIFY2(kit::Wait_For([] { return Working_Lengths().size() == 1; }),
                 "the editor did not write its silent file within 30 s");

        const auto sockets = [&] {
            QStringList found;
            for (const QString& folder : {home + "/tmp", home + "/run", home + "/" + socketFolder})
                for (const QFileInfo& entry : QDir(folder).entryInfoList({"tarnvale-*"}, QDir::System))
                    if (entry.isFile() || !entry.isDir())
                        found << entry.filePath();
            found.removeDuplicates();
            return found;
        };
        if (socketFolder.isEmpty()) {
            QByteArray said;
            QVERIFY2(kit::Wait_For([&] { return (said += editor.readAllStandardError()).contains("later starts cannot hand"); }),
                     "the editor did not say within 30 s that later starts cannot reach it");
            QCOMPARE(sockets(), QStringList());
            QCOMPARE(Later_Start({}, environment), 1);
            return;
        }
        const QStringList found = sockets();
        QCOMPARE(found.size(), 1);
        QCOMPARE(QFileInfo(found.first()).absolutePath(), home + "/" + socketFolder);
        struct stat folder {};
        QCOMPARE(::lstat(QFile::encodeName(home + "/" + socketFolder).constData(), &folder), 0);
        QCOMPARE(int(folder.st_mode & 0777), 0700);
        QCOMPARE(Later_Start({}, environment), 0);
    }

    void only_a_peer_of_this_user_is_answered_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("this user") << false;
        QTest::newRow("another user") << true;
    }

    // The folder keeps other users out; this is the check behind it, with the folder
    // opened on purpose. This process is the editor, so it sees what it is asked.
    void only_a_peer_of_this_user_is_answered()
    {
        if (qEnvironmentVariableIsSet(Peer_Marker))
            QSKIP("a parent's test");
        QFETCH(bool, otherUser);
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (otherUser && (::getuid() != 0 || setpriv.isEmpty()))
            QSKIP("another user's process needs root and setpriv");
        const QString runtime = Short_Folder() + "/run";
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const auto restore = qScopeGuard([&savedRuntime] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
        QVERIFY(QDir().mkpath(Working_Folder()));
        Instance_Channel channel;
        QVERIFY(channel.Claim(Working_Folder()));
        const auto release = qScopeGuard([&channel] { channel.Release(); });
        const QString socket = Instance_Channel::Socket_Path(Working_Folder());
        QCOMPARE(QFileInfo(socket).absolutePath(), runtime);
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0711), 0);
        QCOMPARE(::chmod(QFile::encodeName(socket).constData(), 0777), 0);
        QSignalSpy requested(&channel, &Instance_Channel::Files_Requested);

        QProcess peer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(Peer_Marker, socket);
        peer.setProcessEnvironment(environment);
        const QStringList asks = {QCoreApplication::applicationFilePath(), "peer_asks"};
        if (otherUser)
            peer.start(setpriv, QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + asks);
        else
            peer.start(asks.first(), asks.mid(1));
        QVERIFY2(kit::Wait_For([&peer] { return peer.state() == QProcess::NotRunning; }),
                 "the peer did not end within 30 s");
        const QByteArray answer = peer.readAllStandardOutput();
        QVERIFY2(answer.contains(otherUser ? "answer: []" : "answer: [taken\\n]"), answer.constData());
        QCOMPARE(requested.size(), 0);   // it never confirmed
    }

    // Run only as a child of the test above: asks the socket it is given, prints the answer.
    void peer_asks()
    {
        if (!qEnvironmentVariableIsSet(Peer_Marker))
            QSKIP("a child's part");
        QByteArray answer = Answer_To_Request(qEnvironmentVariable(Peer_Marker));
        std::printf("answer: [%s]\n", answer.replace("\n", "\\n").constData());
        std::fflush(stdout);
    }
};

TARNVALE_TEST_MAIN(Test_Handover)
#include "test_handover.moc"

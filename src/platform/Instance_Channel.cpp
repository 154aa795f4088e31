// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Instance_Channel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int Answer_Wait_ms = 5000;
const QByteArray Taken = "taken\n";
const QByteArray Confirmed = "confirmed\n";

// A folder itself (not a link), owned by this user, that nobody else may enter.
bool Is_Private_Folder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The user's runtime folder; without a usable one, a folder of the user's own in the
// temporary folder. A folder there that someone else made, or opened to others, is
// never used: whoever can enter it could take the socket's name first.
QString Private_Folder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && Is_Private_Folder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/tarnvale-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return Is_Private_Folder(own) ? own : QString();
}

bool Peer_Is_This_User(const QLocalSocket& socket)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

QStringList Files_Of(const QByteArray& request)
{
    QStringList files;
    for (const QJsonValue& file : QJsonDocument::fromJson(request).object().value(QStringLiteral("files")).toArray())
        files << file.toString();
    return files;
}

// The next line within the wait; empty when none came.
QByteArray Answer_Line(QLocalSocket& socket)
{
    while (!socket.canReadLine() && socket.waitForReadyRead(Answer_Wait_ms)) {
    }
    return socket.canReadLine() ? socket.readLine() : QByteArray();
}
}

Instance_Channel::Instance_Channel() = default;
Instance_Channel::~Instance_Channel() = default;

QString Instance_Channel::Socket_Path(const QString& folder)
{
    const QString own = Private_Folder();
    if (own.isEmpty())
        return {};
    const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
    return own + QStringLiteral("/tarnvale-") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}

bool Instance_Channel::Claim(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(Lock_File_Name()));
    // Never stale by age: an editor may run for days. A lock whose process is gone is
    // taken over by tryLock itself.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_Lock = std::move(lock);
    const QString path = Socket_Path(folder);
    if (path.isEmpty()) {
        std::fprintf(stderr, "Tarnvale: later starts cannot hand their files to this editor: neither $XDG_RUNTIME_DIR "
                             "nor %s is a folder of yours that only you can enter.\n",
                     qPrintable(QDir::tempPath() + QStringLiteral("/tarnvale-") + QString::number(::getuid())));
        return true;
    }
    // The lock is ours, so a socket left by a killed editor is stale.
    QLocalServer::removeServer(path);
    m_Server = new QLocalServer(this);
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_Server->listen(path))
        connect(m_Server, &QLocalServer::newConnection, this, &Instance_Channel::Take_Connections);
    else
        std::fprintf(stderr, "Tarnvale: later starts cannot hand their files to this editor: %s cannot be listened on "
                             "(%s).\n",
                     qPrintable(path), qPrintable(m_Server->errorString()));
    return true;
}

bool Instance_Channel::Holds_Lock() const
{
    qint64 pid = 0;
    QString host, application;
    return m_Lock && m_Lock->getLockInfo(&pid, &host, &application) && pid == QCoreApplication::applicationPid();
}

bool Instance_Channel::Claim_Again(const QString& folder)
{
    if (!m_Lock)
        return false;
    // The old lock ends by removing its file by name. A placeholder stands there for it to
    // remove, so it never removes another editor's lock; one already there is another's.
    QFile placeholder(QDir(folder).filePath(Lock_File_Name()));
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Let go without unlocking, which would remove the other editor's lock.
        static_cast<void>(m_Lock.release());
        return false;
    }
    placeholder.close();
    m_Lock->unlock();
    return m_Lock->tryLock(0);
}

void Instance_Channel::Release()
{
    if (m_Server)
        m_Server->close();
    m_Lock.reset();
}

void Instance_Channel::Take_Connections()
{
    while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The folder keeps others out; a peer that still got in is not served.
        if (Peer_Is_This_User(*socket))
            Serve(socket);
        else
            socket->abort();
    }
}

void Instance_Channel::Serve(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, request = std::optional<QStringList>()]() mutable {
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine();
            if (!request) {
                request = Files_Of(line);
                socket->write(Taken);
                socket->flush();
                continue;
            }
            // Anything but the confirmation, or a sender gone before it, opens nothing.
            const bool confirmed = line == Confirmed;
            const QStringList files = *request;
            socket->disconnect(this);
            socket->disconnectFromServer();
            if (confirmed)
                emit Files_Requested(files);
            return;
        }
    });
}

bool Instance_Channel::Hand_Over(const QString& folder, const QStringList& files)
{
    const QString path = Socket_Path(folder);
    if (path.isEmpty())
        return false;
    QJsonArray paths;
    for (const QString& file : files)
        paths << QFileInfo(file).absoluteFilePath();
    const QByteArray request = QJsonDocument(QJsonObject{{QStringLiteral("files"), paths}}).toJson(QJsonDocument::Compact) + '\n';
    // The editor may be starting: it listens a moment after it took the lock.
    for (int attempt = 0; attempt < 25; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(200)) {
            QThread::msleep(200);
            continue;
        }
        socket.write(request);
        if (!socket.waitForBytesWritten(Answer_Wait_ms))
            continue;
        // No answer in time: this start gives up, and without the confirmation the
        // editor never opens the request, however late it reads it.
        if (Answer_Line(socket) != Taken)
            return false;
        socket.write(Confirmed);
        return socket.waitForBytesWritten(Answer_Wait_ms);
    }
    return false;
}

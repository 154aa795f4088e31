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

namespace {
constexpr int Answer_Wait_ms = 5000;
const QByteArray Taken = "taken\n";

QString Server_Name(const QString& folder)
{
    const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
    return QStringLiteral("tarnvale-") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}
}

Instance_Channel::Instance_Channel() = default;
Instance_Channel::~Instance_Channel() = default;

bool Instance_Channel::Claim(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(Lock_File_Name()));
    // Never stale by age: an editor may run for days. A lock whose process is gone is
    // taken over by tryLock itself.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_Lock = std::move(lock);
    const QString name = Server_Name(folder);
    // The lock is ours, so a socket left by a killed editor is stale.
    QLocalServer::removeServer(name);
    m_Server = new QLocalServer(this);
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_Server->listen(name))
        connect(m_Server, &QLocalServer::newConnection, this, &Instance_Channel::Read_Request);
    else
        qWarning("a later start cannot reach this editor: %s", qPrintable(m_Server->errorString()));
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

void Instance_Channel::Read_Request()
{
    while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
            QStringList files;
            for (const QJsonValue& file : request.value(QStringLiteral("files")).toArray())
                files << file.toString();
            socket->write(Taken);
            socket->flush();
            emit Files_Requested(files);
        });
    }
}

bool Instance_Channel::Hand_Over(const QString& folder, const QStringList& files)
{
    QJsonArray paths;
    for (const QString& file : files)
        paths << QFileInfo(file).absoluteFilePath();
    const QByteArray request = QJsonDocument(QJsonObject{{QStringLiteral("files"), paths}}).toJson(QJsonDocument::Compact) + '\n';
    // The editor may be starting: it listens a moment after it took the lock.
    for (int attempt = 0; attempt < 25; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(Server_Name(folder));
        if (!socket.waitForConnected(200)) {
            QThread::msleep(200);
            continue;
        }
        socket.write(request);
        if (!socket.waitForBytesWritten(Answer_Wait_ms))
            continue;
        while (!socket.canReadLine() && socket.waitForReadyRead(Answer_Wait_ms)) {
        }
        return socket.readLine() == Taken;
    }
    return false;
}

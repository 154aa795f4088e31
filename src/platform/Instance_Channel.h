// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One editor per working folder: the first start holds a lock in the folder and
// listens on a local socket named after the folder's canonical path, in a folder only
// this user can enter; a later start hands its request to it. Two users, or two HOMEs,
// never meet.
//
// A hand-over is three lines: the request, the editor's "taken", the sender's
// "confirmed". The editor opens the files only once the sender confirmed, so a sender
// that gave up waiting (and said so) never has its files opened later.
class Instance_Channel : public QObject {
    Q_OBJECT
public:
    Instance_Channel();
    ~Instance_Channel() override;

    // Takes the folder's lock (a lock whose process is gone is taken over) and starts
    // listening; a failure to listen is told on standard error, and the lock is kept.
    // False when a live editor holds it.
    bool Claim(const QString& folder);
    bool Claimed() const { return m_Lock != nullptr; }
    // The folder's lock file still names this editor (a removed folder takes it along).
    bool Holds_Lock() const;
    // Takes the lock again after its file went with a removed folder. False when another
    // editor holds the folder now.
    bool Claim_Again(const QString& folder);
    // Asks the editor that holds the folder to open these files (none: a new document);
    // true once it has taken the request and been told that this start counts on it.
    static bool Hand_Over(const QString& folder, const QStringList& files);
    // Lets the lock go, for an end that leaves nothing to recover.
    void Release();

    static QString Lock_File_Name() { return QStringLiteral(".tarnvale.lock"); }
    // Where the editor of that working folder listens; empty when this user has no
    // folder of their own for it.
    static QString Socket_Path(const QString& folder);

signals:
    // A later start asked for these files and confirmed; an empty list asks for a new
    // document.
    void Files_Requested(const QStringList& files);

private:
    void Take_Connections();
    void Serve(QLocalSocket* socket);
    std::unique_ptr<QLockFile> m_Lock;
    QLocalServer* m_Server = nullptr;
};

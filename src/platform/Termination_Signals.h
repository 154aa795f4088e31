// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a logout, Ctrl+C in a terminal) told on the main thread. The
// handler only writes the signal's number into a pipe, which a socket notifier reads.
class Termination_Signals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one watcher per process.
    explicit Termination_Signals(QObject* parent = nullptr);
    ~Termination_Signals() override;

signals:
    void Received(int signalNumber);

private:
    void Read_Pipe();
    QSocketNotifier* m_Notifier = nullptr;
};

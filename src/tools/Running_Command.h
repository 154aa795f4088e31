// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// While one lives, the command the user started runs under the name its menu entry or
// button reads ("Delete", "Normalize"): what refuses it names it. A command started
// otherwise (a file opened at start-up) runs unnamed.
class Running_Command {
public:
    explicit Running_Command(const QString& name);
    ~Running_Command();
    Running_Command(const Running_Command&) = delete;
    Running_Command& operator=(const Running_Command&) = delete;

    // The running command's name; empty when none is named.
    static QString Name();

private:
    QString m_Previous;
};

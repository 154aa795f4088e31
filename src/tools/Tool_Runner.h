// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The one way a program is run: an argument list (never a shell), standard input on
// the null device, standard output and error merged and read to the end.
//
// The caller waits for the result, but the windows keep painting meanwhile: user
// input is held back, and a run that lasts longer than a moment shows a progress
// window whose Cancel button ends the child.
struct Tool_Result {
    QString output;
    bool started = false;
    bool cancelled = false;
};

inline constexpr int Progress_Delay_ms = 400;

// progressDelay_ms: how long the run may last before the progress window shows.
Tool_Result Run_Tool(const QString& program, const QStringList& arguments, int progressDelay_ms = Progress_Delay_ms);

// True while a program runs: deferred steps that would run a tool wait for the end.
bool Tool_Is_Running();

// For the end of the editor: the runs under way are killed and report cancelled, and
// every later run reports cancelled without starting.
void Cancel_All_Tool_Runs();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// What an alert tells, which its icon shows: a notice, a question to answer, a warning
// (a command that was refused, or a result to look at), or an error.
enum class Alert_Kind { Notice, Question, Warning, Error };

// A modal alert: the message, one informative sentence and its buttons' texts.
struct Alert_Question {
    QString message;
    QString informativeText;
    QStringList buttons = {QObject::tr("Close")};
    int defaultButton = 0;   // the index in buttons that Enter presses
    // Escape and the title bar's close box press the last button; false: they press none,
    // for a question whose every answer changes something.
    bool escapePressesLast = true;
    Alert_Kind kind = Alert_Kind::Notice;
};

// An open or save panel: where it starts and what it offers.
struct Panel_Question {
    QString title;
    QString folder;          // the folder it opens in; empty: the panel's own choice
    QString suggestedName;   // the name field's first text (save panels)
    QStringList nameFilters;
    int nameFilter = 0;      // which of nameFilters is chosen first
    QString defaultSuffix;   // given to a name typed without an extension
};

// Every question a command asks the user goes through here. Commands never know who
// answers: the desktop's windows, or a script when the commands are tested.
class Ask {
public:
    virtual ~Ask() = default;
    // The chosen file's absolute path, or an empty text when the panel was cancelled.
    virtual QString Open_Panel(QWidget* parent, const Panel_Question& question) = 0;
    virtual QString Save_Panel(QWidget* parent, const Panel_Question& question) = 0;
    // The chosen folder's absolute path, or an empty text when cancelled; the desktop's
    // folder panel unless an answerer asks otherwise.
    virtual QString Folder_Panel(QWidget* parent, const Panel_Question& question);
    // The index of the pressed button in question.buttons; -1 when none was pressed.
    virtual int Alert(QWidget* parent, const Alert_Question& question) = 0;
    // Runs the dialog modally; it returns once the dialog is done.
    virtual void Run_Dialog(QDialog& dialog) = 0;
};

// The answerer in use: the desktop's windows unless another was installed.
Ask& Asker();
// Puts `ask` in use (nullptr: the desktop's windows again) and returns the one it replaces.
Ask* Install_Asker(Ask* ask);

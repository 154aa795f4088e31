// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Ask.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Alert_Catcher;

namespace kit {

// The answerer of the test programs: every question a command asks is answered at once
// from what the test scripted beforehand, so no test waits on a window. A question that
// nothing answers fails the running test, names the question, and is cancelled.
class Scripted_Ask final : public Ask {
public:
    QString Open_Panel(QWidget* parent, const Panel_Question& question) override;
    QString Save_Panel(QWidget* parent, const Panel_Question& question) override;
    QString Folder_Panel(QWidget* parent, const Panel_Question& question) override;
    int Alert(QWidget* parent, const Alert_Question& question) override;
    void Run_Dialog(QDialog& dialog) override;

    // The next open or save panel answers this path; an empty path cancels it.
    void Next_Open_Panel(const QString& path) { m_Open_Answers << path; }
    void Next_Save_Panel(const QString& path) { m_Save_Answers << path; }
    void Next_Folder_Panel(const QString& path) { m_Folder_Answers << path; }
    // The next dialog is handed to `act`, shown; act must end it (OK, Cancel, close),
    // at once or through what it starts.
    // `act` returns false when the dialog is not of the kind it expected.
    void Next_Dialog(std::function<bool(QDialog*)> act) { m_Dialog_Answers << std::move(act); }
    // Forgets the dialog answers not yet asked for, for a test that expects so.
    void Drop_Dialog_Answers() { m_Dialog_Answers.clear(); }

    // Every panel asked so far, in order.
    QList<Panel_Question> panels;

    // Fails the running test when a scripted answer was left unused, then forgets it.
    void Check_All_Used();

    void Push(Alert_Catcher* catcher) { m_Catchers << catcher; }
    void Pop(Alert_Catcher* catcher) { m_Catchers.removeAll(catcher); }

private:
    QString Answer_Panel(const char* kind, QStringList& answers, const Panel_Question& question);
    QStringList m_Open_Answers;
    QStringList m_Save_Answers;
    QStringList m_Folder_Answers;
    QList<std::function<bool(QDialog*)>> m_Dialog_Answers;
    QList<Alert_Catcher*> m_Catchers;
};

// The one answerer of this test program, in use from its start.
Scripted_Ask& Answers();

}  // namespace kit

// While it lives, answers every alert: presses a button and keeps the alert's texts.
class Alert_Catcher {
public:
    explicit Alert_Catcher(int pressButton = -1);   // which button to press, -1: the last
    // The nth alert gets the button of the nth text; the others, and alerts without such
    // a button, the last one. The text Escape is the key: what the alert's Escape presses.
    explicit Alert_Catcher(const QStringList& pressTexts);
    static inline const QString Escape = QStringLiteral("<Escape>");
    ~Alert_Catcher();
    Alert_Catcher(const Alert_Catcher&) = delete;
    Alert_Catcher& operator=(const Alert_Catcher&) = delete;

    QStringList texts;              // message text
    QStringList informativeTexts;   // informative text
    QList<QStringList> buttons;     // the buttons each alert offered
    QStringList defaultButtons;     // the text of the button Enter would press in each
    QList<Alert_Kind> kinds;        // what each told, which its icon shows
    std::function<void()> whenShown;   // runs while each alert is up, before it is answered
    int Count() const { return int(texts.size()); }

    int Answer(const Alert_Question& question);

private:
    int m_Press = -1;
    QStringList m_Press_Texts;
};

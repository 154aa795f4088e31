// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scripted_Ask.h"

#include <QDialog>
#include <QTest>

namespace kit {
namespace {
// The failure is reported at this helper's own place whoever calls it, so the text must name the
// question. Callers go on afterwards and must still return an answer that cancels.
void Fail(const QString& what)
{
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}
}

Scripted_Ask& Answers()
{
    static Scripted_Ask answers;
    return answers;
}

// Takes the queue by reference, so the answer used up leaves the caller's own list. The question
// is recorded first, even when no answer is left for it.
QString Scripted_Ask::Answer_Panel(const char* kind, QStringList& answers, const Panel_Question& question)
{
    panels << question;
    // A scripted empty path and an empty queue both return an empty string, but only the empty
    // queue fails the test.
    if (answers.isEmpty()) {
        Fail(QStringLiteral("%1 \"%2\" was asked, and no answer was scripted").arg(QLatin1String(kind), question.title));
        return {};
    }
    return answers.takeFirst();
}

QString Scripted_Ask::Open_Panel(QWidget*, const Panel_Question& question)
{
    return Answer_Panel("an open panel", m_Open_Answers, question);
}

QString Scripted_Ask::Save_Panel(QWidget*, const Panel_Question& question)
{
    return Answer_Panel("a save panel", m_Save_Answers, question);
}

QString Scripted_Ask::Folder_Panel(QWidget*, const Panel_Question& question)
{
    return Answer_Panel("a folder panel", m_Folder_Answers, question);
}

int Scripted_Ask::Alert(QWidget*, const Alert_Question& question)
{
    if (m_Catchers.isEmpty()) {
        Fail(QStringLiteral("an alert \"%1\" (\"%2\") was shown, and nothing caught it")
                 .arg(question.message, question.informativeText));
        return int(question.buttons.size()) - 1;
    }
    // The catcher made last answers, so one in an inner scope takes over from an outer one until
    // it is destroyed.
    return m_Catchers.constLast()->Answer(question);
}

void Scripted_Ask::Run_Dialog(QDialog& dialog)
{
    if (m_Dialog_Answers.isEmpty()) {
        Fail(QStringLiteral("a dialog \"%1\" was shown, and no answer was scripted").arg(dialog.objectName()));
        return dialog.reject();
    }
    // Taken out before it runs, so a further dialog that the act brings up meets the next answer
    // and not this one again.
    const auto act = m_Dialog_Answers.takeFirst();
    dialog.show();
    if (!act(&dialog))
        Fail(QStringLiteral("the dialog \"%1\" was not the one the script answers").arg(dialog.objectName()));
    // A dialog may end itself a moment after its last control was used, as exec lets it.
    if (!QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 30000)) {
        // Rejected after the failure so the command that showed the dialog gets control back.
        Fail(QStringLiteral("the dialog \"%1\" was still open 30 s after the script's answer").arg(dialog.objectName()));
        dialog.reject();
    }
}

void Scripted_Ask::Check_All_Used()
{
    // Counted before the lists are emptied, and emptied before failing, so leftovers cannot answer
    // the next test's questions.
    const qsizetype unused =
        m_Open_Answers.size() + m_Save_Answers.size() + m_Folder_Answers.size() + m_Dialog_Answers.size();
    m_Open_Answers.clear();
    m_Save_Answers.clear();
    m_Folder_Answers.clear();
    m_Dialog_Answers.clear();
    if (unused > 0)
        Fail(QStringLiteral("%1 scripted answers were never asked for").arg(unused));
}

}  // namespace kit

Alert_Catcher::Alert_Catcher(int pressButton)
    : m_Press(pressButton)
{
    kit::Answers().Push(this);
}

Alert_Catcher::Alert_Catcher(const QStringList& pressTexts)
    : m_Press_Texts(pressTexts)
{
    kit::Answers().Push(this);
}

Alert_Catcher::~Alert_Catcher()
{
    kit::Answers().Pop(this);
}

// The alert is recorded before whenShown runs, so that callback already finds it at the end of
// each list.
int Alert_Catcher::Answer(const Alert_Question& question)
{
    texts << question.message;
    informativeTexts << question.informativeText;
    buttons << question.buttons;
    defaultButtons << question.buttons.value(question.defaultButton);
    kinds << question.kind;
    if (whenShown)
        whenShown();
    const int last = int(question.buttons.size()) - 1;
    if (!m_Press_Texts.isEmpty()) {
        // This alert's text is already in the list, so the first alert reads entry 0. Past the
        // end, value gives an empty string, which names no ordinary button and so falls to the
        // last.
        const QString press = m_Press_Texts.value(texts.size() - 1);
        if (press == Escape)
            return question.escapePressesLast ? last : -1;
        const int named = int(question.buttons.indexOf(press));
        return named < 0 ? last : named;
    }
    // With three buttons, 1 presses the middle one, while -1 or 5 presses index 2.
    return m_Press < 0 || m_Press > last ? last : m_Press;
}

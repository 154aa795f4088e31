// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include "platform/Ask.h"
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QBoxLayout;
class QDialogButtonBox;
class QPushButton;

// The protocol every parameter dialog follows: the caller makes a fresh dialog, runs
// it modally and afterwards reads bOK and the value fields. OK reads the controls,
// runs the checks in order and stays open at the first that fails; Cancel and the
// close box end the run with bOK false.
class Parameter_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Parameter_Dialog(const QString& className);

    bool bOK = false;

    // Reads the controls into the value fields as OK would, leaving the dialog open: the
    // first failing check's message, or an empty text when all pass.
    QString Read_Values() { return Read_And_Check(); }
    // A button of the dialog's own beside OK and Cancel, named and in the focus chain.
    QPushButton* Add_Button(const QString& objectName, const QString& text);

    // The text's leading decimal number (blanks and a sign first), 0 without one.
    static float As_Number(const QString& text);
    // The text's leading integer, any fraction dropped, 0 without one.
    static qint64 As_Integer(const QString& text);

protected:
    // Reads the controls into the value fields; returns the first failing check's
    // message, or an empty text when all pass.
    virtual QString Read_And_Check() = 0;

    // The form's rows go here; OK and Cancel stand below them.
    QBoxLayout* Body() const { return m_Body; }

    void OnOK();
    void OnCancel();
    void reject() override;

private:
    QBoxLayout* m_Body;
    QDialogButtonBox* m_Buttons;
};

// Makes the dialog, sets the title when one is given, runs it modally and hands it back
// for its values to be read.
template <typename Dialog, typename... Args>
std::unique_ptr<Dialog> Run_Parameter_Dialog(const QString& title, Args&&... args)
{
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    Asker().Run_Dialog(*dialog);
    return dialog;
}

// Runs a dialog made and titled, and closes it: what `read` takes from the dialog when
// the user pressed OK, nothing when the user cancelled.
template <typename Dialog, typename Read>
auto Ask_Made_Dialog(std::unique_ptr<Dialog> dialog, Read read)
    -> std::optional<std::invoke_result_t<Read&, const Dialog&>>
{
    Asker().Run_Dialog(*dialog);
    std::optional<std::invoke_result_t<Read&, const Dialog&>> answer;
    if (dialog->bOK)
        answer = read(std::as_const(*dialog));
    dialog->close();
    return answer;
}

// Makes the dialog as Run_Parameter_Dialog does and asks it as Ask_Made_Dialog does.
template <typename Dialog, typename Read, typename... Args>
auto Ask_Dialog(const QString& title, Read read, Args&&... args)
    -> std::optional<std::invoke_result_t<Read&, const Dialog&>>
{
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    return Ask_Made_Dialog(std::move(dialog), read);
}

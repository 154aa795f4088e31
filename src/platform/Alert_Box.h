// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>

#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;
struct Alert_Question;

// The desktop's window for an alert, ready to run, with the standard icon of its kind:
// Enter presses the question's default button, Escape the last one (or none, when the
// question says so), and it is wide enough to show its title whole and its text in
// lines of a readable length. `buttons` are the question's buttons, in order.
std::unique_ptr<QMessageBox> Make_Alert_Box(QWidget* parent, const Alert_Question& question,
                                            QList<QAbstractButton*>& buttons);

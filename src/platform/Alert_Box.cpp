// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Alert_Box.h"

#include "platform/Ask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace {
// Room the window's frame takes beside its title: the close and other title-bar buttons.
constexpr int Title_Bar_Buttons_Width = 140;
// Longer texts wrap at about this many characters, so that they read as lines, not as
// a column of words.
constexpr int Readable_Line_Characters = 60;

// The controls' object names follow their texts: "Play Audio File" is btnPlayAudioFile.
QString Button_Name(const QString& text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^A-Za-z0-9]"));
    return QStringLiteral("btn") + QString(text).remove(notLetters);
}

QMessageBox::Icon Icon_Of(Alert_Kind kind)
{
    switch (kind) {
    case Alert_Kind::Question:
        return QMessageBox::Question;
    case Alert_Kind::Warning:
        return QMessageBox::Warning;
    case Alert_Kind::Error:
        return QMessageBox::Critical;
    case Alert_Kind::Notice:
        break;
    }
    return QMessageBox::Information;
}

int Widest_Line(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The message box sizes itself to its widest control; a spacer in the texts' column
// makes that at least the width the title and the text need.
void Widen_For_Title_And_Text(QMessageBox& box, const Alert_Question& question)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const auto* textLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int index = grid && textLabel ? grid->indexOf(textLabel) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const QFontMetrics text(box.font());
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int readable = text.averageCharWidth() * Readable_Line_Characters;
    int width = std::max(title.horizontalAdvance(box.windowTitle()) + Title_Bar_Buttons_Width,
                         std::min(readable, std::max(Widest_Line(text, question.message),
                                                     Widest_Line(text, question.informativeText))));
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), column, 1,
                  columns);
}
}

std::unique_ptr<QMessageBox> Make_Alert_Box(QWidget* parent, const Alert_Question& question,
                                            QList<QAbstractButton*>& buttons)
{
    auto box = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    box->setObjectName(QStringLiteral("alertBox"));
    box->setWindowTitle(QStringLiteral("Tarnvale"));
    box->setIcon(Icon_Of(question.kind));
    box->setText(question.message);
    box->setInformativeText(question.informativeText);
    buttons.clear();
    for (const QString& text : question.buttons) {
        QAbstractButton* button = box->addButton(text, QMessageBox::AcceptRole);
        button->setObjectName(Button_Name(text));
        button->setAccessibleName(text);
        buttons << button;
    }
    // Escape takes the last answer: the one that changes nothing.
    if (!buttons.isEmpty()) {
        const int chosen = std::clamp(question.defaultButton, 0, int(buttons.size()) - 1);
        box->setDefaultButton(qobject_cast<QPushButton*>(buttons.at(chosen)));
        box->setEscapeButton(buttons.last());
    }
    // A box without an escape button ignores Escape and its close box; a hidden one lets
    // them close it without pressing any of the answers.
    if (!question.escapePressesLast) {
        QAbstractButton* none = box->addButton(QMessageBox::Cancel);
        none->hide();
        box->setEscapeButton(none);
    }
    Widen_For_Title_And_Text(*box, question);
    return box;
}

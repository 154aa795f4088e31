// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Progress_Window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<QWidget> g_Owner;
// Where the keyboard was before the progress windows took it. A command's runs show one
// window after another, and the activation given back after one arrives only later, so
// the next window finds no focus of its own to return.
QPointer<QWidget> g_Focus_Before;

QWidget* Owner_Window()
{
    if (QWidget* now = QApplication::focusWidget())
        g_Focus_Before = now;
    if (g_Owner)
        return g_Owner->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return g_Focus_Before ? g_Focus_Before->window() : nullptr;
}
}

Tool_Progress_Window::Owner::Owner(QWidget* window)
    : m_Previous(g_Owner)
{
    g_Owner = window;
}

Tool_Progress_Window::Owner::~Owner()
{
    g_Owner = m_Previous;
}

Tool_Progress_Window::Tool_Progress_Window(const QString& toolName)
    : QDialog(Owner_Window())
    , labelTool(new QLabel(tr("Running %1…").arg(toolName)))
    , barProgress(new QProgressBar)
    , btnCancel(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("Tool_Progress_Window"));
    setWindowTitle(tr("Working"));
    // Every window waits, not only the owner: a command started in another window would
    // run inside this one's wait and finish before it.
    setWindowModality(Qt::ApplicationModal);
    labelTool->setObjectName(QStringLiteral("labelTool"));
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setAccessibleName(tr("Progress"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(btnCancel->text());
    barProgress->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelTool);
    layout->addWidget(barProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, &Tool_Progress_Window::reject);
    setMinimumWidth(320);
}

Tool_Progress_Window::~Tool_Progress_Window()
{
    hide();
    if (g_Focus_Before) {
        g_Focus_Before->window()->activateWindow();
        g_Focus_Before->setFocus(Qt::OtherFocusReason);
    }
}

void Tool_Progress_Window::Set_Fraction(double fraction)
{
    if (fraction < 0) {
        barProgress->setRange(0, 0);
        return;
    }
    barProgress->setRange(0, 1000);
    barProgress->setValue(static_cast<int>(qBound(0.0, fraction, 1.0) * 1000));
}

void Tool_Progress_Window::reject()
{
    emit Cancel_Requested();   // the runner ends the child and closes this window
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Progress_Window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Tool_Progress_Window::Tool_Progress_Window(const QString& toolName)
    : labelTool(new QLabel(tr("Running %1…").arg(toolName)))
    , barProgress(new QProgressBar)
    , btnCancel(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("Tool_Progress_Window"));
    setWindowTitle(tr("Working"));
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

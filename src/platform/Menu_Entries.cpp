// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menu_Entries.h"

#include "platform/Toolbar_Icon.h"

#include <QToolBar>

QAction* Add_Menu_Entry(QMenu* menu, const QString& name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

QAction* Add_Toolbar_Action(QToolBar* toolbar, const QString& name, const QString& text, const char* icon,
                            QStyle::StandardPixmap fallback)
{
    QAction* action = toolbar->addAction(Toolbar_Icon(icon, fallback, *toolbar->style()), text);
    action->setObjectName(name);
    action->setToolTip(text);
    toolbar->widgetForAction(action)->setObjectName(name + QStringLiteral("Button"));
    toolbar->widgetForAction(action)->setAccessibleName(text);
    return action;
}

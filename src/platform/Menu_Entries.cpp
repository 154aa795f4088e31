// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menu_Entries.h"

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
    const QIcon themed = fallback == QStyle::SP_CustomBase
                             ? QIcon::fromTheme(QLatin1String(icon))
                             : QIcon::fromTheme(QLatin1String(icon), toolbar->style()->standardIcon(fallback));
    QAction* action = toolbar->addAction(themed, text);
    action->setObjectName(name);
    action->setToolTip(text);
    toolbar->widgetForAction(action)->setObjectName(name + QStringLiteral("Button"));
    toolbar->widgetForAction(action)->setAccessibleName(text);
    // Tab reaches every button, as it reaches every other control.
    toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    return action;
}

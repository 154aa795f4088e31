// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAction>
#include <QMenu>
#include <QStyle>

class QToolBar;

// A menu entry named for the code; its text is also its accessible name.
QAction* Add_Menu_Entry(QMenu* menu, const QString& name, const QString& text);

// The same entry, running `handler` in `context` when chosen.
template <typename Context, typename Handler>
QAction* Add_Menu_Entry(QMenu* menu, const QString& name, const QString& text, const Context* context,
                        Handler handler)
{
    QAction* action = Add_Menu_Entry(menu, name, text);
    QObject::connect(action, &QAction::triggered, context, handler);
    return action;
}

// A toolbar button with an icon of the desktop's theme (`fallback` where the theme has
// none; see Toolbar_Icon), named for the code, its text also its tooltip and accessible name; Tab stops on it.
QAction* Add_Toolbar_Action(QToolBar* toolbar, const QString& name, const QString& text, const char* icon,
                            QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menu_Entries.h"

#include "platform/Toolbar_Icon.h"

#include <QKeyEvent>
#include <QToolBar>

namespace {
// A window's Space shortcut yields to the button that has the keyboard, so that Space
// presses it as it presses any focused button.
class Space_Presses_Button final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier)
                event->accept();
        }
        return false;
    }
};
}  // namespace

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
    // Tab reaches every button, as it reaches every other control.
    QWidget* button = toolbar->widgetForAction(action);
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(new Space_Presses_Button(button));
    return action;
}

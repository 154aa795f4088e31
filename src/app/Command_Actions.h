// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Command_Table.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// The actions and menus of one window, laid out from the command table. Every entry
// runs its command on this window's track, with the progress window over this window,
// whichever window is active.
class Command_Actions : public QObject {
    Q_OBJECT
public:
    // The toolbar and the pop-up menus of `widget`, the window's own commands run on
    // `window`, the track's on `track`.
    Command_Actions(Command_Window& window, QWidget& widget, Track_Model& track, QToolBar& toolbar);

    // The menus of the menu bar; the application runs its own commands.
    void Build_Menu_Bar(QMenuBar& bar, std::function<void(Application_Command)> application);

    // Each command is enabled as its rule says in this state and with this selection.
    void Apply(Toolbar_State state, bool selectionEmpty);

    // Checkable entries show the window's settings as they are now: after each of the
    // window's commands, and when the window changed a setting otherwise.
    void Show_Checks();

    // The toolbar's button for the command in that row of the transport's table.
    QAction* Button(Toolbar_Action which) const;
    // The menu of a place; nullptr for a menu of the menu bar before it is laid out.
    QMenu* Menu(Command_Place place) const;

private:
    QMenu* Build_Menu(const Menu_Row& row, QWidget& parent);
    // The entries and submenus of a place, in their groups.
    void Fill(QMenu& menu, Command_Place place);
    // A command's action in the menus, made where it is first shown.
    QAction* Entry(const Command_Row& command, QWidget& parent);
    void Toolbar_Action_For(const Command_Row& command, QToolBar& toolbar);
    void Connect(QAction* action, const Command_Row& command);
    void Run(const Command_Row& command);
    // The action follows the rule from now on.
    void Enable(QAction* action, const Enabling& rule);
    bool Enabled(const Enabling& rule) const;

    Command_Window& m_Window;
    QWidget& m_Widget;
    Track_Model& m_Track;
    std::function<void(Application_Command)> m_Application;
    std::map<const Command_Row*, QAction*> m_Entries;
    std::map<Toolbar_Action, QAction*> m_Buttons;
    std::map<Command_Place, QMenu*> m_Menus;
    std::vector<std::pair<QAction*, Enabling>> m_Rules;
    std::vector<std::pair<QAction*, Window_Check>> m_Checks;
    Toolbar_State m_State = Toolbar_State::Empty;
    bool m_Selection_Empty = true;
};

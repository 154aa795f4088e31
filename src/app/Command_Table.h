// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "media/Transport_States.h"

#include <QKeySequence>
#include <QStyle>

#include <optional>
#include <variant>
#include <vector>

class Command_Window;
class Track_Model;

// Every command of a document window is one row of the command table: what it is
// called, its keys, where it appears, when it can run and what it runs. The toolbar,
// the menu bar and the pop-up menus are all laid out from it (Command_Actions).

// The toolbar, the menu bar, and the menus that hold entries.
enum class Command_Place {
    Toolbar, Menu_Bar,
    File, Open_Recent, Edit, Play_Position, View, Amplitude, Tools, Whole_Track, Selection, Silence, Split, Repair, Play, Window, Help,
    Play_Popup, Paste_Popup,
};

// Where an entry or a menu stands in a place: groups are set apart by a separator (or
// headed by the place's section titles), and run in order within a group.
struct Spot {
    Command_Place place;
    int group = 0;
    int order = 0;
};

// What of the edit history a command needs: an entry before the current one to go back
// to, or one after it to go on to.
enum class History_Need { None, Earlier_Entry, Later_Entry };

// When a command can run: in the states its row of the transport's state table allows
// (in every state without one), only on a selection that is not empty if it says so, and
// only while the history has the entry it needs.
struct Enabling {
    std::optional<Toolbar_Action> state_row;
    bool needs_selection = false;
    History_Need history = History_Need::None;
};

// The commands that belong to the application rather than to a window; the
// application says how it runs them when it lays out the menu bar.
enum class Application_Command {
    New, Open, Close, Quit, Mixer, Help, Home_Page, Maker_Home_Page, Privacy_Policy, Support_Request, About,
};

// A command on the window's track, a command of the window, or one of the application.
using Track_Command = void (*)(Track_Model&);
using Window_Command = void (*)(Command_Window&);
using Command_Function = std::variant<Track_Command, Window_Command, Application_Command>;
// Whether a checkable entry is checked: it is asked again after every command.
using Window_Check = bool (*)(const Command_Window&);

// How a command shows in the toolbar: an icon of the desktop's theme, with a standard
// one where the theme has none. A button with an object name of its own is an action
// beside the menu entry (the entry keeps the shortcut); without, the entry is the button.
// A command in the toolbar names its row of the state table: the button is found by it.
struct Toolbar_Button {
    const char* icon = nullptr;
    QStyle::StandardPixmap fallback = QStyle::SP_CustomBase;
    const char* id = nullptr;
    const char* text = nullptr;
};

struct Command_Row {
    const char* id;     // the object name of its action
    const char* text;   // what the user reads, translated when it is laid out
    QKeySequence shortcut;
    std::vector<Spot> spots;
    Toolbar_Button button;   // for a spot in the toolbar
    Enabling enabled;
    Command_Function function;
    // A second key for the same command, where the desktops' keys name it under another
    // name; the tooltip names the first.
    QKeySequence second_shortcut = {};
    // For an entry that shows a setting of the window: checked while this holds.
    Window_Check checked = nullptr;
};

// A menu: its object name and title, where it stands (none for a pop-up that only the
// toolbar shows), its section titles, one per group, and when it can be opened.
// A pop-up is made with the window, before the application lays out the menu bar.
struct Menu_Row {
    Command_Place place;
    const char* id;
    const char* title;
    std::optional<Spot> spot;
    bool popup = false;
    std::vector<const char*> sections;
    Enabling enabled;
};

const std::vector<Command_Row>& Command_Table();
const std::vector<Menu_Row>& Menu_Table();

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Command_Actions.h"

#include "app/Command_Scope.h"
#include "app/Command_Window.h"
#include "document/Track_Model.h"
#include "effects/Effect_Application.h"
#include "effects/Effect_Catalogue.h"
#include "platform/Menu_Entries.h"
#include "tools/Running_Command.h"

#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace {
// An entry or a menu at its spot in a place.
struct Item {
    Spot spot;
    const Command_Row* command = nullptr;
    // Either `command` or `menu` is set, not both, so a null `command` marks a submenu.
    const Menu_Row* menu = nullptr;
};

// Merges the commands and submenus of one place. The pointers lead into the static tables, so they
// stay valid after the vector is gone.
std::vector<Item> Items_Of(Command_Place place)
{
    std::vector<Item> items;
    for (const Command_Row& command : Command_Table())
        for (const Spot& spot : command.spots)
            if (spot.place == place)
                items.push_back({spot, &command});
    for (const Menu_Row& menu : Menu_Table())
        if (menu.spot && menu.spot->place == place)
            items.push_back({*menu.spot, nullptr, &menu});
    // Stable, so items with equal group and order stay as gathered: commands in table order, then
    // menus.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::pair(a.spot.group, a.spot.order) < std::pair(b.spot.group, b.spot.order);
    });
    return items;
}

// The place must have a row in the menu table, as the search result is dereferenced unchecked. The
// toolbar and the menu bar have none.
const Menu_Row& Menu_Of(Command_Place place)
{
    const std::vector<Menu_Row>& menus = Menu_Table();
    return *std::find_if(menus.begin(), menus.end(), [place](const Menu_Row& menu) { return menu.place == place; });
}

// Positions count from 0, so the last entry is at length - 1 and a history of one entry has
// neither an earlier nor a later one.
bool History_Has(History_Need need, const Track_Model& track)
{
    switch (need) {
    case History_Need::Earlier_Entry:
        return track.History_Position() > 0;
    case History_Need::Later_Entry:
        return track.History_Position() + 1 < track.History_Length();
    case History_Need::None:
        break;
    }
    return true;
}

// A tooltip would show the mnemonic marks as they are: "Cu&t" becomes "Cut".
QString Plain_Text(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The entries that one section of the catalogue adds to one menu; a section set apart
// from the one above begins with a separator in each menu it adds to.
struct Menu_Section {
    QMenu* menu;
    bool separatorDue;

    QAction* Add(const QString& handler, const QString& text)
    {
        // The separator waits for the section's first entry, so a section that adds nothing to
        // this menu leaves no stray line.
        if (std::exchange(separatorDue, false))
            menu->addSeparator();
        return Add_Menu_Entry(menu, handler, text);
    }
};

// The effects are grouped by what they change, the whole track or only the selection.
void Add_Effects(QMenu* wholeTrack, QMenu* selection, QWidget& window, Track_Model& track)
{
    bool apart = false;
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections()) {
        Menu_Section inWholeTrack{wholeTrack, apart};
        Menu_Section inSelection{selection, apart};
        for (const Catalogue_Entry& entry : *section) {
            const QString text = entry.runDialog ? entry.title + QStringLiteral("…") : entry.title;
            // Nothing is asked until the request is called. It refers to the catalogue's entry,
            // which must therefore outlive the menus.
            const Effect_Request request = [&entry, &track] { return entry.Ask(Preview_Source_Of(track)); };
            if (!entry.entireTrackHandler.isEmpty())
                QObject::connect(inWholeTrack.Add(entry.entireTrackHandler, text), &QAction::triggered, wholeTrack,
                                 [&window, &track, request, text] {
                                     const Command_Scope scope(window, track, text);
                                     Apply_Effect_Entire_Track(track, request);
                                 });
            if (!entry.selectionHandler.isEmpty())
                QObject::connect(inSelection.Add(entry.selectionHandler, text), &QAction::triggered, selection,
                                 [&window, &track, request, text] {
                                     const Command_Scope scope(window, track, text);
                                     Apply_Effect_To_Selection(track, request);
                                 });
        }
        apart = true;
    }
}
}  // namespace

Command_Actions::Command_Actions(Command_Window& window, QWidget& widget, Track_Model& track, QToolBar& toolbar)
    : QObject(&widget)
    , m_Window(window)
    , m_Widget(widget)
    , m_Track(track)
{
    // Toolbar groups start at 0, so no separator leads; groups 0 to 3 give three separators.
    int group = 0;
    for (const Item& item : Items_Of(Command_Place::Toolbar)) {
        if (std::exchange(group, item.spot.group) != item.spot.group)
            toolbar.addSeparator();
        // The toolbar comes before the menus: an action shared with a menu, such as Record, is
        // registered here and Entry finds it later. A submenu cannot stand on the toolbar, as
        // `command` is dereferenced.
        Toolbar_Action_For(*item.command, toolbar);
    }
    // In the table's order: the Paste pop-up holds the silence entries the Tools menu shows too.
    for (const Menu_Row& row : Menu_Table())
        if (row.popup)
            Build_Menu(row, widget);
    // Both submenus were made while the Tools pop-up was filled above; any earlier, Menu would
    // return nullptr.
    Add_Effects(Menu(Command_Place::Whole_Track), Menu(Command_Place::Selection), widget, track);
}

void Command_Actions::Build_Menu_Bar(QMenuBar& bar, std::function<void(Application_Command)> application)
{
    // Set before the menus are built, so the application's entries, which all sit in menus of the
    // menu bar, have a function to call.
    m_Application = std::move(application);
    for (const Item& item : Items_Of(Command_Place::Menu_Bar)) {
        if (item.command) {
            bar.addAction(Entry(*item.command, bar));
            continue;
        }
        QMenu* menu = Menu(item.menu->place);
        // Tools exists already as a pop-up and is reused here; the other menus are built now.
        bar.addMenu(menu ? menu : Build_Menu(*item.menu, bar));
    }
}

QMenu* Command_Actions::Build_Menu(const Menu_Row& row, QWidget& parent)
{
    // QObject::tr rather than this class's own tr, because the tables mark their texts with the
    // QObject context.
    auto* menu = new QMenu(QObject::tr(row.title), &parent);
    menu->setObjectName(QLatin1String(row.id));
    m_Menus[row.place] = menu;
    if (row.enabled.state_row)
        Enable(menu->menuAction(), row.enabled);
    Fill(*menu, row.place);
    return menu;
}

void Command_Actions::Fill(QMenu& menu, Command_Place place)
{
    // A menu with headings needs one for each group number in use: Paste's groups 0, 1 and 2 pick
    // Insert, Mix and Silence.
    const std::vector<const char*>& sections = Menu_Of(place).sections;
    std::optional<int> group;
    for (const Item& item : Items_Of(place)) {
        // An empty optional differs from every number, so the first item comes in here too: it
        // gets a heading if there are any, but no separator.
        if (group != item.spot.group) {
            if (!sections.empty())
                menu.addSection(QObject::tr(sections[size_t(item.spot.group)]));
            else if (group)
                menu.addSeparator();
            group = item.spot.group;
        }
        if (item.command)
            menu.addAction(Entry(*item.command, menu));
        else if (QMenu* built = Menu(item.menu->place))
            menu.addMenu(built);
        else
            menu.addMenu(Build_Menu(*item.menu, menu));
    }
}

QAction* Command_Actions::Entry(const Command_Row& command, QWidget& parent)
{
    // One action serves all the menus that show the command; a second one with the same shortcut
    // would make the key ambiguous to Qt. The lookup leaves a null slot, filled at the end.
    if (QAction* made = m_Entries[&command])
        return made;
    auto* action = new QAction(QObject::tr(command.text), &parent);
    action->setObjectName(QLatin1String(command.id));
    action->setToolTip(Plain_Text(action->text()));
    // The tooltip names the shortcut, so the keys can be learnt from the menus.
    if (!command.shortcut.isEmpty()) {
        // A second shortcut counts only beside a first one.
        action->setShortcuts(command.second_shortcut.isEmpty() ? QList{command.shortcut}
                                                               : QList{command.shortcut, command.second_shortcut});
        action->setToolTip(QStringLiteral("%1 (%2)").arg(Plain_Text(action->text()),
                                                         command.shortcut.toString(QKeySequence::NativeText)));
    }
    if (command.checked) {
        action->setCheckable(true);
        m_Checks.emplace_back(action, command.checked);
        // setChecked does not emit triggered, so showing the setting never runs the command.
        action->setChecked(command.checked(m_Window));
    }
    Connect(action, command);
    return m_Entries[&command] = action;
}

void Command_Actions::Toolbar_Action_For(const Command_Row& command, QToolBar& toolbar)
{
    const Toolbar_Button& button = command.button;
    // A button with an id of its own, such as btnUndo, is a separate action from the menu's entry;
    // otherwise button and entry share one.
    const bool ownAction = button.id != nullptr;
    QAction* action = Add_Toolbar_Action(&toolbar, QLatin1String(ownAction ? button.id : command.id),
                                         QObject::tr(ownAction ? button.text : command.text), button.icon,
                                         button.fallback);
    // Entry returns a shared action as it is, so a shortcut or a check in such a row would have no
    // effect.
    if (!ownAction)
        m_Entries[&command] = action;
    // Each toolbar command needs a state row, and one that no other button uses, since it is the
    // key for Button.
    m_Buttons[*command.enabled.state_row] = action;
    Connect(action, command);
}

void Command_Actions::Connect(QAction* action, const Command_Row& command)
{
    connect(action, &QAction::triggered, this, [this, &command] { Run(command); });
    // Without a state row the action stays enabled, whatever else its rule says.
    if (command.enabled.state_row)
        Enable(action, command.enabled);
}

void Command_Actions::Run(const Command_Row& command)
{
    std::visit(
        [this, &command]<typename Function>(Function function) {
            if constexpr (std::is_same_v<Function, Application_Command>) {
                const Running_Command running(QObject::tr(command.text));
                m_Application(function);
            } else {
                // A command of this window, whichever window is active.
                const Command_Scope scope(m_Widget, m_Track, QObject::tr(command.text));
                if constexpr (std::is_same_v<Function, Track_Command>) {
                    function(m_Track);
                } else {
                    function(m_Window);
                    // Qt has already toggled the chosen entry: picking Linear while it is ticked
                    // clears the tick, and this sets it again. This object must still exist when
                    // the command returns.
                    Show_Checks();
                }
            }
        },
        command.function);
}

void Command_Actions::Show_Checks()
{
    for (const auto& [action, checked] : m_Checks)
        action->setChecked(checked(m_Window));
}

void Command_Actions::Enable(QAction* action, const Enabling& rule)
{
    // The rule is kept for later Apply calls and also applied at once, so a menu built late starts
    // out right.
    m_Rules.emplace_back(action, rule);
    action->setEnabled(Enabled(rule));
}

bool Command_Actions::Enabled(const Enabling& rule) const
{
    return Action_Enabled(*rule.state_row, m_State) && !(rule.needs_selection && m_Selection_Empty) &&
           History_Has(rule.history, m_Track);
}

void Command_Actions::Apply(Toolbar_State state, bool selectionEmpty)
{
    m_State = state;
    m_Selection_Empty = selectionEmpty;
    // The history is read from the track here, so a change in it shows only after the next Apply,
    // even if state and selection stay the same.
    for (const auto& [action, rule] : m_Rules)
        action->setEnabled(Enabled(rule));
}

QAction* Command_Actions::Button(Toolbar_Action which) const
{
    // Throws std::out_of_range if no toolbar button has that row.
    return m_Buttons.at(which);
}

QMenu* Command_Actions::Menu(Command_Place place) const
{
    const auto found = m_Menus.find(place);
    // nullptr tells Fill and Build_Menu_Bar that the menu is still to be built.
    return found == m_Menus.end() ? nullptr : found->second;
}

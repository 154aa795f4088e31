// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document_Menus.h"

#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Noise_Reduction.h"
#include "platform/Menu_Entries.h"
#include "tools/Tool_Progress_Window.h"

#include <utility>

namespace {
using Command = void (*)(Track_Model&);

// Builds the Paste and Tools pop-up menus of one track from tables of titles, handler names and
// functions, and from the effect catalogue. Each choice runs while a Tool_Progress_Window::Owner
// for the window is alive. Build_Paste_Menu has to come first, because Build_Tools_Menu picks the
// silence actions out of the finished paste menu by their object names. The closures hold the
// window and the track by address, so both have to outlive the menus.
struct Entry {
    const char* title;
    const char* handlerName;
    Command command;
};

// The entries run on the track of `window`, with their progress window over it.
void Add_Entries(QMenu* menu, QWidget* window, Track_Model& track, std::initializer_list<Entry> entries)
{
    // The table is gone once the menu is built, so the closure copies the command out of `entry`
    // instead of referring to it. The title is translated here, once, so the translations have to
    // be loaded before the menu is built.
    for (const Entry& entry : entries)
        Add_Menu_Entry(menu, QLatin1String(entry.handlerName), QObject::tr(entry.title), menu,
                       [window, &track, command = entry.command] {
                           // Has a name so that it lives until the command returns; an unnamed
                           // object would be destroyed before the command starts.
                           const Tool_Progress_Window::Owner owner(window);
                           command(track);
                       });
}

void Add_Section(QMenu* menu, QWidget* window, Track_Model& track, const QString& title,
                 std::initializer_list<Entry> entries)
{
    menu->addSection(title);
    Add_Entries(menu, window, track, entries);
}

// The entries that one section of the catalogue adds to one menu; a section set apart
// from the one above begins with a separator in each menu it adds to.
struct Menu_Section {
    QMenu* menu;
    // Stays true until the section adds its first entry to this menu.
    bool separatorDue;

    QAction* Add(const QString& handler, const QString& text)
    {
        // Reads the flag and clears it in one step. A section with three entries for this menu
        // gives one separator and then the three entries; a section with none adds no separator at
        // all.
        if (std::exchange(separatorDue, false))
            menu->addSeparator();
        return Add_Menu_Entry(menu, handler, text);
    }
};

// The effects are grouped by what they change, the whole track or only the selection.
void Add_Effects(QMenu* wholeTrack, QMenu* selection, QWidget* window, Track_Model& track)
{
    // False for the first section alone, which has nothing above it to be set apart from.
    bool apart = false;
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections()) {
        // Each menu has a flag of its own: a section with whole-track effects only puts its
        // separator there and leaves the selection menu as it was.
        Menu_Section inWholeTrack{wholeTrack, apart};
        Menu_Section inSelection{selection, apart};
        for (const Catalogue_Entry& entry : *section) {
            const QString text = entry.runDialog ? entry.title + QStringLiteral("…") : entry.title;
            // Refers to the catalogue's own entry, so the catalogue's vectors have to stay in
            // place for as long as the menus exist. The request is copied into both closures below
            // and asks only when an entry is chosen.
            const Effect_Request request = [&entry] { return entry.Ask(); };
            // An empty handler name means that the effect is not offered for that scope; an entry
            // with both names appears in both menus.
            if (!entry.entireTrackHandler.isEmpty())
                QObject::connect(inWholeTrack.Add(entry.entireTrackHandler, text), &QAction::triggered, wholeTrack,
                                 [window, &track, request] {
                                     const Tool_Progress_Window::Owner owner(window);
                                     Apply_Effect_Entire_Track(track, request);
                                 });
            if (!entry.selectionHandler.isEmpty())
                QObject::connect(inSelection.Add(entry.selectionHandler, text), &QAction::triggered, selection,
                                 [window, &track, request] {
                                     const Tool_Progress_Window::Owner owner(window);
                                     Apply_Effect_To_Selection(track, request);
                                 });
        }
        apart = true;
    }
}
}  // namespace

QMenu* Build_Paste_Menu(QWidget* window, Track_Model& track)
{
    auto* paste = new QMenu(QObject::tr("Paste"), window);
    paste->setObjectName(QStringLiteral("popupMenuPaste"));
    Add_Section(paste, window, track, QObject::tr("Insert"),
                {{"Paste at Start", "OnPopupMenuPasteAtStart", OnPopupMenuPasteAtStart},
                 {"Paste at Play Position", "OnPopupMenuPasteAtCurrentPosition", OnPopupMenuPasteAtCurrentPosition},
                 {"Paste at Start of Selection", "OnPopupMenuPasteAtStartOfSelection",
                  OnPopupMenuPasteAtStartOfSelection},
                 {"Paste at End of Selection", "OnPopupMenuPasteAtEndOfSelection", OnPopupMenuPasteAtEndOfSelection},
                 {"Paste at End", "OnPopupMenuPasteAtEnd", OnPopupMenuPasteAtEnd}});
    Add_Section(paste, window, track, QObject::tr("Mix"),
                {{"Mix at Start", "OnPopupPasteMixingAtStart", OnPopupPasteMixingAtStart},
                 {"Mix at Play Position", "OnPopupPasteMixingAtCurrentPosition", OnPopupPasteMixingAtCurrentPosition},
                 {"Mix at Start of Selection", "OnPopupPasteMixingAtStartOfSelection",
                  OnPopupPasteMixingAtStartOfSelection},
                 {"Mix at End of Selection", "OnPopupPasteMixingAtEndOfSelection", OnPopupPasteMixingAtEndOfSelection}});
    // The names in this section share the beginning "OnPopupSilence", by which Build_Tools_Menu
    // finds them. An entry named otherwise would be missing from the Silence submenu there.
    Add_Section(paste, window, track, QObject::tr("Silence"),
                {{"Insert Silence at Start", "OnPopupSilenceInsertAtStart", OnPopupSilenceInsertAtStart},
                 {"Insert Silence at Play Position", "OnPopupSilenceInsertAtCurrentPosition",
                  OnPopupSilenceInsertAtCurrentPosition},
                 {"Insert Silence at End", "OnPopupSilenceInsertAtEnd", OnPopupSilenceInsertAtEnd},
                 {"Silence the Selection", "OnPopupSilenceSelection", OnPopupSilenceSelection}});
    return paste;
}

QMenu* Build_Tools_Menu(QWidget* window, Track_Model& track, const QMenu* paste)
{
    auto* tools = new QMenu(QObject::tr("Tools"), window);
    tools->setObjectName(QStringLiteral("popupMenuTools"));
    QMenu* wholeTrack = tools->addMenu(QObject::tr("Whole Track"));
    wholeTrack->setObjectName(QStringLiteral("menuToolsWholeTrack"));
    QMenu* selection = tools->addMenu(QObject::tr("Selection"));
    selection->setObjectName(QStringLiteral("menuToolsSelection"));
    Add_Effects(wholeTrack, selection, window, track);
    // Noise reduction learns from the selection but changes the whole track.
    tools->addSeparator();
    Add_Entries(tools, window, track, {{"Noise Reduction…", "OnPopupNoiseReduction", OnPopupNoiseReduction}});

    tools->addSeparator();
    QMenu* silence = tools->addMenu(QObject::tr("Si&lence"));
    silence->setObjectName(QStringLiteral("menuToolsSilence"));
    // The same actions go into a second menu, not copies, so text and enabled state stay alike in
    // both places. A QMenu does not take ownership of an action added this way: if the action is
    // destroyed with its owner, it disappears from this submenu too.
    for (QAction* action : paste->actions())
        if (action->objectName().startsWith(QStringLiteral("OnPopupSilence")))
            silence->addAction(action);
    QMenu* split = tools->addMenu(QObject::tr("S&plit"));
    split->setObjectName(QStringLiteral("menuSplit"));
    Add_Entries(split, window, track,
                {{"Split in Two at the Play Position", "OnPopupSplit2PartsCurrentPosition",
                  OnPopupSplit2PartsCurrentPosition},
                 {"Split in Three at the Selection", "OnPopupSplit3PartsBeforeSelectionAfter",
                  OnPopupSplit3PartsBeforeSelectionAfter},
                 {"Split on Silence…", "OnPopupSplitOnSilence", OnPopupSplitOnSilence}});
    return tools;
}

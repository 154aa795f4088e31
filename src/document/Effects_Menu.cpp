// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "effects/Effect_Catalogue.h"
#include "platform/Menu_Entries.h"

#include <QCursor>

#include <utility>

namespace {
// The entries that one section of the catalogue adds to one menu; a section set apart
// from the one above begins with a separator in each menu it adds to.
struct Menu_Section {
    QMenu* menu;
    bool separatorDue;

    QAction* Add(const QString& handler, const QString& text)
    {
        if (std::exchange(separatorDue, false))
            menu->addSeparator();
        return Add_Menu_Entry(menu, handler, text);
    }
};
}  // namespace

// The effects are grouped by what they change, the whole track or only the selection;
// noise reduction learns from the selection but changes the whole track.
void Document::Build_Effects_Menu()
{
    popupMenuTools = new QMenu(tr("Tools"), this);
    popupMenuTools->setObjectName(QStringLiteral("popupMenuTools"));
    connect(btnTools, &QAction::triggered, this, [this] { popupMenuTools->popup(QCursor::pos()); });

    QMenu* wholeTrack = popupMenuTools->addMenu(tr("Whole Track"));
    wholeTrack->setObjectName(QStringLiteral("menuToolsWholeTrack"));
    QMenu* selection = popupMenuTools->addMenu(tr("Selection"));
    selection->setObjectName(QStringLiteral("menuToolsSelection"));

    bool apart = false;
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections()) {
        Menu_Section inWholeTrack{wholeTrack, apart};
        Menu_Section inSelection{selection, apart};
        for (const Catalogue_Entry& entry : *section) {
            const QString text = entry.runDialog ? entry.title + QStringLiteral("…") : entry.title;
            const Effect_Request request = [&entry] { return entry.Ask(); };
            if (!entry.entireTrackHandler.isEmpty())
                connect(inWholeTrack.Add(entry.entireTrackHandler, text), &QAction::triggered, this,
                        [this, request] { Apply_Effect_Entire_Track(*this, request); });
            if (!entry.selectionHandler.isEmpty())
                connect(inSelection.Add(entry.selectionHandler, text), &QAction::triggered, this,
                        [this, request] { Apply_Effect_To_Selection(*this, request); });
        }
        apart = true;
    }

    popupMenuTools->addSeparator();
    connect(Add_Menu_Entry(popupMenuTools, QStringLiteral("OnPopupNoiseReduction"), tr("Noise Reduction…")),
            &QAction::triggered, this, &Document::OnPopupNoiseReduction);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "effects/Effect_Catalogue.h"
#include "platform/Menu_Entries.h"

#include <QCursor>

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

    for (const Catalogue_Entry& entry : Effect_Catalogue()) {
        const QString text = entry.runDialog ? entry.title + QStringLiteral("…") : entry.title;
        const Effect_Request request = [&entry] { return entry.Ask(); };
        if (!entry.entireTrackHandler.isEmpty())
            connect(Add_Menu_Entry(wholeTrack, entry.entireTrackHandler, text), &QAction::triggered, this,
                    [this, request] { Apply_Effect_Entire_Track(*this, request); });
        if (!entry.selectionHandler.isEmpty())
            connect(Add_Menu_Entry(selection, entry.selectionHandler, text), &QAction::triggered, this,
                    [this, request] { Apply_Effect_To_Selection(*this, request); });
    }

    wholeTrack->addSeparator();
    connect(Add_Menu_Entry(wholeTrack, QStringLiteral("OnPopupEqualizerEntireTrack"), tr("Equalizer…")), &QAction::triggered,
            this, &Document::OnPopupEqualizerEntireTrack);
    connect(Add_Menu_Entry(wholeTrack, QStringLiteral("OnPopupSilenceTrim"), tr("Trim Silence…")), &QAction::triggered, this,
            &Document::OnPopupSilenceTrim);
    popupMenuTools->addSeparator();
    connect(Add_Menu_Entry(popupMenuTools, QStringLiteral("OnPopupNoiseReduction"), tr("Noise Reduction…")),
            &QAction::triggered, this, &Document::OnPopupNoiseReduction);
}

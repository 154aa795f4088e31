// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Window_Menu.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "platform/Menu_Entries.h"
#include "tools/Time_Text.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

namespace {
// Lists the open documents at the end of a window's menu and brings the chosen one to the front.
// The entries are made anew each time the menu is about to open, so names, lengths and the check
// mark are those of that moment.
const char* const Document_Entry = "windowDocument";

// The working file's name, then the source's where the track has a file of its own,
// and the exact length: windows of one source edited apart differ in one or the other.
QString Entry_Text(const Document& document)
{
    const Track_Model& track = document.Track();
    const QString file = QFileInfo(track.Current_File()).fileName();
    const QString source = track.Track_Name();
    const QString length = Clock_Text(track.Place().Length_Seconds());
    // Without a source file of its own the track goes by the working file's name, which is then
    // shown once.
    QString text = source == file ? QObject::tr("%1 (%2)").arg(file, length)
                                  : QObject::tr("%1 — %2 (%3)").arg(file, source, length);
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Bring_To_Front(Document* document)
{
    if (document->isMinimized())
        document->showNormal();
    document->show();
    document->raise();
    document->activateWindow();
    // Activating a window is only a request to the desktop, so the controller is told directly
    // which document was chosen.
    Document_Controller::Instance().Document_Activated(document);
}

void Renew_List(QMenu* menu, Document* owner)
{
    // Only the entries made here are deleted, known by their object name; the menu's own stay. The
    // loop runs over a copy of the action list, so deleting during it does no harm.
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(Document_Entry))
            delete action;
    for (Document* document : Document_Controller::Instance().Documents()) {
        QAction* entry = Add_Menu_Entry(menu, QLatin1String(Document_Entry), Entry_Text(*document));
        entry->setToolTip(entry->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
        entry->setCheckable(true);
        entry->setChecked(document == owner);
        // The document may be destroyed before its entry is chosen; the QPointer is then null and
        // nothing happens.
        QObject::connect(entry, &QAction::triggered, menu, [target = QPointer<Document>(document)] {
            if (target)
                Bring_To_Front(target);
        });
    }
}
}

void Add_Document_List(QMenu* menu, Document* owner)
{
    menu->addSeparator();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, owner] { Renew_List(menu, owner); });
}

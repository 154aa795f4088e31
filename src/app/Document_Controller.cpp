// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document_Controller.h"

#include "app/Document.h"
#include "platform/Window_Placement.h"

#include <QApplication>

// Keeps the list of open document windows and answers which one is current. New_Document builds a
// window, drops it again if it closed itself during construction, and otherwise places, lists,
// connects and shows it. The connections report activation and closing back here, which keeps the
// list and the last active window up to date for Current_Document.
Document_Controller& Document_Controller::Instance()
{
    static Document_Controller controller;
    return controller;
}

Document* Document_Controller::New_Document()
{
    return New_Document(First_Track::Silence());
}

Document* Document_Controller::New_Document(const First_Track& first)
{
    auto* document = new Document(first);
    if (document->Closed_At_Construction()) {
        document->deleteLater();
        return nullptr;
    }
    // Taken before the new window joins the list, so that last() is the newest earlier window and
    // not the one being placed.
    const QList<Document*> open = Documents();
    Place_New_Window(*document, open.isEmpty() ? nullptr : open.last());
    m_Documents << document;
    connect(document, &Document::Activated, this, [this, document] { Document_Activated(document); });
    connect(document, &Document::Going, this, [this, document] { Document_Closed(document); });
    document->show();
    emit Documents_Changed();
    return document;
}

Document* Document_Controller::Current_Document() const
{
    if (auto* active = qobject_cast<Document*>(QApplication::activeWindow()))
        return active;
    if (m_Last_Active)
        return m_Last_Active;
    const QList<Document*> open = Documents();
    return open.isEmpty() ? nullptr : open.last();
}

QList<Document*> Document_Controller::Documents() const
{
    QList<Document*> open;
    // A QPointer turns null when its document is destroyed, so callers get live windows only.
    for (const auto& document : m_Documents)
        if (document)
            open << document;
    return open;
}

void Document_Controller::Document_Activated(Document* document)
{
    m_Last_Active = document;
}

void Document_Controller::Document_Closed(Document* document)
{
    m_Documents.removeAll(document);
    if (m_Last_Active == document)
        m_Last_Active = nullptr;
    emit Documents_Changed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

struct First_Track;

class Document;

// Makes the document windows and owns them, in creation order, and knows the current
// one: the active document window, or else the one that was active last.
class Document_Controller : public QObject {
    Q_OBJECT
public:
    static Document_Controller& Instance();

    // A new window made for `first`; none when the start-up admits no other.
    Document* New_Document(const First_Track& first);
    Document* New_Document();
    Document* Current_Document() const;
    QList<Document*> Documents() const;

    void Document_Activated(Document* document);
    void Document_Closed(Document* document);

signals:
    void Documents_Changed();

private:
    QList<QPointer<Document>> m_Documents;
    QPointer<Document> m_Last_Active;
};

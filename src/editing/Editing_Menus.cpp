// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include <QAction>
#include <QMenu>

namespace {
// One row of a menu: the text shown, the object name given to the action, and the Document method
// it runs. The rows are plain literals, so adding an entry to a section means adding one row to
// its list.
struct Entry {
    const char* title;
    // Nothing ties this text to the handler beside it: the compiler checks the method pointer but
    // not the string, so both must be changed together when a handler is renamed.
    const char* handlerName;
    void (Document::*handler)();
};

void Add_Section(Document* d, QMenu* menu, const QString& title, std::initializer_list<Entry> entries)
{
    // Some styles draw a section as a bare separator without its title, so the entries' own texts
    // have to say whether they paste, mix or silence.
    menu->addSection(title);
    for (const Entry& entry : entries) {
        // A menu entry's accessible name is its text.
        QAction* action = menu->addAction(QString::fromUtf8(entry.title));
        action->setObjectName(QString::fromLatin1(entry.handlerName));
        // With the document as the receiver, Qt calls the handler on it and drops the connection
        // when the document is destroyed.
        QObject::connect(action, &QAction::triggered, d, entry.handler);
    }
}
}

// Has to run before Operation_Paste, which uses popupMenuPaste without checking it. The document
// is the menu's parent and so deletes it; a second call would overwrite the pointer while the
// first menu lived on as a child.
void Document::Build_Editing_Menus()
{
    popupMenuPaste = new QMenu(tr("Paste"), this);
    popupMenuPaste->setObjectName(QStringLiteral("popupMenuPaste"));
    Add_Section(this, popupMenuPaste, tr("Insert"),
                {{"Paste at Start", "OnPopupMenuPasteAtStart", &Document::OnPopupMenuPasteAtStart},
                 {"Paste at Play Position", "OnPopupMenuPasteAtCurrentPosition",
                  &Document::OnPopupMenuPasteAtCurrentPosition},
                 {"Paste at Start of Selection", "OnPopupMenuPasteAtStartOfSelection",
                  &Document::OnPopupMenuPasteAtStartOfSelection},
                 {"Paste at End of Selection", "OnPopupMenuPasteAtEndOfSelection",
                  &Document::OnPopupMenuPasteAtEndOfSelection},
                 {"Paste at End", "OnPopupMenuPasteAtEnd", &Document::OnPopupMenuPasteAtEnd}});
    Add_Section(this, popupMenuPaste, tr("Mix"),
                {{"Mix at Start", "OnPopupPasteMixingAtStart", &Document::OnPopupPasteMixingAtStart},
                 {"Mix at Play Position", "OnPopupPasteMixingAtCurrentPosition",
                  &Document::OnPopupPasteMixingAtCurrentPosition},
                 {"Mix at Start of Selection", "OnPopupPasteMixingAtStartOfSelection",
                  &Document::OnPopupPasteMixingAtStartOfSelection},
                 {"Mix at End of Selection", "OnPopupPasteMixingAtEndOfSelection",
                  &Document::OnPopupPasteMixingAtEndOfSelection}});
    Add_Section(this, popupMenuPaste, tr("Silence"),
                {{"Insert Silence at Start", "OnPopupSilenceInsertAtStart", &Document::OnPopupSilenceInsertAtStart},
                 {"Insert Silence at Play Position", "OnPopupSilenceInsertAtCurrentPosition",
                  &Document::OnPopupSilenceInsertAtCurrentPosition},
                 {"Insert Silence at End", "OnPopupSilenceInsertAtEnd", &Document::OnPopupSilenceInsertAtEnd},
                 {"Silence the Selection", "OnPopupSilenceSelection", &Document::OnPopupSilenceSelection}});
}

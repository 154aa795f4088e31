// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "platform/Menu_Entries.h"

namespace {
// Fills the Paste menu from tables that pair a title with a handler name and a member function of
// the document, then extends the Tools menu in the same way. Add_Section turns each table into
// menu entries, under a heading where one is given. The order matters: the Paste menu comes first
// because its silence actions are reused under Tools, and the effects menu comes next because it
// creates the Tools menu that the last steps add to.
struct Entry {
    const char* title;
    const char* handlerName;
    void (Document::*handler)();
};

void Add_Section(Document* d, QMenu* menu, const QString& title, std::initializer_list<Entry> entries)
{
    // An empty title adds no heading, as for the split submenu, whose own name already says what
    // it holds.
    if (!title.isEmpty())
        menu->addSection(title);
    // The title passes through tr, which reads the literal as UTF-8 and so keeps the "…" of the
    // last split entry; the handler names are plain ASCII.
    for (const Entry& entry : entries)
        Add_Menu_Entry(menu, QLatin1String(entry.handlerName), QObject::tr(entry.title), d, entry.handler);
}
}  // namespace

void Document::Build_Menus()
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

    // This creates popupMenuTools, so it has to run before anything below uses that pointer.
    Build_Effects_Menu();

    // The Tools pop-up of the toolbar also holds the silence and split commands.
    popupMenuTools->addSeparator();
    QMenu* silence = popupMenuTools->addMenu(tr("Si&lence"));
    silence->setObjectName(QStringLiteral("menuToolsSilence"));
    // The same QAction objects go into both menus, so disabling one shows in both places. They are
    // picked by the start of their object names: section headings have no such name and are passed
    // over, while a new Paste entry named this way would turn up here too.
    for (QAction* action : popupMenuPaste->actions())
        if (action->objectName().startsWith(QStringLiteral("OnPopupSilence")))
            silence->addAction(action);
    QMenu* split = popupMenuTools->addMenu(tr("S&plit"));
    split->setObjectName(QStringLiteral("menuSplit"));
    Add_Section(this, split, QString(),
                {{"Split in Two at the Play Position", "OnPopupSplit2PartsCurrentPosition",
                  &Document::OnPopupSplit2PartsCurrentPosition},
                 {"Split in Three at the Selection", "OnPopupSplit3PartsBeforeSelectionAfter",
                  &Document::OnPopupSplit3PartsBeforeSelectionAfter},
                 {"Split on Silence…", "OnPopupSplitOnSilence", &Document::OnPopupSplitOnSilence}});
}

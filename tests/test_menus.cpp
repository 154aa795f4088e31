// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar reaches every command; shortcuts are standard and never shared.
#include "Test_Kit.h"

#include "app/AppDelegate.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "effects/Effect_Catalogue.h"
#include "app/Document_Controller.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <QToolBar>
#include <QToolButton>

namespace {
void Collect(const QList<QAction*>& actions, QList<QAction*>& into)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        into << action;
        if (action->menu())
            Collect(action->menu()->actions(), into);
    }
}

QList<QAction*> Menu_Bar_Actions(Document* d)
{
    QList<QAction*> all;
    Collect(d->menuBar()->actions(), all);
    return all;
}

QSet<QString> Names(const QList<QAction*>& actions)
{
    QSet<QString> names;
    for (QAction* a : actions)
        names << a->objectName();
    return names;
}
}

class Test_Menus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_Document = kit::New_Document(); }

    void every_command_is_reachable_from_the_menu_bar()
    {
        QStringList expected = {
            "menuNew", "openDocument", "OnMenuSave", "OnMenuQuit", "undo", "redo", "cut", "copy", "paste", "delete",
            "selectAll", "selectRange", "menuPositionToStart", "menuPositionToEnd", "menuPositionBack",
            "menuPositionForward", "menuExtendPositionToStart", "menuExtendPositionToEnd", "menuExtendPositionBack",
            "menuExtendPositionForward",
            "menuZoomIn", "menuZoomOut", "menuZoomToSelection", "menuFitTrack", "changeColor", "OnPopupEqualizerEntireTrack", "OnPopupNoiseReduction",
            "OnPopupSilenceTrim", "OnPopupSilenceInsertAtStart", "OnPopupSilenceInsertAtEnd",
            "OnPopupSilenceInsertAtCurrentPosition", "OnPopupSilenceSelection", "OnPopupSplit2PartsCurrentPosition",
            "OnPopupSplit3PartsBeforeSelectionAfter", "OnPopupSplitOnSilence", "OnPopupMenuPlayFromStart",
            "OnPopupMenuPlayFromCurrentPosition", "OnPopupMenuPlaySelection", "btnPause", "btnStop", "btnRecord",
            "OnMultipleTrackConcatenate", "OnMenuAppHomePage", "OnMenuCompanyHomePage", "OnMenuPrivacyPolicy",
            "OnMenuSubmitTicket"};
        for (const Catalogue_Entry& entry : Effect_Catalogue())
            for (const QString& handler : {entry.entireTrackHandler, entry.selectionHandler})
                if (!handler.isEmpty())
                    expected << handler;
        const QSet<QString> reachable = Names(Menu_Bar_Actions(m_Document));
        for (const QString& name : expected)
            QVERIFY2(reachable.contains(name), qPrintable(name));
    }

    void paste_from_the_edit_menu_offers_every_placement()
    {
        const QString clip = kit::Make_Wav("clip.wav", {"synth", "0.5", "sine", "440"});
        AppDelegate::Instance().s_Copied_WAV_File = clip;
        m_Document->show();
        m_Document->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_Document));
        m_Document->findChild<QAction*>("paste")->trigger();
        QTRY_VERIFY(m_Document->Commands().Menu(Command_Place::Paste_Popup)->isVisible());
        m_Document->Commands().Menu(Command_Place::Paste_Popup)->hide();
        const QSet<QString> placements = Names(m_Document->Commands().Menu(Command_Place::Paste_Popup)->actions());
        for (const char* name : {"OnPopupMenuPasteAtStart", "OnPopupMenuPasteAtEnd", "OnPopupMenuPasteAtCurrentPosition",
                                 "OnPopupMenuPasteAtStartOfSelection", "OnPopupMenuPasteAtEndOfSelection",
                                 "OnPopupPasteMixingAtStart", "OnPopupPasteMixingAtCurrentPosition",
                                 "OnPopupPasteMixingAtStartOfSelection", "OnPopupPasteMixingAtEndOfSelection"})
            QVERIFY2(placements.contains(name), name);
        AppDelegate::Instance().s_Copied_WAV_File.clear();
    }

    void no_two_actions_share_a_shortcut()
    {
        QHash<QKeySequence, QString> owners;
        QList<QAction*> all = Menu_Bar_Actions(m_Document);
        all << m_Document->findChild<QToolBar*>("toolbar")->actions();
        for (QAction* action : std::as_const(all)) {
            for (const QKeySequence& key : action->shortcuts()) {
                if (owners.contains(key) && owners[key] != action->objectName())
                    QFAIL(qPrintable(QString("%1 is used by %2 and %3").arg(key.toString(), owners[key], action->objectName())));
                owners[key] = action->objectName();
            }
        }
        QCOMPARE(owners.value(QKeySequence(QKeySequence::Undo)), QString("undo"));
        QCOMPARE(owners.value(QKeySequence(Qt::Key_Space)), QString("menuPlayStop"));
        for (QAction* action : std::as_const(all))
            if (!action->shortcut().isEmpty())
                QVERIFY2(action->toolTip().contains(action->shortcut().toString(QKeySequence::NativeText)),
                         qPrintable(action->objectName()));
    }

    void toolbar_buttons_carry_their_names()
    {
        const QList<QAction*> toolbar = m_Document->findChild<QToolBar*>("toolbar")->actions();
        int buttons = 0;
        for (QAction* action : toolbar) {
            if (action->isSeparator())
                continue;
            ++buttons;
            QVERIFY2(action->objectName().startsWith("btn"), qPrintable(action->objectName()));
            QWidget* widget = m_Document->findChild<QToolBar*>("toolbar")->widgetForAction(action);
            QCOMPARE(widget->accessibleName(), action->text());
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        }
        QCOMPARE(buttons, 16);
    }

    // Entries invoked on a window that is not active, as a screen reader invokes them.
    void each_window_menu_acts_on_its_own_window_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("editedBefore");
        QTest::newRow("Delete") << "delete" << false;
        QTest::newRow("Cut") << "cut" << false;
        QTest::newRow("Undo") << "undo" << true;
    }

    void each_window_menu_acts_on_its_own_window()
    {
        QFETCH(QString, entry);
        QFETCH(bool, editedBefore);
        const QString wav = kit::Make_Wav("menus-own.wav", {"synth", "3", "sine", "440", "vol", "0.5"});
        const std::unique_ptr<Document> owner(kit::Open_Document(wav));
        const std::unique_ptr<Document> active(kit::Open_Document(wav));
        if (editedBefore)
            owner->Operation_Delete();
        owner->show();
        active->show();
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active.get()));
        const QString ownerFile = owner->s_WAV_File_Path;
        const QString activeFile = active->s_WAV_File_Path;

        QAction* action = owner->menuBar()->findChild<QAction*>(entry);
        QVERIFY2(action && action->isEnabled(), qPrintable(entry));
        action->trigger();
        QVERIFY2(owner->s_WAV_File_Path != ownerFile, "the window whose entry it is did not change");
        QCOMPARE(active->s_WAV_File_Path, activeFile);
        QCOMPARE(active->array_WAV_Files.size(), 1);
    }

private:
    Document* m_Document = nullptr;
};

TARNVALE_TEST_MAIN(Test_Menus)
#include "test_menus.moc"

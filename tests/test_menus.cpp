// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar, the menu bar and the pop-ups show the command table; the menu bar reaches
// every command; shortcuts are standard and never shared.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Command_Table.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "media/Export_Dialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QApplication>
#include <QDebug>

#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Walks the actions depth first: an action goes in before the entries of its submenu, and the
// action that opens a submenu is itself in the list. Results are appended to the caller's list, so
// the recursive calls build one flat sequence. Duplicates stay, since an action shown in two menus
// is met twice.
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

// Starts from the top-level titles of the menu bar, so the result holds those titles as well as
// what lies beneath them, in the order a user would read them.
QList<QAction*> Menu_Bar_Actions(Document* d)
{
    QList<QAction*> all;
    Collect(d->menuBar()->actions(), all);
    return all;
}

// The set drops repeats, so it answers whether a name occurs but not how often. Actions without an
// object name fall together into one empty string.
QSet<QString> Names(const QList<QAction*>& actions)
{
    QSet<QString> names;
    for (QAction* a : actions)
        names << a->objectName();
    return names;
}

// The container a place's entries are in: the toolbar, or the menu of the place.
QWidget* Container(Document* d, Command_Place place)
{
    // The toolbar and the menu bar are found on the window itself, and other places are asked of
    // the document's commands. findChild gives null when no toolbar has that name, which is why
    // the tests verify the container before they use it.
    if (place == Command_Place::Toolbar)
        return d->findChild<QToolBar*>("toolbar");
    if (place == Command_Place::Menu_Bar)
        return d->menuBar();
    return d->Commands().Menu(place);
}

// Whether the menu bar leads to the place, through the menus that hold it.
bool Under_Menu_Bar(Command_Place place)
{
    // Climbs from a menu to the place that holds it, and on from there, until it meets the menu
    // bar. A menu with no spot is held by nothing, as a pop-up is, and ends the climb with false.
    // The recursion ends only while no menu in the table is, directly or through others, inside
    // itself.
    for (const Menu_Row& menu : Menu_Table())
        if (menu.place == place)
            return menu.spot && (menu.spot->place == Command_Place::Menu_Bar || Under_Menu_Bar(menu.spot->place));
    return false;
}

// The name a row's action has in a place: a toolbar button of its own has its own name.
QString Name_In(const Command_Row& row, Command_Place place)
{
    // Without a button name of its own a row keeps its id even in the toolbar. Where it has one,
    // the same command is found under two names, as "undo" and "btnUndo" are in the history test.
    return QString::fromLatin1(place == Command_Place::Toolbar && row.button.id ? row.button.id : row.id);
}

// A place's entries and menus as the table lays them out: "|" between groups, and a
// group headed by its section title where the place has them.
QStringList Laid_Out_Names(Command_Place place)
{
    // Commands and submenus are put into one kind of item, so that they can be sorted among each
    // other by their spots.
    struct Item {
        Spot spot;
        QString name;
    };
    QList<Item> items;
    for (const Command_Row& row : Command_Table())
        for (const Spot& spot : row.spots)
            if (spot.place == place)
                items << Item{spot, Name_In(row, place)};
    // Stays empty for a place without section titles and for one that no menu row describes;
    // groups are then parted by a bar instead.
    std::vector<const char*> sections;
    for (const Menu_Row& menu : Menu_Table()) {
        // One menu row can matter in two ways: as an entry, when its spot lies in this place, and
        // as the description of the place itself, which supplies the section titles. Hence the two
        // separate tests.
        if (menu.spot && menu.spot->place == place)
            items << Item{*menu.spot, QString::fromLatin1(menu.id)};
        if (menu.place == place)
            sections = menu.sections;
    }
    // Sorts by group first and by order within the group. The sort is stable, so items with equal
    // spots stay as collected: commands in table order, then menus.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::pair(a.spot.group, a.spot.order) < std::pair(b.spot.group, b.spot.order);
    });
    QStringList names;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A new group begins at the first item and wherever the group number changes. Items a, b
        // in group 0 and c in group 1 give "a b | c" without titles, and "[T0] a b [T1] c" with
        // the titles T0 and T1. The first group gets a title but no bar.
        if (i == 0 || items[i].spot.group != items[i - 1].spot.group) {
            // The group number is the index into the titles, so in a place with titles the groups
            // count from 0 and each needs a title of its own.
            if (!sections.empty())
                names << "[" + QObject::tr(sections[size_t(items[i].spot.group)]) + "]";
            else if (i > 0)
                names << "|";
        }
        names << items[i].name;
    }
    return names;
}

// What a place shows, in the same form.
QStringList Shown_Names(const QWidget* container)
{
    QStringList names;
    for (const QAction* action : container->actions()) {
        // A separator that carries text is a section title, and one without is a plain bar. A
        // submenu is named by its QMenu and not by the action that opens it, because the table's
        // menu id is what Laid_Out_Names writes.
        if (action->isSeparator())
            names << (action->text().isEmpty() ? QString("|") : "[" + action->text() + "]");
        else
            names << (action->menu() ? action->menu()->objectName() : action->objectName());
    }
    return names;
}
}

// Checks the built window against the tables it is built from. The helpers above turn both sides
// into plain lists of names, so a wrong entry shows up as a readable difference. Tests that only
// look at menus share one document; those that edit a track or need a certain history open their
// own, so the order of the tests does not matter to them.
class Test_Menus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_Document = kit::New_Document(); }

    void every_command_is_reachable_from_the_menu_bar()
    {
        // Names may be listed more than once, for a command with several spots under the menu bar.
        // That does no harm, as each is only looked up in a set.
        QStringList expected;
        for (const Command_Row& row : Command_Table())
            for (const Spot& spot : row.spots)
                if (Under_Menu_Bar(spot.place))
                    expected << row.id;
        // An effect can have one handler for the entire track and another for the selection. An
        // empty one means that the effect has no such variant, so no entry is expected for it.
        for (const Catalogue_Entry& entry : Effect_Catalogue())
            for (const QString& handler : {entry.entireTrackHandler, entry.selectionHandler})
                if (!handler.isEmpty())
                    expected << handler;
        const QSet<QString> reachable = Names(Menu_Bar_Actions(m_Document));
        for (const QString& name : expected)
            QVERIFY2(reachable.contains(name), qPrintable(name));
    }

    // Each place shows its table rows and menus in their groups and order; every
    // command is shown somewhere.
    void each_place_shows_its_rows_in_order_data()
    {
        // The place travels as an int, a type Qt Test's data table knows without registration, and
        // is cast back to the enum in the test.
        QTest::addColumn<int>("placeNumber");
        QTest::newRow("toolbar") << int(Command_Place::Toolbar);
        QTest::newRow("menu bar") << int(Command_Place::Menu_Bar);
        for (const Menu_Row& menu : Menu_Table())
            QTest::newRow(menu.id) << int(menu.place);
    }

    void each_place_shows_its_rows_in_order()
    {
        QFETCH(int, placeNumber);
        const auto place = Command_Place(placeNumber);
        const QWidget* container = Container(m_Document, place);
        QVERIFY(container);
        const QStringList shown = Shown_Names(container);
        // The table's part must be the exact beginning of what is shown. Comparing a prefix of the
        // same length lets further entries follow, but a missing, extra or misplaced one within it
        // fails.
        const QStringList laidOut = Laid_Out_Names(place);
        // The effects come from their catalogue, after what the table puts there.
        QCOMPARE(shown.mid(0, laidOut.size()), laidOut);
        // A row without a spot appears in no list that is compared above, so it would go unnoticed
        // without this check.
        for (const Command_Row& row : Command_Table())
            QVERIFY2(!row.spots.empty(), row.id);
    }

    // With a track and a selection every command's actions follow its rule, and those
    // that need a selection wait while it is empty.
    void every_action_follows_its_rule()
    {
        const QString wav = kit::Make_Wav("menus-rule.wav", {"synth", "3", "sine", "440", "vol", "0.5"});
        const std::unique_ptr<Document> d(kit::Open_Document(wav));
        // The pass with a selection has to come first: the second pass triggers Delete, which
        // empties the selection and adds a step to the history, and both are part of what it
        // expects.
        for (const bool emptySelection : {false, true}) {
            if (emptySelection)
                d->menuBar()->findChild<QAction*>("delete")->trigger();
            int checked = 0;
            for (const Command_Row& row : Command_Table()) {
                // Rows without a state row have no rule to compare with. For the others three
                // conditions must hold together: one that needs a selection is expected off in the
                // second pass, one that needs an earlier entry is off in the first, and one with
                // any other history need is off in both.
                if (!row.enabled.state_row)
                    continue;
                // The track as opened has no step to undo or redo; the Delete gives one to undo.
                const bool expected = Action_Enabled(*row.enabled.state_row, Toolbar_State::Loaded) &&
                                      !(row.enabled.needs_selection && emptySelection) &&
                                      (row.enabled.history == History_Need::None || (emptySelection && row.enabled.history == History_Need::Earlier_Entry));
                for (const Spot& spot : row.spots) {
                    // findChild follows ownership, not what a menu displays. An action shown here
                    // may be a child of another object, so the search widens to the whole window
                    // before the action counts as missing.
                    const QAction* action = Container(d.get(), spot.place)->findChild<QAction*>(Name_In(row, spot.place));
                    if (!action)
                        action = d->findChild<QAction*>(Name_In(row, spot.place));
                    QVERIFY2(action, row.id);
                    QVERIFY2(action->isEnabled() == expected,
                             qPrintable(QString("%1 with %2 selection").arg(action->objectName(),
                                                                           emptySelection ? "an empty" : "a")));
                    ++checked;
                }
            }
            // Guards against a loop that skipped every row and so passed without testing anything.
            QVERIFY(checked > 0);
        }
    }

    // Undo and Redo are offered only where the history has a step to go back or on to,
    // in the menu and in the toolbar alike.
    void undo_and_redo_follow_the_history()
    {
        const QString wav = kit::Make_Wav("menus-history.wav", {"synth", "3", "sine", "440", "vol", "0.5"});
        const std::unique_ptr<Document> d(kit::Open_Document(wav));
        // The actions whose state is not the one expected.
        const auto wrong = [&d](bool undo, bool redo) {
            // Collects the names instead of stopping at the first mismatch, so a failure message
            // lists all four states that are off. An empty result means that menu and toolbar both
            // agree with the expectation.
            QStringList names;
            for (const auto& [name, enabled] : {std::pair{"undo", undo}, std::pair{"btnUndo", undo},
                                                std::pair{"redo", redo}, std::pair{"btnRedo", redo}})
                if (d->findChild<QAction*>(name)->isEnabled() != enabled)
                    names << name;
            return names.join(' ');
        };
        QVERIFY2(wrong(false, false).isEmpty(), qPrintable("after opening: " + wrong(false, false)));
        kit::Trigger(d.get(), "delete");
        // The opened state is an entry too, so one edit makes the length 2. Positions count from
        // 0: undoing returns to entry 0, the file as opened, and redoing goes to entry 1.
        QCOMPARE(d->Track().History_Length(), 2);
        QVERIFY2(wrong(true, false).isEmpty(), qPrintable("after an edit: " + wrong(true, false)));
        kit::Trigger(d.get(), "undo");
        QCOMPARE(d->Track().History_Position(), 0);
        QVERIFY2(wrong(false, true).isEmpty(), qPrintable("after undoing it: " + wrong(false, true)));
        // Undo was triggered from its menu entry and Redo is triggered from its toolbar button, so
        // both ways into the history are exercised.
        kit::Trigger(d.get(), "btnRedo");
        QCOMPARE(d->Track().History_Position(), 1);
        QVERIFY2(wrong(true, false).isEmpty(), qPrintable("after redoing it: " + wrong(true, false)));
    }

    // No two entries of one menu share a mnemonic, so Alt and a letter always picks one.
    void no_two_entries_of_a_menu_share_a_mnemonic_data()
    {
        QTest::addColumn<int>("placeNumber");
        QTest::newRow("menu bar") << int(Command_Place::Menu_Bar);
        for (const Menu_Row& menu : Menu_Table())
            QTest::newRow(menu.id) << int(menu.place);
    }
    void no_two_entries_of_a_menu_share_a_mnemonic()
    {
        QFETCH(int, placeNumber);
        const QWidget* container = Container(m_Document, Command_Place(placeNumber));
        QVERIFY(container);
        // Built anew for each container, because a letter may be used again in another menu.
        QHash<QKeySequence, QString> owners;
        for (const QAction* action : container->actions()) {
            // An entry that opens a submenu is judged by the title of that menu.
            const QString text = action->menu() ? action->menu()->title() : action->text();
            // Turns the letter after an ampersand into a key, so "&File" gives Alt+F. Text without
            // a marked letter gives an empty sequence, which must be skipped or all such entries
            // would seem to share one.
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            if (action->isSeparator() || mnemonic.isEmpty())
                continue;
            QVERIFY2(!owners.contains(mnemonic),
                     qPrintable(QString("%1 and %2 share %3").arg(owners[mnemonic], text, mnemonic.toString())));
            owners[mnemonic] = text;
        }
    }

    // Shift+Ctrl+S, Save As on the desktops, exports as File > Save/Export… does.
    void the_save_as_key_exports()
    {
        const QString wav = kit::Make_Wav("menus-save-as.wav", {"synth", "1", "sine", "440"});
        const std::unique_ptr<Document> d(kit::Open_Document(wav));
        d->show();
        d->activateWindow();
        // Qt delivers a window's shortcuts only while that window is active, so the key has to
        // wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        Document_Controller::Instance().Document_Activated(d.get());
        bool shown = false;
        // The answer is registered before the key is sent, since the dialog may open while the key
        // is still being handled. It closes the dialog at once, so nothing is exported.
        kit::Answer_Dialog<Export_Dialog>([&shown](Export_Dialog* dialog) {
            shown = true;
            dialog->close();
        });
        QTest::keySequence(d.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QVERIFY2(kit::Wait_For([&shown] { return shown; }), "the export dialog was not shown within 30 s");
    }

    void paste_from_the_edit_menu_offers_every_placement()
    {
        const QString clip = kit::Make_Wav("clip.wav", {"synth", "0.5", "sine", "440"});
        // The copied file belongs to the application and not to a document. It is set before Paste
        // is triggered and cleared at the end, so that later tests do not find something to paste.
        Application::Instance().s_Copied_WAV_File = clip;
        m_Document->show();
        m_Document->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_Document));
        m_Document->findChild<QAction*>("paste")->trigger();
        QTRY_VERIFY(m_Document->Commands().Menu(Command_Place::Paste_Popup)->isVisible());
        // The pop-up is hidden before the checks that can end the test. Its actions stay in the
        // menu while it is hidden, so they can still be read.
        m_Document->Commands().Menu(Command_Place::Paste_Popup)->hide();
        const QSet<QString> placements = Names(m_Document->Commands().Menu(Command_Place::Paste_Popup)->actions());
        int offered = 0;
        for (const Command_Row& row : Command_Table())
            for (const Spot& spot : row.spots)
                if (spot.place == Command_Place::Paste_Popup) {
                    QVERIFY2(placements.contains(row.id), row.id);
                    ++offered;
                }
        // Without a single row for the pop-up the loop above would pass with nothing compared.
        QVERIFY(offered > 0);
        Application::Instance().s_Copied_WAV_File.clear();
    }

    void no_two_actions_share_a_shortcut()
    {
        QHash<QKeySequence, QString> owners;
        QList<QAction*> all = Menu_Bar_Actions(m_Document);
        // Toolbar actions join the same list, so a button that repeated the key of its menu entry
        // under another name would be reported as a clash.
        all << m_Document->findChild<QToolBar*>("toolbar")->actions();
        for (QAction* action : std::as_const(all)) {
            for (const QKeySequence& key : action->shortcuts()) {
                // The same action can be in the list twice, when it is shown in two places. Only a
                // different object name makes a key shared.
                if (owners.contains(key) && owners[key] != action->objectName())
                    QFAIL(qPrintable(QString("%1 is used by %2 and %3").arg(key.toString(), owners[key], action->objectName())));
                owners[key] = action->objectName();
            }
        }
        // value() gives an empty string for a key nobody holds, so these lines also fail when a
        // shortcut has been dropped.
        QCOMPARE(owners.value(QKeySequence(QKeySequence::Undo)), QString("undo"));
        QCOMPARE(owners.value(QKeySequence(Qt::Key_Space)), QString("menuPlayStop"));
        QCOMPARE(owners.value(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), QString("OnMenuSave"));
        QCOMPARE(owners.value(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)), QString("selectRange"));
        // The tool tip must show the main shortcut as the platform writes it, which is why the
        // native text is searched for. Further shortcuts of an action need not be named.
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
            // The toolbar makes a widget for each action, and a screen reader reads that widget's
            // accessible name. It must match the text of the action.
            QWidget* widget = m_Document->findChild<QToolBar*>("toolbar")->widgetForAction(action);
            QCOMPARE(widget->accessibleName(), action->text());
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        }
        // The exact number is part of the test: adding or removing a toolbar button means changing
        // it here.
        QCOMPARE(buttons, 16);
    }

    // Every button draws its icon at the toolbar's icon size, so every label starts on
    // the same row: the label is what changes when only the text's colour does.
    void toolbar_labels_sit_on_one_line()
    {
        auto* toolbar = m_Document->findChild<QToolBar*>("toolbar");
        // The toolbar is shared with the other tests, so its style is kept and put back. Text
        // under the icon is the layout in which the height of the icon decides where the label
        // starts.
        const Qt::ToolButtonStyle was = toolbar->toolButtonStyle();
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QMap<int, QStringList> byTop;
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
            QVERIFY(button);
            // QIcon does not enlarge a pixmap beyond the sizes it has, so an icon that is too
            // small would come back smaller than asked. The size is compared without the screen's
            // scale factor.
            QCOMPARE(action->icon().pixmap(button->iconSize()).deviceIndependentSize(), QSizeF(button->iconSize()));
            // Renders the button with a given label colour. The colour is set for all three groups
            // because the one in use depends on whether the button is enabled and its window
            // active.
            const auto drawn = [button](const QColor& text) {
                QPalette palette = button->palette();
                for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    palette.setColor(group, QPalette::ButtonText, text);
                button->setPalette(palette);
                return button->grab().toImage();
            };
            const QImage red = drawn(Qt::red);
            const QImage blue = drawn(Qt::blue);
            // An empty palette removes the button's own colours, so that it inherits from its
            // surroundings again.
            button->setPalette(QPalette());
            // The two pictures differ only where text is drawn, so the first differing row is the
            // top of the label. Both loops stop as soon as it is found; -1 remains if the pictures
            // are alike, which fails the check below.
            int top = -1;
            for (int y = 0; y < red.height() && top < 0; ++y)
                for (int x = 0; x < red.width() && top < 0; ++x)
                    if (red.pixel(x, y) != blue.pixel(x, y))
                        top = y;
            QVERIFY2(top > 0, qPrintable(action->objectName()));
            byTop[top] << action->objectName();
        }
        toolbar->setToolButtonStyle(was);
        // Labels that start on the same row share one key, so a single key means one line. On
        // failure the map names the buttons at each height.
        QVERIFY2(byTop.size() == 1, qPrintable(QDebug::toString(byTop)));
    }

    // A standard icon that stands in for the theme's is drawn in the palette's button text
    // colour: light on a dark palette, dark on a light one.
    void fallback_icons_follow_the_palette_data()
    {
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark") << QColor(0x31, 0x36, 0x3b) << QColor(0xef, 0xf0, 0xf1);
        QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black);
    }
    void fallback_icons_follow_the_palette()
    {
        QFETCH(QColor, button);
        QFETCH(QColor, text);
        if (QIcon::hasThemeIcon("media-playback-start"))
            QSKIP("the desktop theme has its own Play icon");
        const QPalette was = QApplication::palette();
        QPalette palette = was;
        palette.setColor(QPalette::Button, button);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Window, button);
        QApplication::setPalette(palette);
        auto* toolbar = m_Document->findChild<QToolBar*>("toolbar");
        QAction* play = m_Document->findChild<QAction*>("btnPlay");
        // The icon has to be rendered to an image while the test's palette is in force, because
        // the next line restores the old one for the whole application, before any check can end
        // the test.
        const QImage icon = play->icon().pixmap(toolbar->iconSize()).toImage();
        QApplication::setPalette(was);
        double lightness = 0;
        int opaque = 0;
        // Averages the lightness of the mostly opaque pixels. The transparent background and the
        // soft edges would otherwise distort the mean.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (const QColor c = icon.pixelColor(x, y); c.alpha() > 128) {
                    lightness += c.lightness();
                    ++opaque;
                }
        // A blank icon fails here, and the division that follows cannot be by zero.
        QVERIFY(opaque > 20);
        lightness /= opaque;
        // Lightness runs from 0 to 255. The dark button has (59 + 49) / 2 = 54 and its text 240, a
        // distance of 186; on the light one it is 239 against 0. A black icon on the dark button
        // would be only 54 away and fail.
        QVERIFY2(std::fabs(lightness - button.lightness()) > 120,
                 qPrintable(QString("icon lightness %1 on a button of %2").arg(lightness).arg(button.lightness())));
    }

    // Entries invoked on a window that is not active, as a screen reader invokes them.
    void each_window_menu_acts_on_its_own_window_data()
    {
        QTest::addColumn<QString>("entry");
        // Undo needs a step to go back to, so its row asks for an edit before the entry is used;
        // Delete and Cut work on the file as opened.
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
        // The edit is made on the track directly, without passing through a menu or an active
        // window.
        if (editedBefore)
            Operation_Delete(owner->Track());
        owner->show();
        active->show();
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active.get()));
        // The current file serves as the mark of change: an edit or an undo switches a track to
        // another file, so equal paths mean an untouched document.
        const QString ownerFile = owner->Track().Current_File();
        const QString activeFile = active->Track().Current_File();

        // The entry is taken from the inactive window's own menu bar and triggered while the other
        // window is active. A command that went to the active document would change the wrong
        // track.
        QAction* action = owner->menuBar()->findChild<QAction*>(entry);
        QVERIFY2(action && action->isEnabled(), qPrintable(entry));
        action->trigger();
        QVERIFY2(owner->Track().Current_File() != ownerFile, "the window whose entry it is did not change");
        QCOMPARE(active->Track().Current_File(), activeFile);
        // One entry is the opened state alone, so nothing was recorded in the other window either.
        QCOMPARE(active->Track().History().size(), 1);
    }

private:
    // Set once in initTestCase and shared by the tests that need no document of their own; this
    // class does not delete it.
    Document* m_Document = nullptr;
};

TARNVALE_TEST_MAIN(Test_Menus)
#include "test_menus.moc"

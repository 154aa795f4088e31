// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on a small screen: a 1600 x 1000 screen at scale factor 2 leaves 800 x 500 for
// the document windows, which must show their whole toolbar and the track; new windows
// cascade; the Window menu lists the open documents and brings one to the front; alerts
// are wide enough for their title and text.
#include "Test_Kit.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "platform/Alert.h"
#include "platform/Alert_Box.h"
#include "platform/Window_Placement.h"
#include "tools/Time_Text.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

namespace {
// Gives failure messages such as "0,0 800x500".
QString Rect_Text(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The part of `widget` that shows inside `window`.
QRect In_Window(const QWidget* widget, const QWidget* window)
{
    // The window must be an ancestor of the widget for mapTo to work. The rectangle is not
    // clipped, so a contains() check fails as soon as any part hangs over the edge.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Picks the document entries by their object name and keeps the menu's order, which the test
// compares with the controller's list.
QList<QAction*> Document_Entries(QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (action->objectName() == "windowDocument")
            entries << action;
    return entries;
}

// The Window menu as it opens.
QList<QAction*> Open_Window_Menu(Document* d)
{
    auto* menu = d->menuBar()->findChild<QMenu*>("windowMenu");
    if (!menu)
        return {};
    // popup() returns without waiting for a choice, and opening makes the menu announce itself, so
    // a menu that fills itself at that moment is up to date when it is read.
    menu->popup(d->mapToGlobal(QPoint(0, 0)));
    const QList<QAction*> entries = Document_Entries(menu);
    menu->hide();
    return entries;
}

QString Source_Name(const Document* d)
{
    return QFileInfo(d->Track().Source_Path()).fileName();
}
}  // namespace

// These slots rely on the main function at the end, which sets up the screen before the
// application exists. Most of them open a real document or alert, wait until its window is exposed
// or active, and then compare geometry, focus or texts. Window activation and the deletion of
// closed documents come with later events, so such checks wait in a loop instead of reading once.
class Test_Windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        QScreen* screen = QGuiApplication::primaryScreen();
        // Checks first that the screen described in main took effect: 1600 x 1000 at factor 2 is
        // 800 x 500. If it did not, Qt Test skips the remaining slots, whose limits would mean
        // nothing.
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(screen->availableGeometry(), QRect(0, 0, 800, 500));
    }
    // Runs after every test function and row, so an answer that was prepared but not asked for is
    // reported with the test that left it.
    void cleanup() { kit::Answers().Check_All_Used(); }

    void after_a_long_command_the_keyboard_is_where_it_was_data()
    {
        QTest::addColumn<QString>("started");
        // These are the object names of two actions for the same command, looked up below, so the
        // menu's and the toolbar's way are both tried.
        QTest::newRow("Edit menu") << "delete";
        QTest::newRow("toolbar") << "btnDelete";
    }

    void after_a_long_command_the_keyboard_is_where_it_was()
    {
        QFETCH(QString, started);
        const std::unique_ptr<Document> d(
            kit::Open_Document(kit::Make_Wav("long-command.wav", {"synth", "3", "sine", "440", "vol", "0.5"})));
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // Gives the keyboard to a known widget. Its pointer is remembered and must be the focused
        // one again at the end.
        d->findChild<View_Audio_Wave*>()->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // An ffmpeg that waits a second first: the progress window shows.
        const QString slow = QDir::homePath() + "/slow-ffmpeg";
        QFile script(slow);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script hands all its arguments on unchanged. With exec the real program takes the
        // shell's place, so its exit status is what the caller sees.
        script.write(QString("#!/bin/sh\nsleep 1\nexec '%1' \"$@\"\n").arg(Tools().s_FFmpeg_Path).toUtf8());
        // Closed before it is used: the content has to be written out, and Linux refuses to run a
        // file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Puts the slow script in place and keeps the real path in one step.
        const QString ffmpeg = std::exchange(Tools().s_FFmpeg_Path, slow);
        // A failing check returns from the slot early, so the path is put back by a guard;
        // otherwise the later tests would run the slow script too.
        const auto restore = qScopeGuard([ffmpeg] { Tools().s_FFmpeg_Path = ffmpeg; });
        QPointer<QWidget> progressParent;
        bool shown = false;
        QTimer watch;
        // The progress window lives only while the command runs, inside trigger() below, so it has
        // to be noticed by a timer. With a look every 20 ms, the second of waiting gives dozens of
        // chances.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == "Tool_Progress_Window" && window->isVisible()) {
                    shown = true;
                    progressParent = window->parentWidget();
                }
        });
        watch.start(20);

        const QString before = d->Track().Current_File();
        d->findChild<QAction*>(started)->trigger();
        // The file is compared right after trigger(), so the command must have finished by then,
        // and a finished Delete leaves the track with another current file.
        QVERIFY2(d->Track().Current_File() != before, "the Delete did not happen");
        QVERIFY2(shown, "the progress window did not show");
        // With the document as its parent, the progress window belongs to it, and the activation
        // should go back there when it closes.
        QCOMPARE(progressParent.data(), static_cast<QWidget*>(d.get()));
        // The window system hands the activation back in its own time, so this waits before the
        // focus is read.
        QVERIFY2(kit::Wait_For([d = d.get()] { return QApplication::activeWindow() == d; }),
                 "the window did not become active again within 30 s");
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void a_window_at_scale_2_fits_its_screen()
    {
        Document* d = kit::New_Document();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QRect area = d->screen()->availableGeometry();
        // frameGeometry includes the title bar and borders, which have to fit as well.
        QVERIFY2(area.contains(d->frameGeometry()), qPrintable(Rect_Text(d->frameGeometry())));

        auto* toolbar = d->findChild<QToolBar*>("toolbar");
        QVERIFY(toolbar && toolbar->isVisible());
        QVERIFY2(d->rect().contains(In_Window(toolbar, d)), qPrintable(Rect_Text(In_Window(toolbar, d))));
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            QWidget* button = toolbar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->objectName()));
            // A button can count as visible and still be cut off, so its whole rectangle has to
            // lie in the toolbar.
            QVERIFY2(toolbar->rect().contains(In_Window(button, toolbar)), qPrintable(action->objectName()));
        }
        // Nothing is left behind the toolbar's overflow button.
        for (auto* extension : toolbar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
            QVERIFY(!extension->isVisible());

        const QRect track = In_Window(kit::Scroll_Area(d)->viewport(), d);
        // Being inside the window is not enough; at least 100 rows must be left for the track.
        QVERIFY2(d->rect().contains(track) && track.height() >= 100, qPrintable(Rect_Text(track)));
        // Empty when the wave is wholly covered or scrolled out of sight.
        QVERIFY(!kit::Wave(d)->visibleRegion().isEmpty());
        QVERIFY(d->rect().contains(In_Window(d->statusBar(), d)));
        d->close();
    }

    void new_windows_cascade()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        std::vector<std::unique_ptr<QWidget>> windows;
        const QWidget* previous = nullptr;
        QList<QPoint> places;
        // Twelve windows are enough to reach the corner once but not twice: a centred window of
        // 300 x 200 has about 150 rows left below it, one at the top left about 300.
        for (int n = 0; n < 12; ++n) {
            auto window = std::make_unique<QWidget>();
            window->resize(300, 200);
            Place_New_Window(*window, previous);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(Rect_Text(window->frameGeometry())));
            places << window->frameGeometry().topLeft();
            previous = window.get();
            // The windows stay alive until the end, because each placement looks at the one
            // before. Moving the unique_ptr does not move the window, so the pointer stays good.
            windows.push_back(std::move(window));
        }
        // The first is centred, each next one a step down and right, until the area's
        // corner sends one back to its top left.
        const QPoint offCentre = QRect(places[0], windows[0]->frameGeometry().size()).center() - area.center();
        // Forty in all, across and down together, allows for the frame and for rounding.
        QVERIFY2(offCentre.manhattanLength() <= 40, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        // The step is measured on the first pair and then demanded of all the others, so its size
        // is not fixed here, only that it goes equally right and down.
        const QPoint step = places[1] - places[0];
        QVERIFY(step.x() > 0 && step.x() == step.y());
        int restarts = 0;
        for (int n = 1; n < places.size(); ++n) {
            // Each place is either the area's top left or exactly one step on from the place
            // before.
            if (places[n] == area.topLeft())
                ++restarts;
            else
                QCOMPARE(places[n], places[n - 1] + step);
        }
        QCOMPARE(restarts, 1);
    }

    void the_window_menu_lists_and_raises_the_documents()
    {
        Document* first = kit::Open_Document(kit::Make_Wav("first.wav", {"synth", "1", "sine", "440"}));
        Document* second = kit::Open_Document(kit::Make_Wav("second.wav", {"synth", "1", "sine", "660"}));
        QVERIFY(QTest::qWaitForWindowExposed(second));

        // A copy from before the close below. It may also hold documents left open by other tests,
        // so positions are looked up with indexOf.
        const QList<Document*> open = Document_Controller::Instance().Documents();
        const QList<QAction*> entries = Open_Window_Menu(first);
        QCOMPARE(entries.size(), open.size());
        for (qsizetype n = 0; n < open.size(); ++n) {
            const Document* d = open[n];
            // Only the two documents opened here are known to have a source file, whose name
            // follows the dash; any other is expected with its title and length alone.
            const bool ownFile = d == first || d == second;
            const QString file = kit::Title_File_Name(d);
            const QString length = Clock_Text(d->Track().Place().Length_Seconds());
            QCOMPARE(entries[n]->text(), ownFile ? QString("%1 — %2 (%3)").arg(file, Source_Name(d), length)
                                                 : QString("%1 (%2)").arg(file, length));
            // The tick marks the document whose menu was opened, not merely the one at the front.
            QCOMPARE(entries[n]->isChecked(), d == first);
        }
        QCOMPARE(Source_Name(first), QString("first.wav"));
        QVERIFY2(entries[open.indexOf(second)]->text().endsWith(" — second.wav (0:01.000)"),
                 qPrintable(entries[open.indexOf(second)]->text()));

        entries[open.indexOf(first)]->trigger();
        QVERIFY2(kit::Wait_For([first] { return QApplication::activeWindow() == first; }),
                 "the first document's window did not come to the front within 30 s");
        QCOMPARE(Document_Controller::Instance().Current_Document(), first);
        // Opened from the second window, the same list ticks the second document.
        QVERIFY(Open_Window_Menu(second).at(open.indexOf(second))->isChecked());

        second->close();
        // The menu is opened anew on each try, since a closed document leaves the list only after
        // some time.
        QVERIFY2(kit::Wait_For([&] { return Open_Window_Menu(first).size() == open.size() - 1; }),
                 "the closed document was still listed 30 s later");
        first->close();
    }

    void alerts_are_wide_enough_for_their_title_and_text_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("defaultButton");
        // The number is the index of the default button, here 1 for "Close".
        QTest::newRow("success") << "Success" << "Audio file saved successfully."
                                 << QStringList{"Play Audio File", "Close"} << 1;
        QTest::newRow("a long error")
            << "Error"
            << "The file \"a-rather-long-name.m4a\" could not be written completely: there is not enough space in "
               "the folder \"/home/someone/Music/exports\", which has 12 KB free. Nothing was saved. Free some "
               "space or choose another folder."
            << QStringList{"Close"} << 0;
    }
    void alerts_are_wide_enough_for_their_title_and_text()
    {
        QFETCH(QString, message);
        QFETCH(QString, informative);
        QFETCH(QStringList, buttons);
        QFETCH(int, defaultButton);
        QList<QAbstractButton*> made;
        const std::unique_ptr<QMessageBox> box =
            Make_Alert_Box(nullptr, {message, informative, buttons, defaultButton}, made);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        QCOMPARE(box->defaultButton()->text(), buttons.at(defaultButton));
        // The buttons come back in the order they were asked for, and Escape stands for the last
        // one.
        QCOMPARE(box->escapeButton(), made.last());
        // The title is measured in the title bar's own font, with 100 added for what else the bar
        // holds.
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY2(box->width() >= title.horizontalAdvance(box->windowTitle()) + 100, qPrintable(QString::number(box->width())));
        // The text reads in lines of some 60 characters, or on one line when it is shorter.
        auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel");
        QVERIFY(label);
        const QFontMetrics text(label->font());
        // A short text must fit on one line. A long one needs room for 55 average characters, a
        // little under the 60 aimed at, because line breaks and fonts vary.
        const int wanted = std::min(text.horizontalAdvance(informative), text.averageCharWidth() * 55);
        QVERIFY2(label->width() >= wanted, qPrintable(QString("%1 < %2").arg(label->width()).arg(wanted)));
        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
        box->close();
    }

    // Each alert carries the standard icon of what it tells.
    void alerts_show_the_icon_of_their_kind_data()
    {
        QTest::addColumn<Alert_Kind>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // A notice has the same icon with one button or with two, so the icon follows the kind and
        // not the number of buttons.
        QTest::newRow("a notice") << Alert_Kind::Notice << 1 << QMessageBox::Information;
        QTest::newRow("a notice with an action") << Alert_Kind::Notice << 2 << QMessageBox::Information;
        QTest::newRow("a question") << Alert_Kind::Question << 3 << QMessageBox::Question;
        QTest::newRow("a warning") << Alert_Kind::Warning << 1 << QMessageBox::Warning;
        QTest::newRow("an error") << Alert_Kind::Error << 1 << QMessageBox::Critical;
    }
    void alerts_show_the_icon_of_their_kind()
    {
        QFETCH(Alert_Kind, kind);
        QFETCH(int, buttons);
        QFETCH(QMessageBox::Icon, icon);
        Alert_Question question{"Message", "What happened and what to do."};
        // Takes the last entries of the list: 1 gives "Close", 2 gives "Export…" and "Close", and
        // 3 gives all.
        question.buttons = QStringList{"Play Audio File", "Export…", "Close"}.mid(3 - buttons);
        question.kind = kind;
        QList<QAbstractButton*> made;
        const std::unique_ptr<QMessageBox> box = Make_Alert_Box(nullptr, question, made);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->icon(), icon);
        // The icon's kind can be right while its picture is empty, so the pixels are searched
        // until one is not fully transparent.
        const QImage shown = box->iconPixmap().toImage();
        bool drawn = false;
        for (int y = 0; y < shown.height() && !drawn; ++y)
            for (int x = 0; x < shown.width() && !drawn; ++x)
                drawn = qAlpha(shown.pixel(x, y)) > 0;
        QVERIFY2(drawn, "the icon's gutter is empty");
        box->close();
    }

    // What tells the user of a failure, a refusal or a notice, or asks before closing,
    // says which it is.
    void alerts_are_of_the_kind_their_sender_tells_data()
    {
        // The rows hold functions, not results: each alert must be sent only once the test has its
        // catcher in place.
        QTest::addColumn<std::function<void()>>("send");
        QTest::addColumn<Alert_Kind>("kind");
        QTest::newRow("an error") << std::function<void()>([] { Show_Error("It failed."); }) << Alert_Kind::Error;
        QTest::newRow("a refusal") << std::function<void()>([] { QVERIFY(Refused("It was refused.")); })
                                   << Alert_Kind::Warning;
        QTest::newRow("a notice") << std::function<void()>([] { Show_Alert("Notice", "It happened."); })
                                  << Alert_Kind::Notice;
        QTest::newRow("closing with changes that were not exported") << std::function<void()>([] {
            // The deletion leaves a change that was not exported, so closing has to ask. The
            // catcher's "Cancel" makes close() return false, and the document, which is still
            // there, is deleted by hand.
            Document* d = kit::Open_Document(kit::Make_Wav("asked.wav", {"synth", "2", "sine", "440"}));
            kit::Place(d, 0, 50, 0);
            Operation_Delete(d->Track());
            QVERIFY(!d->close());
            delete d;
        }) << Alert_Kind::Question;
    }
    void alerts_are_of_the_kind_their_sender_tells()
    {
        QFETCH(std::function<void()>, send);
        QFETCH(Alert_Kind, kind);
        // Has to exist before send() runs, as it takes the alert and answers it with "Cancel".
        Alert_Catcher alerts(QStringList{"Cancel"});
        send();
        // Comparing the whole list also makes sure that exactly one alert was sent.
        QCOMPARE(alerts.kinds, QList<Alert_Kind>{kind});
    }

    void escape_and_the_close_box_press_the_last_button_or_none_data()
    {
        QTest::addColumn<bool>("escapePressesLast");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("answer");
        // The answer is an index into the buttons: 1 is "Discard", the last of the two, and -1
        // means that neither was pressed.
        QTest::newRow("Escape: the last button") << true << false << 1;
        QTest::newRow("the close box: the last button") << true << true << 1;
        QTest::newRow("Escape: none") << false << false << -1;
        QTest::newRow("the close box: none") << false << true << -1;
    }
    void escape_and_the_close_box_press_the_last_button_or_none()
    {
        QFETCH(bool, escapePressesLast);
        QFETCH(bool, closeBox);
        QFETCH(int, answer);
        QList<QAbstractButton*> made;
        const std::unique_ptr<QMessageBox> box =
            Make_Alert_Box(nullptr, {"Tarnvale did not close properly.", "Recover the 2 tracks it was working on?",
                                     {"Recover", "Discard"}, 0, escapePressesLast},
                           made);
        QList<QAbstractButton*> shown;
        bool timedOut = false;
        // exec() below does not return until the alert closes, so the key press or the close is
        // queued first and happens inside its event loop.
        QTimer::singleShot(0, box.get(), [&] {
            // Only visible buttons are collected, as the box may hold one that the user does not
            // see.
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible())
                    shown << button;
            if (closeBox)
                box->close();
            else
                QTest::keyClick(box.get(), Qt::Key_Escape);
        });
        // If Escape or the close box had no effect, exec() would never return. This ends the alert
        // after the longest wait and notes that it did.
        QTimer::singleShot(kit::Longest_Wait_ms, box.get(), [&] {
            timedOut = true;
            box->done(QDialog::Rejected);
        });
        box->exec();
        QVERIFY2(!timedOut, "the alert was still open 30 s after Escape or its close box");
        // The user must see just the buttons asked for, in their order, also when Escape presses
        // none of them.
        QCOMPARE(shown, made);
        // indexOf gives -1 for a button that is not in the list, as well as for none at all.
        QCOMPARE(int(made.indexOf(box->clickedButton())), answer);
    }
};

// The editor's test main, on a screen of its own: 1600 x 1000 pixels at scale factor 2.
int main(int argc, char* argv[])
{
    const QString screens = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).filePath("screen-1600x1000.json");
    QDir().mkpath(QFileInfo(screens).absolutePath());
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": 1600, "height": 1000,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    // Qt reads the platform and the scale factor when the QApplication is constructed, so both
    // variables must be set before that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    // The screen file gives a device pixel ratio of 1, so the factor of 2 comes from here alone.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi);
    // Installed before any test runs, so alerts are answered by the test kit and no one has to
    // click.
    Install_Asker(&kit::Answers());
    Test_Windows test;
    QTEST_SET_MAIN_SOURCE_PATH
    kit::Finish(QTest::qExec(&test, argc, argv));
}

#include "test_windows.moc"

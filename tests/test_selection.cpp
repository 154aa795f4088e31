// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting exactly: the status bar's readout, Select All, Select Range with typed times
// through the real tools, and the keys that move the play position.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "editing/Window_Select_Range.h"
#include "tools/Time_Text.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {
// The rate expected of m_Ten, whose 10 s are then 441000 frames.
constexpr int Rate = 44100;

// Goes depth first, each name before those of its children; a node without children ends the
// recursion.
void Names_Below(QAccessibleInterface* node, QStringList& names)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        names << child->text(QAccessible::Name);
        Names_Below(child, names);
    }
}

// "End Left S-Right": keys by name, S- holds Shift.
void Press(QWidget* window, const QString& keys)
{
    static const QHash<QString, Qt::Key> named = {
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}};
    // Taken by value, since remove() below cuts the S- off the key itself. `shift` has to be read
    // before that.
    for (QString key : keys.split(' ', Qt::SkipEmptyParts)) {
        const bool shift = key.startsWith("S-");
        QTest::keyClick(window, named.value(key.remove("S-")), shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// Answers the Select Range dialog with the two texts; pressing OK leaves it open when
// they are refused.
void Answer_Range(const QString& start, const QString& end, bool* stayedOpen = nullptr)
{
    // The texts are captured by value, as the dialog opens after this function has returned.
    // `stayedOpen` is a copied pointer, so the caller's bool must live until the dialog has been
    // answered.
    kit::Answer_Dialog<Window_Select_Range>([=](Window_Select_Range* dialog) {
        dialog->textStart->setText(start);
        dialog->textEnd->setText(end);
        dialog->findChild<QPushButton*>("btnOK")->click();
        if (stayedOpen)
            *stayedOpen = dialog->isVisible();
        // Visibility is noted before this, because Cancel closes a refused dialog, which would
        // otherwise stay open.
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>("btnCancel")->click();
    });
}
}  // namespace

// The tests work on one ten-second tone, so ten percent of the track is one second. A freshly
// opened track has 40 to 60 percent selected, 0:04 to 0:06, and the expected values build on that.
class Test_Selection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Ten = kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440"});
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void status_bar_reads_out_the_track()
    {
        Document* d = kit::Open_Shown(m_Ten);
        Track_Readout* readout = kit::Readout(d);
        // The length is waited for before the other labels are compared, since the readout need
        // not be filled in the moment the window is shown.
        QVERIFY2(kit::Wait_For([readout] { return readout->labelLength->text() == "Length: 0:10.000"; }),
                 qPrintable("the readout to show the track's length, not " + readout->labelLength->text()));
        QCOMPARE(readout->labelPosition->text(), QString("Position: 0:00.000"));
        QCOMPARE(readout->labelSelection->text(), QString("Selection: 0:04.000 to 0:06.000"));
        QCOMPARE(readout->labelSelectionLength->text(), QString("Selected: 0:02.000"));
        QVERIFY(readout->isVisible());

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(d->statusBar());
        QCOMPARE(bar->text(QAccessible::Name), QString("Status bar"));
        QStringList names;
        Names_Below(bar, names);
        // Assistive tools reach the labels through the bar's accessible tree, so the selection has
        // to be found among its descendants.
        QVERIFY2(names.contains("Selection: 0:04.000 to 0:06.000"), qPrintable(names.join(" | ")));

        // A notice takes the room of the lengths, never that of the position and selection.
        d->Track().Show_Notice("Nothing can be played: no sound output is available.");
        QVERIFY(!readout->labelLength->isVisible() && !readout->labelSelectionLength->isVisible());
        QVERIFY(readout->labelPosition->isVisible() && readout->labelSelection->isVisible());
        d->statusBar()->clearMessage();
        QVERIFY(readout->labelLength->isVisible() && readout->labelSelectionLength->isVisible());

        // Dragging the end handle is read out before the button is let go, at the time of
        // the sample nearest to the pixel it reached.
        View_Audio_Wave* view = kit::Wave(d);
        const int W = int(view->Plot_Width());
        // Turns a pixel into the nearest whole sample and that into seconds. With a plot 999
        // pixels wide, x = 800 gives 353153.15, so sample 353153, which is read out as 8.008 s.
        const auto secondsAt = [view](int x) { return std::llround(x * 10.0 * Rate / view->Plot_Width()) / double(Rate); };
        const int end = int(W * 0.8);
        // The end handle is at 60 percent of the width, where the selection ends.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(W * 0.6), view->height() / 2));
        QTest::mouseMove(view, QPoint(end, view->height() / 2));
        const QString dragged = Clock_Text(secondsAt(end));
        QVERIFY2(kit::Wait_For([readout, dragged] { return readout->labelSelection->text().endsWith(dragged); }),
                 qPrintable("the readout to follow the drag to " + dragged + ", not " + readout->labelSelection->text()));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(end, view->height() / 2));
        // Close to the lower edge, away from the half height used for the handles, a click sets
        // the play position.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(W / 2, view->height() - 5));
        const QString clicked = "Position: " + Clock_Text(secondsAt(W / 2));
        QVERIFY2(kit::Wait_For([readout, clicked] { return readout->labelPosition->text() == clicked; }),
                 qPrintable("the readout to show " + clicked + ", not " + readout->labelPosition->text()));
    }

    // Handles dragged beyond the edges stop there: the readout shows the whole track, and
    // a copy takes exactly that.
    void handles_dragged_past_the_edges_read_out_what_is_cut()
    {
        Document* d = kit::Open_Shown(m_Ten);
        View_Audio_Wave* view = kit::Wave(d);
        // Handles and drag targets depend on the plot's width, so nothing is dragged before there
        // is one.
        QVERIFY2(kit::Wait_For([view] { return view->Plot_Width() > 0; }), "the waveform to be drawn");
        const int y = view->height() / 2;
        const auto drag = [view, y](const QRectF& handle, int x) {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(handle.center().x()), y));
            QTest::mouseMove(view, QPoint(x, y));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x, y));
        };
        drag(view->Selection_End_Handle(), int(view->Plot_Width()) + 60);
        // repaint() draws at once, where update() would only queue it, so the start handle is
        // looked up after the new selection has been drawn.
        view->repaint();
        drag(view->Selection_Start_Handle(), -50);
        Track_Readout* readout = kit::Readout(d);
        QVERIFY2(kit::Wait_For([readout] { return readout->labelSelection->text() == "Selection: 0:00.000 to 0:10.000"; }),
                 qPrintable("the readout to show the whole track, not " + readout->labelSelection->text()));
        QCOMPARE(readout->labelSelectionLength->text(), QString("Selected: 0:10.000"));
        Operation_Copy(d->Track());
        // The copied file is counted as well, so that the readout and what the tools take cannot
        // drift apart: 10 * 44100 = 441000 frames.
        QCOMPARE(kit::Frames(Application::Instance().s_Copied_WAV_File), qint64(10 * Rate));
    }

    void ctrl_a_selects_the_whole_track()
    {
        Document* d = kit::Open_Shown(m_Ten);
        QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 0.0f);
        QCOMPARE(float(d->Track().Place().Selection_End_Percent()), 100.0f);
        QVERIFY2(kit::Wait_For([d] { return kit::Readout(d)->labelSelection->text() == "Selection: 0:00.000 to 0:10.000"; }),
                 qPrintable("the readout to show the whole track selected, not " + kit::Readout(d)->labelSelection->text()));
    }

    void typed_range_then_delete_removes_exactly_it_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("left");
        QTest::newRow("seconds") << "0" << "2" << 8.0;
        QTest::newRow("m:ss.mmm") << "0:00.000" << "0:02.000" << 8.0;
        QTest::newRow("h:mm:ss.mmm") << "0:00:00.000" << "0:00:02.000" << 8.0;
        // Removes 2.07 - 1.5 = 0.57 s. In frames that is 91287 - 66150 = 25137, and 441000 - 25137
        // = 415863 are left, which the last check wants exactly.
        QTest::newRow("hundredths single precision misses") << "1.5" << "0:02.070" << 9.43;
        // An end past the track is cut back to its end, so 8 to 10 s go. A start past the track is
        // refused, as the rows further down show.
        QTest::newRow("end beyond the track") << "8" << "20" << 8.0;
    }
    void typed_range_then_delete_removes_exactly_it()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(double, left);
        Document* d = kit::Open_Shown(m_Ten);
        // Has to come before the trigger, since the dialog is answered while the action runs.
        Answer_Range(start, end);
        d->findChild<QAction*>("selectRange")->trigger();
        QTest::keyClick(d, Qt::Key_Delete);
        // The opened track is the first entry and the deletion the second, so selecting a range
        // adds none.
        QCOMPARE(d->Track().History_Length(), quint64(2));
        const qint64 frames = kit::Frames(d->Track().Current_File());
        // The looser check comes first because its failure message gives the frame count; the
        // comparison after it allows no frame of difference.
        QVERIFY2(std::abs(double(frames) / Rate - left) <= 0.001, qPrintable(QString::number(frames)));
        QCOMPARE(frames, qint64(std::llround(left * Rate)));
    }

    void select_range_starts_from_the_selection_and_shows_it()
    {
        Document* d = kit::Open_Shown(m_Ten);
        kit::Answer_Dialog<Window_Select_Range>([](Window_Select_Range* dialog) {
            // A QCOMPARE that fails in here returns from the lambda only, not from the test
            // function.
            QCOMPARE(dialog->textStart->text(), QString("0:04.000"));
            QCOMPARE(dialog->textEnd->text(), QString("0:06.000"));
            QCOMPARE(dialog->textStart->accessibleName(), QString("Start"));
            QCOMPARE(dialog->textEnd->accessibleName(), QString("End"));
            dialog->textStart->setText("2.5");
            // Digits after the point are a decimal fraction: .25 is 250 ms, so the readout shows
            // 0:07.250.
            dialog->textEnd->setText("0:07.25");
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        d->findChild<QAction*>("selectRange")->trigger();
        QVERIFY2(kit::Wait_For([d] { return kit::Readout(d)->labelSelection->text() == "Selection: 0:02.500 to 0:07.250"; }),
                 qPrintable("the readout to show the typed range, not " + kit::Readout(d)->labelSelection->text()));
        QCOMPARE(kit::Readout(d)->labelSelectionLength->text(), QString("Selected: 0:04.750"));
    }

    void refused_ranges_keep_the_dialog_open_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("alert");
        QTest::newRow("no time") << "two" << "4" << "The start \"two\" is not a time.";
        // After a colon the seconds have to stay below 60, so this is refused and not taken as
        // 1:15.
        QTest::newRow("seconds field of 75") << "1" << "0:75" << "The end \"0:75\" is not a time.";
        QTest::newRow("end before start") << "5" << "4" << "The end must come after the start.";
        QTest::newRow("empty range") << "3" << "3" << "The end must come after the start.";
        // Only the end of the message is given, as the check looks for a part of the alert's text.
        QTest::newRow("start beyond the track") << "12" << "15" << "which is 0:10.000 long.";
    }
    void refused_ranges_keep_the_dialog_open()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, alert);
        Document* d = kit::Open_Shown(m_Ten);
        // Starts as false, so the test also fails if the dialog never opened.
        bool stayedOpen = false;
        Alert_Catcher alerts;
        Answer_Range(start, end, &stayedOpen);
        d->findChild<QAction*>("selectRange")->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(alerts.Count(), 1);
        // The main and the informative text are joined, so a row need not say which of them holds
        // its words.
        QVERIFY2((alerts.texts + alerts.informativeTexts).join(' ').contains(alert),
                 qPrintable((alerts.texts + alerts.informativeTexts).join(' ')));
        // A refused range must leave the selection as it was on opening, 40 to 60 percent.
        QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 40.0f);
        QCOMPARE(float(d->Track().Place().Selection_End_Percent()), 60.0f);
    }

    void keys_move_the_play_position_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("selectionStart");
        QTest::addColumn<float>("selectionEnd");
        QTest::newRow("End") << "End" << 10.0f << 4.0f << 6.0f;
        QTest::newRow("Home") << "End Home" << 0.0f << 4.0f << 6.0f;
        QTest::newRow("Right steps a second") << "Right Right Right" << 3.0f << 4.0f << 6.0f;
        QTest::newRow("Left steps back") << "Right Right Left" << 1.0f << 4.0f << 6.0f;
        QTest::newRow("Left stops at the start") << "Left" << 0.0f << 4.0f << 6.0f;
        QTest::newRow("Right stops at the end") << "End Right" << 10.0f << 4.0f << 6.0f;
        // The position, 2 s, is at neither end of the selection 4 to 6, so the first Shift step
        // starts a new one there: 2 to 3, then 2 to 4.
        QTest::newRow("Shift+Right selects from the position") << "Right Right S-Right S-Right" << 4.0f << 2.0f << 4.0f;
        QTest::newRow("Shift+Left takes it back") << "Right Right S-Right S-Right S-Left" << 3.0f << 2.0f << 3.0f;
        // Six steps put the position on the selection's end at 6 s. Shift then moves that end and
        // keeps the start at 4.
        QTest::newRow("Shift+End from the selection's end") << "Right Right Right Right Right Right S-End" << 10.0f
                                                              << 4.0f << 10.0f;
        // Here the position is on the selection's start, so that end moves to 0 and the 6 stays.
        QTest::newRow("Shift+Home from the selection's start") << "Right Right Right Right S-Home" << 0.0f << 0.0f
                                                                 << 6.0f;
        // The keys first select 2 to 4 with the position at 4. Home carries that end past the
        // fixed one at 2, so the two change places and 0 to 2 is selected.
        QTest::newRow("Shift+Home across the other end") << "Right Right S-Right S-Right S-Home" << 0.0f << 0.0f
                                                           << 2.0f;
    }
    void keys_move_the_play_position()
    {
        QFETCH(QString, keys);
        QFETCH(float, position);
        QFETCH(float, selectionStart);
        QFETCH(float, selectionEnd);
        Document* d = kit::Open_Shown(m_Ten);
        // The keys go to the document window, not to the waveform, which still has to show the
        // result.
        Press(d, keys);
        const View_Audio_Wave& view = *kit::Wave(d);
        QCOMPARE(view.Place().Play_Position_Seconds(), position);
        // Percent times 10 s over 100 gives seconds: 40 percent is 4 s. The tolerance takes up
        // what is lost in going through a percentage.
        QVERIFY2(std::abs(float(view.Place().Selection_Start_Percent()) * 10 / 100 - selectionStart) < 1e-4f,
                 qPrintable(QString::number(float(view.Place().Selection_Start_Percent()))));
        QVERIFY2(std::abs(float(view.Place().Selection_End_Percent()) * 10 / 100 - selectionEnd) < 1e-4f,
                 qPrintable(QString::number(float(view.Place().Selection_End_Percent()))));
    }

private:
    QString m_Ten;
};

// The moc output has to follow the class in this same file, as Test_Selection is declared in a
// .cpp.
TARNVALE_TEST_MAIN(Test_Selection)
#include "test_selection.moc"

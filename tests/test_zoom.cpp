// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming shows detail: the plot reads values for the width it is drawn at, and the View
// menu zooms to the selection and back to the whole track.
#include "Test_Kit.h"

#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// Ten seconds of silence with a burst of one millisecond at 5 s.
QString Burst_Track()
{
    // One period of a 1000 Hz square wave fills the millisecond. With 5 s before it and 4.999 s
    // after it the track lasts exactly 10 s, and the burst lies at half the plot's width, where
    // the zoom test looks for it.
    return kit::Make_Wav("burst.wav", {"synth", "0.001", "square", "1000", "pad", "5", "4.999"});
}

// Columns where the green curve shows, whether over the white band or the black ground.
bool Is_Wave(const QColor& c)
{
    // White, black and grey have equal green and red and give 0. The margin of 60 also leaves out
    // pixels with a faint tint.
    return c.green() - c.red() > 60;
}

// Opens a document and waits until it can be tested: the window must be active for key shortcuts
// to reach it, and the 1024 values of the whole track arrive some time after opening. A timeout
// only warns; the test goes on and its own checks decide.
Document* Shown_Document(const QString& path)
{
    Document* d = kit::Open_Document(path);
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        qWarning("the document window did not become active");
    if (!kit::Wait_For([d] { return kit::Plot(d)->Values().size() == 1024; }))
        qWarning("the whole-track values did not arrive within 30 s");
    return d;
}

// True once there is one detail value for each pixel column. The width is read afresh at each
// call, so values for an earlier zoom do not match after the plot has been resized.
bool Detail_Matches_Width(const Document* d)
{
    return kit::Plot(d)->Detail_Values().size() == kit::Plot(d)->width();
}
}  // namespace

// Zoom is tested through the toolbar, the menu and the shortcuts, and checked by the values the
// plot holds, the pixels it draws and the scroll position. Detail values arrive after the zoom
// itself, hence the waits before they are read.
class Test_Zoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        // The track is generated once, and each test opens it in a new document.
        m_Track = Burst_Track();
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void zoomed_plot_is_drawn_from_values_for_its_width()
    {
        Document* d = Shown_Document(m_Track);
        QVERIFY(kit::Plot(d)->Detail_Values().isEmpty());
        auto* zoomIn = qobject_cast<QToolButton*>(d->findChild<QToolBar*>("toolbar")->widgetForAction(d->Commands().Button(Toolbar_Action::Zoom_In)));
        QVERIFY(zoomIn);
        // Each click adds one to the factor, so nine of them lead from 1 to 10.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(d->Zoom_Factor(), quint64(10));
        QVERIFY2(kit::Wait_For([d] { return Detail_Matches_Width(d); }), "the detail values for the zoomed width");
        QCOMPARE(kit::Plot(d)->Values().size(), 1024);

        // A share of the 1024 values spans ten columns here and, stretched, would draw the
        // burst over a dozen of them; values for each column draw it in one or two.
        const int x = kit::Wave(d)->width() / 2;
        // A row an eighth of the height above the middle: for a height of 400 it is row 150. The
        // flat line of silence does not reach it, the burst does.
        const int row = kit::Wave(d)->height() / 2 - kit::Wave(d)->height() / 8;
        // A strip of 61 columns with the burst's place in its centre, thirty columns to either
        // side.
        const QImage part = kit::Wave(d)->grab(QRect(x - 30, 0, 61, kit::Wave(d)->height())).toImage();
        int wide = 0;
        for (int c = 0; c < part.width(); ++c)
            wide += Is_Wave(part.pixelColor(c, row));
        // A millisecond is 1/10000 of the track, less than one column unless the plot is wider
        // than 10000 pixels. Up to three columns allow for a burst on a column's border; at least
        // one shows that it was drawn at all.
        QVERIFY2(wide >= 1 && wide <= 3, qPrintable(QString("the burst spans %1 columns").arg(wide)));

        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(qobject_cast<QToolButton*>(
                                  d->findChild<QToolBar*>("toolbar")->widgetForAction(d->Commands().Button(Toolbar_Action::Zoom_Out))),
                              Qt::LeftButton);
        QCOMPARE(d->Zoom_Factor(), quint64(1));
        QVERIFY2(kit::Wait_For([d] { return kit::Plot(d)->Detail_Values().isEmpty(); }),
                 "the whole-track plot to drop the detail values");
    }

    void detail_follows_an_edit()
    {
        Document* d = Shown_Document(m_Track);
        // No selection is made here: the one the document opens with is zoomed to and then
        // deleted. It must be longer than a second for the wait below to end.
        kit::Trigger(d, "menuZoomToSelection");
        QVERIFY2(kit::Wait_For([d] { return Detail_Matches_Width(d); }), "the detail values for the zoomed width");
        const QVector<float> before = kit::Plot(d)->Detail_Values();
        Operation_Delete(d->Track());
        // The width alone would already match before the edit, so the shorter length is awaited as
        // well.
        QVERIFY2(kit::Wait_For([d] { return d->Track().Place().Length_Seconds() < 9 && Detail_Matches_Width(d); }),
                 "the detail values of the edited track");
        QVERIFY(kit::Plot(d)->Detail_Values() != before);
    }

    void zoom_to_selection_and_fit_track_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<quint64>("factor");
        // The factor is how often the selection fits into the track, in whole numbers: 100 / 20
        // gives 5, and 100 / 33.333 gives 3. An empty selection leaves the factor at 1.
        QTest::newRow("a fifth") << 40.0f << 60.0f << quint64(5);
        QTest::newRow("a tenth near the start") << 2.0f << 12.0f << quint64(10);
        QTest::newRow("a third") << 33.333f << 66.666f << quint64(3);
        QTest::newRow("the whole track") << 0.0f << 100.0f << quint64(1);
        QTest::newRow("no selection") << 30.0f << 30.0f << quint64(1);
    }
    void zoom_to_selection_and_fit_track()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(quint64, factor);
        Document* d = Shown_Document(m_Track);
        d->Track().Place().Select_Percent(start, end);
        QTest::keyClick(d, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d->Zoom_Factor(), factor);
        if (start == end)
            QCOMPARE(d->statusBar()->currentMessage(), QString("Select a part of the track to zoom to it."));

        // The selection lies within the window, its middle in the window's middle.
        const QScrollBar* bar = kit::Scroll_Area(d)->horizontalScrollBar();
        // Percentages become pixels of the zoomed plot. If it is 5000 wide and the viewport 1000,
        // a selection of 40 to 60 % covers 2000 to 3000, so the bar must stand at about 2000 and
        // the window's middle at 2500. One pixel either way allows for rounding.
        const double W = kit::Wave(d)->width();
        const int shown = kit::Scroll_Area(d)->viewport()->width();
        QVERIFY(bar->value() <= start * W / 100 + 1);
        QVERIFY(bar->value() + shown >= end * W / 100 - 1);
        // At factor 1 the whole track is in view and there is nothing to scroll, so an off-centre
        // selection cannot be brought to the middle.
        if (factor > 1)
            QVERIFY(std::abs(bar->value() + shown / 2.0 - (start + end) / 2 * W / 100) <= 1);
        // Zooming must leave the selection as it was.
        QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), start);
        QCOMPARE(float(d->Track().Place().Selection_End_Percent()), end);

        QTest::keyClick(d, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(d->Zoom_Factor(), quint64(1));
        QCOMPARE(kit::Wave(d)->width(), shown);
    }

private:
    QString m_Track;
};

TARNVALE_TEST_MAIN(Test_Zoom)
#include "test_zoom.moc"

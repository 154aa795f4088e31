// SPDX-License-Identifier: GPL-3.0-or-later
#include "Test_Kit.h"

#include "platform/Waveform_Reader.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"
#include "views/Zoom_Layout.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <memory>

namespace {

// At 500 columns one percent of the track is 5 columns, and on a 10 s track one column is 0.02 s.
// That keeps the expected numbers below whole: x = 200 is 40 % and x = 103 is 2.06 s.
constexpr int W = 500;
constexpr int H = 200;
// A row away from the handles (half height) and the marker's circles (the edges).
constexpr int Band_Row = H / 4;
// Turns seconds into the frame counts the views are built from, so a 10 s track has 441000 frames.
constexpr int Rate = 44100;

// The thresholds admit only nearly pure red. A marker pixel half blended with black (red about
// 128) or with white (green and blue about 128) does not count.
bool Is_Red(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// QColor's lightness is the mean of the largest and smallest channel, so pure green, at 127, is
// not dark, while black and a faint green fringe are.
bool Is_Dark(const QColor& c)
{
    return c.lightness() < 100;
}

// Blending at half opacity may round to 127 or 128, so each channel may be off by up to 3.
bool Near(const QColor& c, int r, int g, int b)
{
    return std::abs(c.red() - r) <= 3 && std::abs(c.green() - g) <= 3 && std::abs(c.blue() - b) <= 3;
}

// A loaded view drawn once, so its width and hit areas are known.
std::unique_ptr<View_Audio_Wave> Loaded_View(float start, float end, float length = 10, float position = 0)
{
    // A length of 0 is one not known yet: the selection keeps its share of the track.
    auto view = length > 0 ? std::make_unique<View_Audio_Wave>(std::llround(double(length) * Rate), Rate)
                           : std::make_unique<View_Audio_Wave>();
    view->resize(W, H);
    view->Show_Loaded(true);
    // The selection is given in percent, which has a meaning even for a track of length 0; the
    // play position is in seconds.
    view->Place().Select_Percent(start, end);
    view->Place().Set_Play_Position_Seconds(position);
    // grab() paints at once, even a widget that was never shown. It comes last so that the drawing
    // sees the size, the selection and the position set above.
    view->grab();
    return view;
}

// Renders the widget together with its children without a visible window. The tests index the
// picture by widget coordinates, which holds while one widget unit is one pixel.
QImage Picture(QWidget& widget)
{
    return widget.grab().toImage();
}

}  // namespace

// Qt Test runs each slot by itself, and a slot with a partner ending in _data once for each row of
// that table, whose columns QFETCH reads by name. The slots share no members: each builds its own
// widgets or reader, sets state through the public calls, and then checks pixels, geometry or
// signals. The macros return from the slot on a failure, so most objects live on the stack, in a
// unique_ptr or under a parent widget.
class Test_Views : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. Later slots write files straight into the home directory,
    // so it has to exist; mkpath also succeeds when it already does.
    void initTestCase() { QDir().mkpath(QDir::homePath()); }

    // The view has 10 s of frames but Show_Loaded is not called, so it is the loaded flag, not the
    // length, that decides between placeholder and track.
    void empty_View_Shows_Placeholder_And_Ignores_Presses()
    {
        View_Audio_Wave view(10 * Rate, Rate);
        view.resize(600, H);
        const QImage image = Picture(view);
        // The text stands on (trunc(600 / 20), trunc(200 / 6)) from the lower-left corner.
        const int left = 30, bottom = H - 33;
        // Counts the pixels that belong to the text, while the loop checks that they all lie where
        // the text should be.
        int red = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < 600; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Without green or blue every pixel lies between black and red, so no white band
                // and no other colour has been drawn.
                QVERIFY(c.green() < 10 && c.blue() < 10);
                // Above 40 a pixel counts as text, which leaves out the faintest smoothing. With H
                // = 200 the text must lie in rows 137 to 167 and begin no further left than column
                // 29.
                if (c.red() > 40) {
                    ++red;
                    QVERIFY2(x >= left - 1 && y <= bottom && y >= bottom - 30, qPrintable(QString("red at %1,%2").arg(x).arg(y)));
                }
            }
        // An entirely black picture would pass the loop above, so a least amount of text is asked
        // for as well.
        QVERIFY(red > 50);
        QCOMPARE(image.pixelColor(590, 5), QColor(Qt::black));

        QSignalSpy changed(&view, &View_Audio_Wave::Mouse_Changed);
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(300, 100));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 100));
        // On a loaded view, column 300 of 600 would move the position to 5 s of the 10 s; here it
        // has to stay at 0.
        QCOMPARE(view.Place().Play_Position_Seconds(), 0.0f);
        // The view has been painted by Picture, yet its plot width stays 0 because nothing is
        // loaded.
        QCOMPARE(view.Plot_Width(), 0.0f);
        QCOMPARE(changed.count(), 0);
    }

    void band_Spans_Selection_Columns_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::newRow("document start-up 40-60") << 40.0f << 60.0f;
        QTest::newRow("narrow 10-25") << 10.0f << 25.0f;
        // The start may exceed the end while a handle is being dragged. The band then still runs
        // from the smaller to the larger, here columns 150 to 350.
        QTest::newRow("reversed during a drag") << 70.0f << 30.0f;
    }
    void band_Spans_Selection_Columns()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        auto view = Loaded_View(start, end);
        const QImage image = Picture(*view);
        // Puts the ends in order and turns percent into columns: 40 and 60 give 200 and 300, while
        // 70 and 30 give 150 and 350.
        const int xs = int(std::min(start, end) * W / 100), xe = int(std::max(start, end) * W / 100);
        QCOMPARE(view->Plot_Width(), float(W));
        // The samples stand a column or two off each edge, so they pin the band closely without
        // hanging on the edge pixel itself. For 40-60, columns 201 and 298 are white, 198 and 301
        // black.
        QCOMPARE(image.pixelColor(xs + 1, Band_Row), QColor(Qt::white));
        QCOMPARE(image.pixelColor(xe - 2, Band_Row), QColor(Qt::white));
        QCOMPARE(image.pixelColor(xs - 2, Band_Row), QColor(Qt::black));
        QCOMPARE(image.pixelColor(xe + 1, Band_Row), QColor(Qt::black));
        // The handles' circles reach beyond the band at half height.
        QCOMPARE(image.pixelColor(xs - 7, H / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(xe + 7, H / 2), QColor(Qt::white));
        // Position 0: the marker stands at the left edge.
        QVERIFY(Is_Red(image.pixelColor(0, Band_Row)));
        // Two columns to the right the background is back, so the marker is a thin line.
        QCOMPARE(image.pixelColor(2, Band_Row), QColor(Qt::black));
    }

    void press_Moves_Position_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<float>("position");
        // A press at column x means x / 500 of the 10 s: 250 gives 5 s, 103 gives 2.06 s and 50
        // gives 1 s. The three points lie inside the band, on the marker and outside both, and the
        // outcome follows the same rule.
        QTest::newRow("middle of a 10 s track, inside the band") << QPoint(W / 2, 60) << 5.0f;
        QTest::newRow("on the marker's circle") << QPoint(103, 2) << 2.06f;
        QTest::newRow("left of the band") << QPoint(50, 170) << 1.0f;
    }
    void press_Moves_Position()
    {
        QFETCH(QPoint, press);
        QFETCH(float, position);
        // Position 2 s puts the marker at column 100, so the press at (103, 2) lands on its circle
        // at the top edge.
        auto view = Loaded_View(40, 60, 10, 2);
        QSignalSpy changed(view.get(), &View_Audio_Wave::Mouse_Changed);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, press);
        QCOMPARE(view->Place().Play_Position_Seconds(), position);
        QCOMPARE(float(view->Place().Selection_Start_Percent()), 40.0f);
        QCOMPARE(float(view->Place().Selection_End_Percent()), 60.0f);
        // Press and release together tell of one change, not two.
        QCOMPARE(changed.count(), 1);
        const QImage image = Picture(*view);
        QVERIFY(Is_Red(image.pixelColor(press.x(), Band_Row)));
        // The old marker at column 100 has to be gone. The nearest new one stands at column 103,
        // far enough away not to be taken for it.
        QVERIFY(!Is_Red(image.pixelColor(100, Band_Row)));
    }

    void drag_Sets_Selection_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("dragX");
        QTest::addColumn<float>("startDuring");
        QTest::addColumn<float>("endDuring");
        QTest::addColumn<float>("startAfter");
        QTest::addColumn<float>("endAfter");
        // The "During" columns hold while the button is down and the "After" columns once it is
        // up. They differ in this row only: the start goes to 80 % past the end at 60 %, and the
        // release puts the two in order.
        QTest::newRow("start past end swaps on release") << 40.0f << 60.0f << 200 << 400 << 80.0f << 60.0f << 60.0f << 80.0f;
        // Column -50 lies outside the view; the start is held at 0 % instead of going negative.
        QTest::newRow("start past the left edge stops at the start") << 40.0f << 60.0f << 200 << -50 << 0.0f << 60.0f << 0.0f << 60.0f;
        QTest::newRow("end past the right end stops at the end") << 40.0f << 60.0f << 300 << 600 << 40.0f << 100.0f << 40.0f << 100.0f;
        // The handles stand at columns 250 and 255 and their squares reach about 10 to each side,
        // so column 253 lies in both. The start wins and follows the mouse to column 100, which is
        // 20 %.
        QTest::newRow("overlapping squares take the start") << 50.0f << 51.0f << 253 << 100 << 20.0f << 51.0f << 20.0f << 51.0f;
        // Column 100 is in neither square, so the press grabs nothing and the move across both
        // handles leaves the selection alone.
        QTest::newRow("drag begun off the handles") << 40.0f << 60.0f << 100 << 450 << 40.0f << 60.0f << 40.0f << 60.0f;
    }
    void drag_Sets_Selection()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(int, pressX);
        QFETCH(int, dragX);
        QFETCH(float, startDuring);
        QFETCH(float, endDuring);
        QFETCH(float, startAfter);
        QFETCH(float, endAfter);
        auto view = Loaded_View(start, end);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(pressX, H / 2));
        // Row 20 is well away from the handles' row. Once a handle is grabbed, only the mouse's
        // column matters.
        QTest::mouseMove(view.get(), QPoint(dragX, 20));
        QCOMPARE(float(view->Place().Selection_Start_Percent()), startDuring);
        QCOMPARE(float(view->Place().Selection_End_Percent()), endDuring);
        // While the ends are reversed, the middle between them must still be white: for 80 and 60
        // that is column 500 * 140 / 200 = 350.
        if (startDuring > endDuring) {
            const QImage image = Picture(*view);
            QCOMPARE(image.pixelColor(int(W * (endDuring + startDuring) / 200), Band_Row), QColor(Qt::white));
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(dragX, 20));
        QCOMPARE(float(view->Place().Selection_Start_Percent()), startAfter);
        QCOMPARE(float(view->Place().Selection_End_Percent()), endAfter);
        // The release has to let go of both handles, or a later move would go on changing the
        // selection.
        QVERIFY(!view->Drags_Start_Handle());
        QVERIFY(!view->Drags_End_Handle());
    }

    void handle_Square_Edges_data()
    {
        // The start handle's square spans x 190..210 and y 90..110 from the lower-left corner.
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("grabbed");
        // The square is half open in both directions: 190 and 90 belong to it, 210 and 110 do not.
        QTest::newRow("left edge included") << QPoint(190, 100) << true;
        QTest::newRow("right edge excluded") << QPoint(210, 100) << false;
        // The square's rows are counted from the bottom while the mouse's are counted from the
        // top, hence H - 90, which is row 110 of the widget.
        QTest::newRow("lower edge included") << QPoint(200, H - 90) << true;
        QTest::newRow("upper edge excluded") << QPoint(200, H - 110) << false;
    }
    void handle_Square_Edges()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, grabbed);
        auto view = Loaded_View(40, 60);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, press);
        QCOMPARE(view->Drags_Start_Handle(), grabbed);
        // A press either grabs the handle or moves the position, never both. When nothing is
        // grabbed, column 210 or 200 gives 4.2 s or 4 s, so a position still at 0 tells that the
        // handle took the press.
        QCOMPARE(view->Place().Play_Position_Seconds() == 0.0f, grabbed);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, press);
    }

    void marker_data()
    {
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("column");   // -1: no marker
        // 0.45 s of 0.9 s is half the width, column 250. The clip is shorter than a second, so a
        // length cut to whole seconds would show here.
        QTest::newRow("0.9 s clip") << 0.9f << 0.45f << W / 2;
        // The end falls on column 500, one past the last, so the marker has to be drawn in column
        // 499 to be seen.
        QTest::newRow("at the true end") << 0.9f << 0.9f << W - 1;
        // Without a length there is no share of the track to place a marker by, so none is drawn.
        QTest::newRow("track of length 0") << 0.0f << 0.0f << -1;
    }
    void marker()
    {
        QFETCH(float, length);
        QFETCH(float, position);
        QFETCH(int, column);
        auto view = Loaded_View(40, 60, length, position);
        const QImage image = Picture(*view);
        for (int x = 0; x < W; ++x) {
            // The neighbouring columns may or may not be red, depending on smoothing. Only columns
            // two or more away must be free of it.
            const bool expected = column >= 0 && std::abs(x - column) <= 1;
            if (!expected)
                QVERIFY2(!Is_Red(image.pixelColor(x, Band_Row)), qPrintable(QString::number(x)));
        }
        if (column >= 0)
            QVERIFY(Is_Red(image.pixelColor(column, Band_Row)));
        // Column 230 lies in the band of columns 200 to 300 and clear of the marker in each row,
        // so the selection is drawn even for a track of length 0.
        QCOMPARE(image.pixelColor(W / 2 - 20, Band_Row), QColor(Qt::white));
    }

    void recording_Shows_Black_But_Press_Moves_Position()
    {
        auto view = Loaded_View(40, 60, 10, 0);
        // Set after the view has been drawn with its band and marker, so both have to vanish from
        // the next picture.
        view->Show_Recording(true);
        const QImage image = Picture(*view);
        // Steps of 7 still hit the band of 100 columns many times, and column 0, where the marker
        // stood.
        for (int x = 0; x < W; x += 7)
            QCOMPARE(image.pixelColor(x, Band_Row), QColor(Qt::black));
        // Only the drawing is held back while recording: column 100 of 500 still means 2 s.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 60));
        QCOMPARE(view->Place().Play_Position_Seconds(), 2.0f);
    }

    void plot_Covers_View_And_Lets_The_Mouse_Through()
    {
        View_Audio_Wave view(10 * Rate, Rate);
        view.resize(W, H);
        view.Show_Loaded(true);
        // The parent widget owns the plot and deletes it, so the pointer needs no clean-up. The
        // plot takes the view's whole area already on construction.
        auto* plot = new Waveform_Plot(&view);
        QCOMPARE(plot->geometry(), view.rect());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Growing and shrinking are both checked, because the plot has to follow its parent
        // without any call from here.
        view.resize(2 * W, H + 40);
        QCOMPARE(plot->geometry(), view.rect());
        view.resize(W, H);
        QCOMPARE(plot->geometry(), view.rect());
        // Paints at once instead of at the next turn of the event loop, so the view has drawn
        // itself at 500 columns again before the click is turned into a time.
        view.repaint();
        // The click goes to the window, so Qt itself looks up the widget under the point. Sent to
        // the view directly, it would arrive even if the plot on top swallowed the mouse.
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(W / 2, 60));
        QCOMPARE(view.Place().Play_Position_Seconds(), 5.0f);
    }

    void plot_Half_Transparent_Over_View()
    {
        View_Audio_Wave view(10 * Rate, Rate);
        view.resize(W, H);
        view.Show_Loaded(true);
        // The band covers columns 200 to 300, so column 250 shows the plot over white and column
        // 450 shows it over black.
        view.Place().Select_Percent(40, 60);
        auto* plot = new Waveform_Plot(&view);
        plot->Set_Plot_Style(Waveform_Plot::Plot_Style_Buffer);
        plot->Set_Fill(true);
        plot->Set_Mirror(true);
        plot->Set_Background_Colour(Qt::black);
        plot->Set_Waveform_Colour(QColor(0, 255, 0));
        // Each colour of the plot counts for half. Green over white gives (128, 255, 128), green
        // over black (0, 128, 0), and the black background over white a middle grey.
        plot->Set_Opacity(0.5);
        plot->Show_Values(QVector<float>(1024, 0.5f));
        QImage image = Picture(view);
        // The curve reaches a quarter of the height each side of the centre line.
        QVERIFY(Near(image.pixelColor(250, H / 2), 128, 255, 128));
        // A value of 0.5 reaches 50 rows from the centre, to row 150, so row 145 is still inside
        // the curve and row 20 is outside it.
        QVERIFY(Near(image.pixelColor(250, H / 2 + 45), 128, 255, 128));
        QVERIFY(Near(image.pixelColor(250, 20), 128, 128, 128));
        QVERIFY(Near(image.pixelColor(450, H / 2), 0, 128, 0));
        QVERIFY(Near(image.pixelColor(450, 20), 0, 0, 0));

        plot->Clear();
        image = Picture(view);
        // The curve is gone at the centre line, but the next check finds the band still grey:
        // clearing drops the values and goes on painting the background.
        QVERIFY(Near(image.pixelColor(450, H / 2), 0, 0, 0));
        QVERIFY(Near(image.pixelColor(250, H / 2 + 45), 128, 128, 128));
    }

    void plot_Stretches_Values_Over_Width()
    {
        View_Audio_Wave view;
        view.resize(1024, 100);
        auto* plot = new Waveform_Plot(&view);
        // The first half is silence and the second half full scale, so a column's colour tells
        // which half of the values it was drawn from.
        QVector<float> values(1024, 0.0f);
        for (int i = 512; i < 1024; ++i)
            values[i] = -1.0f;   // magnitudes count, so live input shows too
        plot->Show_Values(values);
        // Fewer columns than values, as many, and more: at 400 some values share a column, at 4000
        // one value covers about four.
        for (int width : {400, 1024, 4000}) {
            view.resize(width, 100);
            const QImage image = Picture(view);
            // A quarter of the width falls on about value 256, which is silent, and three quarters
            // on about 768, which fills the height. Rows 5 and 95 are both green, so the plot is
            // mirrored and opaque green without any setter having been called.
            QVERIFY(Is_Dark(image.pixelColor(width / 4, 5)));
            QCOMPARE(image.pixelColor(width * 3 / 4, 5), QColor(0, 255, 0));
            QCOMPARE(image.pixelColor(width * 3 / 4, 95), QColor(0, 255, 0));
        }
    }

    void plot_Paints_Detail_While_It_Has_Any()
    {
        View_Audio_Wave view;
        view.resize(1000, 100);
        auto* plot = new Waveform_Plot(&view);
        // The values are all silent, so green near the top edge can only come from the detail.
        plot->Show_Values(QVector<float>(1024, 0.0f));
        // One detail value for each of the 1000 columns.
        QVector<float> detail(1000, 0.0f);
        detail[500] = 1.0f;
        plot->Show_Detail(detail);
        QImage image = Picture(view);
        QCOMPARE(image.pixelColor(500, 5), QColor(0, 255, 0));
        // The peak must stay in its own column; spreading into 499 or 501 would mean that the
        // detail was stretched or smoothed.
        QVERIFY(Is_Dark(image.pixelColor(499, 5)));
        QVERIFY(Is_Dark(image.pixelColor(501, 5)));

        // Drops the detail alone. The plot falls back to the 1024 values, which were kept all the
        // while.
        plot->Clear_Detail();
        QVERIFY(Is_Dark(Picture(view).pixelColor(500, 5)));
        QCOMPARE(plot->Values().size(), 1024);

        plot->Show_Detail(detail);
        // Clear, unlike Clear_Detail, takes the values and the detail together.
        plot->Clear();
        QVERIFY(plot->Detail_Values().isEmpty());
        // A rolling plot takes no detail: what is handed to it in this style is not kept.
        plot->Set_Plot_Style(Waveform_Plot::Plot_Style_Rolling);
        plot->Show_Detail(detail);
        QVERIFY(plot->Detail_Values().isEmpty());
    }

    void plot_Tells_Its_New_Width()
    {
        QWidget base;
        base.resize(300, 100);
        auto* plot = new Waveform_Plot(&base);
        base.show();
        QVERIFY(QTest::qWaitForWindowExposed(&base));
        // The spy starts once the window is up, so size changes from showing it are not counted.
        QSignalSpy widths(plot, &Waveform_Plot::Width_Changed);
        // Only the height changes here, which must not be reported as a new width.
        base.resize(300, 50);
        QCOMPARE(widths.count(), 0);
        base.resize(900, 50);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(widths.first().at(0).toInt(), 900);
    }

    void rolling_Plot_Keeps_One_Peak_Per_Delivery()
    {
        QWidget base;
        // Declared after its parent, so it is destroyed first and has left the parent before the
        // parent deletes its children.
        Waveform_Plot plot(&base);
        plot.Show_Values({0.1f, 0.2f});
        plot.Set_Plot_Style(Waveform_Plot::Plot_Style_Rolling);
        // The two values from before belong to the other style, so the change of style has to
        // empty the plot.
        QVERIFY(plot.Values().isEmpty());
        // Each delivery adds one value, the largest magnitude in it. The peak is often the
        // negative sample: for i = 9 it is 0.9, from -0.9.
        for (int i = 0; i < 1030; ++i)
            plot.Show_Values({0.1f, -float(i % 10) / 10, 0.05f});
        // Of 1030 deliveries the last 1024 stay, so the first six are dropped. The oldest kept is
        // i = 6 with a peak of 0.6, the newest i = 1029 with 0.9.
        QCOMPARE(plot.Values().size(), 1024);
        QCOMPARE(plot.Values().last(), 0.9f);
        QCOMPARE(plot.Values().first(), 0.6f);
    }

    void exposed_Part_Paints_Like_The_Whole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ruler") << "ruler";
        QTest::newRow("plot filled and mirrored") << "filled";
        QTest::newRow("plot as a curve") << "curve";
        QTest::newRow("plot filled upwards") << "upwards";
    }
    void exposed_Part_Paints_Like_The_Whole()
    {
        QFETCH(QString, kind);
        QWidget base;
        // Wide enough for a part to begin past column 8000, as happens with a view zoomed far in.
        base.resize(8100, 100);
        std::unique_ptr<QWidget> widget;
        if (kind == "ruler") {
            auto ruler = std::make_unique<View_Time_Rule>();
            ruler->Show_Length(true, 600.4);
            ruler->resize(8100, 34);
            widget = std::move(ruler);
        } else {
            auto* plot = new Waveform_Plot(&base);
            plot->Set_Fill(kind != "curve");
            plot->Set_Mirror(kind != "upwards");
            // At half opacity a column painted twice comes out different from one painted once, so
            // overlaps at a part's border show.
            plot->Set_Opacity(0.5);
            QVector<float> values(1024);
            // Neighbouring values differ and stay within 0 to 1, so a part drawn even slightly
            // shifted no longer matches.
            for (int i = 0; i < 1024; ++i)
                values[i] = float(0.5 + 0.5 * std::sin(i * 0.37));
            plot->Show_Values(values);
        }
        // The ruler is held by the unique_ptr, while a plot belongs to base and has to be looked
        // up there.
        QWidget& shown = widget ? *widget : *base.findChild<Waveform_Plot*>();
        const QImage whole = Picture(shown);
        // grab(part) asks for that rectangle alone. It must match the same cut of the full picture
        // pixel for pixel, or scrolling would leave seams.
        for (const QRect part : {QRect(3000, 0, 700, shown.height()), QRect(8001, 0, 99, shown.height())})
            QCOMPARE(shown.grab(part).toImage(), whole.copy(part));
    }

    // The ticks lie on round times, at least the least spacing apart; each label reads
    // its tick's time exactly, and a tick past the ruler's end has none.
    void ruler_Labels_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("last");
        // Before a track is loaded the ticks stand 81 columns apart, 3 s each. 810 columns hold
        // ten of them, while 800 hold nine, with the last at column 729.
        QTest::newRow("placeholder at 810") << false << 0.0 << 810.0 << 10 << "00:00:03" << "00:00:06" << "00:00:30";
        QTest::newRow("placeholder at 800") << false << 0.0 << 800.0 << 9 << "00:00:03" << "00:00:06" << "00:00:27";
        // 60 s on 810 columns make 13.5 columns a second. A tick every 10 s gives 135 columns
        // between ticks; every 5 s would give 67.5, which is too close.
        QTest::newRow("60 s at 810") << true << 60.0 << 810.0 << 6 << "00:00:10" << "00:00:20" << "00:01:00";
        QTest::newRow("zoomed twice") << true << 60.0 << 1620.0 << 12 << "00:00:05" << "00:00:10" << "00:01:00";
        // One second would be about 60 columns, so the step goes to 2 s, about 121 columns. The
        // sixth tick at 12 s is the last before 13.4 s.
        QTest::newRow("13.4 s: whole seconds two apart") << true << 13.4 << 810.0 << 6 << "00:00:02" << "00:00:04" << "00:00:12";
        QTest::newRow("2.9 s: half seconds") << true << 2.9 << 810.0 << 5 << "00:00:00.5" << "00:00:01.0" << "00:00:02.5";
        QTest::newRow("a quarter of a minute") << true << 150.0 << 810.0 << 10 << "00:00:15" << "00:00:30" << "00:02:30";
        QTest::newRow("75 minutes") << true << 4500.0 << 6075.0 << 75 << "00:01:00" << "00:02:00" << "01:15:00";
        QTest::newRow("6 h 45 min in hours") << true << 24300.0 << 1000.0 << 6 << "01:00:00" << "02:00:00" << "06:00:00";
        QTest::newRow("0 seconds") << true << 0.0 << 810.0 << 0 << "" << "" << "";
        // Half a second would be 76 columns, just too close, so the step is a whole second and
        // only one tick fits. The empty second text is not compared.
        QTest::newRow("1.6 s: one whole second") << true << 1.6 << 243.0 << 1 << "00:00:01" << "" << "00:00:01";
        QTest::newRow("a whole second") << true << 1.0 << 243.0 << 2 << "00:00:00.5" << "00:00:01.0" << "00:00:01.0";
        // Half seconds give 19.98 steps. The twentieth tick, at 10 s, would lie past the end, so
        // 19 remain; rounding the count would have added a wrong one.
        QTest::newRow("9.99 s: no tick past the end") << true << 9.99 << 1620.0 << 19 << "00:00:00.5" << "00:00:01.0" << "00:00:09.5";
        QTest::newRow("hundredths") << true << 0.5 << 810.0 << 10 << "00:00:00.05" << "00:00:00.10" << "00:00:00.50";
        QTest::newRow("thousandths") << true << 0.05 << 810.0 << 10 << "00:00:00.005" << "00:00:00.010" << "00:00:00.050";
        QTest::newRow("a second a tick") << true << 10.0 << 810.0 << 10 << "00:00:01" << "00:00:02" << "00:00:10";
        QTest::newRow("no width") << true << 60.0 << 0.0 << 0 << "" << "" << "";
    }
    void ruler_Labels()
    {
        QFETCH(bool, loaded);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, last);
        const QVector<Ruler_Label> labels = Ruler_Labels(loaded, length, width);
        QCOMPARE(labels.size(), count);
        const double spacing = Ruler_Tick_Spacing(loaded, length, width);
        for (int i = 0; i < labels.size(); ++i) {
            // The tick at the left edge, number 0, has no label, so the label at index i belongs
            // to tick i + 1.
            QCOMPARE(labels[i].k, i + 1);
            QCOMPARE(labels[i].x, spacing * (i + 1));
        }
        // An empty list has no first or last label to read, so rows that expect none end here.
        if (count == 0)
            return;
        QCOMPARE(labels.first().text, first);
        if (count > 1)
            QCOMPARE(labels[1].text, second);
        QCOMPARE(labels.last().text, last);
    }

    void ruler_Labels_Are_Exact_Never_Repeat_And_Fit_data()
    {
        QTest::addColumn<float>("length");
        QTest::addColumn<double>("width");
        // A float holds 1.6 or 0.3 only approximately, and a zoom of 64 makes the steps small.
        // Together they bring out labels rounded to too few places.
        QTest::newRow("1.6 s") << 1.6f << 810.0;
        QTest::newRow("1.34 s a former tick") << 13.4f << 810.0;
        QTest::newRow("1.6 s zoomed 64 times") << 1.6f << 64 * 810.0;
        QTest::newRow("0.3 s zoomed 64 times") << 0.3f << 64 * 1000.0;
        QTest::newRow("0.01 s zoomed 64 times") << 0.01f << 64 * 1000.0;
        QTest::newRow("10 s zoomed 64 times") << 10.0f << 64 * 1000.0;
        QTest::newRow("7 s zoomed 13 times") << 7.0f << 13 * 777.0;
        QTest::newRow("an hour zoomed 64 times") << 3600.0f << 64 * 1000.0;
        QTest::newRow("6 h 45 min zoomed 64 times") << 24300.0f << 64 * 1000.0;
    }
    void ruler_Labels_Are_Exact_Never_Repeat_And_Fit()
    {
        QFETCH(float, length);
        QFETCH(double, width);
        const QVector<Ruler_Label> labels = Ruler_Labels(true, length, width);
        // The step is measured below between the first two labels, so there must be at least two.
        QVERIFY(labels.size() > 2);
        const double spacing = Ruler_Tick_Spacing(true, length, width);
        // The small allowance is for rounding in the division only.
        QVERIFY2(spacing >= View_Time_Rule::Least_Tick_Spacing - 1e-6, qPrintable(QString::number(spacing)));
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(10);
        const QFontMetricsF metrics(font);
        for (int i = 0; i < labels.size(); ++i) {
            const QString& text = labels[i].text;
            // A label ends five points to the left of its tick, so it has to be narrower than the
            // spacing less 5 to stay clear of the tick before it.
            QVERIFY2(metrics.horizontalAdvance(text) < spacing - 5, qPrintable(text));
            // Two equal neighbours would mean that the text has fewer decimal places than the step
            // needs.
            if (i > 0)
                QVERIFY2(text != labels[i - 1].text, qPrintable(text));
            // hh:mm:ss with the step's places: the time at the tick, exactly.
            const QStringList parts = text.split(':');
            QCOMPARE(parts.size(), 3);
            // Reads the text back into seconds. Only the last part may hold decimals, as in
            // 00:00:02.5.
            const double seconds = parts[0].toInt() * 3600.0 + parts[1].toInt() * 60.0 + parts[2].toDouble();
            const double atTick = labels[i].x / width * double(length);
            // The tolerance is a millionth of a second for ticks up to 1 s and a millionth of the
            // time beyond that, as rounding errors grow with the size of the number.
            QVERIFY2(std::fabs(seconds - atTick) < 1e-6 * std::max(1.0, atTick),
                     qPrintable(QString("%1 at %2 s").arg(text).arg(atTick, 0, 'f', 9)));
        }
        // Round steps: 1, 2 or 5 of a power of ten, or of the clock's minutes and hours.
        const double step = labels[1].x / width * double(length) - labels[0].x / width * double(length);
        // Finds the power of ten at or below the step. The added 1e-9 keeps a step such as 0.001,
        // whose logarithm may come out just under -3, from dropping to the next lower power.
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        const bool decimal = std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6;
        // Steps such as 15 s have a leading figure of 1.5 and fail the decimal rule. The step is
        // rounded because the list is searched for exact equality, and the second condition then
        // makes sure that the rounding changed next to nothing.
        const bool clock = QList<double>{15, 30, 60, 120, 300, 600, 900, 1800, 3600}.contains(std::round(step)) &&
                           std::fabs(step - std::round(step)) < 1e-6;
        QVERIFY2(decimal || clock, qPrintable(QString::number(step, 'g', 12)));
    }

    // The ruler draws in the palette's colours for text on a base, so a dark palette
    // gives a dark ruler with light ticks and labels.
    void ruler_Draws_Line_Ticks_And_Labels_Left_Of_Ticks_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(0x23, 0x26, 0x29) << QColor(0xef, 0xf0, 0xf1);
    }
    void ruler_Draws_Line_Ticks_And_Labels_Left_Of_Ticks()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, ink);
        View_Time_Rule ruler;
        QPalette palette = ruler.palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, ink);
        ruler.setPalette(palette);
        ruler.resize(810, 34);
        const QImage image = Picture(ruler);
        // The line is exactly one row thick: row 15 has the ink, and rows 14 and 16 have the base.
        QCOMPARE(image.pixelColor(400, 15), ink);
        QCOMPARE(image.pixelColor(400, 16), base);
        QCOMPARE(image.pixelColor(400, 14), base);
        // Nothing is loaded, so the ticks are 81 columns apart. Each is one column wide and begins
        // at row 10; the ninth, at 729, shows that the spacing does not drift.
        for (int tick : {0, 81, 729}) {
            QCOMPARE(image.pixelColor(tick, 10), ink);
            QCOMPARE(image.pixelColor(tick, 9), base);
            QCOMPARE(image.pixelColor(tick + 1, 12), base);
        }
        // The first label ends five points left of x = 81 and sits on the line.
        const auto inked = [&](const QColor& c) {
            // Smoothed text has shades between the two colours. A pixel counts as ink when its
            // lightness is nearer to the ink's than to the base's, which works for light and dark
            // palettes alike.
            return std::abs(c.lightness() - ink.lightness()) < std::abs(c.lightness() - base.lightness());
        };
        int rightmost = -1, lowest = -1;
        // Stays above the line at row 15 and between the ticks at 0 and 81, so only the label can
        // be found.
        for (int y = 0; y < 15; ++y)
            for (int x = 1; x < 81; ++x)
                if (inked(image.pixelColor(x, y))) {
                    rightmost = std::max(rightmost, x);
                    lowest = std::max(lowest, y);
                }
        // 81 less 5 is column 76. The last glyph may end a few columns earlier because of the
        // blank space at its side.
        QVERIFY2(rightmost >= 72 && rightmost <= 76, qPrintable(QString::number(rightmost)));
        QVERIFY2(lowest >= 11 && lowest <= 14, qPrintable(QString::number(lowest)));
        for (int y = 20; y < 34; ++y)
            QCOMPARE(image.pixelColor(40, y), base);
    }

    void zoom_Widens_Views_data()
    {
        QTest::addColumn<quint64>("zoom");
        QTest::newRow("1") << quint64(1);
        QTest::newRow("4") << quint64(4);
    }
    void zoom_Widens_Views()
    {
        QFETCH(quint64, zoom);
        QScrollArea scroll;
        scroll.resize(600, 300);
        auto* container = new QWidget;
        auto* ruler = new View_Time_Rule(container);
        auto* wave = new View_Audio_Wave(container);
        // Set before the layout, so the checks at the end show that zooming leaves the selection's
        // percentages as they were.
        wave->Place().Select_Percent(40, 60);
        Lay_Out_Zoom(&scroll, container, ruler, wave, zoom);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));

        // The size the viewport would have without scroll bars. One zoom step is this width, so a
        // bar that comes or goes does not change it.
        const int S = scroll.maximumViewportSize().width();
        const int wide = int(zoom) * S;
        QCOMPARE(scroll.widget(), container);
        QCOMPARE(wave->width(), wide);
        QCOMPARE(ruler->width(), wide);
        QCOMPARE(container->width(), wide);
        QCOMPARE(wave->Plot_Width(), float(wide));
        // bottom() is the last row inside a rectangle, so adding 1 gives the row where the next
        // widget begins. The ruler sits on top, the wave follows without a gap and the container
        // ends with it.
        QCOMPARE(ruler->geometry().bottom() + 1, wave->y());
        QCOMPARE(ruler->y(), 0);
        QCOMPARE(wave->geometry().bottom() + 1, container->height());
        // The scroll area may settle its bars only after some events, so this waits. A viewport as
        // wide as S also means that no vertical bar takes room.
        QTRY_COMPARE(scroll.viewport()->width(), S);
        QCOMPARE(scroll.viewport()->height(), container->height());
        // At zoom 1 there is nothing to scroll and the maximum is 0; at zoom 4 it is three widths.
        QCOMPARE(scroll.horizontalScrollBar()->maximum(), wide - S);
        QCOMPARE(float(wave->Place().Selection_Start_Percent()), 40.0f);
        QCOMPARE(float(wave->Place().Selection_End_Percent()), 60.0f);
    }

    void zoom_Follows_Scroll_Area_Size()
    {
        QScrollArea scroll;
        scroll.resize(600, 300);
        auto* container = new QWidget;
        auto* ruler = new View_Time_Rule(container);
        auto* wave = new View_Audio_Wave(container);
        quint64 zoom = 3;
        Lay_Out_Zoom(&scroll, container, ruler, wave, zoom);
        // The zoom is handed over as a function, so each resize asks for the value of that moment.
        Follow_Scroll_Area_Size(&scroll, container, ruler, wave, [&] { return zoom; });
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        scroll.resize(900, 400);
        const int S = scroll.maximumViewportSize().width();
        QCOMPARE(wave->width(), 3 * S);
        QCOMPARE(ruler->width(), 3 * S);
        QCOMPARE(wave->Plot_Width(), float(3 * S));
        // Changing the variable lays nothing out by itself; the resize that follows must pick up
        // the new value.
        zoom = 1;
        scroll.resize(700, 400);
        QCOMPARE(wave->width(), scroll.maximumViewportSize().width());
    }

    void reader_Gives_Peaks_Over_All_Channels_On_Main_Thread_data()
    {
        QTest::addColumn<QStringList>("synth");
        QTest::addColumn<float>("peak");
        QTest::addColumn<bool>("everyStretch");   // each stretch holds a crest
        // In SoX's remix, "1v0.5" takes the first channel at half its volume and "0" makes a
        // silent one. The left becomes 0.25 and the right stays empty, so an average of the
        // channels would give less than the expected 0.25.
        QTest::newRow("quarter on the left only")
            << QStringList{"synth", "2", "sine", "440", "vol", "0.5", "channels", "2", "remix", "1v0.5", "0"} << 0.25f << true;
        QTest::newRow("sound on the right only")
            << QStringList{"synth", "2", "sine", "440", "vol", "0.5", "channels", "2", "remix", "0", "2"} << 0.5f << true;
        // The left reaches 0.25 and the right 0.5; the larger one counts.
        QTest::newRow("louder on the right")
            << QStringList{"synth", "2", "sine", "440", "vol", "0.5", "channels", "2", "remix", "1v0.5", "2"} << 0.5f << true;
        QTest::newRow("shorter than the points") << QStringList{"synth", "0.01", "sine", "440", "vol", "0.5"} << 0.5f
                                                 << false;
    }
    void reader_Gives_Peaks_Over_All_Channels_On_Main_Thread()
    {
        QFETCH(QStringList, synth);
        QFETCH(float, peak);
        QFETCH(bool, everyStretch);
        // The row's name goes into the file's name, so each row reads a file of its own.
        const QString path = kit::Make_Wav(QString("tone_%1.wav").arg(QTest::currentDataTag()).replace(' ', '_'), synth);
        Waveform_Reader reader;
        QVector<float> values;
        QThread* thread = nullptr;
        int answers = 0;
        // The checks in this handler return from the handler only. A wrong path therefore leaves
        // the answer count at 0, and the wait below reports it.
        connect(&reader, &Waveform_Reader::Values_Ready, this, [&](const QString& answered, const QVector<float>& v) {
            QCOMPARE(answered, path);
            values = v;
            thread = QThread::currentThread();
            ++answers;
        });
        reader.Request(path);
        // Runs the event loop while waiting, which a queued answer needs in order to arrive.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 20000);
        QCOMPARE(thread, QCoreApplication::instance()->thread());
        // There are 1024 values whatever the length, even for a file with fewer frames than that.
        QCOMPARE(values.size(), 1024);
        // A stretch of 86 frames at 440 Hz holds a crest; 441 frames spread over 1024
        // stretches give one frame each, most of them between crests.
        float highest = 0;
        for (float v : values) {
            if (everyStretch)
                QVERIFY2(std::fabs(v - peak) < 0.01f, qPrintable(QString::number(v)));
            highest = std::max(highest, v);
        }
        QVERIFY(std::fabs(highest - peak) < 0.01f);
    }

    void newer_Request_Supersedes_Older()
    {
        // 30 s against 1 s of sound gives the older request much more to read, so it may well
        // still be running when the newer one is made.
        const QString older = kit::Make_Wav("older.wav", {"synth", "30", "sine", "440"});
        const QString newer = kit::Make_Wav("newer.wav", {"synth", "1", "sine", "440", "vol", "0.5"});
        Waveform_Reader reader;
        QSignalSpy ready(&reader, &Waveform_Reader::Values_Ready);
        reader.Request(older);
        reader.Request(newer);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        // One answer so far is not enough: once the pool is idle and the events are handled, an
        // answer from the older request would have arrived, and the count must still be 1.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().at(0).toString(), newer);
    }

    void cancelled_Request_Never_Answers()
    {
        const QString path = kit::Make_Wav("cancelled.wav", {"synth", "5", "sine", "440"});
        Waveform_Reader reader;
        QSignalSpy ready(&reader, &Waveform_Reader::Values_Ready);
        reader.Request(path, 5000);
        // Called before the event loop runs again, so no answer can have been delivered yet.
        reader.Cancel();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The second round handles events that were posted during the first.
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 0);
    }

    void repeated_Request_Answers_From_Cache_Later()
    {
        const QString path = kit::Make_Wav("again.wav", {"synth", "1", "sine", "440", "vol", "0.5"});
        Waveform_Reader reader;
        QSignalSpy ready(&reader, &Waveform_Reader::Values_Ready);
        reader.Request(path);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        // A separate reader, so what the first one read has to be of use beyond that one object.
        Waveform_Reader second;
        QSignalSpy again(&second, &Waveform_Reader::Values_Ready);
        second.Request(path);
        // The answer must not come from within Request itself, so a caller can finish setting up
        // before it is called back, even when the values are at hand.
        QCOMPARE(again.count(), 0);
        QTRY_COMPARE(again.count(), 1);
        QCOMPARE(again.first().at(1).value<QVector<float>>(), ready.first().at(1).value<QVector<float>>());
    }

    void unreadable_File_Gives_No_Values_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Empty content means that no file is written at all.
        QTest::newRow("missing") << "missing.wav" << QByteArray();
        QTest::newRow("not audio") << "text.wav" << QByteArray("not a sound file\n");
    }
    void unreadable_File_Gives_No_Values()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = QDir::homePath() + "/" + name;
        // A file left by an earlier run would turn the "missing" row into something else.
        QFile::remove(path);
        if (!content.isEmpty()) {
            // The file is closed at the end of this block, so its content is on disk before the
            // reader opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Waveform_Reader reader;
        QSignalSpy ready(&reader, &Waveform_Reader::Values_Ready);
        reader.Request(path);
        // A failure is answered once as well, with an empty list, so the receiver is not left
        // waiting.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        QVERIFY(ready.first().at(1).value<QVector<float>>().isEmpty());
    }
};

TARNVALE_TEST_MAIN(Test_Views)
#include "test_views.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// View > Spectrogram draws what the scroll area shows as sox's spectrogram, off the main
// thread, following scrolls, zooms and edits; View > Waveform goes back.
#include "Test_Kit.h"

#include "app/Document.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "tools/Working_Files.h"
#include "views/Spectrogram_Plot.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Null when the document holds no such plot; callers use the result unchecked.
Spectrogram_Plot* Spectrogram(const Document* d)
{
    return d->findChild<Spectrogram_Plot*>();
}

// The picture is the one for the track's current file and what the view shows now.
bool Shows_Current_Picture(const Document* d)
{
    const Spectrogram_Plot* plot = Spectrogram(d);
    // The stretch is not compared, just the file path. After a zoom or a scroll the path stays the
    // same, so a caller waiting for that must also check firstSample and lengthSamples itself.
    return !plot->Picture().isNull() && !plot->Computing()
        && plot->Picture_Stretch().path == d->Track().Current_File();
}

// A timeout here just logs a warning and the document is returned all the same: QVERIFY can't be
// used in a function that returns a value. Callers therefore repeat Shows_Current_Picture under
// QVERIFY before they touch the picture.
Document* Spectrogram_Of(const QString& path)
{
    Document* d = kit::Open_Shown(path);
    kit::Trigger(d, QStringLiteral("menuViewSpectrogram"));
    if (!kit::Wait_For([d] { return Shows_Current_Picture(d); }))
        qWarning("no spectrogram of the track came within 30 s");
    return d;
}

// Mean grey of one row, from 0 for black to 255 for white. The image must not be empty, as the sum
// is divided by its width.
double Row_Brightness(const QImage& image, int y)
{
    double sum = 0;
    for (int x = 0; x < image.width(); ++x)
        sum += qGray(image.pixel(x, y));
    return sum / image.width();
}

double Column_Brightness(const QImage& image, int x)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += qGray(image.pixel(x, y));
    return sum / image.height();
}

// Row 0 is the top. On a tie the upper row wins, because a later row must be strictly brighter to
// replace it.
int Brightest_Row(const QImage& image)
{
    int brightest = 0;
    for (int y = 1; y < image.height(); ++y)
        if (Row_Brightness(image, y) > Row_Brightness(image, brightest))
            brightest = y;
    return brightest;
}

// Takes the columns from `from` up to but not including `to`. An empty range gives 0, as the
// divisor is kept at 1 or more.
double Mean_Column_Brightness(const QImage& image, int from, int to)
{
    double sum = 0;
    for (int x = from; x < to; ++x)
        sum += Column_Brightness(image, x);
    return sum / std::max(to - from, 1);
}

// A missing entry counts as unchecked, so a negative result alone does not prove that the entry
// exists.
bool Checked(const Document* d, const char* id)
{
    const QAction* entry = d->findChild<QAction*>(QLatin1String(id));
    return entry && entry->isCheckable() && entry->isChecked();
}

}  // namespace

// The tests share no document: each opens its own, and Qt runs cleanup() after every test
// function, a failed one included, so nothing stays open for the next.
class Test_Spectrogram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    // sox's rows lie evenly from half the rate (the top row) down to 0 Hz.
    void a_tone_is_brightest_at_the_row_of_its_frequency()
    {
        Document* d = Spectrogram_Of(kit::Make_Wav("tone.wav", {"synth", "4", "sine", "1000", "vol", "0.5"}));
        QVERIFY(Shows_Current_Picture(d));
        const QImage picture = Spectrogram(d)->Picture();
        QCOMPARE(picture.width(), kit::Scroll_Area(d)->viewport()->width());
        const double nyquist = d->Track().Place().Sample_Rate() / 2.0;
        // N rows with one at 0 Hz and one at half the rate leave N - 1 steps between them. At
        // 44100 Hz and, say, 129 rows a step is 22050 / 128 = 172.3 Hz; 1000 Hz then falls nearest
        // to the sixth row above the bottom, 1033.6 Hz, which is within the one row allowed.
        const double rowHz = nyquist / (picture.height() - 1);
        const double hz = (picture.height() - 1 - Brightest_Row(picture)) * rowHz;
        QVERIFY2(std::fabs(hz - 1000) <= rowHz, qPrintable(QString::number(hz)));
        // Far from the tone the picture is dark.
        QVERIFY(Row_Brightness(picture, 0) < Row_Brightness(picture, Brightest_Row(picture)) / 4);

        // The view draws it at its height: the brightest line of what it paints lies at 1 kHz.
        View_Audio_Wave* wave = kit::Wave(d);
        QVERIFY(wave->Shows_Backdrop());
        QVERIFY(!kit::Plot(d)->isVisible());
        const QImage painted = wave->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Here a row is a band of the widget's height, so its middle is taken, hence the 0.5. In a
        // widget 200 pixels high, row 190 stands for (1 - 190.5 / 200) x 22050 = 1047 Hz, and two
        // pixel rows of tolerance are 220 Hz.
        const double paintedHz = (1 - (Brightest_Row(painted) + 0.5) / painted.height()) * nyquist;
        QVERIFY2(std::fabs(paintedHz - 1000) <= 2 * nyquist / painted.height(), qPrintable(QString::number(paintedHz)));

        // sox's pictures are not left behind in the working folder.
        QVERIFY2(kit::Working_Folder_Files().filter(QStringLiteral(".png")).isEmpty(),
                 qPrintable(kit::Working_Folder_Files().join(QLatin1Char(' '))));
    }

    // sox draws no fewer than 100 columns: a narrower picture is narrowed from that.
    void a_picture_narrower_than_sox_draws_is_narrowed()
    {
        const QString tone = kit::Make_Wav("narrow.wav", {"synth", "1", "sine", "1000", "vol", "0.5"});
        // One second, 44100 samples at 44100 Hz, asked for at 40 columns, well under sox's
        // minimum. No document or view takes part.
        const Spectrogram_Stretch stretch{tone, 0, 44100, 44100, 40, 120};
        const QImage picture =
            Compute_Spectrogram(stretch, Tools().s_Sox_Path, Tools().s_Output_Folder, [] { return true; });
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(40, Spectrogram_Rows(120)));
        const double rowHz = 22050.0 / (picture.height() - 1);
        const double hz = (picture.height() - 1 - Brightest_Row(picture)) * rowHz;
        QVERIFY2(std::fabs(hz - 1000) <= rowHz, qPrintable(QString::number(hz)));
    }

    // The pad puts 2 s of silence before the 2 s tone, so the tone begins at the middle column.
    void a_tone_that_starts_halfway_is_dark_before_it()
    {
        Document* d = Spectrogram_Of(kit::Make_Wav("late.wav", {"synth", "2", "sine", "1000", "pad", "2", "0"}));
        QVERIFY(Shows_Current_Picture(d));
        const QImage picture = Spectrogram(d)->Picture();
        // In a picture 1000 columns wide, columns 0 to 399 are taken as silent and 600 to 999 as
        // sounding; the 200 around the start are left out.
        const int w = picture.width();
        // A margin around the start: the transform's window spans a few columns.
        const double silent = Mean_Column_Brightness(picture, 0, w * 2 / 5);
        const double sounding = Mean_Column_Brightness(picture, w * 3 / 5, w);
        // The floor of 1 keeps the ratio meaningful for a black first half: with silent at 0 the
        // tone must still exceed 4, with silent at 3 it must exceed 12.
        QVERIFY2(silent < 5 && sounding > 4 * std::max(silent, 1.0),
                 qPrintable(QStringLiteral("%1 before, %2 after").arg(silent).arg(sounding)));
    }

    // A zoom and a scroll each draw the new stretch; an edit and its undo draw their files.
    void the_picture_follows_the_view_and_the_history()
    {
        Document* d = Spectrogram_Of(kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440"}));
        QVERIFY(Shows_Current_Picture(d));
        const qint64 length = d->Track().Place().Length_Samples();
        QCOMPARE(Spectrogram(d)->Picture_Stretch().firstSample, qint64(0));
        QCOMPARE(Spectrogram(d)->Picture_Stretch().lengthSamples, length);

        for (int i = 0; i < 3; ++i)
            kit::Trigger(d, QStringLiteral("menuZoomIn"));
        QCOMPARE(d->Zoom_Factor(), quint64(4));
        // The length has to be part of the wait: the picture of the whole track comes from the
        // same file and would satisfy Shows_Current_Picture by itself. For 441000 samples a
        // quarter is 110250, give or take 4410.
        QVERIFY2(kit::Wait_For([d, length] {
                     return Shows_Current_Picture(d)
                         && std::abs(Spectrogram(d)->Picture_Stretch().lengthSamples - length / 4) <= length / 100;
                 }),
                 "a picture of the first quarter after zooming in four times");
        QCOMPARE(Spectrogram(d)->Picture_Stretch().firstSample, qint64(0));

        QScrollBar* bar = kit::Scroll_Area(d)->horizontalScrollBar();
        bar->setValue(bar->maximum());
        // Both ends are checked, so a stretch that starts at three quarters but has the wrong
        // length fails too.
        QVERIFY2(kit::Wait_For([d, length] {
                     const Spectrogram_Stretch& s = Spectrogram(d)->Picture_Stretch();
                     return Shows_Current_Picture(d) && std::abs(s.firstSample - length * 3 / 4) <= length / 100
                         && std::abs(s.firstSample + s.lengthSamples - length) <= length / 100;
                 }),
                 "a picture of the last quarter after scrolling to the end");

        // The delete and the undo each change the current file's path, so here
        // Shows_Current_Picture alone is enough to turn down the picture from before.
        const QString before = d->Track().Current_File();
        kit::Place(d, 0, 50, 0);
        Operation_Delete(d->Track());
        QVERIFY(d->Track().Current_File() != before);
        QVERIFY2(kit::Wait_For([d] { return Shows_Current_Picture(d); }), "a picture of the file after the delete");
        d->Track().Operation_Undo();
        QCOMPARE(d->Track().Current_File(), before);
        QVERIFY2(kit::Wait_For([d] { return Shows_Current_Picture(d); }), "a picture of the file after the undo");
    }

    void the_waveform_comes_back()
    {
        Document* d = Spectrogram_Of(kit::Make_Wav("back.wav", {"synth", "2", "sine", "440"}));
        QVERIFY(Checked(d, "menuViewSpectrogram"));
        QVERIFY(!Checked(d, "menuViewWaveform"));
        kit::Trigger(d, QStringLiteral("menuViewWaveform"));
        QVERIFY(Checked(d, "menuViewWaveform"));
        QVERIFY(!Checked(d, "menuViewSpectrogram"));
        QVERIFY(!Spectrogram(d)->Shown());
        QVERIFY(!kit::Wave(d)->Shows_Backdrop());
        QVERIFY(kit::Plot(d)->isVisible());
        // The sine is at full level, so a drawn waveform peaks well above 0.5; a plot still
        // without its values does not pass.
        QVERIFY(kit::Wait_For([d] { return kit::Plot_Peak(d) > 0.5f; }));
    }

    // The window repaints while sox draws: the answer comes later, through the event loop.
    void the_window_keeps_painting_while_the_picture_is_computed()
    {
        // Spectrogram_Of would return after the picture had come. Both signals must be connected
        // before the menu entry is triggered, or the repaints in between go unseen.
        Document* d = kit::Open_Shown(kit::Make_Wav("long.wav", {"synth", "180", "pinknoise", "vol", "0.5"}));
        Spectrogram_Plot* plot = Spectrogram(d);
        bool paintedWhileWaiting = false;
        bool shown = false;
        connect(kit::Wave(d), &View_Audio_Wave::Drawn, plot, [&] {
            if (plot->Waits_For_Picture())
                paintedWhileWaiting = true;
        });
        connect(plot, &Spectrogram_Plot::Picture_Shown, plot, [&] { shown = true; });
        kit::Trigger(d, QStringLiteral("menuViewSpectrogram"));
        // `shown` also ends this wait, so a picture that came too early is reported by the next
        // check and not as a timeout.
        QVERIFY2(kit::Wait_For([&] { return plot->Waits_For_Picture() || shown; }), "the request for the picture");
        QVERIFY2(!shown, "the picture came before the window could paint");
        QVERIFY2(kit::Wait_For([&] { return paintedWhileWaiting; }), "a repaint while sox draws");
        QVERIFY2(kit::Wait_For([&] { return shown; }), "the picture");
        QVERIFY(Shows_Current_Picture(d));
        // Three minutes are drawn by several runs side by side: steady noise shows evenly
        // across all of them, with no column left out.
        const QImage picture = plot->Picture();
        const double mean = Mean_Column_Brightness(picture, 0, picture.width());
        // Pink noise gives columns of similar brightness, so a black gap where two runs meet would
        // fall below half the mean.
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(Column_Brightness(picture, x) > mean / 2, qPrintable(QString::number(x)));
    }
};

TARNVALE_TEST_MAIN(Test_Spectrogram)
#include "test_spectrogram.moc"

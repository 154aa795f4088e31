// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform's amplitude scale: linear or in decibels, zoomed vertically by the View >
// Amplitude entries and by Ctrl and the wheel, with peaks cut at the edge marked there.
#include "Test_Kit.h"

#include "app/Document.h"
#include "views/View_Amplitude_Rule.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

constexpr int W = 500;
constexpr int H = 200;
constexpr int Column = 250;
using Scale = Waveform_Plot::Amplitude_Scale;

bool Is_Waveform(const QColor& c)
{
    return c.green() > 200 && c.red() < 100 && c.blue() < 100;
}

bool Is_Clip_Mark(const QColor& c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// The topmost row of the column the waveform (or its clip mark) reaches; H when it reaches none.
int Top_Of_Waveform(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (Is_Waveform(image.pixelColor(x, y)) || Is_Clip_Mark(image.pixelColor(x, y)))
            return y;
    return image.height();
}

// Turns the wheel over `widget` with these keys held; true when the turn was taken.
bool Turn_Wheel(QWidget* widget, int eighthsOfDegree, Qt::KeyboardModifiers keys)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfDegree), Qt::NoButton, keys,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &turn);
    return turn.isAccepted();
}

QAction* Entry(const Document* d, const char* name)
{
    auto* action = d->menuBar()->findChild<QMenu*>("menuAmplitude")->findChild<QAction*>(name);
    if (!action)
        qWarning("no entry %s in View > Amplitude", name);
    return action;
}

}  // namespace

class Test_Amplitude : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Quiet = kit::Make_Wav("quiet.wav", {"synth", "2", "sine", "440", "vol", "0.1"});
    }
    void cleanup() { kit::Close_All_Documents(); }

    // How high a steady peak is drawn, and whether it is marked as cut at the edge.
    void peaks_stand_at_the_height_their_scale_gives_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("share");   // of the half height, from the centre line
        QTest::addColumn<bool>("cut");
        const double minus6dB = std::pow(10.0, -6 / 20.0);
        const double minus20dB = 0.1;
        QTest::newRow("linear: half of full scale at half the height") << int(Scale::Linear) << 1.0 << 0.5 << 0.5 << false;
        QTest::newRow("linear: full scale at the edge, not cut") << int(Scale::Linear) << 1.0 << 1.0 << 1.0 << false;
        QTest::newRow("decibels: -6 dB at nine tenths of 60 dB") << int(Scale::Decibels) << 1.0 << minus6dB << 0.9 << false;
        QTest::newRow("decibels: -20 dB at two thirds") << int(Scale::Decibels) << 1.0 << minus20dB << 40 / 60.0 << false;
        QTest::newRow("decibels zoomed 4 times: -20 dB fills most of the height")
            << int(Scale::Decibels) << 4.0 << minus20dB << (60 - 20 + 20 * std::log10(4.0)) / 60 << false;
        QTest::newRow("linear zoomed 8 times: -20 dB at four fifths") << int(Scale::Linear) << 8.0 << minus20dB << 0.8 << false;
        QTest::newRow("decibels: below the floor on the centre line") << int(Scale::Decibels) << 1.0 << 0.0005 << 0.0 << false;
        QTest::newRow("linear zoomed past full scale: cut and marked") << int(Scale::Linear) << 4.0 << 0.5 << 1.0 << true;
        QTest::newRow("decibels zoomed past full scale: cut and marked") << int(Scale::Decibels) << 2.0 << 0.9 << 1.0 << true;
        QTest::newRow("beyond the greatest zoom: held at 64 times") << int(Scale::Linear) << 1000.0 << 0.01 << 0.64 << false;
    }
    void peaks_stand_at_the_height_their_scale_gives()
    {
        QFETCH(int, scale);
        QFETCH(double, zoom);
        QFETCH(double, peak);
        QFETCH(double, share);
        QFETCH(bool, cut);
        QWidget base;
        base.resize(W, H);
        auto* plot = new Waveform_Plot(&base);
        plot->Set_Opacity(1);
        plot->Set_Scale(Scale(scale));
        plot->Set_Vertical_Zoom(zoom);
        QVector<float> values(W, 0.0f);
        for (int x = 200; x < 300; ++x)
            values[x] = float(peak);
        plot->Show_Values(values);
        const QImage image = plot->grab().toImage();
        const int expected = int(std::lround(H / 2.0 - share * H / 2.0));
        const int top = Top_Of_Waveform(image, Column);
        // Nothing at all is drawn of a peak on the centre line.
        const bool right = share == 0 ? top >= expected - 1 : std::abs(top - expected) <= 1;
        QVERIFY2(right, qPrintable(QString("the peak reaches row %1, not %2").arg(top).arg(expected)));
        QCOMPARE(Is_Clip_Mark(image.pixelColor(Column, 1)), cut);
        QCOMPARE(Is_Clip_Mark(image.pixelColor(Column, H - 2)), cut);
        // Only where the peak is cut.
        QVERIFY(!Is_Clip_Mark(image.pixelColor(100, 1)));
    }

    // The scale at the left edge names round levels at their heights.
    void the_scale_names_round_levels_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<double>("secondY");
        QTest::newRow("linear") << int(Scale::Linear) << 1.0 << 200 << QStringList{"1.0", "0.8"} << 20.0;
        QTest::newRow("linear, taller") << int(Scale::Linear) << 1.0 << 800 << QStringList{"1.00", "0.95"} << 20.0;
        QTest::newRow("linear zoomed 4 times") << int(Scale::Linear) << 4.0 << 200 << QStringList{"0.25", "0.20"} << 20.0;
        QTest::newRow("decibels, room for 6 dB steps") << int(Scale::Decibels) << 1.0 << 400 << QStringList{"0 dB", "-6 dB"} << 20.0;
        QTest::newRow("decibels, 12 dB steps when 6 would crowd") << int(Scale::Decibels) << 1.0 << 200 << QStringList{"0 dB", "-12 dB"} << 20.0;
        // The top edge is 12.04 dB below full scale, which it is named by.
        QTest::newRow("decibels zoomed 4 times") << int(Scale::Decibels) << 4.0 << 400 << QStringList{"-12 dB", "-18 dB"}
                                                 << 200 - (60 - 18 + 20 * std::log10(4.0)) / 60 * 200;
        QTest::newRow("decibels zoomed 3 times") << int(Scale::Decibels) << 3.0 << 400 << QStringList{"-12 dB", "-18 dB"}
                                                 << 200 - (60 - 18 + 20 * std::log10(3.0)) / 60 * 200;
    }
    void the_scale_names_round_levels()
    {
        QFETCH(int, scale);
        QFETCH(double, zoom);
        QFETCH(int, height);
        QFETCH(QStringList, first);
        QFETCH(double, secondY);
        QWidget base;
        base.resize(W, height);
        Waveform_Plot plot(&base);
        plot.Set_Scale(Scale(scale));
        plot.Set_Vertical_Zoom(zoom);
        const QVector<Amplitude_Label> labels = Amplitude_Labels(plot);
        QVERIFY(labels.size() >= 2);
        QCOMPARE((QStringList{labels[0].text, labels[1].text}), first);
        QVERIFY2(std::abs(labels[1].y - secondY) < 0.5, qPrintable(QString::number(labels[1].y)));
        for (qsizetype i = 1; i < labels.size(); ++i)
            QVERIFY(labels[i].y - labels[i - 1].y >= View_Amplitude_Rule::Least_Label_Spacing - 1e-9);
    }

    // View > Amplitude switches the scale and zooms; the waveform is not read again for it,
    // and an edit keeps the setting.
    void the_amplitude_entries_switch_and_zoom()
    {
        Document* d = kit::Open_Document(m_Quiet);
        Waveform_Plot* plot = kit::Plot(d);
        QVERIFY2(kit::Wait_For([plot] { return !plot->Values().isEmpty(); }), "the waveform to be read");
        const auto* rule = d->findChild<View_Amplitude_Rule*>();
        QVERIFY(rule);
        QVERIFY(rule->isVisibleTo(d));
        QCOMPARE(rule->accessibleName(), QString("Amplitude scale"));
        QAction* linear = Entry(d, "menuAmplitudeLinear");
        QAction* decibels = Entry(d, "menuAmplitudeDecibels");
        QVERIFY(linear && decibels);
        QVERIFY(linear->isCheckable() && decibels->isCheckable());
        QVERIFY(linear->isChecked() && !decibels->isChecked());
        QCOMPARE(plot->Scale(), Scale::Linear);

        const QVector<float> read = plot->Values();
        decibels->trigger();
        QCOMPARE(plot->Scale(), Scale::Decibels);
        QVERIFY(!linear->isChecked() && decibels->isChecked());
        QVERIFY2(rule->accessibleDescription().contains("decibels"), qPrintable(rule->accessibleDescription()));
        // Choosing the shown scale again keeps it checked.
        decibels->trigger();
        QVERIFY(decibels->isChecked() && !linear->isChecked());

        kit::Trigger(d, "menuZoomInVertically");
        kit::Trigger(d, "menuZoomInVertically");
        QCOMPARE(plot->Vertical_Zoom(), 4.0);
        for (int i = 0; i < 10; ++i)
            kit::Trigger(d, "menuZoomInVertically");
        QCOMPARE(plot->Vertical_Zoom(), Waveform_Plot::Greatest_Vertical_Zoom);
        kit::Trigger(d, "menuZoomOutVertically");
        QCOMPARE(plot->Vertical_Zoom(), 32.0);
        // A drawing matter only: the values read stay as they were, none are asked again.
        QCOMPARE(plot->Values(), read);

        kit::Trigger(d, "delete");
        QVERIFY2(kit::Wait_For([plot, &read] { return !plot->Values().isEmpty() && plot->Values() != read; }),
                 "the waveform of the edit to be read");
        QCOMPARE(plot->Scale(), Scale::Decibels);
        QCOMPARE(plot->Vertical_Zoom(), 32.0);

        kit::Trigger(d, "menuResetVerticalZoom");
        QCOMPARE(plot->Vertical_Zoom(), 1.0);
        for (int i = 0; i < 3; ++i)
            kit::Trigger(d, "menuZoomOutVertically");
        QCOMPARE(plot->Vertical_Zoom(), Waveform_Plot::Least_Vertical_Zoom);
        linear->trigger();
        QCOMPARE(plot->Scale(), Scale::Linear);
        QVERIFY(linear->isChecked() && !decibels->isChecked());
    }

    // Ctrl and the wheel zoom the amplitude; the view leaves the wheel alone to the scroll
    // area around it (a turn the view does not take goes on to its parents).
    void ctrl_and_the_wheel_zoom_vertically()
    {
        Document* d = kit::Open_Document(m_Quiet);
        Waveform_Plot* plot = kit::Plot(d);
        View_Audio_Wave* wave = kit::Wave(d);
        QVERIFY(Turn_Wheel(wave, 120, Qt::ControlModifier));
        QCOMPARE(plot->Vertical_Zoom(), 2.0);
        QVERIFY(Turn_Wheel(wave, 240, Qt::ControlModifier));
        QCOMPARE(plot->Vertical_Zoom(), 8.0);
        // A touchpad's fine turns add up to a notch.
        for (int i = 0; i < 3; ++i)
            Turn_Wheel(wave, -40, Qt::ControlModifier);
        QCOMPARE(plot->Vertical_Zoom(), 4.0);

        QVERIFY2(!Turn_Wheel(wave, 120, Qt::NoModifier), "the view took the plain wheel from the scroll area");
        QCOMPARE(plot->Vertical_Zoom(), 4.0);
    }

private:
    QString m_Quiet;
};

TARNVALE_TEST_MAIN(Test_Amplitude)
#include "test_amplitude.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Loudness: measuring and normalizing the track or the selection through the Tools menu,
// judged by ffmpeg's own EBU R128 meter on the result, and the dialog's controls.
#include "Test_Kit.h"

#include "app/Command_Actions.h"
#include "app/Document.h"
#include "effects/Window_Loudness.h"
#include "tools/Loudness_Measure.h"
#include "tools/Tool_Patterns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// What ffmpeg's meter says of a file, from its summary.
struct Meter_Reading {
    double integratedLufs = 0;
    double truePeakDbtp = 0;
    bool read = false;
};

Meter_Reading Meter(const QString& path)
{
    const QString report = kit::Run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-af",
                                               "ebur128=peak=true:framelog=verbose", "-f", "null", "-"});
    static const QRegularExpression integrated(QStringLiteral("Integrated loudness:\\s*I:\\s*(-?\\d+\\.\\d) LUFS"));
    static const QRegularExpression peak(QStringLiteral("True peak:\\s*Peak:\\s*(-?\\d+\\.\\d) dBFS"));
    const QRegularExpressionMatch i = integrated.match(report);
    const QRegularExpressionMatch p = peak.match(report);
    if (!i.hasMatch() || !p.hasMatch())
        return {};
    return {i.captured(1).toDouble(), p.captured(1).toDouble(), true};
}

// Eight seconds of noise in the band of speech, in syllable-like bursts under slower
// phrases, its peak at -1 dBFS and then `gain` dB louder (clipped) or quieter.
QString Speech_Like(const QString& name, int gain)
{
    return kit::Make_Wav(name, {"synth", "8", "pinknoise", "band", "900", "1400", "tremolo", "2.7", "100", "tremolo",
                                "0.45", "80", "gain", "-n", "-1", "gain", QString::number(gain)});
}

std::vector<short> Samples(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<short> samples(size_t(info.frames * info.channels));
    sf_read_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return samples;
}

QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Answers the loudness dialog with a target from the list (a typed one after the presets)
// and a ceiling, and presses OK.
void Answer_Target(int preset, const QString& typed, const QString& ceiling)
{
    kit::Answer_Dialog<Window_Loudness>([preset, typed, ceiling](Window_Loudness* dialog) {
        dialog->comboTarget->setCurrentIndex(preset);
        if (!typed.isEmpty())
            dialog->textTarget->setText(typed);
        dialog->textCeiling->setText(ceiling);
        Button(dialog, "btnOK")->click();
    });
}

// The integrated loudness an alert's sentence gives after `label` ("Before: -36.2 LUFS").
double Told_Lufs(const QString& told, const QString& label)
{
    const QRegularExpression figure(label + QStringLiteral(": (-?\\d+\\.\\d) LUFS"));
    const QRegularExpressionMatch match = figure.match(told);
    return match.hasMatch() ? match.captured(1).toDouble() : 1000;
}
}  // namespace

class Test_Loudness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Quiet = Speech_Like("quiet.wav", -16);
        m_Loud = Speech_Like("loud.wav", 13);
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
        QLocale::setDefault(QLocale::c());
    }

    void Normalizing_Meets_The_Target_data();
    void Normalizing_Meets_The_Target();
    void The_Selection_Is_Normalized_And_The_Rest_Kept();
    void A_Short_Selection_Comes_Up_As_Far_As_Its_Peaks_Allow();
    void Silence_Cannot_Be_Measured();
    void Cancel_Leaves_The_Track();
    void The_Dialog_Reads_Its_Target_data();
    void The_Dialog_Reads_Its_Target();
    void The_Dialog_Shows_The_Figures_In_Reading_Order();
    void The_Dialog_Reads_A_Decimal_Comma_Under_German();

private:
    QString m_Quiet;
    QString m_Loud;
};

void Test_Loudness::Normalizing_Meets_The_Target_data()
{
    QTest::addColumn<bool>("loud");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ceiling");
    QTest::addColumn<double>("targetLufs");
    QTest::addColumn<double>("ceilingDbtp");
    // The quiet file's peaks stand too high for one gain, so it is limited; the loud one
    // only comes down.
    QTest::newRow("quiet to podcast") << false << 0 << QString() << "-1" << -16.0 << -1.0;
    QTest::newRow("loud to podcast") << true << 0 << QString() << "-1" << -16.0 << -1.0;
    QTest::newRow("quiet to broadcast") << false << 1 << QString() << "-1" << -23.0 << -1.0;
    QTest::newRow("loud to streaming") << true << 2 << QString() << "-1" << -14.0 << -1.0;
    QTest::newRow("quiet to a typed target and ceiling") << false << 3 << "-19.5" << "-3" << -19.5 << -3.0;
}

void Test_Loudness::Normalizing_Meets_The_Target()
{
    QFETCH(bool, loud);
    QFETCH(int, preset);
    QFETCH(QString, typed);
    QFETCH(QString, ceiling);
    QFETCH(double, targetLufs);
    QFETCH(double, ceilingDbtp);
    const QString source = loud ? m_Loud : m_Quiet;
    const Meter_Reading input = Meter(source);
    QVERIFY(input.read);
    QVERIFY2(loud ? input.integratedLufs > -10 : input.integratedLufs < -33,
             qPrintable(QString::number(input.integratedLufs)));

    Document* d = kit::Open_Document(source);
    d->Track().Place().Select_Samples(0, 0);
    const QString original = d->Track().Current_File();
    const qint64 frames = kit::Frames(original);
    const Working_Form form = Working_Form_Of(original);
    Answer_Target(preset, typed, ceiling);
    Alert_Catcher alerts;
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupLoudness");

    QCOMPARE(d->Track().History_Length(), qint64(2));
    const QString result = d->Track().Current_File();
    QCOMPARE(kit::Frames(result), frames);
    QVERIFY(Working_Form_Of(result) == form);
    const Meter_Reading output = Meter(result);
    QVERIFY(output.read);
    QVERIFY2(std::fabs(output.integratedLufs - targetLufs) <= 0.5,
             qPrintable(QString("%1 LUFS for %2").arg(output.integratedLufs).arg(targetLufs)));
    QVERIFY2(output.truePeakDbtp <= ceilingDbtp,
             qPrintable(QString("%1 dBTP over %2").arg(output.truePeakDbtp).arg(ceilingDbtp)));
    QCOMPARE(alerts.texts, QStringList{"The loudness was normalized."});
    const QString told = alerts.informativeTexts.value(0);
    QVERIFY2(std::fabs(Told_Lufs(told, "Before") - input.integratedLufs) <= 0.2, qPrintable(told));
    QVERIFY2(std::fabs(Told_Lufs(told, "After") - output.integratedLufs) <= 0.2, qPrintable(told));

    d->Track().Operation_Undo();
    QCOMPARE(d->Track().Current_File(), original);
}

void Test_Loudness::The_Selection_Is_Normalized_And_The_Rest_Kept()
{
    Document* d = kit::Open_Document(m_Quiet);
    const QString original = d->Track().Current_File();
    d->Track().Place().Select_Percent(30, 70);
    const Segment_Times cut = d->Track().Calculate_Segment_Variables();
    Answer_Target(0, QString(), "-1");
    Alert_Catcher alerts;
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupLoudness");
    QCOMPARE(alerts.texts, QStringList{"The loudness was normalized."});

    const std::vector<short> was = Samples(original);
    const std::vector<short> now = Samples(d->Track().Current_File());
    QCOMPARE(now.size(), was.size());
    const auto start = qsizetype(cut.i_StartSelection) * 2, end = qsizetype(cut.i_EndSelection) * 2;
    QVERIFY(start > 0 && end < qsizetype(was.size()));
    QVERIFY(std::equal(was.begin(), was.begin() + start, now.begin()));
    QVERIFY(std::equal(was.begin() + end, was.end(), now.begin() + end));
    QVERIFY(!std::equal(was.begin() + start, was.begin() + end, now.begin() + start));

    const QString piece = QDir::homePath() + "/inputs/normalized-selection.wav";
    QFile::remove(piece);
    kit::Run("sox", {d->Track().Current_File(), piece, "trim", QString("%1s").arg(cut.i_StartSelection),
                     QString("%1s").arg(cut.i_EndSelection - cut.i_StartSelection)});
    const Meter_Reading selection = Meter(piece);
    QVERIFY(selection.read);
    QVERIFY2(std::fabs(selection.integratedLufs + 16) <= 0.5, qPrintable(QString::number(selection.integratedLufs)));
    QVERIFY2(selection.truePeakDbtp <= -1, qPrintable(QString::number(selection.truePeakDbtp)));
}

void Test_Loudness::A_Short_Selection_Comes_Up_As_Far_As_Its_Peaks_Allow()
{
    // 1.6 s, too short for a loudness range, whose peaks reach the ceiling 10 dB before the target.
    Document* d = kit::Open_Document(m_Quiet);
    const Meter_Reading input = Meter(m_Quiet);
    Answer_Target(0, QString(), "-9");
    Alert_Catcher alerts;
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupLoudness");
    QCOMPARE(d->Track().History_Length(), qint64(2));
    QCOMPARE(alerts.texts, QStringList{"The target could not be met."});
    QCOMPARE(alerts.kinds, QList<Alert_Kind>{Alert_Kind::Warning});
    const QString told = alerts.informativeTexts.value(0);
    QVERIFY2(told.contains("The target was -16.0 LUFS with a true peak of at most -9.0 dBTP."), qPrintable(told));
    const Segment_Times cut = d->Track().Calculate_Segment_Variables();
    const QString piece = QDir::homePath() + "/inputs/raised-selection.wav";
    QFile::remove(piece);
    kit::Run("sox", {d->Track().Current_File(), piece, "trim", QString("%1s").arg(cut.i_StartSelection),
                     QString("%1s").arg(cut.i_EndSelection - cut.i_StartSelection)});
    const Meter_Reading raised = Meter(piece);
    QVERIFY(raised.read);
    QVERIFY2(raised.truePeakDbtp <= -9 && raised.truePeakDbtp >= -9.5, qPrintable(QString::number(raised.truePeakDbtp)));
    QVERIFY2(raised.integratedLufs > input.integratedLufs + 5, qPrintable(QString::number(raised.integratedLufs)));
}

void Test_Loudness::Silence_Cannot_Be_Measured()
{
    Document* d = kit::Open_Document(kit::Make_Wav("silent.wav", {"synth", "3", "sine", "440", "vol", "0"}));
    const QStringList history = d->Track().History();
    Alert_Catcher alerts;
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupLoudness");
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QVERIFY2(alerts.informativeTexts.value(0).contains("cannot be measured"),
             qPrintable(alerts.informativeTexts.value(0)));
    QCOMPARE(d->Track().History(), history);
}

void Test_Loudness::Cancel_Leaves_The_Track()
{
    Document* d = kit::Open_Document(m_Loud);
    const QStringList history = d->Track().History();
    const QStringList files = kit::Working_Folder_Files();
    kit::Answer_Dialog<Window_Loudness>([](Window_Loudness* dialog) { Button(dialog, "btnCancel")->click(); });
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupLoudness");
    QCOMPARE(d->Track().History(), history);
    QCOMPARE(kit::Working_Folder_Files(), files);
}

void Test_Loudness::The_Dialog_Reads_Its_Target_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ceiling");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("targetLufs");
    QTest::addColumn<double>("ceilingDbtp");
    QTest::newRow("podcast") << 0 << QString() << "-1" << true << -16.0 << -1.0;
    QTest::newRow("broadcast") << 1 << QString() << "-1.0" << true << -23.0 << -1.0;
    QTest::newRow("streaming") << 2 << QString() << "-2" << true << -14.0 << -2.0;
    QTest::newRow("typed") << 3 << "-18.5" << "-1.5" << true << -18.5 << -1.5;
    QTest::newRow("typed with minus signs") << 3 << " −20 " << "−0.5" << true << -20.0 << -0.5;
    QTest::newRow("ceiling at full scale") << 0 << QString() << "0" << true << -16.0 << 0.0;
    QTest::newRow("typed too quiet") << 3 << "-75" << "-1" << false << 0.0 << 0.0;
    QTest::newRow("typed too loud") << 3 << "-3" << "-1" << false << 0.0 << 0.0;
    QTest::newRow("typed positive") << 3 << "16" << "-1" << false << 0.0 << 0.0;
    QTest::newRow("typed no number") << 3 << "loud" << "-1" << false << 0.0 << 0.0;
    QTest::newRow("typed with a comma in English") << 3 << "-18,5" << "-1" << false << 0.0 << 0.0;
    QTest::newRow("ceiling above full scale") << 0 << QString() << "0.5" << false << 0.0 << 0.0;
    QTest::newRow("ceiling too low") << 0 << QString() << "-10" << false << 0.0 << 0.0;
    QTest::newRow("ceiling empty") << 0 << QString() << "" << false << 0.0 << 0.0;
}

void Test_Loudness::The_Dialog_Reads_Its_Target()
{
    QFETCH(int, preset);
    QFETCH(QString, typed);
    QFETCH(QString, ceiling);
    QFETCH(bool, accepted);
    QFETCH(double, targetLufs);
    QFETCH(double, ceilingDbtp);
    Window_Loudness dialog(Loudness_Figures{-27.3, 4.1, -3.2, -37.3, 0.2}, false);
    dialog.comboTarget->setCurrentIndex(preset);
    QCOMPARE(dialog.textTarget->isEnabled(), preset == 3);
    if (preset < 3)
        QCOMPARE(dialog.textTarget->text(), QString::number(Window_Loudness::Preset_Targets_Lufs().at(preset), 'f', 1));
    if (!typed.isEmpty())
        dialog.textTarget->setText(typed);
    dialog.textCeiling->setText(ceiling);
    Alert_Catcher alerts;
    Button(&dialog, "btnOK")->click();
    QCOMPARE(dialog.bOK, accepted);
    if (!accepted) {
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.value(0).contains(ceiling == "-1" ? "LUFS" : "dBTP"),
                 qPrintable(alerts.informativeTexts.value(0)));
        return;
    }
    QCOMPARE(alerts.Count(), 0);
    QCOMPARE(dialog.target.integratedLufs, targetLufs);
    QCOMPARE(dialog.target.ceilingDbtp, ceilingDbtp);
}

void Test_Loudness::The_Dialog_Shows_The_Figures_In_Reading_Order()
{
    Window_Loudness dialog(Loudness_Figures{-27.3, 4.1, -3.2, -37.3, 0.2}, true);
    QCOMPARE(dialog.findChild<QLabel*>("labelIntegrated")->text(), QString("-27.3 LUFS"));
    QCOMPARE(dialog.findChild<QLabel*>("labelRange")->text(), QString("4.1 LU"));
    QCOMPARE(dialog.findChild<QLabel*>("labelTruePeak")->text(), QString("-3.2 dBTP"));
    QVERIFY(dialog.findChild<QLabel*>("labelMeasured")->text().contains("selection"));
    QCOMPARE(dialog.textCeiling->text(), QString("-1.0"));

    dialog.comboTarget->setCurrentIndex(3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QWidget*> controls{dialog.comboTarget, dialog.textTarget, dialog.textCeiling, Button(&dialog, "btnOK"),
                                   Button(&dialog, "btnCancel")};
    QList<QWidget*> chain;
    QWidget* w = dialog.comboTarget;
    for (int steps = 0; chain.size() < controls.size() && steps < 50; ++steps, w = w->nextInFocusChain())
        if (controls.contains(w))
            chain << w;
    QCOMPARE(chain, controls);
    for (QWidget* control : controls) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
    }
    dialog.close();
}

void Test_Loudness::The_Dialog_Reads_A_Decimal_Comma_Under_German()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Window_Loudness dialog(Loudness_Figures{-27.3, 4.1, -3.2, -37.3, 0.2}, false);
    QCOMPARE(dialog.findChild<QLabel*>("labelIntegrated")->text(), QString("-27,3 LUFS"));
    QCOMPARE(dialog.textCeiling->text(), QString("-1,0"));
    dialog.comboTarget->setCurrentIndex(3);
    dialog.textTarget->setText("-18,5");
    dialog.textCeiling->setText("-1,5");
    Alert_Catcher alerts;
    Button(&dialog, "btnOK")->click();
    QVERIFY(dialog.bOK);
    QCOMPARE(dialog.target.integratedLufs, -18.5);
    QCOMPARE(dialog.target.ceilingDbtp, -1.5);
}

TARNVALE_TEST_MAIN(Test_Loudness)
#include "test_loudness.moc"

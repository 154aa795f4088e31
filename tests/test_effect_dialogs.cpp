// SPDX-License-Identifier: GPL-3.0-or-later
// The effect dialogs driven through their widgets: defaults, value labels, the checks
// of OK in their order, Cancel and the close box, and the words of the dialogs that
// are not in the catalogue.
#include "Test_Kit.h"

#include "effects/Effect_Catalogue.h"
#include "effects/Effect_Dialog.h"
#include "effects/Noise_Reduction.h"
#include "effects/Silence_Trim.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <functional>
#include <map>

namespace {
using Maker = std::function<std::unique_ptr<Parameter_Dialog>()>;

// Every dialog of the catalogue by its name (effects that share one, once), and the two
// that noise reduction asks.
const std::map<QString, Maker>& Dialogs()
{
    // The map holds makers, not dialogs, so a test that changes or closes a dialog leaves nothing
    // behind for the next one. The lambda runs once, at the first call, and it builds widgets, so
    // the first call has to come after the QApplication exists.
    static const std::map<QString, Maker> dialogs = [] {
        std::map<QString, Maker> found{
            {"Window_Ask_Noise_Selected", [] { return std::make_unique<Effect_Dialog>(Noise_Selected_Form()); }},
            {"Window_Noise_Reduction", [] { return std::make_unique<Effect_Dialog>(Noise_Level_Form()); }},
        };
        // Entries without a makeDialog have nothing to show and are passed over.
        for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
            for (const Catalogue_Entry& entry : *section)
                if (entry.makeDialog) {
                    // The maker is copied out of the entry because the lambda stored in the static
                    // map outlives this loop.
                    const auto make = entry.makeDialog;
                    // A dialog is made here just to read its object name and is destroyed at the
                    // end of the statement. emplace keeps an existing key, so the first entry with
                    // a given name supplies the maker, and the two noise dialogs above are not
                    // replaced.
                    found.emplace(make({})->objectName(), [make] { return make({}); });
                }
        return found;
    }();
    return dialogs;
}

// Gives the caller a new dialog to own at each call. A name that is not in the map makes at()
// throw std::out_of_range, so a misspelt test row cannot end in a null dialog.
std::unique_ptr<Parameter_Dialog> Make(const QString& name)
{
    return Dialogs().at(name)();
}

// Reduces a control to one string so that a single test column can describe different kinds of
// widget. A combo box gives its index, not its visible text, and a radio button gives "on" or
// "off". A missing control and one of another type, such as a slider, both end at the last line,
// because qobject_cast of null is null.
QString Text_Of(QWidget* dialog, const QString& name)
{
    QWidget* control = dialog->findChild<QWidget*>(name);
    if (auto* text = qobject_cast<QLineEdit*>(control))
        return text->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return QString::number(combo->currentIndex());
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        return radio->isChecked() ? "on" : "off";
    return "(no such control)";
}
}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its table; the test then runs once per row. The class has no fields, and the tests make
// their own dialogs, so no dialog carries state from one row to the next.
class Test_Effect_Dialogs : public QObject {
    Q_OBJECT
private slots:
    void OK_Checks_In_Order_data();
    void OK_Checks_In_Order();
    void Form_Reads_As_It_Says_data();
    void Form_Reads_As_It_Says();
    void Form_Checks_In_Its_Order();
    void Defaults_data();
    void Defaults();
    void Labels_Follow_Their_Sliders_data();
    void Labels_Follow_Their_Sliders();
    void Every_Control_Is_Named_data();
    void Every_Control_Is_Named();
    void Close_Box_Is_Cancel();
    void Enter_Is_OK_From_The_First_Field_data();
    void Enter_Is_OK_From_The_First_Field();
    void Sliders_Report_Their_Labels_data();
    void Sliders_Report_Their_Labels();
    void Silence_Trim_Words_data();
    void Silence_Trim_Words();
    void Noise_Reduction_Keeps_The_Length();
};

// Rows with several bad entries prove the order of the checks, since the message names the one
// that ran first. For the phaser, three bad entries report the speed; with the speed left at its
// default the decay is reported, and with the decay also good, the delay.
void Test_Effect_Dialogs::OK_Checks_In_Order_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QVariantMap>("controls");
    QTest::addColumn<QString>("message");   // empty: accepted
    QTest::newRow("phaser: speed first") << "Window_Phaser"
        << QVariantMap{{"textSpeed", "-1"}, {"textDecayFactor", "0"}, {"textDelay", "-1"}} << "Speed invalid.";
    QTest::newRow("phaser: then decay") << "Window_Phaser"
        << QVariantMap{{"textDecayFactor", "0"}, {"textDelay", "-1"}} << "Decay factor invalid.";
    QTest::newRow("phaser: then delay") << "Window_Phaser" << QVariantMap{{"textDelay", "-1"}} << "Delay invalid.";
    QTest::newRow("phaser: defaults") << "Window_Phaser" << QVariantMap{} << "";
    QTest::newRow("chorus: delay first") << "Window_Chorus"
        << QVariantMap{{"textDelay", "-1"}, {"textDecayFactor", "0"}, {"textDepth", "-1"}} << "Delay invalid.";
    QTest::newRow("chorus: then decay") << "Window_Chorus"
        << QVariantMap{{"textDecayFactor", "x"}, {"textDepth", "-1"}} << "Decay factor invalid.";
    QTest::newRow("chorus: then depth") << "Window_Chorus" << QVariantMap{{"textDepth", "-1"}} << "Depth invalid.";
    QTest::newRow("echo: decay before delay") << "Window_Echo"
        << QVariantMap{{"textDecayFactor", "0"}, {"textDelayMS", "-1"}} << "Decay factor invalid.";
    QTest::newRow("echo: negative delay") << "Window_Echo" << QVariantMap{{"textDelayMS", "-1"}} << "Delay invalid.";
    // 0 and -1 mark the edge of this rule: a delay may be 0 but not negative, while the durations
    // further down refuse 0 as well.
    QTest::newRow("echo: delay 0 passes") << "Window_Echo" << QVariantMap{{"textDelayMS", "0"}} << "";
    // Text without a digit must lead to the same message as 0 in the next row.
    QTest::newRow("amplify: no digits") << "Window_Amplify" << QVariantMap{{"textPercentage", "loud"}}
                                        << "Percentage invalid.";
    QTest::newRow("amplify: 0") << "Window_Amplify" << QVariantMap{{"textPercentage", "0"}} << "Percentage invalid.";
    QTest::newRow("amplify: negative") << "Window_Amplify" << QVariantMap{{"textPercentage", "-50"}}
                                       << "Percentage invalid.";
    QTest::newRow("amplify: 150.9") << "Window_Amplify" << QVariantMap{{"textPercentage", "150.9"}} << "";
    QTest::newRow("fade: 0") << "Window_Fade" << QVariantMap{{"textDurationMS", "0"}} << "Duration invalid.";
    QTest::newRow("fade: negative") << "Window_Fade" << QVariantMap{{"textDurationMS", "-5"}} << "Duration invalid.";
    QTest::newRow("bend: duration 0") << "Window_Bend" << QVariantMap{{"textDuration", "0"}} << "Duration invalid.";
    QTest::newRow("bend: start 0 passes") << "Window_Bend" << QVariantMap{{"textStart", "0"}} << "";
    // Sliders take an int where the text fields take a string. This row and the a0 row below show
    // that a slider position can be refused too.
    QTest::newRow("bend: 0 cents") << "Window_Bend" << QVariantMap{{"sliderCents", 0}} << "Cents invalid.";
    QTest::newRow("biquad: a0 = 0") << "Window_Biquad" << QVariantMap{{"slidera0", 0}}
                                    << "The coefficient a0 must not be 0.";
    QTest::newRow("biquad: defaults") << "Window_Biquad" << QVariantMap{} << "";
    QTest::newRow("trim: 0") << "Window_Silence_Trim" << QVariantMap{{"textDuration", "0"}} << "Duration invalid.";
    QTest::newRow("trim: negative") << "Window_Silence_Trim" << QVariantMap{{"textDuration", "-200"}}
                                    << "Duration invalid.";
    QTest::newRow("trim: no number") << "Window_Silence_Trim" << QVariantMap{{"textDuration", "long"}}
                                     << "Duration invalid.";
    QTest::newRow("trim: defaults") << "Window_Silence_Trim" << QVariantMap{} << "";
}

void Test_Effect_Dialogs::OK_Checks_In_Order()
{
    QFETCH(QString, dialog);
    QFETCH(QVariantMap, controls);
    QFETCH(QString, message);
    const auto window = Make(dialog);
    QVERIFY(kit::Fill_Controls(window.get(), controls).isEmpty());
    // The catcher has to exist before the click, because click() runs the checks at once and an
    // alert would come up inside that call.
    Alert_Catcher alerts;
    window->findChild<QPushButton*>("btnOK")->click();
    // An empty message in the row stands for acceptance, so bOK must be true exactly when no
    // message is expected.
    QCOMPARE(window->bOK, message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(alerts.Count(), 0);
        return;
    }
    // Comparing whole lists also proves that there was just one alert: a second failed check would
    // add a second entry.
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QCOMPARE(alerts.informativeTexts, QStringList{message});
    // The user's entries stay for correcting.
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (qobject_cast<QLineEdit*>(window->findChild<QWidget*>(it.key())))
            QCOMPARE(Text_Of(window.get(), it.key()), it.value().toString());
}

void Test_Effect_Dialogs::Form_Reads_As_It_Says_data()
{
    // Both enums travel through the table as int and are cast back in the test.
    QTest::addColumn<int>("kind");   // Effect_Control::Kind
    QTest::addColumn<int>("reads");  // Effect_Reading
    QTest::addColumn<QVariant>("entry");
    QTest::addColumn<double>("value");
    using K = Effect_Control::Kind;
    using R = Effect_Reading;
    // The number is taken from the front of the text: the leading space and the trailing sign are
    // ignored, and the integer reading drops the fraction, so " 150.9 %" gives 150.
    QTest::newRow("text as integer") << int(K::Text) << int(R::Integer) << QVariant(" 150.9 %") << 150.0;
    QTest::newRow("text as number") << int(K::Text) << int(R::Number) << QVariant("-2.5dB") << -2.5;
    QTest::newRow("text without digits") << int(K::Text) << int(R::Number) << QVariant("loud") << 0.0;
    // A position reading ignores the divisor of the label. The same slider position of 125 gives
    // 125 here and 12.5 in the next row, where the label is read.
    QTest::newRow("slider position") << int(K::Slider) << int(R::Position) << QVariant(125) << 125.0;
    QTest::newRow("slider label as number") << int(K::Slider) << int(R::Number) << QVariant(125) << 12.5;
    // -125 divided by 10 is -12.5, and the integer reading cuts towards zero, giving -12 and not
    // -13.
    QTest::newRow("slider label as integer") << int(K::Slider) << int(R::Integer) << QVariant(-125) << -12.0;
    QTest::newRow("choice") << int(K::Choice) << int(R::Index) << QVariant(1) << 1.0;
}

// A form's control, set by the user, gives OK the value its reading says.
void Test_Effect_Dialogs::Form_Reads_As_It_Says()
{
    QFETCH(int, kind);
    QFETCH(int, reads);
    QFETCH(QVariant, entry);
    QFETCH(double, value);
    const auto reading = Effect_Reading(reads);
    Effect_Control control;
    QString name;
    switch (Effect_Control::Kind(kind)) {
    case Effect_Control::Kind::Slider:
        // The slider runs from -200 to 200 and starts at 0, wide enough for the 125 and -125 of
        // the rows. Its widget name is "slider" followed by the first argument.
        control = Slider_Control("Value", "Value (dB)", -200, 200, 0, Divided_By(10), reading);
        name = "sliderValue";
        break;
    case Effect_Control::Kind::Text:
        control = Text_Control("textValue", "Value (dB)", "0", reading);
        name = "textValue";
        break;
    // The choice row lands here. Choice_Control takes no reading, so the row's reads column has no
    // effect on it, and the widget is found as comboModulation although the label is "Shape".
    default:
        control = Choice_Control("Shape", {"Linear", "Sine"});
        name = "comboModulation";
        break;
    }
    // The sentence counts as control 0, which makes the tested control number 1 in Values(). The
    // list of checks is empty, so OK also accepts the row whose value is 0.
    Effect_Dialog dialog({"Window_Value", "Value", {Sentence_Control("Set a value."), control}, {}});
    QCOMPARE(dialog.objectName(), QString("Window_Value"));
    QCOMPARE(dialog.windowTitle(), QString("Value"));
    QVERIFY(kit::Fill_Controls(&dialog, {{name, entry}}).isEmpty());
    dialog.findChild<QPushButton*>("btnOK")->click();
    QVERIFY(dialog.bOK);
    // QCOMPARE wants the same type on both sides, hence the cast to double.
    QCOMPARE(double(dialog.Values().Number(1)), value);
    // Integer() must cut the fraction whatever reading the control was given: 12.5 becomes 12 and
    // -2.5 becomes -2.
    QCOMPARE(dialog.Values().Integer(1), qint64(value));
}

// The checks run in the order the form lists them, not in the order of the controls.
void Test_Effect_Dialogs::Form_Checks_In_Its_Order()
{
    // The numbers in the checks are positions in the list of controls, counted from 0. Control 1
    // is checked both first and last, with control 0 between, so running the checks by control
    // would give another order of messages. The empty title makes the dialog derive one from its
    // name, "Two" from "Window_Two".
    const Effect_Form form{"Window_Two",
                           {},
                           {Text_Control("textFirst", "First", "-1", Effect_Reading::Number),
                            Text_Control("textSecond", "Second", "0", Effect_Reading::Integer)},
                           {{1, Effect_Check::Rule::Not_Zero, "Second invalid."},
                            {0, Effect_Check::Rule::Not_Negative, "First invalid."},
                            {1, Effect_Check::Rule::Positive, "Second not positive."}}};
    // One catcher spans all the clicks, so its list grows by one message for each refusal.
    Alert_Catcher alerts;
    Effect_Dialog dialog(form);
    QCOMPARE(dialog.windowTitle(), QString("Two"));
    auto* ok = dialog.findChild<QPushButton*>("btnOK");
    // Second is 0 and fails Not_Zero. First is -1 and would fail as well, but the checks stop at
    // the first failure.
    ok->click();
    // -3 is not 0, so the first check now passes and the next click stops at First, which is still
    // -1.
    QVERIFY(kit::Fill_Controls(&dialog, {{"textSecond", "-3"}}).isEmpty());
    ok->click();
    // 0 is not negative, so First passes and the last check refuses the -3 in Second.
    QVERIFY(kit::Fill_Controls(&dialog, {{"textFirst", "0"}}).isEmpty());
    ok->click();
    QVERIFY(!dialog.bOK);
    QCOMPARE(alerts.informativeTexts, (QStringList{"Second invalid.", "First invalid.", "Second not positive."}));
    // 4 is neither zero nor negative, so all three checks pass. The same dialog must accept after
    // earlier refusals.
    QVERIFY(kit::Fill_Controls(&dialog, {{"textSecond", "4"}}).isEmpty());
    ok->click();
    QVERIFY(dialog.bOK);
    QCOMPARE(dialog.Values().Integer(1), qint64(4));
}

// The expected texts are in the form Text_Of gives: "0" for a combo box means its first choice,
// and radio buttons read "on" or "off".
void Test_Effect_Dialogs::Defaults_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("amplify") << "Window_Amplify" << "textPercentage" << "100";
    QTest::newRow("normalize") << "Window_Normalize" << "textdB" << "-1.0";
    QTest::newRow("echo delay") << "Window_Echo" << "textDelayMS" << "1000";
    QTest::newRow("echo decay") << "Window_Echo" << "textDecayFactor" << "0.5";
    QTest::newRow("fade duration") << "Window_Fade" << "textDurationMS" << "500";
    QTest::newRow("fade shape") << "Window_Fade" << "comboModulation" << "0";
    QTest::newRow("phaser speed") << "Window_Phaser" << "textSpeed" << "1500";
    QTest::newRow("phaser delay") << "Window_Phaser" << "textDelay" << "3000";
    QTest::newRow("phaser decay") << "Window_Phaser" << "textDecayFactor" << "0.5";
    QTest::newRow("phaser modulation") << "Window_Phaser" << "comboModulation" << "0";
    QTest::newRow("chorus delay") << "Window_Chorus" << "textDelay" << "50";
    QTest::newRow("chorus decay") << "Window_Chorus" << "textDecayFactor" << "0.5";
    QTest::newRow("chorus depth") << "Window_Chorus" << "textDepth" << "2";
    QTest::newRow("chorus modulation") << "Window_Chorus" << "comboModulation" << "0";
    QTest::newRow("bend start") << "Window_Bend" << "textStart" << "1000";
    QTest::newRow("bend duration") << "Window_Bend" << "textDuration" << "2000";
    QTest::newRow("trim duration") << "Window_Silence_Trim" << "textDuration" << "1500";
    // The three trim rows belong together: one radio button is on and the other two must be off.
    QTest::newRow("trim both ends") << "Window_Silence_Trim" << "radioEntire" << "on";
    QTest::newRow("trim not start") << "Window_Silence_Trim" << "radioStart" << "off";
    QTest::newRow("trim not end") << "Window_Silence_Trim" << "radioEnd" << "off";
    QTest::newRow("equalizer width") << "Window_Equalizer" << "labelBandwidthQ" << "1.41";
    QTest::newRow("equalizer band") << "Window_Equalizer" << "labeldB07" << "0";
}

void Test_Effect_Dialogs::Defaults()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, text);
    // The temporary dialog lives until Text_Of has returned, and the result is a QString of its
    // own, so nothing refers to the destroyed dialog.
    QCOMPARE(Text_Of(Make(dialog).get(), control), text);
}

// The value column is the raw slider position and the text column is what the user reads. Scale
// and decimals differ by control: 125 shows as 12.50 for the bass, 250 as 2.50 for the pitch, and
// the echo gain shows its position unchanged.
void Test_Effect_Dialogs::Labels_Follow_Their_Sliders_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("bass") << "Window_Bass_And_Treble" << "sliderBass" << 125 << "labelBass" << "12.50";
    QTest::newRow("treble") << "Window_Bass_And_Treble" << "sliderTreble" << -35 << "labelTreble" << "-3.50";
    QTest::newRow("pitch") << "Window_Pitch" << "sliderSemitones" << 250 << "labelSemitones" << "2.50";
    QTest::newRow("speed") << "Window_Speed" << "sliderPercentage" << 150 << "labelPercentage" << "150.00";
    QTest::newRow("tempo") << "Window_Tempo" << "sliderPercentage" << 80 << "labelPercentage" << "80.00";
    QTest::newRow("echo gain") << "Window_Echo" << "sliderGainOut" << 42 << "labelGainOut" << "42";
    QTest::newRow("phaser gain") << "Window_Phaser" << "sliderGainIn" << 33 << "labelGainIn" << "33";
    QTest::newRow("flanger speed") << "Window_Flanger" << "sliderSpeed" << 5 << "labelSpeed" << "0.50";
    QTest::newRow("flanger regeneration") << "Window_Flanger" << "sliderRegeneration" << -20 << "labelRegeneration"
                                          << "-20";
    QTest::newRow("chorus speed") << "Window_Chorus" << "sliderSpeed" << 12 << "labelSpeed" << "1.20";
    QTest::newRow("reverb wet gain") << "Window_Reverb" << "sliderWetGain" << -4 << "labelWetGain" << "-4";
    QTest::newRow("tremolo speed") << "Window_Tremolo" << "sliderSpeed" << 725 << "labelSpeed" << "7.25";
    QTest::newRow("compand attack") << "Window_Compand" << "sliderAttack" << 30 << "labelAttack" << "0.30";
    QTest::newRow("compand volume") << "Window_Compand" << "sliderInitialVolume" << -90 << "labelInitialVolume"
                                    << "-90";
    // Here the label is larger than the position: 100 shows as 600, and the band width below shows
    // 10 as 60.
    QTest::newRow("high or low pass") << "Window_HL_Pass" << "sliderRolloff" << 100 << "labelRolloff" << "600";
    QTest::newRow("band frequency") << "Window_Band_Pass_Reject" << "sliderFrequency" << 123456 << "labelFrequency"
                                    << "1234.56";
    QTest::newRow("band width") << "Window_Band_Pass_Reject" << "sliderWidth" << 10 << "labelWidth" << "60";
    QTest::newRow("bend cents") << "Window_Bend" << "sliderCents" << -300 << "labelCents" << "-300";
    QTest::newRow("dc shift") << "Window_DCShift" << "sliderShift" << -25 << "labelShift" << "-0.25";
    QTest::newRow("contrast") << "Window_Percentage" << "sliderPercentage" << 40 << "labelPercentage" << "40";
    // The coefficients show seven decimals, so 12345678 must appear as 1.2345678 with no digit
    // lost.
    QTest::newRow("biquad b0") << "Window_Biquad" << "sliderb0" << 12345678 << "labelb0" << "1.2345678";
    QTest::newRow("biquad a0") << "Window_Biquad" << "slidera0" << -5000000 << "labela0" << "-0.5000000";
    QTest::newRow("equalizer band") << "Window_Equalizer" << "sliderdB20" << -6 << "labeldB20" << "-6";
    // 500 stands for 0.50, a thousandth per step, although the label shows two decimals.
    QTest::newRow("equalizer width") << "Window_Equalizer" << "sliderBandwidthQ" << 500 << "labelBandwidthQ" << "0.50";
    QTest::newRow("noise level") << "Window_Noise_Reduction" << "sliderLevel" << 50 << "labelLevel" << "0.50";
}

void Test_Effect_Dialogs::Labels_Follow_Their_Sliders()
{
    QFETCH(QString, dialog);
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, text);
    const auto window = Make(dialog);
    // Only the slider is set, so the label can reach the expected text only if the dialog updates
    // it itself.
    QVERIFY(kit::Fill_Controls(window.get(), {{slider, value}}).isEmpty());
    QCOMPARE(Text_Of(window.get(), label), text);
}

// Gives one row for each dialog in the map. Two other tests call this function for their own
// tables, so a dialog added to the catalogue is covered by all three.
void Test_Effect_Dialogs::Every_Control_Is_Named_data()
{
    QTest::addColumn<QString>("dialog");
    for (const auto& [name, make] : Dialogs())
        QTest::newRow(qPrintable(name)) << name;
}

void Test_Effect_Dialogs::Every_Control_Is_Named()
{
    QFETCH(QString, dialog);
    const auto window = Make(dialog);
    // For the two noise dialogs the key was written by hand, and this comparison ties it to the
    // name the form really carries.
    QCOMPARE(window->objectName(), dialog);
    QVERIFY(!window->windowTitle().isEmpty());
    const auto controls = window->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* control : controls) {
        // QAbstractButton covers push buttons and radio buttons alike. A QLabel counts only when
        // its name starts with "label", so plain sentences and captions need no accessible name.
        const bool isControl = qobject_cast<QSlider*>(control) || qobject_cast<QLineEdit*>(control)
                               || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractButton*>(control)
                               || control->objectName().startsWith("label");
        // Direct children of a combo box are parts that Qt creates itself, and the dialog does not
        // name them.
        if (!isControl || !control->parent() || qobject_cast<QComboBox*>(control->parent()))
            continue;
        ++checked;
        // A control without a name can only be reported by its class.
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // Without a lower limit the test would pass for a dialog in which the loop recognised no
    // control at all.
    QVERIFY(checked >= 2);
}

void Test_Effect_Dialogs::Enter_Is_OK_From_The_First_Field_data()
{
    // Columns and rows go into the table of the test that is running now, so calling the other
    // data function fills this one.
    Every_Control_Is_Named_data();
}

// The keyboard starts in the first value field, where Enter does what OK does.
void Test_Effect_Dialogs::Enter_Is_OK_From_The_First_Field()
{
    QFETCH(QString, dialog);
    Alert_Catcher alerts;
    // This dialog is the yardstick: OK is clicked on the defaults, and the second dialog must end
    // with the same bOK after Enter. Nothing here assumes that the defaults are accepted.
    const auto clicked = Make(dialog);
    clicked->findChild<QPushButton*>("btnOK")->click();

    const auto window = Make(dialog);
    QWidget* focused = nullptr;
    bool isDefault = false;
    // The handler has to be registered before Run_Dialog shows the window. It only records what it
    // sees, because QVERIFY returns from the function it stands in and would leave the handler,
    // not the test. The captured variables are still in scope when it runs.
    kit::Answers().Next_Dialog([&](QDialog* shown) {
        focused = shown->focusWidget();
        isDefault = shown->findChild<QPushButton*>("btnOK")->isDefault();
        if (focused)
            QTest::keyClick(focused, Qt::Key_Return);
        // If Enter did not close the dialog, for example because a check refused the entries, it
        // is rejected here so that Run_Dialog can return.
        if (shown->isVisible())
            shown->reject();
        return true;
    });
    Asker().Run_Dialog(*window);

    QVERIFY(isDefault);
    // The lines below use the focused widget, so a null has to end the test here.
    QVERIFY(focused);
    // A dialog that only asks a question has no value field, and then the focus belongs on OK.
    const bool hasFields = !window->findChildren<QLineEdit*>().isEmpty() || !window->findChildren<QSlider*>().isEmpty()
                           || !window->findChildren<QComboBox*>().isEmpty();
    if (!hasFields)
        QCOMPARE(focused->objectName(), QString("btnOK"));
    // Walks the focus chain from the window to the focused widget and fails on any value field met
    // on the way. Radio buttons and other widgets may come earlier. The chain is a ring, so the
    // walk reaches the focused widget.
    for (QWidget* before = window->nextInFocusChain(); before != focused; before = before->nextInFocusChain())
        QVERIFY2(!qobject_cast<QLineEdit*>(before) && !qobject_cast<QSlider*>(before) && !qobject_cast<QComboBox*>(before),
                 qPrintable(before->objectName() + " comes before the focused " + focused->objectName()));
    QCOMPARE(window->bOK, clicked->bOK);
}

void Test_Effect_Dialogs::Sliders_Report_Their_Labels_data()
{
    Every_Control_Is_Named_data();
}

// A screen reader hears the value the label shows, not the slider's position.
void Test_Effect_Dialogs::Sliders_Report_Their_Labels()
{
    QFETCH(QString, dialog);
    const auto window = Make(dialog);
    for (QSlider* slider : window->findChildren<QSlider*>()) {
        // Slider and value label are paired by their common accessible name. If several labels
        // match, the last one is used.
        const QLabel* label = nullptr;
        for (const QLabel* candidate : window->findChildren<QLabel*>())
            if (candidate->objectName().startsWith("label") && candidate->accessibleName() == slider->accessibleName())
                label = candidate;
        QVERIFY2(label, qPrintable(slider->objectName()));
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(slider);
        QVERIFY(reported);
        // Both ends of the range are tried. A slider already standing at one end emits no change
        // signal there, so its label and reported value must have been right from the start.
        for (int value : {slider->minimum(), slider->maximum()}) {
            slider->setValue(value);
            QCOMPARE(reported->text(QAccessible::Value), label->text());
        }
        // A custom value text must not cost the slider its name or its role.
        QCOMPARE(reported->text(QAccessible::Name), slider->accessibleName());
        QCOMPARE(reported->role(), QAccessible::Slider);
    }
}

void Test_Effect_Dialogs::Close_Box_Is_Cancel()
{
    // The answer is set up before Run_Dialog, which shows the dialog that it closes. close() takes
    // the same way as the close box of the window.
    kit::Answer_Dialog<Parameter_Dialog>([](Parameter_Dialog* dialog) { dialog->close(); });
    const auto dialog = Make("Window_Echo");
    Asker().Run_Dialog(*dialog);
    QVERIFY(!dialog->bOK);
    QVERIFY(!dialog->isVisible());
}

// The words work on the start of the sound, so the end is trimmed by reversing, trimming and
// reversing back. For both ends the start comes first and the reversed pass follows. Milliseconds
// become seconds with two decimals: 200 gives "0.20" and 1500 gives "1.50".
void Test_Effect_Dialogs::Silence_Trim_Words_data()
{
    QTest::addColumn<quint64>("where");
    QTest::addColumn<quint64>("milliseconds");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("start, 200 ms") << quint64(1) << quint64(200) << QStringList{"silence", "1", "0.20", "1%"};
    QTest::newRow("end, 200 ms") << quint64(2) << quint64(200)
                                 << QStringList{"reverse", "silence", "1", "0.20", "1%", "reverse"};
    QTest::newRow("both ends, 1500 ms") << quint64(3) << quint64(1500)
                                        << QStringList{"silence", "1", "1.50", "1%", "reverse",
                                                       "silence", "1", "1.50", "1%", "reverse"};
}

void Test_Effect_Dialogs::Silence_Trim_Words()
{
    QFETCH(quint64, where);
    QFETCH(quint64, milliseconds);
    QFETCH(QStringList, words);
    // The leading colons are needed because the test method of the same name hides the free
    // function inside this class.
    const Effect_Words made = ::Silence_Trim_Words(where, milliseconds);
    QVERIFY(made.leading.isEmpty());
    QCOMPARE(made.effect, words);
}

void Test_Effect_Dialogs::Noise_Reduction_Keeps_The_Length()
{
    // The order of the words keeps the length: 4096 samples are padded on at the end before
    // noisered, and the trim afterwards cuts back to the 88200 samples passed in. The level 0.5 is
    // written with two decimals.
    QCOMPARE(Noise_Reduction_Arguments("in.wav", "out.wav", "noise.prof", 0.5f, 88200),
             (QStringList{"in.wav", "out.wav", "pad", "0", "4096s", "noisered", "noise.prof", "0.50", "trim", "0",
                          "88200s"}));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it; without that include the test would not link.
TARNVALE_TEST_MAIN(Test_Effect_Dialogs)
#include "test_effect_dialogs.moc"

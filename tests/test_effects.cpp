// SPDX-License-Identifier: GPL-3.0-or-later
// Effects: the catalogue's words, both procedures, the equalizer, noise reduction and
// silence trim, run through the Tools menu and real sox on small generated tracks.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Effect_Dialog.h"
#include "effects/Equalizer.h"
#include "effects/Noise_Reduction.h"
#include "effects/Window_Equalizer.h"
#include "Recorded_Sound.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

#include <sndfile.h>

#include <memory>

#include <cmath>

namespace {
// One scripted reply to a parameter dialog. The tests build it by position in nested braces, as in
// {controls, true, inspect}, so the order of the members matters. An empty map leaves the controls
// as the dialog set them.
struct Answer {
    QVariantMap controls;   // sliders and combo boxes take numbers, text fields texts, radio buttons are clicked
    bool ok = true;
    // Called after the controls are filled and before the button is clicked, so it sees the form
    // while it is still open. An empty function is skipped.
    std::function<void(Parameter_Dialog*)> inspect = {};
};

// Answers the parameter dialogs the commands run, in order. Answers left when it ends
// were never asked for, and are dropped.
class Dialog_Answers {
    // What the answered dialogs leave behind. It is held by shared pointer because the queued
    // callbacks write to it while the test reads it.
    struct Record {
        QStringList titles;
        QStringList missing;
        int pending = 0;
    };

public:
    // Queues one callback per answer with the test kit. The public references are bound to lists
    // inside the record, and members are initialised in the order they are declared, so m_Record
    // has to stay declared above titles and missing.
    explicit Dialog_Answers(const QList<Answer>& answers)
        : m_Record(std::make_shared<Record>())
        , titles(m_Record->titles)
        , missing(m_Record->missing)
    {
        // Counts down as dialogs are answered, so two queued answers and one dialog shown leave 1.
        m_Record->pending = int(answers.size());
        for (const Answer& answer : answers)
            kit::Answers().Next_Dialog([record = m_Record, answer](QDialog* dialog) {
                // A dialog of another kind is turned down with false before the record is touched,
                // so it neither uses up the count nor adds a title.
                auto* form = dynamic_cast<Parameter_Dialog*>(dialog);
                if (!form)
                    return false;
                --record->pending;
                record->titles << form->windowTitle();
                // Names that match no control are collected rather than dropped. A misspelt name
                // would otherwise leave a default in place without a sign.
                record->missing << kit::Fill_Controls(form, answer.controls);
                if (answer.inspect)
                    answer.inspect(form);
                // The click comes last because it ends the dialog; title and controls are read and
                // set before it. Cancel takes the same path, so a cancelled dialog also counts as
                // answered.
                form->findChild<QPushButton*>(answer.ok ? "btnOK" : "btnCancel")->click();
                return true;
            });
    }
    // The call names no owner: it goes to the kit's shared answers. An object that ends early
    // could therefore take the answers of another one, which is also why copying is forbidden
    // below.
    ~Dialog_Answers() { kit::Answers().Drop_Dialog_Answers(); }
    Dialog_Answers(const Dialog_Answers&) = delete;
    Dialog_Answers& operator=(const Dialog_Answers&) = delete;

    // Zero means each queued answer met its dialog. Tests that expect a command to stop before
    // asking compare it with the full number instead.
    int Pending() const { return m_Record->pending; }

private:
    // Declared before the two references below, which point into it.
    std::shared_ptr<Record> m_Record;

public:
    const QStringList& titles;    // window titles of the dialogs answered
    const QStringList& missing;   // controls an answer named that the dialog lacks
};

// Lists the working files an effect run makes on its way to the result, recognised by parts of
// their names. The tests expect an empty list once a command has ended.
QStringList Intermediate_Files()
{
    QStringList found;
    for (const QString& name : kit::Working_Folder_Files())
        if (name.contains("Before") || name.contains("Selection") || name.contains("After") || name == "noise.prof")
            found << name;
    return found;
}

double Seconds(const QString& path)
{
    return kit::Stats(path).seconds;
}

// An index past the end gives an empty string and so 0, which lets short word lists through
// without a check.
double Number_Word(const QStringList& words, int index)
{
    return words.value(index).toDouble();
}

// The effects of the catalogue that change the length, from their words: the piece
// they process is replaced by what they make of it.
double Expected_Length(const Effect_Words& words, double trackSeconds, double cutSeconds, double pieceSeconds)
{
    // Word 0 is the effect's name and its parameters follow. A name not handled below keeps the
    // length of its piece.
    const QStringList& e = words.effect;
    const QString name = e.value(0);
    double piece = pieceSeconds;
    // The factor divides the length: a 2 s piece at factor 2 comes out 1 s long.
    if (name == "speed" || name == "tempo")
        piece = pieceSeconds / Number_Word(e, 1);
    else if (name == "echo")
        piece = pieceSeconds + Number_Word(e, 3) / 1000;
    else if (name == "chorus")
        piece = pieceSeconds + (Number_Word(e, 3) + Number_Word(e, 6)) / 1000;
    // The cut stretch leaves the track and the processed piece takes its place. With chorus words
    // of 50.00 ms delay and 2.00 ms depth, a 2 s track processed whole gives 2 - 2 + 2.052 = 2.052
    // s.
    return trackSeconds - cutSeconds + piece;
}

// The tool that runs an effect's words, as the commands run it.
QString Run_Words(const Effect_Words& words, const QString& input, const QString& output)
{
    // Words with a filter can't be handed to sox as arguments, so they go through Run_Effect.
    // Either way the text returned ends up in the caller's failure message.
    if (words.filter.isEmpty())
        return kit::Run("sox", Sox_Effect_Arguments(words, input, output));
    Tool_Command command;
    return Run_Effect(command, words, input, output);
}

// A 16-bit WAV of these samples, one channel or the same in two.
QString Write_Wav(const QString& name, const std::vector<float>& samples, int rate, int channels)
{
    const QString path = QDir::homePath() + "/inputs/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // Frames are interleaved: every sample is repeated once per channel, so 100 samples in two
    // channels become 200 floats.
    std::vector<float> frames;
    for (float sample : samples)
        frames.insert(frames.end(), size_t(channels), sample);
    // This call counts frames, not floats, so the length is that of samples whatever the number of
    // channels.
    sf_writef_float(file, frames.data(), sf_count_t(samples.size()));
    // Closing completes the file's header and must come before anything opens the path.
    sf_close(file);
    return path;
}

// Makes rate * seconds samples, 176400 for 4 s at 44100 Hz. The phase is worked out afresh from
// the index, so no rounding error builds up along the tone.
std::vector<float> Sine(int rate, double seconds, double hz, double level)
{
    std::vector<float> samples(size_t(rate * seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(level * std::sin(2 * M_PI * hz * double(i) / rate));
    return samples;
}

// The loudest difference between two recordings of one sound between two samples.
double Largest_Difference(const heard::Samples& a, const heard::Samples& b, size_t from, size_t to)
{
    // The end is exclusive and the loop also stops at the shorter recording. An empty range gives
    // 0, which reads as no difference, so callers compare the lengths separately.
    double largest = 0;
    for (size_t i = from; i < to && i < a.first.size() && i < b.first.size(); ++i)
        largest = std::max(largest, double(std::fabs(a.first[i] - b.first[i])));
    return largest;
}

// Root mean square over the samples whose index the predicate accepts. When it accepts none the
// result is 0 instead of a division by zero.
double RMS(const std::vector<float>& samples, const std::function<bool(size_t)>& counts)
{
    double sum = 0;
    size_t counted = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (counts(i)) {
            sum += double(samples[i]) * samples[i];
            ++counted;
        }
    return counted ? std::sqrt(sum / double(counted)) : 0;
}

double dB(double value)
{
    // Silence is raised to 1e-9, which is -180 dB, so that 0 doesn't turn into minus infinity and
    // spoil the subtractions made with the result. A value of 0.5 gives about -6 dB.
    return 20 * std::log10(std::max(value, 1e-9));
}

void Close_Documents_Except(const QList<Document*>& kept)
{
    for (Document* d : Document_Controller::Instance().Documents())
        if (!kept.contains(d))
            delete d;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the one it is named after. Most tests open a document of their own;
// m_Track and m_Gaps are opened on first use and carried from row to row.
class Test_Effects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each row as well as after each plain test, so the two shared
    // documents have to be spared here. Both are null until their tests first run, and a null
    // entry in the list matches no open document.
    void cleanup()
    {
        Close_Documents_Except({m_Track, m_Gaps});
        kit::Answers().Check_All_Used();
    }

    void Examples_Give_Their_Words_data();
    void Examples_Give_Their_Words();
    void Slider_Ends_And_Defaults_Pass_Sox_data();
    void Slider_Ends_And_Defaults_Pass_Sox();
    void Equalizer_And_Noise_Slider_Ends_Pass_Sox_data();
    void Equalizer_And_Noise_Slider_Ends_Pass_Sox();
    void Every_Effect_Runs_On_Track_And_Selection_data();
    void Every_Effect_Runs_On_Track_And_Selection();
    void Reverb_On_Selection_Keeps_The_Rest();
    void Fade_On_Selection_Stays_In_The_Selection_data();
    void Fade_On_Selection_Stays_In_The_Selection();
    void Refused_Value_Changes_Nothing_data();
    void Refused_Value_Changes_Nothing();
    void Cancel_Changes_Nothing();
    void Equalizer_Passes_All_Bands();
    void Noise_Reduction_Removes_The_Floor();
    void Noise_Reduction_Refuses_A_Short_Selection();
    void Silence_Trim_Removes_Only_The_Ends_data();
    void Silence_Trim_Removes_Only_The_Ends();
    void Menu_Offers_Every_Handler();
    void Repairs_Give_Their_Filters_data();
    void Repairs_Give_Their_Filters();
    void Remove_Clicks_Lowers_The_Clicks_And_Keeps_The_Rest_data();
    void Remove_Clicks_Lowers_The_Clicks_And_Keeps_The_Rest();
    void Remove_Clipping_Brings_Back_The_Sine();

private:
    QString m_Tone2;   // 2 s, 440 Hz at half level
    QString m_Short;   // 0.5 s, the same tone
    Document* m_Track = nullptr;   // starts from m_Tone2 and takes every effect in turn
    Document* m_Gaps = nullptr;    // silences at both ends and one inside
};

void Test_Effects::initTestCase()
{
    kit::Start_Application();
    m_Tone2 = kit::Make_Wav("tone2.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
    m_Short = kit::Make_Wav("short.wav", {"synth", "0.5", "sine", "440", "vol", "0.5"});
}

// Each row sets some controls and names the exact words expected from them. Controls that a row
// leaves out stay at the dialog's defaults, so such rows pin the defaults too.
void Test_Effects::Examples_Give_Their_Words_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QVariantMap>("controls");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("leading");
    QTest::addColumn<QStringList>("effect");
    QTest::newRow("amplify 150 %") << "OnPopupAmplifyEntireTrack" << QVariantMap{{"textPercentage", "150"}} << "Amplify"
                                   << QStringList{"-v", "1.50"} << QStringList{};
    // The fraction is cut off before the percentage becomes a factor: 150.9 reads as 150 and gives
    // 1.50, not 1.51.
    QTest::newRow("amplify 150.9 reads 150") << "OnPopupAmplifySelection" << QVariantMap{{"textPercentage", "150.9"}}
                                             << "Amplify" << QStringList{"-v", "1.50"} << QStringList{};
    QTest::newRow("normalize") << "OnPopupNormalizeSelection" << QVariantMap{{"textdB", "-1.0"}} << "Normalize"
                               << QStringList{"--norm=-1.00"} << QStringList{};
    // The words follow the order sox wants, not that of the form: the delay of 3000 becomes 3.00
    // and stands before the decay, while the speed of 1500 becomes 1.50 and comes after it.
    QTest::newRow("phaser") << "OnPopupPhaserEntireTrack"
                            << QVariantMap{{"sliderGainIn", 80}, {"sliderGainOut", 70}, {"textSpeed", "1500"},
                                           {"textDelay", "3000"}, {"textDecayFactor", "0.5"}, {"comboModulation", 0}}
                            << "Phaser" << QStringList{}
                            << QStringList{"phaser", "0.80", "0.70", "3.00", "0.50", "1.50", "-t"};
    // Index -1 means nothing is chosen in the combo box, and the waveform word is then left out
    // altogether.
    QTest::newRow("phaser without modulation") << "OnPopupPhaserSelection" << QVariantMap{{"comboModulation", -1}}
                                               << "Phaser" << QStringList{}
                                               << QStringList{"phaser", "0.80", "0.70", "3.00", "0.50", "1.50"};
    // A fade-out has to state a fade-in length first, here 0. The second 0 is the stop position,
    // which sox takes as the end of the audio, and 500 ms becomes the 0.50 at the end.
    QTest::newRow("fade out") << "OnPopupFadeOut" << QVariantMap{{"textDurationMS", "500"}, {"comboModulation", 0}}
                              << "Fade-Out" << QStringList{} << QStringList{"fade", "t", "0", "0", "0.50"};
    QTest::newRow("fade in, logarithmic") << "OnPopupFadeIn" << QVariantMap{{"comboModulation", 3}} << "Fade-In"
                                          << QStringList{} << QStringList{"fade", "l", "0.50"};
    QTest::newRow("fade in without shape") << "OnPopupFadeIn" << QVariantMap{{"comboModulation", -1}} << "Fade-In"
                                           << QStringList{} << QStringList{"fade", "0.50"};
    // Start and duration go from milliseconds to seconds while the cents pass unchanged, and all
    // three are joined into one word with commas.
    QTest::newRow("bend") << "OnPopupBendEntireTrack"
                          << QVariantMap{{"textStart", "1000"}, {"textDuration", "2000"}, {"sliderCents", 300}}
                          << "Bend" << QStringList{} << QStringList{"bend", "1.00,300,2.00"};
    // Attack, decay and delay are hundredths, so 30 becomes 0.30. Gain and initial volume pass as
    // they are, and the transfer curve in the middle has no control in this row.
    QTest::newRow("compand") << "OnPopupCompandSelection"
                             << QVariantMap{{"sliderAttack", 30}, {"sliderDecay", 80}, {"sliderGain", -5},
                                            {"sliderInitialVolume", -90}, {"sliderDelay", 20}}
                             << "Compand" << QStringList{}
                             << QStringList{"compand", "0.30,0.80", "6:-70,-60,-20", "-5", "-90", "0.20"};
    // The slider counts hundredths of a semitone, which are the cents sox expects, so 250 goes
    // through undivided.
    QTest::newRow("pitch passes hundredths") << "OnPopupPitchEntireTrack" << QVariantMap{{"sliderSemitones", 250}}
                                             << "Pitch" << QStringList{} << QStringList{"pitch", "250.000000"};
    QTest::newRow("low pass passes the label") << "OnPopupLowPassSelection" << QVariantMap{{"sliderRolloff", 100}}
                                               << "Low Pass" << QStringList{} << QStringList{"lowpass", "-2", "600"};
    // The slider holds hundredths. 123456 stands for 1234.56 and is cut to 1234, where rounding
    // would give 1235.
    QTest::newRow("band reject drops the decimals")
        << "OnPopupBandRejectEntireTrack" << QVariantMap{{"sliderFrequency", 123456}, {"sliderWidth", 10}}
        << "Band Reject" << QStringList{} << QStringList{"bandreject", "1234", "60"};
    QTest::newRow("contrast") << "OnPopupCompressionEntireTrack" << QVariantMap{{"sliderPercentage", 40}}
                              << "Contrast" << QStringList{} << QStringList{"contrast", "40"};
    QTest::newRow("chorus sinusoidal") << "OnPopupChorusSelection" << QVariantMap{{"comboModulation", 1}} << "Chorus"
                                       << QStringList{}
                                       << QStringList{"chorus", "0.70", "0.90", "50.00", "0.50", "0.50", "2.00", "-s"};
    // There is no dialog to answer, so the title is empty and the test skips that comparison.
    QTest::newRow("reverse asks nothing") << "OnPopupReverseSelection" << QVariantMap{} << "" << QStringList{}
                                          << QStringList{"reverse"};
}

void Test_Effects::Examples_Give_Their_Words()
{
    QFETCH(QString, handler);
    QFETCH(QVariantMap, controls);
    QFETCH(QString, title);
    QFETCH(QStringList, leading);
    QFETCH(QStringList, effect);
    const Catalogue_Entry* entry = Catalogue_Entry_For(handler);
    QVERIFY(entry);
    // An entry without a dialog gets an empty list, since no dialog would come to take the answer.
    Dialog_Answers answers(entry->runDialog ? QList<Answer>{{controls}} : QList<Answer>{});
    const std::optional<Effect_Words> words = entry->Ask();
    // Checked before the words, so that a control name the dialog lacks is reported as such and
    // not as a wrong word.
    QVERIFY(answers.missing.isEmpty());
    QVERIFY(words);
    QCOMPARE(words->leading, leading);
    QCOMPARE(words->effect, effect);
    if (!title.isEmpty())
        QCOMPARE(answers.titles, QStringList{title});
}

void Test_Effects::Slider_Ends_And_Defaults_Pass_Sox_data()
{
    QTest::addColumn<QString>("handler");
    // Entries without a dialog have no sliders to move and are left out. Repairs have one handler
    // for track and selection, so that one serves as their key.
    for (const Catalogue_Entry& entry : Effect_Catalogue())
        if (entry.runDialog)
            QTest::newRow(qPrintable(entry.title)) << entry.entireTrackHandler;
    for (const Catalogue_Entry& entry : Repair_Catalogue())
        QTest::newRow(qPrintable(entry.title)) << entry.selectionOrTrackHandler;
}

// Each slider at both ends, the other controls at their defaults, and all at defaults.
void Test_Effects::Slider_Ends_And_Defaults_Pass_Sox()
{
    QFETCH(QString, handler);
    const Catalogue_Entry& entry = *Catalogue_Entry_For(handler);
    // Begins with one nameless setting that stands for all defaults. The first pass appends the
    // rest, so a dialog with three sliders gives 1 + 2 * 3 = 7 runs.
    QList<std::pair<QString, int>> settings{{QString(), 0}};
    // The sliders are known only once the dialog exists, so the list is filled from inside the
    // first answer. It refers to settings, which outlives each dialog run in the loop.
    const auto listSliders = [&settings](Parameter_Dialog* dialog) {
        for (QSlider* slider : dialog->findChildren<QSlider*>())
            settings << std::pair{slider->objectName(), slider->minimum()}
                     << std::pair{slider->objectName(), slider->maximum()};
    };
    const QString output = Tools().s_Output_Folder + "/ends.wav";
    // The size is read again on each pass because the first pass makes the list longer.
    for (int i = 0; i < settings.size(); ++i) {
        // A copy, not a reference: the first pass appends to settings while name and value are
        // still needed for the message below.
        const auto [name, value] = settings.at(i);
        QVariantMap controls;
        if (!name.isEmpty())
            controls.insert(name, value);
        // Only the first pass lists the sliders. Doing so on each pass would lengthen the list for
        // ever.
        Dialog_Answers answers({{controls, true, i == 0 ? listSliders : std::function<void(Parameter_Dialog*)>()}});
        const std::optional<Effect_Words> words = entry.Ask();
        QVERIFY(words);
        // The file of the previous pass would satisfy the check below even if this run wrote
        // nothing.
        QFile::remove(output);
        const QString said = Run_Words(*words, m_Short, output);
        QVERIFY2(File_Was_Written(output), qPrintable(QString("%1 at %2: %3 %4").arg(name).arg(value)
                                                          .arg(words->effect.join(' ') + words->filter, said)));
    }
}

void Test_Effects::Equalizer_And_Noise_Slider_Ends_Pass_Sox_data()
{
    QTest::addColumn<bool>("lowest");
    QTest::newRow("lowest") << true;
    QTest::newRow("highest") << false;
}

// Works on the two forms directly, without the menu or a document, and passes their values to real
// sox. The sliders of a form all go to the same end at once.
void Test_Effects::Equalizer_And_Noise_Slider_Ends_Pass_Sox()
{
    QFETCH(bool, lowest);
    const QString output = Tools().s_Output_Folder + "/ends.wav";
    const auto end = [lowest](const QSlider* slider) { return lowest ? slider->minimum() : slider->maximum(); };

    Window_Equalizer equalizer;
    for (QSlider* slider : equalizer.findChildren<QSlider*>())
        slider->setValue(end(slider));
    equalizer.findChild<QPushButton*>("btnOK")->click();
    QFile::remove(output);
    kit::Run("sox", Sox_Effect_Arguments(Equalizer_Words(equalizer), m_Short, output));
    QVERIFY(File_Was_Written(output));

    const QString profile = Tools().s_Output_Folder + "/ends.prof";
    // The profile is taken from the same short tone that is then reduced. The test asks whether
    // sox accepts the level and writes a file, not how the result sounds.
    kit::Run("sox", {m_Short, "-n", "noiseprof", profile});
    Effect_Dialog reduction(Noise_Level_Form());
    QSlider* level = reduction.findChild<QSlider*>("sliderLevel");
    level->setValue(end(level));
    reduction.findChild<QPushButton*>("btnOK")->click();
    // Both halves write to the same path, so the equalizer's file has to go first.
    QFile::remove(output);
    kit::Run("sox", Noise_Reduction_Arguments(m_Short, output, profile, reduction.Values().Number(0), 22050));
    QVERIFY(File_Was_Written(output));
    QFile::remove(profile);
}

void Test_Effects::Every_Effect_Runs_On_Track_And_Selection_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QVariantMap>("controls");
    // The rows share one track and run in this order, so each effect starts from what the one
    // before it left. An empty handler means the entry isn't offered for that range.
    for (const Catalogue_Entry& entry : Effect_Catalogue()) {
        if (!entry.entireTrackHandler.isEmpty())
            QTest::newRow(qPrintable(entry.entireTrackHandler)) << entry.entireTrackHandler << false << QVariantMap{};
        if (!entry.selectionHandler.isEmpty())
            QTest::newRow(qPrintable(entry.selectionHandler)) << entry.selectionHandler << true << QVariantMap{};
    }
    // A repair works on the selection when there is one, else on the whole track.
    for (const Catalogue_Entry& entry : Repair_Catalogue()) {
        QTest::newRow(qPrintable(entry.selectionOrTrackHandler + ", track")) << entry.selectionOrTrackHandler << false << QVariantMap{};
        QTest::newRow(qPrintable(entry.selectionOrTrackHandler + ", selection")) << entry.selectionOrTrackHandler << true << QVariantMap{};
    }
    // These rows set a rate that surely changes the length: at 200 % the piece halves, and at 50 %
    // it doubles.
    QTest::newRow("speed 200 %, track") << "OnPopupSpeedEntireTrack" << false << QVariantMap{{"sliderPercentage", 200}};
    QTest::newRow("speed 200 %, selection") << "OnPopupSpeedSelection" << true << QVariantMap{{"sliderPercentage", 200}};
    QTest::newRow("tempo 50 %, track") << "OnPopupTempoEntireTrack" << false << QVariantMap{{"sliderPercentage", 50}};
    QTest::newRow("tempo 50 %, selection") << "OnPopupTempoSelection" << true << QVariantMap{{"sliderPercentage", 50}};
}

void Test_Effects::Every_Effect_Runs_On_Track_And_Selection()
{
    QFETCH(QString, handler);
    QFETCH(bool, selection);
    QFETCH(QVariantMap, controls);
    const Catalogue_Entry& entry = *Catalogue_Entry_For(handler);
    // Opened by the first row and kept by cleanup, so the history grows by one entry per row.
    if (!m_Track)
        m_Track = kit::Open_Document(m_Tone2);
    // The effects follow one another on one track, each checked against the length it found.
    Document* d = m_Track;
    const quint64 entries = d->Track().History_Length();
    const QString before = d->Track().Current_File();
    const double track = Seconds(before);
    // The selection as the tools are given it, to the sample.
    const Track_Place& place = d->Track().Place();

    // A repair's selection is set for it, and given back afterwards.
    Track_Place& where = d->Track().Place();
    // This is the same object as place above, reached through a reference that allows changes.
    // What is selected here shows through place as well.
    const std::pair<qint64, qint64> selectionWas{where.Selection_Start_Sample(), where.Selection_End_Sample()};
    // The guard also runs when a failed check leaves the function early, so the next row finds the
    // selection it expects. The old bounds are captured by value.
    const auto restore = qScopeGuard([&where, selectionWas] { where.Select_Samples(selectionWas.first, selectionWas.second); });
    if (!entry.selectionOrTrackHandler.isEmpty()) {
        if (selection)
            where.Select_Percent(25, 75);
        else
            where.Select_Samples(0, 0);
    }
    // Has to be read after the selection is set for a repair, or the old bounds would be measured.
    const double selected = place.Seconds_Of_Sample(place.Selection_Last_Sample() - place.Selection_First_Sample());
    const double cut = selection ? selected : track;
    const double piece = cut;

    // The same answers give the words the run will use.
    Dialog_Answers preview(entry.runDialog ? QList<Answer>{{controls}} : QList<Answer>{});
    const Effect_Words words = *entry.Ask();
    Alert_Catcher alerts;
    Dialog_Answers answers(entry.runDialog ? QList<Answer>{{controls}} : QList<Answer>{});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), handler);

    // A command that never opened its dialog would leave its answer waiting.
    QCOMPARE(answers.Pending(), 0);
    QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
    // One command makes one history entry, however many steps it takes inside.
    QCOMPARE(d->Track().History_Length(), entries + 1);
    QVERIFY(d->Track().Current_File() != before);
    QVERIFY(File_Was_Written(d->Track().Current_File()));
    // Worked out from the words rather than from the row, so the defaults of each dialog needn't
    // be known here.
    const double expected = Expected_Length(words, track, cut, piece);
    const double length = Seconds(d->Track().Current_File());
    QVERIFY2(std::fabs(length - expected) < 0.015,
             qPrintable(QString("%1 s, expected %2 s").arg(length).arg(expected)));
    QVERIFY2(Intermediate_Files().isEmpty(), qPrintable(Intermediate_Files().join(' ')));
}

void Test_Effects::Reverb_On_Selection_Keeps_The_Rest()
{
    const QString tone = kit::Make_Wav("tone4.wav", {"synth", "4", "sine", "440", "vol", "0.5"});
    Document* d = kit::Open_Document(tone);
    const QString original = d->Track().Current_File();
    const quint64 entries = d->Track().History_Length();
    // Strong settings, so that the change inside the selection stands well clear of the limit
    // checked below.
    Dialog_Answers answers({{{{"sliderReverberence", 100}, {"sliderWetGain", 10}}}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupReverbSelection");

    QCOMPARE(d->Track().History_Length(), entries + 1);
    const QString result = d->Track().Current_File();
    QCOMPARE(QFileInfo(result).fileName(), kit::Title_File_Name(d));
    // The reverb's tail must not lengthen the track.
    QVERIFY(std::fabs(Seconds(result) - 4.0) < 0.015);
    // Outside the selection (1.6 s to 2.4 s) the track is as it was.
    for (const auto& [from, length] : {std::pair{0.0, 1.55}, std::pair{2.45, 1.5}}) {
        const double was = kit::Stats(original, from, length).rms_dB;
        const double now = kit::Stats(result, from, length).rms_dB;
        QVERIFY2(std::fabs(now - was) < 0.1, qPrintable(QString("at %1 s: %2 dB, was %3 dB").arg(from).arg(now).arg(was)));
    }
    // Shows that the effect did reach the selection; without this, an untouched copy of the track
    // would pass the checks above.
    QVERIFY(std::fabs(kit::Stats(result, 1.65, 0.7).rms_dB - kit::Stats(original, 1.65, 0.7).rms_dB) > 0.5);
    QVERIFY2(Intermediate_Files().isEmpty(), qPrintable(Intermediate_Files().join(' ')));

    // Undo goes back to the earlier file, and the result stays on disk.
    d->Track().Operation_Undo();
    QCOMPARE(d->Track().Current_File(), original);
    QVERIFY(QFileInfo::exists(result));
}

void Test_Effects::Fade_On_Selection_Stays_In_The_Selection_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("fadeIn");
    QTest::newRow("fade in") << "OnPopupFadeInSelection" << true;
    QTest::newRow("fade out") << "OnPopupFadeOutSelection" << false;
}

// A linear half-second fade on the selection from 1 s to 3 s of a steady tone: silent at
// the selection's end it fades from or to, whole beyond the half second, and the track
// outside the selection as it was.
void Test_Effects::Fade_On_Selection_Stays_In_The_Selection()
{
    QFETCH(QString, handler);
    QFETCH(bool, fadeIn);
    const QString tone = kit::Make_Wav("fade-tone.wav", {"synth", "4", "sine", "440", "vol", "0.5"});
    Document* d = kit::Open_Document(tone);
    // 25 % and 75 % of 4 s give the selection from 1 s to 3 s that the times below rely on.
    kit::Place(d, 25, 75, 0);
    const QString original = d->Track().Current_File();
    Dialog_Answers answers({{{{"textDurationMS", "500"}, {"comboModulation", 0}}}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), handler);
    QCOMPARE(answers.titles, QStringList{fadeIn ? "Fade-In" : "Fade-Out"});
    const QString result = d->Track().Current_File();
    QVERIFY(result != original);
    QVERIFY(std::fabs(Seconds(result) - 4.0) < 0.001);

    // The window is the 0.01 s at the silent end. A straight ramp over 0.5 s reaches 0.01 / 0.5 =
    // 2 % there, and 2 % of a peak of 0.5 is 0.01, below the limit of 0.02.
    const double silentFrom = fadeIn ? 1.0 : 2.99;
    QVERIFY2(kit::Stats(result, silentFrom, 0.01).peak < 0.02,
             qPrintable(QString("peak %1 at %2 s").arg(kit::Stats(result, silentFrom, 0.01).peak).arg(silentFrom)));
    // The window of 0.05 s is centred on the middle of the fade, 1.25 s or 2.75 s. A linear fade
    // is at half level there, about 6 dB down, hence the limits of 4 and 8.
    const double halfWay = fadeIn ? 1.225 : 2.725;
    const double halfWayDrop = kit::Stats(original, halfWay, 0.05).rms_dB - kit::Stats(result, halfWay, 0.05).rms_dB;
    QVERIFY2(halfWayDrop > 4 && halfWayDrop < 8, qPrintable(QString("%1 dB lower half way").arg(halfWayDrop)));
    // Untouched: before the selection, the part of it beyond the fade, and after it.
    const double whole = fadeIn ? 1.5 : 1.0;
    for (const auto& [from, length] : {std::pair{0.0, 1.0}, std::pair{whole, 1.5}, std::pair{3.0, 1.0}}) {
        const double was = kit::Stats(original, from, length).rms_dB;
        const double now = kit::Stats(result, from, length).rms_dB;
        QVERIFY2(std::fabs(now - was) < 0.05,
                 qPrintable(QString("from %1 s for %2 s: %3 dB, was %4 dB").arg(from).arg(length).arg(now).arg(was)));
    }
}

void Test_Effects::Refused_Value_Changes_Nothing_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("track") << "OnPopupEchoEntireTrack";
    QTest::newRow("selection") << "OnPopupEchoSelection";
}

void Test_Effects::Refused_Value_Changes_Nothing()
{
    QFETCH(QString, handler);
    Document* d = kit::Open_Document(m_Tone2);
    // Selection and play position are set on purpose before the state is noted, so a command that
    // reset them would be caught. These numbers are exact as floats, so they can be compared for
    // equality.
    d->Track().Place().Select_Percent(25, 75);
    d->Track().Place().Set_Play_Position_Seconds(1.5f);
    const QStringList history = d->Track().History();
    const QString current = d->Track().Current_File();
    const QString title = d->windowTitle();
    // Noted after the document is open, so its own files are in the list and only leftovers of the
    // refused run would differ.
    const QStringList files = kit::Working_Folder_Files();
    Alert_Catcher alerts;
    // The dialog itself lets a delay of 0 through; the refusal comes afterwards, as the alert
    // checked below.
    Dialog_Answers answers({{{{"textDelayMS", "0"}}}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), handler);

    QCOMPARE(alerts.texts, QStringList{"Error"});
    QCOMPARE(alerts.informativeTexts, QStringList{"Parameters were not accepted. change parameters and try again."});
    QCOMPARE(d->Track().History(), history);
    // The position counts from 0, so the last entry of the history is its size less one.
    QCOMPARE(d->Track().History_Position(), qint64(history.size() - 1));
    QCOMPARE(d->Track().Current_File(), current);
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 25.0f);
    QCOMPARE(float(d->Track().Place().Selection_End_Percent()), 75.0f);
    QCOMPARE(d->Track().Place().Play_Position_Seconds(), 1.5f);
    QCOMPARE(kit::Working_Folder_Files(), files);
}

void Test_Effects::Cancel_Changes_Nothing()
{
    Document* d = kit::Open_Document(m_Tone2);
    const QStringList history = d->Track().History();
    const QStringList files = kit::Working_Folder_Files();
    // Two answers that press Cancel, one for each command below.
    Dialog_Answers answers({{{}, false}, {{}, false}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupChorusSelection");
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupEqualizerEntireTrack");
    // Without this, commands that did nothing at all would pass, as the history would be unchanged
    // for them too.
    QCOMPARE(answers.Pending(), 0);
    QCOMPARE(d->Track().History(), history);
    QCOMPARE(kit::Working_Folder_Files(), files);
}

void Test_Effects::Equalizer_Passes_All_Bands()
{
    Window_Equalizer dialog;
    // The array counts from 0, so index 0 is the 24 band and index 19 the 17500 band checked
    // below.
    dialog.sliderdB[0]->setValue(3);
    dialog.sliderdB[19]->setValue(-6);
    dialog.sliderBandwidthQ->setValue(1414);
    dialog.findChild<QPushButton*>("btnOK")->click();
    QVERIFY(dialog.bOK);
    const Effect_Words words = Equalizer_Words(dialog);
    const QStringList arguments = Sox_Effect_Arguments(words, "in.wav", "out.wav");
    // Two file names and four words for each of 20 bands: 2 + 20 * 4 = 82. Bands left at 0 dB are
    // passed along as well.
    QCOMPARE(arguments.size(), 82);
    QCOMPARE(arguments.mid(0, 6), (QStringList{"in.wav", "out.wav", "equalizer", "24", "1.41", "3.00"}));
    QCOMPARE(arguments.mid(6, 4), (QStringList{"equalizer", "34", "1.41", "0.00"}));
    // The last band begins at 2 + 19 * 4 = 78.
    QCOMPARE(arguments.mid(78), (QStringList{"equalizer", "17500", "1.41", "-6.00"}));
    QCOMPARE(arguments.count("equalizer"), 20);

    // Through the menu, with every band at its lowest and the narrowest width.
    Document* d = kit::Open_Document(m_Tone2);
    QVariantMap lowest{{"sliderBandwidthQ", 100}};
    // The object names count from 01 to 20, unlike the array above, which starts at 0.
    for (int band = 1; band <= 20; ++band)
        lowest.insert(QString::asprintf("sliderdB%02d", band), -20);
    Dialog_Answers answers({{lowest}});
    const double was = kit::Stats(d->Track().Current_File()).rms_dB;
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupEqualizerEntireTrack");
    QVERIFY(answers.missing.isEmpty());
    // The first entry is the opened track and the second the equalized one.
    QCOMPARE(d->Track().History_Length(), quint64(2));
    QVERIFY(std::fabs(Seconds(d->Track().Current_File()) - 2.0) < 0.015);
    QVERIFY(kit::Stats(d->Track().Current_File()).rms_dB < was - 6);
}

void Test_Effects::Noise_Reduction_Removes_The_Floor()
{
    // Noise alone for 2 s, then noise with a tone for 2 s.
    const QString noise = kit::Make_Wav("noise.wav", {"synth", "4", "whitenoise", "vol", "0.02"});
    // The pad puts 2 s of silence before the tone, so the first half of the mix holds noise alone.
    const QString tone = kit::Make_Wav("late-tone.wav", {"synth", "2", "sine", "440", "vol", "0.5", "pad", "2", "0"});
    const QString mixed = QFileInfo(noise).absolutePath() + "/noisy.wav";
    QFile::remove(mixed);
    // Without the -v 1 before each input, sox would scale both down when mixing, and the levels
    // would no longer be those made above.
    kit::Run("sox", {"-m", "-v", "1", noise, "-v", "1", tone, mixed});
    Document* d = kit::Open_Document(mixed);
    const QString original = d->Track().Current_File();
    // 5 % to 45 % of 4 s is 0.2 s to 1.8 s, well within the stretch of noise alone, since this
    // selection is what the profile is taken from.
    d->Track().Place().Select_Percent(5, 45);
    // The command asks twice. The first dialog is accepted as it stands and the second sets the
    // level.
    Dialog_Answers answers({{}, {{{"sliderLevel", 30}}}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupNoiseReduction");

    QCOMPARE(answers.Pending(), 0);
    QCOMPARE(d->Track().History_Length(), quint64(2));
    const QString reduced = d->Track().Current_File();
    // Compared for equality, with no tolerance: the reduction must not add or drop a sample.
    QCOMPARE(kit::Stats(reduced).seconds, kit::Stats(original).seconds);
    // The window from 0.2 s to 1.8 s is the selection itself.
    const double floorWas = kit::Stats(original, 0.2, 1.6).rms_dB;
    const double floorNow = kit::Stats(reduced, 0.2, 1.6).rms_dB;
    QVERIFY2(floorNow < floorWas - 20, qPrintable(QString("%1 dB, was %2 dB").arg(floorNow).arg(floorWas)));
    // From 2.5 s to 3.5 s the tone is steady, half a second away from both its start and its end.
    const double toneWas = kit::Stats(original, 2.5, 1.0).rms_dB;
    const double toneNow = kit::Stats(reduced, 2.5, 1.0).rms_dB;
    QVERIFY2(std::fabs(toneNow - toneWas) < 1, qPrintable(QString("%1 dB, was %2 dB").arg(toneNow).arg(toneWas)));
    QVERIFY2(Intermediate_Files().isEmpty(), qPrintable(Intermediate_Files().join(' ')));
    d->Track().Operation_Undo();
    QCOMPARE(d->Track().Current_File(), original);
}

void Test_Effects::Noise_Reduction_Refuses_A_Short_Selection()
{
    Document* d = kit::Open_Document(m_Tone2);
    // One per cent of 2 s is 0.02 s of sound.
    d->Track().Place().Select_Percent(50, 51);
    const QStringList history = d->Track().History();
    Alert_Catcher alerts;
    Dialog_Answers answers({{}, {}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupNoiseReduction");
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QVERIFY(alerts.informativeTexts.value(0).contains("only the noise"));
    // Both answers are still waiting, so the refusal came before any dialog was opened. They are
    // dropped when answers ends.
    QCOMPARE(answers.Pending(), 2);
    QCOMPARE(d->Track().History(), history);
}

void Test_Effects::Silence_Trim_Removes_Only_The_Ends_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("seconds");
    // 1 s silence, 1 s tone, 2 s silence, 1 s tone, 1 s silence.
    QTest::newRow("start") << "radioStart" << 5.0;
    QTest::newRow("end") << "radioEnd" << 5.0;
    QTest::newRow("both ends") << "radioEntire" << 4.0;
}

void Test_Effects::Silence_Trim_Removes_Only_The_Ends()
{
    QFETCH(QString, where);
    QFETCH(double, seconds);
    if (!m_Gaps) {
        // One second of tone padded by a second on each side makes 3 s, and repeating it once
        // makes 6 s. The end and start silences meet in the middle as 2 s.
        const QString gaps = kit::Make_Wav("gaps.wav", {"synth", "1", "sine", "440", "vol", "0.5", "pad", "1", "1",
                                                        "repeat", "1"});
        m_Gaps = kit::Open_Document(gaps);
    }
    Document* d = m_Gaps;
    // The document is shared by the rows, so the trims of earlier rows are undone first and each
    // row starts from the full 6 s.
    while (d->Track().History_Position() > 0)
        d->Track().Operation_Undo();
    QVERIFY(std::fabs(Seconds(d->Track().Current_File()) - 6.0) < 0.01);
    // The radio button is clicked whatever number stands beside its name; the 0 only fills the
    // map.
    Dialog_Answers answers({{{{where, 0}, {"textDuration", "200"}}}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupSilenceTrim");
    QCOMPARE(d->Track().History_Position(), qint64(1));
    const QString trimmed = d->Track().Current_File();
    QVERIFY2(std::fabs(Seconds(trimmed) - seconds) < 0.02, qPrintable(QString::number(Seconds(trimmed))));
    // Sound begins where the kept silence ends.
    const double lead = where == "radioEnd" ? 1.0 : 0.0;
    // A sine at half level measures about -9 dB. The window keeps 0.05 s away from both ends of
    // the 1 s tone, so silence left before it would pull the figure down.
    QVERIFY(kit::Stats(trimmed, lead + 0.05, 0.9).rms_dB > -12);
    if (lead > 0)
        QVERIFY(kit::Stats(trimmed, 0, 0.95).peak < 0.01);
}

void Test_Effects::Menu_Offers_Every_Handler()
{
    Document* d = kit::New_Document();
    // Actions are found by handler name, and the parent's name tells which submenu holds them. The
    // search covers nested menus, so the parent has to be checked too; a missing action gives
    // false instead of a null access.
    const auto inMenu = [d](const QString& handler, const QString& menu) {
        QAction* action = d->Commands().Menu(Command_Place::Tools)->findChild<QAction*>(handler);
        return action && action->parent()->objectName() == menu;
    };
    for (const Catalogue_Entry& entry : Effect_Catalogue()) {
        if (!entry.entireTrackHandler.isEmpty())
            QVERIFY2(inMenu(entry.entireTrackHandler, "menuToolsWholeTrack"), qPrintable(entry.entireTrackHandler));
        if (!entry.selectionHandler.isEmpty())
            QVERIFY2(inMenu(entry.selectionHandler, "menuToolsSelection"), qPrintable(entry.selectionHandler));
    }
    QVERIFY(inMenu("OnPopupEqualizerEntireTrack", "menuToolsWholeTrack"));
    QVERIFY(inMenu("OnPopupSilenceTrim", "menuToolsWholeTrack"));
    // This one sits directly in the Tools menu and not in a submenu.
    QVERIFY(inMenu("OnPopupNoiseReduction", "popupMenuTools"));
    for (const Catalogue_Entry& entry : Repair_Catalogue())
        QVERIFY2(inMenu(entry.selectionOrTrackHandler, "menuRepair"), qPrintable(entry.selectionOrTrackHandler));
}

void Test_Effects::Repairs_Give_Their_Filters_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QVariantMap>("controls");
    QTest::addColumn<QString>("filter");
    QTest::newRow("clicks, ffmpeg's defaults") << "OnPopupRemoveClicks" << QVariantMap{}
                                               << "adeclick=window=55:overlap=75:threshold=2.0:burst=2.0";
    // Window and overlap pass as they are, while threshold and burst are tenths: 55 becomes 5.5
    // and 0 becomes 0.0, still written with its decimal.
    QTest::newRow("clicks, other values")
        << "OnPopupRemoveClicks"
        << QVariantMap{{"sliderWindow", 20}, {"sliderOverlap", 90}, {"sliderThreshold", 55}, {"sliderBurst", 0}}
        << "adeclick=window=20:overlap=90:threshold=5.5:burst=0.0";
    QTest::newRow("clipping, ffmpeg's defaults") << "OnPopupRemoveClipping" << QVariantMap{}
                                                 << "adeclip=window=55:overlap=75:threshold=10.0:hsize=1000";
    // The threshold is in tenths here too, so 1000 gives 100.0, while the histogram size goes
    // through unchanged.
    QTest::newRow("clipping, other values")
        << "OnPopupRemoveClipping"
        << QVariantMap{{"sliderWindow", 100}, {"sliderOverlap", 50}, {"sliderThreshold", 1000}, {"sliderHistogramSize", 9999}}
        << "adeclip=window=100:overlap=50:threshold=100.0:hsize=9999";
}

void Test_Effects::Repairs_Give_Their_Filters()
{
    QFETCH(QString, handler);
    QFETCH(QVariantMap, controls);
    QFETCH(QString, filter);
    // One answer holding the row's controls. An empty map accepts the defaults, which the first
    // row of each repair pins down.
    Dialog_Answers answers({{controls}});
    const std::optional<Effect_Words> words = Catalogue_Entry_For(handler)->Ask();
    QVERIFY(answers.missing.isEmpty());
    QVERIFY(words);
    QCOMPARE(words->filter, filter);
}

void Test_Effects::Remove_Clicks_Lowers_The_Clicks_And_Keeps_The_Rest_data()
{
    QTest::addColumn<bool>("selection");
    QTest::newRow("whole track") << false;
    QTest::newRow("selection") << true;
}

// Eight clicks of three samples on a steady tone, at 0.25 s and every half second after:
// the clicks repaired are at least 20 dB lower, the tone stays within 0.5 dB. On the
// selection (1 s to 3 s) the clicks outside it stay as they were.
void Test_Effects::Remove_Clicks_Lowers_The_Clicks_And_Keeps_The_Rest()
{
    QFETCH(bool, selection);
    constexpr int Rate = 44100;
    constexpr double Click = 0.5;
    const std::vector<float> tone = Sine(Rate, 4, 440, 0.3);
    std::vector<float> clicky = tone;
    std::vector<size_t> clicks;
    for (int k = 0; k < 8; ++k) {
        // Half a second holds exactly 220 cycles of the 440 Hz tone, so without the shift of 37
        // samples per click they would all fall on the same point of the wave. The second lands at
        // 33075 + 37 = 33112.
        clicks.push_back(size_t(Rate * (0.25 + 0.5 * k)) + size_t(37 * k));
        for (size_t j = 0; j < 3; ++j)
            clicky[clicks.back() + j] += float(j % 2 == 0 ? Click : -Click);
    }
    // The reference is written the same way as the damaged track, so both carry the same rounding
    // to 16 bits.
    const QString clean = Write_Wav("tone-clean.wav", tone, Rate, 2);
    Document* d = kit::Open_Document(Write_Wav("tone-clicky.wav", clicky, Rate, 2));
    if (selection)
        d->Track().Place().Select_Seconds(1, 3);
    else
        d->Track().Place().Select_Samples(0, 0);
    Dialog_Answers answers(QList<Answer>{{}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupRemoveClicks");
    QCOMPARE(answers.Pending(), 0);
    QCOMPARE(d->Track().History_Length(), quint64(2));
    const heard::Samples repaired = heard::Read_First_Channel(d->Track().Current_File());
    const heard::Samples reference = heard::Read_First_Channel(clean);
    // The samples are compared index by index from here on, which makes sense only if the length
    // is unchanged.
    QCOMPARE(repaired.first.size(), reference.first.size());

    const auto nearClick = [&clicks](size_t i) {
        // True from 50 samples before the click to 50 after its three samples. The 50 is added to
        // i rather than taken from c, so the unsigned values can't wrap below zero.
        return std::any_of(clicks.begin(), clicks.end(), [i](size_t c) { return i + 50 >= c && i < c + 53; });
    };
    for (size_t c : clicks) {
        // For the selection this holds for the clicks near 1.25, 1.75, 2.25 and 2.75 s; the two
        // before and the two after are outside.
        const bool inside = !selection || (c > size_t(Rate) && c < size_t(3 * Rate));
        // What is left of the click relative to its height of 0.5. A largest difference of 0.05
        // gives -20 dB, and an untouched click gives about 0.
        const double left = dB(Largest_Difference(repaired, reference, c - 50, c + 53)) - dB(Click);
        const QString found = QString("the click at %1 s is %2 dB of what it was").arg(double(c) / Rate).arg(left);
        if (inside)
            QVERIFY2(left <= -20, qPrintable(found));
        else
            QVERIFY2(std::fabs(left) < 1, qPrintable(found));
    }
    // The stretches around the clicks are left out, so this measures only what the repair did to
    // the plain tone.
    const auto rest = [&nearClick](size_t i) { return i < size_t(4 * Rate) && !nearClick(i); };
    const double change = dB(RMS(repaired.first, rest)) - dB(RMS(reference.first, rest));
    QVERIFY2(std::fabs(change) < 0.5, qPrintable(QString("the tone moved by %1 dB").arg(change)));
    // Where the repaired audio begins, the tone goes on as it was.
    const size_t start = selection ? size_t(Rate) : 0;
    std::vector<float> difference(size_t(Rate / 10));
    for (size_t i = 0; i < difference.size(); ++i)
        difference[i] = repaired.first[start + i] - reference.first[start + i];
    const double startDifference = dB(RMS(difference, [](size_t) { return true; }));
    QVERIFY2(startDifference < -30, qPrintable(QString("the first 0.1 s differ by %1 dB").arg(startDifference)));
}

// A 220 Hz sine at 0.8 with its tops cut flat at 0.7, repaired as a whole: the tops come
// back above the cut, toward the sine's, and the difference from it halves at least,
// from the first sample to the last.
void Test_Effects::Remove_Clipping_Brings_Back_The_Sine()
{
    constexpr int Rate = 16000;
    const std::vector<float> sine = Sine(Rate, 1, 220, 0.8);
    std::vector<float> clipped = sine;
    // Both the tops and the bottoms are cut, as the limits are the same on either side of zero.
    for (float& sample : clipped)
        sample = std::clamp(sample, -0.7f, 0.7f);
    Document* d = kit::Open_Document(Write_Wav("clipped.wav", clipped, Rate, 1));
    d->Track().Place().Select_Samples(0, 0);
    const QString before = d->Track().Current_File();
    Dialog_Answers answers(QList<Answer>{{}});
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupRemoveClipping");
    QCOMPARE(answers.Pending(), 0);
    QCOMPARE(d->Track().History_Length(), quint64(2));
    QCOMPARE(kit::Frames(d->Track().Current_File()), qint64(sine.size()));

    // Level of the error against the unclipped sine over its whole length, with no sample left
    // out, so a bad start or end counts as well.
    const auto differenceFromSine = [&sine](const heard::Samples& s) {
        std::vector<float> difference(sine.size());
        for (size_t i = 0; i < sine.size(); ++i)
            difference[i] = s.first.at(i) - sine[i];
        return dB(RMS(difference, [](size_t) { return true; }));
    };
    const heard::Samples was = heard::Read_First_Channel(before);
    const heard::Samples now = heard::Read_First_Channel(d->Track().Current_File());
    const QString found = QString("%1 dB from the sine, was %2 dB; peak %3")
                              .arg(differenceFromSine(now)).arg(differenceFromSine(was))
                              .arg(kit::Stats(d->Track().Current_File()).peak);
    // 6 dB less is half the error in amplitude.
    QVERIFY2(differenceFromSine(now) < differenceFromSine(was) - 6, qPrintable(found));
    // The tops were cut at 0.7 and belong at 0.8, so a peak above 0.75 has won back at least half
    // of what was lost.
    QVERIFY2(kit::Stats(d->Track().Current_File()).peak > 0.75, qPrintable(found));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included after it, at the very end.
TARNVALE_TEST_MAIN(Test_Effects)
#include "test_effects.moc"

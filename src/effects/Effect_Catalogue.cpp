// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Catalogue.h"

#include "document/Track_Model.h"
#include "effects/Effect_Dialog.h"
#include "effects/Equalizer.h"
#include "effects/Silence_Trim.h"
#include "effects/Window_Equalizer.h"
#include "effects/Window_Silence_Trim.h"

namespace {
// Values are formatted as double, divisions are made in single precision first.
QString F2(double value)
{
    // Two decimals are kept and the rest is rounded away, so 0.5 becomes "0.50" and 0.004 becomes
    // "0.00". Callers that need finer steps, such as the biquad coefficients, format the number
    // themselves.
    return QString::asprintf("%.02f", value);
}

// Writes whole numbers in base ten without group separators, so 20000 stays one plain word on the
// command line.
QString D(qint64 value)
{
    return QString::number(value);
}

float Over(float value, float divisor)
{
    // Both parameters are float, so a whole-number argument is converted before the division and
    // the fraction survives: Over(75, 100) gives 0.75, where integer division would give 0.
    return value / divisor;
}

// A rate of `percentage` of the original plays the audio in 100/percentage of its time.
double Length_Factor(float percentage)
{
    // At 50 percent the audio lasts 2.0 times as long, at 200 percent 0.5 times. Zero or a
    // negative percentage gives 1, an unchanged length, which also keeps the division away from
    // zero.
    return percentage > 0 ? 100.0 / double(percentage) : 1;
}

// Turns the position in the Shape list of Fade_Form into sox's letter for that curve.
QString Fade_Shape_Word(quint64 index)
{
    // The order must match the captions in Fade_Form, since the index is the one link between
    // them: Linear is 0 and "t", Quarter sine 1 and "q", Half sine 2 and "h", Logarithmic 3 and
    // "l", Inverted parabola 4 and "p". Reordering one list alone would apply a different curve
    // from the one chosen.
    static const QStringList shapes{QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("h"), QStringLiteral("l"),
                                    QStringLiteral("p")};
    // The index is unsigned, so a negative choice cast by the caller wraps to a huge number and
    // fails this same test. The result is then an empty string, which With() leaves out.
    return index < quint64(shapes.size()) ? shapes.at(qsizetype(index)) : QString();
}

// The counterpart of the list in Modulation(): 0 is Triangular and gives "-t", 1 is Sinusoidal and
// gives "-s". Another index gives an empty string, so With() adds no option.
QString Modulation_Word(quint64 index)
{
    return index == 0 ? QStringLiteral("-t") : index == 1 ? QStringLiteral("-s") : QString();
}

// An index that stands for no word adds nothing to the list.
QStringList With(QStringList words, const QString& word)
{
    // An empty string in the list would still be an argument of its own and would shift the
    // meaning of the words after it, so it is dropped here.
    if (!word.isEmpty())
        words << word;
    // The list was taken by value, so the caller's own list is unchanged, and the result can be
    // extended with << in the same expression, as both fades do.
    return words;
}

using Check = Effect_Check;
using Reading = Effect_Reading;
using Values = Effect_Values;
using Words = std::function<Effect_Words(const Values&)>;

// Fills in what the various kinds of row share. The dialog functions stay empty here, and an entry
// left that way is answered by Ask() from its fixedWords.
Catalogue_Entry Entry(const QString& title, const char* entire, const char* selection)
{
    Catalogue_Entry entry;
    entry.title = title;
    entry.entireTrackHandler = QLatin1String(entire);
    entry.selectionHandler = QLatin1String(selection);
    return entry;
}

// A dialog that is a class of its own, with a Preview when its command allows one.
template <typename Window>
std::unique_ptr<Window> Make_Window(Effect_Words (*words)(const Window&), bool previews, const Preview_Source& source)
{
    // The dialog lives on the heap and is handed on through unique_ptr moves, which leave the
    // object where it is. The plain pointer taken below therefore stays valid for as long as the
    // dialog exists.
    auto dialog = std::make_unique<Window>();
    if (previews) {
        const Window* read = dialog.get();
        // The lambda reads the dialog when it is called, not when it is created, so the preview
        // gets the values as they stand at that moment.
        new Effect_Preview(*dialog, source, [read, words] { return words(*read); });
    }
    return dialog;
}

// An effect whose dialog is a class of its own.
template <typename Window>
Catalogue_Entry Row(const QString& title, const char* entire, const char* selection,
                    Effect_Words (*words)(const Window&), bool previews)
{
    // Window must derive from Parameter_Dialog, because makeDialog hands the dialog out as a
    // pointer to that base, while runDialog keeps the exact type that the words function takes.
    Catalogue_Entry entry = Entry(title, entire, selection);
    // The function pointer and the flag are copied into the closure, which outlives this call
    // inside the catalogue. The source is merely passed through at the time of the call, so one
    // entry can serve different tracks.
    entry.makeDialog = [words, previews](const Preview_Source& source) {
        return Make_Window(words, previews, source);
    };
    // Builds a fresh dialog for each run. The same words function serves the preview and the final
    // answer, so what is heard and what is applied come from one formula.
    entry.runDialog = [words, previews](const Preview_Source& source) {
        return Ask_Made_Dialog(Make_Window(words, previews, source), words);
    };
    return entry;
}

// The dialog a form describes, with its Preview.
std::unique_ptr<Effect_Dialog> Make_Effect_Dialog(const Effect_Form& form, const Words& words,
                                                  const Preview_Source& source)
{
    auto dialog = std::make_unique<Effect_Dialog>(form);
    const Effect_Dialog* read = dialog.get();
    // The copy of words in the capture matters: the parameter is a reference, and the preview
    // calls the function after this one has returned.
    new Effect_Preview(*dialog, source, [read, words] { return words(read->Values()); });
    return dialog;
}

// An effect whose dialog its form describes.
Catalogue_Entry Row(const QString& title, const char* entire, const char* selection, const Effect_Form& form,
                    const Words& words)
{
    // The form and the words function arrive as temporaries from the catalogue's builders, so both
    // closures below keep copies of their own. No dialog is built until one of them is called.
    Catalogue_Entry entry = Entry(title, entire, selection);
    entry.makeDialog = [form, words](const Preview_Source& source) { return Make_Effect_Dialog(form, words, source); };
    entry.runDialog = [form, words](const Preview_Source& source) {
        // Here words is captured by reference, which refers to the copy held in the enclosing
        // closure. That copy lives as long as the entry, and the answer is returned before this
        // call ends.
        return Ask_Made_Dialog(Make_Effect_Dialog(form, words, source),
                               [&words](const Effect_Dialog& dialog) { return words(dialog.Values()); });
    };
    return entry;
}

// A repair: one handler, for the selection or the whole track.
Catalogue_Entry Repair_Row(const QString& title, const char* handler, const Effect_Form& form, const Words& words)
{
    // The two ordinary handler names are passed as empty text, since a repair is reached through
    // selectionOrTrackHandler alone. The form and its dialog functions are set up as for an
    // ordinary effect.
    Catalogue_Entry entry = Row(title, "", "", form, words);
    entry.selectionOrTrackHandler = QLatin1String(handler);
    return entry;
}

// For an effect with nothing to ask, such as Reverse. Since runDialog stays empty, Ask() gives the
// fixed words at once and the user has nothing to cancel.
Catalogue_Entry Row_Without_Dialog(const QString& title, const char* entire, const char* selection,
                                   const QStringList& effect)
{
    Catalogue_Entry entry = Entry(title, entire, selection);
    // The first list, for options outside the effect, is empty. The second holds the effect's name
    // and arguments.
    entry.fixedWords = {{}, effect};
    return entry;
}

// Fixes the argument order for the tables below: minimum, maximum and default are slider
// positions, not the values shown. A slider of 10 to 2000 at 500 with Divided_By(100) thus stands
// for 0.10 to 20.00 with 5.00 as its default.
Effect_Control Slider(const char* name, const QString& caption, int minimum, int maximum, int position,
                      const Slider_Text& shows, Reading reads)
{
    return Slider_Control(QLatin1String(name), caption, minimum, maximum, position, shows, reads);
}

Effect_Control Text(const char* name, const QString& caption, const char* text, Reading reads)
{
    return Text_Control(QLatin1String(name), caption, QLatin1String(text), reads);
}

// The gains of echo, phaser and chorus, read from the sliders' positions.
Effect_Control Gain_In(int percent)
{
    // The range starts at 1, so a gain of 0 cannot be chosen. The effects divide the position by
    // 100: a position of 80 becomes the word "0.80".
    return Slider("GainIn", QObject::tr("Gain in (%)"), 1, 100, percent, Whole_Number, Reading::Position);
}

Effect_Control Gain_Out(int percent)
{
    return Slider("GainOut", QObject::tr("Gain out (%)"), 1, 100, percent, Whole_Number, Reading::Position);
}

Effect_Control Modulation()
{
    // The order of the two choices is what Modulation_Word() relies on, so a change here needs the
    // same change there.
    return Choice_Control(QObject::tr("Modulation"), {QObject::tr("Triangular"), QObject::tr("Sinusoidal")});
}

// Shared by fade-in and fade-out.
Effect_Form Fade_Form(const QString& title)
{
    // Control 0 is the duration and control 1 the shape. The check and the words of both fades
    // address them by these numbers, so a control inserted in front would have to be followed
    // there.
    return {QStringLiteral("Window_Fade"), title,
            {Text("textDurationMS", QObject::tr("Duration (ms)"), "500", Reading::Number),
             Choice_Control(QObject::tr("Shape"), {QObject::tr("Linear"), QObject::tr("Quarter sine"),
                                                   QObject::tr("Half sine"), QObject::tr("Logarithmic"),
                                                   QObject::tr("Inverted parabola")})},
            {{0, Check::Rule::Positive, QObject::tr("Duration invalid.")}}};
}

// Shared by speed and tempo: one percentage of the original rate.
Effect_Form Rate_Form(const char* name, const QString& title, const QString& caption)
{
    // The slider runs from a quarter of the original rate to four times it, with 100 leaving it
    // unchanged. Its lower end of 25 also keeps Length_Factor() away from its special case for
    // zero.
    return {QLatin1String(name), title, {Slider("Percentage", caption, 25, 400, 100, Divided_By(1), Reading::Number)}, {}};
}

Effect_Words Rate_Words(const char* effect, float percentage)
{
    // At 150 percent this gives the words "speed" and "1.50" and a length factor of about 0.667.
    // Scaled() goes with that factor, because the audio's time line shrinks or stretches. Whole
    // percentages fit two decimals exactly, so the rounding in F2 loses nothing.
    return {{}, {QLatin1String(effect), F2(Over(percentage, 100))}, Length_Factor(percentage), Time_Line_Change::Scaled()};
}

// Shared by high pass and low pass. sox reads the number as the corner frequency; it
// must stay above 0 and below half the sample rate.
Effect_Form Pass_Form(const QString& title)
{
    // The factor of 6 makes positions 1 to 3600 stand for 6 to 21600 Hz in steps of 6, with the
    // default of 100 at 600 Hz. The upper end lies just below 22050 Hz, half of a 44100 Hz sample
    // rate.
    return {QStringLiteral("Window_HL_Pass"), title,
            {Slider("Rolloff", QObject::tr("Frequency (Hz)"), 1, 3600, 100, Multiplied_By(6), Reading::Integer)}, {}};
}

// Shared by band pass and band reject.
Effect_Form Band_Form(const QString& title)
{
    // The positions of the frequency are hundredths of a hertz, so 2000 to 2000000 stands for 20
    // to 20000 Hz and the default for 1000 Hz. The width goes in steps of 6 from 6 to 3000 Hz and
    // starts at 300. Control 0 is the centre and control 1 the width, the order in which sox takes
    // them.
    return {QStringLiteral("Window_Band_Pass_Reject"), title,
            {Slider("Frequency", QObject::tr("Frequency (Hz)"), 2000, 2000000, 100000, Divided_By(100),
                    Reading::Integer),
             Slider("Width", QObject::tr("Width (Hz)"), 1, 500, 50, Multiplied_By(6), Reading::Integer)},
            {}};
}

// Ten-millionths on the sliders; the defaults pass the audio through unchanged.
Effect_Form Biquad_Form()
{
    // Twice this unit is 20000000, well within an int, and gives each coefficient a range of -2 to
    // 2. The seven decimals on the label match the slider's smallest step.
    constexpr int Unit = 10000000;
    Effect_Form form{QStringLiteral("Window_Biquad"), QObject::tr("Biquad"), {}, {}};
    // This order sets the control numbers: b0, b1 and b2 are 0 to 2, a0, a1 and a2 are 3 to 5. The
    // check on a0 below uses the number 3, and the Biquad Filter row writes the coefficients to
    // sox in this same order.
    const std::pair<const char*, QString> coefficients[] = {{"b0", QObject::tr("b0")}, {"b1", QObject::tr("b1")},
                                                            {"b2", QObject::tr("b2")}, {"a0", QObject::tr("a0")},
                                                            {"a1", QObject::tr("a1")}, {"a2", QObject::tr("a2")}};
    for (const auto& [name, caption] : coefficients) {
        // With b0 and a0 at 1 and the others at 0 the output equals the input. Wrapping the names
        // in QLatin1String compares their characters; comparing the bare pointers would compare
        // addresses.
        const bool passes = QLatin1String(name) == QLatin1String("b0") || QLatin1String(name) == QLatin1String("a0");
        form.controls.push_back(Slider(name, caption, -2 * Unit, 2 * Unit, passes ? Unit : 0,
                                       Divided_By(float(Unit), 7), Reading::Number));
    }
    // sox accepts a0 = 0 and then writes full-scale noise.
    form.checks.push_back({3, Check::Rule::Not_Zero, QObject::tr("The coefficient a0 must not be 0.")});
    return form;
}

// The effects without parameters that ask to be confirmed, last in the menu.
void Add_Confirmed_Effects(std::vector<Catalogue_Entry>& catalogue)
{
    // One row of the table below, holding just what differs between these effects. The rest of
    // each entry is the same and is added in the loop.
    struct Confirmed {
        QString title;
        const char* entire;
        const char* selection;
        const char* dialog;
        QString dialogTitle;   // empty: made from the dialog's name
        // The question the dialog shows as its one control.
        QString sentence;
        // The sox effect's name, which is also its whole command, as these effects are given no
        // arguments.
        const char* effect;
    };
    // The rows are appended in this order, which is therefore their order in the menu.
    const Confirmed confirmed[] = {
        {QObject::tr("De-emphasis"), "OnPopupDeEmphasisEntireTrack", "OnPopupDeEmphasisSelection", "Window_Deemphasis",
         QObject::tr("De-emphasis"),
         QObject::tr("Apply de-emphasis, the treble cut that undoes the pre-emphasis of some CD recordings?"),
         "deemph"},
        {QObject::tr("Earwax"), "OnPopupEarwaxEntireTrack", "OnPopupEarwaxSelection", "Window_Earwax", QObject::tr("Earwax"),
         QObject::tr("Apply earwax, which moves the stereo image from beside the head to in front of the listener on "
                     "headphones?"),
         "earwax"},
        {QObject::tr("Out-of-Phase Stereo"), "OnPopupOOPSEntireTrack", "OnPopupOOPSSelection", "Window_OOPS",
         QObject::tr("Out-of-Phase Stereo"),
         QObject::tr("Apply out-of-phase stereo, which mixes the two channels into their difference and often leaves "
                     "the voice out?"),
         "oops"},
        {QObject::tr("RIAA"), "OnPopupRIAAEntireTrack", "OnPopupRIAASelection", "Window_RIAA", QObject::tr("RIAA"),
         QObject::tr("Apply RIAA equalization, which restores the frequency balance of a record played without a "
                     "phono preamplifier?"),
         "riaa"},
    };
    for (const Confirmed& row : confirmed) {
        // Built outside the lambda and copied into it, because the table is local and gone once
        // this function returns, while the entry lives on in the catalogue.
        const Effect_Words words{{}, {QLatin1String(row.effect)}};
        // The form has a sentence and no checks, so the dialog offers nothing to read or refuse.
        // The words are the same whatever the dialog's values, and cancelling is still possible.
        catalogue.push_back(Row(row.title, row.entire, row.selection,
                                {QLatin1String(row.dialog), row.dialogTitle, {Sentence_Control(row.sentence)}, {}},
                                [words](const Values&) { return words; }));
    }
}

// Builds the effects in menu order. In each row the position of a control in the form is the
// number by which both the checks and the words function address it, so adding, removing or moving
// a control means renumbering both.
std::vector<Catalogue_Entry> Build_Catalogue()
{
    using W = Effect_Words;
    using R = Reading;
    // The first list of the words holds sox options and the second the effect: Amplify at 150
    // gives "-v" "1.50", Normalize at -1.0 gives "--norm=-1.00", and neither names an effect.
    // Pitch reads the slider's position instead of its label because sox counts in hundredths of a
    // semitone: a label of 1.50 is sent as 150.000000.
    std::vector<Catalogue_Entry> catalogue{
        Row(QObject::tr("Amplify"), "OnPopupAmplifyEntireTrack", "OnPopupAmplifySelection",
            {QStringLiteral("Window_Amplify"), QObject::tr("Amplify"),
             {Text("textPercentage", QObject::tr("Volume (%)"), "100", R::Integer)},
             // A negative entry would become an enormous factor.
             {{0, Check::Rule::Positive, QObject::tr("Percentage invalid.")}}},
            [](const Values& v) { return W{{"-v", F2(Over(float(v.Integer(0)), 100))}, {}}; }),
        Row(QObject::tr("Normalize"), "OnPopupNormalizeEntireTrack", "OnPopupNormalizeSelection",
            {QStringLiteral("Window_Normalize"), QObject::tr("Normalize"),
             {Text("textdB", QObject::tr("Peak level (dBFS)"), "-1.0", R::Number)}, {}},
            [](const Values& v) { return W{{QString::asprintf("--norm=%.02f", double(v.Number(0)))}, {}}; }),
        Row(QObject::tr("Bass and Treble"), "OnPopupBassTrebleEntireTrack", "",
            {QStringLiteral("Window_Bass_And_Treble"), QObject::tr("Bass and Treble"),
             {Slider("Bass", QObject::tr("Bass (dB)"), -200, 200, 0, Divided_By(10), R::Number),
              Slider("Treble", QObject::tr("Treble (dB)"), -200, 200, 0, Divided_By(10), R::Number)},
             {}},
            [](const Values& v) { return W{{}, {"bass", F2(v.Number(0)), "treble", F2(v.Number(1))}}; }),
        // The slider counts hundredths of a semitone, the label shows semitones.
        Row(QObject::tr("Pitch"), "OnPopupPitchEntireTrack", "OnPopupPitchSelection",
            {QStringLiteral("Window_Pitch"), QObject::tr("Pitch"),
             {Slider("Semitones", QObject::tr("Pitch (semitones)"), -1200, 1200, 0, Divided_By(100), R::Position)}, {}},
            [](const Values& v) { return W{{}, {"pitch", QString::asprintf("%f", double(v.Number(0)))}}; }),
        Row(QObject::tr("Speed"), "OnPopupSpeedEntireTrack", "OnPopupSpeedSelection",
            Rate_Form("Window_Speed", QObject::tr("Speed"), QObject::tr("Speed (%)")),
            [](const Values& v) { return Rate_Words("speed", v.Number(0)); }),
        Row(QObject::tr("Tempo"), "OnPopupTempoEntireTrack", "OnPopupTempoSelection",
            Rate_Form("Window_Tempo", QObject::tr("Tempo"), QObject::tr("Tempo (%)")),
            [](const Values& v) { return Rate_Words("tempo", v.Number(0)); }),
        Row(QObject::tr("Echo"), "OnPopupEchoEntireTrack", "OnPopupEchoSelection",
            {QStringLiteral("Window_Echo"), QObject::tr("Echo"),
             {Gain_In(80), Gain_Out(90), Text("textDelayMS", QObject::tr("Delay (ms)"), "1000", R::Number),
              Text("textDecayFactor", QObject::tr("Decay factor (0 to 1)"), "0.5", R::Number)},
             {{3, Check::Rule::Not_Zero, QObject::tr("Decay factor invalid.")},
              {2, Check::Rule::Not_Negative, QObject::tr("Delay invalid.")}}},
            [](const Values& v) {
                // The defaults give "echo 0.80 0.90 1000.00 0.50". The gains are turned from
                // percent into fractions, while delay and decay are already in sox's units.
                return W{{}, {"echo", F2(Over(v.Number(0), 100)), F2(Over(v.Number(1), 100)), F2(v.Number(2)),
                              F2(v.Number(3))}};
            }),
        Row(QObject::tr("Fade In"), "OnPopupFadeIn", "OnPopupFadeInSelection", Fade_Form(QObject::tr("Fade-In")),
            [](const Values& v) {
                // Milliseconds become seconds, so the defaults give "fade t 0.50". The shape has
                // to come before the length; without a shape word the length simply follows
                // "fade".
                return W{{}, With({"fade"}, Fade_Shape_Word(quint64(v.Integer(1)))) << F2(Over(v.Number(0), 1000))};
            }),
        Row(QObject::tr("Fade Out"), "OnPopupFadeOut", "OnPopupFadeOutSelection", Fade_Form(QObject::tr("Fade-Out")),
            [](const Values& v) {
                // sox takes the fade-in length, the stop position and then the fade-out length.
                // The first 0 means no fade-in and the second puts the stop at the end of the
                // audio, so the defaults give "fade t 0 0 0.50".
                return W{{}, With({"fade"}, Fade_Shape_Word(quint64(v.Integer(1))))
                                 << "0" << "0" << F2(Over(v.Number(0), 1000))};
            }),
        // Speed in millihertz, delay in microseconds.
        Row(QObject::tr("Phaser"), "OnPopupPhaserEntireTrack", "OnPopupPhaserSelection",
            {QStringLiteral("Window_Phaser"), QObject::tr("Phaser"),
             {Gain_In(80), Gain_Out(70), Text("textSpeed", QObject::tr("Speed (mHz, 100 to 2000)"), "1500", R::Number),
              Text("textDelay", QObject::tr("Delay (µs, up to 5000)"), "3000", R::Number),
              Text("textDecayFactor", QObject::tr("Decay factor (below 0.99)"), "0.5", R::Number), Modulation()},
             {{2, Check::Rule::Not_Negative, QObject::tr("Speed invalid.")},
              {4, Check::Rule::Not_Zero, QObject::tr("Decay factor invalid.")},
              {3, Check::Rule::Not_Negative, QObject::tr("Delay invalid.")}}},
            [](const Values& v) {
                // sox wants delay and decay before speed, unlike the dialog, hence the control
                // order 0, 1, 3, 4, 2. Both divisions by 1000 lead to sox's milliseconds and
                // hertz: the defaults give "phaser 0.80 0.70 3.00 0.50 1.50 -t". Two decimals make
                // 10 µs and 10 mHz the finest steps that reach sox.
                return W{{}, With({"phaser", F2(Over(v.Number(0), 100)), F2(Over(v.Number(1), 100)),
                                   F2(Over(v.Number(3), 1000)), F2(v.Number(4)), F2(Over(v.Number(2), 1000))},
                                  Modulation_Word(quint64(v.Integer(5))))};
            }),
        Row(QObject::tr("Flanger"), "OnPopupFlangerEntireTrack", "OnPopupFlangerSelection",
            {QStringLiteral("Window_Flanger"), QObject::tr("Flanger"),
             {Slider("Delay", QObject::tr("Delay (ms)"), 0, 30, 0, Whole_Number, R::Number),
              Slider("Depth", QObject::tr("Depth (ms)"), 0, 10, 2, Whole_Number, R::Number),
              Slider("Regeneration", QObject::tr("Regeneration (%)"), -95, 95, 0, Whole_Number, R::Number),
              Slider("Width", QObject::tr("Width (%)"), 0, 100, 71, Whole_Number, R::Number),
              Slider("Speed", QObject::tr("Speed (Hz)"), 1, 100, 5, Divided_By(10), R::Number),
              Slider("Phase", QObject::tr("Phase (%)"), 0, 100, 25, Whole_Number, R::Number)},
             {}},
            [](const Values& v) {
                // The arguments are positional, so the fixed "sin" has to stand between speed and
                // phase and "lin" at the end. The speed is the one value with a fraction; the
                // defaults give "flanger 0 2 0 71 0.50 sin 25 lin".
                return W{{}, {"flanger", D(v.Integer(0)), D(v.Integer(1)), D(v.Integer(2)), D(v.Integer(3)),
                              F2(v.Number(4)), "sin", D(v.Integer(5)), "lin"}};
            }),
        Row(QObject::tr("Chorus"), "OnPopupChorusEntireTrack", "OnPopupChorusSelection",
            {QStringLiteral("Window_Chorus"), QObject::tr("Chorus"),
             {Gain_In(70), Gain_Out(90), Text("textDelay", QObject::tr("Delay (ms, above 20)"), "50", R::Number),
              Text("textDecayFactor", QObject::tr("Decay factor (0 to 1)"), "0.5", R::Number),
              Text("textDepth", QObject::tr("Depth (ms)"), "2", R::Number),
              Slider("Speed", QObject::tr("Speed (Hz)"), 1, 49, 5, Divided_By(10), R::Number), Modulation()},
             {{2, Check::Rule::Not_Negative, QObject::tr("Delay invalid.")},
              {3, Check::Rule::Not_Zero, QObject::tr("Decay factor invalid.")},
              {4, Check::Rule::Not_Negative, QObject::tr("Depth invalid.")}}},
            [](const Values& v) {
                // Speed, control 5, goes before depth, control 4, because sox expects them the
                // other way round from the dialog. The defaults give "chorus 0.70 0.90 50.00 0.50
                // 0.50 2.00 -t".
                return W{{}, With({"chorus", F2(Over(v.Number(0), 100)), F2(Over(v.Number(1), 100)), F2(v.Number(2)),
                                   F2(v.Number(3)), F2(v.Number(5)), F2(v.Number(4))},
                                  Modulation_Word(quint64(v.Integer(6))))};
            }),
        Row_Without_Dialog(QObject::tr("Reverse"), "OnPopupReverseEntireTrack", "OnPopupReverseSelection", {"reverse"}),
        Row(QObject::tr("Reverb"), "OnPopupReverbEntireTrack", "OnPopupReverbSelection",
            {QStringLiteral("Window_Reverb"), QObject::tr("Reverb"),
             {Slider("Reverberence", QObject::tr("Reverberance (%)"), 0, 100, 50, Whole_Number, R::Integer),
              Slider("HiFreqDamping", QObject::tr("High-frequency damping (%)"), 0, 100, 50, Whole_Number, R::Integer),
              Slider("RoomSize", QObject::tr("Room size (%)"), 0, 100, 100, Whole_Number, R::Integer),
              Slider("StereoDepth", QObject::tr("Stereo depth (%)"), 0, 100, 100, Whole_Number, R::Integer),
              Slider("PreDelay", QObject::tr("Pre-delay (ms)"), 0, 500, 0, Whole_Number, R::Integer),
              Slider("WetGain", QObject::tr("Wet gain (dB)"), -10, 10, 0, Whole_Number, R::Integer)},
             {}},
            [](const Values& v) {
                // The sliders stand in the order of sox's arguments, so they can be copied one
                // after another. The defaults give "reverb 50 50 100 100 0 0".
                QStringList words{"reverb"};
                // The bound is the number of sliders in the form above and has to change with it.
                for (int control = 0; control < 6; ++control)
                    words << D(v.Integer(control));
                return W{{}, words};
            }),
        Row(QObject::tr("Tremolo"), "OnPopupTremoloEntireTrack", "OnPopupTremoloSelection",
            {QStringLiteral("Window_Tremolo"), QObject::tr("Tremolo"),
             {Slider("Speed", QObject::tr("Speed (Hz)"), 10, 2000, 500, Divided_By(100), R::Number),
              Slider("Depth", QObject::tr("Depth (%)"), 1, 100, 40, Whole_Number, R::Integer)},
             {}},
            [](const Values& v) { return W{{}, {"tremolo", F2(v.Number(0)), D(v.Integer(1))}}; }),
        // Attack, decay and delay in hundredths of a second on the sliders.
        Row(QObject::tr("Compand"), "OnPopupCompandEntireTrack", "OnPopupCompandSelection",
            {QStringLiteral("Window_Compand"), QObject::tr("Compand"),
             {Slider("Attack", QObject::tr("Attack (s)"), 0, 100, 30, Divided_By(100), R::Number),
              Slider("Decay", QObject::tr("Decay (s)"), 0, 200, 80, Divided_By(100), R::Number),
              Slider("Gain", QObject::tr("Gain (dB)"), -20, 20, -5, Whole_Number, R::Integer),
              Slider("InitialVolume", QObject::tr("Initial volume (dB)"), -100, 0, -90, Whole_Number, R::Integer),
              Slider("Delay", QObject::tr("Delay (s)"), 0, 100, 20, Divided_By(100), R::Number)},
             {}},
            [](const Values& v) {
                // Attack and decay form a single word joined by a comma, "0.30,0.80" by default.
                // The transfer curve that follows is fixed and not offered in the dialog. Gain,
                // initial volume and delay come after it as words of their own: -5, -90 and 0.20.
                return W{{}, {"compand", QString::asprintf("%.2f,%.2f", double(v.Number(0)), double(v.Number(1))),
                              "6:-70,-60,-20", D(v.Integer(2)), D(v.Integer(3)), F2(v.Number(4))}};
            }),
        Row(QObject::tr("High Pass"), "OnPopupHighPassEntireTrack", "OnPopupHighPassSelection",
            Pass_Form(QObject::tr("High Pass")),
            [](const Values& v) { return W{{}, {"highpass", "-2", D(v.Integer(0))}}; }),
        Row(QObject::tr("Low Pass"), "OnPopupLowPassEntireTrack", "OnPopupLowPassSelection",
            Pass_Form(QObject::tr("Low Pass")),
            [](const Values& v) { return W{{}, {"lowpass", "-2", D(v.Integer(0))}}; }),
        Row(QObject::tr("Band Pass"), "OnPopupBandPassEntireTrack", "OnPopupBandPassSelection",
            Band_Form(QObject::tr("Band Pass")),
            [](const Values& v) { return W{{}, {"bandpass", D(v.Integer(0)), D(v.Integer(1))}}; }),
        Row(QObject::tr("Band Reject"), "OnPopupBandRejectEntireTrack", "OnPopupBandRejectSelection",
            Band_Form(QObject::tr("Band Reject")),
            [](const Values& v) { return W{{}, {"bandreject", D(v.Integer(0)), D(v.Integer(1))}}; }),
        // Where the bend starts and how long it lasts in milliseconds; sox refuses a bend of 0 cents.
        Row(QObject::tr("Bend"), "OnPopupBendEntireTrack", "OnPopupBendSelection",
            {QStringLiteral("Window_Bend"), QObject::tr("Bend"),
             {Text("textStart", QObject::tr("Start (ms)"), "1000", R::Integer),
              Text("textDuration", QObject::tr("Duration (ms)"), "2000", R::Integer),
              Slider("Cents", QObject::tr("Bend (cents)"), -1200, 1200, 300, Whole_Number, R::Integer)},
             {{1, Check::Rule::Positive, QObject::tr("Duration invalid.")},
              {0, Check::Rule::Not_Negative, QObject::tr("Start invalid.")},
              {2, Check::Rule::Not_Zero, QObject::tr("Cents invalid.")}}},
            [](const Values& v) {
                // One word with commas, in sox's order of start, cents and duration, so the
                // controls are read as 0, 2, 1. Start and duration go from milliseconds to
                // seconds: the defaults give "1.00,300,2.00". The cast makes the argument the
                // exact type that %lld expects.
                return W{{}, {"bend", QString::asprintf("%.02f,%lld,%.02f", double(Over(float(v.Integer(0)), 1000)),
                                                        static_cast<long long>(v.Integer(2)),
                                                        double(Over(float(v.Integer(1)), 1000)))}};
            }),
        // Both as fractions of full scale, hundredths on the sliders.
        Row(QObject::tr("DC Shift"), "OnPopupDCShiftEntireTrack", "OnPopupDCShiftSelection",
            {QStringLiteral("Window_DCShift"), QObject::tr("DC Shift"),
             {Slider("Shift", QObject::tr("Shift (of full scale)"), -100, 100, 0, Divided_By(100), R::Number),
              Slider("GainLimiter", QObject::tr("Limiter gain"), 0, 100, 5, Divided_By(100), R::Number)},
             {}},
            [](const Values& v) { return W{{}, {"dcshift", F2(v.Number(0)), F2(v.Number(1))}}; }),
        Row(QObject::tr("Compression"), "OnPopupCompressionEntireTrack", "OnPopupCompressionSelection",
            {QStringLiteral("Window_Percentage"), QObject::tr("Contrast"),
             {Slider("Percentage", QObject::tr("Amount (%)"), 0, 100, 75, Whole_Number, R::Integer)}, {}},
            [](const Values& v) { return W{{}, {"contrast", D(v.Integer(0))}}; }),
        Row(QObject::tr("Biquad Filter"), "OnPopupBiquadEntireTrack", "OnPopupBiquadSelection", Biquad_Form(),
            [](const Values& v) {
                // Seven decimals are written instead of F2's two, because the slider moves in
                // steps of 0.0000001 and a filter's coefficients can differ in the last of them.
                // The defaults send 1.0000000 for b0 and a0 and 0.0000000 for the others.
                QStringList words{"biquad"};
                // Runs over the six controls of Biquad_Form() in the order in which its table
                // created them.
                for (int coefficient = 0; coefficient < 6; ++coefficient)
                    words << QString::asprintf("%.07f", double(v.Number(coefficient)));
                return W{{}, words};
            }),
    };
    // Comes after the list above so that the effects that just ask for confirmation end the
    // section.
    Add_Confirmed_Effects(catalogue);
    return catalogue;
}

// The equalizer's twenty bands and silence trimming's choice of ends are laid out by
// dialogs of their own.
std::vector<Catalogue_Entry> Build_Track_Tools()
{
    // The window type is written out because it cannot be deduced from a lambda; once it is known,
    // the lambda, which captures nothing, converts to the function pointer that Row() takes.
    return {
        Row<Window_Equalizer>(QObject::tr("Equalizer"), "OnPopupEqualizerEntireTrack", "", Equalizer_Words, true),
        // Its preview would trim the ends of the stretch, not of the track.
        Row<Window_Silence_Trim>(QObject::tr("Trim Silence"), "OnPopupSilenceTrim", "",
            [](const Window_Silence_Trim& w) { return Silence_Trim_Words(w.u_Start_End_Or_Entire, w.u_Miliseconds); },
            false),
    };
}

// The window and its overlap, shared by both repairs: ffmpeg's ranges and defaults.
Effect_Control Repair_Window()
{
    // Both repairs read this as control 0 and the overlap as control 1, so the two must stay first
    // in their forms and in this order.
    return Slider("Window", QObject::tr("Window (ms)"), 10, 100, 55, Whole_Number, Reading::Position);
}

Effect_Control Repair_Overlap()
{
    // The upper end of 95 percent keeps successive windows from coinciding completely.
    return Slider("Overlap", QObject::tr("Window overlap (%)"), 50, 95, 75, Whole_Number, Reading::Position);
}

// ffmpeg repairs clicks and clipping; the thresholds and the burst fusion in tenths on
// their sliders.
std::vector<Catalogue_Entry> Build_Repairs()
{
    using W = Effect_Words;
    // The threshold and burst sliders hold tenths and show one decimal, which is also what the
    // filter strings print: a position of 20 is 2.0.
    return {
        Repair_Row(QObject::tr("Remove Clicks"), "OnPopupRemoveClicks",
            {QStringLiteral("Window_Remove_Clicks"), QObject::tr("Remove Clicks"),
             {Repair_Window(), Repair_Overlap(),
              Slider("Threshold", QObject::tr("Threshold (lower finds more clicks)"), 10, 1000, 20, Divided_By(10, 1),
                     Reading::Number),
              Slider("Burst", QObject::tr("Burst fusion"), 0, 100, 20, Divided_By(10, 1), Reading::Number)},
             {}},
            [](const Values& v) {
                // Both sox lists are empty and the work is described by the filter string alone.
                // The factor 1 and Kept() state that a repair leaves length and time line as they
                // were. The defaults give "adeclick=window=55:overlap=75:threshold=2.0:burst=2.0".
                return W{{}, {}, 1, Time_Line_Change::Kept(),
                         QString::asprintf("adeclick=window=%lld:overlap=%lld:threshold=%.1f:burst=%.1f",
                                           static_cast<long long>(v.Integer(0)), static_cast<long long>(v.Integer(1)),
                                           double(v.Number(2)), double(v.Number(3)))};
            }),
        Repair_Row(QObject::tr("Remove Clipping"), "OnPopupRemoveClipping",
            {QStringLiteral("Window_Remove_Clipping"), QObject::tr("Remove Clipping"),
             {Repair_Window(), Repair_Overlap(),
              Slider("Threshold", QObject::tr("Threshold (lower finds more clipping)"), 10, 1000, 100,
                     Divided_By(10, 1), Reading::Number),
              Slider("HistogramSize", QObject::tr("Histogram size"), 100, 9999, 1000, Whole_Number,
                     Reading::Position)},
             {}},
            [](const Values& v) {
                // Built like the click filter, but with a histogram size as the fourth value and a
                // higher default threshold:
                // "adeclip=window=55:overlap=75:threshold=10.0:hsize=1000".
                return W{{}, {}, 1, Time_Line_Change::Kept(),
                         QString::asprintf("adeclip=window=%lld:overlap=%lld:threshold=%.1f:hsize=%lld",
                                           static_cast<long long>(v.Integer(0)), static_cast<long long>(v.Integer(1)),
                                           double(v.Number(2)), static_cast<long long>(v.Integer(3)))};
            }),
    };
}
}  // namespace

std::optional<Effect_Words> Catalogue_Entry::Ask(const Preview_Source& source) const
{
    // An empty runDialog tests as false and marks an effect that asks nothing; it yields its fixed
    // words and never an empty optional. The explicit optional gives both branches of the
    // conditional the same type.
    return runDialog ? runDialog(source) : std::optional<Effect_Words>(fixedWords);
}

const std::vector<Catalogue_Entry>& Effect_Catalogue()
{
    // Built on the first call and kept until the program ends, so references and pointers to its
    // entries stay valid. The titles and captions are translated at that moment, and a translator
    // installed later does not change them.
    static const std::vector<Catalogue_Entry> catalogue = Build_Catalogue();
    return catalogue;
}

const std::vector<Catalogue_Entry>& Track_Tool_Catalogue()
{
    // Built once on first use like the effects, which also keeps the address that
    // Catalogue_Sections() hands out constant.
    static const std::vector<Catalogue_Entry> tools = Build_Track_Tools();
    return tools;
}

const std::vector<Catalogue_Entry>& Repair_Catalogue()
{
    // The same single construction on first use; the entries are const and are not rebuilt or
    // moved afterwards.
    static const std::vector<Catalogue_Entry> repairs = Build_Repairs();
    return repairs;
}

std::array<const std::vector<Catalogue_Entry>*, 3> Catalogue_Sections()
{
    // Pointers are returned so that the vectors are not copied. Asking for the sections builds
    // whichever of the three does not exist yet.
    return {&Effect_Catalogue(), &Track_Tool_Catalogue(), &Repair_Catalogue()};
}

const Catalogue_Entry* Catalogue_Entry_For(const QString& handler)
{
    // Compares the name with the three handler fields of an entry and returns the first match in
    // menu order. Handler names therefore have to be unique across the sections, or a later entry
    // could not be reached. The pointer leads into a static catalogue and does not have to be
    // freed.
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
        for (const Catalogue_Entry& entry : *section)
            if (entry.entireTrackHandler == handler || entry.selectionHandler == handler ||
                entry.selectionOrTrackHandler == handler)
                return &entry;
    return nullptr;
}

void Apply_Catalogue_Entry(Track_Model& track, const QString& handler)
{
    // The handler must name an entry of one of the sections, because the result is used without a
    // test for null.
    const Catalogue_Entry* entry = Catalogue_Entry_For(handler);
    // The lambda is a request that opens the dialog when it is called, not here. The preview
    // source is taken from the track at that time too. It gives back no words when the user
    // cancels.
    Apply_Effect_Entire_Track(track, [entry, &track] { return entry->Ask(Preview_Source_Of(track)); });
}

void Apply_Catalogue_Entry_To_Selection_Or_Track(Track_Model& track, const QString& handler)
{
    // As above, the name has to belong to an entry. Which of its handler fields matched plays no
    // part; the selection alone decides where the effect goes.
    const Catalogue_Entry* entry = Catalogue_Entry_For(handler);
    // One request serves both branches, so the dialog and its words are the same for a selection
    // and for the whole track.
    const Effect_Request request = [entry, &track] { return entry->Ask(Preview_Source_Of(track)); };
    // The target is chosen before the request runs, and so before a dialog opens.
    if (track.Place().Selection_Is_Empty())
        Apply_Effect_Entire_Track(track, request);
    else
        Apply_Effect_To_Selection(track, request);
}

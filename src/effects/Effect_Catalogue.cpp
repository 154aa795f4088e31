// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Catalogue.h"

#include "effects/Equalizer.h"
#include "effects/Silence_Trim.h"
#include "effects/Window_Amplify.h"
#include "effects/Window_Band_Pass_Reject.h"
#include "effects/Window_Bass_And_Treble.h"
#include "effects/Window_Bend.h"
#include "effects/Window_Biquad.h"
#include "effects/Window_Chorus.h"
#include "effects/Window_Compand.h"
#include "effects/Window_Confirmations.h"
#include "effects/Window_DCShift.h"
#include "effects/Window_Echo.h"
#include "effects/Window_Equalizer.h"
#include "effects/Window_Fade.h"
#include "effects/Window_Flanger.h"
#include "effects/Window_HL_Pass.h"
#include "effects/Window_Normalize.h"
#include "effects/Window_Percentage.h"
#include "effects/Window_Phaser.h"
#include "effects/Window_Pitch.h"
#include "effects/Window_Reverb.h"
#include "effects/Window_Silence_Trim.h"
#include "effects/Window_Speed_And_Tempo.h"
#include "effects/Window_Tremolo.h"

namespace {
// Values are formatted as double, divisions are made in single precision first.
QString F2(double value)
{
    return QString::asprintf("%.02f", value);
}

QString D(qint64 value)
{
    return QString::number(value);
}

float Over(float value, float divisor)
{
    return value / divisor;
}

// A rate of `percentage` of the original plays the audio in 100/percentage of its time.
double Length_Factor(float percentage)
{
    return percentage > 0 ? 100.0 / double(percentage) : 1;
}

QString Fade_Shape_Word(quint64 index)
{
    static const QStringList shapes{QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("h"), QStringLiteral("l"),
                                    QStringLiteral("p")};
    return index < quint64(shapes.size()) ? shapes.at(qsizetype(index)) : QString();
}

QString Modulation_Word(quint64 index)
{
    return index == 0 ? QStringLiteral("-t") : index == 1 ? QStringLiteral("-s") : QString();
}

// An index that stands for no word adds nothing to the list.
QStringList With(QStringList words, const QString& word)
{
    if (!word.isEmpty())
        words << word;
    return words;
}

Catalogue_Entry Entry(const QString& title, const char* entire, const char* selection)
{
    Catalogue_Entry entry;
    entry.title = title;
    entry.entireTrackHandler = QLatin1String(entire);
    entry.selectionHandler = QLatin1String(selection);
    return entry;
}

template <typename Window>
Catalogue_Entry Row(const QString& title, const char* entire, const char* selection, const QString& dialogTitle,
                    Effect_Words (*words)(const Window&))
{
    Catalogue_Entry entry = Entry(title, entire, selection);
    entry.dialogTitle = dialogTitle;
    entry.runDialog = [words](const QString& t) { return Ask_Dialog<Window>(t, words); };
    return entry;
}

Catalogue_Entry Row_Without_Dialog(const QString& title, const char* entire, const char* selection,
                                   const QStringList& effect)
{
    Catalogue_Entry entry = Entry(title, entire, selection);
    entry.fixedWords = {{}, effect};
    return entry;
}

std::vector<Catalogue_Entry> Build_Catalogue()
{
    using W = Effect_Words;
    using L = QStringList;
    return {
        Row<Window_Amplify>(QObject::tr("Amplify"), "OnPopupAmplifyEntireTrack", "OnPopupAmplifySelection", {},
            [](const Window_Amplify& w) {
                return W{{"-v", F2(Over(float(w.u_Percentage), 100))}, {}};
            }),
        Row<Window_Normalize>(QObject::tr("Normalize"), "OnPopupNormalizeEntireTrack", "OnPopupNormalizeSelection", {},
            [](const Window_Normalize& w) { return W{{QString::asprintf("--norm=%.02f", double(w.f_dB))}, {}}; }),
        Row<Window_Bass_And_Treble>(QObject::tr("Bass and Treble"), "OnPopupBassTrebleEntireTrack", "", {},
            [](const Window_Bass_And_Treble& w) {
                return W{{}, {"bass", F2(w.f_Bass), "treble", F2(w.f_Treble)}};
            }),
        Row<Window_Pitch>(QObject::tr("Pitch"), "OnPopupPitchEntireTrack", "OnPopupPitchSelection", {},
            [](const Window_Pitch& w) { return W{{}, {"pitch", QString::asprintf("%f", double(w.f_Semitones))}}; }),
        Row<Window_Speed>(QObject::tr("Speed"), "OnPopupSpeedEntireTrack", "OnPopupSpeedSelection", {},
            [](const Window_Speed& w) {
                return W{{}, {"speed", F2(Over(w.f_Percentage, 100))}, Length_Factor(w.f_Percentage)};
            }),
        Row<Window_Tempo>(QObject::tr("Tempo"), "OnPopupTempoEntireTrack", "OnPopupTempoSelection", {},
            [](const Window_Tempo& w) {
                return W{{}, {"tempo", F2(Over(w.f_Percentage, 100))}, Length_Factor(w.f_Percentage)};
            }),
        Row<Window_Echo>(QObject::tr("Echo"), "OnPopupEchoEntireTrack", "OnPopupEchoSelection", {},
            [](const Window_Echo& w) {
                return W{{}, {"echo", F2(Over(w.f_Gain_In, 100)), F2(Over(w.f_Gain_Out, 100)), F2(w.f_Delay_MS),
                              F2(w.f_Decay_Factor)}};
            }),
        Row<Window_Fade>(QObject::tr("Fade In"), "OnPopupFadeIn", "", QStringLiteral("Fade-In"),
            [](const Window_Fade& w) {
                return W{{}, With({"fade"}, Fade_Shape_Word(w.u_Modulation)) << F2(Over(w.f_Duration_MS, 1000))};
            }),
        Row<Window_Fade>(QObject::tr("Fade Out"), "OnPopupFadeOut", "", QStringLiteral("Fade-Out"),
            [](const Window_Fade& w) {
                return W{{}, With({"fade"}, Fade_Shape_Word(w.u_Modulation))
                                 << "0" << "0" << F2(Over(w.f_Duration_MS, 1000))};
            }),
        Row<Window_Phaser>(QObject::tr("Phaser"), "OnPopupPhaserEntireTrack", "OnPopupPhaserSelection", {},
            [](const Window_Phaser& w) {
                return W{{}, With({"phaser", F2(Over(w.f_Gain_In, 100)), F2(Over(w.f_Gain_Out, 100)),
                                   F2(Over(w.f_Delay, 1000)), F2(w.f_Decay_Factor), F2(Over(w.f_Speed, 1000))},
                                  Modulation_Word(w.u_Modulation))};
            }),
        Row<Window_Flanger>(QObject::tr("Flanger"), "OnPopupFlangerEntireTrack", "OnPopupFlangerSelection", {},
            [](const Window_Flanger& w) {
                return W{{}, {"flanger", D(w.f_Delay), D(w.f_Depth), D(w.f_Regen), D(w.f_Width), F2(w.f_Speed), "sin",
                              D(w.f_Phase), "lin"}};
            }),
        Row<Window_Chorus>(QObject::tr("Chorus"), "OnPopupChorusEntireTrack", "OnPopupChorusSelection", {},
            [](const Window_Chorus& w) {
                return W{{}, With({"chorus", F2(Over(w.f_Gain_In, 100)), F2(Over(w.f_Gain_Out, 100)), F2(w.f_Delay),
                                   F2(w.f_Decay_Factor), F2(w.f_Speed), F2(w.f_Depth)},
                                  Modulation_Word(w.u_Modulation))};
            }),
        Row_Without_Dialog(QObject::tr("Reverse"), "OnPopupReverseEntireTrack", "OnPopupReverseSelection",
                           {"reverse"}),
        Row<Window_Reverb>(QObject::tr("Reverb"), "OnPopupReverbEntireTrack", "OnPopupReverbSelection", {},
            [](const Window_Reverb& w) {
                return W{{}, {"reverb", D(w.f_Reverberence), D(w.f_HF_Damping), D(w.f_Room_Size),
                              D(w.f_Stereo_Depth), D(w.f_Pre_Delay), D(w.f_Wet_Gain)}};
            }),
        Row<Window_Tremolo>(QObject::tr("Tremolo"), "OnPopupTremoloEntireTrack", "OnPopupTremoloSelection", {},
            [](const Window_Tremolo& w) { return W{{}, {"tremolo", F2(w.f_Speed), D(w.f_Depth)}}; }),
        Row<Window_Compand>(QObject::tr("Compand"), "OnPopupCompandEntireTrack", "OnPopupCompandSelection", {},
            [](const Window_Compand& w) {
                return W{{}, {"compand", QString::asprintf("%.2f,%.2f", double(w.f_Attack), double(w.f_Decay)),
                              "6:-70,-60,-20", D(w.f_Gain), D(w.f_Initial_Volume), F2(w.f_Delay)}};
            }),
        Row<Window_HL_Pass>(QObject::tr("High Pass"), "OnPopupHighPassEntireTrack", "OnPopupHighPassSelection",
            QStringLiteral("High Pass"),
            [](const Window_HL_Pass& w) { return W{{}, {"highpass", "-2", D(w.f_Rolloff_dB)}}; }),
        Row<Window_HL_Pass>(QObject::tr("Low Pass"), "OnPopupLowPassEntireTrack", "OnPopupLowPassSelection",
            QStringLiteral("Low Pass"),
            [](const Window_HL_Pass& w) { return W{{}, {"lowpass", "-2", D(w.f_Rolloff_dB)}}; }),
        Row<Window_Band_Pass_Reject>(QObject::tr("Band Pass"), "OnPopupBandPassEntireTrack",
            "OnPopupBandPassSelection", QStringLiteral("Band Pass"),
            [](const Window_Band_Pass_Reject& w) {
                return W{{}, {"bandpass", D(qint64(w.f_Frequency)), D(w.f_Width_dB)}};
            }),
        Row<Window_Band_Pass_Reject>(QObject::tr("Band Reject"), "OnPopupBandRejectEntireTrack",
            "OnPopupBandRejectSelection", QStringLiteral("Band Reject"),
            [](const Window_Band_Pass_Reject& w) {
                return W{{}, {"bandreject", D(qint64(w.f_Frequency)), D(w.f_Width_dB)}};
            }),
        Row<Window_Bend>(QObject::tr("Bend"), "OnPopupBendEntireTrack", "OnPopupBendSelection", {},
            [](const Window_Bend& w) {
                return W{{}, {"bend", QString::asprintf("%.02f,%lld,%.02f", double(Over(float(w.f_Start), 1000)),
                                                        static_cast<long long>(w.f_Cents),
                                                        double(Over(float(w.f_Duration), 1000)))}};
            }),
        Row<Window_DCShift>(QObject::tr("DC Shift"), "OnPopupDCShiftEntireTrack", "OnPopupDCShiftSelection", {},
            [](const Window_DCShift& w) { return W{{}, {"dcshift", F2(w.f_Shift), F2(w.f_Gain_Limiter)}}; }),
        Row<Window_Percentage>(QObject::tr("Compression"), "OnPopupCompressionEntireTrack",
            "OnPopupCompressionSelection", QStringLiteral("Contrast"),
            [](const Window_Percentage& w) { return W{{}, {"contrast", D(qint64(w.f_Percentage))}}; }),
        Row<Window_Biquad>(QObject::tr("Biquad Filter"), "OnPopupBiquadEntireTrack", "OnPopupBiquadSelection", {},
            [](const Window_Biquad& w) {
                L words{"biquad"};
                for (const float coefficient : {w.f_b0, w.f_b1, w.f_b2, w.f_a0, w.f_a1, w.f_a2})
                    words << QString::asprintf("%.07f", double(coefficient));
                return W{{}, words};
            }),
        Row<Window_Deemphasis>(QObject::tr("De-emphasis"), "OnPopupDeEmphasisEntireTrack",
            "OnPopupDeEmphasisSelection", {}, [](const Window_Deemphasis&) { return W{{}, {"deemph"}}; }),
        Row<Window_Earwax>(QObject::tr("Earwax"), "OnPopupEarwaxEntireTrack", "OnPopupEarwaxSelection", {},
            [](const Window_Earwax&) { return W{{}, {"earwax"}}; }),
        Row<Window_OOPS>(QObject::tr("Out-of-Phase Stereo"), "OnPopupOOPSEntireTrack", "OnPopupOOPSSelection", {},
            [](const Window_OOPS&) { return W{{}, {"oops"}}; }),
        Row<Window_RIAA>(QObject::tr("RIAA"), "OnPopupRIAAEntireTrack", "OnPopupRIAASelection", {},
            [](const Window_RIAA&) { return W{{}, {"riaa"}}; }),
    };
}

std::vector<Catalogue_Entry> Build_Track_Tools()
{
    return {
        Row<Window_Equalizer>(QObject::tr("Equalizer"), "OnPopupEqualizerEntireTrack", "", {}, Equalizer_Words),
        Row<Window_Silence_Trim>(QObject::tr("Trim Silence"), "OnPopupSilenceTrim", "", {},
            [](const Window_Silence_Trim& w) { return Silence_Trim_Words(w.u_Start_End_Or_Entire, w.u_Miliseconds); }),
    };
}
}  // namespace

std::optional<Effect_Words> Catalogue_Entry::Ask() const
{
    return runDialog ? runDialog(dialogTitle) : std::optional<Effect_Words>(fixedWords);
}

const std::vector<Catalogue_Entry>& Effect_Catalogue()
{
    static const std::vector<Catalogue_Entry> catalogue = Build_Catalogue();
    return catalogue;
}

const std::vector<Catalogue_Entry>& Track_Tool_Catalogue()
{
    static const std::vector<Catalogue_Entry> tools = Build_Track_Tools();
    return tools;
}

std::array<const std::vector<Catalogue_Entry>*, 2> Catalogue_Sections()
{
    return {&Effect_Catalogue(), &Track_Tool_Catalogue()};
}

const Catalogue_Entry* Catalogue_Entry_For(const QString& handler)
{
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
        for (const Catalogue_Entry& entry : *section)
            if (entry.entireTrackHandler == handler || entry.selectionHandler == handler)
                return &entry;
    return nullptr;
}

void Apply_Catalogue_Entry(Track_Model& track, const QString& handler)
{
    const Catalogue_Entry* entry = Catalogue_Entry_For(handler);
    Apply_Effect_Entire_Track(track, [entry] { return entry->Ask(); });
}

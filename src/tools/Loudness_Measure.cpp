// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Loudness_Measure.h"

#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// Loudness ranges wider than this are kept: the normalizer only evens out a range wider
// than its target, and it takes its one linear gain only when the input's range fits.
constexpr double Widest_Range_Lu = 50;
// Bringing the normalizer's 192 kHz back to the track's rate, and rounding to the track's
// resolution, can raise the peaks between samples by a few hundredths of a dB, so the
// peaks are kept a tenth below the ceiling.
constexpr double Resampling_Headroom_Db = 0.1;
// Applies on both sides of the target: for -16 LUFS, results from -16.5 to -15.5 pass. The peak
// ceiling has no such tolerance.
constexpr double Loudness_Tolerance_Lu = 0.5;

// Reads a figure that the normalizer prints as a JSON string, not a number. A missing key gives an
// empty text, which fails to convert; "-inf", as for silence, converts successfully, so only the
// finite check keeps it out of the later arithmetic.
std::optional<double> Finite_Field(const QJsonObject& block, const char* name)
{
    bool ok = false;
    const double value = block.value(QLatin1String(name)).toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Fixed notation with a dot, whatever the user's locale, since the text goes into a filter
// description where a comma would separate filters.
QString Number(double value)
{
    return QString::number(value, 'f', 2);
}

// A ceiling of -1 becomes -1.1. A ceiling of -9 stays -9, because -9.1 would be outside what the
// normalizer accepts.
double Limit_Dbtp(const Loudness_Target& target)
{
    return std::max(Loudness_Target::Lowest_Ceiling_Dbtp, target.ceilingDbtp - Resampling_Headroom_Db);
}

// Both passes build their filter from this text, so the measurement and the normalization aim at
// the same values. The default target gives "loudnorm=I=-16.00:TP=-1.10:LRA=50.00".
QString Target_Words(const Loudness_Target& target)
{
    return QStringLiteral("loudnorm=I=%1:TP=%2:LRA=%3")
        .arg(Number(target.integratedLufs), Number(Limit_Dbtp(target)), Number(Widest_Range_Lu));
}
}  // namespace

std::optional<Loudness_Figures> Meter_Figures_Of_Report(const QString& report)
{
    // The last heading is taken, so the same word earlier in the report, in a tag for instance,
    // does not mislead the search.
    const qsizetype summary = report.lastIndexOf(QLatin1String("Summary:"));
    if (summary < 0)
        return std::nullopt;
    // The lazy gap skips the lines between the loudness range and the true peak. Each number must
    // be made of digits, so a peak of "-inf" matches nothing and the whole report counts as
    // unmeasured.
    static const QRegularExpression figures(QStringLiteral(
        "Integrated loudness:\\s*I:\\s*(-?\\d+(?:\\.\\d+)?) LUFS\\s*Threshold:\\s*(-?\\d+(?:\\.\\d+)?) LUFS\\s*"
        "Loudness range:\\s*LRA:\\s*(\\d+(?:\\.\\d+)?) LU[\\s\\S]*?True peak:\\s*Peak:\\s*(-?\\d+(?:\\.\\d+)?) dBFS"));
    const QRegularExpressionMatch match = figures.match(report, summary);
    if (!match.hasMatch())
        return std::nullopt;
    const double integrated = match.captured(1).toDouble();
    if (integrated <= Loudness_Target::Quietest_Lufs)
        return std::nullopt;
    // The groups are not in the order of the fields: the report names the threshold second, the
    // struct holds it fourth. The meter knows no target, hence the offset of 0.
    return Loudness_Figures{integrated, match.captured(3).toDouble(), match.captured(4).toDouble(),
                            match.captured(2).toDouble(), 0};
}

std::optional<Loudness_Figures> Normalizer_Figures_Of_Report(const QString& report)
{
    // Only braces at the start of a line count, so one inside other output is passed over. The
    // closing brace is sought from the opening one onwards.
    const qsizetype open = report.lastIndexOf(QLatin1String("\n{"));
    const qsizetype close = open < 0 ? -1 : report.indexOf(QLatin1String("\n}"), open);
    if (close < 0)
        return std::nullopt;
    // Leaves out the line end before "{" and takes in the "}" after the other one: with open = 100
    // and close = 400, 301 characters from 101 reach the brace at 401.
    const QJsonDocument json = QJsonDocument::fromJson(report.mid(open + 1, close + 2 - (open + 1)).toUtf8());
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject block = json.object();
    const std::optional<double> integrated = Finite_Field(block, "input_i");
    const std::optional<double> range = Finite_Field(block, "input_lra");
    const std::optional<double> peak = Finite_Field(block, "input_tp");
    const std::optional<double> threshold = Finite_Field(block, "input_thresh");
    if (!integrated || !range || !peak || !threshold)
        return std::nullopt;
    // The four measured values are required, but a missing or infinite offset only becomes 0,
    // which means no correction.
    return Loudness_Figures{*integrated, *range, *peak, *threshold, Finite_Field(block, "target_offset").value_or(0)};
}

std::optional<Loudness_Figures> Measure_Loudness(Tool_Command& command, const QString& path)
{
    const QString report = command.FFmpeg({QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                                           QStringLiteral("-i"), path, QStringLiteral("-af"),
                                           QStringLiteral("ebur128=peak=true:framelog=verbose"), QStringLiteral("-f"),
                                           QStringLiteral("null"), QStringLiteral("-")});
    // A cancelled run may have metered only part of the file, so its report is not read at all.
    if (command.Cancelled())
        return std::nullopt;
    return Meter_Figures_Of_Report(report);
}

std::optional<Loudness_Figures> Measure_For_Normalizing(Tool_Command& command, const QString& path,
                                                        const Loudness_Target& target)
{
    // The JSON format asked for here is the one Normalizer_Figures_Of_Report looks for; nothing
    // but the report comes out of this pass.
    const QString report = command.FFmpeg({QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                                           QStringLiteral("-i"), path, QStringLiteral("-af"),
                                           Target_Words(target) + QStringLiteral(":print_format=json"),
                                           QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (command.Cancelled())
        return std::nullopt;
    return Normalizer_Figures_Of_Report(report);
}

void Normalize_Loudness(Tool_Command& command, const QString& input, const Loudness_Figures& measured,
                        const Loudness_Target& target, const Working_Form& form, const QString& output)
{
    QString filter;
    if (measured.rangeLu <= 0) {
        // Audio without a loudness range (shorter than the normalizer's 3 s window, or of one
        // level throughout) gets one gain, as far towards the target as its peaks allow: the
        // normalizer's dynamic mode needs that window and would move it off.
        const double gain = std::min(target.integratedLufs - measured.integratedLufs,
                                     Limit_Dbtp(target) - measured.truePeakDbtp);
        // With -20 LUFS and a peak of -3 dBTP against the default target, the loudness asks for 4
        // dB but the peak allows 1.9, giving "volume=1.90dB". Either term can be negative, and
        // then the audio is lowered.
        filter = QStringLiteral("volume=%1dB").arg(Number(gain));
    } else {
        // The first call of arg fills %1 to %5 in one go, the second the remaining %6. The figures
        // must come from Measure_For_Normalizing with this same target, as the offset holds for
        // that target alone.
        filter = Target_Words(target) +
                 QStringLiteral(":measured_I=%1:measured_LRA=%2:measured_TP=%3:measured_thresh=%4:offset=%5:"
                                "linear=true,aresample=%6:resampler=soxr:precision=28")
                     .arg(Number(measured.integratedLufs), Number(measured.rangeLu), Number(measured.truePeakDbtp),
                          Number(measured.thresholdLufs), Number(measured.targetOffsetLu))
                     .arg(form.rate);
    }
    // ffmpeg applies options to the next file named, so the form's arguments have to stand between
    // the input and the output.
    command.FFmpeg(QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-i"), input,
                               QStringLiteral("-af"), filter} +
                   Working_Form_Arguments(form) + QStringList{output});
}

bool Meets_Loudness_Target(const Loudness_Figures& result, const Loudness_Target& target)
{
    // The peak is compared with the ceiling itself, not with the lowered limit given to the
    // filter. For the default target, -16.4 LUFS with a peak of -1.0 passes; a peak of -0.9 fails.
    return std::fabs(result.integratedLufs - target.integratedLufs) <= Loudness_Tolerance_Lu &&
           result.truePeakDbtp <= target.ceilingDbtp;
}

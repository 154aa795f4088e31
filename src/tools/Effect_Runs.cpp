// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Effect_Runs.h"

#include "tools/Tool_Patterns.h"

namespace {
// Builds the argument lists for sox and ffmpeg runs without starting either. Both functions leave
// out the cutting words when the stretch is the whole input; otherwise sox gets sample counts and
// ffmpeg gets seconds.
QString Samples_Word(qint64 samples)
{
    return QString::number(samples) + QLatin1Char('s');
}

QString Seconds_Word(qint64 samples, int rate)
{
    // At a rate of 44100, 22050 samples become "0.500000".
    return QString::number(double(samples) / rate, 'f', 6);
}
}

QStringList Sox_Effect_Run_Arguments(const QStringList& leading, const QString& input, const QString& output,
                                     const QStringList& effect, const Input_Stretch& stretch)
{
    QStringList arguments = leading + QStringList{input, output};
    if (!stretch.Whole())
        arguments << QStringLiteral("trim") << Samples_Word(stretch.firstSample) << Samples_Word(stretch.samples);
    return arguments + effect;
}

QStringList FFmpeg_Filter_Run_Arguments(const QString& filter, const QString& input, const QString& output,
                                        const Working_Form& form, qint64 leadInSamples, const Input_Stretch& stretch)
{
    QStringList arguments;
    // Without a rate the samples cannot be turned into seconds, so the whole input is read. Both
    // options stand before -i because ffmpeg applies them to the input that follows.
    if (!stretch.Whole() && stretch.rate > 0)
        arguments << QStringLiteral("-ss") << Seconds_Word(stretch.firstSample, stretch.rate) << QStringLiteral("-t")
                  << Seconds_Word(stretch.samples, stretch.rate);
    arguments << QStringLiteral("-i") << input;
    // With a lead-in of 1000, the first 1000 samples are reversed and put in front, the filter
    // runs over the joined sound, and 1000 samples are cut from its start. asetpts then makes the
    // time begin at zero again.
    if (leadInSamples > 0)
        arguments << QStringLiteral("-filter_complex")
                  << QStringLiteral("[0:a]asplit[audio][lead];[lead]atrim=end_sample=%1,areverse[mirror];"
                                    "[mirror][audio]concat=n=2:v=0:a=1,%2,atrim=start_sample=%1,asetpts=PTS-STARTPTS")
                         .arg(leadInSamples)
                         .arg(filter);
    else
        arguments << QStringLiteral("-af") << filter;
    return arguments + Working_Form_Arguments(form) + QStringList{output};
}

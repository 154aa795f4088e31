// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Track_Place.h"

#include <cmath>

namespace {
// value × to / from, to the nearest whole number, in integers wide enough for any
// two sample counts.
qint64 Rescaled(qint64 value, qint64 to, qint64 from)
{
    // Adding half the divisor before dividing rounds to the nearest: 3 of 10 rescaled to 5 is (30
    // + 10) / 20 = 2, from 1.5. It holds for values that are not negative, and `from` must be
    // above 0.
    return qint64((__int128(value) * to * 2 + from) / (2 * __int128(from)));
}

// Far beyond any track, and far inside what a 64-bit count holds.
constexpr double Farthest_Sample = 1e15;

qint64 Nearest(double value)
{
    // Bounded before rounding, because llround has no defined result outside its range; NaN is
    // caught first, as no bound would catch it.
    return std::isnan(value) ? 0 : std::llround(qBound(-Farthest_Sample, value, Farthest_Sample));
}
}  // namespace

Track_Place::Track_Place(qint64 lengthSamples, int rate)
{
    Set_Length(lengthSamples, rate);
}

void Track_Place::Set_Length(qint64 samples, int rate)
{
    samples = qMax<qint64>(samples, 0);
    // A selection start at 25 per cent, set before the length is known, is 250000 of 1000000 and
    // becomes 110250 of 441000. After a length of 0 both ends are 0 already, and skipping avoids
    // dividing by it.
    if (m_Length_Samples > 0) {
        m_Selection_Start = Rescaled(m_Selection_Start, samples, m_Length_Samples);
        m_Selection_End = Rescaled(m_Selection_End, samples, m_Length_Samples);
    }
    m_Length_Samples = samples;
    // Otherwise the former rate stays, so the divisions by it never meet zero.
    if (rate > 0)
        m_Sample_Rate = rate;
    m_Length_Known = true;
}

void Track_Place::Set_Play_Position_Seconds(float seconds, bool keepInSight)
{
    // Stored as given; Sample_At_Seconds bounds it when a sample is needed.
    m_Play_Position_Seconds = seconds;
    emit Moved(keepInSight);
}

void Track_Place::Set_Selection_Start_Sample(qint64 sample)
{
    m_Selection_Start = On_Track(sample);
    emit Moved(false);
}

void Track_Place::Set_Selection_End_Sample(qint64 sample)
{
    m_Selection_End = On_Track(sample);
    emit Moved(false);
}

void Track_Place::Select_Samples(qint64 start, qint64 end)
{
    // Both ends are set before the one signal, so no listener sees a half-changed selection.
    m_Selection_Start = On_Track(start);
    m_Selection_End = On_Track(end);
    emit Moved(false);
}

void Track_Place::Select_Percent(double start, double end)
{
    Select_Samples(Sample_At_Share(start / 100), Sample_At_Share(end / 100));
}

void Track_Place::Select_Seconds(double start, double end)
{
    Select_Samples(Sample_At_Seconds(start), Sample_At_Seconds(end));
}

qint64 Track_Place::Sample_At_Seconds(double seconds) const
{
    return On_Track(Nearest(seconds * m_Sample_Rate));
}

qint64 Track_Place::Sample_At_Share(double share) const
{
    return On_Track(Nearest(share * double(m_Length_Samples)));
}

double Track_Place::Seconds_Of_Sample(qint64 sample) const
{
    return double(sample) / m_Sample_Rate;
}

double Track_Place::Percent_Of_Sample(qint64 sample) const
{
    return m_Length_Samples > 0 ? double(sample) * 100 / double(m_Length_Samples) : 0;
}

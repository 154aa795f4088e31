// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

// Where a track stands: its length, the play position and the selection. The track
// model owns it; the waveform view shows it and moves it through the same setters as
// the commands, and every setter announces the move.
//
// The selection's ends are samples on the track, from 0 to its length: whatever sets
// them (the mouse, the keys, typed times) lands on a sample, and every command cuts
// exactly there. While the user drags, the start may pass the end.
class Track_Place : public QObject {
    Q_OBJECT
public:
    // A place whose length is not known yet, or one of `lengthSamples` at `rate`.
    Track_Place() = default;
    Track_Place(qint64 lengthSamples, int rate);

    // The length with its fraction; 0 until a length was set.
    double Length_Seconds() const { return m_Length_Known ? double(m_Length_Samples) / m_Sample_Rate : 0; }
    // The whole seconds of the length, as the mixer lists them.
    qint64 Whole_Seconds() const { return m_Length_Known ? m_Length_Samples / m_Sample_Rate : 0; }
    qint64 Length_Samples() const { return m_Length_Samples; }
    int Sample_Rate() const { return m_Sample_Rate; }

    qint64 Selection_Start_Sample() const { return m_Selection_Start; }
    qint64 Selection_End_Sample() const { return m_Selection_End; }
    // The selection's ends in order.
    qint64 Selection_First_Sample() const { return qMin(m_Selection_Start, m_Selection_End); }
    qint64 Selection_Last_Sample() const { return qMax(m_Selection_Start, m_Selection_End); }
    bool Selection_Is_Empty() const { return m_Selection_Start == m_Selection_End; }

    float Play_Position_Seconds() const { return m_Play_Position_Seconds; }
    // A command that moves the marker keeps it in sight; the mouse puts it where it is seen.
    void Set_Play_Position_Seconds(float seconds, bool keepInSight = false);

    // Each end is brought onto the track.
    void Set_Selection_Start_Sample(qint64 sample);
    void Set_Selection_End_Sample(qint64 sample);
    void Select_Samples(qint64 start, qint64 end);
    void Select_Percent(double start, double end);
    void Select_Seconds(double start, double end);

    // The sample nearest to a time or to a share (0..1) of the track, on the track.
    qint64 Sample_At_Seconds(double seconds) const;
    qint64 Sample_At_Share(double share) const;
    double Seconds_Of_Sample(qint64 sample) const;
    // Where a sample stands in per cent of the track, for drawing.
    double Percent_Of_Sample(qint64 sample) const;
    double Selection_Start_Percent() const { return Percent_Of_Sample(m_Selection_Start); }
    double Selection_End_Percent() const { return Percent_Of_Sample(m_Selection_End); }

signals:
    // The selection or the play position moved; `keepInSight`: the views bring the
    // marker into sight.
    void Moved(bool keepInSight);

private:
    friend class Track_Model;
    // The track's length in samples at its rate, which only the track knows. The
    // selection keeps its proportion of the track, each end on the nearest sample of the
    // new length. Not announced: the track announces its length once it is known.
    void Set_Length(qint64 samples, int rate);
    // The track's own moves, on loading, which it announces with the new file.
    void Put_Play_Position_Seconds(float seconds) { m_Play_Position_Seconds = seconds; }
    qint64 On_Track(qint64 sample) const { return qBound<qint64>(0, sample, m_Length_Samples); }

    // Until the first track's length is known the place counts in millionths of a track,
    // so a selection set in per cent keeps its proportion when the length arrives.
    static constexpr qint64 Notional_Length = 1000000;
    qint64 m_Length_Samples = Notional_Length;
    int m_Sample_Rate = 44100;
    qint64 m_Selection_Start = 0;
    qint64 m_Selection_End = 0;
    bool m_Length_Known = false;
    float m_Play_Position_Seconds = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Test_Kit.h"
#include "platform/Sound_Recorder.h"

#include <QString>
#include <QVector>

#include <cstddef>
#include <functional>
#include <vector>

// What the private sound server of tests/with-sound-server played, as its monitor
// recorded it: reading the recordings, finding the sounds in them and measuring those.
namespace heard {

// A sample louder than this is sound; the tests play at half level or more.
constexpr float Loud = 0.1f;
constexpr int Wait_Ms = kit::Longest_Wait_ms;
// How much quiet must follow a played sound in a recording before all of it counts as
// arrived: the monitor hands it on with a delay that grows with the machine's load.
constexpr double Quiet_After = 0.5;
// A silence up to this long, after which the sound goes on, is a dropout: an output
// starved of time by a busy machine, and the sound before and after it is still one
// sound. PulseAudio delays the sound in a dropout, PipeWire loses it; either way the
// sweeps played tell which part of a track was heard. A second missing from a track is
// a silence twice this long.
constexpr double Dropout_Max = 0.5;
// The most of a sound its dropouts may take, all but the longest: a busy machine
// silences a few hundredths of a second now and then, sound that is silent more often
// than heard is broken.
constexpr double Dropped_Share_Max = 0.4;
// How far the frequency may move from one 20 ms window to the next within one sound:
// the sweeps played rise 10 or 20 Hz a window, a jump in a track moves it by hundreds.
// On a busy machine the monitor itself may lose a few hundredths of a second of what was
// played, with no silence in its place: the sweep then moves on by that much more.
constexpr double Hz_Step = 100;
// Across a silence it may move by this much more: the monitor may lose a few hundredths
// of a second where one output stops and another starts.
constexpr double Hz_Across_Silence = 100;

// True when the run has the private sound server.
bool Have_Server();


struct Samples {
    std::vector<float> first;   // the first channel, or the one asked for
    int rate = 44100;
    double Seconds(size_t index) const { return double(index) / rate; }
};

// One channel of a finished sound file; none when it has no such channel.
Samples Read_Channel(const QString& path, int channel);
Samples Read_First_Channel(const QString& path);

// What a recorder has written so far of a 16-bit WAV: until it closes the file the
// header does not give the length, so the frames run to the end of the file.
Samples Read_Recording_So_Far(const QString& path);

// True once a recording holds sound after its first `from` frames and then at least
// Quiet_After seconds of quiet.
bool Sound_Then_Quiet(const Samples& s, size_t from);

// Plays a file into the sound server, as another program would, until the recording being
// written at `take` holds it and the quiet after it. Empty when it does, else what did not happen.
QString Play_Into_Recording(const QString& path, const QString& take);

// Frequency from the zero crossings between two samples, timed from the first crossing
// to the last so that a few cycles already give it closely; 0 below three crossings.
double Frequency(const Samples& s, size_t from, size_t to);

// One sound as a recording holds it: its frequency goes on smoothly from 20 ms to 20 ms,
// across silences no longer than the analysis allows.
struct Piece {
    struct Window {
        double middle;   // seconds of sound into the piece
        double length;
        double hz;       // 0 when too short to tell
        double peak;
    };
    struct Silence {
        double after;    // seconds of sound in the piece before it
        double length;
    };
    size_t first = 0, last = 0;   // its first sample and the one after its last
    double start = 0, end = 0;    // file seconds
    double heard = 0;             // seconds of sound, its silences left out
    double peak = 0;              // the highest sample: a resampler rings above the level at a dropout
    QVector<Window> windows;
    QVector<Silence> silences;

    // File seconds from its first sound to the end of its last, its silences in.
    double Span() const { return end - start; }
    // The level a listener hears: the median of its windows' peaks.
    double Level() const;
    // Its silences no longer than Dropout_Max, and their seconds.
    int Dropouts() const;
    double Dropped() const;
    // True when its dropouts, all but the longest, take no more than Dropped_Share_Max of
    // its span: one stutter may be as long as a dropout can be.
    bool Few_Dropouts() const;
    // True when it holds `seconds` of what was played, give or take `tolerance`: a
    // dropout that delays the sound lengthens the span, one that loses the sound shortens
    // what is heard, so the seconds played lie between the two. Says nothing of dropouts.
    bool Lasts(double seconds, double tolerance) const;
    double Hz() const;
    double First_Hz() const;
    double Last_Hz() const;
    // For a sweep rising linearly from `base` Hz by `rate` Hz a second: the track time
    // heard when the piece began and when it ended, each the median of its windows in its
    // first or last tenth of a second of sound. Dropouts inside the piece do not move them.
    double Sweep_Start(double base, double rate) const;
    double Sweep_End(double base, double rate) const;
    // The same for the moment `heardSeconds` of sound into the piece (a silence's `after`),
    // from the tenth of a second of sound before it.
    double Sweep_Before(double heardSeconds, double base, double rate) const;
};

// The sounds in a recording. Loud samples less than 2 ms apart are one stretch of sound
// (a sine of 100 Hz or more is loud more often than that); each stretch is measured in
// 20 ms windows, and a window belongs to the sound before it when its frequency follows
// on and the silence between them is no longer than `longestSilence`. An output that is
// closed or opened may give a few milliseconds of something else at its edge, so the
// frequency is taken away from the ends of a stretch.
QVector<Piece> Pieces(const Samples& s, double longestSilence = Dropout_Max);

// The pieces without the short sounds between them that a closed stream leaves: Qt's
// sink drains a stream when it stops, and when the busy machine had starved it, a PipeWire
// server plays what it was handed last, no longer than the output's buffer, just before
// the next stream, whose first milliseconds it then blurs. The first and last piece stay.
constexpr double Closing_Tail_Max = 0.1;
QVector<Piece> Without_Closing_Tails(const QVector<Piece>& pieces);

// The pieces in words, for a failure's message.
QString Describe(const QVector<Piece>& pieces);

// Records what the sound server plays while it lives, into a file left for a look after
// a failure.
class Recording {
public:
    explicit Recording(const QString& path);
    bool Started() const { return m_Started; }
    const QString& Path() const { return m_Path; }
    Samples So_Far() const;
    // What was handed to the server last reaches the monitor later: waits until the sound
    // played has arrived and quiet has followed it. Empty when it has.
    QString Wait_Until_Heard() const;
    // Ends the recording and reads what it holds.
    Samples Stop();

private:
    Sound_Recorder m_Recorder;
    QString m_Path;
    bool m_Started = false;
};

}  // namespace heard

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"
#include "tools/Effect_Runs.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Parameter_Dialog;
class QPushButton;
class Sound_Player;
class Track_Events;
class Track_Model;

// What a preview plays: a stretch of a track's working file, and the track whose own
// playback gives way to it. A source without samples has nothing to preview.
struct Preview_Source {
    QString file;
    Input_Stretch stretch{0, 0, 0};
    Track_Events* events = nullptr;
};

// How much of the track a preview plays at most.
inline constexpr double Preview_Seconds = 5;

// The first seconds of the selection, or, without one, of the track from the play position.
Preview_Source Preview_Source_Of(Track_Model& track);

// The Preview button of an effect's dialog: it plays the effect on the source's stretch,
// from a file of its own that goes when the sound ends; the track stays as it was.
// Pressing it again stops; a value changed while it plays stops the sound, and once the
// values rest it plays again with them; the dialog's end stops it.
class Effect_Preview : public QObject {
    Q_OBJECT
public:
    // The words of the values the dialog read last.
    using Words = std::function<Effect_Words()>;
    // Made as a child of the dialog, once its controls are in place.
    Effect_Preview(Parameter_Dialog& dialog, const Preview_Source& source, Words words);
    ~Effect_Preview() override;

    bool Is_Playing() const { return !m_File.isEmpty(); }
    // The processed stretch while it plays; empty otherwise.
    const QString& Sound_File() const { return m_File; }
    // How much of it the output has played so far: more than 0 once it sounds.
    double Heard_Seconds() const;

private:
    void Toggle();
    // `asked`: the user pressed Preview, and is told why nothing plays.
    void Start(bool asked);
    // The effect run on the stretch into a file of the preview's own; empty when none was written.
    QString Processed_Stretch(const Effect_Words& words, bool asked);
    // Plays that file, which goes when the sound stops.
    void Play(const QString& file, bool asked);
    void Stop();
    void Stop_Sound();
    void Value_Changed();
    void Watch_Values();

    Parameter_Dialog& m_Dialog;
    Preview_Source m_Source;
    Words m_Words;
    QPushButton* m_Button;
    Sound_Player* m_Player = nullptr;
    QString m_File;
    QTimer m_Replay;
    bool m_Running = false;      // its tool runs (and the event loop with it)
    bool m_Replay_Due = false;   // a value changed while the tool ran
};

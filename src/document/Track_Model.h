// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Document_Host.h"
#include "document/Named_Markers.h"
#include "document/Recovery_Journal.h"
#include "document/Segment_Times.h"
#include "document/Time_Line_Change.h"
#include "document/Track_Place.h"
#include "tools/Media_Tags.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Tool_Command;

// How the current file of a track changed.
enum class Track_Change {
    Loaded,   // a new track, with a history of its own
    Edited,   // a committed result, an undo or a redo: the marker was where it stood before
};

// What a track tells whatever shows it.
class Track_Events : public QObject {
    Q_OBJECT
signals:
    // Every change of the current file: title, waveform and views follow it.
    void Current_File_Changed(Track_Change how, float marker);
    // The place changed: the track's length became known, or the selection or the play
    // position moved; `keepInSight`: the views bring the marker into sight.
    void Place_Moved(bool keepInSight);
    // A short notice about what a command did.
    void Notice(const QString& text);
    // The file that matches what is on disk outside the working folder changed: an
    // export, or a new track.
    void Exported_Changed();
    // The named markers were added, renamed, moved or removed, or followed an edit.
    void Named_Markers_Changed();
    // Entries were added to the history or dropped from it.
    void History_Changed();
    // A preview of an effect is about to sound: the track's own playback stops.
    void Preview_Starting();
};

// One track without its window: its source, the edit history of working files with a
// current position, the place (length, play position, selection) and the commands'
// last step. The track is never changed in place: every edit commits a new file.
class Track_Model {
public:
    Track_Model();
    ~Track_Model() = default;
    Track_Model(const Track_Model&) = delete;
    Track_Model& operator=(const Track_Model&) = delete;

    // The application the track lives in.
    static Document_Host& Host() { return Document_Host::Instance(); }

    // Edit history.
    void Operation_Undo();
    void Operation_Redo();
    void Clear_Array_Of_WAV_Files();
    // Makes a written result the current file; a file that was not written, is longer than
    // the working form holds or holds no audio is refused with an alert. True when committed.
    // The named markers follow `change`, as every commit's do.
    bool Commit_New_WAV(const QString& path, const Time_Line_Change& change = Time_Line_Change::Kept());
    // The last step of a command: its temporaries go first; a cancelled command leaves no
    // result and changes nothing; a result that was not written is removed with all the
    // command wrote, then `failure` (or a general sentence) is shown, as is one that
    // Commit_New_WAV refuses; otherwise the result is committed, its markers moved as
    // `change` says the command changed the time line. True when it was.
    bool Commit_Result(Tool_Command& command, const QString& result, const Time_Line_Change& change,
                       const QString& failure = QString());
    // `path`, the working form of `source`, becomes a new track: its history starts with it.
    void Load_New_Track(const QString& path, const QString& source, const QString& sourceSizeText = QString());
    // The current file, written again, becomes a new track.
    void Reload() { Load_New_Track(m_Current_File, m_Source_Path, m_Source_Size_Text); }
    // The track comes back as it was before a crash: history, place and exported mark.
    void Load_Recovered_Track(const Recovered_Track& recovered);

    // The cut points of the selection and play position, as the tools need them.
    Segment_Times Calculate_Segment_Variables() const;

    Recovered_Track Recovery_State() const;
    // The track or its markers differ from what was opened or last exported.
    bool Has_Unexported_Changes() const;
    // That history file is what was opened, or what was exported last: it matches what
    // is on disk outside the working folder. The journal records it at once.
    void Set_Exported_File(const QString& path);
    // The name the questions about unexported changes use: the source's, or the current file's.
    QString Track_Name() const;
    // The track came from a file of the user's, not one the editor wrote in its working folder.
    bool Has_Own_Source() const;
    // Until it has loaded, this track stands in the journal as `recovered`, so that the
    // journal never holds less than what came back.
    void Journal_Until_Loaded(const Recovered_Track& recovered) { m_Journal_Stand_In = recovered; }
    // Rewrites the crash journal from the host's open tracks.
    static void Record_Open_Tracks();
    // The same when a track differs from the last record: for the selection and play
    // position, which move too often to be written at each step.
    static void Record_Changed_Open_Tracks();
    // A take under way, from its first input on: until the history holds it, the journal
    // names it as the current entry after the history, so a crash leaves it to recover.
    // Empty when there is none; setting it rewrites the journal.
    void Set_Take_In_Progress(const QString& path);

    // The working file the track shows, and its history with the current position.
    const QString& Current_File() const { return m_Current_File; }
    const QStringList& History() const { return m_History; }
    qint64 History_Position() const { return m_History_Position; }
    qint64 History_Length() const { return m_History.size(); }
    // Drops the `count` oldest entries before the current one, and the files only they
    // named: those steps can no longer be undone to. The journal records it at once.
    void Drop_Oldest_Steps(qint64 count);
    // A track was loaded: until then the document holds nothing to edit.
    bool Is_Loaded() const { return m_Loaded; }
    // What the track was opened from, its extension and size as the user reads it.
    const QString& Source_Path() const { return m_Source_Path; }
    const QString& Source_Extension() const { return m_Source_Extension; }
    const QString& Source_Size_Text() const { return m_Source_Size_Text; }
    // The source's tags, kept through every edit (they belong to the track, not to a
    // history file); a track from another source starts without. Setting them records
    // the journal.
    const Media_Tags& Tags() const { return m_Tags; }
    void Set_Tags(const Media_Tags& tags);
    // The named markers of the current history entry, in the order of their places;
    // setting them keeps that order, announces the change and records the journal, but
    // adds no step to the history.
    const Named_Marker_List& Named_Markers() const { return m_Named_Markers; }
    void Set_Named_Markers(Named_Marker_List markers);
    // The user's change of the markers: a step of the history of its own, on the same
    // audio file, which Undo takes back.
    void Step_Named_Markers(Named_Marker_List markers);

    // The length, play position and selection; its setters keep it whole and announce
    // each move through Events().
    Track_Place& Place() { return m_Place; }
    const Track_Place& Place() const { return m_Place; }

    // What the views listen to.
    Track_Events& Events() { return m_Events; }
    void Show_Notice(const QString& text) { emit m_Events.Notice(text); }

    // What only this track named goes with it.
    void Remove_History_Files();

private:
    void Set_Current_File(const QString& path);
    // The current file, with `markers`, becomes the entry after the current one; the
    // entries after it go, and the files only they named.
    void Add_History_Entry(const Named_Marker_List& markers);
    void Put_Named_Markers(Named_Marker_List markers);
    // Commits a result that is whole; otherwise shows why (`failure` when nothing was
    // written) and changes nothing.
    bool Commit_Whole_Result(const QString& path, const QString& failure, const Time_Line_Change& change);
    void Probe_Current_File();
    void Announce_Current_File(Track_Change how, float marker);
    void Move_To_History_Entry(qint64 position);
    void Remove_Unnamed_Files(const QStringList& paths);
    // What the journal holds of the open tracks: each loaded one, and the stand-ins.
    static QList<Recovered_Track> Open_Track_States();

    Track_Place m_Place;
    Track_Events m_Events;
    // The history file that matches what is on disk outside the working folder, and the
    // markers it was exported with: a marker changed since is an unexported change too.
    QString m_Exported_File;
    Named_Marker_List m_Exported_Markers;
    std::optional<Recovered_Track> m_Journal_Stand_In;
    QString m_Take_In_Progress;
    QString m_Current_File;
    QStringList m_History;
    // The named markers of each history entry, beside it.
    QList<Named_Marker_List> m_History_Markers;
    qint64 m_History_Position = 0;
    bool m_Loaded = false;
    QString m_Source_Path;
    QString m_Source_Extension;
    QString m_Source_Size_Text;
    Media_Tags m_Tags;
    Named_Marker_List m_Named_Markers;
};

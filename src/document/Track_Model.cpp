// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Track_Model.h"

#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// Keeps a track as a list of working files with a current position, and turns commits, undo,
// loading and recovery into moves on that list. A commit checks the written file, makes it
// current, reads its length and then adds the entry, because the markers are carried over with
// both the old and the new length. m_History, m_History_Markers and m_History_Position describe
// one list and have to change together. A file that leaves the list is deleted only when nothing
// still names it. Changes are then written to the recovery journal and announced through m_Events.
const char* const Nothing_Written =
    QT_TRANSLATE_NOOP("QObject", "The command could not be completed: no audio was written. The track is unchanged.");
// The macro only marks the text for translation; Result_Refusal translates it with QObject::tr
// when it is needed.
const char* const Nothing_Left =
    QT_TRANSLATE_NOOP("QObject", "The command would leave a track without any audio, so it was not applied. The track is unchanged.");

// Why a written result cannot become the track; empty when it can.
QString Result_Refusal(const QString& path, const QString& failure)
{
    // Tested first, so that a result that is too long gets its own sentence and not the general
    // one about missing audio.
    if (Exceeds_Working_Form(path))
        return Too_Long_Refusal(Working_Form_Of(path)) + QObject::tr(" The track is unchanged.");
    if (!File_Was_Written(path)) {
        // A full disk is the likelier cause than whatever the command would guess.
        if (const QString full = Filled_Disk_Refusal(); !full.isEmpty())
            return full;
        return failure.isEmpty() ? QObject::tr(Nothing_Written) : failure;
    }
    if (Exact_Length_Seconds(path) <= 0)
        return QObject::tr(Nothing_Left);
    return {};
}
}  // namespace

Track_Model::Track_Model()
{
    // Moves made through the setters of the place reach the views by this connection. Set_Length
    // and Put_Play_Position_Seconds emit nothing, which is why Announce_Current_File emits
    // Place_Moved itself.
    QObject::connect(&m_Place, &Track_Place::Moved, &m_Events, &Track_Events::Place_Moved);
}

// Changes the name alone. Probe_Current_File has to follow before the length is used, and
// Announce_Current_File once the track is consistent again.
void Track_Model::Set_Current_File(const QString& path)
{
    m_Current_File = path;
}

void Track_Model::Probe_Current_File()
{
    // The views and the cut points work with the exact length, so that nothing after
    // the last whole second is lost by an edit. It is read from the header at once.
    const Exact_Length exact = Exact_Length_Of(m_Current_File);
    // This replaces the old length and rescales the selection, and the next line sets the play
    // position to 0. Callers that need the old length or position read them before probing.
    m_Place.Set_Length(exact.frames, exact.rate);
    m_Place.Put_Play_Position_Seconds(0);
}

// For an edit, `marker` is the play position from before the probe, since the place itself already
// says 0 by now.
void Track_Model::Announce_Current_File(Track_Change how, float marker)
{
    emit m_Events.Current_File_Changed(how, marker);
    emit m_Events.Place_Moved(false);
}

void Track_Model::Add_History_Entry(const Named_Marker_List& markers)
{
    QStringList dropped;
    // With five entries and position 2, entries 4 and 3 are dropped and the new one becomes entry
    // 3. On an empty history nothing is dropped and the new entry is 0.
    while (qint64(m_History.size()) > m_History_Position + 1) {
        dropped << m_History.takeLast();
        m_History_Markers.removeLast();
    }
    m_History << m_Current_File;
    m_History_Markers << markers;
    m_History_Position = m_History.size() - 1;
    m_Named_Markers = markers;
    // Comes after the lists are updated, because the removal looks in m_History. A step of the
    // markers alone repeats a file, so a dropped path may still be in use by an earlier entry.
    Remove_Unnamed_Files(dropped);
    Record_Open_Tracks();
    emit m_Events.History_Changed();
}

void Track_Model::Drop_Oldest_Steps(qint64 count)
{
    // The upper bound keeps the current entry: at position 3 a request for 5 drops three, and the
    // current entry becomes 0. Entries after it stay available to Redo.
    count = std::clamp<qint64>(count, 0, m_History_Position);
    if (count == 0)
        return;
    const QStringList dropped = m_History.mid(0, count);
    m_History.remove(0, count);
    m_History_Markers.remove(0, count);
    m_History_Position -= count;
    Remove_Unnamed_Files(dropped);
    Record_Open_Tracks();
    emit m_Events.History_Changed();
}

// A path is deleted only if it is not the current file, not in this history and not named
// according to the host. Callers take the entries out of m_History first, or nothing would be
// deleted.
void Track_Model::Remove_Unnamed_Files(const QStringList& paths)
{
    for (const QString& path : paths)
        if (path != m_Current_File && !m_History.contains(path) && !Host().Is_Named(path, this))
            Remove_Working_File(path);
}

void Track_Model::Operation_Undo()
{
    if (m_History.isEmpty())
        return;
    Move_To_History_Entry(std::max<qint64>(m_History_Position - 1, 0));
}

void Track_Model::Operation_Redo()
{
    if (m_History.isEmpty())
        return;
    Move_To_History_Entry(std::min<qint64>(m_History_Position + 1, qint64(m_History.size()) - 1));
}

// The position has to be a valid index, which Undo and Redo ensure by stopping at the ends. The
// file is checked before anything changes, so an unreadable one leaves audio, markers and position
// alone.
void Track_Model::Move_To_History_Entry(qint64 position)
{
    if (const QString unreadable = Unreadable_File_Sentence(m_History.at(position)); !unreadable.isEmpty())
        return Show_Error(unreadable + QObject::tr(" The track stays as it is."));
    // A step of the markers alone keeps the file: the audio, its length and the play
    // position stay as they are. Undo or Redo at an end of the history reloads its entry.
    const bool markersAlone = position != m_History_Position && m_History.at(position) == m_Current_File;
    m_History_Position = position;
    const float marker = m_Place.Play_Position_Seconds();
    if (!markersAlone) {
        Set_Current_File(m_History.at(position));
        Probe_Current_File();
        Announce_Current_File(Track_Change::Edited, marker);
    }
    // Equal lengths move no marker, but those beyond the end of the file are dropped. An entry
    // without a marker list yields an empty one.
    m_Named_Markers = Follow_Time_Line(m_History_Markers.value(position), Time_Line_Change::Kept(),
                                       m_Place.Length_Samples(), m_Place.Length_Samples());
    emit m_Events.Named_Markers_Changed();
    Record_Open_Tracks();
}

// The current file survives even if it was in the history, because Remove_Unnamed_Files spares it.
// The position is left for the caller to set.
void Track_Model::Clear_Array_Of_WAV_Files()
{
    const QStringList old = m_History;
    m_History.clear();
    m_History_Markers.clear();
    Remove_Unnamed_Files(old);
}

// Unlike Clear_Array_Of_WAV_Files, this does not spare the current file, so the track may have no
// audio on disk afterwards.
void Track_Model::Remove_History_Files()
{
    const QStringList history = m_History;
    m_History.clear();
    m_History_Markers.clear();
    for (const QString& path : history)
        if (!Host().Is_Named(path, this))
            Remove_Working_File(path);
}

bool Track_Model::Commit_Result(Tool_Command& command, const QString& result, const Time_Line_Change& change,
                                const QString& failure)
{
    // What the command wrote on the way, and all it wrote when it failed, are gone before
    // any alert shows: the disk they would fill may be what the alert is about.
    command.Remove_Temporaries();
    // A track whose own file is gone cannot be edited, whatever the command would say.
    const QString unreadable = Unreadable_File_Sentence(m_Current_File);
    const QString why = unreadable.isEmpty() ? failure : unreadable + QObject::tr(" The track is unchanged.");
    // Cancelling skips the checks and leaves the text empty, so that there is nothing to tell the
    // user.
    const QString refusal = command.Cancelled() ? QString() : Result_Refusal(result, why);
    if (command.Cancelled() || !refusal.isEmpty()) {
        command.Remove_Own_Files();
        Remove_Working_File(result);
        Refused(refusal);
        return false;
    }
    return Commit_Whole_Result(result, why, change);
}

// A refused file stays on disk here; only Commit_Result deletes the result it refuses.
bool Track_Model::Commit_New_WAV(const QString& path, const Time_Line_Change& change)
{
    return Commit_Whole_Result(path, QString(), change);
}

bool Track_Model::Commit_Whole_Result(const QString& path, const QString& failure, const Time_Line_Change& change)
{
    if (Refused(Result_Refusal(path, failure)))
        return false;
    // Both values are read before the probe overwrites them. When an insertion turns 1000 samples
    // into 1200, only the two lengths tell Follow_Time_Line that 200 came in.
    const float marker = m_Place.Play_Position_Seconds();
    const qint64 oldLength = m_Place.Length_Samples();
    Set_Current_File(path);
    Probe_Current_File();
    Add_History_Entry(Follow_Time_Line(m_Named_Markers, change, oldLength, m_Place.Length_Samples()));
    Announce_Current_File(Track_Change::Edited, marker);
    emit m_Events.Named_Markers_Changed();
    return true;
}

void Track_Model::Load_New_Track(const QString& path, const QString& source, const QString& sourceSizeText)
{
    // Reload passes the same source, so the tags survive it. It also passes the members themselves
    // by reference, so they must not be cleared before they are used here.
    if (source != m_Source_Path)
        m_Tags.clear();
    m_Source_Path = source;
    m_Source_Extension = QFileInfo(source).suffix();
    m_Source_Size_Text = sourceSizeText;
    Set_Current_File(path);
    Probe_Current_File();
    m_Loaded = true;
    // Has to follow Set_Current_File: on a Reload the current file is also in the old history and
    // would otherwise be deleted.
    Clear_Array_Of_WAV_Files();
    m_History_Position = 0;
    // A new track starts without markers.
    Add_History_Entry({});
    Announce_Current_File(Track_Change::Loaded, m_Place.Play_Position_Seconds());
    emit m_Events.Named_Markers_Changed();
}

// `recovered.position` has to be a valid index into `recovered.history`.
void Track_Model::Load_Recovered_Track(const Recovered_Track& recovered)
{
    m_Source_Path = recovered.source;
    m_Source_Extension = QFileInfo(recovered.source).suffix();
    Set_Current_File(recovered.history.at(recovered.position));
    Probe_Current_File();
    m_Loaded = true;
    m_History = recovered.history;
    m_History_Markers = recovered.markers;
    // Pads missing marker lists with empty ones and cuts surplus ones, so that each history entry
    // has exactly one.
    m_History_Markers.resize(m_History.size());
    m_History_Position = recovered.position;
    m_Named_Markers = Follow_Time_Line(m_History_Markers.at(m_History_Position), Time_Line_Change::Kept(),
                                       m_Place.Length_Samples(), m_Place.Length_Samples());
    m_Exported_File = recovered.exported;
    // The journal keeps no markers of the export: those of the exported file's first entry
    // stand for them, so that a marker changed since is asked about.
    const qsizetype exported = m_History.indexOf(m_Exported_File);
    m_Exported_Markers = exported >= 0 ? m_History_Markers.at(exported) : Named_Marker_List();
    m_Tags = recovered.tags;
    // The percentages become samples of the length just probed, so this cannot move above
    // Probe_Current_File.
    m_Place.Select_Percent(recovered.selectionStart, recovered.selectionEnd);
    m_Place.Put_Play_Position_Seconds(std::clamp(recovered.playPosition, 0.0f, float(m_Place.Length_Seconds())));
    m_Journal_Stand_In.reset();
    // Whole before anything is announced: the journal never holds a part of the history.
    Record_Open_Tracks();
    Announce_Current_File(Track_Change::Loaded, m_Place.Play_Position_Seconds());
    emit m_Events.Named_Markers_Changed();
}

Segment_Times Track_Model::Calculate_Segment_Variables() const
{
    return Calculate_Segment_Times(m_Place.Length_Samples(), m_Place.Sample_Rate(), m_Place.Selection_Start_Sample(),
                                   m_Place.Selection_End_Sample(), m_Place.Sample_At_Seconds(m_Place.Play_Position_Seconds()));
}

Recovered_Track Track_Model::Recovery_State() const
{
    Recovered_Track state{m_History,
                          m_History_Position,
                          m_Place.Selection_Start_Percent(),
                          m_Place.Selection_End_Percent(),
                          m_Place.Play_Position_Seconds(),
                          m_Source_Path,
                          m_Exported_File,
                          m_Tags,
                          m_History_Markers};
    // The take comes back as the track, as Stop would have made it, with the track
    // before it still one Undo away.
    if (!m_Take_In_Progress.isEmpty() && !state.history.contains(m_Take_In_Progress)) {
        // Only the copy gains the take; m_History is untouched.
        state.history << m_Take_In_Progress;
        state.markers << Named_Marker_List();
        state.position = state.history.size() - 1;
        state.source = m_Take_In_Progress;
    }
    return state;
}

void Track_Model::Set_Take_In_Progress(const QString& path)
{
    m_Take_In_Progress = path;
    Record_Open_Tracks();
}

void Track_Model::Set_Exported_File(const QString& path)
{
    m_Exported_File = path;
    // A snapshot for Has_Unexported_Changes to compare with, so call this while the markers are
    // still those of the export.
    m_Exported_Markers = m_Named_Markers;
    Record_Open_Tracks();
    emit m_Events.Exported_Changed();
}

void Track_Model::Set_Tags(const Media_Tags& tags)
{
    m_Tags = tags;
    Record_Open_Tracks();
}

void Track_Model::Put_Named_Markers(Named_Marker_List markers)
{
    // Stable, so markers on the same sample keep the order they were given in.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const Named_Marker& a, const Named_Marker& b) { return a.sample < b.sample; });
    m_Named_Markers = std::move(markers);
}

void Track_Model::Set_Named_Markers(Named_Marker_List markers)
{
    Put_Named_Markers(std::move(markers));
    // Overwrites the markers of the current entry, so Undo cannot bring the former ones back.
    // Before a track is loaded the history may be empty, and then only m_Named_Markers changes.
    if (m_History_Position < m_History_Markers.size())
        m_History_Markers[m_History_Position] = m_Named_Markers;
    Record_Open_Tracks();
    emit m_Events.Named_Markers_Changed();
}

void Track_Model::Step_Named_Markers(Named_Marker_List markers)
{
    if (!m_Loaded)
        return;
    Put_Named_Markers(std::move(markers));
    // The entry repeats the current path, by which Move_To_History_Entry recognises a step that
    // need not reload the audio.
    Add_History_Entry(m_Named_Markers);
    emit m_Events.Named_Markers_Changed();
}

bool Track_Model::Has_Unexported_Changes() const
{
    // Renaming a marker after an export gives true although the file is the same.
    return m_Loaded && (m_Current_File != m_Exported_File || m_Named_Markers != m_Exported_Markers);
}

bool Track_Model::Has_Own_Source() const
{
    // Compares the source's folder with the output folder itself, so a file in a subfolder of it
    // still counts as the user's own.
    return !m_Source_Path.isEmpty() &&
           QFileInfo(m_Source_Path).absolutePath() != QFileInfo(Tools().s_Output_Folder).absoluteFilePath();
}

QString Track_Model::Track_Name() const
{
    return QFileInfo(Has_Own_Source() ? m_Source_Path : m_Current_File).fileName();
}

QList<Recovered_Track> Track_Model::Open_Track_States()
{
    QList<Recovered_Track> tracks;
    for (const Track_Model* track : Host().Open_Track_List()) {
        if (track->m_Loaded || !track->m_Take_In_Progress.isEmpty())
            tracks << track->Recovery_State();
        else if (track->m_Journal_Stand_In)
            tracks << *track->m_Journal_Stand_In;
    }
    return tracks;
}

void Track_Model::Record_Open_Tracks()
{
    Recovery_Journal::Record(Open_Track_States());
}

void Track_Model::Record_Changed_Open_Tracks()
{
    Recovery_Journal::Record_If_Changed(Open_Track_States());
}

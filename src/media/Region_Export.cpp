// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Region_Export.h"

#include "document/Track_Model.h"
#include "media/Export_Format.h"
#include "media/Region_Export_Dialog.h"
#include "media/Staged_Export.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "tools/Safe_File_Names.h"
#include "tools/Tool_Command.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A region's title is its name; everything else is the track's.
Media_Tags Region_Tags(const Track_Model& track, const Export_Region& region)
{
    Media_Tags tags = track.Tags();
    tags.insert(QStringLiteral("title"), region.name);
    return tags;
}

// The markers in [first, end), counted from first.
Named_Marker_List Markers_Within(const Named_Marker_List& markers, qint64 first, qint64 end)
{
    // For the region [1000, 5000) a marker at 1000 becomes 0 and one at 4000 becomes 3000. One at
    // 5000 is left out, as it begins the next region.
    Named_Marker_List within;
    for (const Named_Marker& marker : markers)
        if (marker.sample >= first && marker.sample < end)
            within.push_back({marker.name, marker.sample - first});
    return within;
}

QString Track_Name(const Track_Model& track)
{
    // Drops the last extension only, so "take.one.flac" gives "take.one". The working file's name
    // stands in when the source path yields none.
    const QString source = QFileInfo(track.Source_Path()).completeBaseName();
    return source.isEmpty() ? QFileInfo(track.Current_File()).completeBaseName() : source;
}

QStringList Existing_Names(const QStringList& targets)
{
    // exists() follows a link and is false when its target is gone. The second test counts such a
    // link as a file that is there, so the user is asked about it too.
    QStringList existing;
    for (const QString& target : targets)
        if (const QFileInfo info(target); info.exists() || info.isSymLink())
            existing << info.fileName();
    return existing;
}

// Files that are there already are replaced only when the user says so.
bool May_Replace(const QString& folder, const QStringList& existing)
{
    if (existing.isEmpty())
        return true;
    // The index of the "Replace" button in the list below. Every other answer counts as a no, so
    // the two must be kept in step if the buttons are reordered.
    const int Replace = 0;
    Alert_Question question{QObject::tr("Replace the files that are already there?"),
                            QObject::tr("The folder \"%1\" already holds %n of the files to be written: %2. "
                                        "Replacing them loses what they hold.",
                                        nullptr, int(existing.size()))
                                .arg(folder, existing.join(QStringLiteral(", "))),
                            {QObject::tr("Replace"), QObject::tr("Cancel")},
                            1};
    question.kind = Alert_Kind::Question;
    return Asker().Alert(nullptr, question) == Replace;
}

// Writes one region to its target; empty when it took the target's place (or the command
// was cancelled), otherwise why not.
QString Write_Region(Tool_Command& command, const Track_Model& track, const Export_Region& region,
                     const Export_Settings& settings, const QString& target)
{
    // Existing_Names lists folders as well, so the user may have agreed to replace this name. A
    // folder is refused all the same.
    const QFileInfo info(target);
    if (info.isDir())
        return QObject::tr("The file \"%1\" could not be replaced: a folder has its name.").arg(info.fileName());
    // A file that is there stays whole until the new one has been checked.
    Staged_Export staged(target);
    if (staged.Path().isEmpty())
        return QObject::tr("The file \"%1\" could not be written in the folder \"%2\".")
            .arg(info.fileName(), info.absolutePath());
    // The region's markers already count from its first sample, which is how Export_Piece wants
    // them; they must not be shifted again.
    const Export_Piece piece{track.Current_File(), region.firstSample, region.endSample, Region_Tags(track, region),
                             region.markers};
    const QString failure = Write_Export(command, piece, settings, staged.Path(), info);
    // A cancelled write comes back with an empty sentence, so the command is asked too. Leaving
    // here skips Replace_Target, and a file already at the target keeps its content.
    if (!failure.isEmpty() || command.Cancelled())
        return failure;
    if (!staged.Replace_Target())
        return QObject::tr("The file \"%1\" could not be replaced.").arg(info.fileName());
    return {};
}

void Report(const QString& folder, qsizetype written, const QStringList& failures, bool cancelled)
{
    // Failures are reported first, even when the export was also cancelled. A cancelled export
    // that wrote nothing and failed nowhere ends without a message.
    if (!failures.isEmpty())
        return Show_Error(QObject::tr("%n region(s) could not be written:", nullptr, int(failures.size())) +
                          QStringLiteral("\n\n") + failures.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                          QObject::tr("The other %n were written to the folder \"%1\".", nullptr, int(written))
                              .arg(folder));
    if (cancelled) {
        if (written > 0)
            Show_Alert(QObject::tr("Export stopped"),
                       QObject::tr("%n region(s) had been written to the folder \"%1\" when the export was "
                                   "cancelled.",
                                   nullptr, int(written))
                           .arg(folder));
        return;
    }
    Show_Alert(QObject::tr("Success"),
               QObject::tr("%n region(s) saved in the folder \"%1\".", nullptr, int(written)).arg(folder));
}
}

QString Start_Region_Name(const Track_Model& track)
{
    return QObject::tr("%1 – start").arg(Track_Name(track));
}

// Each marker begins a region that runs to the next marker or to the end of the track, which
// relies on the markers being in ascending order. With a length of 10000 and markers at 2000, 6000
// and 12000 the regions are [2000, 6000) and [6000, 10000), and `withStart` puts [0, 2000) before
// them. The file names are made last, over the finished list.
QList<Export_Region> Regions_Of(const Track_Model& track, bool withStart)
{
    const qint64 length = track.Place().Length_Samples();
    const Named_Marker_List& markers = track.Named_Markers();
    QList<Export_Region> regions;
    // A first marker at 0 leaves nothing before it, so there is no start region then, even when it
    // is asked for.
    if (withStart && !markers.empty() && markers.front().sample > 0)
        regions << Export_Region{Start_Region_Name(track), {}, 0, std::min(markers.front().sample, length), {}};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const qint64 first = std::max<qint64>(markers[i].sample, 0);
        const qint64 end = i + 1 < markers.size() ? std::min(markers[i + 1].sample, length) : length;
        // Drops the empty regions: a marker at or past the end of the track, and the first of two
        // markers on the same sample. The region of the second then carries both as markers at 0.
        if (first < end)
            regions << Export_Region{markers[i].name, {}, first, end, Markers_Within(markers, first, end)};
    }
    QStringList names;
    for (qsizetype i = 0; i < regions.size(); ++i) {
        // A title with nothing usable in a file name gets its place in the list instead, counted
        // from 1: index 2 gives "Region 3". The start region counts as a place when it is
        // included.
        const QString safe = Safe_File_Name(regions[i].name);
        names << (safe.isEmpty() ? QObject::tr("Region %1").arg(i + 1) : safe);
    }
    // Comes after the names have been made safe, since two different titles can end up as the same
    // safe name, and two regions would then share one target.
    names = Unique_Names(names);
    for (qsizetype i = 0; i < regions.size(); ++i)
        regions[i].fileName = names[i];
    return regions;
}

// Asks for the settings and the folder, makes every check that can stop the whole export, and only
// then writes region by region. A region that fails does not stop those after it.
void Export_Regions(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    // Asked without the start region: when the only marker lies past the end, the start would
    // cover the whole track and hide that there is nothing to divide.
    if (Regions_Of(track, false).isEmpty())
        return Show_Error(QObject::tr("There are no regions to export: no marker lies before the end of the "
                                      "track. Set a marker where each region begins."));
    const QString sourceFolder = QFileInfo(track.Source_Path()).absolutePath();
    // A source the editor made itself (silence, a recording, a mix) has no format of its own.
    const bool ownSource = !track.Source_Path().isEmpty() && !Export_In_Working_Folder(sourceFolder);
    // The two lists differ only by the start region, so a longer one means there is sound before
    // the first marker. Only then does the dialog get a name for it.
    const bool startHoldsAudio = Regions_Of(track, true).size() > Regions_Of(track, false).size();
    Region_Export_Dialog dialog(track.Current_File(), ownSource ? Export_Format_Of(track.Source_Path()) : -1,
                                sourceFolder, startHoldsAudio ? Start_Region_Name(track) : QString());
    Asker().Run_Dialog(dialog);
    // An accepted dialog can still hold no settings, when one of its lists holds nothing, so all
    // three conditions are tested.
    const std::optional<Export_Settings> settings = dialog.Settings();
    if (dialog.result() != QDialog::Accepted || dialog.Folder().isEmpty() || !settings)
        return;

    const QString folder = dialog.Folder();
    // The settings are the same for all regions, so a refusal is told once, before any question
    // about replacing files.
    if (const QString refused = Refused_Settings_Sentence(*settings); !refused.isEmpty())
        return Show_Error(refused);
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        return Show_Error(QObject::tr("The folder \"%1\" cannot be written to. Choose another folder.").arg(folder));
    if (Export_In_Working_Folder(folder))
        return Show_Error(QObject::tr("The folder \"%1\" is emptied at every start of Tarnvale, so the export "
                                      "would be lost. Choose another folder.")
                              .arg(folder));
    // Built again now that the user has decided about the start region, which can also change the
    // numbered and the unique names. `targets` follows the same order, and the loop below pairs
    // the two by index.
    const QList<Export_Region> regions = Regions_Of(track, dialog.Includes_Start());
    QStringList targets;
    for (const Export_Region& region : regions)
        targets << QDir(folder).filePath(region.fileName + QLatin1Char('.') + Export_Extension(settings->format));
    if (!May_Replace(folder, Existing_Names(targets)))
        return;

    // One command serves all regions, so cancelling it ends the export as a whole and not just the
    // region being written.
    Tool_Command command;
    QStringList failures;
    qsizetype written = 0;
    for (qsizetype i = 0; i < regions.size() && !command.Cancelled(); ++i) {
        const QString failure = Write_Region(command, track, regions[i], *settings, targets[i]);
        if (!failure.isEmpty())
            failures << QStringLiteral("\"%1\": %2").arg(regions[i].name, failure);
        else if (!command.Cancelled())
            ++written;
    }
    Report(folder, written, failures, command.Cancelled());
}

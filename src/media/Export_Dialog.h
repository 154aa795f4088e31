// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Named_Markers.h"
#include "tools/Media_Tags.h"

#include <QDialog>
#include <QMap>
#include <QString>

class Export_Format_Choice;
class QComboBox;
class QLineEdit;
class Track_Model;

// The export dialog: format, sample rate, channels, resolution or bit rate, the tags,
// then a save panel for the file. It starts at the track's own form and its source's
// format, and stays open after an export, so the user can export again with other
// settings, until Cancel or the close box ends it.
class Export_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Export_Dialog(QWidget* parent = nullptr);

    // Starts at the track: its working file's rate, channels and resolution, its
    // source's format where that can be written, its source's folder, name and tags.
    void Start_At(const Track_Model& track);
    // What the tag fields hold.
    Media_Tags Tags() const;

    QComboBox* comboFormat = nullptr;
    QComboBox* comboSampleRate = nullptr;
    QComboBox* comboChannels = nullptr;
    QComboBox* comboResolution = nullptr;
    QComboBox* comboBitrate = nullptr;
    QString s_WAV_File_Path;
    // The folder of the track's source file, where the save panel opens. None, or one
    // inside the working folder (silence, a recording, a mix), opens Music or home.
    QString s_Source_Folder;
    // The source file's name without its extension, which the save panel suggests with
    // the chosen format's; none, or a source in the working folder, suggests "output".
    QString s_Source_Name;
    // Set once an export has been written and announced.
    bool b_Saved = false;

    void OnUserOK();
    void OnUserCancel();
    // Writes the track to `path` in the format its extension names, as the dialog's
    // choices would.
    void Export(const QString& path, const QString& sampleRate, int channels, int bits, const QString& bitrate);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString Suggested_Name(int format) const;

    Export_Format_Choice* m_Format_Choice = nullptr;
    QMap<QString, QLineEdit*> m_Tag_Fields;
    // The track's markers, which a WAV keeps as cue points.
    Named_Marker_List m_Markers;
};

// Runs the export dialog for the track; true when it exported it, which the track then
// remembers as what is on disk, with the tags as the dialog wrote them.
bool Export_Track(Track_Model& track, QWidget* parent);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>

class QComboBox;

// The export dialog: format, sample rate, channels and bit rate, then a save panel
// for the file. It stays open after an export, so the user can export again with
// other settings, until Cancel or the close box ends it.
class Export_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Export_Dialog(QWidget* parent = nullptr);

    QComboBox* comboFormat = nullptr;
    QComboBox* comboSampleRate = nullptr;
    QComboBox* comboChannels = nullptr;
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
    // Writes the track to `path` in the format its extension names; WAV keeps the
    // track's resolution.
    void Export(const QString& path, const QString& sampleRate, const QString& channels, const QString& bitrate);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString Suggested_Name(int format) const;
};

class Track_Model;

// Runs the export dialog for the track; true when it exported it, which the track then
// remembers as what is on disk.
bool Export_Track(Track_Model& track, QWidget* parent);

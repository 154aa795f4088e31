// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Named_Markers.h"
#include "tools/Media_Tags.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QDialogButtonBox;
class QPushButton;

class QComboBox;
class QFileInfo;
class QFormLayout;
class Tool_Command;

// What an export writes: the format (its index in the format list), the rate, the
// channels, the resolution (WAV and FLAC) and the bit rate (the lossy formats).
struct Export_Settings {
    int format = 0;
    QString sampleRate;
    int channels = 2;
    int bits = 16;
    QString bitrate;
};

// The format and its options as every export offers them, in the export dialog's words
// (and translations): five lists in a form, each format enabling what it has (WAV and
// FLAC a resolution, the others a bit rate, which starts at the format's own; Opus has
// one sample rate).
class Export_Format_Choice : public QObject {
    Q_OBJECT
public:
    Export_Format_Choice(QFormLayout& form, QObject* parent);

    // Starts at the working file's rate, channels and resolution, and at `format` (-1: WAV).
    void Start_At(const QString& wavPath, int format);
    // What the lists hold; nothing when one holds nothing.
    std::optional<Export_Settings> Settings() const;

    QComboBox* Format_List() const { return m_Format; }
    QComboBox* Sample_Rate_List() const { return m_Sample_Rate; }
    QComboBox* Channel_List() const { return m_Channels; }
    QComboBox* Resolution_List() const { return m_Resolution; }
    QComboBox* Bitrate_List() const { return m_Bitrate; }

private:
    void Follow_Format(int format);

    QComboBox* m_Format = nullptr;
    QComboBox* m_Sample_Rate = nullptr;
    QComboBox* m_Channels = nullptr;
    QComboBox* m_Resolution = nullptr;
    QComboBox* m_Bitrate = nullptr;
    int m_Track_Channels = 2;
    // The rate chosen before a format that has one rate of its own (Opus) showed it.
    QString m_Chosen_Rate;
};

// Whether the folder is the working folder or lies in it, as the system knows folders
// (device and inode), so no link, other spelling or bind mount passes unnoticed. A folder
// that does not exist is in none.
bool Export_In_Working_Folder(const QString& folder);
// Where a save or folder panel opens for a track whose source lies in `sourceFolder`: there,
// unless that is the working folder (silence, a recording, a mix), then Music or home.
QString Export_Starting_Folder(const QString& sourceFolder);

// The format a file name's extension writes; -1 for an extension none of them has.
int Export_Format_Of(const QString& path);
// The format's own extension, without the dot.
QString Export_Extension(int format);
bool Export_Is_WAV(int format);
// The save panel's filters, one per format in the list's order, then all files.
QStringList Export_Name_Filters();

// Why the encoder would refuse these settings before it runs; empty when it takes them.
QString Refused_Settings_Sentence(const Export_Settings& settings);

// What an export writes: the samples [firstSample, endSample) of a working file (-1:
// to its end), its tags, and the markers (counted from firstSample) that a WAV keeps
// as cue points.
struct Export_Piece {
    QString wavPath;
    qint64 firstSample = 0;
    qint64 endSample = -1;
    Media_Tags tags;
    Named_Marker_List markers;
};

// Writes the piece into `staged` (a file made empty for it) with the settings, and checks
// that it holds the whole piece. Empty when it does (or when the command was cancelled);
// otherwise the sentence that tells the user why `target` was not written.
QString Write_Export(Tool_Command& command, const Export_Piece& piece, const Export_Settings& settings,
                     const QString& staged, const QFileInfo& target);

// The buttons of an export's dialog: Cancel, and "Export…", which Enter presses.
struct Export_Buttons {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
};
Export_Buttons Make_Export_Buttons(QDialog& dialog);

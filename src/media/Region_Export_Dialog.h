// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "media/Export_Format.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;

// What Export Regions asks: the format and its options as the export dialog offers them,
// whether the stretch before the first marker is written too, then (on Export…) the folder.
class Region_Export_Dialog : public QDialog {
    Q_OBJECT
public:
    // `wavPath`: the track's working file, where the lists start; `startName`: the name of
    // the stretch before the first marker, none when that stretch is empty.
    Region_Export_Dialog(const QString& wavPath, int format, const QString& sourceFolder, const QString& startName);

    // What was chosen, once the dialog was accepted with a folder.
    std::optional<Export_Settings> Settings() const { return m_Format_Choice->Settings(); }
    bool Includes_Start() const;
    const QString& Folder() const { return m_Folder; }

private:
    void Choose_Folder();

    Export_Format_Choice* m_Format_Choice = nullptr;
    QCheckBox* m_Start = nullptr;
    QString m_Source_Folder;
    QString m_Folder;
};

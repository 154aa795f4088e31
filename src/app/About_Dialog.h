// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

// Help > About: the program's name, version and purpose, its licence, its website and
// the versions of sox and ffmpeg that do its work, as they say them.
class About_Dialog : public QDialog {
    Q_OBJECT
public:
    About_Dialog(const QString& soxVersion, const QString& ffmpegVersion, QWidget* parent = nullptr);
};

// Reads the versions from the programs in use and shows the dialog.
void Show_About(QWidget* parent);

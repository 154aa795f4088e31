// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The last line of ffmpeg's report on `path` that says something about the file, without
// the path or the reporting part's address in front ("Invalid data found when processing
// input"); empty when the report says nothing.
QString Last_Report_Line(const QString& report, const QString& path);

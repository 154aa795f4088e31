// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What the program at `path` says of its version, in one line: the first line of
// `sox --version` ("SoX v14.4.2"), or of `ffmpeg -version` up to its copyright
// ("ffmpeg version 5.1.6-0+deb12u1"). Empty when it cannot be run or says nothing.
QString Sox_Version(const QString& path);
QString FFmpeg_Version(const QString& path);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Named_Markers.h"

#include <QList>
#include <QString>

class Track_Model;

// A stretch of the track between markers, as File > Export Regions… writes it: the
// samples [firstSample, endSample), the name it was given (its marker's, or the track's
// for the stretch before the first marker), the name of its file (safe for a file system
// and unique among the regions), and the markers inside it, counted from its start.
struct Export_Region {
    QString name;
    QString fileName;
    qint64 firstSample = 0;
    qint64 endSample = 0;
    Named_Marker_List markers;
};

// The regions of the track: from each marker to the next (the last to the end), and,
// when `withStart` and not empty, the stretch before the first marker, named
// "<track> – start". A stretch without audio (a marker at the end, two at one place) is none.
QList<Export_Region> Regions_Of(const Track_Model& track, bool withStart);

// The name of the stretch before the first marker.
QString Start_Region_Name(const Track_Model& track);

// Asks for the format and a folder, and writes each region there; see Regions_Of.
void Export_Regions(Track_Model& track);

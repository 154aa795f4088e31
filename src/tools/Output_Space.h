// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"

#include <QString>

// Whether a result keeps within the limits: commands check their result's length before
// they run a tool; every written result is checked again, for effects whose length
// cannot be known beforehand.

// The bytes of a working WAV of `form` that lasts `seconds`.
qint64 Working_WAV_Bytes(double seconds, const Working_Form& form = {});

// Empty when a result of `seconds` fits both the working form and the free space of the
// working folder; otherwise the sentence that says why it cannot be made. `alongside`
// is the length of the other files the command writes on the way (a clip, a converted
// clipboard, the stretch a mix sums). A length that is not known (0 or less) is not
// judged. Both are files of `form`.
QString Output_Refusal(double seconds, double alongside = 0, const Working_Form& form = {});

// Empty unless the working folder's disk is about full, as when a result could not be
// written because it filled up while a tool wrote; otherwise the sentence that says so.
QString Filled_Disk_Refusal();

// What a conversion of a source may write at most: the working form's size, or less when
// the working folder's disk has less room above its reserve. A source can hold more
// audio than it announces, so the conversion itself is stopped there.
struct Conversion_Bound {
    qint64 bytes = 0;
    bool byFreeSpace = false;   // the disk's room, not the working form, sets it
};
Conversion_Bound Conversion_Bound_Now();

// Empty when a conversion that wrote `writtenBytes` stayed below a bound set by the free
// space; otherwise the sentence that says it was stopped there. `announcedSeconds` is the
// length the source announced (0 or less: none); `form` what the conversion wrote.
QString Out_Of_Room_Refusal(const Conversion_Bound& bound, qint64 writtenBytes, double announcedSeconds,
                            const Working_Form& form = {});

// A written file that is a WAV larger than the working form can describe.
bool Exceeds_Working_Form(const QString& path);

// The frames of the longest working WAV of `form`, and its length in words ("6 h 45 min").
qint64 Longest_Track_Frames(const Working_Form& form = {});
QString Longest_Track_Text(const Working_Form& form = {});

// The sentence for audio that turned out longer than a working WAV of `form` holds.
QString Too_Long_Refusal(const Working_Form& form = {});

// Seconds of a duration text (" HH:MM:SS.hh", as ffmpeg reports it) with its
// fraction; negative when the text holds no duration.
double Seconds_From_Duration_Text(const QString& durationText);

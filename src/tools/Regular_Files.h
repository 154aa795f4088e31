// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <sndfile.h>

// Only regular files are ever opened or handed to a tool: a FIFO, a device or a link that
// stands where a working file was would make a reader wait for ever.

// The path names a regular file itself, not through a link.
bool Is_Regular_File(const QString& path);

// Empty when `path` is a regular file; otherwise a sentence that says what became of it.
QString Unreadable_File_Sentence(const QString& path);

// A sound file open for reading; no handle when the path is not a regular file or
// libsndfile cannot read it. Opening never waits.
class Sound_File {
public:
    explicit Sound_File(const QString& path);
    ~Sound_File();
    Sound_File(const Sound_File&) = delete;
    Sound_File& operator=(const Sound_File&) = delete;

    SNDFILE* Handle() const { return m_Handle; }
    const SF_INFO& Info() const { return m_Info; }

private:
    SF_INFO m_Info{};
    SNDFILE* m_Handle = nullptr;
    int m_Descriptor = -1;
};

// What a sound file's header tells, read through Sound_File; all zero and not readable
// when Sound_File has no handle for the path.
struct Sound_File_Facts {
    bool readable = false;
    sf_count_t frames = 0;
    int sampleRate = 0;
    int channels = 0;
    int format = 0;   // SF_FORMAT_* major type and subtype
};
Sound_File_Facts Probe_Sound_File(const QString& path);

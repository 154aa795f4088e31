// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// An export is written beside its target under a hidden name of its own
// (".NAME.tarnvale-XXXXXX.EXT", the extension kept so that ffmpeg picks the format) and
// takes the target's place only once it is known to be whole. A failed, cancelled or
// interrupted export leaves a file that had the target's name as it was; a crash can
// leave only the hidden file, never a damaged target.
class Staged_Export {
public:
    // Reserves the hidden name; Path() is empty when no file could be made there.
    explicit Staged_Export(const QString& target);
    // Removes the hidden file unless it took the target's place.
    ~Staged_Export();
    Staged_Export(const Staged_Export&) = delete;
    Staged_Export& operator=(const Staged_Export&) = delete;

    const QString& Path() const { return m_Path; }
    // The written file replaces the target in one step; false, and the hidden file gone,
    // when it cannot.
    bool Replace_Target();
    // Removes the hidden file now, before the user is told why.
    void Discard();

private:
    QString m_Target;
    QString m_Path;
};

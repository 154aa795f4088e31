// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Command_Actions;

// What the command table asks of the window whose commands it runs. The window
// implements it, so the table and the actions built from it never reach the window's
// own class, which owns them.
class Command_Window {
public:
    virtual Command_Actions& Commands() const = 0;

    virtual void OnToolbarOpen() = 0;
    virtual void Operation_Save() = 0;
    virtual void OnToolbarSave() = 0;
    virtual void Operation_Paste() = 0;
    virtual void OnToolbarZoomPlus() = 0;
    virtual void OnToolbarZoomMinus() = 0;
    virtual void OnMenuZoomToSelection() = 0;
    virtual void OnMenuFitTrack() = 0;
    virtual void OnMenuWaveformColour() = 0;
    virtual void OnMenuViewWaveform() = 0;
    virtual void OnMenuViewSpectrogram() = 0;
    virtual void OnToolbarPlay() = 0;
    virtual void OnPopupMenuPlayFromStart() = 0;
    virtual void OnPopupMenuPlayFromCurrentPosition() = 0;
    virtual void OnPopupMenuPlaySelection() = 0;
    virtual void OnToolbarRecord() = 0;
    virtual void OnToolbarPause() = 0;
    virtual void OnToolbarStop() = 0;
    virtual void OnToolbarSoundPreferences() = 0;
    // Space: starts playback from the play position, and stops or resumes it.
    virtual void Play_Or_Stop() = 0;

protected:
    ~Command_Window() = default;
};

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
    // The waveform's amplitude in decibels or linear, and its vertical zoom: each step in
    // (steps > 0) doubles it, each step out halves it.
    virtual void Show_Amplitude_In_Decibels(bool decibels) = 0;
    virtual bool Shows_Amplitude_In_Decibels() const = 0;
    virtual void Zoom_Vertically(int steps) = 0;
    virtual void Reset_Vertical_Zoom() = 0;
    // What the view draws: the spectrogram, or the waveform.
    virtual void Show_Spectrogram(bool shown) = 0;
    virtual bool Shows_Spectrogram() const = 0;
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>The working folder %1 is a symbolic link. Tarnvale empties its working folder at every start, so it only works in a real folder: remove the link, then start Tarnvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file stands where the working folder %1 must be. Move or rename that file, then start Tarnvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error #0001. Application will exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 was not found. Install it (sudo apt-get install %2), then start Tarnvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working folder %1 is no longer a real folder (a symbolic link or a file took its place), so Tarnvale did not empty it and does not work in it. Put the folder back, then start Tarnvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need more than one audio track to be able to open the mixer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tarnvale works in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The silent file that new documents start from could not be written in the working folder %1; its disk may be full. New documents start empty until it can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working folder %1 was removed while Tarnvale was running, and another Tarnvale works in the new one. The files of this Tarnvale&apos;s tracks went with the old folder, so it ends now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the working folder %2, which is emptied at every start, and could not be copied out of it. Move it out of that folder, then start Tarnvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was in the working folder, which is emptied at every start: it was copied to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything could be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the tracks were not found: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery journal could not be read: each file that was left opens as a track of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes to %1 before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes to %1 tracks before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audio_Formats</name>
    <message>
        <source>Audio files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave64 audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speex audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC-3 audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIFF audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIFF-C audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AU audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAF audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMR audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnvale empties its working folder at every start: changes that were not exported are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Without Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a part of the track to zoom to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export_Dialog</name>
    <message>
        <source>Export Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A audio (*.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg *.oga)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by Tarnvale. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is emptied at every start of Tarnvale, so the export would be lost. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be replaced. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in the folder &quot;%2&quot;. Choose another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in %2 with the sample rate %3 Hz and %4 bits. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in %2 with the sample rate %3 Hz and the bit rate %4. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnvale did not close properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover the %1 it was working on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnvale %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An audio editor for recordings. Every change of audio is made by sox or ffmpeg on files in ~/Documents/Tarnvale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save/Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Range…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back One Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward One Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Selection to Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Selection to End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Selection Back One Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Selection Forward One Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to &amp;Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform &amp;Colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at Play Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at Start of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at End of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix at Play Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix at Start of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix at End of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Silence at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Silence at Play Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Silence at End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence the Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split in Two at the Play Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split in Three at the Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split on Silence…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from Current Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mixer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnvale &amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maker&apos;s Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send a Support Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;lence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play P&amp;osition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio editor: each FILE opens in a window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command could not be completed: no audio was written. The track is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command would leave a track without any audio, so it was not applied. The track is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The track is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The track stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection could not be copied. The clipboard is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no copied content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo and lower the volume before mixing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no track to select in yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track could not be split: a part could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track was not split: the play position is at an end of the track, so one part would hold no audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track was not split: the selection is empty or reaches an end of the track, so one part would hold no audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track could not be split: it could not be read to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound was found: the track was not split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a time. Type seconds, such as 2.5, or minutes and seconds, such as 1:02.500.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters were not accepted. change parameters and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processed selection could not be joined to the rest of the track. The track is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain in (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain out (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted parabola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coefficient a0 must not be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De-emphasis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply de-emphasis, the treble cut that undoes the pre-emphasis of some CD recordings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earwax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply earwax, which moves the stereo image from beside the head to in front of the listener on headphones?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out-of-Phase Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply out-of-phase stereo, which mixes the two channels into their difference and often leaves the voice out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply RIAA equalization, which restores the frequency balance of a record played without a phono preamplifier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak level (dBFS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass and Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch (semitones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay factor (0 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay factor invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phaser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (mHz, 100 to 2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (µs, up to 5000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay factor (below 0.99)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeneration (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (ms, above 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverberance (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-frequency damping (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room size (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo depth (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wet gain (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial volume (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bend (cents)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cents invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift (of full scale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biquad Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the selection hold only the noise to be removed? Its sound is learned as the noise profile, and that noise is then reduced in the whole track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction (0 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a stretch of at least 0.05 seconds that holds only the noise to be removed, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files cannot have the sample rate %2 Hz. Choose one of these rates: %3 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 files cannot have %1 channels. Choose Mono or Stereo, or another format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: there is not enough space in the folder &quot;%2&quot;, which has %3 free. Nothing was saved. Free some space or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a name that ends in .wav, .m4a, .mp3, .flac, .ogg or .opus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not written, because a name without an extension does not say which format to write. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not written, because Tarnvale cannot write audio files with the extension &quot;.%2&quot;. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the desktop&apos;s sound settings (Sound Preferences on the toolbar opens them), then record again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start recording: no file can be written in the working folder %1. Free some space on its disk or make it writable, then record again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start recording: no sound input was found. Connect a microphone, or choose an input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start recording from the default input &quot;%1&quot;. Choose another input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a WAV file larger than %1, whose header cannot tell how long it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: it holds no audio that Tarnvale can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document starts empty: the silent file could not be written in the working folder %1. Open a file or record instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound settings program was found. Install pavucontrol (sudo apt-get install pavucontrol) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound settings program %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mix clipped: 1 sample of the sum was louder than full scale and was cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mix clipped: %1 samples of the sum were louder than full scale and were cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track would last %1, longer than %2, the longest track Tarnvale can edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This needs %1 of free space in the working folder and %2 must stay free, but only %3 are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its conversion was stopped after %1, when the working folder had no more room than the %2 that must stay free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It announces %1 of audio but holds more: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more audio than the working folder has room for: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio is longer than %1, the longest track Tarnvale can edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file %1 is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file %1 is no longer a regular file, so Tarnvale does not read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working folder was made again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 was removed while Tarnvale was running and has been made again. The files of the tracks that were in it are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The command was stopped, and nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool_Progress_Window</name>
    <message>
        <source>Running %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Track_Readout</name>
    <message>
        <source>Track readout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak: below %1 dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak: %1 dBFS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>Nothing can be played: no sound output is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be played: the track could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback cannot go on: no sound output is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback stopped: the sound output went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording stopped at %1, the longest track Tarnvale can edit. What was recorded until then is the track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording stopped because the working folder %1 is full or cannot be written to. Free some space on its disk before recording again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was recorded; the track is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The take is shorter than what was recorded: only its first %1 seconds could be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>View_Audio_Wave</name>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Audio Loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>View_Time_Rule</name>
    <message>
        <source>Time ruler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Waveform_Plot</name>
    <message>
        <source>Waveform plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Equalizer</name>
    <message>
        <source>%1 Hz (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Q)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Multiple_Tracks</name>
    <message>
        <source> Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tracks could not be mixed: no audio was written. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the volume of the tracks that overlap before mixing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track cannot be played: no sound output could be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must remain at least 2 tracks to mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start must be a whole number of seconds from 0 to %1 (24 hours).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Select_Range</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start lies beyond the end of the track, which is %1 long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end must come after the start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Silence_Insert</name>
    <message>
        <source>Length (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Silence_Trim</name>
    <message>
        <source>Trim the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim both ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest sound (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window_Split_Silence</name>
    <message>
        <source>Split on Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound that starts a part (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence that ends a part (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence threshold (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum duration invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum duration invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

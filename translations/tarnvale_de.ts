<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About_Dialog</name>
    <message>
        <source>%1 (its version could not be read)</source>
        <translation>%1 (die Version ließ sich nicht lesen)</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>Über Tarnvale</translation>
    </message>
    <message>
        <source>Tarnvale icon</source>
        <translation>Tarnvale-Symbol</translation>
    </message>
    <message>
        <source>Tarnvale %1</source>
        <translation>Tarnvale %1</translation>
    </message>
    <message>
        <source>An audio editor for recordings. Every change of audio is made by sox or ffmpeg on files in ~/Documents/Tarnvale.</source>
        <translation>Ein Audio-Editor für Aufnahmen. Jede Änderung am Ton machen sox oder ffmpeg an Dateien in ~/Documents/Tarnvale.</translation>
    </message>
    <message>
        <source>What Tarnvale does</source>
        <translation>Was Tarnvale tut</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Tarnvale is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with absolutely no warranty.</source>
        <translation>Tarnvale ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later). Es gibt keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>It works with %1 and %2.</source>
        <translation>Es arbeitet mit %1 und %2.</translation>
    </message>
    <message>
        <source>Programs in use</source>
        <translation>Verwendete Programme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The working folder %1 is a symbolic link. Tarnvale empties its working folder at every start, so it only works in a real folder: remove the link, then start Tarnvale again.</source>
        <translation>Der Arbeitsordner %1 ist eine symbolische Verknüpfung. Tarnvale leert seinen Arbeitsordner bei jedem Start und arbeitet daher nur in einem echten Ordner: Entfernen Sie die Verknüpfung und starten Sie Tarnvale dann erneut.</translation>
    </message>
    <message>
        <source>A file stands where the working folder %1 must be. Move or rename that file, then start Tarnvale again.</source>
        <translation>Wo der Arbeitsordner %1 sein muss, liegt eine Datei. Verschieben oder benennen Sie diese Datei um und starten Sie Tarnvale dann erneut.</translation>
    </message>
    <message>
        <source>The program %1 was not found. Install it (sudo apt-get install %2), then start Tarnvale again.</source>
        <translation>Das Programm %1 wurde nicht gefunden. Installieren Sie es (sudo apt-get install %2) und starten Sie Tarnvale dann erneut.</translation>
    </message>
    <message>
        <source>The working folder %1 is no longer a real folder (a symbolic link or a file took its place), so Tarnvale did not empty it and does not work in it. Put the folder back, then start Tarnvale again.</source>
        <translation>Der Arbeitsordner %1 ist kein echter Ordner mehr (eine symbolische Verknüpfung oder eine Datei hat seinen Platz eingenommen), daher hat Tarnvale ihn nicht geleert und arbeitet nicht darin. Stellen Sie den Ordner wieder her und starten Sie Tarnvale dann erneut.</translation>
    </message>
    <message>
        <source>You need more than one audio track to be able to open the mixer.</source>
        <translation>Um das Mischpult zu öffnen, brauchen Sie mehr als eine Audiospur.</translation>
    </message>
    <message>
        <source>Another Tarnvale works in the folder %1.</source>
        <translation>Ein anderes Tarnvale arbeitet bereits im Ordner %1.</translation>
    </message>
    <message>
        <source>The silent file that new documents start from could not be written in the working folder %1; its disk may be full. New documents start empty until it can be written.</source>
        <translation>Die stille Datei, mit der neue Dokumente beginnen, konnte im Arbeitsordner %1 nicht geschrieben werden; sein Datenträger ist womöglich voll. Neue Dokumente beginnen leer, bis sie geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The working folder %1 was removed while Tarnvale was running, and another Tarnvale works in the new one. The files of this Tarnvale&apos;s tracks went with the old folder, so it ends now.</source>
        <translation>Der Arbeitsordner %1 wurde entfernt, während Tarnvale lief, und ein anderes Tarnvale arbeitet im neuen. Die Dateien der Spuren dieses Tarnvale sind mit dem alten Ordner verschwunden, daher wird es jetzt beendet.</translation>
    </message>
    <message>
        <source>%1 is in the working folder %2, which is emptied at every start, and could not be copied out of it. Move it out of that folder, then start Tarnvale again.</source>
        <translation>%1 liegt im Arbeitsordner %2, der bei jedem Start geleert wird, und konnte nicht aus ihm herauskopiert werden. Verschieben Sie die Datei aus diesem Ordner und starten Sie Tarnvale dann erneut.</translation>
    </message>
    <message>
        <source>%1 was in the working folder, which is emptied at every start: it was copied to %2.</source>
        <translation>%1 lag im Arbeitsordner, der bei jedem Start geleert wird: Die Datei wurde nach %2 kopiert.</translation>
    </message>
    <message>
        <source>Not everything could be recovered.</source>
        <translation>Nicht alles konnte wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>These files of the tracks were not found: %1.</source>
        <translation>Diese Dateien der Spuren wurden nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>The recovery journal could not be read: each file that was left opens as a track of its own.</source>
        <translation>Das Wiederherstellungsprotokoll konnte nicht gelesen werden: Jede übrig gebliebene Datei öffnet sich als eigene Spur.</translation>
    </message>
    <message>
        <source>Export the changes to %1 before quitting?</source>
        <translation>Die Änderungen an %1 vor dem Beenden exportieren?</translation>
    </message>
    <message>
        <source>Export the changes to %1 tracks before quitting?</source>
        <translation>Die Änderungen an %1 Spuren vor dem Beenden exportieren?</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Nicht exportiert: %1.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Quit Without Exporting</source>
        <translation>Beenden ohne Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tarnvale cannot create its working folder %1: %2. It keeps the tracks it edits there and cannot start without it. Make %3 a folder you can write in, then start Tarnvale again.</source>
        <translation>Tarnvale kann seinen Arbeitsordner %1 nicht anlegen: %2. Dort liegen die Spuren, die es bearbeitet; ohne ihn kann es nicht starten. Machen Sie %3 zu einem Ordner, in den Sie schreiben können, und starten Sie Tarnvale dann erneut.</translation>
    </message>
</context>
<context>
    <name>Audio_Formats</name>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-Audio</translation>
    </message>
    <message>
        <source>Wave64 audio</source>
        <translation>Wave64-Audio</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-Audio</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg-Audio</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-Audio</translation>
    </message>
    <message>
        <source>Speex audio</source>
        <translation>Speex-Audio</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>M4A-Audio</translation>
    </message>
    <message>
        <source>AAC audio</source>
        <translation>AAC-Audio</translation>
    </message>
    <message>
        <source>WMA audio</source>
        <translation>WMA-Audio</translation>
    </message>
    <message>
        <source>AC-3 audio</source>
        <translation>AC-3-Audio</translation>
    </message>
    <message>
        <source>AIFF audio</source>
        <translation>AIFF-Audio</translation>
    </message>
    <message>
        <source>AIFF-C audio</source>
        <translation>AIFF-C-Audio</translation>
    </message>
    <message>
        <source>AU audio</source>
        <translation>AU-Audio</translation>
    </message>
    <message>
        <source>CAF audio</source>
        <translation>CAF-Audio</translation>
    </message>
    <message>
        <source>AMR audio</source>
        <translation>AMR-Audio</translation>
    </message>
    <message>
        <source>WavPack audio</source>
        <translation>WavPack-Audio</translation>
    </message>
    <message>
        <source>Matroska audio</source>
        <translation>Matroska-Audio</translation>
    </message>
    <message>
        <source>WebM audio</source>
        <translation>WebM-Audio</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Waveform Colour</source>
        <translation>Wellenformfarbe</translation>
    </message>
    <message>
        <source>Export the changes to %1 before closing?</source>
        <translation>Die Änderungen an %1 vor dem Schließen exportieren?</translation>
    </message>
    <message>
        <source>Tarnvale empties its working folder at every start: changes that were not exported are lost.</source>
        <translation>Tarnvale leert seinen Arbeitsordner bei jedem Start: Nicht exportierte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Close Without Exporting</source>
        <translation>Schließen ohne Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a part of the track to zoom to it.</source>
        <translation>Wählen Sie einen Teil der Spur aus, um ihn zu vergrößern.</translation>
    </message>
    <message>
        <source>%1[*] — Tarnvale</source>
        <translation>%1[*] — Tarnvale</translation>
    </message>
    <message>
        <source>%1[*] — %2 — Tarnvale</source>
        <translation>%1[*] — %2 — Tarnvale</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
</context>
<context>
    <name>Effect_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>The preview cannot be played: no sound output is available.</source>
        <translation>Das Vorhören kann nicht abgespielt werden: Es ist keine Tonausgabe verfügbar.</translation>
    </message>
</context>
<context>
    <name>Export_Dialog</name>
    <message>
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample rate (Hz)</source>
        <translation>Abtastrate (Hz)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>M4A audio (*.m4a)</source>
        <translation>M4A-Audio (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3-Audio (*.mp3)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>FLAC-Audio (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg *.oga)</source>
        <translation>Ogg-Vorbis-Audio (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Opus-Audio (*.opus)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to. Choose another folder.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by Tarnvale. Choose another name.</source>
        <translation>Die Datei „%1“ wird von Tarnvale verwendet. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is emptied at every start of Tarnvale, so the export would be lost. Choose another folder.</source>
        <translation>Der Ordner „%1“ wird bei jedem Start von Tarnvale geleert, der Export ginge also verloren. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be replaced. Choose another name.</source>
        <translation>Die Datei „%1“ konnte nicht ersetzt werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in the folder &quot;%2&quot;. Choose another name or folder.</source>
        <translation>Die Datei „%1“ konnte nicht im Ordner „%2“ geschrieben werden. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in %2 with the sample rate %3 Hz and %4 bits. Nothing was saved.</source>
        <translation>Die Datei „%1“ konnte nicht als %2 mit der Abtastrate %3 Hz und %4 Bit geschrieben werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in %2 with the sample rate %3 Hz and the bit rate %4. Nothing was saved.</source>
        <translation>Die Datei „%1“ konnte nicht als %2 mit der Abtastrate %3 Hz und der Bitrate %4 geschrieben werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Audio file saved successfully.</source>
        <translation>Die Audiodatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>Audiodatei wiedergeben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Level_Meter</name>
    <message>
        <source>Clip</source>
        <translation>Übersteuert</translation>
    </message>
    <message>
        <source>Clipped</source>
        <translation>Übersteuert</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Peak: below %1 dBFS</source>
        <translation>Spitze: unter %1 dBFS</translation>
    </message>
    <message>
        <source>Peak: %1 dBFS</source>
        <translation>Spitze: %1 dBFS</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>peak %1 dBFS, RMS %2 dBFS</source>
        <translation>Spitze %1 dBFS, RMS %2 dBFS</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2 dBFS</source>
        <translation>%1: %2 dBFS</translation>
    </message>
    <message>
        <source>Peak / RMS of each channel</source>
        <translation>Spitze / RMS jedes Kanals</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 track</source>
        <translation>1 Spur</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 Spuren</translation>
    </message>
    <message>
        <source>Tarnvale did not close properly.</source>
        <translation>Tarnvale wurde nicht ordnungsgemäß beendet.</translation>
    </message>
    <message>
        <source>Recover the %1 it was working on?</source>
        <translation>In Arbeit waren: %1. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Delete the %1? This cannot be undone.</source>
        <translation>%1 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save/Export…</source>
        <translation>&amp;Speichern/Exportieren …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste…</source>
        <translation>&amp;Einfügen …</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alle&amp;s auswählen</translation>
    </message>
    <message>
        <source>Go to &amp;Start</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>Go to &amp;End</source>
        <translation>Zum &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Back One Second</source>
        <translation>Eine Sekunde &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;Forward One Second</source>
        <translation>Eine Sekunde &amp;vor</translation>
    </message>
    <message>
        <source>Extend Selection to Start</source>
        <translation>Auswahl bis zum Anfang erweitern</translation>
    </message>
    <message>
        <source>Extend Selection to End</source>
        <translation>Auswahl bis zum Ende erweitern</translation>
    </message>
    <message>
        <source>Extend Selection Back One Second</source>
        <translation>Auswahl um eine Sekunde zurück erweitern</translation>
    </message>
    <message>
        <source>Extend Selection Forward One Second</source>
        <translation>Auswahl um eine Sekunde vor erweitern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to &amp;Selection</source>
        <translation>Auf &amp;Auswahl zoomen</translation>
    </message>
    <message>
        <source>&amp;Fit Track</source>
        <translation>Ganze Spur &amp;zeigen</translation>
    </message>
    <message>
        <source>Waveform &amp;Colour…</source>
        <translation>Wellenform&amp;farbe …</translation>
    </message>
    <message>
        <source>Paste at Start</source>
        <translation>Am Anfang einfügen</translation>
    </message>
    <message>
        <source>Paste at Play Position</source>
        <translation>An der Wiedergabeposition einfügen</translation>
    </message>
    <message>
        <source>Paste at Start of Selection</source>
        <translation>Am Anfang der Auswahl einfügen</translation>
    </message>
    <message>
        <source>Paste at End of Selection</source>
        <translation>Am Ende der Auswahl einfügen</translation>
    </message>
    <message>
        <source>Paste at End</source>
        <translation>Am Ende einfügen</translation>
    </message>
    <message>
        <source>Mix at Start</source>
        <translation>Am Anfang einmischen</translation>
    </message>
    <message>
        <source>Mix at Play Position</source>
        <translation>An der Wiedergabeposition einmischen</translation>
    </message>
    <message>
        <source>Mix at Start of Selection</source>
        <translation>Am Anfang der Auswahl einmischen</translation>
    </message>
    <message>
        <source>Mix at End of Selection</source>
        <translation>Am Ende der Auswahl einmischen</translation>
    </message>
    <message>
        <source>Insert Silence at Start</source>
        <translation>Stille am Anfang einfügen</translation>
    </message>
    <message>
        <source>Insert Silence at Play Position</source>
        <translation>Stille an der Wiedergabeposition einfügen</translation>
    </message>
    <message>
        <source>Insert Silence at End</source>
        <translation>Stille am Ende einfügen</translation>
    </message>
    <message>
        <source>Silence the Selection</source>
        <translation>Auswahl stummschalten</translation>
    </message>
    <message>
        <source>Noise Reduction…</source>
        <translation>Rauschminderung …</translation>
    </message>
    <message>
        <source>Split in Two at the Play Position</source>
        <translation>An der Wiedergabeposition in zwei Teile teilen</translation>
    </message>
    <message>
        <source>Split in Three at the Selection</source>
        <translation>An der Auswahl in drei Teile teilen</translation>
    </message>
    <message>
        <source>Split on Silence…</source>
        <translation>An Stille teilen …</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Play from Start</source>
        <translation>Vom Anfang wiedergeben</translation>
    </message>
    <message>
        <source>Play from Current Position</source>
        <translation>Ab der aktuellen Position wiedergeben</translation>
    </message>
    <message>
        <source>Play Selection</source>
        <translation>Auswahl wiedergeben</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play or Stop</source>
        <translation>Wiedergeben oder anhalten</translation>
    </message>
    <message>
        <source>Sound Preferences</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>&amp;Mixer…</source>
        <translation>&amp;Mischpult …</translation>
    </message>
    <message>
        <source>&amp;Maker&apos;s Home Page</source>
        <translation>Website des Her&amp;stellers</translation>
    </message>
    <message>
        <source>&amp;Privacy Policy</source>
        <translation>&amp;Datenschutzerklärung</translation>
    </message>
    <message>
        <source>&amp;Send a Support Request</source>
        <translation>Support-&amp;Anfrage senden</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>&amp;Über Tarnvale</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Whole Track</source>
        <translation>Ganze Spur</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Si&amp;lence</source>
        <translation>&amp;Stille</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Play P&amp;osition</source>
        <translation>Wiedergabe&amp;position</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Wieder&amp;gabe</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Audio editor: each FILE opens in a window of its own.</source>
        <translation>Audio-Editor: Jede DATEI öffnet sich in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>Audio files to open.</source>
        <translation>Zu öffnende Audiodateien.</translation>
    </message>
    <message>
        <source>The command could not be completed: no audio was written. The track is unchanged.</source>
        <translation>Der Befehl konnte nicht abgeschlossen werden: Es wurde kein Ton geschrieben. Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source>The command would leave a track without any audio, so it was not applied. The track is unchanged.</source>
        <translation>Der Befehl würde eine Spur ohne Ton hinterlassen und wurde deshalb nicht ausgeführt. Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source> The track is unchanged.</source>
        <translation> Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source> The track stays as it is.</source>
        <translation> Die Spur bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The selection could not be copied. The clipboard is unchanged.</source>
        <translation>Die Auswahl konnte nicht kopiert werden. Die Zwischenablage ist unverändert.</translation>
    </message>
    <message>
        <source>There is no copied content.</source>
        <translation>Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Undo and lower the volume before mixing again.</source>
        <translation>Machen Sie den Schritt rückgängig und verringern Sie die Lautstärke, bevor Sie erneut mischen.</translation>
    </message>
    <message>
        <source>There is no track to select in yet.</source>
        <translation>Es gibt noch keine Spur, in der ausgewählt werden kann.</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Insert Silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>The track could not be split: a part could not be written.</source>
        <translation>Die Spur konnte nicht geteilt werden: Ein Teil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The track was not split: the play position is at an end of the track, so one part would hold no audio.</source>
        <translation>Die Spur wurde nicht geteilt: Die Wiedergabeposition liegt an einem Ende der Spur, ein Teil enthielte also keinen Ton.</translation>
    </message>
    <message>
        <source>The track was not split: the selection is empty or reaches an end of the track, so one part would hold no audio.</source>
        <translation>Die Spur wurde nicht geteilt: Die Auswahl ist leer oder reicht bis an ein Ende der Spur, ein Teil enthielte also keinen Ton.</translation>
    </message>
    <message>
        <source>The track could not be split: it could not be read to its end.</source>
        <translation>Die Spur konnte nicht geteilt werden: Sie konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>No sound was found: the track was not split.</source>
        <translation>Es wurde kein Ton gefunden: Die Spur wurde nicht geteilt.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a time. Type seconds, such as 2.5, or minutes and seconds, such as 1:02.500.</source>
        <translation>%1 „%2“ ist keine Zeitangabe. Geben Sie Sekunden ein, etwa 2,5, oder Minuten und Sekunden, etwa 1:02,500.</translation>
    </message>
    <message>
        <source>Parameters were not accepted. change parameters and try again.</source>
        <translation>Die Parameter wurden nicht angenommen. Ändern Sie die Parameter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The processed selection could not be joined to the rest of the track. The track is unchanged.</source>
        <translation>Die bearbeitete Auswahl konnte nicht mit dem Rest der Spur verbunden werden. Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source>Gain in (%)</source>
        <translation>Eingangspegel (%)</translation>
    </message>
    <message>
        <source>Gain out (%)</source>
        <translation>Ausgangspegel (%)</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulationsform</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>Dreieckförmig</translation>
    </message>
    <message>
        <source>Sinusoidal</source>
        <translation>Sinusförmig</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Quarter sine</source>
        <translation>Viertel-Sinuskurve</translation>
    </message>
    <message>
        <source>Half sine</source>
        <translation>Halbe Sinuskurve</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Inverted parabola</source>
        <translation>Umgekehrte Parabel</translation>
    </message>
    <message>
        <source>Duration invalid.</source>
        <translation>Ungültige Dauer.</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Width (Hz)</source>
        <translation>Breite (Hz)</translation>
    </message>
    <message>
        <source>b0</source>
        <translation>b0</translation>
    </message>
    <message>
        <source>b1</source>
        <translation>b1</translation>
    </message>
    <message>
        <source>b2</source>
        <translation>b2</translation>
    </message>
    <message>
        <source>a0</source>
        <translation>a0</translation>
    </message>
    <message>
        <source>a1</source>
        <translation>a1</translation>
    </message>
    <message>
        <source>a2</source>
        <translation>a2</translation>
    </message>
    <message>
        <source>The coefficient a0 must not be 0.</source>
        <translation>Der Koeffizient a0 darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>De-emphasis</source>
        <translation>De-Emphasis</translation>
    </message>
    <message>
        <source>Apply de-emphasis, the treble cut that undoes the pre-emphasis of some CD recordings?</source>
        <translation>De-Emphasis anwenden, die Höhenabsenkung, die die Vorverzerrung mancher CD-Aufnahmen aufhebt?</translation>
    </message>
    <message>
        <source>Earwax</source>
        <translation>Earwax (Kopfhörer)</translation>
    </message>
    <message>
        <source>Apply earwax, which moves the stereo image from beside the head to in front of the listener on headphones?</source>
        <translation>Earwax anwenden, das das Stereobild im Kopfhörer von neben dem Kopf vor den Hörer rückt?</translation>
    </message>
    <message>
        <source>Out-of-Phase Stereo</source>
        <translation>Gegenphasiges Stereo</translation>
    </message>
    <message>
        <source>Apply out-of-phase stereo, which mixes the two channels into their difference and often leaves the voice out?</source>
        <translation>Gegenphasiges Stereo anwenden, das beide Kanäle zu ihrer Differenz mischt und oft die Stimme auslöscht?</translation>
    </message>
    <message>
        <source>RIAA</source>
        <translation>RIAA-Entzerrung</translation>
    </message>
    <message>
        <source>Apply RIAA equalization, which restores the frequency balance of a record played without a phono preamplifier?</source>
        <translation>RIAA-Entzerrung anwenden, die den Frequenzgang einer ohne Phono-Vorverstärker abgespielten Schallplatte wiederherstellt?</translation>
    </message>
    <message>
        <source>Amplify</source>
        <translation>Verstärken</translation>
    </message>
    <message>
        <source>Volume (%)</source>
        <translation>Lautstärke (%)</translation>
    </message>
    <message>
        <source>Percentage invalid.</source>
        <translation>Ungültiger Prozentwert.</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>Peak level (dBFS)</source>
        <translation>Spitzenpegel (dBFS)</translation>
    </message>
    <message>
        <source>Bass and Treble</source>
        <translation>Tiefen und Höhen</translation>
    </message>
    <message>
        <source>Bass (dB)</source>
        <translation>Tiefen (dB)</translation>
    </message>
    <message>
        <source>Treble (dB)</source>
        <translation>Höhen (dB)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Pitch (semitones)</source>
        <translation>Tonhöhe (Halbtöne)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation>Geschwindigkeit (%)</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tempo (%)</source>
        <translation>Tempo (%)</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Decay factor (0 to 1)</source>
        <translation>Abklingfaktor (0 bis 1)</translation>
    </message>
    <message>
        <source>Decay factor invalid.</source>
        <translation>Ungültiger Abklingfaktor.</translation>
    </message>
    <message>
        <source>Delay invalid.</source>
        <translation>Ungültige Verzögerung.</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade-In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Fade-Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Phaser</source>
        <translation>Phaser</translation>
    </message>
    <message>
        <source>Speed (mHz, 100 to 2000)</source>
        <translation>Geschwindigkeit (mHz, 100 bis 2000)</translation>
    </message>
    <message>
        <source>Delay (µs, up to 5000)</source>
        <translation>Verzögerung (µs, bis 5000)</translation>
    </message>
    <message>
        <source>Decay factor (below 0.99)</source>
        <translation>Abklingfaktor (unter 0,99)</translation>
    </message>
    <message>
        <source>Speed invalid.</source>
        <translation>Ungültige Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Flanger</source>
        <translation>Flanger</translation>
    </message>
    <message>
        <source>Depth (ms)</source>
        <translation>Tiefe (ms)</translation>
    </message>
    <message>
        <source>Regeneration (%)</source>
        <translation>Rückkopplung (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Breite (%)</translation>
    </message>
    <message>
        <source>Speed (Hz)</source>
        <translation>Geschwindigkeit (Hz)</translation>
    </message>
    <message>
        <source>Phase (%)</source>
        <translation>Phasenlage (%)</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message>
        <source>Delay (ms, above 20)</source>
        <translation>Verzögerung (ms, über 20)</translation>
    </message>
    <message>
        <source>Depth invalid.</source>
        <translation>Ungültige Tiefe.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>Reverberance (%)</source>
        <translation>Nachhall (%)</translation>
    </message>
    <message>
        <source>High-frequency damping (%)</source>
        <translation>Höhendämpfung (%)</translation>
    </message>
    <message>
        <source>Room size (%)</source>
        <translation>Raumgröße (%)</translation>
    </message>
    <message>
        <source>Stereo depth (%)</source>
        <translation>Stereobreite (%)</translation>
    </message>
    <message>
        <source>Pre-delay (ms)</source>
        <translation>Vorverzögerung (ms)</translation>
    </message>
    <message>
        <source>Wet gain (dB)</source>
        <translation>Effektanteil (dB)</translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation>Tremolo</translation>
    </message>
    <message>
        <source>Depth (%)</source>
        <translation>Tiefe (%)</translation>
    </message>
    <message>
        <source>Compand</source>
        <translation>Kompander</translation>
    </message>
    <message>
        <source>Attack (s)</source>
        <translation>Ansprechzeit (s)</translation>
    </message>
    <message>
        <source>Decay (s)</source>
        <translation>Abklingzeit (s)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Verstärkung (dB)</translation>
    </message>
    <message>
        <source>Initial volume (dB)</source>
        <translation>Anfangslautstärke (dB)</translation>
    </message>
    <message>
        <source>Delay (s)</source>
        <translation>Verzögerung (s)</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Hochpass</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>Tiefpass</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>Bandpass</translation>
    </message>
    <message>
        <source>Band Reject</source>
        <translation>Bandsperre</translation>
    </message>
    <message>
        <source>Bend</source>
        <translation>Tonhöhenverlauf</translation>
    </message>
    <message>
        <source>Start (ms)</source>
        <translation>Anfang (ms)</translation>
    </message>
    <message>
        <source>Bend (cents)</source>
        <translation>Verlauf (Cent)</translation>
    </message>
    <message>
        <source>Start invalid.</source>
        <translation>Ungültiger Anfang.</translation>
    </message>
    <message>
        <source>Cents invalid.</source>
        <translation>Ungültige Cent-Angabe.</translation>
    </message>
    <message>
        <source>DC Shift</source>
        <translation>Gleichspannungsversatz</translation>
    </message>
    <message>
        <source>Shift (of full scale)</source>
        <translation>Versatz (Anteil der Vollaussteuerung)</translation>
    </message>
    <message>
        <source>Limiter gain</source>
        <translation>Begrenzerverstärkung</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Amount (%)</source>
        <translation>Stärke (%)</translation>
    </message>
    <message>
        <source>Biquad Filter</source>
        <translation>Biquad-Filter</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Grafischer Equalizer</translation>
    </message>
    <message>
        <source>Trim Silence</source>
        <translation>Stille abschneiden</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <source>Does the selection hold only the noise to be removed? Its sound is learned as the noise profile, and that noise is then reduced in the whole track.</source>
        <translation>Enthält die Auswahl nur das zu entfernende Rauschen? Ihr Klang wird als Rauschprofil gelernt, und dieses Rauschen wird dann in der ganzen Spur vermindert.</translation>
    </message>
    <message>
        <source>Reduction (0 to 1)</source>
        <translation>Minderung (0 bis 1)</translation>
    </message>
    <message>
        <source>Select a stretch of at least 0.05 seconds that holds only the noise to be removed, then try again.</source>
        <translation>Wählen Sie einen Abschnitt von mindestens 0,05 Sekunden aus, der nur das zu entfernende Rauschen enthält, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 files cannot have the sample rate %2 Hz. Choose one of these rates: %3 Hz.</source>
        <translation>%1-Dateien können nicht die Abtastrate %2 Hz haben. Wählen Sie eine dieser Raten: %3 Hz.</translation>
    </message>
    <message>
        <source>MP3 files cannot have %1 channels. Choose Mono or Stereo, or another format.</source>
        <translation>MP3-Dateien können keine %1 Kanäle haben. Wählen Sie Mono oder Stereo oder ein anderes Format.</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: there is not enough space in the folder &quot;%2&quot;, which has %3 free. Nothing was saved. Free some space or choose another folder.</source>
        <translation>Die Datei „%1“ konnte nicht vollständig geschrieben werden: Im Ordner „%2“ ist nicht genug Platz, dort sind %3 frei. Es wurde nichts gespeichert. Schaffen Sie Platz oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Choose a name that ends in .wav, .m4a, .mp3, .flac, .ogg or .opus.</source>
        <translation>Wählen Sie einen Namen, der auf .wav, .m4a, .mp3, .flac, .ogg oder .opus endet.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not written, because a name without an extension does not say which format to write. %2</source>
        <translation>Die Datei „%1“ wurde nicht geschrieben, weil ein Name ohne Endung nicht sagt, welches Format geschrieben werden soll. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not written, because Tarnvale cannot write audio files with the extension &quot;.%2&quot;. %3</source>
        <translation>Die Datei „%1“ wurde nicht geschrieben, weil Tarnvale keine Audiodateien mit der Endung „.%2“ schreiben kann. %3</translation>
    </message>
    <message>
        <source>in the desktop&apos;s sound settings (Sound Preferences on the toolbar opens them), then record again.</source>
        <translation>in den Toneinstellungen der Arbeitsumgebung (Toneinstellungen in der Werkzeugleiste öffnet sie) und nehmen Sie dann erneut auf.</translation>
    </message>
    <message>
        <source>Could not start recording: no file can be written in the working folder %1. Free some space on its disk or make it writable, then record again.</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: Im Arbeitsordner %1 kann keine Datei geschrieben werden. Schaffen Sie Platz auf seinem Datenträger oder machen Sie ihn beschreibbar und nehmen Sie dann erneut auf.</translation>
    </message>
    <message>
        <source>Could not start recording: no sound input was found. Connect a microphone, or choose an input </source>
        <translation>Die Aufnahme konnte nicht gestartet werden: Es wurde kein Toneingang gefunden. Schließen Sie ein Mikrofon an oder wählen Sie einen Eingang </translation>
    </message>
    <message>
        <source>Could not start recording from the default input &quot;%1&quot;. Choose another input </source>
        <translation>Die Aufnahme vom Standardeingang „%1“ konnte nicht gestartet werden. Wählen Sie einen anderen Eingang </translation>
    </message>
    <message>
        <source>It is a WAV file larger than %1, whose header cannot tell how long it is.</source>
        <translation>Es ist eine WAV-Datei über %1, deren Kopf ihre Länge nicht angeben kann.</translation>
    </message>
    <message>
        <source>Select an audio file.</source>
        <translation>Wählen Sie eine Audiodatei aus.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened. </source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden. </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: it holds no audio that Tarnvale can read.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: Sie enthält keinen Ton, den Tarnvale lesen kann.</translation>
    </message>
    <message>
        <source>This document starts empty: the silent file could not be written in the working folder %1. Open a file or record instead.</source>
        <translation>Dieses Dokument beginnt leer: Die stille Datei konnte im Arbeitsordner %1 nicht geschrieben werden. Öffnen Sie stattdessen eine Datei oder nehmen Sie auf.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No sound settings program was found. Install pavucontrol (sudo apt-get install pavucontrol) and try again.</source>
        <translation>Es wurde kein Programm für die Toneinstellungen gefunden. Installieren Sie pavucontrol (sudo apt-get install pavucontrol) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sound settings program %1 could not be started.</source>
        <translation>Das Programm für die Toneinstellungen %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The mix clipped: 1 sample of the sum was louder than full scale and was cut off.</source>
        <translation>Die Mischung übersteuert: 1 Abtastwert der Summe war lauter als die Vollaussteuerung und wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>The mix clipped: %1 samples of the sum were louder than full scale and were cut off.</source>
        <translation>Die Mischung übersteuert: %1 Abtastwerte der Summe waren lauter als die Vollaussteuerung und wurden abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The track would last %1, longer than %2, the longest track Tarnvale can edit.</source>
        <translation>Die Spur würde %1 dauern, länger als %2, die längste Spur, die Tarnvale bearbeiten kann.</translation>
    </message>
    <message>
        <source>This needs %1 of free space in the working folder and %2 must stay free, but only %3 are free.</source>
        <translation>Dafür werden %1 freier Platz im Arbeitsordner benötigt, und %2 müssen frei bleiben, es sind aber nur %3 frei.</translation>
    </message>
    <message>
        <source>its conversion was stopped after %1, when the working folder had no more room than the %2 that must stay free.</source>
        <translation>Ihre Umwandlung wurde nach %1 beendet, als der Arbeitsordner nicht mehr Platz hatte als die %2, die frei bleiben müssen.</translation>
    </message>
    <message>
        <source>It announces %1 of audio but holds more: %2</source>
        <translation>Sie gibt %1 Ton an, enthält aber mehr: %2</translation>
    </message>
    <message>
        <source>It holds more audio than the working folder has room for: %1</source>
        <translation>Sie enthält mehr Ton, als im Arbeitsordner Platz hat: %1</translation>
    </message>
    <message>
        <source>The audio is longer than %1, the longest track Tarnvale can edit.</source>
        <translation>Der Ton ist länger als %1, die längste Spur, die Tarnvale bearbeiten kann.</translation>
    </message>
    <message>
        <source>The working file %1 is gone.</source>
        <translation>Die Arbeitsdatei %1 ist verschwunden.</translation>
    </message>
    <message>
        <source>The working file %1 is no longer a regular file, so Tarnvale does not read it.</source>
        <translation>Die Arbeitsdatei %1 ist keine gewöhnliche Datei mehr, daher liest Tarnvale sie nicht.</translation>
    </message>
    <message>
        <source>The working folder was made again.</source>
        <translation>Der Arbeitsordner wurde neu angelegt.</translation>
    </message>
    <message>
        <source>The folder %1 was removed while Tarnvale was running and has been made again. The files of the tracks that were in it are gone.</source>
        <translation>Der Ordner %1 wurde entfernt, während Tarnvale lief, und wurde neu angelegt. Die Dateien der Spuren, die darin lagen, sind verloren.</translation>
    </message>
    <message>
        <source> The command was stopped, and nothing was changed.</source>
        <translation> Der Befehl wurde abgebrochen, und nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Biquad-Filter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Select Ra&amp;nge…</source>
        <translation>&amp;Bereich auswählen …</translation>
    </message>
    <message>
        <source>Tarnvale &amp;Help</source>
        <translation>Tarnvale-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tarnvale H&amp;ome Page</source>
        <translation>Tarnvale-&amp;Website</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The help page %1 was not found: Tarnvale may not be installed completely. Install it again to have it back.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden: Tarnvale ist vielleicht nicht vollständig installiert. Installieren Sie es erneut, um sie zurückzubekommen.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no program is set to open web pages. Choose one in the desktop&apos;s settings, or open the file in a browser.</source>
        <translation>Die Hilfeseite %1 ließ sich nicht öffnen: Kein Programm ist zum Öffnen von Webseiten eingestellt. Wählen Sie eines in den Einstellungen der Arbeitsumgebung, oder öffnen Sie die Datei in einem Browser.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2 (no longer there)</source>
        <translation>%1 — %2 (nicht mehr vorhanden)</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <source>The copied audio (%1) was converted to the track&apos;s form (%2).</source>
        <translation>Der kopierte Ton (%1) wurde in die Form der Spur umgewandelt (%2).</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <source>of its %1 channels the track keeps the first %2</source>
        <translation>von seinen %1 Kanälen behält die Spur die ersten %2</translation>
    </message>
    <message>
        <source>its rate of %1 Hz was converted to %2 Hz, as a track has %3 to %4 Hz</source>
        <translation>seine Abtastrate von %1 Hz wurde in %2 Hz umgewandelt, da eine Spur %3 bis %4 Hz hat</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was converted: %2.</source>
        <translation>Die Datei „%1“ wurde umgewandelt: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>ffmpeg said: &quot;%1&quot;.</source>
        <translation>ffmpeg meldete: „%1“.</translation>
    </message>
    <message>
        <source>Check that it is an audio file and whole (a download or copy may have stopped early); if another program plays it, save it from there as WAV or FLAC and open that.</source>
        <translation>Prüfen Sie, ob es eine Audiodatei und vollständig ist (ein Download oder eine Kopie kann vorzeitig abgebrochen sein); spielt ein anderes Programm sie ab, speichern Sie sie dort als WAV oder FLAC und öffnen Sie diese Datei.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 was not run, and nothing was changed.</source>
        <translation>%1 wurde nicht ausgeführt, und es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>To make room, delete or move files on the disk that holds the working folder %1, or close the windows of tracks you no longer need (closing removes their files from the working folder), then try again.</source>
        <translation>Um Platz zu schaffen, löschen oder verschieben Sie Dateien auf dem Datenträger mit dem Arbeitsordner %1, oder schließen Sie die Fenster von Spuren, die Sie nicht mehr brauchen (beim Schließen werden ihre Dateien aus dem Arbeitsordner entfernt), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 Hz, 1 channel, %2-bit</source>
        <translation>%1 Hz, 1 Kanal, %2 Bit</translation>
    </message>
    <message>
        <source>%1 Hz, %2 channels, %3-bit</source>
        <translation>%1 Hz, %2 Kanäle, %3 Bit</translation>
    </message>
    <message>
        <source>Export Re&amp;gions…</source>
        <translation>Be&amp;reiche exportieren…</translation>
    </message>
    <message>
        <source>Add &amp;Marker</source>
        <translation>&amp;Marke setzen</translation>
    </message>
    <message>
        <source>Rename Mar&amp;ker…</source>
        <translation>Mar&amp;ke umbenennen…</translation>
    </message>
    <message>
        <source>Remo&amp;ve Marker</source>
        <translation>Marke ent&amp;fernen</translation>
    </message>
    <message>
        <source>Go to First Marker</source>
        <translation>Zur ersten Marke</translation>
    </message>
    <message>
        <source>Go to Last Marker</source>
        <translation>Zur letzten Marke</translation>
    </message>
    <message>
        <source>Go to Previous Marker</source>
        <translation>Zur vorigen Marke</translation>
    </message>
    <message>
        <source>Go to Next Marker</source>
        <translation>Zur nächsten Marke</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Decibels</source>
        <translation>&amp;Dezibel</translation>
    </message>
    <message>
        <source>Zoom &amp;In Vertically</source>
        <translation>Senkrecht ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out Vertically</source>
        <translation>Senkrecht ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Vertical Zoom</source>
        <translation>Senkrechten Zoom &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Wellenform</translation>
    </message>
    <message>
        <source>S&amp;pectrogram</source>
        <translation>S&amp;pektrogramm</translation>
    </message>
    <message>
        <source>Loudness…</source>
        <translation>Lautheit…</translation>
    </message>
    <message>
        <source>Split at Markers</source>
        <translation>An den Marken teilen</translation>
    </message>
    <message>
        <source>Remove Clicks…</source>
        <translation>Knackser entfernen…</translation>
    </message>
    <message>
        <source>Remove Clipping…</source>
        <translation>Übersteuerung entfernen…</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>&amp;Amplitude</source>
        <translation>&amp;Amplitude</translation>
    </message>
    <message>
        <source>Dropping the oldest undo step of %1 frees %2.</source>
        <translation>Das Verwerfen des ältesten Rückgängig-Schritts von %1 gibt %2 frei.</translation>
    </message>
    <message>
        <source>Dropping the %1 oldest undo steps of %2 frees %3.</source>
        <translation>Das Verwerfen der %1 ältesten Rückgängig-Schritte von %2 gibt %3 frei.</translation>
    </message>
    <message>
        <source>The disk of the working folder is too full for this step.</source>
        <translation>Der Datenträger des Arbeitsordners ist für diesen Schritt zu voll.</translation>
    </message>
    <message>
        <source>Undo can then no longer go back to before them.</source>
        <translation>Rückgängig kann danach nicht mehr hinter sie zurückgehen.</translation>
    </message>
    <message>
        <source>Drop Undo Steps</source>
        <translation>Rückgängig-Schritte verwerfen</translation>
    </message>
    <message>
        <source>Marker %1</source>
        <translation>Marke %1</translation>
    </message>
    <message>
        <source>There is no marker at or before the play position.</source>
        <translation>An oder vor der Wiedergabeposition steht keine Marke.</translation>
    </message>
    <message>
        <source>The track was not split: no marker lies inside it, so it would stay one part. Set markers where the parts are to begin.</source>
        <translation>Die Spur wurde nicht geteilt: In ihr liegt keine Marke, sie bliebe also ein Teil. Setzen Sie Marken dort, wo die Teile beginnen sollen.</translation>
    </message>
    <message>
        <source>Window (ms)</source>
        <translation>Fenster (ms)</translation>
    </message>
    <message>
        <source>Window overlap (%)</source>
        <translation>Fensterüberlappung (%)</translation>
    </message>
    <message>
        <source>Remove Clicks</source>
        <translation>Knackser entfernen</translation>
    </message>
    <message>
        <source>Threshold (lower finds more clicks)</source>
        <translation>Schwelle (niedriger findet mehr Knackser)</translation>
    </message>
    <message>
        <source>Burst fusion</source>
        <translation>Zusammenfassen von Serien</translation>
    </message>
    <message>
        <source>Remove Clipping</source>
        <translation>Übersteuerung entfernen</translation>
    </message>
    <message>
        <source>Threshold (lower finds more clipping)</source>
        <translation>Schwelle (niedriger findet mehr Übersteuerung)</translation>
    </message>
    <message>
        <source>Histogram size</source>
        <translation>Histogrammgröße</translation>
    </message>
    <message>
        <source>%1 LUFS, loudness range %2 LU, true peak %3 dBTP</source>
        <translation>%1 LUFS, Lautheitsbereich %2 LU, True Peak %3 dBTP</translation>
    </message>
    <message>
        <source>The loudness of the selection cannot be measured: it is silent, or shorter than 0.4 seconds. Select more of the track and try again.</source>
        <translation>Die Lautheit der Auswahl kann nicht gemessen werden: Sie ist still oder kürzer als 0,4 Sekunden. Wählen Sie mehr von der Spur aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The loudness of the track cannot be measured: it is silent, or shorter than 0.4 seconds.</source>
        <translation>Die Lautheit der Spur kann nicht gemessen werden: Sie ist still oder kürzer als 0,4 Sekunden.</translation>
    </message>
    <message>
        <source>The loudness could not be normalized. The track is unchanged.</source>
        <translation>Die Lautheit konnte nicht normalisiert werden. Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source>Before: %1. After: %2.</source>
        <translation>Vorher: %1. Nachher: %2.</translation>
    </message>
    <message>
        <source>The loudness was normalized.</source>
        <translation>Die Lautheit wurde normalisiert.</translation>
    </message>
    <message>
        <source>The target could not be met.</source>
        <translation>Das Ziel konnte nicht erreicht werden.</translation>
    </message>
    <message>
        <source>The target was %1 LUFS with a true peak of at most %2 dBTP. The result was kept: Undo takes it back.</source>
        <translation>Das Ziel war %1 LUFS mit einem True Peak von höchstens %2 dBTP. Das Ergebnis wurde behalten: Rückgängig nimmt es zurück.</translation>
    </message>
    <message>
        <source>The normalized audio could not be measured. The track is unchanged.</source>
        <translation>Der normalisierte Ton konnte nicht gemessen werden. Die Spur ist unverändert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: its markers could not be added to it as cue points. Nothing was saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: Ihre Marken konnten ihr nicht als Cue-Punkte hinzugefügt werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Replace the files that are already there?</source>
        <translation>Die Dateien ersetzen, die schon dort sind?</translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; already holds %n of the files to be written: %2. Replacing them loses what they hold.</source>
        <translation>
            <numerusform>Der Ordner „%1“ enthält schon %n der zu schreibenden Dateien: %2. Beim Ersetzen geht verloren, was sie enthält.</numerusform>
            <numerusform>Der Ordner „%1“ enthält schon %n der zu schreibenden Dateien: %2. Beim Ersetzen geht verloren, was sie enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be replaced: a folder has its name.</source>
        <translation>Die Datei „%1“ konnte nicht ersetzt werden: Ein Ordner trägt ihren Namen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written in the folder &quot;%2&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht in den Ordner „%2“ geschrieben werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be replaced.</source>
        <translation>Die Datei „%1“ konnte nicht ersetzt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n region(s) could not be written:</source>
        <translation>
            <numerusform>%n Bereich konnte nicht geschrieben werden:</numerusform>
            <numerusform>%n Bereiche konnten nicht geschrieben werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other %n were written to the folder &quot;%1&quot;.</source>
        <translation>
            <numerusform>Der andere wurde in den Ordner „%1“ geschrieben.</numerusform>
            <numerusform>Die anderen %n wurden in den Ordner „%1“ geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export stopped</source>
        <translation>Export angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n region(s) had been written to the folder &quot;%1&quot; when the export was cancelled.</source>
        <translation>
            <numerusform>%n Bereich war in den Ordner „%1“ geschrieben, als der Export abgebrochen wurde.</numerusform>
            <numerusform>%n Bereiche waren in den Ordner „%1“ geschrieben, als der Export abgebrochen wurde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message numerus="yes">
        <source>%n region(s) saved in the folder &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Bereich im Ordner „%1“ gespeichert.</numerusform>
            <numerusform>%n Bereiche im Ordner „%1“ gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 – start</source>
        <translation>%1 – Anfang</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>There are no regions to export: no marker lies before the end of the track. Set a marker where each region begins.</source>
        <translation>Es gibt keine Bereiche zu exportieren: Vor dem Ende der Spur liegt keine Marke. Setzen Sie eine Marke dort, wo jeder Bereich beginnt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to. Choose another folder.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is emptied at every start of Tarnvale, so the export would be lost. Choose another folder.</source>
        <translation>Der Ordner „%1“ wird bei jedem Start von Tarnvale geleert, der Export ginge also verloren. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Linear amplitude, zoomed %1 times: the edges stand for %2 of full scale</source>
        <translation>Lineare Amplitude, %1-fach vergrößert: Die Ränder stehen für %2 der Vollaussteuerung</translation>
    </message>
    <message>
        <source>Amplitude in decibels, zoomed %1 times: the edges stand for %2 dBFS, the centre line for %3 dBFS</source>
        <translation>Amplitude in Dezibel, %1-fach vergrößert: Die Ränder stehen für %2 dBFS, die Mittellinie für %3 dBFS</translation>
    </message>
    <message>
        <source>The disk that holds the working folder filled up while the command wrote, so the track is unchanged.</source>
        <translation>Der Datenträger des Arbeitsordners wurde voll, während der Befehl schrieb; die Spur ist daher unverändert.</translation>
    </message>
</context>
<context>
    <name>Region_Export_Dialog</name>
    <message>
        <source>Export Regions</source>
        <translation>Bereiche exportieren</translation>
    </message>
    <message>
        <source>Each stretch from a marker to the next is written to a file named after its marker, with the track&apos;s tags and the marker&apos;s name as its title.</source>
        <translation>Jeder Abschnitt von einer Marke bis zur nächsten wird in eine Datei geschrieben, die nach seiner Marke heißt, mit den Tags der Spur und dem Namen der Marke als Titel.</translation>
    </message>
    <message>
        <source>Also export the audio before the first marker</source>
        <translation>Auch den Ton vor der ersten Marke exportieren</translation>
    </message>
    <message>
        <source>Also export the audio before the first marker, as &quot;%1&quot;</source>
        <translation>Auch den Ton vor der ersten Marke exportieren, als „%1“</translation>
    </message>
    <message>
        <source>Export Regions to Folder</source>
        <translation>Bereiche in einen Ordner exportieren</translation>
    </message>
</context>
<context>
    <name>Spectrogram_Plot</name>
    <message>
        <source>The spectrogram could not be computed.</source>
        <translation>Das Spektrogramm konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
</context>
<context>
    <name>Tool_Progress_Window</name>
    <message>
        <source>Running %1…</source>
        <translation>%1 läuft …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>Track_Readout</name>
    <message>
        <source>Track readout</source>
        <translation>Spuranzeige</translation>
    </message>
    <message>
        <source>Peak meter</source>
        <translation>Spitzenpegelanzeige</translation>
    </message>
    <message>
        <source>Position: %1</source>
        <translation>Wiedergabeposition: %1</translation>
    </message>
    <message>
        <source>Selection: %1 to %2</source>
        <translation>Auswahl: %1 bis %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>No track is loaded.</source>
        <translation>Keine Spur geladen.</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>Output meter</source>
        <translation>Ausgangspegel</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>Nothing can be played: no sound output is available.</source>
        <translation>Es kann nichts wiedergegeben werden: Keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>Nothing can be played: the track could not be read.</source>
        <translation>Es kann nichts wiedergegeben werden: Die Spur konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Playback cannot go on: no sound output is available.</source>
        <translation>Die Wiedergabe kann nicht weitergehen: Keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>Playback stopped: the sound output went away.</source>
        <translation>Die Wiedergabe wurde beendet: Die Tonausgabe ist verschwunden.</translation>
    </message>
    <message>
        <source>The recording stopped at %1, the longest track Tarnvale can edit. What was recorded until then is the track.</source>
        <translation>Die Aufnahme wurde bei %1 beendet, der längsten Spur, die Tarnvale bearbeiten kann. Was bis dahin aufgenommen wurde, ist die Spur.</translation>
    </message>
    <message>
        <source>The recording stopped because the working folder %1 is full or cannot be written to. Free some space on its disk before recording again.</source>
        <translation>Die Aufnahme wurde beendet, weil der Arbeitsordner %1 voll oder nicht beschreibbar ist. Schaffen Sie Platz auf seinem Datenträger, bevor Sie erneut aufnehmen.</translation>
    </message>
    <message>
        <source>Nothing was recorded; the track is unchanged.</source>
        <translation>Es wurde nichts aufgenommen; die Spur ist unverändert.</translation>
    </message>
    <message>
        <source>The take is shorter than what was recorded: only its first %1 seconds could be written.</source>
        <translation>Die Aufnahme ist kürzer als das Aufgenommene: Nur ihre ersten %1 Sekunden konnten geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>View_Amplitude_Rule</name>
    <message>
        <source>Amplitude scale</source>
        <translation>Amplitudenskala</translation>
    </message>
</context>
<context>
    <name>View_Audio_Wave</name>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>No Audio Loaded</source>
        <translation>Kein Ton geladen</translation>
    </message>
    <message>
        <source>Waveform, %1</source>
        <translation>Wellenform, %1</translation>
    </message>
    <message>
        <source>No track is loaded.</source>
        <translation>Keine Spur geladen.</translation>
    </message>
    <message>
        <source>Position: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>%1, nothing selected</source>
        <translation>%1, nichts ausgewählt</translation>
    </message>
    <message>
        <source>%1, selection: %2 to %3 (%4)</source>
        <translation>%1, Auswahl: %2 bis %3 (%4)</translation>
    </message>
</context>
<context>
    <name>View_Time_Rule</name>
    <message>
        <source>Time ruler</source>
        <translation>Zeitlineal</translation>
    </message>
    <message>
        <source>Rename Marker…</source>
        <translation>Marke umbenennen…</translation>
    </message>
    <message>
        <source>Remove Marker</source>
        <translation>Marke entfernen</translation>
    </message>
</context>
<context>
    <name>Waveform_Plot</name>
    <message>
        <source>Waveform plot</source>
        <translation>Wellenformdarstellung</translation>
    </message>
</context>
<context>
    <name>Window_Equalizer</name>
    <message>
        <source>%1 Hz (dB)</source>
        <translation>%1 Hz (dB)</translation>
    </message>
    <message>
        <source>Width (Q)</source>
        <translation>Breite (Q)</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Grafischer Equalizer</translation>
    </message>
</context>
<context>
    <name>Window_Loudness</name>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Measured on the selection (EBU R128):</source>
        <translation>Gemessen an der Auswahl (EBU R128):</translation>
    </message>
    <message>
        <source>Measured on the whole track (EBU R128):</source>
        <translation>Gemessen an der ganzen Spur (EBU R128):</translation>
    </message>
    <message>
        <source>Integrated loudness</source>
        <translation>Integrierte Lautheit</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>Loudness range</source>
        <translation>Lautheitsbereich</translation>
    </message>
    <message>
        <source>%1 LU</source>
        <translation>%1 LU</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True Peak</translation>
    </message>
    <message>
        <source>%1 dBTP</source>
        <translation>%1 dBTP</translation>
    </message>
    <message>
        <source>Normalize to</source>
        <translation>Normalisieren auf</translation>
    </message>
    <message>
        <source>Podcast (−16 LUFS)</source>
        <translation>Podcast (−16 LUFS)</translation>
    </message>
    <message>
        <source>Broadcast (−23 LUFS, EBU R128)</source>
        <translation>Rundfunk (−23 LUFS, EBU R128)</translation>
    </message>
    <message>
        <source>Streaming (−14 LUFS)</source>
        <translation>Streaming (−14 LUFS)</translation>
    </message>
    <message>
        <source>Typed value</source>
        <translation>Eingegebener Wert</translation>
    </message>
    <message>
        <source>Target (LUFS)</source>
        <translation>Ziel (LUFS)</translation>
    </message>
    <message>
        <source>True-peak ceiling (dBTP)</source>
        <translation>True-Peak-Obergrenze (dBTP)</translation>
    </message>
    <message>
        <source>The target &quot;%1&quot; is not a loudness from %2 to %3 LUFS.</source>
        <translation>Das Ziel „%1“ ist keine Lautheit von %2 bis %3 LUFS.</translation>
    </message>
    <message>
        <source>The true-peak ceiling &quot;%1&quot; is not a level from %2 to %3 dBTP.</source>
        <translation>Die True-Peak-Obergrenze „%1“ ist kein Pegel von %2 bis %3 dBTP.</translation>
    </message>
</context>
<context>
    <name>Window_Multiple_Tracks</name>
    <message>
        <source> Nothing was opened.</source>
        <translation> Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The tracks could not be mixed: no audio was written. Nothing was opened.</source>
        <translation>Die Spuren konnten nicht gemischt werden: Es wurde kein Ton geschrieben. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>Lower the volume of the tracks that overlap before mixing again.</source>
        <translation>Verringern Sie die Lautstärke der sich überlappenden Spuren, bevor Sie erneut mischen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mischpult</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Start (seconds)</source>
        <translation>Anfang (Sekunden)</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Anfang setzen</translation>
    </message>
    <message>
        <source>The track cannot be played: no sound output could be opened.</source>
        <translation>Die Spur kann nicht wiedergegeben werden: Es konnte keine Tonausgabe geöffnet werden.</translation>
    </message>
    <message>
        <source>There must remain at least 2 tracks to mix.</source>
        <translation>Zum Mischen müssen mindestens 2 Spuren bleiben.</translation>
    </message>
    <message>
        <source>The start must be a whole number of seconds from 0 to %1 (24 hours).</source>
        <translation>Der Anfang muss eine ganze Zahl von Sekunden zwischen 0 und %1 (24 Stunden) sein.</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <source>The tracks differ in form: the mix has %1, each track converted to it.</source>
        <translation>Die Spuren haben verschiedene Formen: Die Mischung hat %1, jede Spur wurde in diese Form umgewandelt.</translation>
    </message>
</context>
<context>
    <name>Window_Rename_Marker</name>
    <message>
        <source>Rename Marker</source>
        <translation>Marke umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type a name for the marker.</source>
        <translation>Geben Sie einen Namen für die Marke ein.</translation>
    </message>
</context>
<context>
    <name>Window_Select_Range</name>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The start lies beyond the end of the track, which is %1 long.</source>
        <translation>Der Anfang liegt hinter dem Ende der Spur, die %1 lang ist.</translation>
    </message>
    <message>
        <source>The end must come after the start.</source>
        <translation>Das Ende muss nach dem Anfang liegen.</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the field named in &quot;The %1 ... is not a time&quot;</comment>
        <translation>Der Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the field named in &quot;The %1 ... is not a time&quot;</comment>
        <translation>Das Ende</translation>
    </message>
</context>
<context>
    <name>Window_Silence_Insert</name>
    <message>
        <source>Length (ms)</source>
        <translation>Länge (ms)</translation>
    </message>
    <message>
        <source>Length invalid.</source>
        <translation>Ungültige Länge.</translation>
    </message>
    <message>
        <source>Silence Insert</source>
        <translation>Stille einfügen</translation>
    </message>
</context>
<context>
    <name>Window_Silence_Trim</name>
    <message>
        <source>Trim the start</source>
        <translation>Am Anfang abschneiden</translation>
    </message>
    <message>
        <source>Trim the end</source>
        <translation>Am Ende abschneiden</translation>
    </message>
    <message>
        <source>Trim both ends</source>
        <translation>An beiden Enden abschneiden</translation>
    </message>
    <message>
        <source>Shortest sound (ms)</source>
        <translation>Kürzester Ton (ms)</translation>
    </message>
    <message>
        <source>Duration invalid.</source>
        <translation>Ungültige Dauer.</translation>
    </message>
    <message>
        <source>Silence Trim</source>
        <translation>Stille abschneiden</translation>
    </message>
</context>
<context>
    <name>Window_Split_Silence</name>
    <message>
        <source>Split on Silence</source>
        <translation>An Stille teilen</translation>
    </message>
    <message>
        <source>Sound that starts a part (seconds)</source>
        <translation>Ton, der einen Teil beginnt (Sekunden)</translation>
    </message>
    <message>
        <source>Silence that ends a part (seconds)</source>
        <translation>Stille, die einen Teil beendet (Sekunden)</translation>
    </message>
    <message>
        <source>Silence threshold (%)</source>
        <translation>Stilleschwelle (%)</translation>
    </message>
    <message>
        <source>Minimum duration invalid.</source>
        <translation>Ungültige Mindestdauer.</translation>
    </message>
    <message>
        <source>Maximum duration invalid.</source>
        <translation>Ungültige Höchstdauer.</translation>
    </message>
</context>
</TS>

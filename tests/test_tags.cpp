// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog starts at the track's own form and its source's format, the name's
// extension and the format agree, and a source's tags go through edits, the crash
// journal and the dialog into the exported file.
#include "Test_Kit.h"

#include "app/Command_Actions.h"
#include "app/Document.h"
#include "document/Recovery_Journal.h"
#include "media/Export_Dialog.h"
#include "media/Track_Opening.h"
#include "platform/Parameter_Dialog.h"
#include "tools/Regular_Files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

namespace {
// The title holds "=", ";" and "#" and the artist letters outside ASCII, so a step that splits the
// text at the wrong sign or loses the encoding fails the comparison with this map.
const Media_Tags Song_Tags = {{"title", "Night = Day; #2"}, {"artist", "Ünï Artist"}, {"album", "The Album"},
                              {"track", "3"},  {"date", "2021"},  {"genre", "Folk"},  {"comment", "Line one"}};

// Gives ffmpeg two arguments for each tag, "-metadata" and "key=value". ffmpeg takes the first "="
// as the separator, so "title=Night = Day; #2" keeps the second one in the value.
QStringList Tag_Words(const Media_Tags& tags)
{
    QStringList words;
    for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
        words << "-metadata" << tag.key() + "=" + tag.value();
    return words;
}

// A 2 s tone written by ffmpeg: `encoding` its words after the input.
QString Make_Source(const QString& name, const QStringList& encoding, const Media_Tags& tags = {})
{
    const QString path = QDir::homePath() + "/inputs/" + name;
    QDir().mkpath(QFileInfo(path).path());
    // ffmpeg is run without -y, so it would not simply overwrite a file left from an earlier row
    // or run.
    QFile::remove(path);
    // The order counts: words before -i describe the input, words after it the output. With an
    // empty `encoding` ffmpeg picks the encoder from the extension of `path`.
    kit::Run("ffmpeg", QStringList{"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=2"} + encoding +
                           Tag_Words(tags) + QStringList{path});
    return path;
}

// The file's tags as ffprobe reads them, container and audio stream together.
Media_Tags Probed_Tags(const QString& path)
{
    const QString json = kit::Run("ffprobe", {"-v", "quiet", "-show_entries", "format_tags:stream_tags", "-of", "json",
                                              path});
    // Output that is not JSON gives an empty object here and so an empty map at the end, which the
    // caller's comparison then reports.
    const QJsonObject probe = QJsonDocument::fromJson(json.toUtf8()).object();
    Media_Tags tags;
    // Formats differ in where they keep tags: MP3 and FLAC show them on the container, Ogg on the
    // audio stream. Both places are read, so one comparison serves every format.
    const QJsonObject container = probe.value("format").toObject().value("tags").toObject();
    const QJsonObject stream = probe.value("streams").toArray().at(0).toObject().value("tags").toObject();
    // Keys are compared in lower case, since a file may spell "title" as "TITLE". Keys outside
    // Kept_Tag_Keys are left out. The stream comes second, so its value wins when both places have
    // the same key.
    for (const QJsonObject& object : {container, stream})
        for (auto tag = object.begin(); tag != object.end(); ++tag)
            if (Kept_Tag_Keys().contains(tag.key().toLower()))
                tags.insert(tag.key().toLower(), tag.value().toString());
    return tags;
}

QString Probe(const QString& path)
{
    // Without an output file ffmpeg prints what it found in the input and then ends with an error.
    // That printed description is the result here, with pieces such as "Audio: flac" in it.
    return kit::Run("ffmpeg", {"-hide_banner", "-i", path});
}

// Runs Tools > Whole Track > Amplify at 50 %: an effect that sox writes a new file for.
void Amplify(Document* d)
{
    bool asked = false;
    // The answer has to be in place before the menu command is triggered, because the dialog
    // appears while the trigger is still running. A dialog of another type is turned down with
    // false and leaves `asked` unset.
    kit::Answers().Next_Dialog([&asked](QDialog* dialog) {
        auto* form = dynamic_cast<Parameter_Dialog*>(dialog);
        if (!form)
            return false;
        // `asked` becomes true only if Fill_Controls returns an empty result, so a control that
        // could not be filled fails the check below even though OK is still pressed.
        asked = kit::Fill_Controls(form, {{"textPercentage", "50"}}).isEmpty();
        form->findChild<QPushButton*>("btnOK")->click();
        return true;
    });
    const qint64 before = d->Track().History_Length();
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupAmplifyEntireTrack");
    // A failed check returns from Amplify only. The test is marked as failed, but its caller goes
    // on with the next line.
    QVERIFY2(asked, "the amplify dialog was not answered");
    // The effect must add exactly one history step. This shows that a new working file was really
    // made before the callers look at the tags again.
    QCOMPARE(d->Track().History_Length(), before + 1);
}

// Runs the export dialog of the document: `act` looks at it and sets it, then OK goes on
// to the save panel, answered with `path` (empty: cancelled). False when it did not show.
bool Run_Export(Document* d, const QString& path, const std::function<void(Export_Dialog*)>& act,
                bool* saved = nullptr)
{
    bool shown = false;
    // Both answers are queued before the toolbar action is triggered. The handler below captures
    // locals by reference, so it has to run before this function returns.
    kit::Answer_Save_Panel(path);
    kit::Answer_Dialog<Export_Dialog>([&](Export_Dialog* dialog) {
        shown = true;
        act(dialog);
        dialog->OnUserOK();
        // The result is read after OK and before Cancel. `saved` keeps the caller's value when the
        // dialog never showed.
        if (saved)
            *saved = dialog->b_Saved;
        // Ends the dialog also when OK did not, for example after a cancelled save panel or a
        // refused format.
        dialog->OnUserCancel();
    });
    d->Commands().Button(Toolbar_Action::Save)->trigger();
    // True tells only that the dialog came up. Whether a file was written is for `saved`, the
    // alerts or the file itself to show.
    return shown;
}
}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows for the slot of the same name, which then runs once for each row; initTestCase
// runs once before them all and cleanup after each row.
class Test_Tags : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Out = QDir::homePath() + "/exports";
        // Exports of an earlier run are removed, so a file found here later was written by this
        // run.
        QDir(m_Out).removeRecursively();
        QDir().mkpath(m_Out);
    }
    void cleanup() { kit::Answers().Check_All_Used(); }

    // The rate, channels and resolution come from the working file's header, whatever
    // form the conversion gave it; the format and the bit rate from the source.
    void the_dialog_starts_at_the_track_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("bitrate");   // empty: the format has none
        QTest::newRow("8 kHz mono WAV") << "speech.wav" << QStringList{"-ar", "8000", "-ac", "1", "-c:a", "pcm_s16le"}
                                        << "WAV" << "";
        QTest::newRow("24-bit 96 kHz FLAC") << "deep.flac"
                                            << QStringList{"-ar", "96000", "-ac", "2", "-sample_fmt", "s32"} << "FLAC"
                                            << "";
        // The source is encoded at 128k but 192k is expected, so the row fails if the dialog takes
        // over the bit rate of the file itself.
        QTest::newRow("MP3") << "song.mp3" << QStringList{"-b:a", "128k"} << "MP3" << "192k";
        QTest::newRow("M4A") << "song.m4a" << QStringList{"-c:a", "aac"} << "M4A" << "192k";
        QTest::newRow("Ogg Vorbis") << "song.ogg" << QStringList{"-c:a", "libvorbis"} << "Ogg Vorbis" << "VBR";
        QTest::newRow("Opus") << "song.opus" << QStringList{"-c:a", "libopus"} << "Opus" << "128k";
        // The source can be opened but its format is not in the export list, so the dialog falls
        // back to WAV and the suggested name becomes "song.wav".
        QTest::newRow("AIFF, which is not written: WAV") << "song.aiff" << QStringList{} << "WAV" << "";
    }
    void the_dialog_starts_at_the_track()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, encoding);
        QFETCH(QString, format);
        QFETCH(QString, bitrate);
        Document* d = kit::Open_Document(Make_Source(name, encoding));
        // A failed check returns from the test early; the guard deletes the document on that path
        // too.
        const auto close = qScopeGuard([d] { delete d; });
        // The expected rate, channels and resolution are read from the working file and not from
        // the row, so the test holds whatever form the conversion chose.
        const Sound_File_Facts working = Probe_Sound_File(d->Track().Current_File());
        QVERIFY(working.readable);
        // The format word of libsndfile holds container and sample type together; the mask leaves
        // the sample type. Anything other than 16-bit PCM is expected to show as 24-bit.
        const int subtype = working.format & SF_FORMAT_SUBMASK;
        const QString resolution = subtype == SF_FORMAT_PCM_16 ? "16-bit" : "24-bit";
        const QString channels = working.channels == 1   ? "Mono"
                                 : working.channels == 2 ? "Stereo"
                                                         : QString("%1 channels").arg(working.channels);

        // The empty path cancels the save panel, so the dialog's starting values and the suggested
        // name are checked without writing a file.
        QVERIFY(Run_Export(d, "", [&](Export_Dialog* dialog) {
            QCOMPARE(dialog->comboFormat->currentText(), format);
            // Opus is written at 48000 Hz whatever the track's rate.
            QCOMPARE(dialog->comboSampleRate->currentText(),
                     format == "Opus" ? QString("48000") : QString::number(working.sampleRate));
            QCOMPARE(dialog->comboSampleRate->isEnabled(), format != "Opus");
            QCOMPARE(dialog->comboChannels->currentText(), channels);
            // Exactly one of the two lists is usable: resolution when the row's bit rate is empty,
            // bit rate otherwise.
            QCOMPARE(dialog->comboResolution->isEnabled(), bitrate.isEmpty());
            QCOMPARE(dialog->comboBitrate->isEnabled(), !bitrate.isEmpty());
            if (bitrate.isEmpty())
                QCOMPARE(dialog->comboResolution->currentText(), resolution);
            else
                QCOMPARE(dialog->comboBitrate->currentText(), bitrate);
        }));
        // The two lists are paired by position, so a format added to one needs its extension at
        // the same place in the other. "Opus" is at index 5 and gives "opus".
        const QStringList formats{"WAV", "M4A", "MP3", "FLAC", "Ogg Vorbis", "Opus"};
        const QStringList extensions{"wav", "m4a", "mp3", "flac", "ogg", "opus"};
        QCOMPARE(kit::Answers().panels.constLast().suggestedName,
                 QFileInfo(name).completeBaseName() + "." + extensions.at(formats.indexOf(format)));
    }

    // Choosing a format gives the name its extension; a name typed with another extension
    // writes that format, at that format's own bit rate.
    void the_name_and_the_format_agree_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("suggestedExtension");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");   // the format the list shows after the export
        QTest::addColumn<QStringList>("stream");
        QTest::newRow("WAV chosen, .mp3 typed: 192 kb/s, not 40") << "WAV" << "wav" << "typed.mp3" << "MP3"
                                                                  << QStringList{"Audio: mp3", "192 kb/s"};
        QTest::newRow("MP3 chosen, .flac typed") << "MP3" << "mp3" << "typed.flac" << "FLAC"
                                                 << QStringList{"Audio: flac", "s16"};
        QTest::newRow("FLAC chosen and kept") << "FLAC" << "flac" << "kept.flac" << "FLAC"
                                              << QStringList{"Audio: flac"};
        // The extension .oga also stands for Ogg Vorbis, although the name suggested for that
        // format ends in .ogg.
        QTest::newRow("Ogg Vorbis chosen, .oga typed") << "Ogg Vorbis" << "ogg" << "typed.oga" << "Ogg Vorbis"
                                                       << QStringList{"Audio: vorbis"};
        QTest::newRow("Opus chosen") << "Opus" << "opus" << "kept.opus" << "Opus"
                                     << QStringList{"Audio: opus", "48000 Hz"};
        QTest::newRow("WAV chosen, .m4a typed") << "WAV" << "wav" << "typed.m4a" << "M4A"
                                                << QStringList{"Audio: aac", "192 kb/s"};
    }
    void the_name_and_the_format_agree()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, suggestedExtension);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QStringList, stream);
        Document* d = Tone();
        const QString path = m_Out + "/" + typed;
        QFile::remove(path);
        Alert_Catcher alerts;
        // Stays empty unless the list changes after the format was chosen, that is, when the typed
        // name makes the dialog switch.
        QString shown;
        bool saved = false;

        QVERIFY(Run_Export(
            d, path,
            [&](Export_Dialog* dialog) {
                // Only the Down key is sent, so the chosen format must be at or below the current
                // entry. The bound on the index ends the loop at the last entry, and the
                // comparison after it then reports a format that was not found.
                dialog->comboFormat->setFocus();
                // As the user would choose it: the keyboard walks the list.
                while (dialog->comboFormat->currentText() != chosen &&
                       dialog->comboFormat->currentIndex() < dialog->comboFormat->count() - 1)
                    QTest::keyClick(dialog->comboFormat, Qt::Key_Down);
                QCOMPARE(dialog->comboFormat->currentText(), chosen);
                // Connected only after the choice was made, so the key presses above are not
                // recorded.
                connect(dialog->comboFormat, &QComboBox::currentTextChanged, dialog,
                        [&shown](const QString& text) { shown = text; });
            },
            &saved));

        QCOMPARE(alerts.texts, QStringList{"Success"});
        QVERIFY(saved);
        const Panel_Question& panel = kit::Answers().panels.constLast();
        // The panel is asked before the typed name is known, so suggestion and suffix follow the
        // chosen format: WAV chosen gives "tone.wav" even in the row that types "typed.mp3".
        QCOMPARE(panel.suggestedName, "tone." + suggestedExtension);
        QCOMPARE(panel.defaultSuffix, suggestedExtension);
        // WAV with "typed.mp3" sets `shown` to "MP3". FLAC with "kept.flac" causes no change, so
        // `shown` is empty and the chosen "FLAC" counts.
        QCOMPARE(shown.isEmpty() ? chosen : shown, written);
        const QString probe = Probe(path);
        for (const QString& word : stream) {
            // An encoder's average rate may miss the one asked for by a few kbit/s (AAC: 191).
            const QRegularExpressionMatch rate = QRegularExpression("^(\\d+) kb/s$").match(word);
            // The dot does not match a line break, so the rate is taken from the audio stream's
            // line and not from the container's. For "192 kb/s" a measured 191 is 1 off and
            // passes, while 40 is 152 off and fails. Words that are not a rate, such as "Audio:
            // mp3", are looked up as plain text.
            const QRegularExpressionMatch written = QRegularExpression("Audio: .*, (\\d+) kb/s").match(probe);
            if (rate.hasMatch())
                QVERIFY2(written.hasMatch() && std::abs(written.captured(1).toInt() - rate.captured(1).toInt()) <= 4,
                         qPrintable(probe));
            else
                QVERIFY2(probe.contains(word), qPrintable(probe));
        }
    }

    void a_format_refuses_what_it_cannot_hold_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("MP3 at 37800 Hz, between its rates")
            << "MP3" << "37800" << "odd.mp3"
            << "MP3 files cannot have the sample rate 37800 Hz. Choose one of these rates: 8000, 11025, 12000, "
               "16000, 22050, 24000, 32000, 44100, 48000 Hz.";
        // The rate 44100 Hz is one that MP3 allows, so only the number of channels can be the
        // reason for the refusal.
        QTest::newRow("MP3 of 6 channels") << "MP3" << "44100" << "six.mp3"
                                           << "MP3 files cannot have 6 channels. Choose Mono or Stereo, or another "
                                              "format.";
    }
    void a_format_refuses_what_it_cannot_hold()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, fileName);
        QFETCH(QString, sentence);
        // A working file of the rate and channels a source may have.
        const QString working = kit::Edit_Result(1);
        // sox makes the tone from no input (-n). The row has no column for channels: the file name
        // "six.mp3" selects 6 and any other name 2.
        kit::Run("sox", {"-n", "-r", sampleRate, "-c", fileName == "six.mp3" ? "6" : "2", "-b", "16", working,
                         "synth", "1", "sine", "440"});
        // A document of its own is opened on the tone's source, because the commit below would
        // otherwise change the shared one for later tests.
        Document* d = kit::Open_Document(Tone()->Track().Source_Path());
        const auto close = qScopeGuard([d] { delete d; });
        QVERIFY(d->Track().Commit_New_WAV(working));
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(Run_Export(d, path, [&](Export_Dialog* dialog) {
            // Shows that the dialog took the rate of the committed file before the format is
            // changed, so the refusal is about that rate.
            QCOMPARE(dialog->comboSampleRate->currentText(), sampleRate);
            dialog->comboFormat->setCurrentText(format);
        }));

        // Exactly one alert with the whole sentence is expected, and no file may be left under the
        // chosen name.
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts, QStringList{sentence});
        QVERIFY(!QFile::exists(path));
    }

    // The tags belong to the track: an effect writes a new history file without them,
    // and the export still writes every one.
    void tags_go_through_an_effect_into_the_export_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("MP3 into MP3") << "tagged.mp3" << QStringList{"-b:a", "128k"} << "normalized.mp3";
        QTest::newRow("MP3 into FLAC") << "tagged.mp3" << QStringList{"-b:a", "128k"} << "normalized.flac";
        QTest::newRow("Ogg Vorbis into WAV") << "tagged.ogg" << QStringList{"-c:a", "libvorbis"} << "normalized.wav";
    }
    void tags_go_through_an_effect_into_the_export()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, encoding);
        QFETCH(QString, fileName);
        Document* d = kit::Open_Document(Make_Source(source, encoding, Song_Tags));
        const auto close = qScopeGuard([d] { delete d; });
        // Compared before and after the effect, so a failure tells whether the tags were lost in
        // opening the source or in the effect.
        QCOMPARE(d->Track().Tags(), Song_Tags);
        Amplify(d);
        QCOMPARE(d->Track().Tags(), Song_Tags);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(Run_Export(d, path, [](Export_Dialog* dialog) {
            for (auto tag = Song_Tags.cbegin(); tag != Song_Tags.cend(); ++tag) {
                // The object name is "edit" plus the key with a capital first letter: "title"
                // gives "editTitle". A new tag key needs a field named by this rule.
                auto* field = dialog->findChild<QLineEdit*>("edit" + tag.key().left(1).toUpper() + tag.key().mid(1));
                QVERIFY2(field, qPrintable(tag.key()));
                QCOMPARE(field->text(), tag.value());
                QVERIFY(!field->accessibleName().isEmpty());
            }
        }));

        QCOMPARE(alerts.texts, QStringList{"Success"});
        // The maps must be equal, so a kept key that the source did not have fails as well as a
        // missing one.
        QCOMPARE(Probed_Tags(path), Song_Tags);
    }

    // The fields are the keyboard's after the lists, and what they hold is what is written:
    // a changed text, an emptied field writes no tag.
    void the_dialog_writes_the_tags_as_changed()
    {
        Document* d = kit::Open_Document(Make_Source("changed.flac", {}, Song_Tags));
        const auto close = qScopeGuard([d] { delete d; });
        const QString path = m_Out + "/changed.flac";
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(Run_Export(d, path, [](Export_Dialog* dialog) {
            QCOMPARE(dialog->focusWidget(), dialog->comboFormat);
            QWidget* field = dialog->comboFormat;
            // The bit rate list is not named here, because it is disabled for FLAC and the
            // keyboard passes over it.
            for (const char* next : {"comboSampleRate", "comboChannels", "comboResolution", "editTitle"}) {
                field = field->nextInFocusChain();
                // The focus chain also holds disabled widgets and ones that take no focus. They
                // are skipped here as the Tab key would skip them.
                while (!field->isEnabled() || field->focusPolicy() == Qt::NoFocus)
                    field = field->nextInFocusChain();
                QCOMPARE(field->objectName(), QString(next));
            }
            auto* title = dialog->findChild<QLineEdit*>("editTitle");
            title->setFocus();
            // The typed text replaces the selection; without it the old title would stay in the
            // field beside the new word.
            title->selectAll();
            QTest::keyClicks(title, "Morning");
            dialog->findChild<QLineEdit*>("editComment")->clear();
        }));

        QCOMPARE(alerts.texts, QStringList{"Success"});
        Media_Tags expected = Song_Tags;
        expected["title"] = "Morning";
        // The emptied field has to leave the key out altogether; a comment tag with an empty text
        // would not equal this map.
        expected.remove("comment");
        QCOMPARE(Probed_Tags(path), expected);
        // The track keeps what was written, for the next export and the journal.
        QCOMPARE(d->Track().Tags(), expected);
    }

    // What a crash leaves: the journal names the track's tags, and the recovered track
    // writes them.
    void the_journal_keeps_the_tags()
    {
        Document* d = kit::Open_Document(Make_Source("journal.mp3", {}, Song_Tags));
        Amplify(d);
        // The journal is flushed before it is read, so that the reading includes the step Amplify
        // has just added.
        Recovery_Journal::Flush();
        const Journal_Reading reading = Recovery_Journal::Read();
        const QString current = d->Track().Current_File();
        // The journal may name other tracks too, such as the shared tone. The right one is found
        // by its file: the history entry at its position must be the current working file.
        const auto entry = std::find_if(reading.tracks.cbegin(), reading.tracks.cend(), [&current](const Recovered_Track& track) {
            return track.history.value(int(track.position)) == current;
        });
        QVERIFY2(entry != reading.tracks.cend(), "the journal does not name the track");
        QCOMPARE(entry->tags, Song_Tags);
        const Recovered_Track recovered = *entry;
        // From here on the tags can come only from the journal entry, since the document that read
        // them from the source is gone.
        delete d;

        Document* back = kit::New_Document();
        const auto close = qScopeGuard([back] { delete back; });
        Restore_Recovered_Track(back->Track(), recovered);
        QCOMPARE(back->Track().Tags(), Song_Tags);
        const QString path = m_Out + "/recovered.mp3";
        QFile::remove(path);
        Alert_Catcher alerts;
        // Nothing is changed in the dialog, so the file gets just what the restored track put into
        // the fields.
        QVERIFY(Run_Export(back, path, [](Export_Dialog*) {}));
        QCOMPARE(alerts.texts, QStringList{"Success"});
        QCOMPARE(Probed_Tags(path), Song_Tags);
    }

private:
    // Opened on first use and then shared by later calls. Callers must neither delete it nor
    // commit an edit to it, and the export names they expect rest on the file being called
    // "tone.wav".
    Document* Tone()
    {
        if (!m_Tone)
            m_Tone = kit::Open_Document(kit::Make_Wav("tone.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
        return m_Tone;
    }

    QString m_Out;
    Document* m_Tone = nullptr;
};

TARNVALE_TEST_MAIN(Test_Tags)
#include "test_tags.moc"

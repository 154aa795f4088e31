// SPDX-License-Identifier: GPL-3.0-or-later
// Markers cut a track into regions: Split at Markers opens them as documents, Export
// Regions writes each to a file named after its marker, and a WAV export keeps the
// markers as cue points that libsndfile reads back and ffmpeg passes over.
#include "Test_Kit.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Export_Dialog.h"
#include "media/Region_Export_Dialog.h"
#include "tools/Wav_Cue_Points.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QtEndian>
#include <QTest>

#include <sndfile.h>

#include <vector>

namespace {
// The expected lengths below are worked out from this, and initTestCase checks the generated track
// against it.
constexpr qint64 Track_Samples = 132300;   // 3 s at 44100 Hz

using Marker_Places = QList<QPair<QString, qint64>>;

Named_Marker_List Markers_Of(const Marker_Places& places)
{
    Named_Marker_List markers;
    for (const auto& [name, sample] : places)
        markers.push_back({name, sample});
    return markers;
}

// The way back from Markers_Of: it keeps name and sample alone, so QCOMPARE checks these two and
// their order.
Marker_Places Places_Of(const Named_Marker_List& markers)
{
    Marker_Places places;
    for (const Named_Marker& marker : markers)
        places.append({marker.name, marker.sample});
    return places;
}

// Every sample of a sound file, its channels interleaved, as libsndfile reads them.
std::vector<int> Samples(const QString& path, qint64 from = 0, qint64 frames = -1)
{
    // libsndfile wants the format field to be zero before it opens a file for reading, which the
    // empty braces see to.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    // A negative count means up to the end: with `from` at 44100, a file of 132300 frames gives
    // 88200.
    if (frames < 0)
        frames = info.frames - from;
    // A frame is one sample per channel, so 44107 stereo frames take 88214 ints. The floor of 0
    // keeps a `from` past the end from turning into a huge unsigned size.
    std::vector<int> samples(std::size_t(std::max<qint64>(frames, 0) * info.channels));
    sf_seek(file, from, SEEK_SET);
    // libsndfile scales integer samples to the full range of int, so a FLAC and a WAV can be
    // compared directly. The count and the result are in frames, not in single samples.
    const sf_count_t read = sf_readf_int(file, samples.data(), frames);
    // Cut down to what was read: a file shorter than asked for then compares unequal by its
    // length, with no zeros filled in at its end.
    samples.resize(std::size_t(std::max<sf_count_t>(read, 0) * info.channels));
    sf_close(file);
    return samples;
}

// The cue positions libsndfile reads from a file.
QList<qint64> Cue_Positions(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // -1 cannot come from a cue, whose offset is unsigned, so a file that did not open is told
    // apart from one without cues, which gives an empty list.
    if (!file)
        return {-1};
    uint32_t count = 0;
    QList<qint64> positions;
    if (sf_command(file, SFC_GET_CUE_COUNT, &count, sizeof count) == SF_TRUE && count > 0) {
        // The count is asked for first, as the whole list has to fit one block. SF_CUES ends in an
        // array of points of its own, so there is room to spare.
        std::vector<char> cues(sizeof(SF_CUES) + count * sizeof(SF_CUE_POINT));
        auto* list = reinterpret_cast<SF_CUES*>(cues.data());
        if (sf_command(file, SFC_GET_CUE, list, int(cues.size())) == SF_TRUE)
            for (uint32_t i = 0; i < list->cue_count; ++i)
                positions << qint64(list->cue_points[i].sample_offset);
    }
    sf_close(file);
    return positions;
}

// Labels come from the program's own Read_Wav_Cue_Points, while Cue_Positions goes through
// libsndfile. A file that gives no value ends up as an empty list, the same as one without cues.
QStringList Cue_Labels(const QString& path)
{
    QStringList labels;
    for (const Wav_Cue& cue : Read_Wav_Cue_Points(path).value_or(std::vector<Wav_Cue>{}))
        labels << cue.label;
    return labels;
}

QString Tag(const QString& path, int which)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    const char* text = sf_get_string(file, which);
    // The text belongs to the open file, so it is copied into a QString before sf_close. A tag the
    // file lacks gives an empty string.
    const QString tag = text ? QString::fromUtf8(text) : QString();
    sf_close(file);
    return tag;
}

// What ffmpeg decodes a file to, as 32-bit samples.
QByteArray Decoded_Digest(const QString& path)
{
    QProcess ffmpeg;
    // Raw s32le has no header, so the digest depends on the samples alone, and files that differ
    // only in their other chunks give the same one.
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-f", "s32le", "-"});
    if (!ffmpeg.waitForFinished(30000))
        qWarning("ffmpeg did not decode %s within 30 s", qPrintable(path));
    return QCryptographicHash::hash(ffmpeg.readAllStandardOutput(), QCryptographicHash::Sha256);
}

QByteArray Bytes_Of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Folders are left out, so a folder named like a region does not count as a written one. Hidden
// files are listed, so a leftover whose name begins with a dot shows up.
QStringList Audio_Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Answers the next Export Regions dialog with a format and the start's choice, then the
// folder panel with `folder`.
void Answer_Region_Dialog(const QString& format, bool withStart, const QString& folder)
{
    // Both answers have to be in place before the caller triggers the command, since the windows
    // open while it runs.
    kit::Answers().Next_Folder_Panel(folder);
    // Captured by value: the lambda runs once this function has returned, when a temporary passed
    // as `format` is already gone.
    kit::Answer_Dialog<Region_Export_Dialog>([=](Region_Export_Dialog* dialog) {
        dialog->findChild<QComboBox*>("comboFormat")->setCurrentText(format);
        dialog->findChild<QCheckBox*>("checkStart")->setChecked(withStart);
        dialog->findChild<QPushButton*>("btnOK")->click();
    });
}
}

// The export tests share one course: open m_Track, set its markers, put the answers in place,
// trigger the menu command, then read the files in m_Out back and compare them with the track. Qt
// Test calls a function ending in _data for the rows of its namesake, and runs init and cleanup
// around each row.
class Test_Regions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        // Two sweeps, one a channel, so that every stretch holds samples of its own.
        m_Track = kit::Make_Wav("song.wav", {"synth", "3", "sine", "200-2000", "sine", "300-900", "vol", "0.5"});
        QCOMPARE(kit::Frames(m_Track), Track_Samples);
    }
    // The folder is emptied before each row, so a listing of it shows what that row alone has
    // written.
    void init()
    {
        m_Out = QDir::homePath() + "/regions";
        QDir(m_Out).removeRecursively();
        QVERIFY(QDir().mkpath(m_Out));
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void cue_points_are_read_back_data()
    {
        QTest::addColumn<QStringList>("soxWords");
        QTest::addColumn<qint64>("frames");
        // 24-bit mono of an odd number of frames has an odd data chunk, and its pad byte.
        QTest::newRow("16-bit stereo") << QStringList{"-r", "44100", "-c", "2", "-b", "16"} << qint64(1001);
        QTest::newRow("24-bit mono, odd data") << QStringList{"-r", "8000", "-c", "1", "-b", "24"} << qint64(777);
    }
    // Takes one file through sox, ffmpeg and Add_Wav_Cue_Points, then has it read by three
    // readers: libsndfile for positions and title, the program's own for labels, and ffmpeg for
    // the audio.
    void cue_points_are_read_back()
    {
        QFETCH(QStringList, soxWords);
        // sox takes a number ending in s as a count of samples, so 1001 becomes "1001s" and the
        // length is exact to the frame.
        QFETCH(qint64, frames);
        const QString plain = m_Out + "/plain.wav";
        const QString marked = m_Out + "/marked.wav";
        // The rate and channels are the input's, so that sox counts the samples at that rate.
        kit::Run("sox", soxWords.mid(0, 4) + QStringList{"-n"} + soxWords.mid(4) +
                            QStringList{plain, "synth", QString("%1s").arg(frames), "sine", "440"});
        // ffmpeg's own WAV, with a LIST/INFO chunk before the data, as an export has it.
        kit::Run("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", plain, "-metadata", "title=Take", "-c:a",
                            soxWords.contains("24") ? "pcm_s24le" : "pcm_s16le", marked});
        // Taken now, since Add_Wav_Cue_Points changes the file in place.
        const QByteArray before = Decoded_Digest(marked);

        // The last cue is at `frames`, one past the last frame, which is where a marker at the end
        // of a track lies.
        QVERIFY(Add_Wav_Cue_Points(marked, {{0, "Start"}, {500, "Middle \u00e9"}, {quint32(frames), "End"}}));

        QCOMPARE(Cue_Positions(marked), (QList<qint64>{0, 500, frames}));
        QCOMPARE(Cue_Labels(marked), (QStringList{"Start", "Middle \u00e9", "End"}));
        // RIFF pads chunks to an even length. The 777 mono frames of 3 bytes make 2331 bytes of
        // data, so a pad byte has to stand between them and whatever follows.
        QCOMPARE(QFileInfo(marked).size() % 2, 0);
        const QByteArray bytes = Bytes_Of(marked);
        // The RIFF size is at byte 4 and counts what comes after the first 8 bytes, so it must
        // have grown with the added chunks.
        const quint32 riffSize = qFromLittleEndian<quint32>(bytes.constData() + 4);
        QCOMPARE(qint64(riffSize), qint64(bytes.size() - 8));
        QCOMPARE(kit::Frames(marked), frames);
        QCOMPARE(Tag(marked, SF_STR_TITLE), QString("Take"));
        QCOMPARE(Decoded_Digest(marked), before);
    }

    void cue_points_refuse_a_file_that_is_no_whole_wav_or_would_pass_4_GiB()
    {
        const QString wav = kit::Make_Wav("short.wav", {"synth", "0.1", "sine", "440"});
        const QString cut = m_Out + "/cut.wav";
        QFile::copy(wav, cut);
        // Seven bytes short, the file ends before the length its header gives.
        QFile(cut).resize(QFileInfo(wav).size() - 7);
        const QString text = m_Out + "/text.wav";
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Begins with RIFF as a WAV does, but has no WAVE where the form type belongs.
        file.write("RIFF, but nothing of a wave");
        file.close();
        // A WAV whose RIFF size is a few bytes short of 4 GiB (sparse: it takes no room on the
        // disk) has no room left for the chunks.
        const QString full = m_Out + "/full.wav";
        // The RIFF size comes to 36 + 4294967200 = 4294967236, which leaves 59 bytes below the
        // 32-bit limit of 4294967295. A cue chunk with one point takes 36 bytes and a label list
        // for "A" another 26, so 62 would be needed.
        const quint32 dataBytes = 4294967200u;
        QByteArray header("RIFF");
        const auto add = [&header](quint32 value) {
            char bytes[4];
            qToLittleEndian(value, bytes);
            header.append(bytes, 4);
        };
        // 36 is the four letters WAVE, the 24 bytes of the fmt chunk and the 8 of the data chunk's
        // header.
        add(36 + dataBytes);
        header.append("WAVEfmt ");
        add(16);
        // Two 16-bit fields in one value: written low byte first it becomes 01 00 02 00, so the
        // format comes before the channels.
        add(0x00020001);   // PCM, two channels
        add(44100);
        add(44100 * 4);
        add(0x00100004);   // four bytes a frame, 16 bits a sample
        header.append("data");
        add(dataBytes);
        QFile big(full);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(header);
        QVERIFY(big.resize(header.size() + qint64(dataBytes)));
        big.close();
        QVERIFY(!Add_Wav_Cue_Points(full, {{0, "A"}}));
        QCOMPARE(QFileInfo(full).size(), header.size() + qint64(dataBytes));
        QFile reread(full);
        QVERIFY(reread.open(QIODevice::ReadOnly));
        // The header holds both sizes, so comparing it shows that they were left alone, without
        // reading 4 GiB.
        QCOMPARE(reread.read(header.size()), header);
        reread.close();
        QFile::remove(full);
        for (const QString& path : {cut, text}) {
            const QByteArray before = Bytes_Of(path);
            QVERIFY2(!Add_Wav_Cue_Points(path, {{0, "A"}}), qPrintable(path));
            QCOMPARE(Bytes_Of(path), before);
        }
    }

    void a_wav_export_keeps_the_markers_as_cue_points_data()
    {
        QTest::addColumn<QString>("sampleRate");
        // Halving the odd 44101 gives 22050.5, and the second row expects 22051, so it also fixes
        // which way a half is rounded.
        QTest::addColumn<QList<qint64>>("cues");
        QTest::newRow("the track's rate") << "44100" << QList<qint64>{0, 44101, 132300};
        // At half the rate each cue is at half the frame.
        QTest::newRow("another rate") << "22050" << QList<qint64>{0, 22051, 66150};
    }
    void a_wav_export_keeps_the_markers_as_cue_points()
    {
        QFETCH(QString, sampleRate);
        QFETCH(QList<qint64>, cues);
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of({{"Top", 0}, {"Verse", 44101}, {"End", Track_Samples}}));
        const QString path = m_Out + "/song.wav";
        kit::Answer_Save_Panel(path);
        // Set inside the dialog's answer through a reference, so it has to outlive the wait below.
        bool saved = false;
        kit::Answer_Dialog<Export_Dialog>([&saved, sampleRate](Export_Dialog* dialog) {
            dialog->comboFormat->setCurrentText("WAV");
            dialog->comboSampleRate->setCurrentText(sampleRate);
            // In place before OnUserOK, so that it takes the alert shown on success, and gone
            // again when the lambda ends.
            Alert_Catcher success;
            dialog->OnUserOK();
            saved = dialog->b_Saved;
            dialog->OnUserCancel();
        });
        kit::Trigger(d, "OnMenuSave");
        QVERIFY(kit::Wait_For([&saved] { return saved; }));

        QCOMPARE(Cue_Positions(path), cues);
        QCOMPARE(Cue_Labels(path), (QStringList{"Top", "Verse", "End"}));
        // Markers that are in the exported file must not leave the document marked as changed. The
        // same is asked below of a document that read its markers from a file.
        QVERIFY(!d->isWindowModified());
        // Opened again, the file has its markers back, at its own rate.
        Document* back = kit::Open_Document(path);
        QCOMPARE(Places_Of(back->Track().Named_Markers()),
                 (Marker_Places{{"Top", cues[0]}, {"Verse", cues[1]}, {"End", cues[2]}}));
        QVERIFY(!back->isWindowModified());
        // At another rate the samples are computed anew, so only an export at the track's own rate
        // can equal it bit for bit.
        if (sampleRate == "44100") {
            QVERIFY(Samples(path) == Samples(d->Track().Current_File()));
            QCOMPARE(Decoded_Digest(path), Decoded_Digest(d->Track().Current_File()));
        }
    }

    void export_regions_writes_each_stretch_data()
    {
        QTest::addColumn<Marker_Places>("markers");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("withStart");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("lengths");
        QTest::addColumn<qint64>("first");   // where the first file's stretch starts
        // The lengths are the gaps between markers: 88207 - 44100 = 44107 for Verse, and 132300 -
        // 88207 = 44093 for Chorus.
        const Marker_Places two = {{"Verse", 44100}, {"Chorus", 88207}};
        QTest::newRow("with the start") << two << "WAV" << true
                                        << QStringList{"song – start.wav", "Verse.wav", "Chorus.wav"}
                                        << QList<qint64>{44100, 44107, Track_Samples - 88207} << qint64(0);
        QTest::newRow("without the start") << two << "WAV" << false << QStringList{"Verse.wav", "Chorus.wav"}
                                           << QList<qint64>{44107, Track_Samples - 88207} << qint64(44100);
        QTest::newRow("FLAC") << two << "FLAC" << true
                              << QStringList{"song – start.flac", "Verse.flac", "Chorus.flac"}
                              << QList<qint64>{44100, 44107, Track_Samples - 88207} << qint64(0);
        // A marker at the start leaves no stretch before it; one at the end begins none.
        QTest::newRow("at the ends") << Marker_Places{{"Intro", 0}, {"Rest", 1001}, {"Last", Track_Samples}} << "WAV"
                                     << true << QStringList{"Intro.wav", "Rest.wav"}
                                     << QList<qint64>{1001, Track_Samples - 1001} << qint64(0);
        // Two at one place: the first begins no stretch.
        QTest::newRow("two at one place") << Marker_Places{{"Twin", 500}, {"Other", 500}, {"Next", 900}} << "WAV"
                                          << false << QStringList{"Other.wav", "Next.wav"}
                                          << QList<qint64>{400, Track_Samples - 900} << qint64(500);
        // A slash becomes a hyphen, while a leading dot and control characters go. The later "a-b"
        // then clashes with the first and gets " (2)". The last two have nothing left of their
        // names, so they are called by their number among the regions, 5 and 6.
        QTest::newRow("unsafe names")
            << Marker_Places{{"a/b", 100}, {".hidden", 200}, {"tab\there", 300}, {"a-b", 400}, {"\x01", 500},
                             {"  ", 600}}
            << "WAV" << false
            << QStringList{"a-b.wav", "hidden.wav", "tabhere.wav", "a-b (2).wav", "Region 5.wav", "Region 6.wav"}
            << QList<qint64>{100, 100, 100, 100, 100, Track_Samples - 600} << qint64(100);
    }
    void export_regions_writes_each_stretch()
    {
        QFETCH(Marker_Places, markers);
        QFETCH(QString, format);
        QFETCH(bool, withStart);
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, lengths);
        QFETCH(qint64, first);
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of(markers));
        d->Track().Set_Tags({{"artist", "The Band"}, {"title", "Song"}});
        Alert_Catcher alerts;

        Answer_Region_Dialog(format, withStart, m_Out);
        kit::Trigger(d, "menuExportRegions");

        QCOMPARE(alerts.texts, QStringList{"Success"});
        // The folder is listed by name, while `names` is in region order, which the loop below
        // needs, so a copy is sorted.
        QStringList sorted = names;
        sorted.sort();
        // The whole listing is compared, so a stretch that should not have been written, such as
        // an unwanted start, fails here too.
        QCOMPARE(Audio_Files(m_Out), sorted);
        // Regions follow each other without a gap, so each begins where the last one ended:
        // without the start, Verse at 44100 and Chorus at 44100 + 44107 = 88207.
        qint64 from = first;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString path = m_Out + "/" + names[i];
            QCOMPARE(kit::Frames(path), lengths[i]);
            QVERIFY2(Samples(path) == Samples(m_Track, from, lengths[i]), qPrintable(names[i]));
            QCOMPARE(Tag(path, SF_STR_ARTIST), QString("The Band"));
            from += lengths[i];
        }
        const QString firstFile = m_Out + "/" + names.constFirst();
        // Left to WAV files that begin at a marker, since the stretch before the first marker has
        // none at its start.
        if (format == "WAV" && !names.constFirst().contains("start")) {
            // Each region's own marker begins it, with any other at its place.
            const QList<qint64> cues = Cue_Positions(firstFile);
            // all_of is true for an empty list, hence the separate check. No cue may lie past 0,
            // so the marker where the next region begins stays out of this file.
            QVERIFY(!cues.isEmpty() && std::all_of(cues.cbegin(), cues.cend(), [](qint64 at) { return at == 0; }));
            // With two markers at one place the region's own comes last: Other.wav has the labels
            // Twin and Other, and the title Other.
            QCOMPARE(Cue_Labels(firstFile).constLast(), Tag(firstFile, SF_STR_TITLE));
        }
    }

    void the_title_is_the_marker_name()
    {
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of({{"Verse / one", 1000}}));
        d->Track().Set_Tags({{"title", "Song"}, {"album", "Demo"}});
        Alert_Catcher alerts;
        Answer_Region_Dialog("WAV", true, m_Out);
        kit::Trigger(d, "menuExportRegions");
        // The tag keeps the marker's name as it was set, slash and all; only the file name is
        // changed.
        QCOMPARE(Tag(m_Out + "/Verse - one.wav", SF_STR_TITLE), QString("Verse / one"));
        QCOMPARE(Tag(m_Out + "/Verse - one.wav", SF_STR_ALBUM), QString("Demo"));
        // The stretch before the first marker has no marker to take a title from, so it gets its
        // file's name in place of the track's title, Song.
        QCOMPARE(Tag(m_Out + "/song – start.wav", SF_STR_TITLE), QString("song – start"));
    }

    void an_existing_file_is_replaced_only_when_the_user_says_so_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("escape") << Alert_Catcher::Escape;
        QTest::newRow("replace") << "Replace";
    }
    void an_existing_file_is_replaced_only_when_the_user_says_so()
    {
        QFETCH(QString, answer);
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of({{"Verse", 44100}, {"Chorus", 88200}}));
        const QString existing = m_Out + "/Chorus.wav";
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // No sound data, so a region written over it cannot be mistaken for what was there.
        file.write("what the user kept");
        file.close();
        // The first answer goes to the question, "Close" to the report after an export. Unless the
        // first is Replace, no second alert comes.
        Alert_Catcher alerts({answer, "Close"});

        Answer_Region_Dialog("WAV", false, m_Out);
        kit::Trigger(d, "menuExportRegions");

        QCOMPARE(alerts.kinds.value(0), Alert_Kind::Question);
        QVERIFY2(alerts.informativeTexts.value(0).contains("Chorus.wav"), qPrintable(alerts.informativeTexts.value(0)));
        QVERIFY(!alerts.informativeTexts.value(0).contains("Verse.wav"));
        // With Cancel as the default button, a stray Enter does not overwrite anything.
        QCOMPARE(alerts.defaultButtons.value(0), QString("Cancel"));
        if (answer == "Replace") {
            QCOMPARE(alerts.texts.value(1), QString("Success"));
            QCOMPARE(kit::Frames(existing), Track_Samples - 88200);
            QCOMPARE(Audio_Files(m_Out), (QStringList{"Chorus.wav", "Verse.wav"}));
        } else {
            QCOMPARE(alerts.Count(), 1);
            QCOMPARE(Bytes_Of(existing), QByteArray("what the user kept"));
            // Verse.wav was free, yet it is not written either: the question comes before the
            // first file.
            QCOMPARE(Audio_Files(m_Out), QStringList{"Chorus.wav"});
        }
    }

    void a_failed_region_is_named_and_the_others_stay()
    {
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of({{"Verse", 44100}, {"Chorus", 88200}, {"Outro", 110000}}));
        // A folder with the region's name cannot be replaced by its file.
        QVERIFY(QDir().mkpath(m_Out + "/Chorus.wav"));
        // The folder counts as something to replace, so the question comes first and is answered
        // with Replace; the failure shows in the second alert.
        Alert_Catcher alerts({"Replace", "Close"});

        Answer_Region_Dialog("WAV", false, m_Out);
        kit::Trigger(d, "menuExportRegions");

        QCOMPARE(alerts.Count(), 2);
        QCOMPARE(alerts.kinds.value(1), Alert_Kind::Error);
        const QString report = alerts.informativeTexts.value(1);
        QVERIFY2(report.contains("\"Chorus\"") && !report.contains("\"Verse\"") && !report.contains("\"Outro\""),
                 qPrintable(report));
        QCOMPARE(kit::Frames(m_Out + "/Verse.wav"), qint64(44100));
        // Outro comes after the failed Chorus, so its 132300 - 110000 = 22300 frames show that the
        // export went on.
        QCOMPARE(kit::Frames(m_Out + "/Outro.wav"), Track_Samples - 110000);
        QVERIFY(QFileInfo(m_Out + "/Chorus.wav").isDir());
        // The folder is not listed here, and a partly written file would be.
        QCOMPARE(Audio_Files(m_Out), (QStringList{"Outro.wav", "Verse.wav"}));
    }

    void without_markers_nothing_is_asked_or_written_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Marker_Places>("markers");
        QTest::addColumn<QString>("refusal");
        const QString noRegions = "There are no regions to export: no marker lies before the end of the track. Set "
                                  "a marker where each region begins.";
        // The commands refuse by different rules: a marker at 0 begins a region for the export but
        // cuts nothing for the split, hence the split's row with markers at both ends.
        const QString noSplit = "The track was not split: no marker lies inside it, so it would stay one part. Set "
                                "markers where the parts are to begin.";
        QTest::newRow("export, none") << "menuExportRegions" << Marker_Places{} << noRegions;
        QTest::newRow("export, at the end") << "menuExportRegions" << Marker_Places{{"End", Track_Samples}}
                                            << noRegions;
        QTest::newRow("split, none") << "splitAtMarkers" << Marker_Places{} << noSplit;
        QTest::newRow("split, at the ends") << "splitAtMarkers"
                                            << Marker_Places{{"Start", 0}, {"End", Track_Samples}} << noSplit;
    }
    // No dialog answer is put in place: the command has to stop at its refusal before it asks for
    // anything.
    void without_markers_nothing_is_asked_or_written()
    {
        QFETCH(QString, command);
        QFETCH(Marker_Places, markers);
        QFETCH(QString, refusal);
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of(markers));
        // Noted with the track already open, so that the comparison shows the effect of the
        // command alone.
        const QStringList files = kit::Working_Folder_Files();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        Alert_Catcher alerts;
        kit::Trigger(d, command);
        QCOMPARE(alerts.informativeTexts, QStringList{refusal});
        QCOMPARE(kit::Working_Folder_Files(), files);
        QCOMPARE(Audio_Files(m_Out), QStringList());
        QCOMPARE(Document_Controller::Instance().Documents().size(), before);
    }

    void split_at_markers_opens_parts_that_join_to_the_track()
    {
        Document* d = kit::Open_Document(m_Track);
        // One at the start and one at the end cut nothing; two at one place cut once.
        d->Track().Set_Named_Markers(Markers_Of(
            {{"Zero", 0}, {"Verse", 44100}, {"Chorus", 88207}, {"Chorus again", 88207}, {"End", Track_Samples}}));
        const QString base = QFileInfo(d->Track().Current_File()).completeBaseName();
        const qsizetype before = Document_Controller::Instance().Documents().size();

        kit::Trigger(d, "splitAtMarkers");

        const QList<Document*> parts = kit::New_Documents(before, 3);
        QCOMPARE(parts.size(), 3);
        // The first part gets no marker name, even with the marker Zero at its start.
        QCOMPARE(kit::Title_File_Name(parts[0]), QString("%1_PART_1.wav").arg(base));
        QCOMPARE(kit::Title_File_Name(parts[1]), QString("%1_PART_2_Verse.wav").arg(base));
        // Of two markers at one place the split takes the first, Chorus, whereas the region export
        // names its file after the last.
        QCOMPARE(kit::Title_File_Name(parts[2]), QString("%1_PART_3_Chorus.wav").arg(base));
        const QList<qint64> lengths = {44100, 44107, Track_Samples - 88207};
        std::vector<int> joined;
        for (int i = 0; i < parts.size(); ++i) {
            QCOMPARE(parts[i]->Track().Place().Length_Samples(), lengths[i]);
            const std::vector<int> samples = Samples(parts[i]->Track().Current_File());
            joined.insert(joined.end(), samples.cbegin(), samples.cend());
        }
        // Joined in order, the parts must equal the track, so no frame is lost or doubled at a
        // cut.
        QVERIFY(joined == Samples(d->Track().Current_File()));
        // Still one entry: the split is no edit of the track it was made from.
        QCOMPARE(d->Track().History_Length(), quint64(1));
    }

    void a_part_name_is_safe_for_the_file_system()
    {
        Document* d = kit::Open_Document(m_Track);
        d->Track().Set_Named_Markers(Markers_Of({{"../up/\nthere", 1000}}));
        const QString base = QFileInfo(d->Track().Current_File()).completeBaseName();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        kit::Trigger(d, "splitAtMarkers");
        const QList<Document*> parts = kit::New_Documents(before, 2);
        // The leading dots and the line break are gone and the slashes are hyphens, which leaves
        // "-up-there".
        QCOMPARE(kit::Title_File_Name(parts.value(1)), QString("%1_PART_2_-up-there.wav").arg(base));
        QCOMPARE(QFileInfo(parts.value(1)->Track().Current_File()).absolutePath(), kit::Working_Folder());
    }

private:
    // Made once for the whole run; exported regions are compared with its samples.
    QString m_Track;
    QString m_Out;
};

// A Q_OBJECT class in a .cpp needs its moc output included in the same file, after the class, or
// its meta-object is missing at link time.
TARNVALE_TEST_MAIN(Test_Regions)
#include "test_regions.moc"

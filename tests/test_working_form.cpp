// SPDX-License-Identifier: GPL-3.0-or-later
// The working form follows the source: its rate, channels and resolution survive the
// conversion, edits, pastes, mixes and an export in its own format, sample for sample.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "editing/Window_Silence_Insert.h"
#include "effects/Effect_Application.h"
#include "media/Export_Dialog.h"
#include "mixer/Window_Multiple_Tracks.h"
#include "tools/Tool_Patterns.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace {
// A source made by sox; noise, so that every bit of every sample counts.
QString Make_Source(const QString& name, int rate, int channels, int bits, double seconds = 2.2)
{
    // Both the extension in the name and the options below shape the file: sox picks WAV or FLAC
    // from the extension, while rate, channels and bits are given in words.
    const QString path = QDir::homePath() + "/" + name;
    // Rows of a test reuse the same file name, so the old file goes first: if sox then fails,
    // there is no source left over from an earlier row to be taken for this one.
    QFile::remove(path);
    // -D switches off sox's dither. The format options stand after -n, the empty input, and so
    // describe the output file. A volume of 0.4 keeps the noise well below full scale.
    kit::Run("sox", {"-D", "-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b",
                     QString::number(bits), path, "synth", QString::number(seconds), "whitenoise", "vol", "0.4"});
    return path;
}

// A source whose channel c holds a tone of 200 × (c + 1) Hz at amplitude 0.5.
QString Make_Tones(const QString& name, int rate, int channels)
{
    QStringList words{"-D", "-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b", "16",
                      QDir::homePath() + "/" + name, "synth", "2"};
    // Each "sine" and frequency pair feeds the next channel of synth, so six channels get 200,
    // 400, 600, 800, 1000 and 1200 Hz. The volume is added after the loop because it belongs to
    // the whole chain.
    for (int c = 0; c < channels; ++c)
        words << "sine" << QString::number(200 * (c + 1));
    words << "vol" << "0.5";
    kit::Run("sox", words);
    return QDir::homePath() + "/" + name;
}

// Every sample as a 32-bit integer, interleaved, as ffmpeg decodes the file.
QByteArray Decoded(const QString& path)
{
    // Bringing both formats and both resolutions to raw 32-bit samples lets WAV and FLAC be
    // compared byte for byte, without their headers. Each sample takes 4 bytes, which the deletion
    // test uses to compute byte offsets. A timeout gives only a warning and whatever output had
    // come by then, so a caller must check that its reference is not empty.
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "s32le", "-acodec", "pcm_s32le", "-"});
    if (!ffmpeg.waitForFinished(kit::Longest_Wait_ms))
        qWarning("ffmpeg did not decode %s within 30 s", qPrintable(path));
    return ffmpeg.readAllStandardOutput();
}

// What libsndfile reports of a file on disk. All three stay 0 when the file cannot be opened, so a
// comparison with the expected form fails.
struct Form_Read {
    int rate = 0;
    int channels = 0;
    int subtype = 0;
};
Form_Read Form_Of(const QString& path)
{
    // libsndfile wants the format field at zero when it opens a file for reading, hence the
    // braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    sf_close(file);
    // The mask drops the container and keeps the sample encoding, so a 16-bit WAV and a 16-bit
    // FLAC both give SF_FORMAT_PCM_16.
    return {info.samplerate, info.channels, info.format & SF_FORMAT_SUBMASK};
}

// The level of each channel in dBFS, over `from` to `to` seconds.
std::vector<double> Channel_Levels(const QString& path, double from, double to)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    // Positions are counted in frames, one sample for each channel: 1.0 to 1.5 s at 48000 Hz
    // starts at frame 48000 and asks for 24000 frames.
    const sf_count_t first = sf_count_t(from * info.samplerate);
    const sf_count_t count = sf_count_t((to - from) * info.samplerate);
    std::vector<float> samples(size_t(count * info.channels));
    sf_seek(file, first, SEEK_SET);
    // Near the end of the file fewer frames may come than were asked for. The mean below is taken
    // over the frames read, so the missing ones do not lower the level.
    const sf_count_t got = sf_readf_float(file, samples.data(), count);
    sf_close(file);
    // -200 stands for digital silence, whose logarithm would be minus infinity. A channel whose
    // samples are all zero keeps exactly this value, and the silence test compares with it.
    std::vector<double> levels(size_t(info.channels), -200);
    for (int c = 0; c < info.channels; ++c) {
        double sum = 0;
        for (sf_count_t f = 0; f < got; ++f)
            sum += double(samples[size_t(f * info.channels + c)]) * samples[size_t(f * info.channels + c)];
        // The mean of the squares as a level: a sine of amplitude 0.5 has a mean square of 0.125,
        // which gives about -9.03 dB.
        if (got > 0 && sum > 0)
            levels[size_t(c)] = 10 * std::log10(sum / double(got));
    }
    return levels;
}

// A tone of amplitude 0.5.
const double Tone_dB = 10 * std::log10(0.5 * 0.5 / 2);

// Exports the track with the export dialog's own run, in the track's rate and channels.
bool Export_As(Document* d, const QString& path, int rate, int channels)
{
    // The deletion test exports twice to one path. With the earlier file gone, the check for
    // existence below speaks for this export.
    QFile::remove(path);
    Export_Dialog dialog;
    // The dialog works from the track's current working file, so an export after an edit holds the
    // edited audio.
    dialog.s_WAV_File_Path = d->Track().Current_File();
    // The catcher must stand before the export runs, since the export reports its outcome through
    // an alert.
    Alert_Catcher alerts;
    // The resolution comes from the working file and not from the caller: anything above 16 bits
    // is exported as 24, the rest as 16.
    const int bits = Working_Form_Of(d->Track().Current_File()).bits > 16 ? 24 : 16;
    dialog.Export(path, QString::number(rate), channels, bits, "128k");
    // The list must hold "Success" and nothing else, so an additional notice, such as one of a
    // conversion, makes the export count as failed.
    return alerts.texts == QStringList{"Success"} && QFileInfo::exists(path);
}
}  // namespace

// Each test opens generated sources, works on the track through the program's own commands, then
// reads the resulting file with libsndfile or ffmpeg, so the result is judged by what is on disk.
// Noise serves for exact comparisons, tones for levels where a conversion or an effect changes the
// samples. Documents are closed after each test and each data row, so the next one starts with its
// own tracks.
class Test_Working_Form : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    void cleanup() { kit::Close_All_Documents(); }

    void a_source_keeps_its_form_through_export_and_a_delete_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        // Every rate with every channel count, and each format and resolution with each of both.
        const int rates[] = {44100, 48000, 96000};
        const int channelCounts[] = {1, 2, 6};
        int group = 0;
        for (const char* type : {"wav", "flac"})
            for (const int bits : {16, 24}) {
                for (int r = 0; r < 3; ++r) {
                    // Shifting by the group pairs the rates with other channel counts each time.
                    // Group 0 gives 44100 Hz 1 channel, 48000 Hz 2 and 96000 Hz 6; group 1 gives
                    // 2, 6 and 1; group 2 gives 6, 1 and 2. These three cover all nine pairs, and
                    // group 3 repeats group 0, so 12 rows do instead of 36.
                    const int channels = channelCounts[(r + group) % 3];
                    QTest::addRow("%s %d-bit %d Hz %d ch", type, bits, rates[r], channels)
                        << QString(type) << bits << rates[r] << channels;
                }
                ++group;
            }
    }
    void a_source_keeps_its_form_through_export_and_a_delete()
    {
        QFETCH(QString, type);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString source = Make_Source("source." + type, rate, channels, bits);
        const int subtype = bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_PCM_16;
        const QByteArray original = Decoded(source);
        // Without this, two failed decodings would both be empty and compare as equal further
        // down.
        QVERIFY(!original.isEmpty());

        Document* d = kit::Open_Document(source);
        // The form is read from the working file itself; the rate the track's model holds is
        // checked separately below.
        const Form_Read working = Form_Of(d->Track().Current_File());
        QCOMPARE(working.rate, rate);
        QCOMPARE(working.channels, channels);
        QCOMPARE(working.subtype, subtype);
        QCOMPARE(d->Track().Place().Sample_Rate(), rate);

        const QString exported = QDir::homePath() + "/exported." + type;
        QVERIFY(Export_As(d, exported, rate, channels));
        QCOMPARE(Form_Of(exported).subtype, subtype);
        // Equal bytes mean that neither opening nor exporting resampled, dithered or scaled the
        // audio, or changed its length.
        QVERIFY(Decoded(exported) == original);

        // The source lasts 2.2 s, so deleting the second from 1 to 2 leaves audio on both sides of
        // the cut: 1 s before it and 0.2 s after.
        d->Track().Place().Select_Seconds(1, 2);
        Operation_Delete(d->Track());
        const Form_Read edited = Form_Of(d->Track().Current_File());
        QCOMPARE(edited.rate, rate);
        QCOMPARE(edited.channels, channels);
        QCOMPARE(edited.subtype, subtype);
        QVERIFY(Export_As(d, exported, rate, channels));
        // The expected result is cut from the decoded source. At 44100 Hz in stereo a frame takes
        // 8 bytes, so the first 352800 bytes stay and the rest resumes at byte 705600. A cut one
        // frame off, or a fade at the join, would fail.
        const qsizetype frameBytes = 4 * channels;
        const QByteArray rest = original.left(rate * frameBytes) + original.mid(2 * rate * frameBytes);
        QVERIFY(Decoded(exported) == rest);
    }

    void a_source_beyond_the_form_is_converted_with_a_notice_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("keptRate");
        QTest::addColumn<int>("keptChannels");
        QTest::addColumn<QString>("named");
        QTest::newRow("10 channels") << 48000 << 10 << 48000 << 8 << "of its 10 channels the track keeps the first 8";
        QTest::newRow("384 kHz") << 384000 << 2 << 192000 << 2 << "its rate of 384000 Hz was converted to 192000 Hz";
    }
    void a_source_beyond_the_form_is_converted_with_a_notice()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, keptRate);
        QFETCH(int, keptChannels);
        QFETCH(QString, named);
        const QString source = Make_Source("beyond.wav", rate, channels, 16, 1);
        // The notice comes while the document opens, so the catcher is set up before that.
        Alert_Catcher alerts;
        Document* d = kit::Open_Document(source);
        QCOMPARE(alerts.texts, QStringList{"Converted"});
        // value(0) gives an empty string when no alert came, where an index would run past the end
        // of the list.
        QVERIFY2(alerts.informativeTexts.value(0).contains(named), qPrintable(alerts.informativeTexts.value(0)));
        const Form_Read working = Form_Of(d->Track().Current_File());
        QCOMPARE(working.rate, keptRate);
        QCOMPARE(working.channels, keptChannels);
        // A conversion of the rate need not end on the exact frame, so the length may differ by up
        // to a millisecond, which is 192 frames at 192000 Hz.
        QVERIFY(qAbs(d->Track().Place().Length_Seconds() - 1.0) < 0.001);
    }

    void a_paste_from_another_form_is_converted_to_the_track()
    {
        Document* from = kit::Open_Document(Make_Tones("mono48.wav", 48000, 1));
        Document* into = kit::Open_Document(kit::Make_Wav("stereo.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
        from->Track().Place().Select_Seconds(0.5, 1.5);
        Operation_Copy(from->Track());
        // Created after both documents are open, the catcher holds just the alerts of the paste.
        Alert_Catcher alerts;
        OnPopupMenuPasteAtEnd(into->Track());
        QCOMPARE(alerts.texts, QStringList{"Converted"});
        QCOMPARE(alerts.informativeTexts.value(0),
                 QString("The copied audio (48000 Hz, 1 channel, 16-bit) was converted to the track's form "
                         "(44100 Hz, 2 channels, 16-bit)."));
        const QString result = into->Track().Current_File();
        const Form_Read form = Form_Of(result);
        QCOMPARE(form.rate, 44100);
        QCOMPARE(form.channels, 2);
        // Two seconds of track and one pasted second make 132300 frames: the 48000 copied frames
        // must have become 44100. The levels are then taken from 2.1 to 2.9 s, inside the pasted
        // second and clear of its edges.
        QCOMPARE(kit::Frames(result), qint64(3 * 44100));
        // The mono clip is on both sides at its own level.
        for (const double level : Channel_Levels(result, 2.1, 2.9))
            QVERIFY2(qAbs(level - Tone_dB) < 0.2, qPrintable(QString::number(level)));
    }

    void a_mix_takes_the_highest_rate_and_the_most_channels()
    {
        kit::Open_Document(kit::Make_Wav("stereo.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
        kit::Open_Document(Make_Tones("six48.wav", 48000, 6));
        // Both documents are open before the mixer is made, as it is given no tracks here.
        Window_Multiple_Tracks mixer;
        Alert_Catcher alerts;
        mixer.OnMix();
        QCOMPARE(alerts.texts, QStringList{"Converted"});
        QCOMPARE(alerts.informativeTexts.value(0),
                 QString("The tracks differ in form: the mix has 48000 Hz, 6 channels, 16-bit, each track converted "
                         "to it."));
        const QString result = Application::Instance().s_Mixed_WAV_File;
        const Form_Read form = Form_Of(result);
        QCOMPARE(form.rate, 48000);
        QCOMPARE(form.channels, 6);
        // End to end: the stereo row first, then the six channels, each at its level.
        for (const double level : Channel_Levels(result, 2.2, 3.8))
            QVERIFY2(qAbs(level - Tone_dB) < 0.2, qPrintable(QString::number(level)));
        // The stereo row fills the first 2 s of the mix. Only its first two channels are checked
        // for the tone; at() throws if the file could not be read or has fewer channels.
        const std::vector<double> first = Channel_Levels(result, 0.2, 1.8);
        QVERIFY(qAbs(first.at(0) - Tone_dB) < 0.2 && qAbs(first.at(1) - Tone_dB) < 0.2);
    }

    void a_six_channel_track_keeps_every_channel_through_an_effect_and_silence()
    {
        Document* d = kit::Open_Document(Make_Tones("six.wav", 48000, 6));
        d->Track().Place().Select_Seconds(0.5, 1.5);
        // A factor of 0.5 lowers a level by 6.02 dB, from about -9.03 to -15.05 dB. The check from
        // 0.6 to 1.4 s lies inside the selection, the one from 1.6 to 1.9 s after it, where the
        // tone must keep its level.
        Apply_Effect_To_Selection(d->Track(), [] { return std::optional<Effect_Words>{{{"-v", "0.5"}, {}}}; });
        QString file = d->Track().Current_File();
        QCOMPARE(Form_Of(file).channels, 6);
        QCOMPARE(kit::Frames(file), qint64(2 * 48000));
        for (const double level : Channel_Levels(file, 0.6, 1.4))
            QVERIFY2(qAbs(level - (Tone_dB - 6.02)) < 0.2, qPrintable(QString::number(level)));
        for (const double level : Channel_Levels(file, 1.6, 1.9))
            QVERIFY2(qAbs(level - Tone_dB) < 0.2, qPrintable(QString::number(level)));

        d->Track().Place().Set_Play_Position_Seconds(1.0f);
        // The answer is registered before the command is called, because the command opens the
        // dialog and waits for it.
        kit::Answer_Dialog<Window_Silence_Insert>([](Window_Silence_Insert* dialog) {
            dialog->textLengthInMS->setText("500");
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        OnPopupSilenceInsertAtCurrentPosition(d->Track());
        file = d->Track().Current_File();
        const Form_Read form = Form_Of(file);
        QCOMPARE(form.rate, 48000);
        QCOMPARE(form.channels, 6);
        // 500 ms add 24000 frames to the 96000, which makes 120000 in all six channels.
        QCOMPARE(kit::Frames(file), qint64(2.5 * 48000));
        // Exactly the inserted half second is measured, and it must be digital silence: a trace of
        // tone or dither would raise a channel above -200.
        for (const double level : Channel_Levels(file, 1.0, 1.5))
            QCOMPARE(level, -200.0);
        // What was at 1.6 to 1.9 s now lies half a second later. It was outside the effect's
        // selection and must still have the full level.
        for (const double level : Channel_Levels(file, 2.1, 2.4))
            QVERIFY2(qAbs(level - Tone_dB) < 0.2, qPrintable(QString::number(level)));
    }
};

TARNVALE_TEST_MAIN(Test_Working_Form)
#include "test_working_form.moc"

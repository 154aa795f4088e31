// SPDX-License-Identifier: GPL-3.0-or-later
// Every edit reads the track once and writes its result once. Each case here runs the
// command and, beside it, the runs that made the same edit before (the pieces cut out,
// each written, then joined), kept in this file as they ran, and compares the samples:
// odd rates, both resolutions, one, two and six channels, selections inside the track and
// touching either end.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "editing/Window_Silence_Insert.h"
#include "effects/Effect_Application.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {
// Drives the editing commands row by row and checks the number of sox and ffmpeg runs, the track's
// samples and, for cut and copy, the clipboard. A row names an edit, which Edit_Named turns into a
// pair: the command itself and a function on Old_Road that builds the expected file. The expected
// files are made first, from the track's file and segment times as they stand before the command.
// Run_Log then swaps the tool paths while the command runs, so that only the command's own runs
// are counted.
constexpr double Track_Seconds = 2.61237;   // no end falls on a hundredth
constexpr double Clip_Seconds = 0.91373;
// The last digit is there to be dropped: 1237 / 10 gives 123 hundredths, and 1.23 s times 22050 is
// 27121.5 samples, so both roads must round the half sample the same way.
const QString Silence_ms = QStringLiteral("1237");   // 1.23 s: half a sample at 22050 Hz

// Percentages rather than seconds, so that one placement serves a track of whatever length the
// source turns out to have.
struct Placement {
    double selectionStart, selectionEnd;   // percent
    double positionPercent;
};

// A name that matches neither edge falls through to the inside placement. On a track of 2.61237 s
// that selects from about 0.914 s to 1.567 s and puts the position at about 1.698 s.
Placement Placement_Named(const QString& name)
{
    // The position goes to the same edge as the selection, so the edits at the position meet an
    // empty piece before it here, and an empty piece after it in the placement at the end.
    if (name == QLatin1String("touching the start"))
        return {0, 30, 0};
    if (name == QLatin1String("touching the end"))
        return {70, 100, 100};
    return {35, 60, 65};
}

// The runs of before, as they were given to the tools, writing into a folder of the test.
class Old_Road {
public:
    // Keeps its own copy of the times and reads the form at once, so later changes to the track
    // model do not reach it. The track file itself is read again by each method and must still
    // hold the unedited sound.
    Old_Road(const QString& folder, const QString& track, const QString& clip, const Segment_Times& cut)
        : m_Folder(folder), m_Track(track), m_Clip(clip), m_Cut(cut), m_Form(Working_Form_Of(track))
    {
    }

    QString Delete() { return Join({Extract("0", m_Cut.sStartSelection), Extract(m_Cut.sEndSelection, m_Cut.sDurationLastSegment)}); }
    QString Clip() { return Extract(m_Cut.sStartSelection, m_Cut.sDurationSelection); }
    // The point serves twice, as the length of the piece before the clip and as the start of the
    // piece after it, so no sample is lost or doubled between the two.
    QString Paste_Between(const QString& point, const QString& durationAfter)
    {
        return Join({Extract("0", point), m_Clip, Extract(point, durationAfter)});
    }
    QString Paste_Whole(bool clipFirst) { return Join(clipFirst ? QStringList{m_Clip, m_Track} : QStringList{m_Track, m_Clip}); }
    // The clip is pushed back by whole seconds only: int() cuts 1.698 s to a pad of 1 s, and a
    // position under one second gives a pad of 0. The expected sound therefore starts at the whole
    // second, not at the exact position.
    QString Mix(float seconds)
    {
        const QString padded = Next();
        Run(Tools().s_Sox_Path, {m_Clip, padded, "pad", QString::asprintf("%d", int(seconds))});
        return Mix_With(padded);
    }
    QString Mix_At_Start() { return Mix_With(m_Clip); }

private:
    // Both inputs carry -v 1 because sox otherwise scales each mixed input down by their number.
    // With it the samples are plainly added, and a sum beyond full scale clips.
    QString Mix_With(const QString& addition)
    {
        const QString out = Next();
        Run(Tools().s_Sox_Path, {"-m", "-v", "1", m_Track, "-v", "1", addition, out});
        return out;
    }

public:
    QString Silence_At_Edge(bool atStart)
    {
        const QString silence = Silence(Typed_Silence());
        return Join(atStart ? QStringList{silence, m_Track} : QStringList{m_Track, silence});
    }
    QString Silence_At_Position()
    {
        const QString silence = Silence(Typed_Silence());
        return Join({Extract("0", m_Cut.sCurrentPosition), silence,
                     Extract(m_Cut.sCurrentPosition, m_Cut.sDurationSegmentAfterCurrentPosition)});
    }
    // The silence takes the selection's own duration, so what follows the selection keeps its
    // place in the track.
    QString Silence_Selection()
    {
        const QString silence = Silence(m_Cut.sDurationSelection);
        return Join({Extract("0", m_Cut.sStartSelection), silence, Extract(m_Cut.sEndSelection, m_Cut.sDurationLastSegment)});
    }
    // The leading words stand before the input file, where sox expects its global options and the
    // input's volume, and the effect words after the output file. Only the selection passes
    // through the effect; the pieces around it are joined as they were cut.
    QString Effect(const Effect_Words& words)
    {
        const QString before = Extract("0", m_Cut.sStartSelection);
        const QString selection = Clip();
        const QString after = Extract(m_Cut.sEndSelection, m_Cut.sDurationLastSegment);
        const QString processed = Next();
        Run(Tools().s_Sox_Path, words.leading + QStringList{selection, processed} + words.effect);
        return Join({before, processed, after});
    }

private:
    // Whole division discards the last digit of the milliseconds, so 1237 becomes 123 hundredths.
    static QString Typed_Silence() { return Time_String_Of_Hundredths(Silence_ms.toLongLong() / 10); }
    // Each call hands out a new name and raises the counter, so a caller has to keep the result:
    // calling again to get the same path would give another file.
    QString Next() { return m_Folder + QStringLiteral("/old%1.wav").arg(m_Count++); }
    void Run(const QString& program, const QStringList& arguments) { kit::Run(program, arguments); }
    // Here -ss stands after -i, so ffmpeg decodes from the beginning and drops what lies before
    // the start. Only the first two of the form's arguments are passed, while Silence and Join
    // pass them all.
    QString Extract(const QString& start, const QString& duration)
    {
        const QString out = Next();
        Run(Tools().s_FFmpeg_Path, QStringList{"-i", m_Track, "-ss", start, "-t", duration} +
                                        Working_Form_Arguments(m_Form).mid(0, 2) + QStringList{out});
        return out;
    }
    // Made from the track itself so that rate and channels come from it. volume=0 mutes its
    // samples and apad adds silence without end, so the silence may outlast the track; -t is what
    // ends the run.
    QString Silence(const QString& duration)
    {
        const QString out = Next();
        Run(Tools().s_FFmpeg_Path, QStringList{"-i", m_Track, "-af", "volume=0,apad", "-t", duration} +
                                        Working_Form_Arguments(m_Form) + QStringList{out});
        return out;
    }
    // The order of the inputs is the order in the result. Three pieces give concat=n=3:a=1:v=0:
    // three segments, one audio stream, no video; n has to equal the number of -i arguments.
    QString Join(const QStringList& inputs)
    {
        QStringList arguments;
        for (const QString& input : inputs)
            arguments << "-i" << input;
        const QString out = Next();
        Run(Tools().s_FFmpeg_Path, arguments + QStringList{"-lavfi", QString::asprintf("concat=n=%d:a=1:v=0", int(inputs.size()))} +
                                        Working_Form_Arguments(m_Form) + QStringList{out});
        return out;
    }

    QString m_Folder, m_Track, m_Clip;
    Segment_Times m_Cut;
    Working_Form m_Form;
    int m_Count = 0;
};

// The values are interleaved, one for each channel of a frame in turn. A file that cannot be
// opened leaves the zeros here, which Difference relies on.
struct Samples {
    int rate = 0, channels = 0, subtype = 0;
    std::vector<int> values;
};

Samples Samples_Of(const QString& path)
{
    // libsndfile requires the format field to be zero before a file is opened for reading, hence
    // the braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    // The mask leaves out the container type and keeps the sample encoding, such as 16-bit or
    // 24-bit PCM.
    Samples samples{info.samplerate, info.channels, info.format & SF_FORMAT_SUBMASK, {}};
    samples.values.resize(size_t(info.frames) * size_t(info.channels));
    // Shrinks the buffer to the frames really read. The read is an argument of resize, so it has
    // filled the buffer before the size changes.
    samples.values.resize(size_t(sf_readf_int(file, samples.values.data(), info.frames)) * size_t(info.channels));
    sf_close(file);
    return samples;
}

// Empty when both files hold the same samples in the same form; else where they part.
QString Difference(const QString& made, const QString& expected)
{
    // The order of the checks matters. Two unreadable files agree in form, all zeros, and are
    // caught only by the empty check after it; once that has passed, channels is not zero and can
    // be divided by.
    const Samples a = Samples_Of(made), b = Samples_Of(expected);
    if (a.rate != b.rate || a.channels != b.channels || a.subtype != b.subtype)
        return QStringLiteral("form %1 Hz %2 ch subtype %3, expected %4 Hz %5 ch subtype %6")
            .arg(a.rate).arg(a.channels).arg(a.subtype).arg(b.rate).arg(b.channels).arg(b.subtype);
    if (b.values.empty())
        return QStringLiteral("the expected file holds no samples");
    if (a.values.size() != b.values.size())
        return QStringLiteral("%1 frames, expected %2").arg(a.values.size() / a.channels).arg(b.values.size() / b.channels);
    // This form of std::mismatch has no end for the second range, so it depends on the sizes
    // having been found equal above.
    const auto parted = std::mismatch(a.values.begin(), a.values.end(), b.values.begin());
    if (parted.first == a.values.end())
        return {};
    // Dividing by the channels turns an index into a frame: in stereo, index 7 is the second
    // channel of frame 3.
    return QStringLiteral("first difference at frame %1").arg((parted.first - a.values.begin()) / a.channels);
}

// The tables fill this by position, so the order of the fields is part of their meaning: a new
// field belongs at the end, with a default.
struct Edit {
    std::function<void(Track_Model&)> run;
    // Returns the path of the expected track, or an empty string when the command leaves the track
    // alone, which skips that comparison.
    std::function<QString(Old_Road&)> old;
    // Has the test put the prepared clip on the clipboard before the command runs.
    bool needsClip = false;
    bool typesSilence = false;
    // Has the test compare the clipboard with the selection as Old_Road cuts it out.
    bool fillsClipboard = false;
    int runs = 1;   // of sox and ffmpeg
    bool placed = true;   // the selection or the play position says where it acts
};

// While it lives, the tools are run through scripts that note each run's arguments.
class Run_Log {
public:
    // The real paths are saved by the initialisers before the body replaces them, so each script
    // calls the real tool and not itself. Two logs at once would count a run in both.
    Run_Log() : m_Sox(Tools().s_Sox_Path), m_FFmpeg(Tools().s_FFmpeg_Path)
    {
        Tools().s_Sox_Path = Wrapper(QStringLiteral("sox"), m_Sox);
        Tools().s_FFmpeg_Path = Wrapper(QStringLiteral("ffmpeg"), m_FFmpeg);
    }
    // Runs before the members are destroyed, so the real paths are back before the folder with the
    // scripts is removed.
    ~Run_Log()
    {
        Tools().s_Sox_Path = m_Sox;
        Tools().s_FFmpeg_Path = m_FFmpeg;
    }
    // Each run: the tool's name, then its arguments.
    QList<QStringList> Runs() const
    {
        // A log that was never written cannot be opened and gives an empty list, which means no
        // runs. Splitting at spaces breaks an argument that contains one into several words; the
        // test needs only the count, the tool's name and the order of the options.
        QFile log(m_Folder.filePath(QStringLiteral("runs.log")));
        QList<QStringList> runs;
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.isEmpty())
                    runs << QString::fromUtf8(line).split(QLatin1Char(' '));
        return runs;
    }

private:
    QString Wrapper(const QString& name, const QString& real)
    {
        // The script adds one line to the log, then becomes the real tool through exec, so output
        // and exit status reach the caller unchanged. "$*" flattens the arguments for the log,
        // while "$@" passes them on exactly as given.
        const QString path = m_Folder.filePath(name);
        QFile script(path);
        if (script.open(QIODevice::WriteOnly))
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s %s\\n' %1 \"$*\" >> '%2'\nexec '%3' \"$@\"\n")
                             .arg(name, m_Folder.filePath(QStringLiteral("runs.log")), real)
                             .toUtf8());
        // Without the execute bit the script could not be started as a program. The file is closed
        // when this function returns, before a tool is run through it.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Holds both scripts and the log, and removes them with the object, so Runs() has to be called
    // while the log lives.
    QTemporaryDir m_Folder;
    QString m_Sox, m_FFmpeg;
};

std::optional<Effect_Words> Words(QStringList leading, QStringList effect)
{
    // -R: sox's dither repeats, so the two roads can be compared sample for sample.
    return Effect_Words{QStringList{"-R"} + leading, effect};
}

const std::map<QString, Effect_Words>& Effects()
{
    // The speed entry's 1.25 is 1 / 0.8: played at 0.8 of its speed, a piece lasts 1.25 times as
    // long, so this effect also moves everything after the selection.
    static const std::map<QString, Effect_Words> effects{
        {"reverse", *Words({}, {"reverse"})},
        {"fade out from the end", *Words({}, {"fade", "t", "0.1", "0", "0.2"})},
        {"volume, dithered", *Words({"-v", "0.37"}, {})},
        {"speed, a longer piece", Effect_Words{{"-R"}, {"speed", "0.8"}, 1.25}},
    };
    return effects;
}

const std::map<QString, Edit>& Edits()
{
    // The trailing values of an entry are needsClip, typesSilence, fillsClipboard, runs and
    // placed. Copy returns an empty path because only its clipboard is compared; cut is checked on
    // both. Edits at the very start or end of the track set placed to false, as the selection does
    // not matter to them.
    static const std::map<QString, Edit> edits = [] {
        std::map<QString, Edit> e{
            {"delete", {Operation_Delete, [](Old_Road& o) { return o.Delete(); }}},
            // The clip and the rest, from one run.
            {"cut", {Operation_Cut, [](Old_Road& o) { return o.Delete(); }, false, false, true, 1}},
            {"copy", {Operation_Copy, [](Old_Road&) { return QString(); }, false, false, true}},
            {"paste at the start",
             {OnPopupMenuPasteAtStart, [](Old_Road& o) { return o.Paste_Whole(true); }, true, false, false, 1, false}},
            {"paste at the end",
             {OnPopupMenuPasteAtEnd, [](Old_Road& o) { return o.Paste_Whole(false); }, true, false, false, 1, false}},
            {"mix at the start",
             {OnPopupPasteMixingAtStart, [](Old_Road& o) { return o.Mix_At_Start(); }, true, false, false, 1, false}},
            {"silence at the start",
             {OnPopupSilenceInsertAtStart, [](Old_Road& o) { return o.Silence_At_Edge(true); }, false, true, false, 1, false}},
            {"silence at the end",
             {OnPopupSilenceInsertAtEnd, [](Old_Road& o) { return o.Silence_At_Edge(false); }, false, true, false, 1, false}},
            {"silence at the position",
             {OnPopupSilenceInsertAtCurrentPosition, [](Old_Road& o) { return o.Silence_At_Position(); }, false, true}},
            {"silence the selection", {OnPopupSilenceSelection, [](Old_Road& o) { return o.Silence_Selection(); }}},
        };
        return e;
    }();
    return edits;
}
}  // namespace

class Test_One_Pass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    // Qt Test calls this after each row, a failed one too, so a document or a prepared answer left
    // by one row does not reach the next.
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Drop_Dialog_Answers();
    }

    // One test function a form, each its own CTest program (tests/CMakeLists.txt), so that
    // none runs long on a busy machine.
    void in_16_bit_mono_data() { Add_Rows({22050, 1, 16, {"inside", "touching the start"}}); }
    // Called once for each row that the function of the same name ending in _data has added; the
    // three forms share one body.
    void in_16_bit_mono() { Gives_The_Samples_Of_Its_Former_Runs(); }
    void in_24_bit_stereo_data() { Add_Rows({96000, 2, 24, {"inside", "touching the end"}}); }
    void in_24_bit_stereo() { Gives_The_Samples_Of_Its_Former_Runs(); }
    void in_24_bit_six_channels_data() { Add_Rows({48000, 6, 24, {"inside"}}); }
    void in_24_bit_six_channels() { Gives_The_Samples_Of_Its_Former_Runs(); }

private:
    struct Form {
        int rate, channels, bits;
        QStringList placements;
    };

    // Every edit, at each of the form's places.
    static void Add_Rows(const Form& form)
    {
        // The column names have to match the QFETCH names in the test body, and each row must
        // supply its values in this order.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("placement");
        QStringList edits;
        for (const auto& [name, edit] : Edits())
            edits << name;
        // These are not in Edits() because their expected files need the segment times of an open
        // track; Edit_Named builds them when it is given those times.
        edits << "paste at the position" << "paste at the start of the selection" << "paste at the end of the selection"
              << "mix at the position" << "mix at the start of the selection" << "mix at the end of the selection";
        for (const auto& [name, words] : Effects())
            edits << "effect on the selection: " + name;
        // Inside, all twenty edits get a row. At an edge the five that are not placed are left
        // out, since they would only repeat the same work, leaving fifteen. The empty times passed
        // to Edit_Named are enough to read that flag.
        for (const QString& placement : form.placements)
            for (const QString& edit : edits)
                if (placement == QLatin1String("inside") || Edit_Named(edit, {}).placed)
                    QTest::addRow("%s, %d Hz %d ch %d-bit, %s", qPrintable(edit), form.rate, form.channels, form.bits,
                                  qPrintable(placement))
                        << edit << form.rate << form.channels << form.bits << placement;
    }

    void Gives_The_Samples_Of_Its_Former_Runs()
    {
        QFETCH(QString, edit);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(QString, placement);
        Document* d = kit::Open_Document(Source(rate, channels, bits));
        QVERIFY(d->Track().Is_Loaded());
        const Placement place = Placement_Named(placement);
        // The position is a share of the opened track's real length, so the document has to be
        // loaded first.
        kit::Place(d, float(place.selectionStart), float(place.selectionEnd),
                   float(d->Track().Place().Length_Seconds() * place.positionPercent / 100));
        Track_Model& track = d->Track();
        const QString clip = Clip_In_Form_Of(track.Current_File());
        QTemporaryDir folder;
        // Both copies of the times are taken before the edit, which changes the track and with it
        // the result of Calculate_Segment_Variables.
        Old_Road old(folder.path(), track.Current_File(), clip, track.Calculate_Segment_Variables());
        const Segment_Times cut = track.Calculate_Segment_Variables();

        Edit chosen = Edit_Named(edit, cut);
        // An unknown name gives an Edit without a function; this stops the row with the name
        // instead of calling an empty std::function.
        QVERIFY2(chosen.run, qPrintable(edit));
        if (chosen.needsClip)
            Application::Instance().s_Copied_WAV_File = clip;
        // Made before the command, while Current_File is still the unedited track, and before
        // Run_Log exists, so these runs are not counted.
        const QString expected = chosen.old(old);
        const QString expectedClip = chosen.fillsClipboard ? old.Clip() : QString();
        // The answer is prepared beforehand because the dialog opens inside the command, which
        // does not return until it is closed.
        if (chosen.typesSilence)
            kit::Answer_Dialog<Window_Silence_Insert>([](Window_Silence_Insert* dialog) {
                dialog->textLengthInMS->setText(Silence_ms);
                dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            });
        // Declared outside the block so that the list outlives the log, whose end puts the real
        // tool paths back.
        QList<QStringList> runs;
        {
            const Run_Log log;
            Alert_Catcher alerts;
            chosen.run(track);
            QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
            runs = log.Runs();
        }
        kit::Answers().Check_All_Used();
        // In the loop below, a run without -ss passes, since lastIndexOf gives -1 for it and finds
        // an -i further on.
        QCOMPARE(runs.size(), chosen.runs);
        // ffmpeg seeks before it decodes: no time is given to where it writes.
        for (const QStringList& run : std::as_const(runs))
            if (run.first() == QLatin1String("ffmpeg"))
                QVERIFY2(run.lastIndexOf("-ss") < run.lastIndexOf("-i"), qPrintable(run.join(' ')));
        if (!expected.isEmpty()) {
            // One entry for the opened track and one for the edit: a command that recorded its
            // steps separately would fail here.
            QCOMPARE(track.History_Length(), quint64(2));
            const QString difference = Difference(track.Current_File(), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        if (!expectedClip.isEmpty()) {
            const QString difference = Difference(track.Host().Clipboard_Path(), expectedClip);
            QVERIFY2(difference.isEmpty(), qPrintable("clipboard: " + difference));
        }
    }

private:
    // The track's source in one form, made once.
    QString Source(int rate, int channels, int bits)
    {
        const QString path = QDir::homePath() + QStringLiteral("/inputs/source-%1-%2-%3.wav").arg(rate).arg(channels).arg(bits);
        // The first row of a form makes the file and the others reuse it. The name carries rate,
        // channels and bits, so a change to the length or the sound alone would not replace a file
        // already there.
        if (!QFile::exists(path)) {
            QDir().mkpath(QFileInfo(path).path());
            kit::Run("sox", {"-R", "-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b",
                             QString::number(bits), path, "synth", QString::number(Track_Seconds), "pinknoise", "vol", "0.6"});
        }
        return path;
    }

    // A clipboard in the track's form, loud enough that the mixes clip.
    QString Clip_In_Form_Of(const QString& track)
    {
        // Taking the form from the track lets the pieces be joined without converting rate or
        // channels.
        const Working_Form form = Working_Form_Of(track);
        const QString clip = Working_File_Name(Unique_Timestamp(), QStringLiteral("Clip"));
        kit::Run("sox", {"-R", "-n", "-r", QString::number(form.rate), "-c", QString::number(form.channels), "-b",
                         QString::number(form.bits), clip, "synth", QString::number(Clip_Seconds), "sine", "550", "vol", "0.9"});
        return clip;
    }

    static Edit Edit_Named(const QString& name, const Segment_Times& cut)
    {
        if (Edits().count(name))
            return Edits().at(name);
        // The lambdas returned here capture their strings by value because they run after this
        // function and its arguments are gone.
        const auto between = [](std::function<void(Track_Model&)> run, QString point, QString after) {
            return Edit{run, [point, after](Old_Road& o) { return o.Paste_Between(point, after); }, true};
        };
        // After the start: the track's stretch under the clip, the sum, the join around it.
        const auto mix = [](std::function<void(Track_Model&)> run, float seconds) {
            // The number of runs follows the whole seconds, as the pad in Old_Road::Mix does: a
            // start at 0.914 s counts as 0 and needs one run, a position at 1.698 s counts as 1
            // and needs three.
            return Edit{run, [seconds](Old_Road& o) { return o.Mix(seconds); }, true, false, false, int(seconds) > 0 ? 3 : 1};
        };
        if (name == "paste at the position")
            return between(OnPopupMenuPasteAtCurrentPosition, cut.sCurrentPosition, cut.sDurationSegmentAfterCurrentPosition);
        if (name == "paste at the start of the selection")
            return between(OnPopupMenuPasteAtStartOfSelection, cut.sStartSelection, cut.sDurationSegmentAfterStartSelection);
        if (name == "paste at the end of the selection")
            return between(OnPopupMenuPasteAtEndOfSelection, cut.sEndSelection, cut.sDurationLastSegment);
        if (name == "mix at the position")
            return mix(OnPopupPasteMixingAtCurrentPosition, cut.f_CurrentPosition);
        if (name == "mix at the start of the selection")
            return mix(OnPopupPasteMixingAtStartOfSelection, cut.f_StartSelection);
        if (name == "mix at the end of the selection")
            return mix(OnPopupPasteMixingAtEndOfSelection, cut.f_EndSelection);
        // Takes what follows the first ": ", so "effect on the selection: reverse" gives
        // "reverse". A name without the separator gives an empty string, which is no effect, and
        // the empty Edit is returned.
        const QString effect = name.section(QStringLiteral(": "), 1);
        if (!Effects().count(effect))
            return {};
        const Effect_Words words = Effects().at(effect);
        // The effect on the selection, then the join.
        return {[words](Track_Model& track) { Apply_Effect_To_Selection(track, [words] { return std::optional(words); }); },
                [words](Old_Road& o) { return o.Effect(words); }, false, false, false, 2};
    }
};

TARNVALE_TEST_MAIN(Test_One_Pass)
#include "test_one_pass.moc"

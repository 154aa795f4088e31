// SPDX-License-Identifier: GPL-3.0-or-later
// An hour of audio: opening it from the command line (watched from outside through the
// X server, against one probe and a copy of the file from a shell), then in the
// editor an edit that deletes 40-60 % (against its one ffmpeg run and a probe)
// with the window's repaint rate and the progress window's delay meanwhile, and undo
// and redo to the redrawn waveform (against one probe).
// Run: tarnvale_bench_perf_open_edit [minutes [rate bits]] (a 16-bit 44100 Hz track
// unless told); runs: TARNVALE_BENCH_RUNS (default 5).
#include "Perf_Kit.h"
#include "Repaint_Ticker.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"
#include "tools/Tool_Patterns.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
using perf::Quoted;

// The form of the track under measure, which the editor keeps.
Working_Form Track_Form;

// The form as one string of ffmpeg arguments. It's put into the floor script unquoted, so that the
// shell splits it back into words.
QString Working_Form_Text()
{
    return Working_Form_Arguments(Track_Form).join(QLatin1Char(' '));
}


// Notes the plot's paints, with the values they drew.
class Plot_Paints : public QObject {
public:
    // Filtering the plot's events lets the benchmark see its paints without changing the plot. The
    // plot must outlive this object's measurements, since m_Plot is a plain pointer.
    explicit Plot_Paints(Waveform_Plot* plot) : m_Plot(plot) { plot->installEventFilter(this); }
    // Runs `action`, then waits until the plot has painted values that `wanted` accepts;
    // the seconds from the start of the action to that paint.
    double Seconds_To_Paint(const std::function<void()>& action, const std::function<bool(const QVector<float>&)>& wanted)
    {
        // The order matters: the condition is set, m_Painted is made negative to arm the filter,
        // and the clock starts before the action, which may itself cause the paint waited for.
        m_Wanted = wanted;
        m_Painted = -1;
        m_Clock.start();
        action();
        // A paint during the action counts too, so this time can be later than the one returned.
        m_Action_Done = m_Clock.nsecsElapsed() / 1e9;
        // Asks for a paint even when the action causes none, as with the empty action that waits
        // for the first waveform.
        m_Plot->update();
        // No accepted paint within 120 s gives -1, which can't be mistaken for a measured time.
        if (!QTest::qWaitFor([this] { return m_Painted >= 0; }, 120000))
            return -1;
        return m_Painted;
    }
    // When the last action returned (for undo and redo: after the length probe).
    double Action_Done() const { return m_Action_Done; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the event before the plot does, so the time noted is the start of the
        // paint. The first match is kept until the next measurement arms it again. m_Wanted is
        // tested because paints can arrive before a condition has been set.
        if (watched == m_Plot && event->type() == QEvent::Paint && m_Painted < 0 && m_Wanted &&
            m_Wanted(m_Plot->Values()))
            m_Painted = m_Clock.nsecsElapsed() / 1e9;
        // Passes the event on; returning true would keep the plot from painting.
        return false;
    }

private:
    Waveform_Plot* m_Plot;
    double m_Action_Done = 0;
    QElapsedTimer m_Clock;
    std::function<bool(const QVector<float>&)> m_Wanted;
    double m_Painted = -1;
};

// The silent file belongs to a normal start, so what remains is what opening the track has added.
QStringList Working_Files_Besides_Silence(const QString& home)
{
    QStringList files = QDir(home + QStringLiteral("/Documents/Tarnvale")).entryList(QDir::Files);
    files.removeAll(QStringLiteral("silence.wav"));
    return files;
}

void Print_Summary(const char* what, double figure, double floor, const char* floorName, const char* goal)
{
    std::printf("SUMMARY|%s|%.3f s|%.3f s (%s)|%.2f|%s\n", what, figure, floor, floorName, figure / floor, goal);
}

// Times the program from outside, started anew for each run, beside the shell's probe and copy. A
// minimal Qt window is started as well, to tell the memory of the toolkit from that of the editor.
void Bench_Open(const QString& track, const QString& data, int runs)
{
    const QString product = perf::Built_Program(QStringLiteral("tarnvale"));
    const QString floorWindow = perf::Built_Program(QStringLiteral("tarnvale_floor_window"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString copy = data + QStringLiteral("/floor-copy.wav");
    // The track is a WAV in the working form: the editor probes it once and copies it.
    const QString floorScript =
        QStringLiteral("%1 -hide_banner -i %2; cp --reflink=auto -- %2 %3").arg(Quoted(ffmpeg), Quoted(track), Quoted(copy));
    QList<double> floorTimes, floorRss;
    QList<QHash<QString, double>> opens;
    QStringList extraFiles;
    qint64 copyBytes = 0, workingBytes = 0;
    for (int i = 0; i < runs; ++i) {
        // Deleted before the timing so that cp creates the file instead of overwriting one, and
        // again after its size is read, to free the space before the editor makes its own copy.
        QFile::remove(copy);
        // The script joins its two commands with a semicolon because ffmpeg, given an input and no
        // output, ends with an error status; && would skip the copy.
        floorTimes << perf::Shell_Seconds(floorScript);
        copyBytes = QFileInfo(copy).size();
        QFile::remove(copy);
        // A new HOME for each run, so that no settings or working files from the run before affect
        // the start. It's deleted at the end of the round, after the files in it have been
        // counted.
        QTemporaryDir home;
        floorRss << perf::Watch({QStringLiteral("--rss")}, QStringLiteral("^tarnvale-floor-window$"), floorWindow, {},
                                home.path())
                        .value(QStringLiteral("settled_rss_kb")) / 1024;
        // The pattern waits for a title that begins with the dated name of a working file. The
        // generated track's own name, long.wav, doesn't match it.
        opens << perf::Watch({QStringLiteral("--green"), QStringLiteral("--rss")},
                             QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9-]+\\.wav( .*)?$"), product, {track},
                             home.path());
        const QStringList files = Working_Files_Besides_Silence(home.path());
        // A single file is the working copy. When there are more, the whole list is reported, as
        // the names alone don't tell which is the copy.
        if (files.size() != 1)
            extraFiles << files;
        for (const QString& f : files)
            workingBytes = QFileInfo(home.path() + QStringLiteral("/Documents/Tarnvale/") + f).size();
    }
    const double floor = perf::Median(floorTimes);
    // Column() leaves out the runs without this figure, so a start that timed out doesn't pull the
    // median towards zero. If no run has it, Median() gives -1.
    const double titled = perf::Median(perf::Column(opens, QStringLiteral("titled")));
    const double drawn = perf::Median(perf::Column(opens, QStringLiteral("drawn")));
    const double rss = perf::Median(perf::Column(opens, QStringLiteral("settled_rss_kb"))) / 1024;
    const double minimalRss = perf::Median(floorRss);
    std::printf("open (%d runs, medians): probe + copy from a shell %.3f s; tarnvale FILE: title shows "
                "the working file %.3f s, waveform drawn %.3f s; ratio %.2f (goal <= 1.1)\n",
                runs, floor, titled, drawn, drawn / floor);
    std::printf("open memory: %.1f MB resident after the open, minimal Qt window %.1f MB: +%.1f MB (goal <= +30)\n",
                rss, minimalRss, rss - minimalRss);
    std::printf("open disk: working copy %.1f MB (the shell's copy %.1f MB)%s%s\n", workingBytes / 1048576.0,
                copyBytes / 1048576.0, extraFiles.isEmpty() ? ", nothing else" : ", other files: ",
                qPrintable(extraFiles.join(QStringLiteral(", "))));
    Print_Summary("Open a 60-min WAV to the drawn waveform", drawn, floor, "probe + copy", "<= 1.1");
    std::printf("SUMMARY|Memory after the open|%.1f MB|%.1f MB (minimal Qt window)|+%.1f MB|<= +30 MB\n", rss,
                minimalRss, rss - minimalRss);
}

// Measures inside this process, with real clicks on the window's buttons. Each round deletes,
// undoes, redoes and undoes again, so it ends on the whole track, where the next one begins.
void Bench_Edit(const QString& track, const QString& data, int runs)
{
    Application app;
    app.Begin_Start_Up();
    Document* document = Document_Controller::Instance().New_Document();
    if (!app.Start_Up() || !document)
        std::exit(1);
    if (!QTest::qWaitFor([document] { return document->Track().Is_Loaded(); }, 20000) || !Open_Audio_File(document->Track(), track))
        std::exit(1);
    // A second window on the same event loop: whatever holds up the editor's window holds up its
    // paints too.
    Ticker ticker;
    ticker.show();
    Plot_Paints paints(document->findChild<Waveform_Plot*>());
    const auto full = [](const QVector<float>& v) { return v.size() == 1024; };
    // Waits for the first complete waveform on screen. The values copied next are the reference
    // for the whole track, so they must not be taken earlier.
    if (paints.Seconds_To_Paint([] {}, full) < 0)
        std::exit(1);
    const QVector<float> original = document->findChild<Waveform_Plot*>()->Values();
    // The widgets carry the given name with Button added, so btnDelete is looked up as
    // btnDeleteButton.
    const auto button = [document](const char* name) {
        return document->findChild<QWidget*>(QLatin1String(name) + QStringLiteral("Button"));
    };
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));

    QList<double> floorTimes, editTimes, gaps, rates, progress, undoTimes, redoTimes, probeTimes, undoDone, redoDone;
    for (int i = 0; i < runs; ++i) {
        // A delete leaves only the point where the selection was, and Delete needs a selection.
        document->Track().Place().Select_Percent(40, 60);
        // Taken while the selection still exists. On an hour, the first stretch lasts up to 1440 s
        // and the second starts at 2160 s; the floor script uses these as -t and -ss.
        const Segment_Times cut = document->Track().Calculate_Segment_Variables();
        const QString wav = document->Track().Current_File();
        const QString joined = data + QStringLiteral("/Joined.wav");
        // The one run the delete makes: both stretches read where they lie, joined.
        const QString floorScript =
            QStringLiteral("rm -f %3; f=%4; $f -t %5 -i %1 -ss %6 -i %1 -filter_complex '[0:a][1:a]concat=n=2:a=1:v=0[j]' "
                           "-map '[j]' %2 %3; $f -i %3")
                .arg(Quoted(wav), Working_Form_Text(), Quoted(joined), Quoted(ffmpeg), cut.sStartSelection,
                     cut.sEndSelection);
        floorTimes << perf::Shell_Seconds(floorScript);
        // The probe is also timed by itself, as the floor for undo and redo.
        probeTimes << perf::Shell_Seconds(QStringLiteral("%1 -i %2").arg(Quoted(ffmpeg), Quoted(wav)));
        QFile::remove(joined);

        // Started right before the click and stopped after the new waveform's paint, so the gaps
        // cover the edit and not the shell runs. Starting also clears the paints of the round
        // before.
        ticker.Start();
        // The old waveform may be painted again while the edit runs, so a full set of values isn't
        // enough: it must also differ from the original.
        const double edit = paints.Seconds_To_Paint([&] { QTest::mouseClick(button("btnDelete"), Qt::LeftButton); },
                                                    [&](const QVector<float>& v) { return full(v) && v != original; });
        ticker.Stop();
        editTimes << edit;
        gaps << ticker.Longest_Gap();
        rates << ticker.Rate();
        progress << ticker.Progress_Shown();
        // Kept for the redo, which has to bring back exactly these values.
        const QVector<float> edited = document->findChild<Waveform_Plot*>()->Values();
        undoTimes << paints.Seconds_To_Paint([&] { QTest::mouseClick(button("btnUndo"), Qt::LeftButton); },
                                             [&](const QVector<float>& v) { return v == original; });
        // Must be read before the next measurement, which overwrites it.
        undoDone << paints.Action_Done();
        redoTimes << paints.Seconds_To_Paint([&] { QTest::mouseClick(button("btnRedo"), Qt::LeftButton); },
                                             [&](const QVector<float>& v) { return v == edited; });
        redoDone << paints.Action_Done();
        // Back to the whole hour for the next edit.
        paints.Seconds_To_Paint([&] { document->Track().Operation_Undo(); }, [&](const QVector<float>& v) { return v == original; });
    }
    const double floor = perf::Median(floorTimes), edit = perf::Median(editTimes), probe = perf::Median(probeTimes);
    const double undo = perf::Median(undoTimes), redo = perf::Median(redoTimes);
    std::printf("edit (%d runs, medians): delete 40-60 %% to the redrawn waveform %.3f s; the join of both stretches + "
                "probe from a shell %.3f s; ratio %.2f (goal <= 1.1)\n",
                runs, edit, floor, edit / floor);
    // The worst run is shown for the pause and the progress window, because a median would hide a
    // single long stall. The repaint rate is a median.
    std::printf("edit responsiveness: longest time without a repaint %.3f s (goal <= 0.1), %.0f repaints/s; "
                "progress window shown after %.3f s (goal <= 0.5)\n",
                *std::max_element(gaps.begin(), gaps.end()), perf::Median(rates),
                *std::max_element(progress.begin(), progress.end()));
    // These are the times at which the clicks returned, so they include work done after the
    // waveform was painted. They're what the probe is subtracted from: 0.35 s less 0.30 s leaves
    // 0.05 s.
    const double undoAll = perf::Median(undoDone), redoAll = perf::Median(redoDone);
    std::printf("undo %.3f s, redo %.3f s to the redrawn waveform; the whole command with its length probe: undo "
                "%.3f s, redo %.3f s; probe from a shell %.3f s: undo - probe %.3f s, redo - probe %.3f s "
                "(goal <= 0.1)\n",
                undo, redo, undoAll, redoAll, probe, undoAll - probe, redoAll - probe);
    Print_Summary("Delete 40-60 % to the redrawn waveform", edit, floor, "its ffmpeg run + probe", "<= 1.1");
    std::printf("SUMMARY|Longest pause in repaints during the edit|%.3f s|-|-|<= 0.1 s\n",
                *std::max_element(gaps.begin(), gaps.end()));
    std::printf("SUMMARY|Progress window shown after|%.3f s|-|-|<= 0.5 s\n",
                *std::max_element(progress.begin(), progress.end()));
    std::printf("SUMMARY|Undo (waveform redrawn %.3f s, command with probe done)|%.3f s|%.3f s (probe)|%+.3f s|"
                "<= probe + 0.1 s\n",
                undo, undoAll, probe, undoAll - probe);
    std::printf("SUMMARY|Redo (waveform redrawn %.3f s, command with probe done)|%.3f s|%.3f s (probe)|%+.3f s|"
                "<= probe + 0.1 s\n",
                redo, redoAll, probe, redoAll - probe);
}
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Unlike Use_Private_Home, this picks xcb when there is a display, so the edit is measured on
    // a real window. A platform already named in the environment is kept. It must be settled
    // before QApplication is made.
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");
    QApplication application(argc, argv);
    const int minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const int runs = perf::Runs(5);
    // The rate and the bits count together: with 60 96000 24, argc is 4 and both are taken, while
    // a rate alone is ignored.
    if (argc > 3)
        Track_Form = {QString::fromLocal8Bit(argv[2]).toInt(), 2, QString::fromLocal8Bit(argv[3]).toInt()};

    QTemporaryDir data;
    // Generated in the form the editor keeps, as the floors assume a track that needs no
    // conversion.
    const QString track = perf::Make_Long_Track(data.path(), minutes, Track_Form.rate, Track_Form.bits);
    // Fills the file cache, so that the first timed run reads from memory like the later ones.
    perf::Run_Quietly(QStringLiteral("cat"), {track});

    // The watched programs run on xcb and need an X server. This part comes first, before the
    // editor is started in this process and takes memory and time of its own.
    if (display)
        Bench_Open(track, data.path(), runs);
    else
        std::printf("open: skipped (no DISPLAY)\n");
    // Shows the opening figures before the long edit part begins.
    std::fflush(stdout);
    Bench_Edit(track, data.path(), runs);
    // The last chance to write out the figures, since _exit doesn't flush stdio.
    std::fflush(stdout);
    // _exit skips the destructors: the long tracks and their edits go here.
    data.remove();
    home.remove();
    ::_exit(0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Each edit of a long track beside one pass of sox or ffmpeg over the same track, run by
// turns: delete and cut 40-60 %, paste at the play position, mix at the play position,
// silence inserted at the play position, volume on a 10 % selection. Each command is
// timed from its call to its committed result; then undone for the next.
// Run: tarnvale_bench_one_pass [minutes [clip seconds]] (60 and 30 unless told); runs:
// TARNVALE_BENCH_RUNS (default 3).
#include "Perf_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Application.h"
#include "media/Track_Opening.h"
#include "platform/Ask.h"
#include "tools/Tool_Patterns.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDialog>

#include <cmath>
#include <cstdio>

namespace {
using perf::Quoted;

// Shared by the dialog's answer and by the sox pad line, so that the editor and its floor insert
// the same length.
constexpr int Silence_ms = 10000;

// One row of the comparison. The three functions are called in the order select, floor, run: floor
// builds its shell line from the selection or play position that select has just set, and from the
// current file, which run replaces.
struct Case {
    const char* name;
    const char* floorName;
    std::function<void(Track_Model&)> select;   // where it acts
    std::function<QString(Track_Model&)> floor;   // the one pass, a shell line
    std::function<void(Track_Model&)> run;
};

// The bench's answers: alerts are printed, the silence length dialog takes its length.
class Bench_Ask : public Ask {
public:
    QString Open_Panel(QWidget*, const Panel_Question&) override { return {}; }
    QString Save_Panel(QWidget*, const Panel_Question&) override { return {}; }
    // Alerts go to stderr, which keeps them out of the SUMMARY lines on stdout, and are answered
    // at once so that no window waits for a user.
    int Alert(QWidget*, const Alert_Question& question) override
    {
        std::fprintf(stderr, "alert: %s %s\n", qPrintable(question.message), qPrintable(question.informativeText));
        return 0;
    }
    void Run_Dialog(QDialog& dialog) override
    {
        // The silence dialog is recognised by its length field. Another dialog is rejected, as
        // nobody is there to answer it and the benchmark would hang. The length is confirmed
        // through the dialog's own button, so its usual handling runs.
        auto* length = dialog.findChild<QLineEdit*>(QStringLiteral("textLengthInMS"));
        if (!length) {
            dialog.reject();
            return;
        }
        length->setText(QString::number(Silence_ms));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    }
};

// sox takes a number ending in s as a count of samples, so 441000 becomes 441000s. This cuts at
// the exact sample, with no rounding through seconds.
QString Sample_Word(qint64 sample)
{
    return QString::number(sample) + QLatin1Char('s');
}

// Builds the rows. The lambdas capture by value because they're called long after this function
// has returned; a reference to sox, out or the small helpers would dangle by then.
QList<Case> Cases(const QString& data)
{
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    // -y overwrites the output without asking and -nostdin keeps ffmpeg away from the terminal, so
    // neither can stall a timed run.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg")) + QStringLiteral(" -nostdin -y");
    const QString out = Quoted(data + QStringLiteral("/floor.wav"));
    const QString clipOut = Quoted(data + QStringLiteral("/floor-clip.wav"));
    const auto selection = [](double from, double to) {
        return [from, to](Track_Model& t) { t.Place().Select_Percent(from, to); };
    };
    // Half the length, so 1800 s on a 60-minute track. Paste, mix and silence thus have audio on
    // both sides of the point.
    const auto middle = [](Track_Model& t) {
        t.Place().Set_Play_Position_Seconds(float(t.Place().Length_Seconds() / 2));
    };
    const auto first = [](Track_Model& t) { return t.Place().Selection_First_Sample(); };
    const auto last = [](Track_Model& t) { return t.Place().Selection_Last_Sample(); };
    const auto position = [](Track_Model& t) { return t.Place().Sample_At_Seconds(t.Place().Play_Position_Seconds()); };
    const auto track = [](Track_Model& t) { return Quoted(t.Current_File()); };
    const auto clip = [](Track_Model& t) { return Quoted(t.Host().Clipboard_Path()); };
    return {
        {"Delete 40-60 %", "sox trim 0 =A =B", selection(40, 60),
         [=](Track_Model& t) {
             // An = makes the sox position count from the start of the track. The trim copies from
             // 0 to A, drops up to B and copies the rest, which is what the delete leaves.
             return QStringLiteral("%1 %2 %3 trim 0 =%4 =%5")
                 .arg(sox, track(t), out, Sample_Word(first(t)), Sample_Word(last(t)));
         },
         Operation_Delete},
        {"Cut 40-60 %", "ffmpeg: the rest and the clip from one read", selection(40, 60),
         [=](Track_Model& t) {
             // asplit feeds one decoded stream to both outputs, so the rest and the clip cost a
             // single read. %3 and %4 stand in the text twice, and arg() replaces both places,
             // which keeps the clip's edges equal to those of the gap.
             return QStringLiteral("%1 -i %2 -filter_complex '[0:a]asplit[a][b];[a]asplit[x][y];"
                                   "[x]atrim=end_sample=%3[p];[y]atrim=start_sample=%4[q];[p][q]concat=n=2:v=0:a=1[rest];"
                                   "[b]atrim=start_sample=%3:end_sample=%4[clip]' -map '[rest]' %5 -map '[clip]' %6")
                 .arg(ffmpeg, track(t), QString::number(first(t)), QString::number(last(t)), out, clipOut);
         },
         Operation_Cut},
        {"Paste at the play position", "sox track clip (one read of each)", middle,
         [=](Track_Model& t) { return QStringLiteral("%1 %2 %3 %4").arg(sox, track(t), clip(t), out); },
         OnPopupMenuPasteAtCurrentPosition},
        {"Mix at the play position", "sox -m track clip", middle,
         [=](Track_Model& t) {
             // Without -v, sox -m lowers its inputs according to their number; a factor of 1 mixes
             // both at full level.
             return QStringLiteral("%1 -m -v 1 %2 -v 1 %3 %4").arg(sox, track(t), clip(t), out);
         },
         OnPopupPasteMixingAtCurrentPosition},
        {"Insert 10 s of silence at the play position", "sox pad N@P", middle,
         [=](Track_Model& t) {
             // Milliseconds become samples: 10000 * 44100 / 1000 = 441000. The qint64 widens the
             // product before the division, so a high sample rate can't overflow it.
             return QStringLiteral("%1 %2 %3 pad %4@%5")
                 .arg(sox, track(t), out, Sample_Word(qint64(Silence_ms) * t.Place().Sample_Rate() / 1000),
                      Sample_Word(position(t)));
         },
         OnPopupSilenceInsertAtCurrentPosition},
        {"Volume on a 10 % selection", "ffmpeg volume with enable=between(t,A,B)", selection(45, 55),
         [=](Track_Model& t) {
             // A double, so that the divisions below keep their fractions. On an hour at 44100 Hz,
             // 45 % is sample 71442000, which gives 1620.000000 s. The commas inside between() are
             // escaped because a bare one would end the filter.
             const double rate = t.Place().Sample_Rate();
             return QStringLiteral("%1 -i %2 -af 'volume=0.5:enable=between(t\\,%3\\,%4)' -acodec pcm_s16le %5")
                 .arg(ffmpeg, track(t), QString::number(first(t) / rate, 'f', 6), QString::number(last(t) / rate, 'f', 6),
                      out);
         },
         [](Track_Model& t) {
             // The factor 0.50 is the same as in the floor's volume filter.
             Apply_Effect_To_Selection(t, [] { return std::optional(Effect_Words{{QStringLiteral("-v"), QStringLiteral("0.50")}, {}}); });
         }},
    };
}
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    perf::Use_Private_Home(home.path());
    // Set before the application objects exist, so that what they read at start-up already points
    // into the private folder.
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    const int minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const double clipSeconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 30;
    const int runs = perf::Runs(3);

    QTemporaryDir data;
    const QString long_track = perf::Make_Long_Track(data.path(), minutes);
    // Reads the new track once, so that the first timed command doesn't bear the cost of a cold
    // file cache alone.
    perf::Run_Quietly(QStringLiteral("cat"), {long_track});

    Bench_Ask answers;
    Install_Asker(&answers);
    Application app;
    app.Begin_Start_Up();
    Document* document = Document_Controller::Instance().New_Document();
    if (!app.Start_Up() || !document)
        return 1;
    // The new window loads a first track of its own through the event loop; the long one is opened
    // after that has finished.
    perf::Wait_Or_Exit([document] { return document->Track().Is_Loaded(); }, 20000, "the first track's loading");
    Track_Model& track = document->Track();
    if (!Open_Audio_File(track, long_track))
        return 1;
    // The clipboard for the paste and the mix: the track's first `clipSeconds`, copied
    // again after each cut.
    const auto copyClip = [&track, clipSeconds] {
        // This moves the selection. It does no harm in the rounds, since a case sets its own
        // selection or position before it's measured.
        track.Place().Select_Seconds(0, clipSeconds);
        Operation_Copy(track);
    };
    copyClip();
    std::printf("%d-minute track, %.0f s clipboard, %d runs by turns (medians)\n", minutes, clipSeconds, runs);

    const QList<Case> cases = Cases(data.path());
    QList<QList<double>> floors(cases.size()), commands(cases.size());
    // The rounds are the outer loop, so a spell of load on the machine spreads over different
    // cases instead of spoiling the runs of one.
    for (int round = 0; round < runs; ++round)
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            c.select(track);
            floors[i] << perf::Shell_Seconds(c.floor(track));
            // Removed outside the timing, so the next floor run creates its files anew and the
            // long outputs don't pile up.
            QFile::remove(data.path() + QStringLiteral("/floor.wav"));
            QFile::remove(data.path() + QStringLiteral("/floor-clip.wav"));
            // A finished edit changes the current file. If the path is the same afterwards, the
            // command was refused or failed, and its short time would pass for a good figure, so
            // the benchmark ends.
            const QString before = track.Current_File();
            commands[i] << perf::Seconds_Of([&] { c.run(track); });
            if (track.Current_File() == before) {
                std::fprintf(stderr, "benchmark: %s made no new step\n", c.name);
                return 1;
            }
            // Returns to the untouched track, so that the next case works on the same length and
            // content.
            track.Operation_Undo();
            // Undo brings the track back but not the clipboard. After a cut from an hour the clip
            // lasts 720 s instead of 30, so it's copied again; the 0.01 s leaves room for rounding
            // to whole samples.
            if (std::abs(Exact_Length_Seconds(track.Host().Clipboard_Path()) - clipSeconds) > 0.01)
                copyClip();   // a cut took its place
        }
    for (qsizetype i = 0; i < cases.size(); ++i) {
        // The ratio is taken between the two medians: a command of 2.4 s over a floor of 2.0 s
        // prints 1.20, the goal's limit.
        const double floor = perf::Median(floors[i]), command = perf::Median(commands[i]);
        std::printf("SUMMARY|%s|%.3f s|%.3f s (%s)|%.2f|<= 1.2\n", cases[i].name, command, floor, cases[i].floorName,
                    command / floor);
    }
    // _exit leaves stdio buffers unwritten, so the summary has to be flushed here.
    std::fflush(stdout);
    // _exit skips the destructors: the long tracks and their edits go here.
    data.remove();
    home.remove();
    ::_exit(0);
}

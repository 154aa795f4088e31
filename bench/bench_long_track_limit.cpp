// SPDX-License-Identifier: GPL-3.0-or-later
// The longest track, for real: a 7-hour FLAC (beyond the 4 GiB of 16-bit WAV) is
// generated once, then opening it in the editor is timed until it is refused, against
// the one ffmpeg probe from a shell that the refusal rests on. Nothing may be converted:
// the working folder keeps only the silent file.
// Run: tarnvale_bench_long_track_limit; runs: TARNVALE_BENCH_RUNS (default 5).
#include "Perf_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "platform/Ask.h"
#include "app/Document_Controller.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
constexpr int Seven_Hours = 7 * 3600;

// Keeps the alerts' sentences; no panel or dialog is expected.
class Noting_Ask final : public Ask {
public:
    QString Open_Panel(QWidget*, const Panel_Question&) override { return {}; }
    QString Save_Panel(QWidget*, const Panel_Question&) override { return {}; }
    int Alert(QWidget*, const Alert_Question& question) override
    {
        sentences << question.informativeText;
        return int(question.buttons.size()) - 1;
    }
    void Run_Dialog(QDialog& dialog) override { dialog.reject(); }

    QStringList sentences;
};
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    perf::Use_Private_Home(home.path());
    QApplication application(argc, argv);
    Noting_Ask ask;
    Install_Asker(&ask);

    const QString source = home.path() + QStringLiteral("/seven-hours.flac");
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // ffmpeg's sine source makes the hours several times faster than sox's synth.
    const double made = perf::Seconds_Of([&] {
        perf::Run_Quietly(ffmpeg, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(Seven_Hours),
                                   QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-sample_fmt"),
                                   QStringLiteral("s16"), source});
    });
    std::printf("a 7-hour FLAC of %.1f MB generated in %.1f s\n", QFileInfo(source).size() / 1048576.0, made);

    Application app;
    app.Begin_Start_Up();
    Document* document = Document_Controller::Instance().New_Document();
    if (!app.Start_Up() || !document ||
        !QTest::qWaitFor([document] { return document->Track().Is_Loaded(); }, 20000))
        return 1;
    const QDir folder(home.path() + QStringLiteral("/Documents/Tarnvale"));

    QList<double> refusals, probes;
    bool refusedEveryTime = true;
    for (int i = 0, runs = perf::Runs(5); i < runs; ++i) {
        probes << perf::Seconds_Of([&] { perf::Run_Quietly(ffmpeg, {QStringLiteral("-i"), source}); });
        ask.sentences.clear();
        bool opened = true;
        refusals << perf::Seconds_Of([&] { opened = document->Open_Audio_File(source); });
        const bool refused = !opened && ask.sentences.size() == 1 &&
                             ask.sentences.first().contains(QStringLiteral("the longest track Tarnvale can edit")) &&
                             folder.entryList(QDir::Files) == QStringList{QStringLiteral("silence.wav")};
        refusedEveryTime = refusedEveryTime && refused;
    }
    const double refusal = perf::Median(refusals), probe = perf::Median(probes);
    std::printf("open a 7-hour FLAC (%d runs, medians): refused after %.3f s; the ffmpeg probe from a shell %.3f s; "
                "ratio %.2f (goal <= 1.5)\n",
                int(refusals.size()), refusal, probe, refusal / probe);
    std::printf("the refusal: %s%s\n", qPrintable(ask.sentences.value(0)),
                refusedEveryTime ? "" : " -- NOT REFUSED CLEANLY IN EVERY RUN");
    std::printf("SUMMARY|Refuse a 7-hour FLAC|%.3f s|%.3f s (ffmpeg probe)|%.2f|<= 1.5\n", refusal, probe,
                refusal / probe);
    delete document;
    return refusedEveryTime ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// How soon an effect's Preview sounds after the press, 40 minutes into an hour of audio:
// for a sox effect (Amplify) and an ffmpeg one (Remove Clicks), from the press until the
// output has played the first of it, beside the tool copying the same 5 s.
// Needs a sound server: run it under tests/with-sound-server.
// Run: tarnvale_bench_preview [minutes]
#include "Long_Track_Window.h"

#include "effects/Effect_Catalogue.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {
constexpr int Waits_ms = 600000;
constexpr int Runs = 5;
constexpr double Goal_Seconds = 0.5;

// From the press of Preview until the output has played some of it.
double Press_To_Sound(Track_Model& track, const Catalogue_Entry& entry)
{
    QList<double> sounding;
    for (int run = 0; run < Runs; ++run) {
        const std::unique_ptr<Parameter_Dialog> dialog = entry.makeDialog(Preview_Source_Of(track));
        dialog->show();
        QApplication::processEvents();
        auto* preview = dialog->findChild<Effect_Preview*>();
        QPushButton* button = dialog->findChild<QPushButton*>(QStringLiteral("btnPreview"));
        sounding << perf::Seconds_Of([&] {
            button->click();
            if (!preview->Is_Playing()) {
                std::fprintf(stderr, "benchmark: the preview did not play (is there a sound server?)\n");
                std::exit(1);
            }
            perf::Wait_Or_Exit([preview] { return preview->Heard_Seconds() > 0; }, Waits_ms, "the preview's sound");
        });
        button->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    }
    return perf::Median(sounding);
}

// The floor: the tool copying the same stretch, as it seeks to it, with no effect.
double Copy_Seconds(const QString& program, const Preview_Source& source, const QString& output)
{
    const Input_Stretch& s = source.stretch;
    const QStringList arguments =
        program == QLatin1String("sox")
            ? QStringList{source.file, output, QStringLiteral("trim"), QStringLiteral("%1s").arg(s.firstSample),
                          QStringLiteral("%1s").arg(s.samples)}
            : QStringList{QStringLiteral("-y"), QStringLiteral("-ss"), QString::number(double(s.firstSample) / s.rate),
                          QStringLiteral("-t"), QString::number(double(s.samples) / s.rate), QStringLiteral("-i"),
                          source.file, output};
    QList<double> times;
    for (int run = 0; run < Runs; ++run)
        times << perf::Seconds_Of([&] { perf::Run_Quietly(program, arguments); });
    return perf::Median(times);
}
}  // namespace

int main(int argc, char* argv[])
{
    perf::Long_Track_Window editor(argc, argv);
    Document* document = editor.Window();
    if (!document)
        return 1;
    Track_Model& track = document->Track();
    track.Place().Select_Samples(0, 0);
    track.Place().Set_Play_Position_Seconds(float(track.Place().Length_Seconds() * 2 / 3));

    const std::pair<const char*, const char*> previews[] = {{"OnPopupAmplifyEntireTrack", "sox"},
                                                            {"OnPopupRemoveClicks", "ffmpeg"}};
    for (const auto& [handler, program] : previews) {
        const Catalogue_Entry& entry = *Catalogue_Entry_For(QLatin1String(handler));
        const double sounding = Press_To_Sound(track, entry);
        const double copy = Copy_Seconds(QLatin1String(program), Preview_Source_Of(track), editor.Home().path() + "/copy.wav");
        std::printf("%s: the preview sounds %.3f s after the press (goal <= %.1f s); %s copying the 5 s alone %.3f s "
                    "(medians of %d, at %.0f s of %.0f s)\n",
                    qPrintable(entry.title), sounding, Goal_Seconds, program, copy, Runs,
                    double(track.Place().Play_Position_Seconds()), track.Place().Length_Seconds());
        std::printf("SUMMARY|Preview of %s sounds after the press, %d minutes into the track (goal <= %.1f s)|%.3f s|"
                    "%.3f s (%s copying the 5 s)|%.2f|<= %.1f s\n",
                    qPrintable(entry.title), int(track.Place().Play_Position_Seconds() / 60), Goal_Seconds, sounding,
                    copy, program, sounding / copy, Goal_Seconds);
    }
    std::fflush(stdout);
    ::_exit(0);
}

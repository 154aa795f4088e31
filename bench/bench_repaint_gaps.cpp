// SPDX-License-Identifier: GPL-3.0-or-later
// The window's answer during long edits: the longest gap between repaints over a number
// of edits of a long track (by turns a delete of 40-60 % and an effect on 45-55 %), each
// followed by undo and redo, quiet and with one busy process per core; and how long undo
// and redo take.
// Run: tarnvale_bench_repaint_gaps [minutes [edits]] (60 minutes, 20 edits unless told).
#include "Perf_Kit.h"
#include "Repaint_Ticker.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {
struct Edit_Figures {
    double longestGap = 0;
    QList<double> undoSeconds, redoSeconds;
};

// Each edit: select 40-60 %, Delete, Undo, Redo, and Undo back to the whole track.
Edit_Figures Edit(Document* document, int edits)
{
    Ticker ticker;
    ticker.show();
    Edit_Figures figures;
    const auto button = [document](const char* name) {
        return document->findChild<QWidget*>(QLatin1String(name) + QStringLiteral("Button"));
    };
    for (int i = 0; i < edits; ++i) {
        // By turns a delete of 40-60 % and an effect on a tenth of the track.
        const bool deletes = i % 2 == 0;
        document->Track().Place().Select_Percent(deletes ? 40 : 45, deletes ? 60 : 55);
        const qint64 position = document->Track().History_Position();
        ticker.Start();
        if (deletes)
            QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        else
            document->findChild<QAction*>(QStringLiteral("OnPopupReverseSelection"))->trigger();
        perf::Wait_Or_Exit([&] { return document->Track().History_Position() > position; }, 300000,
                           deletes ? "the delete" : "the effect on the selection");
        QTest::qWait(50);
        figures.undoSeconds << perf::Seconds_Of([&] { QTest::mouseClick(button("btnUndo"), Qt::LeftButton); });
        QTest::qWait(50);
        figures.redoSeconds << perf::Seconds_Of([&] { QTest::mouseClick(button("btnRedo"), Qt::LeftButton); });
        QTest::qWait(50);
        document->Track().Operation_Undo();
        QTest::qWait(100);
        ticker.Stop();
        figures.longestGap = std::max(figures.longestGap, ticker.Longest_Gap());
    }
    return figures;
}

// One busy process per core while it lives.
class Load {
public:
    Load()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto& busy = m_Busy.emplace_back(std::make_unique<QProcess>());
            busy->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
    }
    ~Load()
    {
        for (auto& busy : m_Busy) {
            busy->kill();
            busy->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_Busy;
};
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    perf::Use_Private_Home(home.path());
    QApplication application(argc, argv);
    const int minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const int edits = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    QTemporaryDir data;
    const QString track = perf::Make_Long_Track(data.path(), minutes);

    Application app;
    app.Begin_Start_Up();
    Document* document = Document_Controller::Instance().New_Document();
    if (!app.Start_Up() || !document)
        return 1;
    perf::Wait_Or_Exit([document] { return document->Track().Is_Loaded(); }, 20000, "the first track");
    if (!Open_Audio_File(document->Track(), track))
        return 1;
    document->show();

    const Edit_Figures quiet = Edit(document, edits);
    Edit_Figures loaded;
    {
        const Load load;
        loaded = Edit(document, edits);
    }
    std::printf("repaint gaps, %d min, %d edits (deletes and effects on a tenth) each with undo and redo: longest %.3f s quiet, %.3f s with %d "
                "busy processes (goal < 0.05 s each)\n",
                minutes, edits, quiet.longestGap, loaded.longestGap, QThread::idealThreadCount());
    std::printf("undo %.3f s, redo %.3f s (medians, quiet; goal < 0.05 s)\n", perf::Median(quiet.undoSeconds),
                perf::Median(quiet.redoSeconds));
    std::printf("SUMMARY|Longest repaint gap, %d edits of %d min (quiet, loaded)|%.3f s, %.3f s|-|-|< 0.05 s\n", edits,
                minutes, quiet.longestGap, loaded.longestGap);
    std::printf("SUMMARY|Undo, redo on %d min|%.3f s, %.3f s|-|-|< 0.05 s\n", minutes, perf::Median(quiet.undoSeconds),
                perf::Median(quiet.redoSeconds));
    std::fflush(stdout);
    data.remove();
    home.remove();
    ::_exit(0);
}

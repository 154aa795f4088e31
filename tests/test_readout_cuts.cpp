// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, Cut and Delete through the real tools on tracks whose lengths fall between
// hundredths: they take exactly the samples the readout names, however the selection was
// made.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "tools/Time_Text.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <sndfile.h>

namespace {
constexpr int Rate = 44100;

// Every sample of a 16-bit file, its channels interleaved.
QVector<qint16> Samples(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    QVector<qint16> samples(qsizetype(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

// The frames [from, to) of stereo samples.
QVector<qint16> Frames_Of(const QVector<qint16>& samples, qint64 from, qint64 to)
{
    return samples.mid(qsizetype(from * 2), qsizetype((to - from) * 2));
}

// A sweep of that many frames, so that a piece one sample off differs from the right
// one. The rate comes before "-n": synth counts its samples at the input's rate.
QString Sweep(qint64 frames)
{
    const QString path = QDir::homePath() + QStringLiteral("/sweep%1.wav").arg(frames);
    kit::Run("sox", {"-r", QString::number(Rate), "-c", "2", "-n", "-b", "16", path, "synth",
                     QString::number(frames) + "s", "sine", "100-9000", "vol", "0.5"});
    return path;
}
}  // namespace

class Test_Readout_Cuts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    void cleanup() { kit::Close_All_Documents(); }

    // The default 40-60 % selection, kept through an edit that lengthens the track, or
    // dragged with the mouse: the readout names samples, and the commands cut there.
    void commands_cut_where_the_readout_says_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<QString>("selected_by");
        QTest::addColumn<QString>("command");
        // 3.1337 s; 12.8 s, whose 60 % was cut at 7.67 s; 10 s and one sample.
        for (const qint64 frames : {qint64(138197), qint64(564480), qint64(441001)})
            for (const char* command : {"copy", "cut", "delete"})
                QTest::addRow("%lld frames, default, %s", frames, command) << frames << "default" << command;
        // 10 s made 11 s by a paste at the end: the kept 40-60 % is 4.4-6.6 s, 97,020 samples.
        QTest::newRow("kept through a paste, copy") << qint64(441000) << "kept" << "copy";
        QTest::newRow("dragged, copy") << qint64(138197) << "dragged" << "copy";
        QTest::newRow("dragged, delete") << qint64(138197) << "dragged" << "delete";
    }
    void commands_cut_where_the_readout_says()
    {
        QFETCH(qint64, frames);
        QFETCH(QString, selected_by);
        QFETCH(QString, command);
        const QString sweep = Sweep(frames);
        QCOMPARE(kit::Frames(sweep), frames);
        Document* d = kit::Open_Document(sweep);
        if (selected_by == "kept") {
            Application::Instance().s_Copied_WAV_File = Sweep(Rate);
            d->OnPopupMenuPasteAtEnd();
            QCOMPARE(d->Track().Place().Length_Samples(), frames + Rate);
        } else if (selected_by == "dragged") {
            Drag_End_Handle(d, 0.7731);
            if (QTest::currentTestFailed())
                return;
        }
        const QString source = d->Track().Current_File();
        const Track_Place& place = d->Track().Place();
        const qint64 first = place.Selection_First_Sample(), last = place.Selection_Last_Sample();
        if (selected_by == "kept")
            QCOMPARE(last - first, qint64(97020));
        if (selected_by == "default")
            QCOMPARE(first, std::llround(0.4 * double(frames)));

        d->Refresh_Readout();
        QCOMPARE(d->readout->labelSelection->text(),
                 QString("Selection: %1 to %2").arg(Clock_Text(double(first) / Rate), Clock_Text(double(last) / Rate)));
        QCOMPARE(d->readout->labelSelectionLength->text(),
                 QString("Selected: %1").arg(Clock_Text(double(last - first) / Rate)));

        const QString clipboard = Application::Instance().s_Copied_WAV_File;
        if (command == "copy")
            d->Operation_Copy();
        else if (command == "cut")
            d->Operation_Cut();
        else
            d->Operation_Delete();
        const QVector<qint16> whole = Samples(source);
        if (command != "delete") {
            QVERIFY(Application::Instance().s_Copied_WAV_File != clipboard);
            const QVector<qint16> clip = Samples(Application::Instance().s_Copied_WAV_File);
            QCOMPARE(qint64(clip.size() / 2), last - first);
            QVERIFY2(clip == Frames_Of(whole, first, last), "the clipboard holds other samples than the selection");
        }
        if (command != "copy") {
            const QVector<qint16> rest = Samples(d->Track().Current_File());
            QCOMPARE(qint64(rest.size() / 2), qint64(whole.size() / 2) - (last - first));
            QVERIFY2(rest == Frames_Of(whole, 0, first) + Frames_Of(whole, last, qint64(whole.size() / 2)),
                     "what is left is not the track without the selection, sample for sample");
        }
    }

private:
    // Shows the window and drags the selection's end handle to that share of the width.
    static void Drag_End_Handle(Document* d, double share)
    {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        View_Audio_Wave* view = d->viewAudioPlot;
        QVERIFY2(kit::Wait_For([view] { return view->f_AudioPlot_Width > 0; }), "the waveform to be drawn");
        const int y = view->height() / 2;
        const QPoint handle(int(view->rect_Selection_End.center().x()), y);
        const QPoint to(int(view->f_AudioPlot_Width * share), y);
        QTest::mousePress(view, Qt::LeftButton, {}, handle);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        QVERIFY(view->Place().Selection_End_Percent() > 70);
    }
};

TARNVALE_TEST_MAIN(Test_Readout_Cuts)
#include "test_readout_cuts.moc"

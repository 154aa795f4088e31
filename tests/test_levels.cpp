// SPDX-License-Identifier: GPL-3.0-or-later
// The output's levels in the status bar while a document plays, on the private sound
// server of tests/with-sound-server: peak and RMS of each channel in dBFS, the clip mark
// after a sample at full scale, and nothing once the playback stops.
#include "Recorded_Sound.h"
#include "Test_Kit.h"

#include "app/Document.h"
#include "media/Transport.h"
#include "platform/Sound_Player.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <map>

using heard::Have_Server;
using kit::Wait_For;

#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

namespace {

// Peak and RMS in dBFS as the status bar names them; a level below the meter counts as -61.
struct Heard_Level {
    int peak = 0;
    int rms = 0;
};

int dB_Of(const QString& text)
{
    return text.startsWith("below") ? -61 : text.toInt();
}

// The channels the output meter's figures name, by name; none while it names nothing.
std::map<QString, Heard_Level> Levels_Named(const QString& name)
{
    static const QRegularExpression figures("(left|right): peak (-?\\d+|below -60) dBFS, RMS (-?\\d+|below -60) dBFS");
    std::map<QString, Heard_Level> levels;
    for (const QRegularExpressionMatch& match : figures.globalMatch(name))
        levels[match.captured(1)] = {dB_Of(match.captured(2)), dB_Of(match.captured(3))};
    return levels;
}

QLabel* Status_Label(const Document* d, const char* name)
{
    auto* label = d->statusBar()->findChild<QLabel*>(name);
    if (!label)
        qWarning("the status bar has no %s", name);
    return label;
}

}  // namespace

class Test_Levels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kit::Start_Application();
        // Left at half of full scale (-6 dBFS, RMS -9), right at a tenth (-20, RMS -23).
        m_Two_Levels = kit::Make_Wav("two-levels.wav", {"synth", "4", "sine", "1000", "sine", "1000", "remix", "1v0.5", "2v0.1"});
        m_Full_Scale = kit::Make_Wav("full-scale.wav", {"synth", "3", "square", "100", "gain", "-n"});
    }
    void cleanup() { kit::Close_All_Documents(); }

    // Every report while the tone plays names each channel's level within a decibel, and
    // the bars stand at the peaks; a tone below full scale lights no clip mark.
    void playing_shows_the_output_levels_of_each_channel()
    {
        REQUIRE_SERVER();
        Document* d = kit::Open_Document(m_Two_Levels);
        QLabel* figures = Status_Label(d, "labelOutput");
        QLabel* clip = Status_Label(d, "labelOutputClip");
        QVERIFY(figures && clip);
        QVERIFY(!figures->isVisibleTo(d));

        kit::Trigger(d, "OnPopupMenuPlayFromStart");
        QCOMPARE(d->Track_Transport().Status(), quint64(Transport::Playing));
        QSignalSpy reports(d->Track_Transport().Player(), &Sound_Player::Output_Levels);
        QVERIFY2(Wait_For([figures, d] { return figures->isVisibleTo(d) && Levels_Named(figures->accessibleName()).size() == 2; }),
                 qPrintable("the output's levels of both channels in the status bar, not: " + figures->accessibleName()));

        QElapsedTimer watched;
        watched.start();
        int looks = 0;
        QStringList wrong;
        // Steady tone lies ahead for more than two seconds: every figure shown meanwhile counts.
        while (watched.elapsed() < 1500 && d->Track_Transport().Status() == Transport::Playing) {
            const std::map<QString, Heard_Level> levels = Levels_Named(figures->accessibleName());
            const Heard_Level left = levels.at("left");
            const Heard_Level right = levels.at("right");
            if (std::abs(left.peak + 6) > 1 || std::abs(right.peak + 20) > 1 || left.peak - left.rms < 2 ||
                left.peak - left.rms > 4 || right.peak - right.rms < 2 || right.peak - right.rms > 4)
                wrong << figures->accessibleName();
            if (clip->isVisibleTo(d))
                wrong << "the clip mark";
            ++looks;
            QTest::qWait(20);
        }
        QVERIFY2(looks > 20, "the tone stopped before its levels could be watched");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // Both bars show their channel's peak.
        auto* leftBar = d->statusBar()->findChild<QProgressBar*>("meterOutput");
        auto* rightBar = d->statusBar()->findChild<QProgressBar*>("meterOutput2");
        QVERIFY(leftBar && rightBar && leftBar->isVisibleTo(d) && rightBar->isVisibleTo(d));
        QVERIFY2(std::abs(leftBar->value() + 6) <= 1 && std::abs(rightBar->value() + 20) <= 1,
                 qPrintable(QString("bars at %1 and %2 dBFS").arg(leftBar->value()).arg(rightBar->value())));
        QCOMPARE(leftBar->accessibleName(), QString("Output meter, left"));
        // A few dozen reports a second at most: the window is not flooded.
        QVERIFY2(reports.count() <= 30 * watched.elapsed() / 1000 + 2,
                 qPrintable(QString("%1 reports in %2 ms").arg(reports.count()).arg(watched.elapsed())));

        kit::Trigger(d, "btnStop");
        QCOMPARE(d->Track_Transport().Status(), quint64(Transport::Idle));
        QVERIFY(!figures->isVisibleTo(d));
        QVERIFY(figures->accessibleName().isEmpty());
    }

    // A sample at full scale lights the clip mark, which stays a moment; pausing and
    // stopping clear the meter.
    void a_sample_at_full_scale_lights_the_clip_mark()
    {
        REQUIRE_SERVER();
        Document* d = kit::Open_Document(m_Full_Scale);
        QLabel* figures = Status_Label(d, "labelOutput");
        QLabel* clip = Status_Label(d, "labelOutputClip");
        QVERIFY(figures && clip);

        kit::Trigger(d, "OnPopupMenuPlayFromStart");
        QVERIFY2(Wait_For([clip, d] { return clip->isVisibleTo(d); }), "the clip mark to light");
        QCOMPARE(clip->accessibleName(), QString("Clipped"));
        const std::map<QString, Heard_Level> levels = Levels_Named(figures->accessibleName());
        QVERIFY2(levels.size() == 2 && levels.at("left").peak == 0 && levels.at("right").peak == 0,
                 qPrintable(figures->accessibleName()));

        kit::Trigger(d, "btnPause");
        QCOMPARE(d->Track_Transport().Status(), quint64(Transport::Playback_Paused));
        QVERIFY(!figures->isVisibleTo(d) && !clip->isVisibleTo(d));
        kit::Trigger(d, "btnPlay");
        QCOMPARE(d->Track_Transport().Status(), quint64(Transport::Playing));
        QVERIFY2(Wait_For([clip, d] { return clip->isVisibleTo(d); }), "the clip mark to light again after the pause");

        kit::Trigger(d, "btnStop");
        QVERIFY(!figures->isVisibleTo(d) && !clip->isVisibleTo(d));
        QVERIFY(figures->accessibleName().isEmpty());
    }

private:
    QString m_Two_Levels;
    QString m_Full_Scale;
};

TARNVALE_TEST_MAIN(Test_Levels)
#include "test_levels.moc"

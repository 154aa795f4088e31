// SPDX-License-Identifier: GPL-3.0-or-later
// On a disk too full for the next step, a window's command offers to drop the oldest
// undo steps of its track, never a file that is still named, and the status bar shows
// what the history holds.
#include "Test_Kit.h"

#include "app/Document.h"
#include "document/History_Room.h"
#include "tools/Output_Limits.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Offer = "The disk of the working folder is too full for this step.";
const QString Drop = "Drop Undo Steps";

bool Mount_Small_Disk(const QString& folder)
{
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8m", "tmpfs", folder}) == 0;
}

QString History_Label(const Document* d)
{
    const auto* label = d->statusBar()->findChild<QLabel*>("labelHistory");
    return label ? label->text() : QString("no history label");
}
}  // namespace

class Test_History_Room : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    void cleanup()
    {
        kit::Answers().Check_All_Used();
        kit::Close_All_Documents();
    }

    // A 10 s track (1.68 MB) with two edits fills an 8 MB disk so far that a third, with
    // 1.5 MB kept free, fits only once one earlier step's file is gone. A step of the
    // markers alone shares the file of the entry before it.
    void a_full_disk_offers_the_oldest_steps_data()
    {
        QTest::addColumn<QString>("before");     // what happens before the third edit
        QTest::addColumn<QString>("answer");     // the button pressed at the offer
        QTest::addColumn<int>("dropped");        // steps the offer drops; 0: none is offered
        QTest::addColumn<QList<int>>("gone");    // the entries whose files go
        QTest::newRow("the oldest step goes") << "" << Drop << 1 << QList<int>{0};
        QTest::newRow("cancelled: nothing changes") << "" << "Cancel" << 1 << QList<int>{};
        QTest::newRow("the clipboard's file stays") << "clipboard" << Drop << 2 << QList<int>{1};
        QTest::newRow("a step of the markers frees nothing") << "marker" << Drop << 2 << QList<int>{0, 1};
        QTest::newRow("nothing before the current entry") << "undo" << "" << 0 << QList<int>{};
    }
    void a_full_disk_offers_the_oldest_steps()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(int, dropped);
        QFETCH(QList<int>, gone);
        QTemporaryDir small(QDir::homePath() + "/small-XXXXXX");
        if (!Mount_Small_Disk(small.path()))
            QSKIP("cannot mount a small file system here (needs root in a sandbox that allows mounts)");
        // The window's files on it go first, so that the disk is no longer busy.
        const auto unmount = qScopeGuard([&small] {
            kit::Close_All_Documents();
            QProcess::execute("umount", {"--lazy", small.path()});
        });
        const QString folder = Tools().s_Output_Folder;
        const Output_Limits limits = Limits();
        const auto restore = qScopeGuard([folder, limits] {
            Tools().s_Output_Folder = folder;
            Limits() = limits;
        });
        Tools().s_Output_Folder = small.path();
        Limits().reserveBytes = 1536 * 1024;
        const QString source = kit::Make_Wav("room.wav", {"synth", "10", "sine", "440", "vol", "0.5"});

        Document* d = kit::Open_Document(source);
        if (before == "marker")
            d->Track().Step_Named_Markers({{"Chorus", 44100}});
        kit::Trigger(d, "OnPopupReverseEntireTrack");
        kit::Trigger(d, "OnPopupReverseEntireTrack");
        const int entries = before == "marker" ? 4 : 3;
        QCOMPARE(d->Track().History_Length(), entries);
        const QStringList history = d->Track().History();
        if (before == "clipboard")
            d->Track().Host().Set_Clipboard(history.at(0));
        const auto clear = qScopeGuard([d] { d->Track().Host().Set_Clipboard(QString()); });
        if (before == "undo") {
            d->Track().Operation_Undo();
            d->Track().Operation_Undo();
        }
        QCOMPARE(History_Label(d), QString("History: 5.05 MB"));

        const QStringList presses = answer.isEmpty() ? QStringList{} : QStringList{answer};
        Alert_Catcher alerts(presses);
        kit::Trigger(d, "OnPopupReverseEntireTrack");

        const bool committed = dropped > 0 && answer == Drop;
        QStringList expected = dropped > 0 ? QStringList{Offer} : QStringList{};
        if (!committed)
            expected << "Error";
        QCOMPARE(alerts.texts, expected);
        if (dropped > 0)
            QVERIFY2(alerts.informativeTexts.first().contains(
                         dropped == 1 ? QString("oldest undo step of room.wav frees 1.68 MB")
                                      : QString("%1 oldest undo steps of room.wav frees 1.68 MB").arg(dropped)),
                     qPrintable(alerts.informativeTexts.first()));
        for (int entry = 0; entry < entries; ++entry)
            QVERIFY2(QFile::exists(history.at(entry)) != gone.contains(entry), qPrintable(QString::number(entry)));
        if (committed) {
            QCOMPARE(d->Track().History().mid(0, entries - dropped), history.mid(dropped));
            QCOMPARE(d->Track().History_Length(), entries - dropped + 1);
            QCOMPARE(d->Track().History_Position(), entries - dropped);
        } else {
            QCOMPARE(d->Track().History(), history);
        }
    }

    void the_status_bar_shows_what_the_history_holds()
    {
        Document* d = kit::Open_Document(kit::Make_Wav("held.wav", {"synth", "10", "sine", "440", "vol", "0.5"}));
        QCOMPARE(History_Label(d), QString("History: 1.68 MB"));
        kit::Trigger(d, "OnPopupReverseEntireTrack");
        QCOMPARE(History_Label(d), QString("History: 3.36 MB"));
        QCOMPARE(History_Bytes(d->Track()),
                 QFileInfo(d->Track().History().at(0)).size() + QFileInfo(d->Track().History().at(1)).size());
        d->Track().Operation_Undo();
        QCOMPARE(History_Label(d), QString("History: 3.36 MB"));
    }
};

TARNVALE_TEST_MAIN(Test_History_Room)
#include "test_history_room.moc"

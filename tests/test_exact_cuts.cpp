// SPDX-License-Identifier: GPL-3.0-or-later
// Selection commands through the real tools on a track whose length falls between
// hundredths: what keeps the length keeps every sample.
#include "Test_Kit.h"

#include "app/Document.h"
#include "effects/Effect_Catalogue.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {
// Percent of the track: of 3.1337 s they fall at 1.25348 s and 1.88022 s, so neither edge of the
// selection lies on a hundredth.
constexpr float Selection_Start = 40, Selection_End = 60;

// Effects that make their piece longer or shorter by design.
bool Changes_Length(const QString& handler)
{
    // Matches a word anywhere in the handler's name, with regard to case. A handler caught here
    // gets no row below, since its frame count may rightly change.
    for (const char* word : {"Speed", "Tempo", "Echo", "Chorus"})
        if (handler.contains(QLatin1String(word)))
            return true;
    return false;
}

// Answers every parameter dialog of one command with OK and its defaults.
struct Accept_Dialogs {
    explicit Accept_Dialogs(int count)
    {
        // The answers are queued ahead, one per expected dialog; a count of 0 queues none.
        for (int i = 0; i < count; ++i)
            kit::Answers().Next_Dialog([](QDialog* dialog) {
                QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
                if (!ok)
                    return false;
                ok->click();
                return true;
            });
    }
    // Runs also when a check inside the test's block returns early, so unused answers do not wait
    // for the next row.
    ~Accept_Dialogs() { kit::Answers().Drop_Dialog_Answers(); }
};
}  // namespace

class Test_Exact_Cuts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Odd = kit::Make_Wav(QStringLiteral("odd.wav"), {"synth", "3.1337", "sine", "440", "vol", "0.5"});
        QVERIFY(kit::Frames(m_Odd) > 0);
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void selection_commands_keep_every_sample_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("dialogs");
        for (const Catalogue_Entry& entry : Effect_Catalogue())
            if (!entry.selectionHandler.isEmpty() && !Changes_Length(entry.selectionHandler))
                QTest::newRow(qPrintable(entry.selectionHandler))
                    << entry.selectionHandler << (entry.runDialog ? 1 : 0);
        // These two rows do not come from the catalogue; noise reduction goes through two dialogs.
        QTest::newRow("silence the selection") << "OnPopupSilenceSelection" << 0;
        QTest::newRow("noise reduction") << "OnPopupNoiseReduction" << 2;
    }
    void selection_commands_keep_every_sample()
    {
        QFETCH(QString, handler);
        QFETCH(int, dialogs);
        Document* d = Open_With_Selection();
        const qint64 before = kit::Frames(d->Track().Current_File());
        {
            // The answers must be queued before the trigger, and trigger() must return with the
            // command finished, because the alerts and the history are checked straight after it.
            Accept_Dialogs answers(dialogs);
            QAction* action = d->findChild<QAction*>(handler);
            QVERIFY2(action, qPrintable(handler));
            Alert_Catcher alerts;
            action->trigger();
            QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
        }
        // Opening gives one entry and the command adds one. Without this check a command that did
        // nothing would pass the frame comparison.
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QCOMPARE(kit::Frames(d->Track().Current_File()), before);
    }

private:
    Document* Open_With_Selection()
    {
        Document* d = kit::Open_Document(m_Odd);
        d->Track().Place().Select_Percent(Selection_Start, Selection_End);
        return d;
    }

    QString m_Odd;   // 3.1337 s: no end of the track falls on a hundredth
};

TARNVALE_TEST_MAIN(Test_Exact_Cuts)
#include "test_exact_cuts.moc"

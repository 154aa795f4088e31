// SPDX-License-Identifier: GPL-3.0-or-later
// Selection commands through the real tools on a track whose length falls between
// hundredths: what keeps the length keeps every sample, and what removes the selection
// removes exactly that.
#include "Test_Kit.h"

#include "app/AppDelegate.h"
#include "app/Document.h"
#include "effects/Effect_Catalogue.h"
#include "app/Document_Controller.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {
constexpr int Rate = 44100;
constexpr float Selection_Start = 40, Selection_End = 60;

// The selection as the user sees it, in samples: its ends at the hundredths the play
// position is shown in, taken from the track's own length.
qint64 Selected_Frames(qint64 trackFrames)
{
    const double seconds = double(trackFrames) / Rate;
    const auto hundredths = [&](float percent) { return std::floor(float(seconds) * percent / 100.0f * 100.0f); };
    return qint64(std::llround((hundredths(Selection_End) - hundredths(Selection_Start)) * Rate / 100));
}

// Effects that make their piece longer or shorter by design.
bool Changes_Length(const QString& handler)
{
    for (const char* word : {"Speed", "Tempo", "Echo", "Chorus"})
        if (handler.contains(QLatin1String(word)))
            return true;
    return false;
}

// Answers every parameter dialog of one command with OK and its defaults.
struct Accept_Dialogs {
    explicit Accept_Dialogs(int count)
    {
        for (int i = 0; i < count; ++i)
            kit::Answers().Next_Dialog([](QDialog* dialog) {
                QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
                if (!ok)
                    return false;
                ok->click();
                return true;
            });
    }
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
        for (Document* d : Document_Controller::Instance().Documents())
            delete d;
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
        QTest::newRow("silence the selection") << "OnPopupSilenceSelection" << 0;
        QTest::newRow("noise reduction") << "OnPopupNoiseReduction" << 2;
    }
    void selection_commands_keep_every_sample()
    {
        QFETCH(QString, handler);
        QFETCH(int, dialogs);
        Document* d = Open_With_Selection();
        const qint64 before = kit::Frames(d->s_WAV_File_Path);
        {
            Accept_Dialogs answers(dialogs);
            QAction* action = d->findChild<QAction*>(handler);
            QVERIFY2(action, qPrintable(handler));
            Alert_Catcher alerts;
            action->trigger();
            QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
        }
        QCOMPARE(d->u_array_WAV_Files_Length, quint64(2));
        QCOMPARE(kit::Frames(d->s_WAV_File_Path), before);
    }

    void delete_and_cut_remove_exactly_the_selection_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("delete") << false;
        QTest::newRow("cut") << true;
    }
    void delete_and_cut_remove_exactly_the_selection()
    {
        QFETCH(bool, cut);
        Document* d = Open_With_Selection();
        const qint64 before = kit::Frames(d->s_WAV_File_Path);
        const qint64 selected = Selected_Frames(before);
        if (cut)
            d->Operation_Cut();
        else
            d->Operation_Delete();
        QCOMPARE(d->u_array_WAV_Files_Length, quint64(2));
        QCOMPARE(kit::Frames(d->s_WAV_File_Path), before - selected);
        if (cut)
            QCOMPARE(kit::Frames(AppDelegate::Instance().s_Copied_WAV_File), selected);
    }

private:
    Document* Open_With_Selection()
    {
        Document* d = kit::Open_Document(m_Odd);
        d->viewAudioPlot->f_Selection_Start = Selection_Start;
        d->viewAudioPlot->f_Selection_End = Selection_End;
        return d;
    }

    QString m_Odd;   // 3.1337 s: no end of the track falls on a hundredth
};

TARNVALE_TEST_MAIN(Test_Exact_Cuts)
#include "test_exact_cuts.moc"

// Export: the dialog's lists, the save panel's suggested name, what ffmpeg writes, and
// that a refused setting is reported instead of success.
#include "Test_Kit.h"

#include "document/Document.h"
#include "document/Window_AF_WAV.h"
#include "platform/Document_Controller.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>

namespace {
struct Settings {
    QString format, sampleRate, channels, bitrate;
};

// Exports the document through its Save button; returns the name the save panel suggested.
QString Export(Document* d, const Settings& settings, const QString& path)
{
    bool answered = false;
    kit::Answer_Save_Panel(path);
    kit::Answer_Dialog<Window_AF_WAV>([&answered, settings](Window_AF_WAV* dialog) {
        dialog->comboFormat->setCurrentText(settings.format);
        dialog->comboSampleRate->setCurrentText(settings.sampleRate);
        dialog->comboChannels->setCurrentText(settings.channels);
        dialog->comboBitrate->setCurrentText(settings.bitrate);
        dialog->OnUserOK();
        dialog->OnUserCancel();
        answered = true;
    });
    d->btnSave->trigger();
    if (!kit::Wait_For([&answered] { return answered; }))
        QTest::qFail("the export dialog was not shown within 30 s", __FILE__, __LINE__);
    const QList<Panel_Question>& panels = kit::Answers().panels;
    return panels.isEmpty() ? QString() : panels.constLast().suggestedName;
}

QString Probe(const QString& path)
{
    return kit::Run("ffmpeg", {"-hide_banner", "-i", path});
}
}

class Test_Export : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Out = QDir::homePath() + "/exports";
        QDir(m_Out).removeRecursively();
        QDir().mkpath(m_Out);
        m_Document = kit::Open_Document(kit::Make_Wav("tone.wav", {"synth", "2", "sine", "440", "vol", "0.5"}));
    }
    void cleanup() { kit::Answers().Check_All_Used(); }

    void lists_start_at_their_initial_entries()
    {
        Window_AF_WAV dialog;
        QCOMPARE(dialog.comboFormat->count(), 3);
        QCOMPARE(dialog.comboSampleRate->count(), 12);
        QCOMPARE(dialog.comboBitrate->count(), 16);
        QCOMPARE(dialog.comboBitrate->itemText(0), QString("16k"));
        QCOMPARE(dialog.comboBitrate->itemText(15), QString("256k"));
        QCOMPARE(dialog.comboFormat->currentText(), QString("WAV"));
        QCOMPARE(dialog.comboSampleRate->currentText(), QString("44100"));
        QCOMPARE(dialog.comboChannels->currentText(), QString("Stereo"));
        QCOMPARE(dialog.comboBitrate->currentText(), QString("40k"));
    }

    void export_writes_the_chosen_form_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("stream");
        QTest::newRow("defaults") << "WAV" << "44100" << "Stereo" << "40k" << "defaults.wav" << "output.wav"
                                  << QStringList{"pcm_s16le", "44100 Hz", "stereo"};
        QTest::newRow("MP3 22050 Mono 128k") << "MP3" << "22050" << "Mono" << "128k" << "small.mp3" << "output.mp3"
                                             << QStringList{"Audio: mp3", "22050 Hz", "mono", "128 kb/s"};
        QTest::newRow("WAV named .m4a") << "WAV" << "44100" << "Stereo" << "40k" << "typed.m4a" << "output.wav"
                                        << QStringList{"Audio: aac", "44100 Hz", "stereo"};
    }
    void export_writes_the_chosen_form()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, channels);
        QFETCH(QString, bitrate);
        QFETCH(QString, fileName);
        QFETCH(QString, suggested);
        QFETCH(QStringList, stream);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;
        const QString before = m_Document->s_WAV_File_Path;

        QCOMPARE(Export(m_Document, {format, sampleRate, channels, bitrate}, path), suggested);

        QCOMPARE(alerts.texts, QStringList{"Success"});
        QCOMPARE(alerts.informativeTexts, QStringList{"Audio file saved successfully."});
        const QString probe = Probe(path);
        for (const QString& word : stream)
            QVERIFY2(probe.contains(word), qPrintable(probe));
        QVERIFY2(probe.contains("Duration: 00:00:02.0"), qPrintable(probe));
        QCOMPARE(m_Document->s_WAV_File_Path, before);
        QCOMPARE(m_Document->u_array_WAV_Files_Length, quint64(1));
    }

    void a_refused_sample_rate_is_reported_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sampleRate");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("M4A 6000") << "M4A" << "6000" << "low.m4a";
        QTest::newRow("M4A 192000") << "M4A" << "192000" << "high.m4a";
        QTest::newRow("MP3 64000") << "MP3" << "64000" << "high.mp3";
        QTest::newRow("WAV chosen, named .mp3, 96000") << "WAV" << "96000" << "typed.mp3";
        QTest::newRow("a type ffmpeg does not write") << "WAV" << "44100" << "unknown.xyz";
    }
    void a_refused_sample_rate_is_reported()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, fileName);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        Export(m_Document, {format, sampleRate, "Stereo", "128k"}, path);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.value(0).contains(sampleRate + " Hz"),
                 qPrintable(alerts.informativeTexts.value(0)));
        QVERIFY(!QFile::exists(path));
    }

    void save_from_the_menu_waits_for_the_menu_to_close()
    {
        auto* menuSave = m_Document->menuBar()->findChild<QAction*>("OnMenuSave");
        QVERIFY(menuSave);
        QCOMPARE(menuSave->shortcut(), QKeySequence(QKeySequence::Save));
        m_Document->activateWindow();
        Document_Controller::Instance().Document_Activated(m_Document);
        bool shown = false;
        kit::Answer_Dialog<Window_AF_WAV>([&shown](Window_AF_WAV* dialog) {
            shown = true;
            dialog->close();
        });
        menuSave->trigger();
        QVERIFY(!shown);
        QVERIFY2(kit::Wait_For([&shown] { return shown; }), "the export dialog was not shown within 30 s");
    }

private:
    QString m_Out;
    Document* m_Document = nullptr;
};

TARNVALE_TEST_MAIN(Test_Export)
#include "test_export.moc"

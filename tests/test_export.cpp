// SPDX-License-Identifier: GPL-3.0-or-later
// Export: the dialog's lists, the save panel's suggested name and starting folder, what
// ffmpeg writes, and that a refused setting or target is reported instead of success.
#include "Test_Kit.h"

#include "app/Document.h"
#include "media/Window_AF_WAV.h"
#include "app/Document_Controller.h"
#include "tools/Working_Files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
struct Settings {
    QString format, sampleRate, channels, bitrate;
};

struct Outcome {
    Panel_Question panel;   // the save panel's question
    bool saved = false;     // what the dialog says of its export
};

// Exports the document through its Save button; an empty path cancels the save panel.
Outcome Export(Document* d, const Settings& settings, const QString& path)
{
    bool answered = false;
    bool saved = false;
    kit::Answer_Save_Panel(path);
    kit::Answer_Dialog<Window_AF_WAV>([&answered, &saved, settings](Window_AF_WAV* dialog) {
        dialog->comboFormat->setCurrentText(settings.format);
        dialog->comboSampleRate->setCurrentText(settings.sampleRate);
        dialog->comboChannels->setCurrentText(settings.channels);
        dialog->comboBitrate->setCurrentText(settings.bitrate);
        dialog->OnUserOK();
        saved = dialog->b_Saved;
        dialog->OnUserCancel();
        answered = true;
    });
    d->btnSave->trigger();
    if (!kit::Wait_For([&answered] { return answered; }))
        QTest::qFail("the export dialog was not shown within 30 s", __FILE__, __LINE__);
    const QList<Panel_Question>& panels = kit::Answers().panels;
    return {panels.isEmpty() ? Panel_Question() : panels.constLast(), saved};
}

const Settings Defaults = {"WAV", "44100", "Stereo", "40k"};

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
        m_Long = kit::Open_Document(kit::Make_Wav("long.wav", {"synth", "20", "sine", "440", "vol", "0.5"}));
        m_Silence = kit::New_Document();
        m_Link = QDir::homePath() + "/linked-work";
        QFile::remove(m_Link);
        QVERIFY(QFile::link(Tools().s_Output_Folder, m_Link));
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
        QTest::newRow("defaults") << "WAV" << "44100" << "Stereo" << "40k" << "defaults.wav" << "tone.wav"
                                  << QStringList{"pcm_s16le", "44100 Hz", "stereo"};
        QTest::newRow("MP3 22050 Mono 128k") << "MP3" << "22050" << "Mono" << "128k" << "small.mp3" << "tone.mp3"
                                             << QStringList{"Audio: mp3", "22050 Hz", "mono", "128 kb/s"};
        QTest::newRow("WAV named .m4a") << "WAV" << "44100" << "Stereo" << "40k" << "typed.m4a" << "tone.wav"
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

        const Outcome outcome = Export(m_Document, {format, sampleRate, channels, bitrate}, path);

        QCOMPARE(outcome.panel.suggestedName, suggested);
        QVERIFY(outcome.saved);
        QCOMPARE(alerts.texts, QStringList{"Success"});
        QCOMPARE(alerts.informativeTexts, QStringList{"Audio file saved successfully."});
        // Enter closes the alert instead of starting another program.
        QCOMPARE(alerts.defaultButtons, QStringList{"Close"});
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
    }
    void a_refused_sample_rate_is_reported()
    {
        QFETCH(QString, format);
        QFETCH(QString, sampleRate);
        QFETCH(QString, fileName);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, {format, sampleRate, "Stereo", "128k"}, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QVERIFY2(alerts.informativeTexts.value(0).contains(sampleRate + " Hz"),
                 qPrintable(alerts.informativeTexts.value(0)));
        QVERIFY(!QFile::exists(path));
    }

    void an_unknown_extension_is_named_as_the_cause_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("sentence");
        const QString choice = "Choose a name that ends in .wav, .m4a or .mp3.";
        QTest::newRow("an extension ffmpeg does not write")
            << "unknown.xyz"
            << "The file \"unknown.xyz\" was not written, because Tarnvale cannot write audio files with the "
               "extension \".xyz\". " + choice;
        QTest::newRow("no extension") << "bare"
                                      << "The file \"bare\" was not written, because a name without an extension "
                                         "does not say which format to write. " + choice;
    }
    void an_unknown_extension_is_named_as_the_cause()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, sentence);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, Defaults, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts, QStringList{sentence});
        QVERIFY(!QFile::exists(path));
    }

    void the_dialog_answers_to_enter_data()
    {
        QTest::addColumn<int>("downs");   // presses of the Down key in the format list
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("bitrate");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("WAV") << 0 << "WAV" << false << "tone.wav";
        QTest::newRow("M4A") << 1 << "M4A" << true << "tone.m4a";
        QTest::newRow("MP3") << 2 << "MP3" << true << "tone.mp3";
    }
    void the_dialog_answers_to_enter()
    {
        QFETCH(int, downs);
        QFETCH(QString, format);
        QFETCH(bool, bitrate);
        QFETCH(QString, suggested);
        const qsizetype asked = kit::Answers().panels.size();
        bool answered = false;
        kit::Answer_Save_Panel("");
        kit::Answer_Dialog<Window_AF_WAV>([&](Window_AF_WAV* dialog) {
            QCOMPARE(dialog->focusWidget(), dialog->comboFormat);
            QVERIFY(dialog->findChild<QPushButton*>("btnOK")->isDefault());
            for (int press = 0; press < downs; ++press)
                QTest::keyClick(dialog->comboFormat, Qt::Key_Down);
            QCOMPARE(dialog->comboFormat->currentText(), format);
            QCOMPARE(dialog->comboBitrate->isEnabled(), bitrate);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            answered = kit::Answers().panels.size() == asked + 1;
            dialog->OnUserCancel();
        });
        m_Document->btnSave->trigger();
        QVERIFY2(answered, "Enter in the export dialog did not open the save panel");
        QCOMPARE(kit::Answers().panels.constLast().suggestedName, suggested);
    }

    void an_export_onto_a_full_disk_is_a_failure_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("WAV") << "WAV" << "full.wav";
        QTest::newRow("M4A") << "M4A" << "full.m4a";
        QTest::newRow("MP3, still playable when cut short") << "MP3" << "full.mp3";
    }
    void an_export_onto_a_full_disk_is_a_failure()
    {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        const QString path = m_Out + "/" + fileName;
        QFile::remove(path);
        Alert_Catcher alerts;
        Outcome outcome;
        {
            const kit::File_Size_Limit full(64 * 1024);
            QVERIFY(full.Set());
            outcome = Export(m_Long, {format, "44100", "Stereo", "40k"}, path);
        }

        QVERIFY(!outcome.saved);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        const QString sentence = alerts.informativeTexts.value(0);
        QVERIFY2(sentence.contains("not enough space in the folder \"" + m_Out + "\""), qPrintable(sentence));
        QVERIFY2(QRegularExpression("has \\d+\\.\\d\\d (bytes|KB|MB|GB|TB) free").match(sentence).hasMatch(),
                 qPrintable(sentence));
        QVERIFY(!QFile::exists(path));
    }

    // The working folder is emptied at every start, so nothing may be exported into it
    // by any spelling of its path, and no history file may be replaced.
    void a_target_in_the_working_folder_is_refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sentence");
        const QString emptied = "The folder \"%1\" is emptied at every start of Tarnvale, so the export would be "
                                "lost. Choose another folder.";
        const QString history = QFileInfo(m_Document->s_WAV_File_Path).fileName();
        QTest::newRow("the working folder") << Tools().s_Output_Folder + "/kept.wav"
                                            << emptied.arg(Tools().s_Output_Folder);
        QTest::newRow("a link to the working folder") << m_Link + "/kept.wav" << emptied.arg(m_Link);
        QTest::newRow("a history file through a link")
            << m_Link + "/" + history
            << QString("The file \"%1\" is in use by Tarnvale. Choose another name.").arg(history);
    }
    void a_target_in_the_working_folder_is_refused()
    {
        QFETCH(QString, path);
        QFETCH(QString, sentence);
        QFile historyFile(m_Document->s_WAV_File_Path);
        QVERIFY(historyFile.open(QIODevice::ReadOnly));
        const QByteArray history = historyFile.readAll();
        historyFile.close();
        const QStringList files = kit::Working_Folder_Files();
        Alert_Catcher alerts;

        QVERIFY(!Export(m_Document, Defaults, path).saved);

        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(alerts.informativeTexts, QStringList{sentence});
        QCOMPARE(kit::Working_Folder_Files(), files);
        QVERIFY(historyFile.open(QIODevice::ReadOnly));
        QVERIFY(historyFile.readAll() == history);
    }

    void the_save_panel_starts_in_the_source_folder_data()
    {
        QTest::addColumn<bool>("silence");
        QTest::addColumn<bool>("withMusic");
        QTest::addColumn<QString>("folder");
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        QTest::newRow("a file's own folder") << false << true << QDir::homePath() + "/inputs";
        QTest::newRow("silence, with a Music folder") << true << true << music;
        QTest::newRow("silence, without a Music folder") << true << false << QDir::homePath();
    }
    void the_save_panel_starts_in_the_source_folder()
    {
        QFETCH(bool, silence);
        QFETCH(bool, withMusic);
        QFETCH(QString, folder);
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // rmdir removes only an empty folder, wherever Music is configured to be.
        QVERIFY(withMusic ? QDir().mkpath(music) : (QDir().rmdir(music) || !QFileInfo::exists(music)));

        Export(silence ? m_Silence : m_Document, Defaults, "");

        QCOMPARE(kit::Answers().panels.constLast().folder, folder);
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

    void a_source_keeps_its_level_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("channels");
        QTest::newRow("mono WAV") << "mono.wav" << 1;
        QTest::newRow("mono FLAC") << "mono.flac" << 1;
        QTest::newRow("stereo FLAC") << "stereo.flac" << 2;
    }
    void a_source_keeps_its_level()
    {
        QFETCH(QString, fileName);
        QFETCH(int, channels);
        const QString source = QDir::homePath() + "/inputs/" + fileName;
        kit::Run("sox", {"-n", "-r", "44100", "-c", QString::number(channels), "-b", "16", source, "synth", "1", "sine",
                         "440", "vol", "0.5"});
        QVERIFY(std::abs(kit::Stats(source).peak - 0.5) < 0.002);
        Document* d = kit::Open_Document(source);
        const QString exported = m_Out + "/unchanged-" + fileName + ".wav";
        QFile::remove(exported);
        Alert_Catcher alerts;
        QVERIFY(Export(d, Defaults, exported).saved);
        // Both sides at the source's level, in the working form and in what was exported.
        for (const QString& path : {d->s_WAV_File_Path, exported})
            for (const char* side : {"1", "2"}) {
                const QString one = m_Out + "/side.wav";
                QFile::remove(one);
                kit::Run("sox", {path, one, "remix", side});
                QVERIFY2(std::abs(kit::Stats(one).peak - 0.5) < 0.002,
                         qPrintable(QString("%1, channel %2: peak %3").arg(path, side).arg(kit::Stats(one).peak)));
            }
        delete d;
    }

private:
    QString m_Out;
    QString m_Link;   // a symbolic link to the working folder
    Document* m_Document = nullptr;
    Document* m_Long = nullptr;   // 20 s: about 100 KB at 40 kb/s
    Document* m_Silence = nullptr;
};

TARNVALE_TEST_MAIN(Test_Export)
#include "test_export.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Bad and odd inputs, made by tests/make-odd-inputs: each one either opens in the working
// form with its length and level, or is refused with the alert and leaves the document
// and the working folder as they were. Both through the document (and File > Open for
// some) and through the program's command line.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"
#include "tools/Working_Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <unistd.h>

#include <memory>

namespace {
// The level of a sine of amplitude 0.5, as every tone of the corpus is made; every
// channel keeps that level.
constexpr double Tone_dB = -9.03;

// The working folder holds one converted file besides the silent one, and ffmpeg has
// finished it: its header's sizes were written at its end.
bool Converted_File_Written(const QDir& folder)
{
    QStringList made = folder.entryList(QDir::Files);
    made.removeOne("silence.wav");
    return made.size() == 1 && File_Was_Written(folder.filePath(made.first()));
}

// The one working file holds exactly the bytes of the source `name` in `corpus`.
bool Is_Byte_Copy_Of_Source(const QDir& folder, const QString& corpus, const QByteArray& name)
{
    QStringList made = folder.entryList(QDir::Files);
    made.removeOne("silence.wav");
    QFile working(folder.filePath(made.value(0)));
    QFile source(QFile::decodeName(QFile::encodeName(corpus) + '/' + name));
    return made.size() == 1 && working.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly) &&
           working.readAll() == source.readAll();
}

// The rate, channels and resolution a converted source keeps: its own, 16 bits for 8.
struct Form {
    int rate = 44100;
    int channels = 2;
    int subtype = SF_FORMAT_PCM_16;
};
Form Expected_Form(const QString& source)
{
    const QString name = QFileInfo(source).fileName();
    if (name == "pcm-24bit.wav" || name == "float-32bit.wav")
        return {44100, 2, SF_FORMAT_PCM_24};
    if (name == "mono.wav")
        return {44100, 1, SF_FORMAT_PCM_16};
    if (name == "six-channel.wav")
        return {48000, 6, SF_FORMAT_PCM_16};
    if (name == "rate-96k.wav")
        return {96000, 2, SF_FORMAT_PCM_24};
    if (name == "one-hour.wav")
        return {8000, 1, SF_FORMAT_PCM_16};
    return {};
}

bool In_Working_Form(const QString& path, const Form& form)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return false;
    sf_close(file);
    return info.samplerate == form.rate && info.channels == form.channels &&
           (info.format & SF_FORMAT_SUBMASK) == form.subtype;
}

// The form, length and level of a converted file; the level of a long one from a stretch in the middle.
void Check_Converted(const QString& wav, const QString& source, double seconds, double level_dB)
{
    QVERIFY2(In_Working_Form(wav, Expected_Form(source)), qPrintable(wav));
    const kit::Audio_Stats whole = kit::Stats(wav, 0, 0);
    QVERIFY2(qAbs(whole.seconds - seconds) < 0.005, qPrintable(QString::number(whole.seconds)));
    const double from = seconds > 20 ? seconds / 2 : 0;
    const kit::Audio_Stats stretch = kit::Stats(wav, from, seconds > 20 ? 10 : -1);
    QVERIFY2(qAbs(stretch.rms_dB - level_dB) < 0.5, qPrintable(QString::number(stretch.rms_dB)));
}

void Remove_Working_Files_But_Silence()
{
    for (const QString& name : kit::Working_Folder_Files())
        if (name != QLatin1String("silence.wav"))
            QFile::remove(Tools().s_Output_Folder + QLatin1Char('/') + name);
}

// The tool runs of a program started from the command line, each a list of arguments,
// recorded by an ffmpeg that notes its arguments before it runs the real one.
QList<QStringList> Traced_Runs(const QString& trace)
{
    QFile file(trace);
    QList<QStringList> runs;
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            runs << QFile::decodeName(line).split(QChar(0x1f), Qt::SkipEmptyParts);
    return runs;
}
}

class Test_Odd_Inputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_Corpus = QDir::homePath() + "/odd-inputs";
        QProcess maker;
        maker.setProcessChannelMode(QProcess::ForwardedChannels);
        maker.start("bash", {QFINDTESTDATA("make-odd-inputs"), m_Corpus});
        QVERIFY2(maker.waitForFinished(kit::Longest_Wait_ms), "make-odd-inputs did not end within 30 s");
        QCOMPARE(maker.exitCode(), 0);
        QVERIFY(m_Bin.isValid());
        QFile tracer(m_Bin.filePath("ffmpeg"));
        QVERIFY(tracer.open(QIODevice::WriteOnly));
        tracer.write("#!/bin/bash\n{ printf '%s\\x1f' \"$@\"; printf '\\n'; } >>\"$TARNVALE_TRACE\"\nexec '"
                     + QFile::encodeName(QStandardPaths::findExecutable("ffmpeg")) + "' \"$@\"\n");
        tracer.close();
        tracer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        kit::Start_Application();
    }
    void cleanup()
    {
        kit::Close_All_Documents();
        Remove_Working_Files_But_Silence();
        kit::Answers().Check_All_Used();
    }

    void each_input_opens_or_is_refused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<double>("seconds");   // < 0: refused with the alert
        QTest::addColumn<double>("level_dB");
        QTest::addColumn<bool>("viaPanel");   // also chosen in File > Open's panel
        QTest::newRow("zero-byte file") << QByteArray("empty.wav") << -1.0 << 0.0 << false;
        QTest::newRow("truncated header") << QByteArray("truncated-header.wav") << -1.0 << 0.0 << true;
        QTest::newRow("header claims more than the file holds") << QByteArray("claims-more.wav") << 1.5 << Tone_dB << false;
        QTest::newRow("text named .mp3") << QByteArray("text.mp3") << -1.0 << 0.0 << true;
        QTest::newRow("random bytes named .flac") << QByteArray("random.flac") << -1.0 << 0.0 << false;
        QTest::newRow("folder named .wav") << QByteArray("folder.wav") << -1.0 << 0.0 << false;
        QTest::newRow("0.05 s") << QByteArray("clip-0.05.wav") << 0.05 << Tone_dB << false;
        QTest::newRow("0.9 s") << QByteArray("clip-0.9.wav") << 0.9 << Tone_dB << true;
        QTest::newRow("8-bit") << QByteArray("pcm-8bit.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("24-bit") << QByteArray("pcm-24bit.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("32-bit float") << QByteArray("float-32bit.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("mono") << QByteArray("mono.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("6 channels at 48 kHz") << QByteArray("six-channel.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("96 kHz") << QByteArray("rate-96k.wav") << 2.0 << Tone_dB << false;
        QTest::newRow("one hour") << QByteArray("one-hour.wav") << 3600.0 << Tone_dB << false;
        QTest::newRow("blanks") << QByteArray("with  blanks .wav") << 1.0 << Tone_dB << true;
        QTest::newRow("quotes") << QByteArray("quotes \"double\" and 'single'.wav") << 1.0 << Tone_dB << false;
        QTest::newRow("leading dash") << QByteArray("-i.wav") << 1.0 << Tone_dB << true;
        QTest::newRow("non-Latin letters") << QByteArray("Звук 音楽 ἦχος.wav") << 1.0 << Tone_dB << true;
        // Qt cannot name a file whose name is not UTF-8: it is refused as missing.
        QTest::newRow("name not UTF-8") << QByteArray("latin1-\xe9t\xe9.wav") << -1.0 << 0.0 << false;
        QTest::newRow("folder without read permission") << QByteArray("locked/secret.wav") << -1.0 << 0.0 << false;
    }
    void each_input_opens_or_is_refused()
    {
        QFETCH(QByteArray, name);
        QFETCH(double, seconds);
        QFETCH(double, level_dB);
        QFETCH(bool, viaPanel);
        if (name.startsWith("locked/") && ::geteuid() == 0)
            QSKIP("runs as root, whom file permissions do not stop from reading");
        const QString path = QFile::decodeName(QFile::encodeName(m_Corpus) + '/' + name);
        const bool opens = seconds >= 0;

        Document* d = kit::New_Document();
        const QStringList history = d->Track().History();
        const QStringList files = kit::Working_Folder_Files();
        auto alerts = std::make_unique<Alert_Catcher>();
        QCOMPARE(Open_Audio_File(d->Track(), path), opens);
        if (opens) {
            QCOMPARE(alerts->Count(), 0);
            QCOMPARE(d->Track().History(), QStringList{d->Track().Current_File()});
            QCOMPARE(d->Track().History_Length(), quint64(1));
            QCOMPARE(QFileInfo(d->Track().Current_File()).path(), Tools().s_Output_Folder);
            QVERIFY(qAbs(d->Track().Place().Length_Seconds() - seconds) < 0.005);
            Check_Converted(d->Track().Current_File(), path, seconds, level_dB);
        } else {
            QCOMPARE(alerts->texts, QStringList{"Error"});
            QVERIFY2(alerts->informativeTexts.first().contains(QFileInfo(path).fileName()),
                     qPrintable(alerts->informativeTexts.first()));
            QCOMPARE(d->Track().History(), history);
            QCOMPARE(kit::Working_Folder_Files(), files);
        }
        alerts.reset();
        delete d;
        Remove_Working_Files_But_Silence();

        if (viaPanel) {
            kit::Answer_Open_Panel(path);
            Alert_Catcher panelAlerts;
            Application::Instance().OnMenuOpen();
            Document* opened = Document_Controller::Instance().Documents().constLast();
            QTRY_VERIFY_WITH_TIMEOUT(opened->Track().Is_Loaded(), 20000);
            QCOMPARE(opened->Track().History_Length(), quint64(1));
            if (opens) {
                QCOMPARE(opened->Track().Source_Path(), path);
                Check_Converted(opened->Track().Current_File(), path, seconds, level_dB);
            } else {
                QTRY_COMPARE(panelAlerts.texts, QStringList{"Error"});
                QCOMPARE(opened->Track().Current_File(), Application::Instance().s_Silence_WAV_Path);
            }
            delete opened;
            Remove_Working_Files_But_Silence();
        }

        Check_Command_Line(name, seconds, level_dB);
    }

    // What ffmpeg said of the file, in one line, and what to try.
    void an_unreadable_file_is_named_with_what_ffmpeg_said_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("said");   // empty: ffmpeg was not asked
        QTest::newRow("zero-byte file") << QByteArray("empty.wav") << "Invalid data found when processing input";
        QTest::newRow("truncated header") << QByteArray("truncated-header.wav")
                                          << "Invalid data found when processing input";
        QTest::newRow("text named .mp3") << QByteArray("text.mp3") << "Invalid argument";
        QTest::newRow("random bytes named .flac") << QByteArray("random.flac") << "Stream #0:0: Audio: flac, 0 channels";
        QTest::newRow("folder named .wav") << QByteArray("folder.wav") << QString();
    }
    void an_unreadable_file_is_named_with_what_ffmpeg_said()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, said);
        const QString path = QFile::decodeName(QFile::encodeName(m_Corpus) + '/' + name);
        Document* d = kit::New_Document();
        Alert_Catcher alerts;
        QVERIFY(!Open_Audio_File(d->Track(), path));
        QCOMPARE(alerts.kinds, QList<Alert_Kind>{Alert_Kind::Error});
        QCOMPARE(alerts.informativeTexts.value(0),
                 "The file \"" + QString::fromUtf8(name) + "\" could not be opened: it holds no audio that Tarnvale "
                 "can read." + (said.isEmpty() ? QString() : " ffmpeg said: \"" + said + "\".") +
                     " Check that it is an audio file and whole (a download or copy may have stopped early); if "
                     "another program plays it, save it from there as WAV or FLAC and open that.");
        delete d;
    }

private:
    // The program started with the file's name (after "--", from the corpus folder) in
    // a HOME of its own. A refused file leaves the program waiting in the modal alert:
    // the source's probe and the conversion have run, nothing follows them (closing the
    // alert would load the silent file), and only the silent file is in the
    // working folder.
    void Check_Command_Line(const QByteArray& name, double seconds, double level_dB)
    {
        QTemporaryDir home;
        const QString trace = home.filePath("trace");
        const QDir folder(home.path() + "/Documents/Tarnvale");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", m_Bin.path() + ":" + env.value("PATH"));
        env.insert("TARNVALE_TRACE", trace);
        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.setWorkingDirectory(m_Corpus);
        editor.start(qEnvironmentVariable("TARNVALE_BINARY"), {"--", QFile::decodeName(name)});
        QVERIFY(editor.waitForStarted());
        const auto finish = qScopeGuard([&editor] {
            editor.kill();
            editor.waitForFinished();
        });
        const bool readable = QFileInfo(QFile::decodeName(QFile::encodeName(m_Corpus) + '/' + name)).isFile();
        if (seconds >= 0) {
            // The source's probe, then the conversion, whose file is whole once its header
            // names its length.
            // A WAV already in the working form is copied after the probe, not converted.
            QTRY_VERIFY_WITH_TIMEOUT(Converted_File_Written(folder) &&
                                         (Traced_Runs(trace).size() >= 2 || Is_Byte_Copy_Of_Source(folder, m_Corpus, name)),
                                     30000);
        } else {
            // Started with a file, the editor writes no silent file: its lock shows it started.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.filePath(".tarnvale.lock")), 20000);
            if (readable)
                QTRY_VERIFY_WITH_TIMEOUT(Traced_Runs(trace).size() >= 2, 20000);
            QTest::qWait(500);
        }
        QCOMPARE(editor.state(), QProcess::Running);
        const QList<QStringList> runs = Traced_Runs(trace);
        if (readable) {
            const QString source = QFile::decodeName(QFile::encodeName(m_Corpus) + '/' + name);
            const bool copied = seconds >= 0 && Is_Byte_Copy_Of_Source(folder, m_Corpus, name);
            QVERIFY(runs.size() >= (copied ? 1 : 2));
            QCOMPARE(runs.first(), (QStringList{"-hide_banner", "-i", source}));
            if (copied)
                QCOMPARE(runs.size(), 1);
            else
                QCOMPARE(runs.at(1).mid(0, 2), (QStringList{"-i", source}));
        }
        if (seconds < 0) {
            QCOMPARE(runs.size(), readable ? 2 : 0);
            // The refused conversion's file goes once ffmpeg has ended, which a busy
            // machine may delay.
            const auto made = [&folder] {
                QStringList files = folder.entryList(QDir::Files);
                files.removeOne("silence.wav");
                return files;
            };
            QTRY_COMPARE_WITH_TIMEOUT(made(), QStringList(), 20000);
            return;
        }
        QStringList made = folder.entryList(QDir::Files);
        made.removeOne("silence.wav");
        QCOMPARE(made.size(), 1);
        Check_Converted(folder.filePath(made.first()), QFile::decodeName(name), seconds, level_dB);
    }

    QString m_Corpus;
    QTemporaryDir m_Bin;
};

TARNVALE_TEST_MAIN(Test_Odd_Inputs)
#include "test_odd_inputs.moc"

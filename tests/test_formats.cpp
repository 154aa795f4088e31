// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of formats (data/audio-formats.txt): its MIME types are the ones the
// shared MIME database knows for its extensions, the desktop entry, the AppStream file
// and the open panel offer exactly the list, and one file of every format, written by
// ffmpeg or sox, opens through File > Open with its length and level.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Track_Model.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One row of the list file. A row reads "name | extensions | types", the last two being words
// separated by spaces. mimeTypes may be empty, which the MIME test treats as a claim of its own.
struct Format_Row {
    QString name;
    QStringList extensions;
    QStringList mimeTypes;
};

// Reads the file anew at every call and keeps its order, which the comparisons below depend on. An
// unreadable file or a malformed row ends the whole program through qFatal, so a broken list
// cannot pass as a shorter one.
QList<Format_Row> Format_List()
{
    QFile file(QStringLiteral(TARNVALE_AUDIO_FORMATS_LIST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", TARNVALE_AUDIO_FORMATS_LIST);
    QList<Format_Row> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept here, so a row without types still needs its second bar: "Name |
        // ext |" gives three fields, the last of them blank, while "Name | ext" gives two and
        // stops the run.
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3)
            qFatal("not a row of the format list: %s", qPrintable(line));
        // The name is trimmed because it may hold inner spaces. The other fields lose the blanks
        // around the bars through SkipEmptyParts, which also turns a blank field into an empty
        // list.
        rows << Format_Row{fields.at(0).trimmed(), fields.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                           fields.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    }
    return rows;
}

// Types stay in row order and duplicates are kept, so the desktop entry and the metainfo must
// repeat the list exactly, not just hold the same set.
QStringList All_Mime_Types()
{
    QStringList types;
    for (const Format_Row& row : Format_List())
        types << row.mimeTypes;
    return types;
}

// Gives lower and upper case side by side: {"wav", "w64"} becomes "*.wav *.WAV *.w64 *.W64". Mixed
// case such as "*.Wav" is not listed.
QString Patterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension << QStringLiteral("*.") + extension.toUpper();
    return patterns.join(QLatin1Char(' '));
}

// A one-second 440 Hz sine of amplitude 0.5, as ffmpeg writes it for the file's name.
QStringList Ffmpeg_Tone(const QStringList& codec)
{
    // The codec words follow the input, so ffmpeg applies them, including a -ar, to the output.
    // The caller must still append the output path. With "-v error" the collected output of a
    // failed run holds just the errors.
    return QStringList{"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=1"}
           + codec;
}

// How each format's file is made: the program and its arguments before the output's name.
// sox writes the two that ffmpeg on Debian 12 cannot: AMR (no encoder) and AIFF-C (its
// muxer writes plain AIFF for 16-bit samples).
QPair<QString, QStringList> Tone_Maker(const QString& extension)
{
    // Keyed by the first extension of a row, the one each_format_opens asks for, so a new row in
    // the list needs an entry here or a sox case below. The -ar entries are there because Opus and
    // Speex do not take the 44100 Hz of the source.
    static const QMap<QString, QStringList> ffmpeg = {
        {"wav", {"-c:a", "pcm_s16le"}},
        {"w64", {"-c:a", "pcm_s16le"}},
        {"flac", {"-c:a", "flac"}},
        {"mp3", {"-c:a", "libmp3lame"}},
        {"ogg", {"-c:a", "libvorbis"}},
        {"opus", {"-ar", "48000", "-c:a", "libopus"}},
        {"spx", {"-ar", "32000", "-c:a", "libspeex"}},
        {"m4a", {"-c:a", "aac"}},
        {"aac", {"-c:a", "aac"}},
        {"wma", {"-c:a", "wmav2"}},
        {"ac3", {"-c:a", "ac3"}},
        {"aiff", {"-c:a", "pcm_s16be"}},
        {"au", {"-c:a", "pcm_s16be"}},
        {"caf", {"-c:a", "pcm_s16le"}},
        {"wv", {"-c:a", "wavpack"}},
        {"mka", {"-c:a", "libvorbis"}},
        {"webm", {"-ar", "48000", "-c:a", "libopus"}},
    };
    // "-n" stands for sox's input, and the options after it describe the output file that follows.
    // AMR narrowband is defined for 8000 Hz mono, hence the rate and channel count.
    if (extension == QLatin1String("amr"))
        return {"sox", QStringList{"-n", "-r", "8000", "-c", "1", "-t", "amr-nb"}};
    if (extension == QLatin1String("aifc"))
        return {"sox", QStringList{"-n", "-r", "44100", "-c", "1", "-b", "16", "-t", "aifc"}};
    if (ffmpeg.contains(extension))
        return {"ffmpeg", Ffmpeg_Tone(ffmpeg.value(extension))};
    // An empty program name tells Make_Tone that the extension is unknown.
    return {};
}

// The file is written last in ffmpeg's arguments, before the synthesis words in sox's.
QString Make_Tone(const QString& extension, QString* failure)
{
    const auto [program, arguments] = Tone_Maker(extension);
    if (program.isEmpty()) {
        *failure = QStringLiteral("the test has no way to write a .%1 file").arg(extension);
        return {};
    }
    const QString path = QDir::homePath() + QStringLiteral("/tone.") + extension;
    // A file left by an earlier run would satisfy the exists() check below even if this run wrote
    // nothing.
    QFile::remove(path);
    // The factor 0.5 brings sox's full-scale sine to the amplitude of ffmpeg's, so one expected
    // level serves both programs.
    const QStringList words = program == QLatin1String("sox")
                                  ? arguments + QStringList{path, "synth", "1", "sine", "440", "vol", "0.5"}
                                  : arguments + QStringList{path};
    QProcess maker;
    maker.setProcessChannelMode(QProcess::MergedChannels);
    maker.start(program, words);
    // A program that is not installed ends up here too, since waitForFinished returns false when
    // the process never started.
    if (!maker.waitForFinished(kit::Longest_Wait_ms) || maker.exitCode() != 0 || !QFile::exists(path)) {
        *failure = program + QStringLiteral(" did not write ") + path + QStringLiteral(" within 30 s: ")
                   + QString::fromUtf8(maker.readAll());
        return {};
    }
    return path;
}
}

class Test_Formats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // With an empty list the loops over its rows would have nothing to check.
        QVERIFY(!Format_List().isEmpty());
        kit::Start_Application();
    }
    void cleanup()
    {
        // QtTest calls this after each data row as well, so a document opened for one format is
        // gone before the next is tried.
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    // Shared by two tests through their own _data slots. QtTest does not run a slot whose name
    // ends in "_data" as a test.
    void each_row_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QStringList>("mimeTypes");
        for (const Format_Row& row : Format_List())
            QTest::newRow(qPrintable(row.name)) << row.extensions << row.mimeTypes;
    }

    // Each type is a name the database has (not an alias) for one of the row's extensions;
    // a row without types names extensions the database has no sound type for.
    void mime_types_are_those_the_database_knows_data() { each_row_data(); }
    void mime_types_are_those_the_database_knows()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QStringList, mimeTypes);
        const QMimeDatabase database;
        for (const QString& name : mimeTypes) {
            const QMimeType type = database.mimeTypeForName(name);
            QVERIFY2(type.isValid(), qPrintable(name + " is not in the MIME database"));
            // The lookup also resolves aliases and returns the type under its main name, so a
            // differing name shows that the list used an alias.
            QCOMPARE(type.name(), name);
            bool globbed = false;
            // One matching extension is enough, as a row may join extensions that belong to
            // different types.
            for (const QString& extension : extensions)
                globbed = globbed || type.globPatterns().contains(QStringLiteral("*.") + extension);
            QVERIFY2(globbed, qPrintable(name + " is not the type of *." + extensions.join(", *.")));
        }
        // The reverse check, for rows without types: should the database know a sound or video
        // type for such an extension, the list has to name it. The lookup goes by name alone, so
        // "x.ext" need not exist.
        if (mimeTypes.isEmpty())
            for (const QString& extension : extensions)
                for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("x.") + extension))
                    QVERIFY2(!type.name().startsWith("audio/") && !type.name().startsWith("video/"),
                             qPrintable("the list names no type for ." + extension + " but the database has "
                                        + type.name()));
    }

    void desktop_entry_offers_the_list()
    {
        QFile entry(QStringLiteral(TARNVALE_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        // MultilineOption lets ^ and $ match at line ends inside the text; without it the key
        // would be found just at the start of the file.
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^MimeType=(.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(entry.readAll()));
        QVERIFY(line.hasMatch());
        // The value ends with a semicolon as well: types a/b and c/d must appear as "a/b;c/d;".
        QCOMPARE(line.captured(1), All_Mime_Types().join(QLatin1Char(';')) + QLatin1Char(';'));
    }

    void metainfo_provides_the_list()
    {
        QFile metainfo(QStringLiteral(TARNVALE_METAINFO));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QStringList provided;
        bool inProvides = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("provides"))
                inProvides = true;
            else if (xml.isEndElement() && xml.name() == QLatin1String("provides"))
                inProvides = false;
            else if (xml.isStartElement() && xml.name() == QLatin1String("mediatype")) {
                QVERIFY2(inProvides, "a <mediatype> outside <provides>");
                // readElementText moves the reader on to the closing tag, so the loop goes on
                // behind this element.
                provided << xml.readElementText();
            }
        }
        // The loop also ends at malformed XML, which would otherwise look like a short but
        // complete list.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(provided, All_Mime_Types());
    }

    void open_panel_offers_the_list()
    {
        QStringList all;
        QStringList expected;
        for (const Format_Row& row : Format_List()) {
            all << Patterns(row.extensions);
            expected << row.name + QStringLiteral(" (") + Patterns(row.extensions) + QLatin1Char(')');
        }
        // The combined entry goes in front of the per-format ones, and "All files" closes the
        // list; the comparison below includes this order.
        expected.prepend(QStringLiteral("Audio files (") + all.join(QLatin1Char(' ')) + QLatin1Char(')'));
        expected << QStringLiteral("All files (*)");

        // Panels asked earlier may still be recorded, so the test waits for the count to grow
        // rather than for a first entry.
        const qsizetype before = kit::Answers().panels.size();
        kit::Answer_Open_Panel(QString());
        Application::Instance().OnMenuOpen();
        QTRY_VERIFY2_WITH_TIMEOUT(kit::Answers().panels.size() > before, "the open panel within 30 s",
                                  kit::Longest_Wait_ms);
        const Panel_Question asked = kit::Answers().panels.constLast();
        QCOMPARE(asked.nameFilters, expected);
        // Index 0 is the combined "Audio files" entry, which has to be the one preselected.
        QCOMPARE(asked.nameFilter, 0);
    }

    void each_format_opens_data() { each_row_data(); }
    void each_format_opens()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QStringList, mimeTypes);
        QString failure;
        // Just the first extension gets a real file; the others are covered by the name checks
        // above.
        const QString path = Make_Tone(extensions.first(), &failure);
        QVERIFY2(!path.isEmpty(), qPrintable(failure));
        // A file manager offers the editor for what the database sees in the file.
        if (!mimeTypes.isEmpty()) {
            const QString seen = QMimeDatabase().mimeTypeForFile(path).name();
            QVERIFY2(mimeTypes.contains(seen), qPrintable(path + " is " + seen));
        }

        // The answer has to be in place before the menu action asks for it.
        kit::Answer_Open_Panel(path);
        Application::Instance().OnMenuOpen();
        // Taken as soon as the menu action returns; loading may still be under way, so the next
        // line polls until the track is ready.
        Document* opened = Document_Controller::Instance().Documents().constLast();
        QTRY_VERIFY_WITH_TIMEOUT(opened->Track().Is_Loaded(), kit::Longest_Wait_ms);
        QCOMPARE(opened->Track().Source_Path(), path);
        QCOMPARE(opened->Track().History_Length(), quint64(1));
        // Lossy coders pad to whole frames and shift the level a little.
        // The track keeps the source's rate and channels, as ffprobe reads them.
        const QStringList source =
            kit::Run("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=sample_rate,channels",
                                 "-of", "csv=p=0", path})
                .trimmed()
                .split(',');
        // Guards the indexing below: a good reply such as "44100,1" splits in two, an empty one
        // does not.
        QCOMPARE(source.size(), 2);
        const kit::Audio_Stats stats = kit::Stats(opened->Track().Current_File());
        QCOMPARE(stats.sampleRate, source[0].toInt());
        QCOMPARE(stats.channels, source[1].toInt());
        // The margin leaves room for padding: an AAC frame of 1024 samples at 44100 Hz lasts about
        // 0.023 s, so two of them still fit.
        QVERIFY2(qAbs(stats.seconds - 1.0) < 0.05, qPrintable(QString::number(stats.seconds)));
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2) = 0.354, which is -9.03 dB. Levels
        // between -10.53 and -7.53 dB pass.
        QVERIFY2(qAbs(stats.rms_dB - -9.03) < 1.5, qPrintable(QString::number(stats.rms_dB)));
    }
};

TARNVALE_TEST_MAIN(Test_Formats)
#include "test_formats.moc"

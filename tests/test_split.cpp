// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting: the parts open as new documents, in order, coloured like the split one;
// the split document stays as it was, and no split replaces or removes a file that
// another document, its history or the queue still names.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Window_Split_Silence.h"
#include "effects/Effect_Application.h"
#include "tools/Tool_Progress_Window.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {
// A part can show this colour only by taking it over from the split document, provided it differs
// from the colour that new documents start with. Keep it unlike that default, or the colour checks
// would prove nothing.
const QColor Split_Colour(200, 120, 30);

// Answers the next split-on-silence dialog: fills the two durations when given, then OK
// (or Cancel); alerts it raises are left to an Alert_Catcher.
void Answer_Dialog(bool ok, const QString& minimum = QString(), const QString& maximum = QString())
{
    // Must be called before the trigger that opens the dialog. The lambda runs after this function
    // has returned, so it captures its three arguments by value; captured by reference, they would
    // dangle.
    kit::Answer_Dialog<Window_Split_Silence>([=](Window_Split_Silence* dialog) {
        // An empty text leaves the field as the dialog filled it, which dialog_checks expects to
        // mean 0.5 s and 2 s.
        if (!minimum.isEmpty())
            dialog->textMinimum->setText(minimum);
        if (!maximum.isEmpty())
            dialog->textMaximum->setText(maximum);
        // The buttons are looked up by object name, so renaming one in the dialog makes findChild
        // return null here.
        dialog->findChild<QPushButton*>(ok ? "btnOK" : "btnCancel")->click();
    });
}

const Effect_Request Half_Volume = [] { return std::optional<Effect_Words>(Effect_Words{{}, {"vol", "0.5"}}); };

// What a file holds and when it was written, to tell whether anything replaced it.
QStringList Fingerprints(const QStringList& paths)
{
    // One text per path, in the order given, so two calls with the same list can be compared
    // directly. The write time carries milliseconds because a file cut again from the same place
    // could match in size, length and level and still be a replacement.
    QStringList prints;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const kit::Audio_Stats stats = kit::Stats(path);
        prints << QString("%1: %2 bytes, written %3, %4 s at %5 dB")
                      .arg(info.fileName())
                      .arg(info.size())
                      .arg(info.lastModified().toString(Qt::ISODateWithMs))
                      .arg(stats.seconds)
                      .arg(stats.rms_dB);
    }
    return prints;
}

// Gives the files the documents name at the moment of the call, in document order. After an edit a
// document names the edit's result, so the file it had before must be looked up in its history.
QStringList Paths_Of(const QList<Document*>& documents)
{
    QStringList paths;
    for (const Document* d : documents)
        paths << d->Track().Current_File();
    return paths;
}

// Works on its own copy and leaves the caller's list as it was. Used where two lists must hold the
// same names but were gathered in different orders.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// An ffmpeg that runs `real`, except for the second cut of a split (its second run with
// "-ss"): that one fails without writing, or writes its part and then waits 25 s, long
// enough to be cancelled.
QString Second_Cut_Script(const QString& real, const QString& counter, bool cancelled)
{
    // When cancelled, the real program runs first, so there is a written part to clean up. Then
    // exec turns the shell itself into the sleep, so ending the started process ends the wait too
    // and leaves no child behind.
    const QString second = cancelled ? QString("'%1' \"$@\"; exec sleep 25").arg(real) : QString("exit 1");
    // The arguments are wrapped in spaces so that "-ss" matches only as a whole word; runs without
    // it go straight to the real program, uncounted. Each run is a new process, so the count lives
    // in a file, and a file not there yet counts as 0. Cuts 1 and 3 run normally, cut 2 runs the
    // last line. The three texts go in with a single arg call, so a percent sign inside a path is
    // not taken for a placeholder.
    return QString(R"(#!/bin/bash
[[ " $* " == *" -ss "* ]] || exec '%1' "$@"
cuts=$(( $(cat '%2' 2>/dev/null || echo 0) + 1 ))
echo $cuts > '%2'
(( cuts == 2 )) || exec '%1' "$@"
%3
)")
        .arg(real, counter, second);
}

// Returns the path, so the call can be assigned to the tool setup directly. The file is closed
// first, because buffered text has to be on disk before anything runs it, and the owner's execute
// right is added because a newly created file lacks it.
QString Write_Script(const QString& path, const QString& text)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qWarning("could not write %s", qPrintable(path));
    script.write(text.toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
}

// The split tests share one pattern: open a document, note how many documents there are, trigger a
// handler by name, then take what was added beyond that count. The count must be taken after the
// opening and before the trigger, or the split document would be mistaken for a part. The source
// sounds are made once and shared; each test opens them anew.
class Test_Split : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The tool setup is copied here, while it still names the
    // real programs, because later tests put a script in place of ffmpeg.
    void initTestCase()
    {
        kit::Start_Application();
        m_Tools = Tools();
        m_Ten = kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440", "vol", "0.5"});
        // Three 1 s tones, each followed by 3 s of silence.
        const QString one = kit::Make_Wav("one.wav", {"synth", "1", "sine", "660", "vol", "0.5", "pad", "0", "3"});
        m_Three_Tones = QFileInfo(one).path() + "/three_tones.wav";
        // Without this, a file left by an earlier run could stand in for the new one if sox
        // failed.
        QFile::remove(m_Three_Tones);
        // Given several inputs, sox joins them end to end: three times 4 s makes a 12 s track.
        kit::Run("sox", {one, one, one, m_Three_Tones});
    }
    // Runs after each test and each data row, also when a failed check made the test return early.
    // That is why the real tools are put back here and not at the end of the tests that replace
    // them.
    void cleanup()
    {
        Tools() = m_Tools;
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void fixed_split_opens_the_parts_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<float>("position");
        QTest::addColumn<QList<double>>("lengths");
        // The test makes no selection, so this row relies on the one a document opens with: 40 to
        // 60 % of 10 s cuts at 4 s and 6 s. The play position of 0 s shows that a split in three
        // ignores it, since a split in two is refused there.
        QTest::newRow("three at 40-60 %") << "OnPopupSplit3PartsBeforeSelectionAfter" << 0.0f
                                          << QList<double>{4, 2, 4};
        QTest::newRow("two at 3 s") << "OnPopupSplit2PartsCurrentPosition" << 3.0f << QList<double>{3, 7};
        // Just off the start: however short, the first part holds audio, so this is a split and
        // not a refusal.
        QTest::newRow("two at 0.01 s") << "OnPopupSplit2PartsCurrentPosition" << 0.01f << QList<double>{0.01, 9.99};
    }
    // Checks both sides of a split: what the parts look like, and that the split document kept its
    // file, title, history and length.
    void fixed_split_opens_the_parts()
    {
        QFETCH(QString, handler);
        QFETCH(float, position);
        QFETCH(QList<double>, lengths);
        Document* d = kit::Open_Document(m_Ten);
        d->Set_Waveform_Colour(Split_Colour);
        d->Track().Place().Set_Play_Position_Seconds(position);
        const QString file = d->Track().Current_File();
        const QString title = d->windowTitle();
        // Counted after the opening, so that the parts are the documents from this index on.
        const qsizetype before = Document_Controller::Instance().Documents().size();

        kit::Trigger(d, handler);

        const QList<Document*> parts = kit::New_Documents(before, lengths.size());
        QCOMPARE(parts.size(), lengths.size());
        // Part names come from the working file's name, not from the title: base name X gives
        // X_PART_1.wav, X_PART_2.wav and so on, in the order of the track.
        const QString base = QFileInfo(file).completeBaseName();
        for (int i = 0; i < parts.size(); ++i) {
            QCOMPARE(kit::Title_File_Name(parts[i]), QString("%1_PART_%2.wav").arg(base).arg(i + 1));
            QVERIFY2(qAbs(parts[i]->Track().Place().Length_Seconds() - lengths[i]) <= 0.02,
                     qPrintable(QString::number(parts[i]->Track().Place().Length_Seconds())));
            QCOMPARE(kit::Plot(parts[i])->Waveform_Colour(), Split_Colour);
            // A part starts with its own file as its single history step, so undo in a part cannot
            // lead back to the whole track.
            QCOMPARE(parts[i]->Track().History_Length(), quint64(1));
        }
        QCOMPARE(d->Track().Current_File(), file);
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(d->Track().History_Length(), quint64(1));
        QVERIFY(qAbs(d->Track().Place().Length_Seconds() - 10.0) < 0.001);

        // A new document from the menu must start from silence afterwards; a part still waiting to
        // be opened would turn up here instead.
        Application::Instance().OnMenuNew();
        const QList<Document*> fresh = kit::New_Documents(before + lengths.size(), 1);
        QCOMPARE(kit::Title_File_Name(fresh.value(0)), QString("silence.wav"));
    }

    // Each row has one bad input and keeps the other usable: position rows keep the selection at
    // 40 to 60 %, selection rows keep the position at 3 s. The expected text therefore shows which
    // input was refused.
    void a_split_with_an_empty_part_is_refused_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("selectionStart");
        QTest::addColumn<float>("selectionEnd");
        QTest::addColumn<QString>("refusal");
        const QString atEnd = "The track was not split: the play position is at an end of the track, so one part "
                              "would hold no audio.";
        const QString selection = "The track was not split: the selection is empty or reaches an end of the track, "
                                  "so one part would hold no audio.";
        // The track lasts 10 s; the selection is in percent of it.
        QTest::newRow("two at 0 s") << "OnPopupSplit2PartsCurrentPosition" << 0.0f << 40.0f << 60.0f << atEnd;
        // The end is as bad as the start: cutting a 10 s track at 10 s gives parts of 10 s and 0
        // s.
        QTest::newRow("two at 10 s") << "OnPopupSplit2PartsCurrentPosition" << 10.0f << 40.0f << 60.0f << atEnd;
        QTest::newRow("three from 0 s") << "OnPopupSplit3PartsBeforeSelectionAfter" << 3.0f << 0.0f << 60.0f
                                        << selection;
        QTest::newRow("three to 10 s") << "OnPopupSplit3PartsBeforeSelectionAfter" << 3.0f << 40.0f << 100.0f
                                       << selection;
        // From 5 s to 5 s the selection touches neither end of the track, yet the middle part
        // would be empty.
        QTest::newRow("three of nothing") << "OnPopupSplit3PartsBeforeSelectionAfter" << 3.0f << 50.0f << 50.0f
                                          << selection;
    }
    // A refusal must come before any cutting: one alert with the right text, no new document, and
    // the same files in the working folder.
    void a_split_with_an_empty_part_is_refused()
    {
        QFETCH(QString, handler);
        QFETCH(float, position);
        QFETCH(float, selectionStart);
        QFETCH(float, selectionEnd);
        QFETCH(QString, refusal);
        Document* d = kit::Open_Document(m_Ten);
        d->Track().Place().Set_Play_Position_Seconds(position);
        d->Track().Place().Select_Percent(selectionStart, selectionEnd);
        // Listed after the opening, because opening a sound puts a working file of its own in this
        // folder.
        const QStringList files = kit::Working_Folder_Files();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        Alert_Catcher alerts;

        kit::Trigger(d, handler);

        QCOMPARE(alerts.informativeTexts, QStringList{refusal});
        QCOMPARE(Document_Controller::Instance().Documents().size(), before);
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    // Numbering goes on past the parts that are still open, so the second split yields _PART_4 to
    // _PART_6 and leaves the first three documents alone.
    void splitting_again_opens_new_parts_beside_the_open_ones()
    {
        Document* d = kit::Open_Document(m_Ten);
        const QString base = QFileInfo(d->Track().Current_File()).completeBaseName();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        kit::Trigger(d, "OnPopupSplit3PartsBeforeSelectionAfter");
        QCOMPARE(kit::New_Documents(before, 3).size(), 3);
        d->Track().Place().Select_Percent(10, 20);

        kit::Trigger(d, "OnPopupSplit3PartsBeforeSelectionAfter");

        // Counts from the same start as before, so the list holds both splits, the older parts
        // first.
        const QList<Document*> parts = kit::New_Documents(before, 6);
        QCOMPARE(parts.size(), 6);
        // The first split cuts at 40 and 60 %, giving 4, 2 and 4 s. The second cuts at 10 and 20
        // %, giving 1, 1 and 8 s.
        const QList<double> lengths{4, 2, 4, 1, 1, 8};
        for (int i = 0; i < parts.size(); ++i) {
            QCOMPARE(kit::Title_File_Name(parts[i]), QString("%1_PART_%2.wav").arg(base).arg(i + 1));
            QVERIFY2(qAbs(parts[i]->Track().Place().Length_Seconds() - lengths[i]) <= 0.02,
                     qPrintable(QString::number(parts[i]->Track().Place().Length_Seconds())));
        }
    }

    // The three handlers choose their cuts differently, by position, selection and sound, so each
    // gets a row. The count is the number of parts one split yields: the three-tone track gives 3.
    void splitting_again_keeps_the_parts_an_edit_names_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("on_silence");
        QTest::addColumn<int>("count");
        QTest::newRow("in two") << "OnPopupSplit2PartsCurrentPosition" << false << 2;
        QTest::newRow("in three") << "OnPopupSplit3PartsBeforeSelectionAfter" << false << 3;
        QTest::newRow("on silence") << "OnPopupSplitOnSilence" << true << 3;
    }
    // An edited part names two files, its current one and the one undo returns to. The second is
    // named by no open document as its current file, so a split that looked only at current files
    // would overwrite it.
    void splitting_again_keeps_the_parts_an_edit_names()
    {
        QFETCH(QString, handler);
        QFETCH(bool, on_silence);
        QFETCH(int, count);
        Document* d = kit::Open_Document(on_silence ? m_Three_Tones : m_Ten);
        d->Track().Place().Set_Play_Position_Seconds(3);
        const qsizetype before = Document_Controller::Instance().Documents().size();
        // An armed answer serves one dialog, so each split on silence needs a new one, set before
        // the trigger.
        const auto split = [&] {
            if (on_silence)
                Answer_Dialog(true);
            kit::Trigger(d, handler);
        };
        split();
        const QList<Document*> first = kit::New_Documents(before, count);
        QCOMPARE(first.size(), qsizetype(count));
        Document* edited = first[0];
        const double length = edited->Track().Place().Length_Seconds();
        // After this the history holds the part as it was cut and the halved copy, in that order.
        Apply_Effect_Entire_Track(edited->Track(), Half_Volume);
        const QStringList history = edited->Track().History();
        QCOMPARE(history.size(), 2);
        // Both snapshots are taken after the edit and before the second split, so any difference
        // later comes from that split.
        const QStringList prints = Fingerprints(history);
        const QStringList files = kit::Working_Folder_Files();
        // Moves the cuts for the second split: at 5 s instead of 3 s, or at 1 and 2 s instead of 4
        // and 6 s. A part written over an old one would then also differ in length. The split on
        // silence takes its cuts from the sound.
        d->Track().Place().Set_Play_Position_Seconds(5);
        d->Track().Place().Select_Percent(10, 20);

        split();

        QCOMPARE(Fingerprints(history), prints);
        // Asks for the parts of both splits and drops the first ones: with a count of 3, six
        // documents come back and the last three are kept.
        const QList<Document*> again = kit::New_Documents(before, 2 * count).mid(count);
        QCOMPARE(again.size(), qsizetype(count));
        QStringList added;
        for (const QString& path : Paths_Of(again)) {
            // The list of current files has the edited result but not the file it was made from,
            // hence the separate look into the history.
            QVERIFY2(!Paths_Of(first).contains(path) && !history.contains(path), qPrintable(path));
            added << QFileInfo(path).fileName();
        }
        // The folder must hold exactly what it held before plus the new parts, so this catches a
        // removed file as well as a leftover one.
        QCOMPARE(Sorted(kit::Working_Folder_Files()), Sorted(files + added));
        // Undo has to find the first file still in place, with the length it had before the edit.
        edited->Track().Operation_Undo();
        QCOMPARE(edited->Track().Current_File(), history[0]);
        QCOMPARE(edited->Track().Place().Length_Seconds(), length);
    }

    void a_split_that_fails_removes_only_its_own_files_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("a cut fails") << false;
        QTest::newRow("a cut is cancelled") << true;
    }
    // The first split runs with the real ffmpeg and leaves three open parts. The second one makes
    // its first cut, then fails or is cancelled at its second, so it has files of its own to
    // remove right beside files it must keep.
    void a_split_that_fails_removes_only_its_own_files()
    {
        QFETCH(bool, cancelled);
        Document* d = kit::Open_Document(m_Ten);
        const qsizetype before = Document_Controller::Instance().Documents().size();
        kit::Trigger(d, "OnPopupSplit3PartsBeforeSelectionAfter");
        const QStringList parts = Paths_Of(kit::New_Documents(before, 3));
        QCOMPARE(parts.size(), 3);
        const QStringList prints = Fingerprints(parts);
        const QStringList files = kit::Working_Folder_Files();
        const QTemporaryDir bin;
        // The script gets the path from the saved setup. It lives in a temporary folder that
        // disappears when the test returns, and cleanup then puts the real path back.
        Tools().s_FFmpeg_Path = Write_Script(bin.filePath("ffmpeg"),
                                           Second_Cut_Script(m_Tools.s_FFmpeg_Path, bin.filePath("cuts"), cancelled));
        Alert_Catcher alerts;
        // Filled in the cancelled row alone, and before the trigger, so that it is already waiting
        // when the progress window shows.
        std::optional<kit::Progress_Canceller> canceller;
        if (cancelled)
            canceller.emplace();

        kit::Trigger(d, "OnPopupSplit3PartsBeforeSelectionAfter");

        if (cancelled)
            QVERIFY2(canceller->pressed, "the progress window of the second cut did not show within 25 s");
        // A cancel was the user's own wish and raises no alert; a cut that failed raises one.
        QCOMPARE(alerts.texts, cancelled ? QStringList() : QStringList{"Error"});
        // The same list as before means that the finished first cut is gone too, not just the part
        // at which the split stopped.
        QCOMPARE(kit::Working_Folder_Files(), files);
        QCOMPARE(Fingerprints(parts), prints);
        // The same documents in the same order: the broken split opened nothing and closed
        // nothing.
        QCOMPARE(Paths_Of(Document_Controller::Instance().Documents().mid(before)), parts);
    }

    // Here the part numbers have three digits, as in _PART_001, unlike those of the fixed splits.
    // The old files lie on disk but no document names them, so this split may reuse their names.
    void split_on_silence_opens_one_document_per_sound()
    {
        Document* d = kit::Open_Document(m_Three_Tones);
        d->Set_Waveform_Colour(Split_Colour);
        const QString folder = QFileInfo(d->Track().Current_File()).path();
        const QString base = QFileInfo(d->Track().Current_File()).completeBaseName();
        // Parts of an earlier split of the same file must not be collected.
        for (int n : {1, 2, 3, 4, 5})
            kit::Run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16",
                             folder + QString::asprintf("/%s_PART_%03d.wav", qPrintable(base), n), "synth", "5",
                             "sine", "300"});
        const qsizetype before = Document_Controller::Instance().Documents().size();

        Answer_Dialog(true);
        kit::Trigger(d, "OnPopupSplitOnSilence");

        const QList<Document*> parts = kit::New_Documents(before, 3);
        QCOMPARE(parts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(kit::Title_File_Name(parts[i]), QString::asprintf("%s_PART_%03d.wav", qPrintable(base), i + 1));
            // The planted files last 5 s, so a length near 1 s also shows that the part was cut
            // anew under the old name.
            QVERIFY2(qAbs(parts[i]->Track().Place().Length_Seconds() - 1.0) < 0.1, qPrintable(QString::number(parts[i]->Track().Place().Length_Seconds())));
            QCOMPARE(kit::Plot(parts[i])->Waveform_Colour(), Split_Colour);
        }
        // The split makes just three parts, so numbers 4 and 5 could only be the planted files.
        // They must be gone, or they would pass for parts of this split.
        QVERIFY(!QFile::exists(folder + QString::asprintf("/%s_PART_004.wav", qPrintable(base))));
        QVERIFY(!QFile::exists(folder + QString::asprintf("/%s_PART_005.wav", qPrintable(base))));
    }

    // The minimum is the shortest sound kept, the maximum the silence that ends a part. A sound is
    // measured across its short pauses: 0.3 + 0.1 + 0.3 + 0.1 + 0.7 = 1.5 s, so with the default
    // minimum of 0.5 s the 0.3 s pips stay. The 0.2 s click is dropped. The last part is 1.5 s and
    // not 2.5 s, although the closing second of silence is shorter than the 2 s maximum.
    void split_on_silence_keeps_each_sound_whole_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QList<double>>("lengths");
        // The track: 0.7 s silence, three pips (0.3 s, 0.1 s pause, 0.3 s, 0.1 s pause,
        // 0.7 s), 2.5 s silence, a 0.2 s click, 2.5 s silence, a 1.2 s tone, 3 s silence,
        // the three pips again, 1 s silence.
        QTest::newRow("defaults") << "" << "" << QList<double>{1.5, 1.2, 1.5};
        QTest::newRow("the click is a sound") << "0.1" << "" << QList<double>{1.5, 0.2, 1.2, 1.5};
        // Both limits move towards each other: 0.5 s of silence now ends a part, still longer than
        // the 0.1 s pauses, and both 1.2 s and 1.5 s pass the 1 s minimum.
        QTest::newRow("a long sound, a short silence") << "1.0" << "0.5" << QList<double>{1.5, 1.2, 1.5};
        // The 0.1 s pauses now exceed the 0.08 s maximum, so each pip becomes a part, and the low
        // minimum keeps them and the click.
        QTest::newRow("every pause ends a part")
            << "0.05" << "0.08" << QList<double>{0.3, 0.3, 0.7, 0.2, 1.2, 0.3, 0.3, 0.7};
    }
    void split_on_silence_keeps_each_sound_whole()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QList<double>, lengths);
        const auto tone = [](const QString& name, const QString& seconds) {
            return kit::Make_Wav(name, {"synth", seconds, "sine", "440", "vol", "0.5"});
        };
        // With no synth in the effects there is no tone, so trim yields that many seconds of
        // silence.
        const auto quiet = [](const QString& name, const QString& seconds) {
            return kit::Make_Wav(name, {"trim", "0", seconds});
        };
        const QString pip = tone("pip.wav", "0.3");
        const QString pause = quiet("pause.wav", "0.1");
        const QStringList pips{pip, pause, pip, pause, tone("last_pip.wav", "0.7")};
        const QString gap = quiet("gap.wav", "2.5");
        const QString track = QFileInfo(pip).path() + "/bursts.wav";
        QFile::remove(track);
        QStringList pieces{quiet("lead.wav", "0.7")};
        // The order is the track's order, 14.1 s in all. The output name must stay last, since sox
        // writes to the last file it is given.
        pieces << pips << gap << tone("click.wav", "0.2") << gap << tone("long.wav", "1.2")
               << quiet("wide_gap.wav", "3") << pips << quiet("tail.wav", "1") << track;
        kit::Run("sox", pieces);
        Document* d = kit::Open_Document(track);
        const qsizetype before = Document_Controller::Instance().Documents().size();

        Answer_Dialog(true, minimum, maximum);
        kit::Trigger(d, "OnPopupSplitOnSilence");

        const QList<Document*> parts = kit::New_Documents(before, lengths.size());
        QCOMPARE(parts.size(), lengths.size());
        for (int i = 0; i < parts.size(); ++i) {
            // Measures the file on disk, not the length the document reports.
            const QString part = parts[i]->Track().Current_File();
            const double length = kit::Stats(part).seconds;
            const QString facts = QString("part %1: %2 s, the sound %3 s").arg(i + 1).arg(length).arg(lengths[i]);
            // The whole sound, with at most a hundredth of silence before and after it.
            QVERIFY2(length >= lengths[i] - 0.001 && length <= lengths[i] + 0.02, qPrintable(facts));
            // The tone peaks at 0.5 and one cycle takes about 2.3 ms, so even after 10 ms of
            // silence several full cycles fit in this window. A start cut too early leaves the
            // window quiet and fails.
            QVERIFY2(kit::Stats(part, 0, 0.02).peak > 0.4, qPrintable(facts + ": no sound in its first 20 ms"));
            QVERIFY2(kit::Stats(part, length - 0.02, 0.02).peak > 0.4,
                     qPrintable(facts + ": no sound in its last 20 ms"));
        }
    }

    // A track that cannot be read must not be reported as one without sound: this case raises an
    // alert, while real silence gives just a status bar notice. The document is opened first,
    // while the real ffmpeg is still in place.
    void split_on_silence_that_cannot_read_the_track_says_so()
    {
        Document* d = kit::Open_Document(m_Three_Tones);
        const QStringList files = kit::Working_Folder_Files();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        const QTemporaryDir bin;
        Tools().s_FFmpeg_Path = Write_Script(bin.filePath("ffmpeg"), "#!/bin/bash\nexit 1\n");
        Alert_Catcher alerts;

        Answer_Dialog(true);
        kit::Trigger(d, "OnPopupSplitOnSilence");

        QCOMPARE(alerts.informativeTexts,
                 QStringList{"The track could not be split: it could not be read to its end."});
        QCOMPARE(Document_Controller::Instance().Documents().size(), before);
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    // Finding nothing is a result and not an error, so the message goes to the status bar and no
    // alert has to be closed. The new document holds silence.wav, hence the part name checked at
    // the end.
    void split_on_silence_of_silence_gives_a_notice()
    {
        Document* d = kit::New_Document();
        const qsizetype before = Document_Controller::Instance().Documents().size();
        Alert_Catcher alerts;

        Answer_Dialog(true);
        kit::Trigger(d, "OnPopupSplitOnSilence");

        QCOMPARE(Document_Controller::Instance().Documents().size(), before);
        QVERIFY2(d->statusBar()->currentMessage().contains("No sound"), qPrintable(d->statusBar()->currentMessage()));
        QCOMPARE(alerts.Count(), 0);
        QVERIFY(!QFile::exists(Tools().s_Output_Folder + "/silence_PART_001.wav"));
    }

    // Besides documents and files, the list of documents waiting to be opened is compared, as an
    // entry left there would surface later.
    void cancelling_runs_nothing()
    {
        Document* d = kit::Open_Document(m_Three_Tones);
        Application& app = Application::Instance();
        const QStringList queue = app.array_Pre_Generated_Docs;
        const QStringList files = kit::Working_Folder_Files();
        const qsizetype before = Document_Controller::Instance().Documents().size();

        Answer_Dialog(false);
        kit::Trigger(d, "OnPopupSplitOnSilence");

        QCOMPARE(Document_Controller::Instance().Documents().size(), before);
        QCOMPARE(app.array_Pre_Generated_Docs, queue);
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    // An empty refusal means the values are accepted. The two expected durations count in those
    // rows alone; the zeros in the refused rows are not compared.
    void dialog_checks_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<float>("f_Minimum_Seconds");
        QTest::addColumn<float>("f_Maximum_Seconds");
        QTest::newRow("defaults") << "" << "" << "" << 0.5f << 2.0f;
        QTest::newRow("minimum 0.04") << "0.04" << "" << "Minimum duration invalid." << 0.0f << 0.0f;
        // With the row above, this pins the limit from both sides: 0.05 s is still allowed, 0.04 s
        // is not.
        QTest::newRow("minimum 0.05") << "0.05" << "" << "" << 0.05f << 2.0f;
        QTest::newRow("maximum 0") << "" << "0" << "Maximum duration invalid." << 0.0f << 0.0f;
    }
    // Builds the dialog directly and shows it without running it modally, so the click returns
    // here and its results can be read from the fields.
    void dialog_checks()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, refusal);
        QFETCH(float, f_Minimum_Seconds);
        QFETCH(float, f_Maximum_Seconds);
        Alert_Catcher alerts;
        Window_Split_Silence dialog;
        dialog.show();
        if (!minimum.isEmpty())
            dialog.textMinimum->setText(minimum);
        if (!maximum.isEmpty())
            dialog.textMaximum->setText(maximum);

        dialog.findChild<QPushButton*>("btnOK")->click();

        if (refusal.isEmpty()) {
            QVERIFY(dialog.bOK);
            QCOMPARE(dialog.f_Minimum_Seconds, f_Minimum_Seconds);
            QCOMPARE(dialog.f_Maximum_Seconds, f_Maximum_Seconds);
            QCOMPARE(QString::asprintf("%.2f", dialog.f_Minimum_Seconds), QString::asprintf("%.2f", f_Minimum_Seconds));
            QCOMPARE(alerts.Count(), 0);
        } else {
            QVERIFY(!dialog.bOK);
            // After a refusal the dialog stays open, so the entry can be corrected.
            QVERIFY(dialog.isVisible());
            QCOMPARE(alerts.texts, QStringList{"Error"});
            QCOMPARE(alerts.informativeTexts, QStringList{refusal});
        }
    }

    // The label has to follow the slider, and OK must hand over the same whole percent that the
    // label shows.
    void threshold_comes_from_the_label()
    {
        Window_Split_Silence dialog;
        dialog.show();
        QCOMPARE(dialog.labelThreshold->text(), QString("1"));
        dialog.sliderThreshold->setValue(7);
        QCOMPARE(dialog.labelThreshold->text(), QString("7"));
        dialog.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dialog.u_Threshold_Percent, quint64(7));
    }

private:
    // The setup as it was at the start; cleanup restores it and the failing-cut test takes the
    // real ffmpeg path from it.
    Tool_Setup m_Tools;
    QString m_Ten;
    QString m_Three_Tones;
};

// A class with Q_OBJECT declared in a source file needs its generated moc code included after it,
// or the program does not link.
TARNVALE_TEST_MAIN(Test_Split)
#include "test_split.moc"

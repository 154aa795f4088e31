// SPDX-License-Identifier: GPL-3.0-or-later
// Editing: copy, cut, delete, the five paste placements, paste mixing, silence.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "editing/Window_Silence_Insert.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {
// Makes a WAV with a sine tone. The volume is a factor on a full-scale sine, so 0.5 gives a peak
// of 0.5.
QString Tone(const QString& name, double seconds, int frequency, double volume)
{
    return kit::Make_Wav(name, {"synth", QString::number(seconds), "sine", QString::number(frequency), "vol",
                                QString::number(volume)});
}

// Makes silence: with no effect that generates sound, trim just sets the length.
QString Quiet(const QString& name, double seconds)
{
    return kit::Make_Wav(name, {"trim", "0", QString::number(seconds)});
}

// A clipboard of a tone, written where a copy would leave it.
QString Tone_On_Clipboard(double seconds, int frequency, double volume)
{
    const QString clip = Working_File_Name(Unique_Timestamp(), QString());
    kit::Run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", clip, "synth", QString::number(seconds), "sine",
                     QString::number(frequency), "vol", QString::number(volume)});
    // Set after sox has written the file, so the path names finished audio. The clipboard belongs
    // to the application, and a test that needs it empty clears this path itself.
    Application::Instance().s_Copied_WAV_File = clip;
    return clip;
}

// Triggers an entry of the paste menu, found by its object name, so the test also covers the link
// from the entry to its command. A failed QVERIFY2 here leaves just this helper; the failure is
// recorded, but the calling test runs on.
void Run_Entry(Document* d, const QString& handler)
{
    QAction* action = d->Commands().Menu(Command_Place::Paste_Popup)->findChild<QAction*>(handler);
    QVERIFY2(action, qPrintable(handler));
    action->trigger();
}

// True when the stretch averages below -70 dB. Callers work out their stretches from a start and a
// margin, and one that comes out empty has nothing to measure: silence before a tone at 0 s gives
// 0 - 0.05 = -0.05 and passes.
bool Silent(const QString& path, double from, double length)
{
    return length <= 0 || kit::Stats(path, from, length).rms_dB < -70;
}

// True when the stretch averages above -20 dB, or when it is empty. A sine of amplitude 0.5 has an
// RMS of 0.354, about -9 dB, and one of 0.3 about -13.5 dB, so both lie well over the limit.
bool Sounding(const QString& path, double from, double length)
{
    return length <= 0 || kit::Stats(path, from, length).rms_dB > -20;
}

// One channel of a stretch of a file as sox measures it: its rough frequency (from zero
// crossings) and its RMS level.
struct Channel_Sound {
    double frequency = 0;
    // A linear share of full scale, unlike the decibels in kit::Audio_Stats.
    double rms = 0;
};
// Cuts out the stretch, keeps one channel with remix, which counts from 1, and reads two values
// from the report of sox stat.
Channel_Sound Channel_Of(const QString& path, int channel, double from, double length)
{
    const QString report = kit::Run("sox", {path, "-n", "trim", QString::number(from), QString::number(length),
                                            "remix", QString::number(channel), "stat"});
    // The name goes into the pattern as it is, so it may hold \s+ for the spaces sox uses to align
    // its labels. A line that is not found gives an empty capture and thus 0, which lies outside
    // the tolerances of the caller.
    const auto value = [&report](const char* name) {
        const QRegularExpression line(QString("%1:\\s*(\\S+)").arg(QLatin1String(name)));
        return line.match(report).captured(1).toDouble();
    };
    return {value("Rough\\s+frequency"), value("RMS\\s+amplitude")};
}

// The stretch holds the two-tone track's own channels: 440 Hz left, 660 Hz right, each at
// the level of a sine of amplitude 0.5.
bool Holds_Both_Tones(const QString& path, double from, double length)
{
    // Silence put at the very start leaves a stretch of 0 - 0.02 s in front of it, which has no
    // tone to show.
    if (length <= 0)
        return true;
    const Channel_Sound left = Channel_Of(path, 1, from, length);
    const Channel_Sound right = Channel_Of(path, 2, from, length);
    // 0.5 / √2 is 0.3536. Checking frequency and level per channel makes swapped channels fail,
    // and also a downmix, which would change the levels.
    const bool held = qAbs(left.frequency - 440) < 10 && qAbs(right.frequency - 660) < 10 &&
                      qAbs(left.rms - 0.3536) < 0.01 && qAbs(right.rms - 0.3536) < 0.01;
    // The caller's QVERIFY can say no more than false, so the measured numbers are printed here.
    if (!held)
        qWarning("%.3f s from %.3f s: left %.0f Hz at %.4f, right %.0f Hz at %.4f", length, from, left.frequency,
                 left.rms, right.frequency, right.rms);
    return held;
}

// Pieces a command left behind: new piece-named files that no history holds.
QStringList Leftover_Pieces(const QStringList& earlier)
{
    // These suffixes mark the parts that a command cuts a track into before joining them again.
    static const QRegularExpression piece(QStringLiteral("(Before|After|Silence)\\.wav$"));
    // A finished result may carry such a suffix too, as pasting at the start or end shows, so
    // files in a history do not count as left behind. The documents must therefore still be open
    // when this runs.
    QStringList held;
    for (Document* d : Document_Controller::Instance().Documents())
        held << d->Track().History();
    QStringList left;
    // The listing gives bare names while histories hold full paths, so the output folder is put in
    // front before the two are compared.
    for (const QString& name : kit::Working_Folder_Files())
        if (!earlier.contains(name) && piece.match(name).hasMatch() && !held.contains(Tools().s_Output_Folder + QLatin1Char('/') + name))
            left << name;
    return left;
}

// Tells whether a title is a timestamp, an optional counter such as "-2", then exactly this suffix
// and ".wav". The pattern is anchored at both ends, so an empty suffix refuses a title that ends
// in "Before.wav". The suffix is used as a pattern, not as plain text.
bool Named_By_Timestamp(const QString& title, const QString& suffix)
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d(-\\d+)?") + suffix +
                              QStringLiteral("\\.wav$"))
        .match(title)
        .hasMatch();
}

// Acts on the next silence-length dialog once it is shown.
void When_Silence_Dialog_Opens(const std::function<void(Window_Silence_Insert*)>& act)
{
    kit::Answer_Dialog<Window_Silence_Insert>(act);
}

// The name must belong to a button the dialog has, since the result of the search is used
// directly.
void Press(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Prepares the answer to the next silence dialog; an empty text keeps the length it opens with.
// Call it before the command, because the command does not return until the dialog has closed.
void Answer_Silence_Dialog(const QString& text)
{
    // The text is captured by value because the dialog opens after this function has returned.
    When_Silence_Dialog_Opens([text](Window_Silence_Insert* dialog) {
        if (!text.isEmpty())
            dialog->textLengthInMS->setText(text);
        Press(dialog, "btnOK");
    });
}
}

// Builds tracks and clipboards from tones and silence, runs an editing command, and then measures
// level, length and channels of the file it produced. Most measured stretches stop 0.02 to 0.05 s
// short of a joint, so that a small shift of the joint does not count as a fault. After each test
// the working folder is searched for parts a command forgot to remove.
class Test_Editing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kit::Start_Application(); }
    // Notes the files present before the test, so that cleanup() blames it just for those that
    // came later.
    void init() { m_Files_Before = kit::Working_Folder_Files(); }
    // The leftovers are collected first, while the open documents can still say which files their
    // histories hold. The verdict comes last, because a failed QVERIFY2 leaves the function and
    // would skip closing the documents and checking the answers.
    void cleanup()
    {
        const QStringList left = Leftover_Pieces(m_Files_Before);
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    void paste_needs_a_copy_and_then_offers_the_menu()
    {
        // A test that ran before may have left something on the clipboard.
        Application::Instance().s_Copied_WAV_File.clear();
        Document* d = kit::Open_Document(Tone("menu.wav", 4, 440, 0.5));
        {
            // The braces end the catcher's life after the refused paste, so it does not cover the
            // steps that follow.
            Alert_Catcher alerts;
            kit::Trigger(d, "paste");
            QCOMPARE(alerts.texts, QStringList{"Error"});
            QCOMPARE(alerts.informativeTexts, QStringList{"There is no copied content."});
        }
        // With nothing copied, the error takes the place of the menu.
        QVERIFY(!d->Commands().Menu(Command_Place::Paste_Popup)->isVisible());
        Operation_Copy(d->Track());
        QVERIFY(QFileInfo::exists(Application::Instance().s_Copied_WAV_File));
        kit::Trigger(d, "paste");
        QVERIFY(d->Commands().Menu(Command_Place::Paste_Popup)->isVisible());
        // The popup is closed by hand so that it does not stay open over the rest of the test.
        d->Commands().Menu(Command_Place::Paste_Popup)->close();
        const QStringList handlers = {
            "OnPopupMenuPasteAtStart", "OnPopupMenuPasteAtCurrentPosition", "OnPopupMenuPasteAtStartOfSelection",
            "OnPopupMenuPasteAtEndOfSelection", "OnPopupMenuPasteAtEnd", "OnPopupPasteMixingAtStart",
            "OnPopupPasteMixingAtCurrentPosition", "OnPopupPasteMixingAtStartOfSelection",
            "OnPopupPasteMixingAtEndOfSelection", "OnPopupSilenceInsertAtStart", "OnPopupSilenceInsertAtCurrentPosition",
            "OnPopupSilenceInsertAtEnd", "OnPopupSilenceSelection"};
        // Run_Entry() looks entries up by these object names, so a renamed entry shows up here as
        // missing.
        for (const QString& handler : handlers) {
            QAction* action = d->Commands().Menu(Command_Place::Paste_Popup)->findChild<QAction*>(handler);
            QVERIFY2(action && !action->text().isEmpty(), qPrintable(handler));
        }
    }

    // The selection is 40 to 60 % of 10 s, so 2 s go and 8 s stay; undo returns to the 10 s file.
    void delete_removes_the_selection_and_undo_brings_it_back()
    {
        Document* d = kit::Open_Document(Tone("delete.wav", 10, 440, 0.5));
        kit::Place(d, 40, 60, 0);
        Operation_Delete(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 8.0) < 0.03);
        // The title must follow the new current file, not keep the name of the opened one.
        QCOMPARE(kit::Title_File_Name(d), QFileInfo(d->Track().Current_File()).fileName());
        QVERIFY2(Named_By_Timestamp(kit::Title_File_Name(d), ""), qPrintable(kit::Title_File_Name(d)));
        d->Track().Operation_Undo();
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 10.0) < 0.03);
    }

    // What was removed leaves only the point where it was: an empty selection, which
    // Copy, Cut and Delete neither offer nor act on, so a second press removes nothing.
    void delete_and_cut_leave_the_point_where_the_selection_was_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("delete") << false;
        QTest::newRow("cut") << true;
    }
    void delete_and_cut_leave_the_point_where_the_selection_was()
    {
        QFETCH(bool, cut);
        Document* d = kit::Open_Document(Tone("point.wav", 10, 440, 0.5));
        // 20 to 45 % of 441000 samples is 88200 to 198450, a selection of 110250 samples.
        kit::Place(d, 20, 45, 0);
        (cut ? d->Commands().Button(Toolbar_Action::Cut) : d->Commands().Button(Toolbar_Action::Delete))->trigger();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QCOMPARE(kit::Frames(d->Track().Current_File()), qint64(441000 - 110250));
        // Both ends land on 88200, where the removed part began. Keeping the old percentages
        // instead would select audio the user had not chosen.
        QCOMPARE(d->Track().Place().Selection_Start_Sample(), qint64(88200));
        QCOMPARE(d->Track().Place().Selection_End_Sample(), qint64(88200));
        for (QAction* action : {d->Commands().Button(Toolbar_Action::Copy), d->Commands().Button(Toolbar_Action::Cut), d->Commands().Button(Toolbar_Action::Delete)})
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        // Calling the commands directly goes past the disabled buttons, so this checks that the
        // commands themselves turn down an empty selection. The unchanged path shows that cut and
        // copy kept the clipboard too.
        const QString clipboard = Application::Instance().s_Copied_WAV_File;
        Operation_Delete(d->Track());
        Operation_Cut(d->Track());
        Operation_Copy(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QCOMPARE(Application::Instance().s_Copied_WAV_File, clipboard);
        // A selection that is no longer empty must bring the three buttons back.
        d->findChild<QAction*>("selectAll")->trigger();
        for (QAction* action : {d->Commands().Button(Toolbar_Action::Copy), d->Commands().Button(Toolbar_Action::Cut), d->Commands().Button(Toolbar_Action::Delete)})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }

    void cut_then_paste_at_start_puts_the_removed_audio_in_front()
    {
        // Silence, a 2 s tone at 4 s, silence: the cut takes exactly the tone.
        Document* d = kit::Open_Document(
            kit::Make_Wav("cut.wav", {"synth", "2", "sine", "440", "vol", "0.5", "pad", "4", "4"}));
        // The file is 4 s of padding, 2 s of tone and 4 s of padding, so 40 to 60 % of its 10 s is
        // the tone from 4 s to 6 s.
        kit::Place(d, 40, 60, 0);
        Operation_Cut(d->Track());
        const QString clip = Application::Instance().s_Copied_WAV_File;
        // The clipboard needs a file of its own, apart from the track that remains.
        QVERIFY(clip != d->Track().Current_File());
        QVERIFY(Silent(d->Track().Current_File(), 0, -1));
        OnPopupMenuPasteAtStart(d->Track());
        const QString result = d->Track().Current_File();
        // The 8 s left by the cut and the 2 s pasted add up to the old length, now with the tone
        // at the front.
        QVERIFY(qAbs(kit::Stats(result).seconds - 10.0) < 0.03);
        QVERIFY(Sounding(result, 0.05, 1.9));
        QVERIFY(Silent(result, 2.05, 7.9));
        // Pasting leaves the clipboard file and its path in place, so the same audio can be pasted
        // again.
        QVERIFY(QFileInfo::exists(clip));
        QCOMPARE(Application::Instance().s_Copied_WAV_File, clip);
    }

    void each_placement_puts_the_clipboard_at_its_place_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<double>("toneStart");
        // Pasting at either end of the track gives a title ending in "Before"; pasting inside it
        // gives a bare timestamp.
        QTest::addColumn<QString>("titleSuffix");
        // The track: 6 s of silence, selection 2.4–3.6 s, play position 1.5 s.
        QTest::newRow("start") << "OnPopupMenuPasteAtStart" << 0.0 << "Before";
        QTest::newRow("play position") << "OnPopupMenuPasteAtCurrentPosition" << 1.5 << "";
        QTest::newRow("start of selection") << "OnPopupMenuPasteAtStartOfSelection" << 2.4 << "";
        QTest::newRow("end of selection") << "OnPopupMenuPasteAtEndOfSelection" << 3.6 << "";
        // The end is the track's full length, 6 s, and does not depend on the selection or the
        // play position.
        QTest::newRow("end") << "OnPopupMenuPasteAtEnd" << 6.0 << "Before";
    }
    void each_placement_puts_the_clipboard_at_its_place()
    {
        QFETCH(QString, handler);
        QFETCH(double, toneStart);
        QFETCH(QString, titleSuffix);
        const QString clip = Tone_On_Clipboard(2, 440, 0.5);
        // Compared again at the end, since the paste must read the clipboard file without adding
        // to it.
        const qint64 clipSize = QFileInfo(clip).size();
        Document* d = kit::Open_Document(Quiet("quiet6.wav", 6));
        kit::Place(d, 40, 60, 1.5f);
        Run_Entry(d, handler);
        const QString result = d->Track().Current_File();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QVERIFY2(Named_By_Timestamp(kit::Title_File_Name(d), titleSuffix), qPrintable(kit::Title_File_Name(d)));
        const kit::Audio_Stats whole = kit::Stats(result);
        // 6 s of silence and 2 s of tone; the paste inserts and does not overwrite.
        QVERIFY2(qAbs(whole.seconds - 8.0) < 0.03, qPrintable(QString::number(whole.seconds)));
        QCOMPARE(whole.channels, 2);
        QVERIFY(Silent(result, 0, toneStart - 0.05));
        QVERIFY(Sounding(result, toneStart + 0.05, 1.9));
        // For a tone at 1.5 s this measures 4.4 s from 3.55 s on, ending just before 8 s. For one
        // at 6 s the length is -0.1, so there is nothing left to check.
        QVERIFY(Silent(result, toneStart + 2.05, 8.0 - toneStart - 2.1));
        QCOMPARE(QFileInfo(clip).size(), clipSize);
    }

    void pasting_twice_inserts_twice()
    {
        Tone_On_Clipboard(2, 440, 0.5);
        Document* d = kit::Open_Document(Quiet("quiet6.wav", 6));
        OnPopupMenuPasteAtStart(d->Track());
        // The second paste must work on the result of the first, not on the opened file: 6 + 2 + 2
        // = 10 s.
        OnPopupMenuPasteAtStart(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(3));
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 10.0) < 0.05);
        // The two tones lie end to end, so sound runs through the first 4 s.
        QVERIFY(Sounding(d->Track().Current_File(), 0.05, 3.9));
        d->Track().Operation_Undo();
        // One undo takes back one paste, which leaves 8 s.
        QVERIFY(qAbs(kit::Stats(d->Track().Current_File()).seconds - 8.0) < 0.03);
    }

    void a_clipboard_gone_from_disk_changes_nothing_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("paste at start") << "OnPopupMenuPasteAtStart";
        QTest::newRow("paste at play position") << "OnPopupMenuPasteAtCurrentPosition";
        QTest::newRow("mix at start") << "OnPopupPasteMixingAtStart";
        QTest::newRow("mix at play position") << "OnPopupPasteMixingAtCurrentPosition";
    }
    // The clipboard path is still set but its file is gone. Paste and mix must each report that
    // once, and leave the history and the working folder alone.
    void a_clipboard_gone_from_disk_changes_nothing()
    {
        QFETCH(QString, handler);
        Document* d = kit::Open_Document(Tone("tone4.wav", 4, 440, 0.5));
        const QString current = d->Track().Current_File();
        const QString clip = Tone_On_Clipboard(1, 880, 0.3);
        QFile::remove(clip);
        // Listed after the clip was removed, so the test's own deletion does not show as a
        // difference.
        const QStringList files = kit::Working_Folder_Files();
        Alert_Catcher alerts;
        Run_Entry(d, handler);
        QCOMPARE(alerts.texts, QStringList{"Error"});
        QCOMPARE(d->Track().History_Length(), quint64(1));
        QCOMPARE(d->Track().Current_File(), current);
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    void mixing_starts_the_clipboard_at_the_whole_second_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("offset");
        // The track: 8 s, selection 2.4–4.4 s, play position 3.7 s.
        QTest::newRow("start") << "OnPopupPasteMixingAtStart" << 0;
        // The offset is cut to the whole second, so 3.7 s starts the mix at 3 s and not at the
        // nearest second, 4.
        QTest::newRow("play position 3.7 s") << "OnPopupPasteMixingAtCurrentPosition" << 3;
        QTest::newRow("start of selection 2.4 s") << "OnPopupPasteMixingAtStartOfSelection" << 2;
        // 4.4 s becomes 4 s, so the clipboard sounds from 4 s to 5 s.
        QTest::newRow("end of selection 4.4 s") << "OnPopupPasteMixingAtEndOfSelection" << 4;
    }
    void mixing_starts_the_clipboard_at_the_whole_second()
    {
        QFETCH(QString, handler);
        QFETCH(int, offset);
        const QString clip = Tone_On_Clipboard(1, 880, 0.3);
        const QString track = Tone("track8.wav", 8, 330, 0.3);
        Document* d = kit::Open_Document(track);
        const QString original = d->Track().Current_File();
        // On 8 s, 30 and 55 % are 2.4 s and 4.4 s.
        kit::Place(d, 30, 55, 3.7f);
        Run_Entry(d, handler);
        const QString result = d->Track().Current_File();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        // Mixing lays the clipboard over the track, so the 8 s stay 8 s.
        QVERIFY(qAbs(kit::Stats(result).seconds - 8.0) < 0.02);
        const auto level = [](const QString& path, double from, double length) {
            return kit::Stats(path, from, length).rms_dB;
        };
        // At offset 0 there is no stretch before the clipboard to compare.
        if (offset >= 1)
            QVERIFY(qAbs(level(result, 0, offset - 0.1) - level(original, 0, offset - 0.1)) < 0.1);
        // The clipboard lasts 1 s, so from 0.1 s after its end the level must be that of the
        // original again. At the largest offset, 4, this reads 5.1 to 6.6 s, still inside the
        // track.
        QVERIFY(qAbs(level(result, offset + 1.1, 1.5) - level(original, offset + 1.1, 1.5)) < 0.1);
        // Two tones of equal level and different frequency add their powers, which raises the
        // level by about 3 dB; a rise of 2 dB is asked for.
        QVERIFY(level(result, offset + 0.05, 0.9) > level(original, offset + 0.05, 0.9) + 2);
        // Only the stretch under the clipboard is mixed: no padded clipboard is written.
        const QFileInfo clipInfo(clip);
        const QString padded = clipInfo.absolutePath() + "/" + clipInfo.completeBaseName() + "_PAD.wav";
        QVERIFY(!QFileInfo::exists(padded));
        QVERIFY(QFileInfo::exists(clip));
        // Two peaks of 0.3 sum to at most 0.6, below full scale, so the message about clipping
        // must stay away.
        QVERIFY(!d->statusBar()->currentMessage().contains("clipped"));
    }

    void a_mix_that_clips_says_so()
    {
        Document* d = kit::Open_Document(Tone("loud.wav", 3, 440, 0.9));
        // With the whole track copied, the mix adds the tone to itself in step, so the peak would
        // be 0.9 + 0.9 = 1.8.
        kit::Place(d, 0, 100, 0);
        Operation_Copy(d->Track());
        OnPopupPasteMixingAtStart(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(2));
        QVERIFY2(d->statusBar()->currentMessage().startsWith("The mix clipped: "),
                 qPrintable(d->statusBar()->currentMessage()));
        // 1.8 sin x is beyond full scale where |sin x| > 1/1.8: 62.5 % of the 264,600 samples.
        const QRegularExpression count("^The mix clipped: (\\d+) samples of the sum were louder than full scale "
                                       "and were cut off\\. Undo and lower the volume before mixing again\\.$");
        const QRegularExpressionMatch named = count.match(d->statusBar()->currentMessage());
        QVERIFY2(named.hasMatch(), qPrintable(d->statusBar()->currentMessage()));
        // The expected count is about 165375 out of 2 channels x 3 s x 44100 samples, with 2646
        // either way allowed.
        QVERIFY2(qAbs(named.captured(1).toDouble() - 0.625 * 264600) < 0.01 * 264600, qPrintable(named.captured(1)));
    }

    void inserted_silence_lengthens_the_track_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("silenceStart");
        QTest::addColumn<double>("silenceLength");
        // The track: a 4 s tone, play position 1.5 s; "" keeps the dialog's 1000.
        QTest::newRow("1500 ms at start") << "OnPopupSilenceInsertAtStart" << "1500" << 0.0 << 1.5;
        // Silence at the end begins where the 4 s tone stops and takes the dialog's own 1000 ms.
        QTest::newRow("1000 ms at end") << "OnPopupSilenceInsertAtEnd" << "" << 4.0 << 1.0;
        QTest::newRow("500 ms at play position") << "OnPopupSilenceInsertAtCurrentPosition" << "500" << 1.5 << 0.5;
    }
    void inserted_silence_lengthens_the_track()
    {
        QFETCH(QString, handler);
        QFETCH(QString, typed);
        QFETCH(double, silenceStart);
        QFETCH(double, silenceLength);
        Document* d = kit::Open_Document(Tone("tone4.wav", 4, 440, 0.5));
        kit::Place(d, 40, 60, 1.5f);
        // The answer has to be ready before the entry runs, because the command waits inside the
        // dialog.
        Answer_Silence_Dialog(typed);
        Run_Entry(d, handler);
        const QString result = d->Track().Current_File();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        const kit::Audio_Stats whole = kit::Stats(result);
        QVERIFY2(qAbs(whole.seconds - (4.0 + silenceLength)) < 0.03, qPrintable(QString::number(whole.seconds)));
        QCOMPARE(whole.channels, 2);
        // For silence at the start this stretch is -0.02 s long and passes without a measurement.
        QVERIFY(Sounding(result, 0, silenceStart - 0.02));
        QVERIFY(Silent(result, silenceStart + 0.02, silenceLength - 0.04));
        // With 0.5 s of silence at 1.5 s, the tone must be back from 2.02 s and is measured for
        // 2.45 s, close to the new end at 4.5 s.
        QVERIFY(Sounding(result, silenceStart + silenceLength + 0.02, 4.0 - silenceStart - 0.05));
    }

    // Cancelling the dialog must stop the command before it writes a file or adds a history step.
    void a_cancelled_length_inserts_nothing()
    {
        Document* d = kit::Open_Document(Tone("tone4.wav", 4, 440, 0.5));
        const QStringList files = kit::Working_Folder_Files();
        When_Silence_Dialog_Opens([](Window_Silence_Insert* dialog) { Press(dialog, "btnCancel"); });
        OnPopupSilenceInsertAtStart(d->Track());
        QCOMPARE(d->Track().History_Length(), quint64(1));
        QCOMPARE(kit::Working_Folder_Files(), files);
    }

    // Silencing replaces the selected 4 to 6 s instead of inserting, so the tone after it still
    // starts at 6 s and the length stays 10 s.
    void silencing_the_selection_keeps_the_length()
    {
        Document* d = kit::Open_Document(Tone("tone10.wav", 10, 440, 0.5));
        kit::Place(d, 40, 60, 0);
        Run_Entry(d, "OnPopupSilenceSelection");
        const QString result = d->Track().Current_File();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        const kit::Audio_Stats whole = kit::Stats(result);
        QVERIFY2(qAbs(whole.seconds - 10.0) < 0.02, qPrintable(QString::number(whole.seconds)));
        QCOMPARE(whole.channels, 2);
        QVERIFY(Sounding(result, 0, 3.98));
        QVERIFY(Silent(result, 4.02, 1.96));
        QVERIFY(Sounding(result, 6.02, 3.96));
    }

    void silence_keeps_each_channel_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<double>("silenceStart");
        QTest::addColumn<double>("silenceLength");
        QTest::addColumn<double>("length");
        // The track: 6.789 s, selection 40-60 % (2.716-4.073 s), play position 1.5 s; 1000 ms asked.
        QTest::newRow("at start") << "OnPopupSilenceInsertAtStart" << true << 0.0 << 1.0 << 7.789;
        QTest::newRow("at end") << "OnPopupSilenceInsertAtEnd" << true << 6.789 << 1.0 << 7.789;
        QTest::newRow("at play position") << "OnPopupSilenceInsertAtCurrentPosition" << true << 1.5 << 1.0 << 7.789;
        // No length is asked for here, because the selection gives it: 20 % of 6.789 s is about
        // 1.358 s. An answer prepared for a dialog that does not open would be reported as unused
        // by cleanup().
        QTest::newRow("the selection") << "OnPopupSilenceSelection" << false << 2.716 << 1.357 << 6.789;
    }
    void silence_keeps_each_channel()
    {
        QFETCH(QString, handler);
        QFETCH(bool, asks);
        QFETCH(double, silenceStart);
        QFETCH(double, silenceLength);
        QFETCH(double, length);
        // Two sines in one synth go to one channel each, 440 Hz to the left and 660 Hz to the
        // right, so a swap or a downmix can be heard in the result.
        Document* d = kit::Open_Document(kit::Make_Wav("lr.wav", {"synth", "6.789", "sine", "440", "sine", "660",
                                                                  "vol", "0.5"}));
        kit::Place(d, 40, 60, 1.5f);
        if (asks)
            Answer_Silence_Dialog(QString());
        Run_Entry(d, handler);
        const QString result = d->Track().Current_File();
        QCOMPARE(d->Track().History_Length(), quint64(2));
        const kit::Audio_Stats whole = kit::Stats(result);
        QVERIFY2(qAbs(whole.seconds - length) < 0.02, qPrintable(QString::number(whole.seconds)));
        QCOMPARE(whole.channels, 2);
        const double silenceEnd = silenceStart + silenceLength;
        // The audio before and after the silence is checked channel by channel, since a level over
        // both channels would not tell them apart.
        QVERIFY(Holds_Both_Tones(result, 0, silenceStart - 0.02));
        QVERIFY(Silent(result, silenceStart + 0.02, silenceLength - 0.04));
        // For silence from 1.5 to 2.5 s this runs from 2.52 s for 5.249 s, to 0.02 s before the
        // end.
        QVERIFY(Holds_Both_Tones(result, silenceEnd + 0.02, length - silenceEnd - 0.04));
    }

    void the_length_dialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // How the dialog is finished: by OK, by Cancel or by its close box. In the refused rows
        // this comes after an OK that was turned down.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<quint64>("length");
        QTest::newRow("default") << "" << false << "ok" << quint64(1000);
        // The digits at the front are read and the rest is ignored, so "250ms" counts as 250.
        QTest::newRow("leading digits") << "250ms" << false << "ok" << quint64(250);
        QTest::newRow("zero, then cancel") << "0" << true << "cancel" << quint64(0);
        QTest::newRow("not a number, then close box") << "abc" << true << "close" << quint64(0);
        QTest::newRow("negative, then cancel") << "-5" << true << "cancel" << quint64(0);
        // The largest length accepted: 24 x 60 x 60 x 1000 ms. The next row is one more and is
        // refused.
        QTest::newRow("a whole day") << "86400000" << false << "ok" << quint64(86400000);
        QTest::newRow("more than a day, then cancel") << "86400001" << true << "cancel" << quint64(0);
        QTest::newRow("a billion, then cancel") << "1000000000" << true << "cancel" << quint64(0);
        // Cancel and the close box both give 0, which stands for no length chosen.
        QTest::newRow("cancel") << "" << false << "cancel" << quint64(0);
        QTest::newRow("close box") << "" << false << "close" << quint64(0);
    }
    // Opens the dialog, optionally types a text, presses OK where a refusal is expected, and then
    // ends it as the row says. A refused length must bring one alert and keep the dialog open for
    // another try.
    void the_length_dialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, ending);
        QFETCH(quint64, length);
        Document* d = kit::New_Document();
        Alert_Catcher alerts;
        QString shown;
        bool openAfterRefusal = false;
        // Capturing by reference works because the dialog opens and closes inside the call of
        // Get_Silence_Duration_In_MS() below, while these variables still exist.
        When_Silence_Dialog_Opens([&](Window_Silence_Insert* dialog) {
            shown = dialog->textLengthInMS->text();
            if (!typed.isEmpty())
                dialog->textLengthInMS->setText(typed);
            if (refused) {
                Press(dialog, "btnOK");
                // Noted here and compared after the dialog has gone, so a wrong value cannot leave
                // this function early with the dialog still waiting.
                openAfterRefusal = dialog->isVisible();
            }
            if (ending == "ok")
                Press(dialog, "btnOK");
            else if (ending == "cancel")
                Press(dialog, "btnCancel");
            else
                dialog->close();
        });
        // This call runs the dialog, so it must come before the checks of what the handler noted.
        QCOMPARE(Get_Silence_Duration_In_MS(), length);
        QCOMPARE(shown, QString("1000"));
        QCOMPARE(openAfterRefusal, refused);
        QCOMPARE(alerts.informativeTexts, refused ? QStringList{"Length invalid."} : QStringList());
    }

private:
    // Names in the working folder as init() found them; cleanup() passes them to
    // Leftover_Pieces().
    QStringList m_Files_Before;
};

TARNVALE_TEST_MAIN(Test_Editing)
#include "test_editing.moc"

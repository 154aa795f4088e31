// SPDX-License-Identifier: GPL-3.0-or-later
// The Preview of the effect dialogs, heard on the private sound server of
// tests/with-sound-server: what it plays, how it stops and replays, and that the track
// stays as it was.
#include "Child_Process.h"
#include "Recorded_Sound.h"
#include "Test_Kit.h"

#include "app/Command_Actions.h"
#include "app/Document.h"
#include "effects/Effect_Catalogue.h"
#include "media/Transport.h"
#include "tools/Output_Limits.h"
#include "tools/Working_Files.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using heard::Have_Server;
using heard::Recording;
using heard::Samples;

namespace {
// The tone of the track, and how much quieter than it counts as heard at all.
constexpr double Tone_Level = 0.9;
// Against the tone's 0.9 this lies about 33 dB down. The quietest tone expected in these tests, 20
// dB lower, still peaks at 0.09 and is heard.
constexpr float Audible = 0.02f;

// A macro because QSKIP returns from the function it stands in; inside a helper it would leave
// only the helper, and the test would go on without a server.
#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

// Where the recording holds sound: its first sample above Audible and the one after its
// last; none when it holds none.
std::pair<size_t, size_t> Sound_Span(const Samples& s)
{
    // Judges the absolute value, so both halves of the wave count.
    const auto loud = [](float v) { return std::fabs(v) > Audible; };
    const auto first = std::find_if(s.first.begin(), s.first.end(), loud);
    if (first == s.first.end())
        return {0, 0};
    // Searching backwards finds the last loud sample, and the distance to rend is one past its
    // index. With samples 3 to 7 loud out of ten, the result is {3, 8}.
    const auto last = std::find_if(s.first.rbegin(), s.first.rend(), loud);
    return {size_t(first - s.first.begin()), size_t(s.first.rend() - last)};
}

// Sound, then half a second of quiet: all that was played has arrived.
bool Heard_Then_Quiet(const Samples& s)
{
    // A silent recording gives {0, 0} and must not count as finished, however long it is, hence
    // the first condition.
    const auto [first, end] = Sound_Span(s);
    return end > first && s.Seconds(s.first.size() - end) >= heard::Quiet_After;
}

// The level a listener hears between two samples: the median of the 20 ms windows'
// peaks, so that a dropout or the edges of the sound do not move it.
double Level(const Samples& s, size_t from, size_t to)
{
    // At 44100 Hz a window is 882 samples. A rest at the end too short for a whole window is left
    // out.
    const size_t window = size_t(s.rate / 50);
    std::vector<double> peaks;
    for (size_t at = from; at + window <= to; at += window) {
        double peak = 0;
        for (size_t i = at; i < at + window; ++i)
            peak = std::max(peak, double(std::fabs(s.first[i])));
        // Silent windows are dropped, so a long gap cannot pull the median down to nothing.
        if (peak > Audible)
            peaks.push_back(peak);
    }
    // Happens when nothing was audible or the stretch is shorter than one window; dB then turns
    // the 0 into -200, which no expected gain comes near.
    if (peaks.empty())
        return 0;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With an
    // even number of windows this picks the upper of the two middle ones: the third smallest of
    // four.
    std::nth_element(peaks.begin(), peaks.begin() + qsizetype(peaks.size() / 2), peaks.end());
    return peaks[peaks.size() / 2];
}

// The frequency heard between two samples: the median of the 50 ms windows that sound
// throughout, so that the silence of a dropout does not lower it.
double Hz(const Samples& s, size_t from, size_t to)
{
    // At 44100 Hz a window is 2205 samples and a tenth of it 220, just under 5 ms.
    const size_t window = size_t(s.rate / 20);
    const size_t tenth = window / 10;
    // A sine of 100 Hz or more passes the level at least once in every 5 ms.
    const auto soundsThroughout = [&s, tenth](size_t at) {
        // Each of the ten parts needs at least one loud sample. The bound is ten whole parts, 2200
        // samples, so the 5 left over by the division do not form a part of their own.
        for (size_t part = at; part + tenth <= at + 10 * tenth; part += tenth)
            if (std::none_of(s.first.begin() + qsizetype(part), s.first.begin() + qsizetype(part + tenth),
                             [](float v) { return std::fabs(v) > Audible; }))
                return false;
        return true;
    };
    std::vector<double> found;
    for (size_t at = from; at + window <= to; at += window)
        if (soundsThroughout(at))
            found.push_back(heard::Frequency(s, at, at + window));
    // No window sounded throughout. The 0 lies outside the tolerance of each expected frequency,
    // so the test fails with its message instead of reading an empty list.
    if (found.empty())
        return 0;
    std::nth_element(found.begin(), found.begin() + qsizetype(found.size() / 2), found.end());
    return found[found.size() / 2];
}

// Peak levels are amplitudes, hence the factor 20: 0.09 against 0.9 gives -20 dB. A level of 0 is
// answered separately because its logarithm is not finite.
double dB(double level, double reference)
{
    return level > 0 ? 20 * std::log10(level / reference) : -200;
}

// The pointer is dereferenced unchecked, so this name has to be the handler of an entry in the
// catalogue.
const Catalogue_Entry& Amplify()
{
    return *Catalogue_Entry_For("OnPopupAmplifyEntireTrack");
}

// Amplify is run by sox, the repairs by ffmpeg.
const char* const Remove_Clicks = "OnPopupRemoveClicks";

// Null when the dialog has no such button, which the test over all dialogs uses as its answer;
// elsewhere the button is taken to exist.
QPushButton* Preview_Button(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>("btnPreview");
}

// The preview object is a child of the dialog, so the pointer is good only while the dialog lives.
Effect_Preview* Preview_Of(QWidget* dialog)
{
    return dialog->findChild<Effect_Preview*>();
}

// Filters by a part of the name, so the list shows whether a preview's sound file is still in the
// working folder, whatever else lies there.
QStringList Preview_Files()
{
    return kit::Working_Folder_Files().filter("Preview");
}
}  // namespace

// The tests that listen share one pattern: open the tones, start a Recording, build a dialog from
// the track's Preview_Source, press its button, then wait on the player and on the recording
// separately, since the monitor hears the sound later than the player reports it. The measurements
// above then tell length, frequency and level apart. File lists and history taken beforehand show
// that a preview leaves nothing behind.
class Test_Preview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Also fails a test whose prepared dialog answer was not used, meaning that the expected
    // dialog never opened.
    void cleanup()
    {
        kit::Answers().Check_All_Used();
        kit::Close_All_Documents();
    }

    void Every_Dialog_That_Changes_Audio_Has_Preview();
    void Source_Is_The_Selection_Or_From_The_Play_Position_data();
    void Source_Is_The_Selection_Or_From_The_Play_Position();
    void Preview_Is_Heard_As_The_Effect_Makes_It_data();
    void Preview_Is_Heard_As_The_Effect_Makes_It();
    void Pressing_Again_Stops();
    void Changing_A_Value_Replays_With_It();
    void Preview_Stops_The_Track_Playback_And_Cancel_Stops_It();
    void OK_Applies_The_Effect_And_Stops_The_Preview();
    void A_Full_Disk_Refuses_The_Preview();
    void Without_An_Output_The_Preview_Says_So();

private:
    QString m_Tones;   // 1 s of 440 Hz, then 2 s of 880 Hz: the frequency tells where the sound came from
    QString m_Folder;
};

void Test_Preview::initTestCase()
{
    kit::Start_Application();
    m_Folder = QDir::homePath() + "/recordings";
    QDir().mkpath(m_Folder);
    // Both tones have the same level, so a stretch from either part can be measured against
    // Tone_Level.
    const QString low = kit::Make_Wav("low.wav", {"synth", "1", "sine", "440", "vol", QString::number(Tone_Level)});
    const QString high = kit::Make_Wav("high.wav", {"synth", "2", "sine", "880", "vol", QString::number(Tone_Level)});
    m_Tones = QFileInfo(low).absolutePath() + "/tones.wav";
    QFile::remove(m_Tones);
    // Given several input files, sox writes them one after the other, which puts the change of
    // tone at exactly 1 s.
    kit::Run("sox", {low, high, m_Tones});
    // 132300 frames. The times and sample counts expected below rest on this length and on 44100
    // Hz.
    QCOMPARE(kit::Frames(m_Tones), qint64(3 * 44100));
}

// All but silence trimming, whose preview would trim the ends of the stretch, not the track's.
void Test_Preview::Every_Dialog_That_Changes_Audio_Has_Preview()
{
    int previewed = 0;
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
        for (const Catalogue_Entry& entry : *section)
            if (entry.makeDialog) {
                // The dialog is a temporary that is gone at the end of this statement, so only the
                // answer is kept, not the button. An empty source is enough to build it.
                const bool has = Preview_Button(entry.makeDialog({}).get()) != nullptr;
                // Checks both directions: each of these dialogs must have the button, and the one
                // for silence trimming must not.
                QVERIFY2(has == (entry.entireTrackHandler != "OnPopupSilenceTrim"), qPrintable(entry.title));
                previewed += has ? 1 : 0;
            }
    // Keeps the loop from passing without having looked at anything, as it would with an empty
    // catalogue.
    QVERIFY(previewed > 20);
    QVERIFY(Preview_Button(Catalogue_Entry_For("OnPopupEqualizerEntireTrack")->makeDialog({}).get()));
}

void Test_Preview::Source_Is_The_Selection_Or_From_The_Play_Position_data()
{
    QTest::addColumn<double>("selectFrom");   // seconds; equal ends: no selection
    QTest::addColumn<double>("selectTo");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("first");        // the stretch previewed, in seconds
    QTest::addColumn<double>("seconds");
    // In these rows the position lies before the selection, at 0, so a preview starting at 1 s can
    // only come from the selection.
    QTest::newRow("a short selection") << 1.0 << 3.0 << 0.0 << 1.0 << 2.0;
    QTest::newRow("the first 5 s of a long selection") << 1.0 << 9.0 << 0.0 << 1.0 << 5.0;
    QTest::newRow("5 s from the play position") << 2.0 << 2.0 << 2.0 << 2.0 << 5.0;
    // The track lasts 10 s, so from 7 s only 3 s remain of the usual five.
    QTest::newRow("shorter at the end") << 7.0 << 7.0 << 7.0 << 7.0 << 3.0;
    QTest::newRow("nothing at the very end") << 10.0 << 10.0 << 10.0 << 10.0 << 0.0;
}

// Also: Preview can be pressed only when there is something to play.
void Test_Preview::Source_Is_The_Selection_Or_From_The_Play_Position()
{
    QFETCH(double, selectFrom);
    QFETCH(double, selectTo);
    QFETCH(double, position);
    QFETCH(double, first);
    QFETCH(double, seconds);
    Document* d = kit::Open_Document(kit::Make_Wav("ten.wav", {"synth", "10", "sine", "440"}));
    Track_Place& place = d->Track().Place();
    // Equal ends leave no selection, and the position set on the next line then decides where the
    // stretch begins.
    place.Select_Seconds(selectFrom, selectTo);
    place.Set_Play_Position_Seconds(float(position));
    const Preview_Source source = Preview_Source_Of(d->Track());
    // The source names the track's current file itself together with a stretch of it, not a piece
    // cut out beforehand.
    QCOMPARE(source.file, d->Track().Current_File());
    QCOMPARE(source.stretch.rate, 44100);
    // Counted in samples: a first second of 7.0 becomes 308700, and the 3 s that follow become
    // 132300.
    QCOMPARE(source.stretch.firstSample, qint64(first * 44100));
    QCOMPARE(source.stretch.samples, qint64(seconds * 44100));
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(source);
    QPushButton* preview = Preview_Button(dialog.get());
    QVERIFY(preview);
    QCOMPARE(preview->accessibleName(), QString("Preview"));
    // A stretch of no samples, as at the very end of the track, has to leave the button disabled.
    QCOMPARE(preview->isEnabled(), seconds > 0);
}

void Test_Preview::Preview_Is_Heard_As_The_Effect_Makes_It_data()
{
    QTest::addColumn<double>("selectFrom");
    QTest::addColumn<double>("selectTo");
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QVariantMap>("controls");
    QTest::addColumn<double>("seconds");   // heard
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("gain_dB");
    QTest::newRow("unchanged, from the play position to the end")
        << 1.5 << 1.5 << 1.5 << "OnPopupAmplifyEntireTrack" << QVariantMap{{"textPercentage", "100"}} << 1.5 << 880.0 << 0.0;
    // The selection lies in the 440 Hz part and the position in the 880 Hz part, so the frequency
    // heard proves which of the two was used. 10 percent is a factor of 0.1, thus -20 dB.
    QTest::newRow("20 dB lower, the selection")
        << 0.25 << 0.75 << 2.0 << "OnPopupAmplifyEntireTrack" << QVariantMap{{"textPercentage", "10"}} << 0.5 << 440.0 << -20.0;
    // Takes the other tool's path through the preview; the tone is the same as in the first row,
    // so the expected numbers are too.
    QTest::newRow("a repair that leaves a clean tone as it was")
        << 1.5 << 1.5 << 1.5 << Remove_Clicks << QVariantMap{} << 1.5 << 880.0 << 0.0;
}

void Test_Preview::Preview_Is_Heard_As_The_Effect_Makes_It()
{
    REQUIRE_SERVER();
    QFETCH(double, selectFrom);
    QFETCH(double, selectTo);
    QFETCH(double, position);
    QFETCH(QString, handler);
    QFETCH(QVariantMap, controls);
    QFETCH(double, seconds);
    QFETCH(double, hz);
    QFETCH(double, gain_dB);
    Document* d = kit::Open_Document(m_Tones);
    d->Track().Place().Select_Seconds(selectFrom, selectTo);
    d->Track().Place().Set_Play_Position_Seconds(float(position));
    // History and file list are taken before the dialog exists, to be compared once the preview
    // has ended.
    const QStringList history = d->Track().History();
    const QStringList files = kit::Working_Folder_Files();

    // The recording has to be running before the button is pressed, or the beginning of the sound
    // would be missing from the measured length.
    Recording listener(m_Folder + "/heard.wav");
    QVERIFY(listener.Started());
    const std::unique_ptr<Parameter_Dialog> dialog = Catalogue_Entry_For(handler)->makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    QVERIFY(kit::Fill_Controls(dialog.get(), controls).isEmpty());
    Alert_Catcher alerts;
    Preview_Button(dialog.get())->click();
    QVERIFY2(alerts.Count() == 0, qPrintable(alerts.informativeTexts.join(' ')));
    Effect_Preview* preview = Preview_Of(dialog.get());
    QVERIFY(preview->Is_Playing());
    QVERIFY(Preview_Button(dialog.get())->isChecked());
    // Measured while the preview plays, because its file is removed when it ends. This checks what
    // was made to within 1 ms; the looser limits further down allow for what the sound server does
    // to it.
    QVERIFY(std::fabs(kit::Stats(preview->Sound_File()).seconds - seconds) < 0.001);
    // Two waits, because the end of playback does not mean that the monitor has received the last
    // samples; stopping the recording after the first could cut off the end.
    QVERIFY2(kit::Wait_For([preview] { return !preview->Is_Playing(); }), "the preview to end");
    QVERIFY2(kit::Wait_For([&listener] { return Heard_Then_Quiet(listener.So_Far()); }),
             "the monitor to hear the preview and quiet after it");
    const Samples s = listener.Stop();

    const auto [first, end] = Sound_Span(s);
    // Collects all three measurements in one text, so that a failure of one also shows the other
    // two.
    const QString found = QString("heard %1 s at %2 Hz, %3 dB")
                              .arg(s.Seconds(end - first))
                              .arg(Hz(s, first, end))
                              .arg(dB(Level(s, first, end), Tone_Level));
    // A dropout delays the sound or loses some of it.
    QVERIFY2(s.Seconds(end - first) > seconds - 0.25 && s.Seconds(end - first) < seconds + heard::Dropout_Max,
             qPrintable(found));
    // Three percent is about 26 Hz at 880 and 13 Hz at 440, far too narrow to confuse the two
    // tones.
    QVERIFY2(std::fabs(Hz(s, first, end) - hz) < hz * 0.03, qPrintable(found));
    QVERIFY2(std::fabs(dB(Level(s, first, end), Tone_Level) - gain_dB) < 1.5, qPrintable(found));

    // The sound's file went with it, and the track is as it was.
    QVERIFY(!Preview_Button(dialog.get())->isChecked());
    QVERIFY(Preview_Files().isEmpty());
    QCOMPARE(kit::Working_Folder_Files(), files);
    QCOMPARE(d->Track().History(), history);
}

void Test_Preview::Pressing_Again_Stops()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tones);
    // With no selection made, the preview starts here and covers all 3 s of the tones, long enough
    // to be interrupted.
    d->Track().Place().Set_Play_Position_Seconds(0);
    const QStringList files = kit::Working_Folder_Files();
    Recording listener(m_Folder + "/stopped.wav");
    QVERIFY(listener.Started());
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    Preview_Button(dialog.get())->click();
    Effect_Preview* preview = Preview_Of(dialog.get());
    QVERIFY(preview->Is_Playing());
    // The sound has to reach the recording before it is stopped. Otherwise the recording could
    // stay silent, and the later wait for sound followed by quiet would never be met.
    QVERIFY2(kit::Wait_For([&listener] { return Sound_Span(listener.So_Far()).second > 0; }),
             "the monitor to hear the preview begin");
    Preview_Button(dialog.get())->click();
    // Checked without waiting: the second click must stop the preview and remove its file before
    // it returns.
    QVERIFY(!preview->Is_Playing());
    QVERIFY(!Preview_Button(dialog.get())->isChecked());
    QVERIFY(Preview_Files().isEmpty());
    QCOMPARE(kit::Working_Folder_Files(), files);
    QVERIFY2(kit::Wait_For([&listener] { return Heard_Then_Quiet(listener.So_Far()); }),
             "the sound to end once Preview was pressed again");
    // Of the 3 s played, the sound ends soon after it began.
    const Samples s = listener.Stop();
    const auto [first, end] = Sound_Span(s);
    // The whole preview would last 3 s, so under 2 s proves that it was cut short, with room for
    // the delay between the click and the monitor.
    QVERIFY2(s.Seconds(end - first) < 2.0, qPrintable(QString("heard %1 s").arg(s.Seconds(end - first))));
}

void Test_Preview::Changing_A_Value_Replays_With_It()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tones);
    // From 1 s on, only the 880 Hz tone remains, so each of the two previews lasts 2 s at one
    // steady level.
    d->Track().Place().Set_Play_Position_Seconds(1.0f);
    Recording listener(m_Folder + "/replayed.wav");
    QVERIFY(listener.Started());
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    Preview_Button(dialog.get())->click();
    Effect_Preview* preview = Preview_Of(dialog.get());
    QVERIFY(preview->Is_Playing());
    // The path is kept because the preview object goes on to a new file; only the old name can
    // show that the first one was deleted.
    const QString loud = preview->Sound_File();
    QVERIFY2(kit::Wait_For([&listener] { return Sound_Span(listener.So_Far()).second > 0; }),
             "the monitor to hear the preview begin");
    // Gives the first preview time to leave a stretch worth measuring: 300 ms hold fifteen of the
    // 20 ms windows that Level takes its median from.
    QTest::qWait(300);
    // The length recorded so far marks the moment of the change within the recording; what lies
    // before it can only be the first preview.
    const size_t changedAt = listener.So_Far().first.size();

    // Typing a value stops the sound at once; once the values rest it plays again with them.
    dialog->findChild<QLineEdit*>("textPercentage")->setText("10");
    // Between the change and the replay nothing plays, yet the button stays checked: it shows that
    // a preview is wanted, not that one is sounding.
    QVERIFY(!preview->Is_Playing());
    QVERIFY(!QFileInfo::exists(loud));
    QVERIFY(Preview_Button(dialog.get())->isChecked());
    QVERIFY2(kit::Wait_For([preview] { return preview->Is_Playing(); }), "the preview to play again");
    QVERIFY(Preview_Button(dialog.get())->isChecked());
    QVERIFY2(kit::Wait_For([preview] { return !preview->Is_Playing(); }), "the second preview to end");
    QVERIFY2(kit::Wait_For([&listener] { return Heard_Then_Quiet(listener.So_Far()); }),
             "the monitor to hear the second preview and quiet after it");
    const Samples s = listener.Stop();

    // Loud before the change, 20 dB lower at the end: the new value is heard.
    const auto [first, end] = Sound_Span(s);
    // Limited to the end of the sound so that the measured stretch never reaches beyond what was
    // heard.
    const double before = dB(Level(s, first, std::min(changedAt, end)), Tone_Level);
    // The last half second lies well inside the second preview, which lasts 2 s, and so keeps
    // clear of the first one and of the pause between them.
    const double after = dB(Level(s, end - size_t(0.5 * s.rate), end), Tone_Level);
    const QString found = QString("%1 dB before the change, %2 dB at the end").arg(before).arg(after);
    QVERIFY2(std::fabs(before) < 1.5, qPrintable(found));
    // The expected level is -20 dB, so adding 20 leaves the error: from -21.5 to -18.5 passes.
    QVERIFY2(std::fabs(after + 20) < 1.5, qPrintable(found));
    QVERIFY(Preview_Files().isEmpty());
}

void Test_Preview::Preview_Stops_The_Track_Playback_And_Cancel_Stops_It()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tones);
    // The track must really be playing first, or the Idle status after the click would prove
    // nothing.
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QCOMPARE(d->Track_Transport().Status(), Transport::Playing);
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    Preview_Button(dialog.get())->click();
    QCOMPARE(d->Track_Transport().Status(), Transport::Idle);
    Effect_Preview* preview = Preview_Of(dialog.get());
    QVERIFY(preview->Is_Playing());
    // The dialog is still owned by the test after Cancel, so its preview object can be asked
    // whether it has stopped.
    dialog->findChild<QPushButton*>("btnCancel")->click();
    QVERIFY(!preview->Is_Playing());
    QVERIFY(Preview_Files().isEmpty());
}

// Through the menu, as the user runs it: OK during the preview stops it and applies the effect.
void Test_Preview::OK_Applies_The_Effect_And_Stops_The_Preview()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tones);
    d->Track().Place().Select_Seconds(0.5, 2.5);
    const qint64 entries = d->Track().History_Length();
    // Set inside the answer and checked outside, because QVERIFY returns without a value and
    // cannot stand in a lambda that returns bool.
    bool played = false;
    // Prepared before the menu command is triggered, since the command itself opens the dialog and
    // waits for it.
    kit::Answers().Next_Dialog([&played](QDialog* dialog) {
        kit::Fill_Controls(dialog, {{"textPercentage", "50"}});
        Preview_Button(dialog)->click();
        // Read before OK is pressed; afterwards the preview has stopped and its file is gone.
        played = Preview_Of(dialog)->Is_Playing() && !Preview_Files().isEmpty();
        dialog->findChild<QPushButton*>("btnOK")->click();
        return true;
    });
    kit::Trigger(d->Commands().Menu(Command_Place::Tools), "OnPopupAmplifySelection");
    QVERIFY(played);
    // Exactly one new entry: the preview made before OK must not appear in the history.
    QCOMPARE(d->Track().History_Length(), entries + 1);
    QVERIFY(Preview_Files().isEmpty());
    const double was = kit::Stats(m_Tones, 1.0, 1.0).rms_dB;
    const double now = kit::Stats(d->Track().Current_File(), 1.0, 1.0).rms_dB;
    // 50 percent is a factor of 0.5, which is -6.02 dB, so the difference plus 6.02 should be
    // close to 0. Both levels are taken with the same arguments, from the original and from the
    // edited file.
    QVERIFY2(std::fabs(now - was + 6.02) < 0.1, qPrintable(QString("%1 dB, was %2 dB").arg(now).arg(was)));
}

// Like every command, the preview leaves the working folder's reserve free.
void Test_Preview::A_Full_Disk_Refuses_The_Preview()
{
    Document* d = kit::Open_Document(m_Tones);
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    // The status is noted rather than assumed, as this test also runs without the sound server,
    // where playback may not have started.
    const Transport::Record_Status playing = d->Track_Transport().Status();
    const Output_Limits limits = Limits();
    // Puts the limits back on each way out, including the early return of a failed check;
    // otherwise the following tests would find a full disk too.
    const auto restore = qScopeGuard([limits] { Limits() = limits; });
    // Reports exactly the reserve as free, so nothing is left over for a preview, however small.
    Limits().freeBytes = [](const QString&) { return Limits().reserveBytes; };
    const QStringList files = kit::Working_Folder_Files();
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    Alert_Catcher alerts;
    Preview_Button(dialog.get())->click();
    QCOMPARE(alerts.kinds, QList<Alert_Kind>{Alert_Kind::Warning});
    // value(0) gives an empty string when there is no text, so a missing alert fails the check
    // instead of reading past the list.
    QVERIFY2(alerts.informativeTexts.value(0).startsWith("This needs "), qPrintable(alerts.informativeTexts.join(' ')));
    QVERIFY(!Preview_Of(dialog.get())->Is_Playing());
    QVERIFY(!Preview_Button(dialog.get())->isChecked());
    QCOMPARE(kit::Working_Folder_Files(), files);
    // Nothing was to sound instead of the track.
    QCOMPARE(d->Track_Transport().Status(), playing);
}

void Test_Preview::Without_An_Output_The_Preview_Says_So()
{
    // The same function serves both processes: the parent only starts the child and judges its
    // result, and the child skips this block and makes the real checks.
    if (!kit::Is_Child()) {
        // The sound library connects once per process: the check runs in a child that
        // finds no server at all, under a HOME of its own, as the editor holds its folder.
        const kit::No_Sound_Server none;
        QVERIFY(none.Made());
        const QTemporaryDir home;
        QProcess child;
        // The child is told to run this one test by name. Its two output channels are merged so
        // that the failure message below can show everything it wrote.
        kit::Start_Child(child, "Without_An_Output_The_Preview_Says_So",
                         none.Applied_To(kit::Child_Environment(home.path())), QProcess::MergedChannels);
        QVERIFY2(child.waitForFinished(kit::Longest_Wait_ms), "the child without a sound server to finish");
        const QString output = QString::fromLocal8Bit(child.readAll());
        // Both conditions are needed, because the exit code means something only when the process
        // ended normally and did not crash.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }
    Document* d = kit::Open_Document(m_Tones);
    const QStringList files = kit::Working_Folder_Files();
    const std::unique_ptr<Parameter_Dialog> dialog = Amplify().makeDialog(Preview_Source_Of(d->Track()));
    dialog->show();
    Alert_Catcher alerts;
    Preview_Button(dialog.get())->click();
    // Compares the whole list, so one alert with exactly this text is expected and a second one
    // would fail.
    QCOMPARE(alerts.informativeTexts, QStringList{"The preview cannot be played: no sound output is available."});
    QVERIFY(!Preview_Of(dialog.get())->Is_Playing());
    // A preview that could not start must leave the button released and no sound file behind, just
    // as one that has ended does.
    QVERIFY(!Preview_Button(dialog.get())->isChecked());
    QCOMPARE(kit::Working_Folder_Files(), files);
}

TARNVALE_TEST_MAIN(Test_Preview)
#include "test_preview.moc"

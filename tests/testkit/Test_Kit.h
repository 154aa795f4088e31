// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QApplication>
#include <QDialog>

#include "Scripted_Ask.h"

#include <functional>

class QEvent;
class QScrollArea;
class QWidget;
class Track_Readout;
class View_Audio_Wave;
class View_Time_Rule;
class Waveform_Plot;

class Application;
class Document;

// Shared helpers of the test programs: real sox/ffmpeg runs on small generated files,
// measurements of what they wrote, and scripted answers to the questions commands ask.
namespace kit {

// Points the tools at sox/ffmpeg on the PATH and a fresh working folder under this
// test's own HOME; returns the folder.
QString Use_Fresh_Working_Folder();

// Runs a program to its end and returns its merged output.
QString Run(const QString& program, const QStringList& arguments);

// A stereo 16-bit 44100 Hz WAV made by sox: "-n" synthesised with the given words,
// e.g. {"synth", "3", "sine", "440"}.
QString Make_Wav(const QString& name, const QStringList& synthWords);

struct Audio_Stats {
    double seconds = 0;
    double rms_dB = -200;    // over the whole file, all channels
    double peak = 0;         // 0..1
    int channels = 0;
    int sampleRate = 0;
};
// Stats read with libsndfile; optionally only from `from` for `length` seconds.
Audio_Stats Stats(const QString& path, double from = 0, double length = -1);
// The frames a sound file holds, as libsndfile reads its header; -1 when unreadable.
qint64 Frames(const QString& path);

// The application's start-up as the program runs it (once per test process).
Application& Start_Application();

// A new document from the controller, once it has loaded its first track (silence).
Document* New_Document();

// A new document holding the converted copy of `path`.
Document* Open_Document(const QString& path);

// The documents opened after the first `before`, once `expected` of them have all loaded;
// the test fails when they have not within 30 s.
QList<Document*> New_Documents(qsizetype before, qsizetype expected);

// Deletes every open document, as closing its window would without asking.
void Close_All_Documents();

// The editor's working folder under `home`.
QString Working_Folder(const QString& home = QDir::homePath());

// A new working file of a 330 Hz tone, as an edit would write it.
QString Edit_Result(double seconds);

// Selects between the two percentages of the track and puts the play position at
// `position` seconds, as the mouse would.
void Place(Document* d, float selectionStart, float selectionEnd, float position);

// Opens `path` in a new document, shown and made the active window as the user's would be.
Document* Open_Shown(const QString& path);

// Triggers the action named `action` among the children of `within` (a window or one of its
// menus); fails the test, naming it, when there is none.
void Trigger(QObject* within, const QString& action);

// The document's views, as the user sees them.
Waveform_Plot* Plot(const Document* d);
View_Audio_Wave* Wave(const Document* d);
View_Time_Rule* Ruler(const Document* d);
Track_Readout* Readout(const Document* d);
QScrollArea* Scroll_Area(const Document* d);
// The widget the scroll area scrolls: the ruler over the waveform view.
QWidget* Ruler_And_Wave(const Document* d);

// The working file's name that the document's title begins with, when the rest of the
// title is exactly the track's source name, if it has one of its own, and "Tarnvale"
// ("NAME[*] — SOURCE — Tarnvale" or "NAME[*] — Tarnvale"); otherwise the whole title,
// so that a comparison fails and shows it.
QString Title_File_Name(const Document* d);

// The loudest value the document's waveform shows; 0 when it shows none.
float Plot_Peak(const Document* d);

// While it lives, presses Cancel in the first progress window that shows, as the user would.
class Progress_Canceller : public QObject {
public:
    Progress_Canceller();
    ~Progress_Canceller() override;

    bool pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sets a dialog's controls by objectName: sliders and combo boxes take numbers, text
// fields texts, radio buttons are clicked. Returns the names that were not found.
QStringList Fill_Controls(QWidget* dialog, const QVariantMap& controls);

// Hands the next dialog the command runs to `act` (shown, of type Window); act ends it.
template <typename Window>
void Answer_Dialog(std::function<void(Window*)> act)
{
    Answers().Next_Dialog([act](QDialog* dialog) {
        auto* window = dynamic_cast<Window*>(dialog);
        if (window)
            act(window);
        return window != nullptr;
    });
}

// Answers the next open or save panel with a file, or cancels it when the path is empty.
inline void Answer_Open_Panel(const QString& path) { Answers().Next_Open_Panel(path); }
inline void Answer_Save_Panel(const QString& path) { Answers().Next_Save_Panel(path); }

// The longest any test waits for anything: a slow machine gets room, a hang fails soon.
inline constexpr int Longest_Wait_ms = 30000;

// Waits for `done` for at most Longest_Wait_ms; false when it never held.
bool Wait_For(const std::function<bool()>& done, int timeout_ms = Longest_Wait_ms);

// Names of the files in the working folder.
QStringList Working_Folder_Files();

// While it lives, no file of this process or of the programs it starts may grow beyond
// `bytes`: a write past it fails with EFBIG, as on a full disk (SIGXFSZ is ignored, so
// that the writer sees the error instead of dying; children inherit both).
class File_Size_Limit {
public:
    explicit File_Size_Limit(long long bytes);
    ~File_Size_Limit();
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;
    bool Set() const { return m_Set; }

private:
    long long m_Previous = 0;
    void (*m_Previous_Handler)(int) = nullptr;
    bool m_Set = false;
};

// Ends a test program the way the editor ends, so the sound library's teardown at exit
// cannot abort a run whose tests have all passed.
[[noreturn]] void Finish(int status);

}  // namespace kit

// QTEST_MAIN with the editor's way of ending.
#define TARNVALE_TEST_MAIN(TestObject)                \
    int main(int argc, char* argv[])                  \
    {                                                 \
        QApplication application(argc, argv);         \
        application.setAttribute(Qt::AA_Use96Dpi);    \
        Install_Asker(&kit::Answers());               \
        TestObject test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                    \
        kit::Finish(QTest::qExec(&test, argc, argv)); \
    }

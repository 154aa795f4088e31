// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor as a user starts it, with a shown window holding a long generated track whose
// whole-track waveform has been read, for the benchmarks that measure what a window does
// with an hour of audio.
#include "Perf_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"
#include "views/Waveform_Plot.h"

#include <QApplication>
#include <QTemporaryDir>

namespace perf {

// A HOME of its own, in force before the application reads it.
class Private_Home : public QTemporaryDir {
public:
    Private_Home() { Use_Private_Home(path()); }
};

// The started editor with a window holding a track of the minutes the first argument
// gives (60 without one), generated in the private HOME.
class Long_Track_Window {
public:
    Long_Track_Window(int& argc, char** argv)
        : m_Application(argc, argv)
    {
        const int minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
        m_Editor.Begin_Start_Up();
        if (m_Editor.Start_Up())
            m_Window = Open(minutes);
    }

    // nullptr when the editor did not start or the track could not be shown.
    Document* Window() const { return m_Window; }
    Private_Home& Home() { return m_Home; }

private:
    Document* Open(int minutes)
    {
        constexpr int Waits_ms = 600000;
        const QString track = Make_Long_Track(m_Home.path(), minutes);
        Document* document = Document_Controller::Instance().New_Document();
        Wait_Or_Exit([document] { return document->Track().Is_Loaded(); }, Waits_ms, "the first track");
        document->show();
        if (!QTest::qWaitForWindowExposed(document) || !Open_Audio_File(document->Track(), track))
            return nullptr;
        Wait_Or_Exit([document] { return document->findChild<Waveform_Plot*>()->Values().size() == 1024; },
                     Waits_ms, "the whole-track values");
        return document;
    }

    Private_Home m_Home;
    QApplication m_Application;
    Application m_Editor;
    Document* m_Window = nullptr;
};

}  // namespace perf

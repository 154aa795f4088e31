// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown window with a long generated track opened and its whole-track waveform read,
// for the benchmarks that measure what a window does with an hour of audio.
#include "Perf_Kit.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"
#include "views/Waveform_Plot.h"

namespace perf {

// A new window of the started application, shown, with a `minutes`-long track generated
// in `folder`; nullptr when it could not be shown or opened.
inline Document* Open_Long_Track_Window(const QString& folder, int minutes)
{
    constexpr int Waits_ms = 600000;
    const QString track = Make_Long_Track(folder, minutes);
    Document* document = Document_Controller::Instance().New_Document();
    Wait_Or_Exit([document] { return document->Track().Is_Loaded(); }, Waits_ms, "the first track");
    document->show();
    if (!QTest::qWaitForWindowExposed(document) || !Open_Audio_File(document->Track(), track))
        return nullptr;
    Wait_Or_Exit([document] { return document->findChild<Waveform_Plot*>()->Values().size() == 1024; }, Waits_ms,
                 "the whole-track values");
    return document;
}

}  // namespace perf

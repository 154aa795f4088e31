// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "platform/Alert.h"
#include "platform/Sound_Recorder.h"
#include "platform/Sound_Settings.h"

#include <QAction>
#include <QMenu>

void Document::Build_Media_Controls()
{
    popupMenuPlay = new QMenu(tr("Play"), this);
    popupMenuPlay->setObjectName(QStringLiteral("popupMenuPlay"));
    const auto add = [this](const QString& text, const char* handlerName, void (Document::*handler)()) {
        // A menu entry's accessible name is its text.
        QAction* action = popupMenuPlay->addAction(text);
        action->setObjectName(QLatin1String(handlerName));
        connect(action, &QAction::triggered, this, handler);
    };
    add(tr("Play from Start"), "OnPopupMenuPlayFromStart", &Document::OnPopupMenuPlayFromStart);
    add(tr("Play from Current Position"), "OnPopupMenuPlayFromCurrentPosition",
        &Document::OnPopupMenuPlayFromCurrentPosition);
    add(tr("Play Selection"), "OnPopupMenuPlaySelection", &Document::OnPopupMenuPlaySelection);

    connect(btnPlay, &QAction::triggered, this, &Document::OnToolbarPlay);
    connect(btnRecord, &QAction::triggered, this, &Document::OnToolbarRecord);
    connect(btnPause, &QAction::triggered, this, &Document::OnToolbarPause);
    connect(btnStop, &QAction::triggered, this, &Document::OnToolbarStop);
    connect(btnSoundPreferences, &QAction::triggered, this, &Document::OnToolbarSoundPreferences);

    // The recorder is also the document's microphone source. It is not started here:
    // opening the input would only delay the window, and it captures nothing until a
    // recording starts anyway. Closing the input runs the event loop, so the recorder
    // goes only after the window has been deleted.
    soundRecorder = new Sound_Recorder;
    connect(this, &QObject::destroyed, soundRecorder, &QObject::deleteLater);
    // Queued: the recorder reports from inside its own reading, which ending it would cut off.
    connect(soundRecorder, &Sound_Recorder::Write_Failure, this, &Document::End_Recording_Cut_Short,
            Qt::QueuedConnection);

    timerHandleAudioPlaying.setTimerType(Qt::PreciseTimer);
    connect(&timerHandleAudioPlaying, &QTimer::timeout, this, &Document::TimerHandleAudioPlayingRoutine);
}

void Document::OnPopupMenuPlayFromStart()
{
    b_Play_Selection = false;
    playFromStart();
}

void Document::OnPopupMenuPlayFromCurrentPosition()
{
    b_Play_Selection = false;
    playFromCurrent();
}

void Document::OnPopupMenuPlaySelection()
{
    b_Play_Selection = true;
    playSelection();
}

void Document::OnUserShowSoundPreferences()
{
    QString hint;
    if (!Open_Sound_Settings(&hint))
        Show_Error(hint);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/History_Room.h"
#include "tools/Room_Maker.h"
#include "tools/Running_Command.h"
#include "tools/Tool_Progress_Window.h"

#include <QString>

class QWidget;
class Track_Model;

// What a command of a window runs in: its progress window stands over the window, a
// refusal names it, and a disk too full for its step may be helped by dropping the
// oldest undo steps of the window's track.
class Command_Scope {
public:
    Command_Scope(QWidget& window, Track_Model& track, const QString& name)
        : m_Owner(&window), m_Running(name), m_Room([&track](qint64 bytes) { return Offer_History_Room(track, bytes); })
    {
    }

private:
    const Tool_Progress_Window::Owner m_Owner;
    const Running_Command m_Running;
    const Room_Maker m_Room;
};

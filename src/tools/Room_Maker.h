// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// While one lives, a command that would leave the working folder's disk below its
// reserve may first ask it to make room: a window's commands offer to drop the oldest
// undo steps of their track. The one made last answers.
class Room_Maker {
public:
    // Tries to free `bytes` (it may ask the user); true when it freed something.
    using Offer = std::function<bool(qint64 bytes)>;

    explicit Room_Maker(Offer offer);
    ~Room_Maker();
    Room_Maker(const Room_Maker&) = delete;
    Room_Maker& operator=(const Room_Maker&) = delete;

    // Asks the living one for `bytes`; false when there is none or it freed nothing.
    static bool Make_Room(qint64 bytes);

private:
    Offer m_Offer;
    Room_Maker* m_Previous;
};

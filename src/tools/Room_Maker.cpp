// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Room_Maker.h"

#include <utility>

namespace {
// Commands run on the main thread, one inside another at most.
Room_Maker*& Current()
{
    static Room_Maker* current = nullptr;
    return current;
}
}

Room_Maker::Room_Maker(Offer offer)
    : m_Offer(std::move(offer)), m_Previous(Current())
{
    Current() = this;
}

Room_Maker::~Room_Maker()
{
    Current() = m_Previous;
}

bool Room_Maker::Make_Room(qint64 bytes)
{
    Room_Maker* maker = Current();
    // The offer may run a nested event loop: no second offer starts inside it.
    if (!maker || !maker->m_Offer)
        return false;
    const Offer offer = std::exchange(maker->m_Offer, {});
    const bool freed = offer(bytes);
    maker->m_Offer = offer;
    return freed;
}

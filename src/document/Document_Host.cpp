// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document_Host.h"

#include <QtGlobal>

namespace {
Document_Host* The_Host = nullptr;
}

Document_Host& Document_Host::Instance()
{
    Q_ASSERT(The_Host);
    return *The_Host;
}

Document_Host::Document_Host()
    : m_Previous(The_Host)
{
    The_Host = this;
}

Document_Host::~Document_Host()
{
    if (The_Host == this)
        The_Host = m_Previous;
}

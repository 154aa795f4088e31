// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document_Host.h"

namespace {
// Keeps the hosts as a chain linked through m_Previous: the newest in front is what Instance()
// returns, and this default ends the chain, so documents get an answer even when nothing is
// installed.
Document_Host Without_Application;
Document_Host* The_Host = &Without_Application;
}

Document_Host& Document_Host::Instance()
{
    return *The_Host;
}

// Each member gets a body because calling an empty std::function throws.
Document_Host::Document_Host()
    : Is_Named([](const QString&, const Track_Model*) { return false; })
    , Open_Track_List([] { return QList<Track_Model*>(); })
    , Clipboard_Path([] { return QString(); })
    , Set_Clipboard([](const QString&) {})
    , Set_Mix([](const QString&) {})
    , Show_Generated([](const QStringList&, const Track_Model&) {})
    , Open_Files([](const QStringList&) {})
    , Is_Starting([] { return false; })
    , Admits_Document([] { return true; })
    , Silence_File_Path([] { return QString(); })
    , Furnish([](QMainWindow&) {})
{
}

void Document_Host::Install(Document_Host* host)
{
    // Must come before The_Host changes, or the host would link to itself.
    host->m_Previous = The_Host;
    The_Host = host;
}

// With A and then B installed, removing A first links B to the default, and B goes on answering.
void Document_Host::Uninstall(Document_Host* host)
{
    if (The_Host == host) {
        The_Host = host->m_Previous;
        return;
    }
    // One made later still stands in: it answers until it goes, then the one before this.
    for (Document_Host* later = The_Host; later; later = later->m_Previous)
        if (later->m_Previous == host)
            later->m_Previous = host->m_Previous;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The application as its documents' host: what each answer comes from.
#include "app/Application.h"

#include "app/Document.h"
#include "app/Main_Menu.h"
#include "platform/Instance_Channel.h"
#include "platform/Termination_Signals.h"

#include <QMenuBar>

// Fills the table of callbacks through which documents reach the application's shared paths and
// start-up state, and keeps it installed for the application's lifetime. Paths are read at each
// call, so later changes are seen.
Application::Application()
{
    s_Instance = this;
    m_Host.Is_Named = [this](const QString& path, const Track_Model* except) { return File_Still_Named(path, except); };
    m_Host.Open_Track_List = [] { return Document_Tracks(); };
    m_Host.Clipboard_Path = [this] { return s_Copied_WAV_File; };
    m_Host.Set_Clipboard = [this](const QString& path) { s_Copied_WAV_File = path; };
    m_Host.Set_Mix = [this](const QString& path) { s_Mixed_WAV_File = path; };
    // The source track is matched by address to its open document for the colour; without a match
    // the mix colour is used.
    m_Host.Show_Generated = [this](const QStringList& paths, const Track_Model& source) {
        Open_Generated_Documents(paths, source);
    };
    m_Host.Open_Files = [this](const QStringList& paths) { Open_In_New_Documents(paths); };
    // Turns false late in Start_Up, after the recovery question and before recovered tracks open.
    m_Host.Is_Starting = [this] { return b_Starting; };
    // While the application starts up only its first document is shown.
    m_Host.Admits_Document = [this] { return !(b_Starting && ++u_Doc_Index >= 2); };
    m_Host.Silence_File_Path = [this] { return s_Silence_WAV_Path; };
    m_Host.Furnish = [](QMainWindow& window) {
        if (auto* document = qobject_cast<Document*>(&window))
            Build_Main_Menu(document->menuBar(), document);
    };
    Document_Host::Install(&m_Host);
}

Application::~Application()
{
    // This body runs before m_Host is destroyed, so the address is withdrawn while still valid.
    Document_Host::Uninstall(&m_Host);
}

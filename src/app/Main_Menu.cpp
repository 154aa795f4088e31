// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main_Menu.h"

#include "app/About_Dialog.h"
#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Help_Page.h"
#include "app/Recent_Sources.h"
#include "app/Window_Menu.h"

#include <QMenuBar>

namespace {
// Connects the menu bar of one document window to the code that carries out its commands.
// Build_Main_Menu has the window's Command_Actions lay out the bar and send application commands
// to Run, which passes them to the application or acts on this document. It then adds the document
// list and the recent files to their menus and starts recording the files this document loads.
void Run(Application& app, Document* document, Application_Command command)
{
    using C = Application_Command;
    switch (command) {
    case C::New: return app.OnMenuNew();
    case C::Open: return app.OnMenuOpen();
    // As the title bar's close box: the question about unexported changes comes first.
    case C::Close: document->close(); return;
    case C::Quit: return app.OnMenuQuit();
    case C::Mixer: return app.OnMenuMixer();
    case C::Help: return Show_Help_Page();
    case C::Home_Page: return app.OnMenuAppHomePage();
    case C::Maker_Home_Page: return app.OnMenuCompanyHomePage();
    case C::Privacy_Policy: return app.OnMenuPrivacyPolicy();
    case C::Support_Request: return app.OnMenuSubmitTicket();
    case C::About: return Show_About(document);
    }
}

// Every track opened from a file of the user's goes to the top of Open Recent.
void Remember_Sources_Of(Document* document)
{
    // With the document as the context object, the connection ends when the document is destroyed,
    // so the captured pointer is not used after that. The kind of change is tested because only a
    // load names a new source; a track without a source file of its own is left out of the list.
    QObject::connect(&document->Track().Events(), &Track_Events::Current_File_Changed, document,
                     [document](Track_Change how, float) {
                         if (how == Track_Change::Loaded && document->Track().Has_Own_Source())
                             Remember_Source(document->Track().Source_Path());
                     });
}
}  // namespace

void Build_Main_Menu(QMenuBar* bar, Document* document)
{
    Application& app = Application::Instance();
    Command_Actions& commands = document->Commands();
    commands.Build_Menu_Bar(*bar, [&app, document](Application_Command command) { Run(app, document, command); });
    Add_Document_List(commands.Menu(Command_Place::Window), document);
    Add_Recent_Source_List(commands.Menu(Command_Place::Open_Recent),
                           [&app](const QString& path) { app.Open_In_New_Documents({path}); });
    Remember_Sources_Of(document);
    app.fileMenu = commands.Menu(Command_Place::File);
}

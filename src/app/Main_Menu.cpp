// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main_Menu.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Window_Menu.h"

#include <QMenuBar>

namespace {
void Run(Application& app, Application_Command command)
{
    using C = Application_Command;
    switch (command) {
    case C::New: return app.OnMenuNew();
    case C::Open: return app.OnMenuOpen();
    case C::Quit: return app.OnMenuQuit();
    case C::Mixer: return app.OnMenuMixer();
    case C::Home_Page: return app.OnMenuAppHomePage();
    case C::Maker_Home_Page: return app.OnMenuCompanyHomePage();
    case C::Privacy_Policy: return app.OnMenuPrivacyPolicy();
    case C::Support_Request: return app.OnMenuSubmitTicket();
    }
}
}  // namespace

void Build_Main_Menu(QMenuBar* bar, Document* document)
{
    Application& app = Application::Instance();
    Command_Actions& commands = document->Commands();
    commands.Build_Menu_Bar(*bar, [&app](Application_Command command) { Run(app, command); });
    Add_Document_List(commands.Menu(Command_Place::Window), document);
    app.fileMenu = commands.Menu(Command_Place::File);
}

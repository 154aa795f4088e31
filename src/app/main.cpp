// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {
void Describe_Options(QCommandLineParser& options)
{
    options.setApplicationDescription(QObject::tr("Audio editor: each FILE opens in a window of its own."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("FILE"), QObject::tr("Audio files to open."),
                                  QStringLiteral("[FILE...]"));
}

// --help and --version answer without a display, so they are handled before any window
// system is asked for.
bool Asks_Only_For_Information(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* word : {"-h", "--help", "-v", "--version", "--help-all"})
            if (qstrcmp(argv[i], word) == 0)
                return true;
    return false;
}
}

int main(int argc, char* argv[])
{
    if (Asks_Only_For_Information(argc, argv)) {
        QCoreApplication information(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tarnvale"));
        QCoreApplication::setApplicationVersion(QStringLiteral(TARNVALE_VERSION));
        Load_Translations();
        QCommandLineParser options;
        Describe_Options(options);
        options.process(information);   // prints and exits
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnvale"));
    QApplication::setApplicationVersion(QStringLiteral(TARNVALE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tarnvale"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarnvale")));
    Load_Translations();
    QCommandLineParser options;
    Describe_Options(options);
    options.process(application);

    Application app;
    switch (app.Join_Running_Editor(options.positionalArguments())) {
    case Application::Joining::Handed_Over:
        Application::Terminate_App(0);
    case Application::Joining::Failed:
        Application::Terminate_App(app.Exit_Status());
    case Application::Joining::Alone:
        break;
    }
    app.End_On_Termination_Signals();
    QStringList notices;
    const QStringList files = app.Rescue_From_Working_Folder(options.positionalArguments(), notices);
    app.Begin_Start_Up();
    // The first document is made while starting, so its window is on screen while sox
    // writes the silent file; it fills itself once the start-up has finished.
    Document* first = Document_Controller::Instance().New_Document(
        files.isEmpty() ? First_Track::Silence() : First_Track::File(files.constFirst()));
    if (!app.Start_Up())
        Application::Terminate_App(app.Exit_Status());
    for (const QString& file : files.mid(1))
        Document_Controller::Instance().New_Document(First_Track::File(file));
    if (first)
        for (const QString& notice : std::as_const(notices))
            first->Track().Show_Notice(notice);
    // A signal during the start-up has already ended what ran; the main loop would not see it.
    app.Exit_After_Main_Loop(app.Ending_By_Signal() ? 0 : QApplication::exec());
}

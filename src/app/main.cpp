#include "app/AppDelegate.h"
#include "document/Document.h"
#include "platform/Document_Controller.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnvale"));
    QApplication::setApplicationVersion(QStringLiteral(TARNVALE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tarnvale"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarnvale")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Audio editor: each FILE opens in a window of its own."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Audio files to open."), QStringLiteral("[FILE...]"));
    options.process(application);

    AppDelegate app;
    app.awakeFromNib();
    if (!app.applicationDidFinishLaunching())
        return app.Exit_Status();
    const QStringList files = options.positionalArguments();
    if (files.isEmpty())
        Document_Controller::Instance().New_Document();
    for (const QString& file : files)
        if (Document* document = Document_Controller::Instance().New_Document())
            document->Open_File_When_Ready(file);
    return QApplication::exec();
}

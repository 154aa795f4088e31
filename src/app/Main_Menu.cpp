#include "app/Main_Menu.h"

#include "app/AppDelegate.h"
#include "document/Document.h"

#include <QKeySequence>
#include <QMenuBar>

namespace {
QAction* Add(QMenu* menu, const QString& name, const QString& text, auto handler,
             QKeySequence shortcut = QKeySequence())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(plain, shortcut.toString(QKeySequence::NativeText)));
    }
    QObject::connect(action, &QAction::triggered, menu, handler);
    return action;
}
}

void Build_Main_Menu(QMenuBar* bar, Document* document)
{
    AppDelegate& app = AppDelegate::Instance();

    QMenu* file = bar->addMenu(QObject::tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    Add(file, QStringLiteral("menuNew"), QObject::tr("&New"), [&app] { app.OnMenuNew(); }, QKeySequence::New);
    Add(file, QStringLiteral("openDocument"), QObject::tr("&Open…"), [&app] { app.openDocument(); },
        QKeySequence::Open);
    Add(file, QStringLiteral("OnMenuSave"), QObject::tr("&Save…"), [&app] { app.OnMenuSave(); }, QKeySequence::Save);
    file->addSeparator();
    Add(file, QStringLiteral("OnMenuQuit"), QObject::tr("&Quit"), [&app] { app.OnMenuQuit(); }, QKeySequence::Quit);
    app.fileMenu = file;

    QMenu* edit = bar->addMenu(QObject::tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    Add(edit, QStringLiteral("undo"), QObject::tr("&Undo"), [&app] { app.undo(); }, QKeySequence::Undo);
    Add(edit, QStringLiteral("redo"), QObject::tr("&Redo"), [&app] { app.redo(); }, QKeySequence::Redo);

    QMenu* view = bar->addMenu(QObject::tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    Add(view, QStringLiteral("menuZoomIn"), QObject::tr("Zoom &In"), [document] { document->OnToolbarZoomPlus(); },
        QKeySequence::ZoomIn);
    Add(view, QStringLiteral("menuZoomOut"), QObject::tr("Zoom &Out"), [document] { document->OnToolbarZoomMinus(); },
        QKeySequence::ZoomOut);
    Add(view, QStringLiteral("changeColor"), QObject::tr("Waveform &Colour…"),
        [document] { document->OnMenuWaveformColour(); });

    QMenu* window = bar->addMenu(QObject::tr("&Window"));
    window->setObjectName(QStringLiteral("windowMenu"));
    Add(window, QStringLiteral("OnMultipleTrackConcatenate"), QObject::tr("&Mixer…"),
        [&app] { app.OnMultipleTrackConcatenate(); });

    QMenu* help = bar->addMenu(QObject::tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    Add(help, QStringLiteral("OnMenuAppHomePage"), QObject::tr("Tarnvale &Home Page"), [&app] { app.OnMenuAppHomePage(); });
    Add(help, QStringLiteral("OnMenuCompanyHomePage"), QObject::tr("&Maker's Home Page"),
        [&app] { app.OnMenuCompanyHomePage(); });
    Add(help, QStringLiteral("OnMenuPrivacyPolicy"), QObject::tr("&Privacy Policy"), [&app] { app.OnMenuPrivacyPolicy(); });
    Add(help, QStringLiteral("OnMenuSubmitTicket"), QObject::tr("&Send a Support Request"),
        [&app] { app.OnMenuSubmitTicket(); });
}

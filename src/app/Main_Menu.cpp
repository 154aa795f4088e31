// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main_Menu.h"

#include "app/AppDelegate.h"
#include "app/Window_Menu.h"
#include "app/Document.h"
#include "editing/Editing_Commands.h"
#include "platform/Ask.h"
#include "platform/Menu_Entries.h"
#include "tools/Tool_Progress_Window.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>

namespace {
QString Plain_Text(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The tooltip names the shortcut, so the keys can be learnt from the menus.
void Set_Shortcut(QAction* action, const QKeySequence& shortcut)
{
    action->setShortcut(shortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(Plain_Text(action->text()),
                                                     shortcut.toString(QKeySequence::NativeText)));
}

QAction* Add(QMenu* menu, const QString& name, const QString& text, auto handler,
             const QKeySequence& shortcut = QKeySequence())
{
    QAction* action = Add_Menu_Entry(menu, name, text, menu, handler);
    action->setToolTip(Plain_Text(text));
    if (!shortcut.isEmpty())
        Set_Shortcut(action, shortcut);
    return action;
}

// An entry's command on its own window, whose progress window shows over it.
auto Of(Document* document, void (Document::*command)())
{
    return [document, command] {
        const Tool_Progress_Window::Owner owner(document);
        (document->*command)();
    };
}

// A menu entry for a toolbar command is enabled exactly when that command is.
void Follow(QAction* entry, const QAction* command)
{
    entry->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, entry, &QAction::setEnabled);
}

QMenu* Add_Menu(QMenuBar* bar, const char* name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void Show_About()
{
    Asker().Alert(nullptr, {QObject::tr("Tarnvale %1").arg(QStringLiteral(TARNVALE_VERSION)),
                            QObject::tr("An audio editor for recordings. Every change of audio is made by sox or "
                                        "ffmpeg on files in ~/Documents/Tarnvale.")});
}

// The keys that move the play position, and with Shift extend the selection to it.
void Add_Position_Keys(QMenu* edit, Document* document)
{
    struct Key {
        const char* name;
        const char* text;
        const char* extendText;
        Position_Step step;
        Qt::Key key;
    };
    const Key keys[] = {
        {"PositionToStart", "Go to &Start", "Extend Selection to Start", Position_Step::To_Start, Qt::Key_Home},
        {"PositionToEnd", "Go to &End", "Extend Selection to End", Position_Step::To_End, Qt::Key_End},
        {"PositionBack", "&Back One Second", "Extend Selection Back One Second", Position_Step::Back, Qt::Key_Left},
        {"PositionForward", "&Forward One Second", "Extend Selection Forward One Second", Position_Step::Forward,
         Qt::Key_Right},
    };
    QMenu* position = edit->addMenu(QObject::tr("Play P&osition"));
    position->setObjectName(QStringLiteral("menuPlayPosition"));
    for (const Key& key : keys)
        Add(position, QStringLiteral("menu") + QLatin1String(key.name), QObject::tr(key.text),
            [document, step = key.step] { Move_Play_Position(document->Track(), step, false); }, QKeySequence(key.key));
    position->addSeparator();
    for (const Key& key : keys)
        Add(position, QStringLiteral("menuExtend") + QLatin1String(key.name), QObject::tr(key.extendText),
            [document, step = key.step] { Move_Play_Position(document->Track(), step, true); },
            QKeySequence(Qt::SHIFT | key.key));
}

// Space starts playback from the play position and stops it again.
void Toggle_Playback(Document* document)
{
    if (document->m_RecordStatus == Transport::Playing)
        document->stopAudio();
    else if (document->m_RecordStatus == Transport::Idle && document->btnPlay->isEnabled())
        document->OnPopupMenuPlayFromCurrentPosition();
    else if (document->m_RecordStatus == Transport::Playback_Paused)
        document->OnToolbarPlay();
}
}

void Build_Main_Menu(QMenuBar* bar, Document* document)
{
    AppDelegate& app = AppDelegate::Instance();

    QMenu* file = Add_Menu(bar, "fileMenu", QObject::tr("&File"));
    Add(file, QStringLiteral("menuNew"), QObject::tr("&New"), [&app] { app.OnMenuNew(); }, QKeySequence::New);
    Add(file, QStringLiteral("openDocument"), QObject::tr("&Open…"), [&app] { app.openDocument(); },
        QKeySequence::Open);
    Follow(Add(file, QStringLiteral("OnMenuSave"), QObject::tr("&Save/Export…"),
               [document] { document->Operation_Save(); }, QKeySequence::Save),
           document->btnSave);
    file->addSeparator();
    Add(file, QStringLiteral("OnMenuQuit"), QObject::tr("&Quit"), [&app] { app.OnMenuQuit(); }, QKeySequence::Quit);
    app.fileMenu = file;

    QMenu* edit = Add_Menu(bar, "editMenu", QObject::tr("&Edit"));
    // Each entry acts on its own window, whichever window is active: a screen reader
    // may invoke the entries of a window that is not.
    Follow(Add(edit, QStringLiteral("undo"), QObject::tr("&Undo"), Of(document, &Document::OnToolbarUndo),
               QKeySequence::Undo),
           document->btnUndo);
    Follow(Add(edit, QStringLiteral("redo"), QObject::tr("&Redo"), Of(document, &Document::OnToolbarRedo),
               QKeySequence::Redo),
           document->btnRedo);
    edit->addSeparator();
    Follow(Add(edit, QStringLiteral("cut"), QObject::tr("Cu&t"), Of(document, &Document::Operation_Cut),
               QKeySequence::Cut),
           document->btnCut);
    Follow(Add(edit, QStringLiteral("copy"), QObject::tr("&Copy"), Of(document, &Document::Operation_Copy),
               QKeySequence::Copy),
           document->btnCopy);
    Follow(Add(edit, QStringLiteral("paste"), QObject::tr("&Paste…"), [document] { document->Operation_Paste(); },
               QKeySequence::Paste),
           document->btnPaste);
    Follow(Add(edit, QStringLiteral("delete"), QObject::tr("&Delete"), Of(document, &Document::Operation_Delete),
               QKeySequence::Delete),
           document->btnDelete);
    edit->addSeparator();
    Add(edit, QStringLiteral("selectAll"), QObject::tr("Select &All"), [document] { Select_All(document->Track()); },
        QKeySequence::SelectAll);
    Add(edit, QStringLiteral("selectRange"), QObject::tr("Select &Range…"), [document] { Select_Range(document->Track()); });
    Add_Position_Keys(edit, document);

    QMenu* view = Add_Menu(bar, "viewMenu", QObject::tr("&View"));
    Follow(Add(view, QStringLiteral("menuZoomIn"), QObject::tr("Zoom &In"),
               [document] { document->OnToolbarZoomPlus(); }, QKeySequence::ZoomIn),
           document->btnZoomPlus);
    Follow(Add(view, QStringLiteral("menuZoomOut"), QObject::tr("Zoom &Out"),
               [document] { document->OnToolbarZoomMinus(); }, QKeySequence::ZoomOut),
           document->btnZoomMinus);
    Follow(Add(view, QStringLiteral("menuZoomToSelection"), QObject::tr("Zoom to &Selection"),
               [document] { document->OnMenuZoomToSelection(); }, QKeySequence(Qt::CTRL | Qt::Key_E)),
           document->btnZoomPlus);
    Follow(Add(view, QStringLiteral("menuFitTrack"), QObject::tr("&Fit Track"),
               [document] { document->OnMenuFitTrack(); }, QKeySequence(Qt::CTRL | Qt::Key_F)),
           document->btnZoomMinus);
    view->addSeparator();
    Add(view, QStringLiteral("changeColor"), QObject::tr("Waveform &Colour…"),
        [document] { document->OnMenuWaveformColour(); });

    // The Tools pop-up of the toolbar is the Tools menu.
    QMenu* tools = document->popupMenuTools;
    tools->setTitle(QObject::tr("&Tools"));
    Follow(bar->addMenu(tools), document->btnTools);

    QMenu* play = Add_Menu(bar, "playMenu", QObject::tr("&Play"));
    for (QAction* start : document->popupMenuPlay->actions())
        Follow(start, document->btnPlay);
    play->addActions(document->popupMenuPlay->actions());
    play->addSeparator();
    play->addActions({document->btnPause, document->btnStop, document->btnRecord});
    Add(play, QStringLiteral("menuPlayStop"), QObject::tr("Play or Stop"), [document] { Toggle_Playback(document); },
        QKeySequence(Qt::Key_Space));

    QMenu* window = Add_Menu(bar, "windowMenu", QObject::tr("&Window"));
    Add(window, QStringLiteral("OnMultipleTrackConcatenate"), QObject::tr("&Mixer…"),
        [&app] { app.OnMultipleTrackConcatenate(); });
    Add_Document_List(window, document);

    QMenu* help = Add_Menu(bar, "helpMenu", QObject::tr("&Help"));
    Add(help, QStringLiteral("OnMenuAppHomePage"), QObject::tr("Tarnvale &Home Page"), [&app] { app.OnMenuAppHomePage(); });
    Add(help, QStringLiteral("OnMenuCompanyHomePage"), QObject::tr("&Maker's Home Page"),
        [&app] { app.OnMenuCompanyHomePage(); });
    Add(help, QStringLiteral("OnMenuPrivacyPolicy"), QObject::tr("&Privacy Policy"), [&app] { app.OnMenuPrivacyPolicy(); });
    Add(help, QStringLiteral("OnMenuSubmitTicket"), QObject::tr("&Send a Support Request"),
        [&app] { app.OnMenuSubmitTicket(); });
    help->addSeparator();
    Add(help, QStringLiteral("menuAbout"), QObject::tr("&About Tarnvale"), [] { Show_About(); });
}

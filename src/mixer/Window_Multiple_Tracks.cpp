// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer/Window_Multiple_Tracks.h"

#include "document/Track_Model.h"
#include "media/Transport_States.h"
#include "platform/Alert.h"
#include "platform/Menu_Entries.h"
#include "platform/Sound_Player.h"
#include "tools/Time_Text.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Runs the mixer's dialog, from listing the open tracks to handing them to OnMix. The rows live in
// arrayTracks: a command changes that list first and the table is then rewritten from it, so a
// table row's number is also its index in the list. Choosing a row opens a player for its file,
// and the preview's status decides which of Play, Pause and Stop are enabled. A finished mix
// starts the closing timer, and the timer, Escape and the close box all end in done(), with bOK
// telling a mix from a dismissal.
const char* const Column_Keys[] = {"key1", "key2", "key3"};
// A day is far beyond the longest track; a later start is a typing slip.
constexpr quint64 Latest_Start_Seconds = 24 * 3600;
// Status_Play: nothing played yet, playing, paused, stopped.
enum : quint64 { Not_Played = 0, Preview_Playing = 1, Preview_Paused = 2, Preview_Stopped = 3 };

// Any column after the second shows the start, so a new column needs a case of its own here.
QString Cell_Text(const Object_Audio_Track& track, int column)
{
    switch (column) {
    case 0:
        return track.s_Name;
    case 1:
        return Clock_Text(track.f_Length_Seconds);
    default:
        return Window_Multiple_Tracks::Get_Time_String_From_Seconds(float(track.u_Start_Seconds));
    }
}

// The preview is a transport of its own: before a row is chosen it has nothing to play,
// as an empty document; stopped, it may play as a loaded track may.
Toolbar_State Transport_State_Of(quint64 status)
{
    switch (status) {
    case Preview_Playing: return Toolbar_State::Playing;
    case Preview_Paused: return Toolbar_State::Playback_Paused;
    case Preview_Stopped: return Toolbar_State::Loaded;
    default: return Toolbar_State::Empty;
    }
}
}

// The order matters at the end: Show_Preview_State needs the three preview actions and
// Refresh_List writes into the table, so both run once the controls exist.
Window_Multiple_Tracks::Window_Multiple_Tracks(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Window_Multiple_Tracks"));
    setWindowTitle(tr("Mixer"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(600, 300);
    resize(720, 380);

    auto* toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnPlay = Add_Toolbar_Action(toolbar, QStringLiteral("btnPlay"), tr("Play"), "media-playback-start");
    btnPause = Add_Toolbar_Action(toolbar, QStringLiteral("btnPause"), tr("Pause"), "media-playback-pause");
    btnStop = Add_Toolbar_Action(toolbar, QStringLiteral("btnStop"), tr("Stop"), "media-playback-stop");
    toolbar->addSeparator();
    QAction* up = Add_Toolbar_Action(toolbar, QStringLiteral("btnMoveUp"), tr("Move Up"), "go-up");
    QAction* down = Add_Toolbar_Action(toolbar, QStringLiteral("btnMoveDown"), tr("Move Down"), "go-down");
    QAction* remove = Add_Toolbar_Action(toolbar, QStringLiteral("btnRemove"), tr("Remove"), "list-remove");
    QAction* refresh = Add_Toolbar_Action(toolbar, QStringLiteral("btnRefresh"), tr("Refresh"), "view-refresh");
    toolbar->addSeparator();
    QAction* mix = Add_Toolbar_Action(toolbar, QStringLiteral("btnMix"), tr("Mix"), "media-record");
    connect(btnPlay, &QAction::triggered, this, &Window_Multiple_Tracks::OnPlay);
    connect(btnPause, &QAction::triggered, this, &Window_Multiple_Tracks::OnPause);
    connect(btnStop, &QAction::triggered, this, &Window_Multiple_Tracks::OnStop);
    connect(up, &QAction::triggered, this, &Window_Multiple_Tracks::OnMoveUp);
    connect(down, &QAction::triggered, this, &Window_Multiple_Tracks::OnMoveDown);
    connect(remove, &QAction::triggered, this, &Window_Multiple_Tracks::OnRemove);
    connect(refresh, &QAction::triggered, this, &Window_Multiple_Tracks::OnRefresh);
    connect(mix, &QAction::triggered, this, &Window_Multiple_Tracks::OnMix);
    // The desktop's own keys where it has them.
    remove->setShortcut(QKeySequence::Delete);
    refresh->setShortcut(QKeySequence::Refresh);

    tableAudioTracks = new QTableWidget(0, 3);
    tableAudioTracks->setObjectName(QStringLiteral("tableAudioTracks"));
    tableAudioTracks->setAccessibleName(tr("Tracks"));
    const QString titles[] = {tr("Name"), tr("Duration"), tr("Start")};
    for (int column = 0; column < 3; ++column) {
        auto* header = new QTableWidgetItem(titles[column]);
        // The title is translated; the key beside it stays the same in every language.
        header->setData(Qt::UserRole, QLatin1String(Column_Keys[column]));
        tableAudioTracks->setHorizontalHeaderItem(column, header);
    }
    tableAudioTracks->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tableAudioTracks->verticalHeader()->hide();
    tableAudioTracks->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableAudioTracks->setSelectionMode(QAbstractItemView::SingleSelection);
    // Starts change only through the field below, where OnUpdatePosition checks them.
    tableAudioTracks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys choose a row; Tab goes on to the next control.
    tableAudioTracks->setTabKeyNavigation(false);
    // The rows' menu (the Menu key, Shift+F10) holds the toolbar's commands.
    tableAudioTracks->setContextMenuPolicy(Qt::ActionsContextMenu);
    // These are the toolbar's own QAction objects, so an action disabled in Show_Preview_State is
    // disabled in the menu too.
    tableAudioTracks->addActions(toolbar->actions());
    connect(tableAudioTracks, &QTableWidget::itemSelectionChanged, this,
            &Window_Multiple_Tracks::Chosen_Row_Changed);

    const QString startLabel = tr("Start (seconds)");
    textPosition = new QLineEdit;
    textPosition->setObjectName(QStringLiteral("textPosition"));
    textPosition->setAccessibleName(startLabel);
    auto* update = new QPushButton(tr("Set Start"));
    update->setObjectName(QStringLiteral("btnUpdatePosition"));
    update->setAccessibleName(update->text());
    // Enter in the start field presses this button.
    update->setDefault(true);
    connect(update, &QPushButton::clicked, this, &Window_Multiple_Tracks::OnUpdatePosition);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(startLabel + QLatin1Char(':')));
    positionRow->addWidget(textPosition);
    positionRow->addWidget(update);
    positionRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar, the toolbar lies along the top edge, outside the layout's margins.
    layout->setMenuBar(toolbar);
    layout->addWidget(tableAudioTracks);
    layout->addLayout(positionRow);
    // The keyboard starts on the rows, the mixer's first field.
    tableAudioTracks->setFocus();

    timerCloseWindowOK.setSingleShot(true);
    connect(&timerCloseWindowOK, &QTimer::timeout, this, &Window_Multiple_Tracks::TimerCloseWindowOKRoutine);

    Show_Preview_State(Not_Played);
    u_Current_Index_Selected = -1;
    Refresh_List();
}

// Defined here, where Sound_Player is a complete type: the header only declares it, and the
// unique_ptr needs the whole class to delete it.
Window_Multiple_Tracks::~Window_Multiple_Tracks() = default;

QList<Track_Model*> Window_Multiple_Tracks::Open_Tracks()
{
    QList<Track_Model*> tracks;
    for (Track_Model* track : Document_Host::Instance().Open_Track_List())
        if (track->Is_Loaded() && !track->Current_File().isEmpty())
            tracks << track;
    return tracks;
}

// Fractions are cut off, not rounded, and hours do not wrap at 24. For 3725, h is 1, m is
// int(62.08 - 60) = 2 and s is 3725 - 120 - 3600 = 5, giving "01:02:05"; 86400 gives "24:00:00".
QString Window_Multiple_Tracks::Get_Time_String_From_Seconds(float x)
{
    const int h = int(x / 3600.0f);
    const int m = int(x / 60.0f - float(60 * h));
    const int s = int(x - float(60 * m) - float(3600 * h));
    return QString::asprintf("%02d:%02d:%02d", h, m, s);
}

// Starts over from the open documents, so removed rows come back and the user's order and starts
// are lost. Lengths of 10.2 and 5 seconds followed by a third track give starts of 0, 11 and 16,
// as Start_After rounds each end up.
void Window_Multiple_Tracks::Refresh_List()
{
    arrayTracks.clear();
    quint64 start = 0;
    for (const Track_Model* open : Open_Tracks()) {
        Object_Audio_Track track;
        // The row copies what it needs, so it does not hold on to the Track_Model.
        track.s_Name = open->Track_Name();
        track.s_Path = open->Current_File();
        // A negative length would become a huge number as quint64, so it is raised to 0 first.
        track.u_Whole_Seconds = quint64(std::max<qint64>(0, open->Place().Whole_Seconds()));
        track.f_Length_Seconds = open->Place().Length_Seconds();
        track.u_Start_Seconds = start;
        start = Start_After(track);
        arrayTracks << track;
    }
    Reload_Table();
    Forget_Chosen_Row();
}

// Lays the rows end to end again in their present order, after a move or a removal. Starts set by
// hand are overwritten.
void Window_Multiple_Tracks::Refresh_Table()
{
    quint64 start = 0;
    for (Object_Audio_Track& track : arrayTracks) {
        track.u_Start_Seconds = start;
        start = Start_After(track);
    }
    Reload_Table();
    Forget_Chosen_Row();
}

// Only writes what arrayTracks holds; starts and the chosen index stay as they are, which
// OnUpdatePosition relies on.
void Window_Multiple_Tracks::Reload_Table()
{
    tableAudioTracks->setRowCount(int(arrayTracks.size()));
    for (int row = 0; row < arrayTracks.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = tableAudioTracks->item(row, column);
            // Rows that setRowCount has just added have no items yet; the others are reused. The
            // table owns the items it is given.
            if (!item) {
                item = new QTableWidgetItem;
                tableAudioTracks->setItem(row, column, item);
            }
            item->setText(Cell_Text(arrayTracks.at(row), column));
        }
    }
}

// The table shows no chosen row while no row's offset can be set, so the user
// chooses one again; the preview goes on undisturbed.
void Window_Multiple_Tracks::Forget_Chosen_Row()
{
    // Without this, clearing the selection would call Chosen_Row_Changed, which stops the preview.
    const QSignalBlocker quiet(tableAudioTracks);
    tableAudioTracks->clearSelection();
    u_Current_Index_Selected = -1;
}

// Sets the status and the buttons together, so they cannot disagree. Playing enables Pause and
// Stop, paused enables Play and Stop, stopped enables Play alone, and before the first choice all
// three are off.
void Window_Multiple_Tracks::Show_Preview_State(quint64 status)
{
    Status_Play = status;
    const Toolbar_State state = Transport_State_Of(status);
    btnPlay->setEnabled(Action_Enabled(Toolbar_Action::Play, state));
    btnPause->setEnabled(Action_Enabled(Toolbar_Action::Pause, state));
    btnStop->setEnabled(Action_Enabled(Toolbar_Action::Stop, state));
}

// Ends the running preview and prepares a player for the new row, without starting it.
void Window_Multiple_Tracks::Chosen_Row_Changed()
{
    if (Status_Play != Preview_Stopped && sound)
        sound->Stop();
    Show_Preview_State(Preview_Stopped);
    const QList<QTableWidgetItem*> chosen = tableAudioTracks->selectedItems();
    if (chosen.isEmpty())
        return;
    // Whole rows are selected, one at a time, so the first selected cell gives the row.
    const int row = chosen.constFirst()->row();
    u_Current_Index_Selected = row;
    const Object_Audio_Track& track = arrayTracks.at(row);
    textPosition->setText(QString::asprintf("%llu", static_cast<unsigned long long>(track.u_Start_Seconds)));
    // Replacing the player destroys the previous one along with its Finished connection, so the
    // old track cannot change the new one's state.
    sound = std::make_unique<Sound_Player>();
    if (!sound->Open(track.s_Path)) {
        // With no player, OnPlay, OnPause and OnStop return at once.
        sound.reset();
        return;
    }
    connect(sound.get(), &Sound_Player::Finished, this, &Window_Multiple_Tracks::Preview_Finished);
}

void Window_Multiple_Tracks::OnPlay()
{
    if (!sound)
        return;
    // Only a paused preview goes on from where it was; any other state begins anew.
    if (Status_Play == Preview_Paused)
        sound->Resume();
    else
        sound->Play(0);
    // Success is read from the player after the call. On failure the status and buttons stay as
    // they were.
    if (!sound->Is_Playing())
        return Show_Error(tr("The track cannot be played: no sound output could be opened."));
    Show_Preview_State(Preview_Playing);
}

void Window_Multiple_Tracks::OnPause()
{
    if (!sound)
        return;
    sound->Pause();
    Show_Preview_State(Preview_Paused);
}

void Window_Multiple_Tracks::OnStop()
{
    if (!sound)
        return;
    sound->Stop();
    Show_Preview_State(Preview_Stopped);
}

// The player has ended by itself and is kept, so Play can start the same track again.
void Window_Multiple_Tracks::Preview_Finished()
{
    Show_Preview_State(Preview_Stopped);
}

// The range check covers both no choice (-1) and the ends of the list: with three rows, moving row
// 2 down would give 3, so nothing happens. After a move the row must be chosen again, because
// Refresh_Table forgets it.
void Window_Multiple_Tracks::Move_Chosen_Row(int step)
{
    const qint64 row = u_Current_Index_Selected;
    if (row < 0 || row >= arrayTracks.size() || row + step < 0 || row + step >= arrayTracks.size())
        return;
    arrayTracks.swapItemsAt(row, row + step);
    Refresh_Table();
}

void Window_Multiple_Tracks::OnMoveUp()
{
    Move_Chosen_Row(-1);
}

void Window_Multiple_Tracks::OnMoveDown()
{
    Move_Chosen_Row(+1);
}

void Window_Multiple_Tracks::OnRemove()
{
    // Checked before the choice, so with two rows the message appears even when none is chosen.
    if (arrayTracks.size() <= 2)
        return Show_Error(tr("There must remain at least 2 tracks to mix."));
    const qint64 row = u_Current_Index_Selected;
    if (row < 0 || row >= arrayTracks.size())
        return;
    arrayTracks.removeAt(row);
    Refresh_Table();
}

void Window_Multiple_Tracks::OnUpdatePosition()
{
    const qint64 row = u_Current_Index_Selected;
    if (row < 0 || row >= arrayTracks.size())
        return;
    // Takes digits with optional spaces and a plus sign, as in " +90 "; "-5", "1.5" and an empty
    // field do not match. Nine digits at most keep the conversion from overflowing, which would
    // return 0 and pass as a valid start.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\+?(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch match = whole.match(textPosition->text());
    if (!match.hasMatch() || match.captured(1).toULongLong() > Latest_Start_Seconds) {
        // Puts the row's present start back in place of the refused text.
        textPosition->setText(QString::number(arrayTracks.at(row).u_Start_Seconds));
        return Show_Error(tr("The start must be a whole number of seconds from 0 to %1 (24 hours).")
                              .arg(Latest_Start_Seconds));
    }
    arrayTracks[row].u_Start_Seconds = match.captured(1).toULongLong();
    // Some row must start at 0, or the mix would open with silence. With starts of 5 and 0,
    // setting the second to 8 leaves none at 0, so the first is moved there: 0 and 8.
    const bool oneAtZero = std::any_of(arrayTracks.cbegin(), arrayTracks.cend(),
                                       [](const Object_Audio_Track& track) { return track.u_Start_Seconds == 0; });
    if (!oneAtZero)
        arrayTracks.first().u_Start_Seconds = 0;
    // Refresh_Table would lay the rows end to end and lose the start just set.
    Reload_Table();
}

void Window_Multiple_Tracks::TimerCloseWindowOKRoutine()
{
    // Both endings pass 0 to done(), so bOK alone tells the caller which it was.
    bOK = true;
    done(0);
}

// Stopping the timer here keeps it from firing after an early close and setting bOK to true. The
// preview must not play on behind a closed window either.
void Window_Multiple_Tracks::done(int code)
{
    timerCloseWindowOK.stop();
    if (sound)
        sound->Stop();
    QDialog::done(code);
}

// Also reached by Escape. Dismissing the window while the timer is still counting gives false,
// even though a mix was made.
void Window_Multiple_Tracks::reject()
{
    bOK = false;
    done(0);
}

void Window_Multiple_Tracks::closeEvent(QCloseEvent* event)
{
    reject();
    event->accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Command_Table.h"

#include "app/Command_Actions.h"
#include "app/Command_Window.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "editing/Marker_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Loudness.h"
#include "effects/Noise_Reduction.h"
#include "media/Region_Export.h"

#include <QCursor>
#include <QMenu>

namespace {
using A = Toolbar_Action;
using P = Command_Place;
using S = QStyle::StandardPixmap;
using App = Application_Command;
// Fills the second field of an Enabling, `needs_selection`, so that Cut's rule reads {A::Cut,
// With_Selection}. Enabled then asks for both: the state must allow Cut and the selection must not
// be empty. Undo and Redo write a plain false there only to reach the third field, the history
// need. The field counts only beside a state row; without one, Connect sets up no rule and the
// entry stays enabled.
constexpr bool With_Selection = true;

// A row's function for the track takes nothing but the track, so the step and the choice to extend
// are template arguments, and each pair makes a function that a row can name. Left uses
// Move<Position_Step::Back, false> and Shift+Left uses Move<Position_Step::Back, true>. The four
// steps, with and without Shift, give the eight rows.
template <Position_Step step, bool extend>
void Move(Track_Model& track)
{
    // The rows that use this name no state row, so their keys reach this call in every toolbar
    // state, Empty included. Run has set up the Command_Scope by then, so a refusal is already
    // named after the entry.
    Move_Play_Position(track, step, extend);
}

// Made for the same reason as Move, with the four jumps as arguments. Home, End, Left and Right
// thus have three uses each: alone they move, with Shift they extend, with Ctrl they jump to the
// first, last, previous or next marker. Qt triggers neither of two actions that share a shortcut
// in one window, so a new row must leave these combinations alone.
template <Marker_Jump jump>
void Jump(Track_Model& track)
{
    // The jumps have no enabling rule either, so a track without named markers gets here too.
    Jump_To_Named_Marker(track, jump);
}

// Gives a member function of the track the form a row can hold. The row asks for
// History_Need::Earlier_Entry, which holds from position 1 up, so at position 0 both the menu
// entry and the separate btnUndo are greyed. That is worked out when Apply runs, not when the key
// is pressed, so a change to the history has to be followed by an Apply.
void Undo(Track_Model& track) { track.Operation_Undo(); }
// The mirror of Undo: its row needs a later entry. With 3 entries, position 1 enables Redo because
// 1 + 1 < 3, and position 2, the last, disables it because 2 + 1 is not less than 3.
void Redo(Track_Model& track) { track.Operation_Redo(); }

// Opens a pop-up on behalf of a window's command; the Tools button uses it. The menu of the place
// must exist already, because Menu returns nullptr otherwise and the result is used unchecked.
// Rows with `popup` set in the menu table meet this, as the constructor of Command_Actions builds
// them. A menu such as File exists only once Build_Menu_Bar has run.
void Show_Menu(Command_Window& window, Command_Place place)
{
    // popup returns at once, where exec would wait for a choice. So the Command_Scope that Run
    // made for the Tools button ends while the menu is still open, and the entry picked later runs
    // in a scope of its own, under its own name. With exec the second scope would be nested in the
    // first. The menu opens at the mouse pointer, even if the button was pressed from the
    // keyboard.
    window.Commands().Menu(place)->popup(QCursor::pos());
}

}  // namespace

// The rows are built once, at the first call, and last until the program ends. Command_Actions
// relies on this: a row's address is the key in m_Entries, and the connections hold references to
// rows, so the rows must not be moved or built anew while a window is open. The first call belongs
// after the application object exists, because the standard keys are looked up from the platform
// while the rows are made.
const std::vector<Command_Row>& Command_Table()
{
    // Fields in order: object name, text, shortcut, spots, toolbar button, enabling rule,
    // function, second shortcut, check. A spot is a place, a group and an order within the group;
    // a row's position in this table matters only between equal spots. So Cut, at {P::Edit, 1, 0}
    // and {P::Toolbar, 1, 3}, comes before Copy in the Edit menu but after it on the toolbar,
    // where Copy has order 2. The type of the function decides how Run calls it: with the track,
    // with the window, or through the application. A checkable row needs a window function, since
    // only those refresh the checks.
    static const std::vector<Command_Row> table = {
        // File, and the toolbar's own Open and Save: Open replaces this window's track, and
        // Save exports at once where the menu's waits for the menu to close.
        {"menuNew", QT_TRANSLATE_NOOP("QObject", "&New"), QKeySequence::New, {{P::File, 0, 0}}, {}, {}, App::New},
        {"OnMenuOpen", QT_TRANSLATE_NOOP("QObject", "&Open…"), QKeySequence::Open, {{P::File, 0, 1}}, {}, {}, App::Open},
        {"btnOpen", QT_TRANSLATE_NOOP("QObject", "Open"), {}, {{P::Toolbar, 0, 0}}, {"document-open", S::SP_DialogOpenButton}, {A::Open},
         [](Command_Window& w) { w.OnToolbarOpen(); }},
        // Saving is exporting: Shift+Ctrl+S, Save As on both desktops, exports too. Named
        // here, as Qt's standard key for it is empty outside some desktops.
        {"OnMenuSave", QT_TRANSLATE_NOOP("QObject", "&Save/Export…"), QKeySequence::Save, {{P::File, 0, 3}}, {}, {A::Save},
         [](Command_Window& w) { w.Operation_Save(); }, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {"menuExportRegions", QT_TRANSLATE_NOOP("QObject", "Export Re&gions…"), {}, {{P::File, 0, 4}}, {}, {A::Save}, Export_Regions},
        {"btnSave", QT_TRANSLATE_NOOP("QObject", "Save"), {}, {{P::Toolbar, 0, 1}}, {"document-save-as", S::SP_DialogSaveButton}, {A::Save},
         [](Command_Window& w) { w.OnToolbarSave(); }},
        // Ctrl+W and Ctrl+Q as on the Linux desktops, whatever the platform's own scheme
        // gives (it may leave Quit without a key, or close with Ctrl+F4).
        {"menuClose", QT_TRANSLATE_NOOP("QObject", "&Close"), Qt::CTRL | Qt::Key_W, {{P::File, 1, 0}}, {}, {}, App::Close},
        {"OnMenuQuit", QT_TRANSLATE_NOOP("QObject", "&Quit"), Qt::CTRL | Qt::Key_Q, {{P::File, 1, 1}}, {}, {}, App::Quit},

        // Edit.
        {"undo", QT_TRANSLATE_NOOP("QObject", "&Undo"), QKeySequence::Undo, {{P::Edit, 0, 0}, {P::Toolbar, 1, 0}},
         {"edit-undo", S::SP_ArrowBack, "btnUndo", QT_TRANSLATE_NOOP("QObject", "Undo")}, {A::Undo, false, History_Need::Earlier_Entry}, Undo},
        {"redo", QT_TRANSLATE_NOOP("QObject", "&Redo"), QKeySequence::Redo, {{P::Edit, 0, 1}, {P::Toolbar, 1, 1}},
         {"edit-redo", S::SP_ArrowForward, "btnRedo", QT_TRANSLATE_NOOP("QObject", "Redo")}, {A::Redo, false, History_Need::Later_Entry}, Redo},
        {"cut", QT_TRANSLATE_NOOP("QObject", "Cu&t"), QKeySequence::Cut, {{P::Edit, 1, 0}, {P::Toolbar, 1, 3}},
         {"edit-cut", S::SP_DialogDiscardButton, "btnCut", QT_TRANSLATE_NOOP("QObject", "Cut")}, {A::Cut, With_Selection}, Operation_Cut},
        {"copy", QT_TRANSLATE_NOOP("QObject", "&Copy"), QKeySequence::Copy, {{P::Edit, 1, 1}, {P::Toolbar, 1, 2}},
         {"edit-copy", S::SP_FileDialogNewFolder, "btnCopy", QT_TRANSLATE_NOOP("QObject", "Copy")}, {A::Copy, With_Selection}, Operation_Copy},
        {"paste", QT_TRANSLATE_NOOP("QObject", "&Paste…"), QKeySequence::Paste, {{P::Edit, 1, 2}, {P::Toolbar, 1, 4}},
         {"edit-paste", S::SP_DialogApplyButton, "btnPaste", QT_TRANSLATE_NOOP("QObject", "Paste")}, {A::Paste},
         [](Command_Window& w) { w.Operation_Paste(); }},
        {"delete", QT_TRANSLATE_NOOP("QObject", "&Delete"), QKeySequence::Delete, {{P::Edit, 1, 3}, {P::Toolbar, 1, 5}},
         {"edit-delete", S::SP_TrashIcon, "btnDelete", QT_TRANSLATE_NOOP("QObject", "Delete")}, {A::Delete, With_Selection}, Operation_Delete},
        {"btnTools", QT_TRANSLATE_NOOP("QObject", "Tools"), {}, {{P::Toolbar, 1, 6}}, {"applications-utilities", S::SP_FileDialogDetailedView},
         {A::Tools}, [](Command_Window& w) { Show_Menu(w, P::Tools); }},
        {"selectAll", QT_TRANSLATE_NOOP("QObject", "Select &All"), QKeySequence::SelectAll, {{P::Edit, 2, 0}}, {}, {}, Select_All},
        // Shift+Ctrl+R: R for range, and Ctrl+R alone is Replace or Reload on the desktops.
        {"selectRange", QT_TRANSLATE_NOOP("QObject", "Select Ra&nge…"), Qt::CTRL | Qt::SHIFT | Qt::Key_R, {{P::Edit, 2, 1}}, {}, {}, Select_Range},

        // The keys that move the play position, and with Shift extend the selection to it.
        {"menuPositionToStart", QT_TRANSLATE_NOOP("QObject", "Go to &Start"), Qt::Key_Home, {{P::Play_Position, 0, 0}}, {}, {},
         Move<Position_Step::To_Start, false>},
        {"menuPositionToEnd", QT_TRANSLATE_NOOP("QObject", "Go to &End"), Qt::Key_End, {{P::Play_Position, 0, 1}}, {}, {},
         Move<Position_Step::To_End, false>},
        {"menuPositionBack", QT_TRANSLATE_NOOP("QObject", "&Back One Second"), Qt::Key_Left, {{P::Play_Position, 0, 2}}, {}, {},
         Move<Position_Step::Back, false>},
        {"menuPositionForward", QT_TRANSLATE_NOOP("QObject", "&Forward One Second"), Qt::Key_Right, {{P::Play_Position, 0, 3}}, {}, {},
         Move<Position_Step::Forward, false>},
        {"menuExtendPositionToStart", QT_TRANSLATE_NOOP("QObject", "Extend Selection to Start"), Qt::SHIFT | Qt::Key_Home,
         {{P::Play_Position, 1, 0}}, {}, {}, Move<Position_Step::To_Start, true>},
        {"menuExtendPositionToEnd", QT_TRANSLATE_NOOP("QObject", "Extend Selection to End"), Qt::SHIFT | Qt::Key_End, {{P::Play_Position, 1, 1}},
         {}, {}, Move<Position_Step::To_End, true>},
        {"menuExtendPositionBack", QT_TRANSLATE_NOOP("QObject", "Extend Selection Back One Second"), Qt::SHIFT | Qt::Key_Left,
         {{P::Play_Position, 1, 2}}, {}, {}, Move<Position_Step::Back, true>},
        {"menuExtendPositionForward", QT_TRANSLATE_NOOP("QObject", "Extend Selection Forward One Second"), Qt::SHIFT | Qt::Key_Right,
         {{P::Play_Position, 1, 3}}, {}, {}, Move<Position_Step::Forward, true>},

        // Named markers: M sets one at the play position; with Ctrl the position keys jump
        // between them.
        {"menuAddMarker", QT_TRANSLATE_NOOP("QObject", "Add &Marker"), Qt::Key_M, {{P::Edit, 3, 0}}, {}, {}, Add_Named_Marker},
        {"menuRenameMarker", QT_TRANSLATE_NOOP("QObject", "Rename Mar&ker…"), {}, {{P::Edit, 3, 1}}, {}, {}, Rename_Marker_At_Play_Position},
        {"menuRemoveMarker", QT_TRANSLATE_NOOP("QObject", "Remo&ve Marker"), {}, {{P::Edit, 3, 2}}, {}, {}, Remove_Marker_At_Play_Position},
        {"menuPositionToFirstMarker", QT_TRANSLATE_NOOP("QObject", "Go to First Marker"), Qt::CTRL | Qt::Key_Home,
         {{P::Play_Position, 2, 0}}, {}, {}, Jump<Marker_Jump::First>},
        {"menuPositionToLastMarker", QT_TRANSLATE_NOOP("QObject", "Go to Last Marker"), Qt::CTRL | Qt::Key_End,
         {{P::Play_Position, 2, 1}}, {}, {}, Jump<Marker_Jump::Last>},
        {"menuPositionToPreviousMarker", QT_TRANSLATE_NOOP("QObject", "Go to Previous Marker"), Qt::CTRL | Qt::Key_Left,
         {{P::Play_Position, 2, 2}}, {}, {}, Jump<Marker_Jump::Previous>},
        {"menuPositionToNextMarker", QT_TRANSLATE_NOOP("QObject", "Go to Next Marker"), Qt::CTRL | Qt::Key_Right,
         {{P::Play_Position, 2, 3}}, {}, {}, Jump<Marker_Jump::Next>},

        // View.
        {"menuZoomIn", QT_TRANSLATE_NOOP("QObject", "Zoom &In"), QKeySequence::ZoomIn, {{P::View, 0, 0}, {P::Toolbar, 3, 0}},
         {"zoom-in", S::SP_ArrowUp, "btnZoomPlus", QT_TRANSLATE_NOOP("QObject", "Zoom In")}, {A::Zoom_In},
         [](Command_Window& w) { w.OnToolbarZoomPlus(); }},
        {"menuZoomOut", QT_TRANSLATE_NOOP("QObject", "Zoom &Out"), QKeySequence::ZoomOut, {{P::View, 0, 1}, {P::Toolbar, 3, 1}},
         {"zoom-out", S::SP_ArrowDown, "btnZoomMinus", QT_TRANSLATE_NOOP("QObject", "Zoom Out")}, {A::Zoom_Out},
         [](Command_Window& w) { w.OnToolbarZoomMinus(); }},
        {"menuZoomToSelection", QT_TRANSLATE_NOOP("QObject", "Zoom to &Selection"), Qt::CTRL | Qt::Key_E, {{P::View, 0, 2}}, {}, {A::Zoom_In},
         [](Command_Window& w) { w.OnMenuZoomToSelection(); }},
        {"menuFitTrack", QT_TRANSLATE_NOOP("QObject", "&Fit Track"), Qt::CTRL | Qt::Key_F, {{P::View, 0, 3}}, {}, {A::Zoom_Out},
         [](Command_Window& w) { w.OnMenuFitTrack(); }},
        {"changeColor", QT_TRANSLATE_NOOP("QObject", "Waveform &Colour…"), {}, {{P::View, 1, 0}}, {}, {},
         [](Command_Window& w) { w.OnMenuWaveformColour(); }},
        // View > Amplitude: the scale of the waveform's height and its vertical zoom.
        {"menuAmplitudeLinear", QT_TRANSLATE_NOOP("QObject", "&Linear"), {}, {{P::Amplitude, 0, 0}}, {}, {},
         [](Command_Window& w) { w.Show_Amplitude_In_Decibels(false); }, {},
         [](const Command_Window& w) { return !w.Shows_Amplitude_In_Decibels(); }},
        {"menuAmplitudeDecibels", QT_TRANSLATE_NOOP("QObject", "&Decibels"), {}, {{P::Amplitude, 0, 1}}, {}, {},
         [](Command_Window& w) { w.Show_Amplitude_In_Decibels(true); }, {},
         [](const Command_Window& w) { return w.Shows_Amplitude_In_Decibels(); }},
        {"menuZoomInVertically", QT_TRANSLATE_NOOP("QObject", "Zoom &In Vertically"), Qt::CTRL | Qt::Key_Up, {{P::Amplitude, 1, 0}}, {}, {},
         [](Command_Window& w) { w.Zoom_Vertically(1); }},
        {"menuZoomOutVertically", QT_TRANSLATE_NOOP("QObject", "Zoom &Out Vertically"), Qt::CTRL | Qt::Key_Down, {{P::Amplitude, 1, 1}}, {},
         {}, [](Command_Window& w) { w.Zoom_Vertically(-1); }},
        {"menuResetVerticalZoom", QT_TRANSLATE_NOOP("QObject", "&Reset Vertical Zoom"), Qt::CTRL | Qt::Key_0, {{P::Amplitude, 1, 2}}, {}, {},
         [](Command_Window& w) { w.Reset_Vertical_Zoom(); }},
        // What the view draws, one of the two (checkable as a pair).
        {"menuViewWaveform", QT_TRANSLATE_NOOP("QObject", "&Waveform"), {}, {{P::View, 2, 0}}, {}, {},
         [](Command_Window& w) { w.Show_Spectrogram(false); }, {}, [](const Command_Window& w) { return !w.Shows_Spectrogram(); }},
        {"menuViewSpectrogram", QT_TRANSLATE_NOOP("QObject", "S&pectrogram"), {}, {{P::View, 2, 1}}, {}, {},
         [](Command_Window& w) { w.Show_Spectrogram(true); }, {}, [](const Command_Window& w) { return w.Shows_Spectrogram(); }},

        // Paste, mix or insert silence at a place: the Paste pop-up; the silence entries
        // are also the Tools menu's.
        {"OnPopupMenuPasteAtStart", QT_TRANSLATE_NOOP("QObject", "Paste at Start"), {}, {{P::Paste_Popup, 0, 0}}, {}, {}, OnPopupMenuPasteAtStart},
        {"OnPopupMenuPasteAtCurrentPosition", QT_TRANSLATE_NOOP("QObject", "Paste at Play Position"), {}, {{P::Paste_Popup, 0, 1}}, {}, {},
         OnPopupMenuPasteAtCurrentPosition},
        {"OnPopupMenuPasteAtStartOfSelection", QT_TRANSLATE_NOOP("QObject", "Paste at Start of Selection"), {}, {{P::Paste_Popup, 0, 2}}, {}, {},
         OnPopupMenuPasteAtStartOfSelection},
        {"OnPopupMenuPasteAtEndOfSelection", QT_TRANSLATE_NOOP("QObject", "Paste at End of Selection"), {}, {{P::Paste_Popup, 0, 3}}, {}, {},
         OnPopupMenuPasteAtEndOfSelection},
        {"OnPopupMenuPasteAtEnd", QT_TRANSLATE_NOOP("QObject", "Paste at End"), {}, {{P::Paste_Popup, 0, 4}}, {}, {}, OnPopupMenuPasteAtEnd},
        {"OnPopupPasteMixingAtStart", QT_TRANSLATE_NOOP("QObject", "Mix at Start"), {}, {{P::Paste_Popup, 1, 0}}, {}, {}, OnPopupPasteMixingAtStart},
        {"OnPopupPasteMixingAtCurrentPosition", QT_TRANSLATE_NOOP("QObject", "Mix at Play Position"), {}, {{P::Paste_Popup, 1, 1}}, {}, {},
         OnPopupPasteMixingAtCurrentPosition},
        {"OnPopupPasteMixingAtStartOfSelection", QT_TRANSLATE_NOOP("QObject", "Mix at Start of Selection"), {}, {{P::Paste_Popup, 1, 2}}, {}, {},
         OnPopupPasteMixingAtStartOfSelection},
        {"OnPopupPasteMixingAtEndOfSelection", QT_TRANSLATE_NOOP("QObject", "Mix at End of Selection"), {}, {{P::Paste_Popup, 1, 3}}, {}, {},
         OnPopupPasteMixingAtEndOfSelection},
        {"OnPopupSilenceInsertAtStart", QT_TRANSLATE_NOOP("QObject", "Insert Silence at Start"), {}, {{P::Paste_Popup, 2, 0}, {P::Silence, 0, 0}},
         {}, {}, OnPopupSilenceInsertAtStart},
        {"OnPopupSilenceInsertAtCurrentPosition", QT_TRANSLATE_NOOP("QObject", "Insert Silence at Play Position"), {},
         {{P::Paste_Popup, 2, 1}, {P::Silence, 0, 1}}, {}, {}, OnPopupSilenceInsertAtCurrentPosition},
        {"OnPopupSilenceInsertAtEnd", QT_TRANSLATE_NOOP("QObject", "Insert Silence at End"), {}, {{P::Paste_Popup, 2, 2}, {P::Silence, 0, 2}}, {},
         {}, OnPopupSilenceInsertAtEnd},
        {"OnPopupSilenceSelection", QT_TRANSLATE_NOOP("QObject", "Silence the Selection"), {}, {{P::Paste_Popup, 2, 3}, {P::Silence, 0, 3}}, {},
         {}, OnPopupSilenceSelection},

        // Tools (the effects come from their catalogue). Noise reduction learns from the
        // selection but changes the whole track.
        {"OnPopupNoiseReduction", QT_TRANSLATE_NOOP("QObject", "Noise Reduction…"), {}, {{P::Tools, 1, 0}}, {}, {}, OnPopupNoiseReduction},
        {"OnPopupLoudness", QT_TRANSLATE_NOOP("QObject", "Loudness…"), {}, {{P::Tools, 1, 1}}, {}, {}, OnPopupLoudness},
        {"OnPopupSplit2PartsCurrentPosition", QT_TRANSLATE_NOOP("QObject", "Split in Two at the Play Position"), {}, {{P::Split, 0, 0}}, {}, {},
         OnPopupSplit2PartsCurrentPosition},
        {"OnPopupSplit3PartsBeforeSelectionAfter", QT_TRANSLATE_NOOP("QObject", "Split in Three at the Selection"), {}, {{P::Split, 0, 1}}, {}, {},
         OnPopupSplit3PartsBeforeSelectionAfter},
        {"OnPopupSplitOnSilence", QT_TRANSLATE_NOOP("QObject", "Split on Silence…"), {}, {{P::Split, 0, 2}}, {}, {}, OnPopupSplitOnSilence},
        {"splitAtMarkers", QT_TRANSLATE_NOOP("QObject", "Split at Markers"), {}, {{P::Split, 0, 3}}, {}, {}, Split_At_Markers},
        // The repairs come from their catalogue: each on the selection, or the whole track without one.
        {"OnPopupRemoveClicks", QT_TRANSLATE_NOOP("QObject", "Remove Clicks…"), {}, {{P::Repair, 0, 0}}, {}, {},
         [](Track_Model& t) { Apply_Catalogue_Entry_To_Selection_Or_Track(t, QStringLiteral("OnPopupRemoveClicks")); }},
        {"OnPopupRemoveClipping", QT_TRANSLATE_NOOP("QObject", "Remove Clipping…"), {}, {{P::Repair, 0, 1}}, {}, {},
         [](Track_Model& t) { Apply_Catalogue_Entry_To_Selection_Or_Track(t, QStringLiteral("OnPopupRemoveClipping")); }},

        // Playback and recording. Play offers where to start from, or goes on after a pause.
        {"btnPlay", QT_TRANSLATE_NOOP("QObject", "Play"), {}, {{P::Toolbar, 2, 0}}, {"media-playback-start", S::SP_MediaPlay}, {A::Play},
         [](Command_Window& w) { w.OnToolbarPlay(); }},
        {"OnPopupMenuPlayFromStart", QT_TRANSLATE_NOOP("QObject", "Play from Start"), {}, {{P::Play_Popup, 0, 0}, {P::Play, 0, 0}}, {}, {A::Play},
         [](Command_Window& w) { w.OnPopupMenuPlayFromStart(); }},
        {"OnPopupMenuPlayFromCurrentPosition", QT_TRANSLATE_NOOP("QObject", "Play from Current Position"), {},
         {{P::Play_Popup, 0, 1}, {P::Play, 0, 1}}, {}, {A::Play},
         [](Command_Window& w) { w.OnPopupMenuPlayFromCurrentPosition(); }},
        {"OnPopupMenuPlaySelection", QT_TRANSLATE_NOOP("QObject", "Play Selection"), {}, {{P::Play_Popup, 0, 2}, {P::Play, 0, 2}}, {}, {A::Play},
         [](Command_Window& w) { w.OnPopupMenuPlaySelection(); }},
        {"btnRecord", QT_TRANSLATE_NOOP("QObject", "Record"), {}, {{P::Toolbar, 2, 1}, {P::Play, 1, 2}}, {"media-record", S::SP_DialogNoButton},
         {A::Record}, [](Command_Window& w) { w.OnToolbarRecord(); }},
        {"btnPause", QT_TRANSLATE_NOOP("QObject", "Pause"), {}, {{P::Toolbar, 2, 2}, {P::Play, 1, 0}},
         {"media-playback-pause", S::SP_MediaPause}, {A::Pause}, [](Command_Window& w) { w.OnToolbarPause(); }},
        {"btnStop", QT_TRANSLATE_NOOP("QObject", "Stop"), {}, {{P::Toolbar, 2, 3}, {P::Play, 1, 1}}, {"media-playback-stop", S::SP_MediaStop},
         {A::Stop}, [](Command_Window& w) { w.OnToolbarStop(); }},
        {"menuPlayStop", QT_TRANSLATE_NOOP("QObject", "Play or Stop"), Qt::Key_Space, {{P::Play, 1, 3}}, {}, {},
         [](Command_Window& w) { w.Play_Or_Stop(); }},
        {"btnSoundPreferences", QT_TRANSLATE_NOOP("QObject", "Sound Preferences"), {}, {{P::Toolbar, 2, 4}, {P::Play, 2, 0}},
         {"audio-volume-high", S::SP_MediaVolume}, {A::Sound_Preferences},
         [](Command_Window& w) { w.OnToolbarSoundPreferences(); }},

        // Window and Help.
        {"OnMenuMixer", QT_TRANSLATE_NOOP("QObject", "&Mixer…"), {}, {{P::Window, 0, 0}}, {}, {}, App::Mixer},
        {"menuHelp", QT_TRANSLATE_NOOP("QObject", "Tarnvale &Help"), QKeySequence::HelpContents, {{P::Help, 0, 0}}, {}, {}, App::Help},
        {"OnMenuAppHomePage", QT_TRANSLATE_NOOP("QObject", "Tarnvale H&ome Page"), {}, {{P::Help, 1, 0}}, {}, {}, App::Home_Page},
        {"OnMenuCompanyHomePage", QT_TRANSLATE_NOOP("QObject", "&Maker's Home Page"), {}, {{P::Help, 1, 1}}, {}, {}, App::Maker_Home_Page},
        {"OnMenuPrivacyPolicy", QT_TRANSLATE_NOOP("QObject", "&Privacy Policy"), {}, {{P::Help, 1, 2}}, {}, {}, App::Privacy_Policy},
        {"OnMenuSubmitTicket", QT_TRANSLATE_NOOP("QObject", "&Send a Support Request"), {}, {{P::Help, 1, 3}}, {}, {}, App::Support_Request},
        {"menuAbout", QT_TRANSLATE_NOOP("QObject", "&About Tarnvale"), {}, {{P::Help, 2, 0}}, {}, {}, App::About},
    };
    // Returned by reference so that all callers see the same rows. The toolbar registers btnRecord
    // under its row's address, and when the Play menu comes to the spot {P::Play, 1, 2}, Entry
    // finds that action again. With a copy the addresses would differ and the menu would get a
    // second Record action. The texts are still untranslated here; they are translated as the
    // actions are made, so a translator must be installed before a window's Command_Actions is.
    return table;
}

// Apart from the toolbar and the menu bar, a place is shown only if it has a row here: a command
// whose spot names a place without one appears nowhere, and nothing reports it. Each place has one
// row, as m_Menus keeps one menu per place. Rows with `popup` set are built by the constructor of
// Command_Actions, in this order; the others are built when the menu that holds them is filled, or
// by Build_Menu_Bar. A row with neither a spot nor `popup` would never be built.
const std::vector<Menu_Row>& Menu_Table()
{
    // Fields in order: place, object name, title, spot, popup, section headings, enabling rule.
    // The spots share their numbering with the command table: File's commands use orders 0, 1, 3
    // and 4 of group 0, and Open Recent takes the free 2, between Open and Save. A submenu can
    // also share a group with commands at its end, as Amplitude does at order 4 in View. Only
    // Paste has headings, three for its groups 0 to 2; a command in a group 3 there would need a
    // fourth, because Fill uses the group number as the index.
    static const std::vector<Menu_Row> table = {
        {P::Play_Popup, "popupMenuPlay", QT_TRANSLATE_NOOP("QObject", "Play"), {}, true, {}, {}},
        {P::Paste_Popup, "popupMenuPaste", QT_TRANSLATE_NOOP("QObject", "Paste"), {}, true, {QT_TRANSLATE_NOOP("QObject", "Insert"), QT_TRANSLATE_NOOP("QObject", "Mix"), QT_TRANSLATE_NOOP("QObject", "Silence")}, {}},
        // The Tools pop-up of the toolbar is also the menu bar's Tools menu.
        {P::Tools, "popupMenuTools", QT_TRANSLATE_NOOP("QObject", "&Tools"), Spot{P::Menu_Bar, 0, 3}, true, {}, {A::Tools}},
        // The effects fill these two from their catalogue.
        {P::Whole_Track, "menuToolsWholeTrack", QT_TRANSLATE_NOOP("QObject", "Whole Track"), Spot{P::Tools, 0, 0}, false, {}, {}},
        {P::Selection, "menuToolsSelection", QT_TRANSLATE_NOOP("QObject", "Selection"), Spot{P::Tools, 0, 1}, false, {}, {}},
        {P::Silence, "menuToolsSilence", QT_TRANSLATE_NOOP("QObject", "Si&lence"), Spot{P::Tools, 2, 0}, false, {}, {}},
        {P::Split, "menuSplit", QT_TRANSLATE_NOOP("QObject", "S&plit"), Spot{P::Tools, 2, 1}, false, {}, {}},
        {P::Repair, "menuRepair", QT_TRANSLATE_NOOP("QObject", "&Repair"), Spot{P::Tools, 2, 2}, false, {}, {}},
        {P::File, "fileMenu", QT_TRANSLATE_NOOP("QObject", "&File"), Spot{P::Menu_Bar, 0, 0}, false, {}, {}},
        // The application lists the sources opened last.
        {P::Open_Recent, "menuOpenRecent", QT_TRANSLATE_NOOP("QObject", "Open &Recent"), Spot{P::File, 0, 2}, false, {}, {}},
        {P::Edit, "editMenu", QT_TRANSLATE_NOOP("QObject", "&Edit"), Spot{P::Menu_Bar, 0, 1}, false, {}, {}},
        {P::Play_Position, "menuPlayPosition", QT_TRANSLATE_NOOP("QObject", "Play P&osition"), Spot{P::Edit, 2, 2}, false, {}, {}},
        {P::View, "viewMenu", QT_TRANSLATE_NOOP("QObject", "&View"), Spot{P::Menu_Bar, 0, 2}, false, {}, {}},
        {P::Amplitude, "menuAmplitude", QT_TRANSLATE_NOOP("QObject", "&Amplitude"), Spot{P::View, 0, 4}, false, {}, {}},
        {P::Play, "playMenu", QT_TRANSLATE_NOOP("QObject", "&Play"), Spot{P::Menu_Bar, 0, 4}, false, {}, {}},
        // The application lists the open windows below the Window menu's entries.
        {P::Window, "windowMenu", QT_TRANSLATE_NOOP("QObject", "&Window"), Spot{P::Menu_Bar, 0, 5}, false, {}, {}},
        {P::Help, "helpMenu", QT_TRANSLATE_NOOP("QObject", "&Help"), Spot{P::Menu_Bar, 0, 6}, false, {}, {}},
    };
    // Also a reference, because Items_Of and Menu_Of hand out pointers and references to these
    // rows, which would dangle if each call returned a copy. Whole Track, Selection and Open
    // Recent have no spots in the command table, so Fill leaves them empty and their entries are
    // added afterwards. The first two must stay inside a pop-up, as they do under Tools: the
    // constructor adds the effects right after building the pop-ups and takes both menus to exist.
    return table;
}

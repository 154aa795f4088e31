// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "mixer/Object_Audio_Track.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <memory>

class Track_Model;
class QAction;
class QLineEdit;
class QTableWidget;
class Sound_Player;

// The mixer: one row per open track with a start offset in whole seconds, laid end to
// end at first. The user reorders, removes and previews rows, sets offsets and mixes;
// ten seconds after a mix the window ends itself with bOK true and the mix in the
// application's s_Mixed_WAV_File.
class Window_Multiple_Tracks : public QDialog {
    Q_OBJECT
public:
    explicit Window_Multiple_Tracks(QWidget* parent = nullptr);
    ~Window_Multiple_Tracks() override;

    // The open documents' tracks that hold audio, in the order the mixer lists them.
    static QList<Track_Model*> Open_Tracks();
    static QString Get_Time_String_From_Seconds(float seconds);

    void Refresh_List();
    void Refresh_Table();
    void Chosen_Row_Changed();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnMoveUp();
    void OnMoveDown();
    void OnRemove();
    void OnRefresh() { Refresh_List(); }
    void OnUpdatePosition();
    void OnMix();
    void TimerCloseWindowOKRoutine();

    bool bOK = false;
    QList<Object_Audio_Track> arrayTracks;
    QTableWidget* tableAudioTracks = nullptr;
    std::unique_ptr<Sound_Player> sound;
    quint64 Status_Play = 0;   // 0 nothing played yet, 1 playing, 2 paused, 3 stopped
    QAction* btnPlay = nullptr;
    QAction* btnPause = nullptr;
    QAction* btnStop = nullptr;
    QLineEdit* textPosition = nullptr;
    qint64 u_Current_Index_Selected = -1;
    QTimer timerCloseWindowOK;

public slots:
    void done(int code) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Reload_Table();
    void Forget_Chosen_Row();
    // The preview's state (Status_Play) and its buttons, as a document's transport has them.
    void Show_Preview_State(quint64 status);
    void Preview_Finished();
    void Move_Chosen_Row(int step);
};

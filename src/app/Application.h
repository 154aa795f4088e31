// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Document_Host.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QSet>
#include <QUrl>

#include <memory>
#include <optional>

class QMenu;
class Document;
class Instance_Channel;
class Termination_Signals;
struct Recovered_Track;

// The application shell: start-up, the paths every document shares, the clipboard
// file, the queue of generated documents, and the
// application-level menu commands. It answers what every document asks of its host.
class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;
    static Application& Instance();

    // Before anything else: a live editor on the same working folder takes the files
    // (none: a new document) and this start ends there.
    enum class Joining { Alone, Handed_Over, Failed };
    Joining Join_Running_Editor(const QStringList& files);
    // Files named at start that really lie in the working folder (at any depth, or
    // reached through a link) are copied out of it before it is emptied; returns the
    // paths to open instead, and says where each went. A file that cannot be copied out
    // is named, and the start ends before anything is removed.
    QStringList Rescue_From_Working_Folder(const QStringList& files, QStringList& notices) const;

    void Begin_Start_Up();
    // The start-up; false when the application cannot run (an alert has been shown).
    bool Start_Up();
    int Exit_Status() const { return m_Exit_Status; }
    // Empties the folder but for the editor's lock and the files in `keep`, never through
    // a link. A folder that is no longer a real folder is left as it is: the editor names
    // it and ends, since it must not work in it either.
    static void Empty_Folder(const QString& folder, const QSet<QString>& keep = {});

    // Menu commands of the application; those of a track are its window's own.
    void OnMenuNew();
    void OnMenuOpen();
    // Asks once about every window with unexported changes, then ends.
    void OnMenuQuit();
    // The end of a normal run: nothing is left to recover.
    void Finish_Normally();
    // From here on SIGTERM and SIGINT cancel the tool run under way and end the main
    // loop without a question; the tracks stay to be recovered at the next start.
    void End_On_Termination_Signals();
    bool Ending_By_Signal() const { return m_Ending_Signal != 0; }
    // The end after the main loop: a normal quit leaves nothing to recover, an end by a
    // signal leaves the journal and the lock, and the status a shell expects.
    [[noreturn]] void Exit_After_Main_Loop(int status);
    void OnMenuAppHomePage();
    void OnMenuCompanyHomePage();
    void OnMenuPrivacyPolicy();
    void OnMenuSubmitTicket();
    // Opens the mixer; a mix it made opens as a new document.
    void OnMenuMixer();

    // Whether a working file must stay on disk: the silent file, the clipboard, the
    // last mix, a queue entry, or an entry of any document's history but `except`'s.
    bool File_Still_Named(const QString& path, const Track_Model* except) const;
    // The open documents' tracks, in creation order.
    static QList<Track_Model*> Document_Tracks();
    // A split's parts or a mix: each opens in a new document, drawn as `source` is.
    void Open_Generated_Documents(const QStringList& paths, const Track_Model& source);
    // Each opens in a new document drawn in `colour`, or is reloaded where it is shown.
    void Open_Generated_Documents(const QStringList& paths, const QColor& colour);
    void Open_In_New_Documents(const QStringList& paths);

    QString s_Output_Folder;
    QString s_Sox_Path;
    QString s_FFmpeg_Path;
    QString s_Silence_WAV_Path;
    QUrl s_Silence_WAV_URL;
    quint64 u_Current_ID = 0;
    QString s_Copied_WAV_File;
    QString s_Mixed_WAV_File;
    bool b_Starting = false;
    quint64 u_Doc_Index = 0;
    QStringList array_Pre_Generated_Docs;
    QPointer<QMenu> fileMenu;
    QString s_Title_Bar_Text;

    // Ends the process without running static destructors: Qt Multimedia's PulseAudio
    // engine disconnects from the server without its lock when it is destroyed, which
    // can abort the process at exit. Nothing of ours is left to write by then.
    [[noreturn]] static void Terminate_App(int status = 0);

private:
    static Application* s_Instance;
    // The answers every document asks for, as this application gives them.
    Document_Host m_Host;
    bool Locate_Tools();
    bool Prepare_Working_Folder();
    // The working folder is ready and this editor holds it.
    bool Claim_Working_Folder();
    // Before a command: when the lock went with a removed folder, takes it again and
    // writes the journal; when another editor holds the folder now, says so and ends.
    void Hold_Working_Folder();
    // The tracks of an editor that did not close properly, when the user wants them
    // (none when discarded); nothing when the user did not answer.
    std::optional<QList<Recovered_Track>> Tracks_To_Recover();
    void Open_Recovered(const QList<Recovered_Track>& tracks);
    // Files a later start handed over: opened at once when the start-up is done, kept
    // until then (while it starts or asks about recovery, no new window may open).
    void Open_Requested_Files(const QStringList& files);
    void Open_Handed_Over_Files();
    bool Agrees_To_Quit();
    std::unique_ptr<Instance_Channel> m_Channel;
    QList<QStringList> m_Handed_Over;
    bool m_Started = false;
    std::unique_ptr<Termination_Signals> m_Termination_Signals;
    int m_Ending_Signal = 0;
    int m_Exit_Status = 0;
};

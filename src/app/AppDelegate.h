#pragma once
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QMenu;
class Document;

// The application shell: start-up, the paths every document shares, the clipboard
// file, the open mode of new documents and the queue of generated documents, and the
// application-level menu commands.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate();
    static AppDelegate& Instance();

    void awakeFromNib();
    // The start-up; false when the application cannot run (an alert has been shown).
    bool applicationDidFinishLaunching();
    int Exit_Status() const { return m_Exit_Status; }
    static void RemoveAllContentInFolder(const QString& folder);

    // Menu commands, forwarded to the current document (none open: nothing happens).
    void copy();
    void cut();
    void paste();
    void del();
    void undo();
    void redo();
    void OnMenuNew();
    void openDocument();
    [[noreturn]] void OnMenuQuit();
    void OnMenuAppHomePage();
    void OnMenuCompanyHomePage();
    void OnMenuPrivacyPolicy();
    void OnMenuSubmitTicket();
    void openPreGeneratedDocuments();
    void OnMenuSave();
    // Opens the mixer; a mix it made opens as a new document.
    void OnMultipleTrackConcatenate();

    // Whether a working file must stay on disk: the silent file, the clipboard, the
    // last mix, a queue entry, or an entry of any document's history but `except`'s.
    bool File_Still_Named(const QString& path, const Document* except) const;

    QString s_Output_Folder;
    QString sSoxPath;
    QString sFFmpegPath;
    QString sSilenceWavPath;
    QUrl sSilenceWavURL;
    quint64 u_Current_ID = 0;
    QString s_Copied_WAV_File;
    QString s_Mixed_WAV_File;
    quint64 u_Open_New_Document = 0;
    bool b_Starting = false;
    quint64 u_Doc_Index = 0;
    QStringList array_Pre_Generated_Docs;
    quint64 u_Pre_Generated_Docs_Index = 0;
    QColor color_Pre_Generated_Docs = QColor::fromRgbF(0, 1, 0, 1);
    QPointer<QMenu> fileMenu;
    QString s_Title_Bar_Text;

    // Ends the process without running static destructors: Qt Multimedia's PulseAudio
    // engine disconnects from the server without its lock when it is destroyed, which
    // can abort the process at exit. Nothing of ours is left to write by then.
    [[noreturn]] static void Terminate_App(int status = 0);

private:
    bool Locate_Tools();
    int m_Exit_Status = 0;
};

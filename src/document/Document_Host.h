// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMainWindow;
class Track_Model;

// What a document asks of the application it lives in: which working files are still
// named, the clipboard, the queue of generated documents and the silent file. The application fills in every answer when it is made
// (an application made later stands in until it goes); the documents only ask.
struct Document_Host {
    static Document_Host& Instance();

    // Whether a working file must stay on disk: the silent file, the clipboard, the last
    // mix, a queue entry, or an entry of any track's history but `except`'s.
    std::function<bool(const QString& path, const Track_Model* except)> Is_Named;
    // The tracks of the open documents, in the order they were opened.
    std::function<QList<Track_Model*>()> Open_Track_List;

    // The copied audio; empty or gone when nothing was copied.
    std::function<QString()> Clipboard_Path;
    std::function<void(const QString& path)> Set_Clipboard;
    // The mixer's last result, which the new document of the mix shows.
    std::function<void(const QString& path)> Set_Mix;

    // Each file opens in a new document, in order, drawn as `source` is drawn.
    std::function<void(const QStringList& paths, const Track_Model& source)> Show_Generated;
    // Each file opens in a new document, as File > Open would open it.
    std::function<void(const QStringList& paths)> Open_Files;

    // The application still starts up: documents wait until it is done.
    std::function<bool()> Is_Starting;
    // False for a document the start-up does not want (only one is shown then).
    std::function<bool()> Admits_Document;
    std::function<QString()> Silence_File_Path;
    // Lays the application's menus into a new document's window.
    std::function<void(QMainWindow& window)> Furnish;

    // Answers as an application without documents gives them.
    Document_Host();
    // Makes `host` the one the documents ask; the one before comes back when it goes.
    static void Install(Document_Host* host);
    static void Uninstall(Document_Host* host);

private:
    Document_Host* m_Previous = nullptr;
};

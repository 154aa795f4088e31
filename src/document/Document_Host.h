// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QMainWindow;
class Track_Model;

// What a new document shows first when nothing in particular was asked of it.
struct First_Track {
    enum class Kind { Silence, Open_Panel, Generated };
    Kind kind = Kind::Silence;
    QString generated;   // the queue entry, for Generated
};

// What a document asks of the application it lives in: which working files are still
// named, the clipboard, the queue of generated documents, the open mode of new
// documents and the silent file. The application installs itself as the host; one made
// later stands in for it until it goes.
class Document_Host {
public:
    static Document_Host& Instance();

    // Whether a working file must stay on disk: the silent file, the clipboard, the last
    // mix, a queue entry, or an entry of any track's history but `except`'s.
    virtual bool File_Still_Named(const QString& path, const Track_Model* except) const = 0;
    // The tracks of the open documents, in the order they were opened.
    virtual QList<Track_Model*> Open_Tracks() const = 0;

    // The copied audio; empty or gone when nothing was copied.
    virtual QString Clipboard_File() const = 0;
    virtual void Set_Clipboard_File(const QString& path) = 0;
    // The mixer's last result, which the new document of the mix shows.
    virtual void Set_Mixed_File(const QString& path) = 0;

    // Each file opens in a new document, in order, drawn as `source` is drawn.
    virtual void Open_Generated_Documents(const QStringList& paths, const Track_Model& source) = 0;
    // Each file opens in a new document, as File > Open would open it.
    virtual void Open_In_New_Documents(const QStringList& paths) = 0;
    // A new document takes what it shows first: `entry` when it was made for that queue
    // entry, otherwise what the open mode says. Taking it moves the queue on.
    virtual First_Track Take_First_Track(const QString& entry) = 0;
    // The waveform colour of the document the queue's entries came from.
    virtual QColor Generated_Colour() const = 0;

    // The application still starts up: documents wait until it is done.
    virtual bool Starting() const = 0;
    // False for a document the start-up does not want (only one is shown then).
    virtual bool Admits_New_Document() = 0;
    virtual quint64 Next_Document_ID() = 0;
    virtual QString Silence_File() const = 0;
    // Lays the application's menus into a new document's window.
    virtual void Furnish_Window(QMainWindow& window) = 0;

protected:
    Document_Host();
    virtual ~Document_Host();

private:
    Document_Host* m_Previous = nullptr;
};

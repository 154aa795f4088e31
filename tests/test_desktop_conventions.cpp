// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop user expects of the windows: titles that tell them apart and mark
// changes not exported, File > Close and File > Open Recent, the local help page on F1
// with a keys table true to the commands, and About with the versions in use.
#include "Test_Kit.h"

#include "app/About_Dialog.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "app/Recent_Sources.h"
#include "editing/Editing_Commands.h"
#include "media/Export_Dialog.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <map>
#include <set>

namespace {
// Records the URLs the desktop would have opened.
class Url_Recorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must stay a slot of this name: QDesktopServices finds its handler through the meta-object by
    // the name "Record".
    void Record(const QUrl& url) { urls << url; }
};


// The menu as it opens: its entries are renewed then.
QList<QAction*> Opened_Entries(QMenu* menu)
{
    // popup() announces the menu's opening and returns at once, where exec() would wait for a
    // choice, so the entries can be read right after it.
    menu->popup(QPoint(0, 0));
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action;
    menu->hide();
    return entries;
}

// Drops the mnemonic marks, so "&File" compares as "File". The text is taken by value because
// remove() changes it in place.
QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// A file that cannot be opened reads as an empty string, so a search for text in it fails.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The keys a command's shortcut stands for on this platform: every binding of the
// standard key it is, so the page may name the one the Linux desktops use first.
std::set<QString> Bindings_Of(const QKeySequence& shortcut)
{
    // The shortcut itself is in the set from the start, so a command whose keys are no standard
    // key accepts just those keys.
    std::set<QString> keys{shortcut.toString(QKeySequence::PortableText)};
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
        const auto standard = QKeySequence::StandardKey(key);
        // A standard key converts to its primary binding on this platform. When that equals the
        // shortcut, the other bindings of the same standard key are accepted too.
        if (QKeySequence(standard) == shortcut)
            for (const QKeySequence& binding : QKeySequence::keyBindings(standard))
                keys.insert(binding.toString(QKeySequence::PortableText));
    }
    return keys;
}
}  // namespace

class Test_Desktop_Conventions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Song = kit::Make_Wav("song.wav", {"synth", "2", "sine", "440", "vol", "0.5"});
        m_Other = kit::Make_Wav("other.wav", {"synth", "1", "sine", "660", "vol", "0.5"});
    }
    // Qt Test calls this after each test function and each data row, whether it failed or not, so
    // that open documents do not carry over into the next one.
    void cleanup()
    {
        kit::Close_All_Documents();
        kit::Answers().Check_All_Used();
    }

    void titles_name_the_working_file_the_source_and_unexported_changes()
    {
        Document* d = kit::Open_Document(m_Song);
        const QString opened = QFileInfo(d->Track().Current_File()).fileName();
        // windowTitle() returns the "[*]" placeholder as it was set; whether the user sees a mark
        // there depends on isWindowModified(), which is why the two are checked separately.
        QCOMPARE(d->windowTitle(), opened + "[*] — song.wav — Tarnvale");
        QVERIFY(!d->isWindowModified());

        kit::Place(d, 0, 50, 0);
        Operation_Delete(d->Track());
        const QString edited = QFileInfo(d->Track().Current_File()).fileName();
        QVERIFY(edited != opened);
        QCOMPARE(d->windowTitle(), edited + "[*] — song.wav — Tarnvale");
        QVERIFY(d->isWindowModified());

        // The mark follows the state of the track and not the number of commands: undoing back to
        // the opened file clears it, and redoing the edit sets it again.
        d->Track().Operation_Undo();
        QCOMPARE(d->windowTitle(), opened + "[*] — song.wav — Tarnvale");
        QVERIFY(!d->isWindowModified());
        d->Track().Operation_Redo();
        QVERIFY(d->isWindowModified());

        const QString exported = QDir::homePath() + "/song-edited.wav";
        // A file left by an earlier run would let the exists() check below pass without any
        // export.
        QFile::remove(exported);
        // The answers have to be in place before Export_Track(), which does not return until its
        // panel and dialog are done with.
        kit::Answer_Save_Panel(exported);
        kit::Answer_Dialog<Export_Dialog>([](Export_Dialog* dialog) {
            dialog->OnUserOK();
            dialog->OnUserCancel();
        });
        Alert_Catcher success;
        QVERIFY(d->Export_Track());
        QVERIFY(QFileInfo::exists(exported));
        QCOMPARE(d->windowTitle(), edited + "[*] — song.wav — Tarnvale");
        // Exporting clears the mark although the edited working file, and with it the title, stays
        // the same.
        QVERIFY(!d->isWindowModified());

        // A new document has no source file, so its title has one name less than that of an opened
        // one.
        Document* silence = kit::New_Document();
        QCOMPARE(silence->windowTitle(), QString("silence.wav[*] — Tarnvale"));
        QVERIFY(!silence->isWindowModified());
    }

    void close_asks_about_unexported_changes_data()
    {
        // "press" is the button that answers the question, and "closes" tells whether the window
        // goes away after it. The row without changes expects no question at all.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing to export") << false << "" << true;
        QTest::newRow("close without exporting") << true << "Close Without Exporting" << true;
        QTest::newRow("cancel") << true << "Cancel" << false;
    }
    void close_asks_about_unexported_changes()
    {
        QFETCH(bool, changed);
        QFETCH(QString, press);
        QFETCH(bool, closes);
        // The pointer turns null when the document is deleted, which is how the test sees that the
        // window closed; a plain pointer would be left dangling.
        QPointer<Document> d = kit::Open_Shown(m_Song);
        auto* file = d->menuBar()->findChild<QMenu*>("fileMenu");
        QAction* close = d->findChild<QAction*>("menuClose");
        QVERIFY(close && file->actions().contains(close));
        QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        if (changed) {
            kit::Place(d, 0, 50, 0);
            Operation_Delete(d->Track());
            // The command's progress window gives the keyboard back to the window.
            d->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(d), "the window to be active again after the delete");
        }
        // Has to exist before the key press, because the question comes up while the key is being
        // handled.
        Alert_Catcher alerts(QStringList{press});
        QTest::keyClick(d, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(alerts.texts, changed ? QStringList{"Export the changes to song.wav before closing?"} : QStringList());
        // The document may be deleted only once events are processed again, so this waits for it
        // instead of checking at once.
        if (closes)
            QVERIFY2(kit::Wait_For([&d] { return d.isNull(); }), "the window was still open 30 s after Ctrl+W");
        else
            QVERIFY(d && d->isVisible());
    }

    void open_recent_lists_the_last_ten_sources()
    {
        // Tests that ran before this one opened files too, and those would otherwise be in the
        // list.
        Forget_Recent_Sources();
        Document* d = kit::Open_Document(m_Song);
        QCOMPARE(Recent_Sources(), QStringList{QFileInfo(m_Song).absoluteFilePath()});
        // Kept in the user's own settings, where the next start reads them.
        QVERIFY(Read(QDir::homePath() + "/.config/tarnvale/tarnvale.conf").contains("song.wav"));

        QStringList named;
        for (int n = 0; n < 11; ++n) {
            named.prepend(QDir::homePath() + QString("/gone-%1.wav").arg(n));
            Remember_Source(named.first());
        }
        Remember_Source(m_Other);
        named.prepend(QFileInfo(m_Other).absoluteFilePath());
        // Thirteen sources were remembered: song, gone-0 to gone-10, and other. The ten kept are
        // other and then gone-10 down to gone-2, newest first.
        QCOMPARE(Recent_Sources(), named.mid(0, 10));

        auto* recent = d->menuBar()->findChild<QMenu*>("menuOpenRecent");
        QVERIFY(recent);
        QVERIFY(d->menuBar()->findChild<QMenu*>("fileMenu")->actions().contains(recent->menuAction()));
        QList<QAction*> entries = Opened_Entries(recent);
        // Ten sources and the entry that clears the list; Opened_Entries() leaves separators out.
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.first()->text(), QString("other.wav — ~/inputs"));
        QVERIFY(entries.first()->isEnabled());
        QCOMPARE(entries.at(1)->text(), QString("gone-10.wav — ~ (no longer there)"));
        QVERIFY(!entries.at(1)->isEnabled());
        QCOMPARE(entries.last()->objectName(), QString("recentClear"));

        const qsizetype before = Document_Controller::Instance().Documents().size();
        entries.first()->trigger();
        // The new window can be listed before its track is loaded, so both are waited for;
        // Source_Path() is read only after that.
        QVERIFY2(kit::Wait_For([before] {
                     const QList<Document*> open = Document_Controller::Instance().Documents();
                     return open.size() == before + 1 && open.constLast()->Track().Is_Loaded();
                 }),
                 "the chosen recent file did not open in a new window within 30 s");
        QCOMPARE(Document_Controller::Instance().Documents().constLast()->Track().Source_Path(),
                 QFileInfo(m_Other).absoluteFilePath());

        // The entries are renewed at each opening, so the pointers from the earlier opening must
        // not be used any more.
        entries = Opened_Entries(recent);
        entries.last()->trigger();
        QVERIFY(Recent_Sources().isEmpty());
        entries = Opened_Entries(recent);
        // An emptied list still shows two entries, the placeholder and the clearing one, both
        // disabled.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.first()->text(), QString("No Recent Files"));
        QVERIFY(!entries.first()->isEnabled() && !entries.last()->isEnabled());
    }

    void f1_and_the_help_menu_open_the_installed_help_page()
    {
        QVERIFY2(QFileInfo(TARNVALE_HELP_PAGE).isFile(), TARNVALE_HELP_PAGE);
        Url_Recorder recorder;
        // Diverts file URLs to the recorder, so no browser starts during the test. It has to be
        // set before the first key press.
        QDesktopServices::setUrlHandler("file", &recorder, "Record");
        Document* d = kit::Open_Shown(m_Song);
        QTest::keyClick(d, Qt::Key_F1);
        kit::Trigger(d->menuBar()->findChild<QMenu*>("helpMenu"), "menuHelp");
        // The recorder is a local object, so it is taken out again before it goes out of scope.
        QDesktopServices::unsetUrlHandler("file");
        // The canonical path has symbolic links and ".." resolved, and the recorded URLs must
        // equal that form.
        const QUrl page = QUrl::fromLocalFile(QFileInfo(TARNVALE_HELP_PAGE).canonicalFilePath());
        // One URL from F1 and one from the menu entry, so a way that opened nothing, or opened the
        // page twice, fails here.
        QCOMPARE(recorder.urls, (QList<QUrl>{page, page}));
    }

    void the_help_page_is_installed()
    {
        QTemporaryDir prefix;
        QProcess install;
        // Installs into a temporary folder, which is removed with its object at the end of the
        // test, so the system's own folders stay untouched.
        install.start(CMAKE_COMMAND, {"--install", TARNVALE_BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY2(install.waitForFinished(30000), "cmake --install did not end within 30 s");
        QCOMPARE(install.exitCode(), 0);
        QCOMPARE(Read(prefix.filePath("share/tarnvale/help/index.html")), Read(TARNVALE_HELP_PAGE));
    }

    void the_help_page_names_every_menu_and_every_key()
    {
        const QString page = Read(TARNVALE_HELP_PAGE);
        for (const Menu_Row& menu : Menu_Table())
            if (menu.spot && menu.spot->place == Command_Place::Menu_Bar)
                QVERIFY2(page.contains("<dt>" + Plain(menu.title) + "</dt>"), menu.title);

        std::map<QString, QString> listed;   // command -> keys, as the page lists them
        // The first capture is the keys and the second the command; the map is keyed by the
        // command.
        const QRegularExpression row("<tr class=\"key\"><td><kbd>([^<]+)</kbd></td><td>([^<]+)</td></tr>");
        // emplace() reports false for a command that is already there, so a command listed twice
        // fails.
        for (const QRegularExpressionMatch& match : row.globalMatch(page))
            QVERIFY2(listed.emplace(match.captured(2), match.captured(1)).second, qPrintable(match.captured(2)));
        for (const Command_Row& command : Command_Table()) {
            if (command.shortcut.isEmpty())
                continue;
            const QString text = Plain(command.text);
            const auto found = listed.find(text);
            QVERIFY2(found != listed.end(), qPrintable("the keys table leaves out " + text));
            QVERIFY2(Bindings_Of(command.shortcut).count(found->second),
                     qPrintable(text + " is listed with " + found->second + ", not " + command.shortcut.toString()));
            // Matched rows are taken out, so whatever is left after the loop is a row for which no
            // command has keys.
            listed.erase(found);
        }
        if (!listed.empty())
            QFAIL(qPrintable("the keys table lists a command without keys: " + listed.begin()->first));
    }

    void about_names_the_version_licence_website_and_tools()
    {
        // Keeps the first line of the output, drops the program's name before ": " and trims the
        // padding, which leaves the part that begins with "SoX v".
        const QString sox = kit::Run("sox", {"--version"}).section('\n', 0, 0).section(": ", 1).simplified();
        const QString ffmpeg = kit::Run("ffmpeg", {"-version"}).section('\n', 0, 0).section(" Copyright", 0, 0);
        // Makes sure the cuts left real version texts, as finding an empty text in the dialog
        // would prove nothing.
        QVERIFY(sox.startsWith("SoX v") && ffmpeg.startsWith("ffmpeg version "));
        QStringList texts;
        QStringList unnamed;
        bool closeHadFocus = false;
        // The dialog is read while it is open and the results are checked afterwards: a failing
        // QVERIFY in here would return from the lambda alone, not from the test.
        kit::Answer_Dialog<About_Dialog>([&](About_Dialog* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
                if (label->accessibleName().isEmpty())
                    unnamed << label->objectName();
            }
            auto* close = dialog->findChild<QAbstractButton*>("aboutClose");
            // Without a close button this stays false, so the check at the end fails as well.
            closeHadFocus = close && dialog->focusWidget() == close;
            if (close)
                close->click();
        });
        Document* d = kit::Open_Shown(m_Song);
        kit::Trigger(d->menuBar()->findChild<QMenu*>("helpMenu"), "menuAbout");
        const QString all = texts.join('\n');
        QVERIFY2(all.contains(QString("Tarnvale %1").arg(TARNVALE_VERSION)), qPrintable(all));
        QVERIFY2(all.contains("GPL-3.0-or-later"), qPrintable(all));
        QVERIFY2(all.contains(TARNVALE_URL_HOME), qPrintable(all));
        QVERIFY2(all.contains(sox) && all.contains(ffmpeg), qPrintable(all + "\n" + sox + "\n" + ffmpeg));
        // Compared with an empty list, so that a failure prints the object names of the labels
        // lacking an accessible name.
        QCOMPARE(unnamed, QStringList());
        QVERIFY(closeHadFocus);
    }

private:
    // Paths of the two sound files that initTestCase() makes once for all the tests.
    QString m_Song;
    QString m_Other;
};

TARNVALE_TEST_MAIN(Test_Desktop_Conventions)
#include "test_desktop_conventions.moc"

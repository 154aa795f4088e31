// SPDX-License-Identifier: GPL-3.0-or-later
// Tarnvale under a German locale: the translation is complete, the main window, its menus
// and every dialog show no English text left, Qt's own buttons speak German too, and typed
// times, the readout and sizes use the decimal comma.
#include "Test_Kit.h"

#include "app/Document.h"
#include "editing/Window_Select_Range.h"
#include "editing/Window_Silence_Insert.h"
#include "editing/Window_Split_Silence.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Effect_Dialog.h"
#include "effects/Noise_Reduction.h"
#include "effects/Window_Equalizer.h"
#include "effects/Window_Silence_Trim.h"
#include "media/Export_Dialog.h"
#include "mixer/Window_Multiple_Tracks.h"
#include "platform/Translations.h"
#include "tools/Time_Text.h"
#include "views/Track_Readout.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {
// Reads the German translation file into a list of Message and uses it in two ways.
// Every_Message_Is_Translated checks the list itself, while English_Left turns it into patterns
// that the window tests hold against the texts Texts_Of collects from live widgets. A text is
// reported when it matches an English source and no German translation. The remaining tests check
// typed and displayed numbers under the default locale, which initTestCase sets to German before
// any window is made.
struct Message {
    QString source;
    QString translation;
    bool finished = false;
};

// Walks the XML once and fills in the newest Message as its elements arrive. A file that cannot be
// opened gives an empty list, and malformed XML ends the loop with what was read so far.
QList<Message> Read_Translation(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.append(Message{});
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // A finished translation has no type attribute. It has to be read before
            // readElementText, which moves the reader on to the end of the element.
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // The translation of a plural holds child elements, on which readElementText would
            // raise an error and end the parsing. Its forms are picked up by the numerusform
            // branch instead.
            if (!plural)
                messages.last().translation = xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            // Each form of a plural is a translation of the source of its own.
            const QString form = xml.readElementText();
            // The first form fills the message already there. A further one copies it, source and
            // finished flag included, and then replaces the text, so a plural with two forms gives
            // two messages.
            if (!messages.last().translation.isEmpty())
                messages.append(messages.last());
            messages.last().translation = form;
        }
    }
    return messages;
}

// The file is parsed at the first call and kept until the program ends, so the returned reference
// stays valid.
const QList<Message>& Messages()
{
    static const QList<Message> messages = Read_Translation(QStringLiteral(TARNVALE_TRANSLATION_DE));
    return messages;
}

// The texts German writes as English does: names and symbols (the program's name, units,
// the filter's coefficients) and words German uses as they are (effects' names, Album,
// Genre, Name, Format, Linear, Mono, Stereo, Pause, Tempo).
const QStringList Same_In_German = {
    "Tarnvale %1", "%1 Hz (dB)", "%1 h %2 min", "%1 min %2 s", "%1 s", "a0", "a1", "a2", "b0", "b1", "b2",
    "Chorus", "Echo", "Flanger", "Phaser", "Tremolo", "Tempo", "Tempo (%)", "Album", "Genre", "Name", "Format",
    "Linear", "&Linear", "&Amplitude", "Mono", "Stereo", "Pause", "Website", "Position: %1", "Podcast (−16 LUFS)",
    "Streaming (−14 LUFS)",
    // Only names and numbers the program fills in.
    "%1 — %2", "%1 (%2)", "%1 — %2 (%3)", "%1[*] — Tarnvale", "%1[*] — %2 — Tarnvale", "; ", "%1 / %2", "%1: %2",
    "%1, %2", "%1: %2 dBFS", "%1 dB", "%1 kHz", "%1 LUFS", "%1 LU", "%1 dBTP",
};

// Sorting lets a translation change the order: "%1 of %2" and "%2 von %1" both give %1, %2.
// Repeats are kept, so using %1 twice differs from using it once.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// A message as a pattern over what it shows: its placeholders stand for any text, and
// the menus' tooltips show it without its mnemonic.
QRegularExpression Pattern_Of(QString text)
{
    text.remove(QLatin1Char('&'));
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// An English source that German writes differently, as patterns, with their translations.
struct English_Left {
    QList<QRegularExpression> english;
    QList<QRegularExpression> german;

    // Messages whose translation equals the source are left out of the English list, since their
    // text is right in both languages. So are sources without three letters in a row once the
    // placeholders are gone, such as "%1 dB".
    English_Left()
    {
        for (const Message& message : Messages()) {
            QString words = message.source;
            words.remove(QRegularExpression(QStringLiteral("%\\d")));
            // A source that is all placeholders and units would match any text.
            if (message.translation != message.source &&
                words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
                english << Pattern_Of(message.source);
            // Each translation is listed, even one equal to its source, so that a German text
            // which is also the English source of another message is not reported.
            german << Pattern_Of(message.translation);
        }
    }

    // Tells whether a text was left in English. Blank texts and texts that match no English
    // source, such as a bare number, give false.
    bool In(const QString& shown) const
    {
        // Mnemonic marks are removed here as they are in the patterns, so "&Linear" and "Linear"
        // compare alike.
        const QString plain = QString(shown).remove(QLatin1Char('&'));
        if (plain.trimmed().isEmpty())
            return false;
        auto matches = [&plain](const QRegularExpression& p) { return p.match(plain).hasMatch(); };
        return std::any_of(english.begin(), english.end(), matches) &&
               std::none_of(german.begin(), german.end(), matches);
    }
};

// Every text a user or a screen reader meets in a window: titles, labels, buttons, menus,
// actions, tooltips, accessible names and descriptions, list entries and table headers.
QStringList Texts_Of(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns descendants only, so the window is added for its own tooltip and
    // accessible texts.
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << menu->title();
        // The entries are not child widgets, so they are read from the box one by one, not just
        // the current one.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                    texts << header->text();
    }
    // Actions are not widgets, so they need a search of their own. Qt derives the tooltip and icon
    // text from the text where they are not set.
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->iconText();
    return texts;
}

QStringList English_Texts_Of(QWidget* window)
{
    // Built once, at the first call, because it compiles patterns for the whole translation.
    static const English_Left english;
    QStringList left;
    for (const QString& text : Texts_Of(window))
        if (english.In(text))
            left << text;
    // One action can yield the same words as text, tooltip and icon text; the failure message
    // should name them once.
    left.removeDuplicates();
    return left;
}

using Dialog_Maker = std::function<std::unique_ptr<QWidget>()>;
}  // namespace

// Lets the maker be stored as a test data column. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Dialog_Maker)

class Test_Translation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void Every_Message_Is_Translated();
    void Main_Window_Speaks_German();
    void Dialogs_Speak_German_data();
    void Dialogs_Speak_German();
    void Qt_Own_Buttons_Speak_German();
    void Times_And_Sizes_Use_The_Decimal_Comma();
    void Select_Range_Reads_A_Typed_Comma();
    void Readout_Writes_The_Decimal_Comma();
    // Declared last because it changes the default locale, and Qt Test runs the slots in the order
    // of their declaration.
    void English_Stays_As_It_Was();
    void cleanup();
};

// The order matters: the German default locale comes first, then the translations, then the
// application, so that windows are built with both in place.
void Test_Translation::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Load_Translations();
    kit::Start_Application();
}

// Qt Test calls this after each test and each data row, also after a failed check, so documents do
// not carry over into the next one.
void Test_Translation::cleanup()
{
    kit::Close_All_Documents();
}

void Test_Translation::Every_Message_Is_Translated()
{
    // Without this check an unreadable file would give an empty list, and the loop below would
    // pass without checking anything.
    QVERIFY2(Messages().size() > 300, qPrintable(QString("only %1 messages in the translation").arg(Messages().size())));
    for (const Message& message : Messages()) {
        const QString name = '"' + message.source + '"';
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(name + " is not translated"));
        // A translation equal to its source is accepted only if Same_In_German lists it, so a new
        // word shared by both languages has to be added there.
        QVERIFY2(message.translation != message.source || Same_In_German.contains(message.source),
                 qPrintable(name + " is left as it is in English"));
        QVERIFY2(Placeholders(message.translation) == Placeholders(message.source),
                 qPrintable(name + " loses or adds a placeholder: " + message.translation));
        QVERIFY2(message.translation.count('&') == message.source.count('&'),
                 qPrintable(name + " loses or adds a mnemonic: " + message.translation));
        QVERIFY2(message.translation.startsWith(' ') == message.source.startsWith(' ') &&
                     message.translation.endsWith(' ') == message.source.endsWith(' '),
                 qPrintable(name + " does not keep its blanks at the ends, which join it to its neighbours"));
    }
}

void Test_Translation::Main_Window_Speaks_German()
{
    Document* d = kit::New_Document();
    QVERIFY(d);
    const QStringList left = English_Texts_Of(d);
    QVERIFY2(left.isEmpty(), qPrintable("English in the main window: " + left.join(" | ")));
    // And it is German, not empty: the menus and the readout read as translated.
    const QStringList texts = Texts_Of(d);
    // Texts_Of keeps the mnemonic marks, so a menu title has to be given with its ampersand to be
    // found.
    for (const char* german : {"&Datei", "&Bearbeiten", "&Rückgängig", "Stille am Anfang einfügen", "Verstärken…"})
        QVERIFY2(texts.contains(QString::fromUtf8(german)), german);
    // Only the beginning is compared, because the time follows it in the same label.
    QVERIFY2(kit::Readout(d)->labelPosition->text().startsWith(QString::fromUtf8("Wiedergabeposition: ")),
             qPrintable(kit::Readout(d)->labelPosition->text()));
}

// Each row holds a function that makes a dialog, not the dialog itself, so a dialog exists only
// while its own row runs. Entries without a dialog are passed over, and a title found more than
// once is tested once, since it is also the name of the row.
void Test_Translation::Dialogs_Speak_German_data()
{
    QTest::addColumn<Dialog_Maker>("make");
    QStringList names;
    for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
        for (const Catalogue_Entry& entry : *section)
            if (entry.makeDialog && !names.contains(entry.title)) {
                names << entry.title;
                // The maker is copied into the lambda, so the row does not depend on the loop's
                // entry. Its result goes into a unique_ptr, which deletes the dialog after the
                // row.
                const auto make = entry.makeDialog;
                QTest::newRow(qPrintable(entry.title)) << Dialog_Maker([make] { return std::unique_ptr<QWidget>(make({})); });
            }
    QTest::newRow("noise selected") << Dialog_Maker([] { return std::make_unique<Effect_Dialog>(Noise_Selected_Form()); });
    QTest::newRow("noise level") << Dialog_Maker([] { return std::make_unique<Effect_Dialog>(Noise_Level_Form()); });
    QTest::newRow("export") << Dialog_Maker([] { return std::make_unique<Export_Dialog>(); });
    QTest::newRow("select range") << Dialog_Maker([] { return std::make_unique<Window_Select_Range>(10.0, 1.0, 2.0); });
    QTest::newRow("silence insert") << Dialog_Maker([] { return std::make_unique<Window_Silence_Insert>(); });
    QTest::newRow("split on silence") << Dialog_Maker([] { return std::make_unique<Window_Split_Silence>(); });
    QTest::newRow("equalizer") << Dialog_Maker([] { return std::make_unique<Window_Equalizer>(); });
    QTest::newRow("silence trim") << Dialog_Maker([] { return std::make_unique<Window_Silence_Trim>(); });
    QTest::newRow("mixer") << Dialog_Maker([] { return std::make_unique<Window_Multiple_Tracks>(); });
}

void Test_Translation::Dialogs_Speak_German()
{
    QFETCH(Dialog_Maker, make);
    const std::unique_ptr<QWidget> dialog = make();
    // Shown before the texts are collected, so that those set while showing are checked too.
    dialog->show();
    // An empty title would pass the search for English, which skips blank texts, so it is checked
    // separately.
    QVERIFY2(!dialog->windowTitle().isEmpty(), "the dialog has no title");
    const QStringList left = English_Texts_Of(dialog.get());
    QVERIFY2(left.isEmpty(), qPrintable(dialog->objectName() + ": " + left.join(" | ")));
}

void Test_Translation::Qt_Own_Buttons_Speak_German()
{
    Window_Silence_Insert dialog;
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    // The text of a standard button comes from Qt's translation and may hold a mnemonic, which is
    // removed before comparing. The accessible name below must be free of it already.
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->accessibleName(), QString("Abbrechen"));
}

void Test_Translation::Times_And_Sizes_Use_The_Decimal_Comma()
{
    QCOMPARE(Clock_Text(1.5), QString("0:01,500"));
    // 3723.25 s is 1 h 2 min 3.25 s. Only the mark before the milliseconds changes with the
    // locale; the colons stay.
    QCOMPARE(Clock_Text(3723.25), QString("1:02:03,250"));
    double seconds = -1;
    QVERIFY(Seconds_Of_Clock_Text("0,5", &seconds));
    QCOMPARE(seconds, 0.5);
    QVERIFY(Seconds_Of_Clock_Text("1:02,500", &seconds));
    QCOMPARE(seconds, 62.5);
    // The point still reads, as anywhere.
    QVERIFY(Seconds_Of_Clock_Text("2.25", &seconds));
    QCOMPARE(seconds, 2.25);
    // A second comma makes the text invalid; it is not taken as a separator of thousands.
    QVERIFY(!Seconds_Of_Clock_Text("0,5,5", &seconds));
    QCOMPARE(File_Size_Text(10580000), QString("10,09 MB"));
    QCOMPARE(File_Size_Text(209715200), QString("200,00 MB"));
}

void Test_Translation::Select_Range_Reads_A_Typed_Comma()
{
    Document* d = kit::New_Document();
    QVERIFY(d);
    // Stays empty if the dialog is never answered, and then the pattern check below fails.
    QString shownEnd;
    // The answer is set up before the action is triggered, because shownEnd is read right after
    // Trigger returns.
    kit::Answer_Dialog<Window_Select_Range>([&shownEnd](Window_Select_Range* dialog) {
        shownEnd = dialog->textEnd->text();
        // The start is typed as bare seconds and the end as minutes and seconds, so both forms are
        // tried with a comma.
        dialog->textStart->setText("0,5");
        dialog->textEnd->setText("0:02,25");
        dialog->findChild<QPushButton*>("btnOK")->click();
        // If OK refuses the typed times the dialog stays open. Cancel then closes it, and the
        // readout check reports the failure.
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    kit::Trigger(d, "selectRange");
    QVERIFY2(shownEnd.contains(QRegularExpression("^\\d+:\\d\\d,\\d{3}$")), qPrintable("the dialog to show its end with a comma, not " + shownEnd));
    const QString expected = QString::fromUtf8("Auswahl: 0:00,500 bis 0:02,250");
    // Waits for the label instead of reading it once, as the readout may follow the dialog with a
    // delay.
    QVERIFY2(kit::Wait_For([d, expected] { return kit::Readout(d)->labelSelection->text() == expected; }),
             qPrintable("the readout to show the typed range, not " + kit::Readout(d)->labelSelection->text()));
    // 2.25 - 0.5 is 1.75 s.
    QCOMPARE(kit::Readout(d)->labelSelectionLength->text(), QString::fromUtf8("Ausgewählt: 0:01,750"));
}

void Test_Translation::Readout_Writes_The_Decimal_Comma()
{
    Document* d = kit::New_Document();
    QVERIFY(d);
    // The arguments are the play position, the start and end of the selection and the track
    // length, in seconds. The fractions are exact in binary, so the expected milliseconds do not
    // hang on rounding.
    kit::Readout(d)->Show_Track(1.25, 2.5, 4.125, 60);
    QCOMPARE(kit::Readout(d)->labelPosition->text(), QString::fromUtf8("Wiedergabeposition: 0:01,250"));
    QCOMPARE(kit::Readout(d)->labelSelection->text(), QString::fromUtf8("Auswahl: 0:02,500 bis 0:04,125"));
    QCOMPARE(kit::Readout(d)->labelLength->text(), QString::fromUtf8("Länge: 1:00,000"));
}

void Test_Translation::English_Stays_As_It_Was()
{
    // The switch must take effect at once, so the text functions have to ask for the default
    // locale at each call and not keep an earlier one.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(Clock_Text(1.5), QString("0:01.500"));
    double seconds = -1;
    QVERIFY(!Seconds_Of_Clock_Text("0,5", &seconds));
    QCOMPARE(File_Size_Text(10580000), QString("10.09 MB"));
    QCOMPARE(File_Size_Text(500), QString("500.00 bytes"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Clock_Text(3723.25), QString("1:02:03.250"));
    // The product reaches 3,221,225,472 before the division, too much for a signed 32-bit int but
    // not for an unsigned one, hence 1024u. Half of it is 1.5 * 1024³.
    QCOMPARE(File_Size_Text(1024u * 1024 * 1024 * 3 / 2), QString("1.50 GB"));
    // Puts back the locale that initTestCase set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

TARNVALE_TEST_MAIN(Test_Translation)
#include "test_translation.moc"

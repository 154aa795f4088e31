// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and a screen reader's view: Tab alone reaches every control of every window
// and dialog in reading order, as the accessibility tree reports the focus; the waveform
// takes the keyboard, is named for its source and reports the position and the
// selection; an export and a mix are done with keys alone.
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Window_Select_Range.h"
#include "editing/Window_Silence_Insert.h"
#include "editing/Window_Split_Silence.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Effect_Dialog.h"
#include "effects/Noise_Reduction.h"
#include "media/Export_Dialog.h"
#include "mixer/Window_Multiple_Tracks.h"
#include "tools/Time_Text.h"
#include "views/View_Audio_Wave.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

namespace {
// What a screen reader is told has the focus: the accessibility tree's focused
// control under the window.
QObject* Reported_Focus(QWidget* window)
{
    // A table reports its current cell, which is no object of its own.
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(window)->focusChild();
    while (focus && !focus->object())
        focus = focus->parent();
    return focus ? focus->object() : nullptr;
}

QString Said(QObject* object, QAccessible::Text kind)
{
    QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(object);
    return reported ? reported->text(kind) : QStringLiteral("(no accessible interface)");
}

QString Named(QObject* object)
{
    return object->objectName() + QStringLiteral(" \"") + Said(object, QAccessible::Name) + QLatin1Char('"');
}

// The roles of the things a user operates; the parts of a table, a list or a combo box
// are reached through it.
bool Is_Control(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

bool Holds_Its_Parts(QAccessible::Role role)
{
    return Is_Control(role) || role == QAccessible::MenuBar || role == QAccessible::ScrollBar;
}

// Every control the accessibility tree shows under `node` that can be used now.
void Collect_Controls(QAccessibleInterface* node, QList<QObject*>& controls)
{
    const QAccessible::State state = node->state();
    if (state.invisible || state.offscreen)
        return;
    if (Is_Control(node->role()) && !state.disabled && node->object())
        controls << node->object();
    if (Holds_Its_Parts(node->role()))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            Collect_Controls(child, controls);
}

QList<QObject*> Controls_Of(QWidget* window)
{
    QList<QObject*> controls;
    Collect_Controls(QAccessible::queryAccessibleInterface(window), controls);
    return controls;
}

QWidget* Focused()
{
    return QApplication::focusWidget();
}

// Shows the window and gives it the keyboard, as the desktop does when it opens.
bool Show_Active(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window)
           && kit::Wait_For([window] { return Focused() && Focused()->window() == window; });
}

// True when `b` comes after `a` as the window is read: a row further down, or further
// right on the same row.
bool Reads_After(QWidget* a, QWidget* b)
{
    const QRect first(a->mapTo(a->window(), QPoint()), a->size());
    const QRect second(b->mapTo(b->window(), QPoint()), b->size());
    const int middle = second.center().y();
    const bool sameRow = middle >= first.top() && middle <= first.bottom();
    return sameRow ? second.left() > first.left() : middle > first.bottom();
}

// Presses Tab until the focus comes back where it started, as the focus events report
// it; every control of the window must have had the focus, in reading order.
void Check_Tab_Reaches_Every_Control(QWidget* window)
{
    QVERIFY2(Show_Active(window), qPrintable(window->objectName() + " to become the active window"));
    QWidget* start = Focused();
    QVERIFY2(start && start->window() == window, qPrintable(window->objectName() + " has no focus to start from"));
    const QList<QObject*> controls = Controls_Of(window);
    QVERIFY2(controls.size() >= 2, qPrintable(window->objectName()));

    QList<QWidget*> stops;
    for (int press = 0; press <= 2 * controls.size() + 2; ++press) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QWidget* now = Focused();
        QVERIFY2(now && now->window() == window, qPrintable("Tab left " + window->objectName()));
        QVERIFY2(Reported_Focus(window) == now,
                 qPrintable("the accessibility tree does not report the focus on " + Named(now) + " in "
                            + window->objectName()));
        QVERIFY2(!Said(now, QAccessible::Name).isEmpty(), qPrintable(now->objectName() + " has no name"));
        if (now == start)
            break;
        stops << now;
    }
    QVERIFY2(Focused() == start, qPrintable("Tab never came back to " + Named(start) + " in " + window->objectName()
                                            + ": it stays in " + Named(Focused())));
    stops.prepend(start);
    // Tab enters a group of radio buttons at its chosen one; the arrow keys choose another.
    const auto reached = [&stops](QObject* control) {
        auto* radio = qobject_cast<QRadioButton*>(control);
        return stops.contains(control) || (radio && radio->autoExclusive() && std::any_of(stops.cbegin(), stops.cend(), [radio](QWidget* stop) {
                   return qobject_cast<QRadioButton*>(stop) && stop->parentWidget() == radio->parentWidget();
               }));
    };
    for (QObject* control : controls)
        QVERIFY2(reached(control), qPrintable("Tab never reaches " + Named(control) + " in " + window->objectName()));
    for (QWidget* stop : std::as_const(stops))
        QVERIFY2(controls.contains(stop), qPrintable("Tab stops on " + Named(stop) + ", which is no control, in "
                                                     + window->objectName()));
    // From the control read first, each stop reads after the one before.
    const auto first = std::min_element(stops.cbegin(), stops.cend(),
                                        [](QWidget* a, QWidget* b) { return Reads_After(a, b); });
    std::rotate(stops.begin(), stops.begin() + (first - stops.cbegin()), stops.end());
    for (qsizetype i = 1; i < stops.size(); ++i)
        QVERIFY2(Reads_After(stops[i - 1], stops[i]),
                 qPrintable(Named(stops[i]) + " is reached after " + Named(stops[i - 1]) + " in " + window->objectName()
                            + " but is read before it"));
}

using Dialog_Maker = std::function<std::unique_ptr<QDialog>()>;

// A second of a real track, so that the effect dialogs' Preview is a control Tab reaches.
const Preview_Source& Previewable()
{
    static const Preview_Source source{kit::Make_Wav("previewable.wav", {"synth", "1", "sine", "440"}), {0, 44100, 44100}};
    return source;
}

// Every dialog a command asks, by its name.
const std::map<QString, Dialog_Maker>& Dialogs()
{
    static const std::map<QString, Dialog_Maker> dialogs = [] {
        std::map<QString, Dialog_Maker> found{
            {"Window_Ask_Noise_Selected", [] { return std::make_unique<Effect_Dialog>(Noise_Selected_Form()); }},
            {"Window_Noise_Reduction", [] { return std::make_unique<Effect_Dialog>(Noise_Level_Form()); }},
            {"Window_Select_Range", [] { return std::make_unique<Window_Select_Range>(10.0, 2.0, 4.0); }},
            {"Window_Silence_Insert", [] { return std::make_unique<Window_Silence_Insert>(); }},
            {"Window_Split_Silence", [] { return std::make_unique<Window_Split_Silence>(); }},
            {"Export_Dialog", [] { return std::make_unique<Export_Dialog>(); }},
        };
        for (const std::vector<Catalogue_Entry>* section : Catalogue_Sections())
            for (const Catalogue_Entry& entry : *section)
                if (entry.makeDialog) {
                    const auto make = entry.makeDialog;
                    found.emplace(make({})->objectName(),
                                  [make] { return std::unique_ptr<QDialog>(make(Previewable())); });
                }
        return found;
    }();
    return dialogs;
}

// Presses Tab in the active window until the focus is on `wanted`; false when it never is.
bool Tab_To(QWidget* wanted)
{
    for (int press = 0; press < 60 && Focused() != wanted; ++press)
        QTest::keyClick(Focused(), Qt::Key_Tab);
    return Focused() == wanted;
}
}  // namespace

class Test_Keyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kit::Start_Application();
        m_Song = kit::Make_Wav("song.wav", {"synth", "10", "sine", "440", "vol", "0.5"});
        m_Other = kit::Make_Wav("other.wav", {"synth", "4", "sine", "660", "vol", "0.25"});
    }
    void cleanup()
    {
        kit::Answers().Check_All_Used();
        kit::Close_All_Documents();
    }

    void tab_reaches_every_control_of_the_main_window()
    {
        Document* d = kit::Open_Document(m_Song);
        Check_Tab_Reaches_Every_Control(d);
    }

    void tab_reaches_every_control_of_the_mixer()
    {
        kit::Open_Document(m_Song);
        kit::Open_Document(m_Other);
        Window_Multiple_Tracks mixer;
        // With a row chosen, so that its preview can be played.
        mixer.tableAudioTracks->selectRow(0);
        Check_Tab_Reaches_Every_Control(&mixer);
    }

    void tab_reaches_every_control_of_each_dialog_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const auto& [name, make] : Dialogs())
            QTest::newRow(qPrintable(name)) << name;
    }
    void tab_reaches_every_control_of_each_dialog()
    {
        QFETCH(QString, dialog);
        const std::unique_ptr<QDialog> window = Dialogs().at(dialog)();
        QCOMPARE(window->objectName(), dialog);
        Check_Tab_Reaches_Every_Control(window.get());
        window->reject();
    }

    void every_toolbar_command_has_a_menu_entry()
    {
        Document* d = kit::Open_Document(m_Song);
        QStringList inMenus;
        for (QMenu* menu : d->menuBar()->findChildren<QMenu*>())
            for (QAction* entry : menu->actions())
                inMenus << entry->text().remove('&').remove(QStringLiteral("…"));
        for (QToolButton* button : d->findChildren<QToolButton*>()) {
            if (!button->defaultAction() || button->objectName() == "qt_toolbar_ext_button")
                continue;
            const QString text = button->defaultAction()->text().remove('&');
            const bool entered = std::any_of(inMenus.cbegin(), inMenus.cend(),
                                             [&text](const QString& entry) { return entry.startsWith(text); });
            QVERIFY2(entered, qPrintable(text + " is on the toolbar and in no menu"));
        }
    }

    void the_mixer_rows_have_keys_and_a_menu()
    {
        kit::Open_Document(m_Song);
        kit::Open_Document(m_Other);
        kit::Open_Document(m_Song);
        Window_Multiple_Tracks mixer;
        QVERIFY(Show_Active(&mixer));
        QStringList inMenu;
        for (QAction* entry : mixer.tableAudioTracks->actions())
            if (!entry->isSeparator())
                inMenu << entry->objectName();
        QCOMPARE(inMenu, (QStringList{"btnPlay", "btnPause", "btnStop", "btnMoveUp", "btnMoveDown", "btnRemove",
                                      "btnRefresh", "btnMix"}));
        QCOMPARE(mixer.tableAudioTracks->contextMenuPolicy(), Qt::ActionsContextMenu);

        // The keyboard starts on the first row; Down chooses the second.
        QTest::keyClick(Focused(), Qt::Key_Down);
        QCOMPARE(mixer.u_Current_Index_Selected, qint64(1));
        QTest::keyClick(Focused(), Qt::Key_Delete);
        QCOMPARE(mixer.arrayTracks.size(), 2);
        QTest::keyClick(Focused(), Qt::Key_F5);
        QCOMPARE(mixer.arrayTracks.size(), 3);
    }

    void the_waveform_has_the_keyboard_and_its_source_name()
    {
        Document* d = kit::Open_Document(m_Song);
        QVERIFY(Show_Active(d));
        View_Audio_Wave* wave = kit::Wave(d);
        QCOMPARE(Focused(), wave);
        QCOMPARE(Said(wave, QAccessible::Name), QString("Waveform, song.wav"));
        QCOMPARE(QAccessible::queryAccessibleInterface(wave)->role(), QAccessible::Slider);

        QCOMPARE(Reported_Focus(d), wave);

        // On to the toolbar and back.
        QTest::keyClick(wave, Qt::Key_Tab);
        QVERIFY2(qobject_cast<QToolButton*>(Focused()), qPrintable(Named(Focused())));
        QCOMPARE(Focused()->parentWidget()->objectName(), QString("toolbar"));
        QCOMPARE(Reported_Focus(d), Focused());
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), wave);
        QCOMPARE(Reported_Focus(d), wave);
    }

    // Space presses the toolbar button that has the keyboard; on the waveform it plays.
    void space_presses_the_focused_button()
    {
        Document* d = kit::Open_Document(m_Song);
        QVERIFY(Show_Active(d));
        QVERIFY(Tab_To(d->findChild<QWidget*>("btnZoomPlusButton")));
        QTest::keyClick(Focused(), Qt::Key_Space);
        QCOMPARE(d->Zoom_Factor(), quint64(2));
        QCOMPARE(d->Track_Transport().Status(), Transport::Idle);
    }

    void the_waveform_announces_the_position_and_the_selection()
    {
        Document* d = kit::Open_Document(m_Song);
        QVERIFY(Show_Active(d));
        View_Audio_Wave* wave = kit::Wave(d);
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(wave);
        QAccessibleValueInterface* value = reported->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->maximumValue().toDouble(), 10.0);

        QTest::keyClick(wave, Qt::Key_Home);
        QCOMPARE(reported->text(QAccessible::Value), QString("Position: 0:00.000"));
        QTest::keyClick(wave, Qt::Key_Right);
        QCOMPARE(reported->text(QAccessible::Value), QString("Position: 0:01.000"));
        QCOMPARE(value->currentValue().toDouble(), 1.0);

        QTest::keyClick(wave, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(reported->text(QAccessible::Description),
                 QString("Position: 0:02.000, selection: 0:01.000 to 0:02.000 (0:01.000)"));

        // A screen reader may set the position itself; it lands on a sample.
        value->setCurrentValue(7.5);
        QCOMPARE(d->Track().Place().Play_Position_Seconds(), 7.5f);
        QCOMPARE(reported->text(QAccessible::Value), QString("Position: 0:07.500"));
    }

    void an_export_by_keyboard_alone()
    {
        Document* d = kit::Open_Document(m_Song);
        QVERIFY(Show_Active(d));
        const QString target = QDir::homePath() + "/exports/song-mono.wav";
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        kit::Answer_Save_Panel(target);
        bool answered = false;
        kit::Answer_Dialog<Export_Dialog>([&answered](Export_Dialog* dialog) {
            QVERIFY(Show_Active(dialog));
            QVERIFY(Tab_To(dialog->comboChannels));
            QTest::keyClick(Focused(), Qt::Key_Up);
            QCOMPARE(dialog->comboChannels->currentText(), QString("Mono"));
            Alert_Catcher success;
            QTest::keyClick(Focused(), Qt::Key_Return);
            QCOMPARE(success.Count(), 1);
            // The keyboard comes back to the dialog once the alert has gone, later on a busy machine.
            QVERIFY2(kit::Wait_For([] { return Focused() != nullptr; }), "the keyboard back in the export dialog");
            QTest::keyClick(Focused(), Qt::Key_Escape);
            answered = true;
        });
        QTest::keyClick(kit::Wave(d), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(kit::Wait_For([&answered] { return answered; }), "the export dialog after Ctrl+S");
        const kit::Audio_Stats written = kit::Stats(target);
        QCOMPARE(written.channels, 1);
        QVERIFY2(qAbs(written.seconds - 10.0) < 0.01, qPrintable(QString::number(written.seconds)));
    }

    void a_mix_by_keyboard_alone()
    {
        Document* first = kit::Open_Document(m_Song);
        kit::Open_Document(m_Other);
        QVERIFY(Show_Active(first));
        bool mixed = false;
        kit::Answer_Dialog<Window_Multiple_Tracks>([&mixed](Window_Multiple_Tracks* mixer) {
            QVERIFY(Show_Active(mixer));
            QCOMPARE(Focused(), mixer->tableAudioTracks);
            // The second row starts with the first.
            for (int press = 0; press < 4 && mixer->u_Current_Index_Selected != 1; ++press)
                QTest::keyClick(Focused(), Qt::Key_Down);
            QCOMPARE(mixer->u_Current_Index_Selected, qint64(1));
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), mixer->textPosition);
            QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Focused(), "0");
            QTest::keyClick(Focused(), Qt::Key_Return);
            QCOMPARE(mixer->arrayTracks.value(1).u_Start_Seconds, quint64(0));
            QVERIFY(Tab_To(mixer->findChild<QWidget*>("btnMixButton")));
            QTest::keyClick(Focused(), Qt::Key_Space);
            mixed = mixer->timerCloseWindowOK.isActive();
        });
        QTest::keyClick(first, Qt::Key_W, Qt::AltModifier);
        QMenu* windowMenu = first->menuBar()->findChild<QMenu*>("windowMenu");
        QVERIFY(windowMenu);
        QVERIFY2(kit::Wait_For([windowMenu] { return windowMenu->isVisible(); }), "the Window menu after Alt+W");
        QTest::keyClick(windowMenu, Qt::Key_M);
        QVERIFY2(kit::Wait_For([&mixed] { return mixed; }), "the mixer's Mix pressed by keyboard");
        QVERIFY2(kit::Wait_For([] { return Document_Controller::Instance().Documents().size() == 3; }),
                 "the mix to open in a window of its own");
        Document* mix = Document_Controller::Instance().Documents().constLast();
        QVERIFY(kit::Wait_For([mix] { return mix->Track().Is_Loaded(); }));
        // Both start at 0: as long as the longer, both tones heard in its first 4 s.
        const kit::Audio_Stats all = kit::Stats(mix->Track().Current_File());
        QVERIFY2(qAbs(all.seconds - 10.0) < 0.02, qPrintable(QString::number(all.seconds)));
        const double both = kit::Stats(mix->Track().Current_File(), 0.5, 3).rms_dB;
        const double one = kit::Stats(mix->Track().Current_File(), 5, 4).rms_dB;
        QVERIFY2(both > one + 0.5, qPrintable(QString("%1 dB with both, %2 dB with one").arg(both).arg(one)));
    }

private:
    QString m_Song;
    QString m_Other;
};

TARNVALE_TEST_MAIN(Test_Keyboard)
#include "test_keyboard.moc"

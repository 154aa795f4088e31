// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Dialog_Form.h"
#include "platform/Parameter_Dialog.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// How a control's value is read when the user presses OK.
enum class Effect_Reading {
    Position,   // a slider's position itself
    Number,     // the leading decimal number of a text field or of a slider's label
    Integer,    // the leading integer of a text field or of a slider's label
    Index,      // the index of a choice
    Nothing,    // a sentence holds no value
};

// One control of an effect's dialog. A slider is named "slider" + name with its label
// "label" + name; a text field is named name itself.
struct Effect_Control {
    enum class Kind { Slider, Text, Choice, Sentence };
    Kind kind = Kind::Sentence;
    QString name{};
    QString caption{};          // the row's caption and the control's accessible name; a sentence's text
    int minimum = 0;            // a slider's range and starting position
    int maximum = 0;
    int position = 0;
    Slider_Text shows{};        // how a slider's label shows its position
    QString text{};             // a text field's starting text
    QStringList items{};        // a choice's entries; the first is chosen
    Effect_Reading reads = Effect_Reading::Nothing;
};

Effect_Control Slider_Control(const QString& name, const QString& caption, int minimum, int maximum, int position,
                              const Slider_Text& shows, Effect_Reading reads);
Effect_Control Text_Control(const QString& name, const QString& caption, const QString& text, Effect_Reading reads);
Effect_Control Choice_Control(const QString& caption, const QStringList& items);
Effect_Control Sentence_Control(const QString& text);

// A check that OK runs on one control's value; the first that fails is shown and the
// dialog stays open.
struct Effect_Check {
    enum class Rule { Positive, Not_Negative, Not_Zero };
    int control;   // its index in the form
    Rule rule;
    QString failure;
};

// What an effect's dialog shows and checks.
struct Effect_Form {
    QString name;    // the dialog's object name
    QString title;   // empty: made from the name
    std::vector<Effect_Control> controls;
    std::vector<Effect_Check> checks;   // in the order they run
};

// The values OK read, one a control, in the form's order.
class Effect_Values {
public:
    explicit Effect_Values(std::vector<double> values);
    float Number(int control) const;
    qint64 Integer(int control) const;

private:
    std::vector<double> m_Values;
};

// The dialog an effect's form describes.
class Effect_Dialog : public Parameter_Dialog {
    Q_OBJECT
public:
    explicit Effect_Dialog(const Effect_Form& form);

    // What OK or Preview read last; all 0 before.
    const Effect_Values& Values() const { return m_Values; }

protected:
    QString Read_And_Check() override;

private:
    double Read(int control) const;

    struct Widgets {
        QSlider* slider = nullptr;
        QLabel* label = nullptr;
        QLineEdit* field = nullptr;
        QComboBox* choice = nullptr;
    };
    Effect_Form m_Form;
    std::vector<Widgets> m_Widgets;
    Effect_Values m_Values;
};

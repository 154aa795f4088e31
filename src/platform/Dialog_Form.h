// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSlider;

// How a slider row's label shows the slider's position.
using Slider_Text = std::function<QString(int position)>;

// The position itself: "-20".
QString Whole_Number(int position);
// The position divided in single precision, shown with `decimals` decimals: "0.50".
Slider_Text Divided_By(float divisor, int decimals = 2);
// The position in steps of `factor`: "600".
Slider_Text Multiplied_By(int factor);

// Builds the rows of a parameter dialog in code: a caption and its control; a slider
// row also holds the label that shows the slider's value, kept up to date by the form.
// Every control is named for the code and carries its caption as its accessible name.
class Dialog_Form {
public:
    explicit Dialog_Form(QBoxLayout* body);

    struct Slider_Row {
        QSlider* slider;
        QLabel* label;
    };
    Slider_Row Slider(const QString& sliderName, const QString& labelName, const QString& caption, int minimum,
                      int maximum, int value, const Slider_Text& text);
    // The same pair named "slider" + name and "label" + name, stored into the dialog's members.
    void Slider(const QString& name, const QString& caption, int minimum, int maximum, int value,
                const Slider_Text& text, QSlider*& slider, QLabel*& label);
    QLineEdit* Text(const QString& name, const QString& caption, const QString& text);
    QComboBox* Combo(const QString& caption, const QStringList& items);
    // A sentence above the buttons, for dialogs that only ask for confirmation.
    void Sentence(const QString& text);

private:
    QFormLayout* m_Form;
};

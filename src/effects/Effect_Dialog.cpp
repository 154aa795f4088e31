// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

// Builds an effect's dialog from a form that is plain data and turns its widgets back into numbers
// on request. The free functions each make one control description; the constructor walks these in
// order and keeps one widget record per control. An index therefore means the same control in the
// form, the widget records, the checks and the values. Read_And_Check reads the controls through
// Read, runs the form's checks and only then replaces the stored values.
Effect_Control Slider_Control(const QString& name, const QString& caption, int minimum, int maximum, int position,
                              const Slider_Text& shows, Effect_Reading reads)
{
    return {.kind = Effect_Control::Kind::Slider, .name = name, .caption = caption, .minimum = minimum,
            .maximum = maximum, .position = position, .shows = shows, .reads = reads};
}

Effect_Control Text_Control(const QString& name, const QString& caption, const QString& text, Effect_Reading reads)
{
    return {.kind = Effect_Control::Kind::Text, .name = name, .caption = caption, .text = text, .reads = reads};
}

Effect_Control Choice_Control(const QString& caption, const QStringList& items)
{
    return {.kind = Effect_Control::Kind::Choice, .caption = caption, .items = items, .reads = Effect_Reading::Index};
}

Effect_Control Sentence_Control(const QString& text)
{
    return {.kind = Effect_Control::Kind::Sentence, .caption = text};
}

Effect_Values::Effect_Values(std::vector<double> values)
    : m_Values(std::move(values))
{
}

float Effect_Values::Number(int control) const
{
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it as for one
    // past the end.
    return float(m_Values.at(size_t(control)));
}

qint64 Effect_Values::Integer(int control) const
{
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(m_Values.at(size_t(control)));
}

// The form is copied because Read and the checks need it after construction. The values start as
// one 0 per control, so Values() can be indexed before OK.
Effect_Dialog::Effect_Dialog(const Effect_Form& form)
    : Parameter_Dialog(form.name)
    , m_Form(form)
    , m_Values(std::vector<double>(form.controls.size()))
{
    if (!form.title.isEmpty())
        setWindowTitle(form.title);
    Dialog_Form rows(Body());
    for (const Effect_Control& control : form.controls) {
        // Pointers that the control's kind does not set stay null; Read uses this to tell a text
        // field from a slider's label.
        Widgets made;
        switch (control.kind) {
        case Effect_Control::Kind::Slider: {
            const Dialog_Form::Slider_Row row =
                rows.Slider(QStringLiteral("slider") + control.name, QStringLiteral("label") + control.name,
                            control.caption, control.minimum, control.maximum, control.position, control.shows);
            made.slider = row.slider;
            made.label = row.label;
            break;
        }
        case Effect_Control::Kind::Text:
            made.field = rows.Text(control.name, control.caption, control.text);
            break;
        case Effect_Control::Kind::Choice:
            made.choice = rows.Combo(control.caption, control.items);
            made.choice->setCurrentIndex(0);
            break;
        case Effect_Control::Kind::Sentence:
            rows.Sentence(control.caption);
            break;
        }
        // Sentences get a record too, or the later controls would shift against the form's
        // indices.
        m_Widgets.push_back(made);
    }
}

double Effect_Dialog::Read(int control) const
{
    const Widgets& widgets = m_Widgets.at(size_t(control));
    const QString text = widgets.field ? widgets.field->text() : widgets.label ? widgets.label->text() : QString();
    // The reading must suit the kind: Position needs a slider and Index a choice, as those
    // pointers are null otherwise.
    switch (m_Form.controls.at(size_t(control)).reads) {
    case Effect_Reading::Position:
        return widgets.slider->value();
    case Effect_Reading::Number:
        return As_Number(text);
    case Effect_Reading::Integer:
        return double(As_Integer(text));
    case Effect_Reading::Index:
        return widgets.choice->currentIndex();
    case Effect_Reading::Nothing:
        break;
    }
    return 0;
}

QString Effect_Dialog::Read_And_Check()
{
    std::vector<double> values;
    for (int control = 0; control < int(m_Widgets.size()); ++control)
        values.push_back(Read(control));
    for (const Effect_Check& check : m_Form.checks) {
        const double value = values.at(size_t(check.control));
        // A value of 0 passes only Not_Negative; -1 passes only Not_Zero.
        const bool passes = check.rule == Effect_Check::Rule::Positive       ? value > 0
                            : check.rule == Effect_Check::Rule::Not_Negative ? value >= 0
                                                                             : value != 0;
        if (!passes)
            return check.failure;
    }
    // Reached only when the checks have passed, so a failed one leaves the values of the last good
    // reading in place.
    m_Values = Effect_Values(std::move(values));
    return {};
}

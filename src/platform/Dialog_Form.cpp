// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialog_Form.h"

#include "platform/Slider_Value_Text.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>

QString Whole_Number(int position)
{
    return QString::number(position);
}

Slider_Text Divided_By(float divisor, int decimals)
{
    return [divisor, decimals](int position) {
        return QString::asprintf("%.*f", decimals, double(float(position) / divisor));
    };
}

Slider_Text Multiplied_By(int factor)
{
    return [factor](int position) { return QString::number(position * factor); };
}

Dialog_Form::Dialog_Form(QBoxLayout* body)
    : m_Form(new QFormLayout)
{
    body->addLayout(m_Form);
}

Dialog_Form::Slider_Row Dialog_Form::Slider(const QString& sliderName, const QString& labelName,
                                            const QString& caption, int minimum, int maximum, int value,
                                            const Slider_Text& text)
{
    auto* slider = new QSlider(Qt::Horizontal);
    auto* label = new QLabel;
    // Before anything the slider announces, so that assistive technology never learns
    // it without its label.
    Report_Value_Of(*slider, *label);
    slider->setObjectName(sliderName);
    slider->setAccessibleName(caption);
    slider->setRange(minimum, maximum);
    slider->setPageStep(std::max(1, (maximum - minimum) / 20));
    slider->setValue(value);
    slider->setMinimumWidth(220);
    label->setObjectName(labelName);
    label->setAccessibleName(caption);
    label->setMinimumWidth(90);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setText(text(slider->value()));
    QObject::connect(slider, &QSlider::valueChanged, label, [label, text](int position) {
        label->setText(text(position));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(slider, 1);
    row->addWidget(label);
    m_Form->addRow(caption, row);
    return {slider, label};
}

void Dialog_Form::Slider(const QString& name, const QString& caption, int minimum, int maximum, int value,
                         const Slider_Text& text, QSlider*& slider, QLabel*& label)
{
    const Slider_Row row = Slider(QStringLiteral("slider") + name, QStringLiteral("label") + name, caption, minimum,
                                  maximum, value, text);
    slider = row.slider;
    label = row.label;
}

QLineEdit* Dialog_Form::Text(const QString& name, const QString& caption, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setAccessibleName(caption);
    m_Form->addRow(caption, field);
    return field;
}

QComboBox* Dialog_Form::Combo(const QString& caption, const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("comboModulation"));
    combo->setAccessibleName(caption);
    combo->addItems(items);
    m_Form->addRow(caption, combo);
    return combo;
}

void Dialog_Form::Sentence(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("labelQuestion"));
    label->setAccessibleName(text);
    label->setWordWrap(true);
    m_Form->addRow(label);
}

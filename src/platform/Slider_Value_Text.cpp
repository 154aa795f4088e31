// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Slider_Value_Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QSlider>

namespace {
const char* const Value_Label = "tarnvaleValueLabel";

const QLabel* Label_Of(const QObject* slider)
{
    return slider->property(Value_Label).value<QPointer<QLabel>>().data();
}

class Labelled_Slider final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Labelled_Slider(QSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            if (const QLabel* label = Label_Of(object()))
                return label->text();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* Labelled_Slider_Factory(const QString& className, QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    if (className == QLatin1String("QSlider") && slider && Label_Of(slider))
        return new Labelled_Slider(slider);
    return nullptr;
}
}

void Report_Value_Of(QSlider& slider, QLabel& label)
{
    static const bool installed = [] {
        QAccessible::installFactory(Labelled_Slider_Factory);
        return true;
    }();
    Q_UNUSED(installed);
    slider.setProperty(Value_Label, QVariant::fromValue(QPointer<QLabel>(&label)));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Window_Split_Silence.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {
// Builds a form of two typed durations and a threshold slider, and reads them into the public
// result fields when the entry is checked. The threshold travels through the label: moving the
// slider rewrites the label's text, and the check parses that text. Typed durations are held to a
// shortest length, while the slider's range bounds the threshold.
constexpr float Shortest_Duration = 0.05f;
// 1 % lets quiet room noise count as silence and keeps soft notes as sound.
constexpr int Initial_Threshold = 1;
}

Window_Split_Silence::Window_Split_Silence()
    : Parameter_Dialog(QStringLiteral("Window_Split_Silence"))
{
    setWindowTitle(tr("Split on Silence"));
    auto* form = new QFormLayout;
    // Adds a labelled row to the form and returns its field, so that the caller can keep the
    // pointer for Read_And_Check.
    const auto text = [form](const char* name, const QString& label, const QString& initial) {
        auto* field = new QLineEdit(initial);
        field->setObjectName(QLatin1String(name));
        field->setAccessibleName(label);
        form->addRow(label + QLatin1Char(':'), field);
        return field;
    };
    textMinimum = text("textMinimum", tr("Sound that starts a part (seconds)"), QStringLiteral("0.5"));
    textMaximum = text("textMaximum", tr("Silence that ends a part (seconds)"), QStringLiteral("2.0"));

    const QString thresholdLabel = tr("Silence threshold (%)");
    sliderThreshold = new QSlider(Qt::Horizontal);
    sliderThreshold->setObjectName(QStringLiteral("sliderThreshold"));
    sliderThreshold->setAccessibleName(thresholdLabel);
    sliderThreshold->setRange(1, 50);
    sliderThreshold->setValue(Initial_Threshold);
    // The label needs its first text here: the slider got its value before valueChanged was
    // connected, so OnChangeThreshold has not run for it.
    labelThreshold = new QLabel(QString::number(Initial_Threshold));
    labelThreshold->setObjectName(QStringLiteral("labelThreshold"));
    labelThreshold->setAccessibleName(thresholdLabel);
    // Room for three digits keeps the slider's width steady when the number goes from 9 to 10.
    labelThreshold->setMinimumWidth(labelThreshold->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    auto* row = new QHBoxLayout;
    row->addWidget(sliderThreshold);
    row->addWidget(labelThreshold);
    form->addRow(thresholdLabel + QLatin1Char(':'), row);
    connect(sliderThreshold, &QSlider::valueChanged, this, &Window_Split_Silence::OnChangeThreshold);

    Body()->addLayout(form);
}

void Window_Split_Silence::OnChangeThreshold()
{
    labelThreshold->setText(QString::asprintf("%d", sliderThreshold->value()));
}

QString Window_Split_Silence::Read_And_Check()
{
    f_Minimum_Seconds = As_Number(textMinimum->text());
    f_Maximum_Seconds = As_Number(textMaximum->text());
    // Raised to 0 before the cast, since a negative number would turn into a huge unsigned one.
    u_Threshold_Percent = quint64(std::max<qint64>(0, As_Integer(labelThreshold->text())));
    // The two durations are not compared with each other: one measures sound and the other
    // silence, so either may be the longer.
    if (f_Minimum_Seconds < Shortest_Duration)
        return tr("Minimum duration invalid.");
    if (f_Maximum_Seconds < Shortest_Duration)
        return tr("Maximum duration invalid.");
    return {};
}

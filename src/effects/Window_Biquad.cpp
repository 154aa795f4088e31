// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Biquad.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

namespace {
constexpr int Unit = 10000000;

void Show_Coefficient(const QSlider* slider, QLabel* label)
{
    label->setText(QString::asprintf("%.7f", double(float(slider->value()) / float(Unit))));
}
}  // namespace

Window_Biquad::Window_Biquad()
    : Parameter_Dialog(QStringLiteral("Window_Biquad"))
{
    Dialog_Form form(Body());
    // The defaults pass the audio through unchanged.
    form.Slider(QStringLiteral("b0"), tr("b0"), -2 * Unit, 2 * Unit, Unit, sliderb0, labelb0);
    form.Slider(QStringLiteral("b1"), tr("b1"), -2 * Unit, 2 * Unit, 0, sliderb1, labelb1);
    form.Slider(QStringLiteral("b2"), tr("b2"), -2 * Unit, 2 * Unit, 0, sliderb2, labelb2);
    form.Slider(QStringLiteral("a0"), tr("a0"), -2 * Unit, 2 * Unit, Unit, slidera0, labela0);
    form.Slider(QStringLiteral("a1"), tr("a1"), -2 * Unit, 2 * Unit, 0, slidera1, labela1);
    form.Slider(QStringLiteral("a2"), tr("a2"), -2 * Unit, 2 * Unit, 0, slidera2, labela2);
    connect(sliderb0, &QSlider::valueChanged, this, &Window_Biquad::OnChangeb0);
    connect(slidera0, &QSlider::valueChanged, this, &Window_Biquad::onChangea0);
    connect(sliderb1, &QSlider::valueChanged, this, &Window_Biquad::OnChangeb1);
    connect(slidera1, &QSlider::valueChanged, this, &Window_Biquad::OnChangea1);
    connect(sliderb2, &QSlider::valueChanged, this, &Window_Biquad::OnChangeb2);
    connect(slidera2, &QSlider::valueChanged, this, &Window_Biquad::OnChangea2);
    OnChangeb0();
    onChangea0();
    OnChangeb1();
    OnChangea1();
    OnChangeb2();
    OnChangea2();
}

void Window_Biquad::OnChangeb0() { Show_Coefficient(sliderb0, labelb0); }
void Window_Biquad::onChangea0() { Show_Coefficient(slidera0, labela0); }
void Window_Biquad::OnChangeb1() { Show_Coefficient(sliderb1, labelb1); }
void Window_Biquad::OnChangea1() { Show_Coefficient(slidera1, labela1); }
void Window_Biquad::OnChangeb2() { Show_Coefficient(sliderb2, labelb2); }
void Window_Biquad::OnChangea2() { Show_Coefficient(slidera2, labela2); }

QString Window_Biquad::Read_And_Check()
{
    f_a0 = As_Number(labela0->text());
    f_a1 = As_Number(labela1->text());
    f_a2 = As_Number(labela2->text());
    f_b0 = As_Number(labelb0->text());
    f_b1 = As_Number(labelb1->text());
    f_b2 = As_Number(labelb2->text());
    // sox accepts a0 = 0 and then writes full-scale noise.
    if (f_a0 == 0)
        return QStringLiteral("The coefficient a0 must not be 0.");
    return {};
}

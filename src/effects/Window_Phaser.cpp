// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Phaser.h"

#include "effects/Dialog_Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

// Collects the phaser settings and checks the typed ones. The gains come from the slider
// positions, the rest from text fields and a list. Numbers are kept in the units of the captions,
// with no conversion here.
Window_Phaser::Window_Phaser()
    : Parameter_Dialog(QStringLiteral("Window_Phaser"))
{
    Dialog_Form form(Body());
    // The slider's and the label's names differ in case, so they are passed separately, and the
    // returned pair is copied into the members.
    const auto in = form.Slider(QStringLiteral("sliderGainin"), QStringLiteral("labelGainIn"), tr("Gain in (%)"), 1, 100,
                                80, Whole_Number);
    sliderGainin = in.slider;
    labelGainIn = in.label;
    form.Slider(QStringLiteral("GainOut"), tr("Gain out (%)"), 1, 100, 70, Whole_Number, sliderGainOut, labelGainOut);
    // In everyday units the default speed of 1500 is 1.5 Hz, and the default delay of 3000 below
    // is 3 ms.
    textSpeed = form.Text(QStringLiteral("textSpeed"), tr("Speed (mHz, 100 to 2000)"), QStringLiteral("1500"));
    textDelay = form.Text(QStringLiteral("textDelay"), tr("Delay (µs, up to 5000)"), QStringLiteral("3000"));
    textDecayFactor = form.Text(QStringLiteral("textDecayFactor"), tr("Decay factor (below 0.99)"), QStringLiteral("0.5"));
    comboModulation = form.Combo(tr("Modulation"), {tr("Triangular"), tr("Sinusoidal")});
    comboModulation->setCurrentIndex(0);
}

QString Window_Phaser::Read_And_Check()
{
    f_Gain_In = float(sliderGainin->value());
    f_Gain_Out = float(sliderGainOut->value());
    f_Speed = As_Number(textSpeed->text());
    f_Delay = As_Number(textDelay->text());
    f_Decay_Factor = As_Number(textDecayFactor->text());
    // Hands on the list position, 0 for triangular and 1 for sinusoidal, so the entries must keep
    // their order.
    u_Modulation = quint64(qint64(comboModulation->currentIndex()));
    // The first failing check decides the message, and by then all fields already hold the new
    // entries.
    if (f_Speed < 0)
        return QStringLiteral("Speed invalid.");
    if (f_Decay_Factor == 0)
        return QStringLiteral("Decay factor invalid.");
    if (f_Delay < 0)
        return QStringLiteral("Delay invalid.");
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Chorus.h"

#include "effects/Dialog_Form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

// Gathers the chorus settings from sliders, text fields and a list. The constructor fills the
// widget pointers that Read_And_Check depends on. The gains come straight from the slider
// positions because these are already percentages, while the speed comes from its label, which
// shows the scaled figure.
Window_Chorus::Window_Chorus()
    : Parameter_Dialog(QStringLiteral("Window_Chorus"))
{
    Dialog_Form form(Body());
    // This form of Slider takes the two object names separately, since "Gainin" and "GainIn"
    // differ in case and share no common stem. It returns both widgets instead of filling the
    // members.
    const auto in = form.Slider(QStringLiteral("sliderGainin"), QStringLiteral("labelGainIn"), tr("Gain in (%)"), 1, 100,
                                70, Whole_Number);
    sliderGainin = in.slider;
    labelGainIn = in.label;
    form.Slider(QStringLiteral("GainOut"), tr("Gain out (%)"), 1, 100, 90, Whole_Number, sliderGainOut, labelGainOut);
    textDelay = form.Text(QStringLiteral("textDelay"), tr("Delay (ms, above 20)"), QStringLiteral("50"));
    textDecayFactor = form.Text(QStringLiteral("textDecayFactor"), tr("Decay factor (0 to 1)"), QStringLiteral("0.5"));
    textDepth = form.Text(QStringLiteral("textDepth"), tr("Depth (ms)"), QStringLiteral("2"));
    // Positions 1 to 49 stand for 0.1 to 4.9 Hz; the default 5 is 0.5 Hz.
    form.Slider(QStringLiteral("Speed"), tr("Speed (Hz)"), 1, 49, 5, Divided_By(10), sliderSpeed, labelSpeed);
    comboModulation = form.Combo(tr("Modulation"), {tr("Triangular"), tr("Sinusoidal")});
    comboModulation->setCurrentIndex(0);
}

QString Window_Chorus::Read_And_Check()
{
    f_Gain_In = float(sliderGainin->value());
    f_Gain_Out = float(sliderGainOut->value());
    f_Delay = As_Number(textDelay->text());
    f_Decay_Factor = As_Number(textDecayFactor->text());
    f_Depth = As_Number(textDepth->text());
    f_Speed = As_Number(labelSpeed->text());
    // The list position is the value handed on: 0 is triangular, 1 sinusoidal. Reordering the
    // entries would change what a stored number means.
    u_Modulation = quint64(qint64(comboModulation->currentIndex()));
    if (f_Delay < 0)
        return QStringLiteral("Delay invalid.");
    if (f_Decay_Factor == 0)
        return QStringLiteral("Decay factor invalid.");
    if (f_Depth < 0)
        return QStringLiteral("Depth invalid.");
    return {};
}

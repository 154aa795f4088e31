// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Reverb.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Builds six whole-number sliders and, when the dialog is read, turns the text of their labels,
// not the slider positions, into the result fields. The form.Slider calls have to come first,
// since they supply the slider and label pointers that Read_And_Check relies on. No setting is
// refused here, so the returned message is always empty.
Window_Reverb::Window_Reverb()
    : Parameter_Dialog(QStringLiteral("Window_Reverb"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Reverberence"), tr("Reverberance (%)"), 0, 100, 50, Whole_Number, sliderReverberence,
                labelReverberence);
    form.Slider(QStringLiteral("HiFreqDamping"), tr("High-frequency damping (%)"), 0, 100, 50, Whole_Number,
                sliderHiFreqDamping, labelHiFreqDamping);
    form.Slider(QStringLiteral("RoomSize"), tr("Room size (%)"), 0, 100, 100, Whole_Number, sliderRoomSize,
                labelRoomSize);
    form.Slider(QStringLiteral("StereoDepth"), tr("Stereo depth (%)"), 0, 100, 100, Whole_Number, sliderStereoDepth,
                labelStereoDepth);
    form.Slider(QStringLiteral("PreDelay"), tr("Pre-delay (ms)"), 0, 500, 0, Whole_Number, sliderPreDelay,
                labelPreDelay);
    // The one range that goes below zero, so its field has to stay a signed type.
    form.Slider(QStringLiteral("WetGain"), tr("Wet gain (dB)"), -10, 10, 0, Whole_Number, sliderWetGain, labelWetGain);
}

QString Window_Reverb::Read_And_Check()
{
    f_Reverberence = As_Integer(labelReverberence->text());
    f_HF_Damping = As_Integer(labelHiFreqDamping->text());
    f_Room_Size = As_Integer(labelRoomSize->text());
    f_Stereo_Depth = As_Integer(labelStereoDepth->text());
    f_Pre_Delay = As_Integer(labelPreDelay->text());
    f_Wet_Gain = As_Integer(labelWetGain->text());
    return {};
}

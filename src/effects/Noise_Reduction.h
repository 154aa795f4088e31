// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// Shortest selection, in seconds, from which a useful noise profile can be learned.
inline constexpr float Shortest_Noise_Selection = 0.05f;

class Track_Model;
struct Effect_Form;

// The question whether the selection holds only the noise, and the strength of the
// reduction (from 0 to 1, hundredths on the slider), asked in that order.
Effect_Form Noise_Selected_Form();
Effect_Form Noise_Level_Form();

// Learns the noise from the selection and removes it from the whole track.
void OnPopupNoiseReduction(Track_Model& track);

// sox reduces the noise of the whole input and keeps its exact length: noisered drops
// the last part of a window, so the input is padded and the result cut back to `frames`.
QStringList Noise_Reduction_Arguments(const QString& input, const QString& output, const QString& profile,
                                      float level, qint64 frames);

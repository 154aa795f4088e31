// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>
#include <functional>

class QScrollArea;
class QWidget;
class View_Audio_Wave;
class View_Time_Rule;

// The ruler's height; the waveform view takes the rest of the scroll area's height.
constexpr int Time_Rule_Height = 34;

// Lays the ruler and the waveform view out inside the container (which has no layout of
// its own) at u_Zoom_Factor times the scroll area's width, the ruler directly above the
// waveform, and hands the new width to the waveform view's Plot_Width().
void Lay_Out_Zoom(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot, View_Time_Rule* viewTimeRule,
                  View_Audio_Wave* viewAudioPlot, quint64 u_Zoom_Factor);

// Lays the views out again, at the zoom factor read when it happens, whenever the scroll
// area changes its size, so the waveform follows the window.
void Follow_Scroll_Area_Size(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot,
                             View_Time_Rule* viewTimeRule, View_Audio_Wave* viewAudioPlot,
                             std::function<quint64()> zoomFactor);

// The largest whole zoom factor at which the selection still fits the window, with the
// selection in the middle; false (nothing changes) when nothing is selected.
bool Zoom_To_Selection(QScrollArea* scrollviewAudioPlot, QWidget* viewTimePlusAudioPlot, View_Time_Rule* viewTimeRule,
                       View_Audio_Wave* viewAudioPlot, quint64& zoomFactor);

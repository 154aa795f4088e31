// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Track_Readout.h"

#include "tools/Time_Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace {
QLabel* Add_Label(QHBoxLayout* row, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(label);
    return label;
}

// The name follows the text, so an assistive tool hears the value it shows.
void Set_Text(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}
}  // namespace

Track_Readout::Track_Readout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trackReadout"));
    setAccessibleName(tr("Track readout"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    labelPosition = Add_Label(row, "labelPosition");
    labelSelection = Add_Label(row, "labelSelection");
    labelSelectionLength = Add_Label(row, "labelSelectionLength");
    labelLength = Add_Label(row, "labelLength");
    labelRecording = Add_Label(row, "labelRecording");
    labelPeak = Add_Label(row, "labelPeak");
    meterPeak = new QProgressBar;
    meterPeak->setObjectName(QStringLiteral("meterPeak"));
    meterPeak->setAccessibleName(tr("Peak meter"));
    meterPeak->setRange(Quietest_dBFS, 0);
    meterPeak->setTextVisible(false);
    meterPeak->setFixedWidth(120);
    row->addWidget(meterPeak);
    Show_No_Track();
}

void Track_Readout::Show_Track(double position, double selectionStart, double selectionEnd, double length)
{
    Show_Recording_Part(false);
    const double from = std::min(selectionStart, selectionEnd);
    const double to = std::max(selectionStart, selectionEnd);
    Set_Text(labelPosition, tr("Position: %1").arg(Clock_Text(position)));
    Set_Text(labelSelection, tr("Selection: %1 to %2").arg(Clock_Text(from), Clock_Text(to)));
    Set_Text(labelSelectionLength, tr("Selected: %1").arg(Clock_Text(to - from)));
    Set_Text(labelLength, tr("Length: %1").arg(Clock_Text(length)));
}

void Track_Readout::Show_No_Track()
{
    Show_Recording_Part(false);
    Set_Text(labelPosition, tr("No track is loaded."));
    for (QLabel* label : {labelSelection, labelSelectionLength, labelLength})
        Set_Text(label, QString());
}

void Track_Readout::Show_Recording(double elapsed, float peak)
{
    Show_Recording_Part(true);
    const int level = Peak_dBFS(peak);
    Set_Text(labelRecording, tr("Recording: %1").arg(Clock_Text(elapsed)));
    Set_Text(labelPeak, level <= Quietest_dBFS ? tr("Peak: below %1 dBFS").arg(Quietest_dBFS)
                                               : tr("Peak: %1 dBFS").arg(level));
    meterPeak->setValue(level);
    meterPeak->setAccessibleDescription(labelPeak->text());
}

int Track_Readout::Peak_dBFS(float peak)
{
    if (!(peak > 0))
        return Quietest_dBFS;
    return std::clamp(int(std::lround(20 * std::log10(double(peak)))), Quietest_dBFS, 0);
}

void Track_Readout::Make_Room_For_Notice(bool notice)
{
    m_Notice = notice;
    Show_Recording_Part(m_Recording);
}

void Track_Readout::Show_Recording_Part(bool recording)
{
    m_Recording = recording;
    for (QLabel* label : {labelPosition, labelSelection})
        label->setVisible(!recording);
    for (QLabel* label : {labelSelectionLength, labelLength})
        label->setVisible(!recording && !m_Notice);
    for (QWidget* part : std::initializer_list<QWidget*>{labelRecording, labelPeak, meterPeak})
        part->setVisible(recording);
}

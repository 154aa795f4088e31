// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Track_Readout.h"

#include "tools/Time_Text.h"
#include "views/Level_Meter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace {
// Keeps a row of labels and two meters that show a track, no track or a running recording. Each
// public call stores its texts or flags and passes through Show_Recording_Part, which alone works
// out from m_Recording, m_Notice and m_Output_Shown which labels are visible. Hidden labels keep
// their text, so a notice or the output's meter can come and go without the track being shown
// again.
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
    // The name Peak makes the meter's parts labelPeak and meterPeak. The caption is empty because
    // Show_Peak, the only call made on this meter, does not use it.
    meterInput = new Level_Meter(QStringLiteral("Peak"), tr("Peak meter"), QString());
    // Shortcuts to parts that meterInput owns; they stay valid because the meter never removes a
    // bar.
    labelPeak = meterInput->Figures();
    meterPeak = meterInput->Bar(0);
    row->addWidget(meterInput);
    meterOutput = new Level_Meter(QStringLiteral("Output"), tr("Output meter"), tr("Output"));
    meterOutput->hide();
    row->addWidget(meterOutput);
    // Comes last, since it sets text on the labels and visibility on every part made above.
    Show_No_Track();
}

void Track_Readout::Show_Track(double position, double selectionStart, double selectionEnd, double length)
{
    Show_Recording_Part(false);
    // A selection dragged backwards is put in order: ends 5 and 2 read as 2 to 5 with 3 selected,
    // never a negative length.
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
    // The message takes the position's label, which notices and the output's meter leave visible;
    // the other labels are emptied.
    Set_Text(labelPosition, tr("No track is loaded."));
    for (QLabel* label : {labelSelection, labelSelectionLength, labelLength})
        Set_Text(label, QString());
}

void Track_Readout::Show_Recording(double elapsed, float peak)
{
    Show_Recording_Part(true);
    Set_Text(labelRecording, tr("Recording: %1").arg(Clock_Text(elapsed)));
    meterInput->Show_Peak(peak);
}

void Track_Readout::Show_Output_Levels(const QVector<Channel_Level>& levels)
{
    meterOutput->Show_Levels(levels);
    // Levels arriving during a recording still reach the meter, but it stays hidden.
    m_Output_Shown = !levels.isEmpty() && !m_Recording;
    meterOutput->setVisible(m_Output_Shown);
    // Must follow the change of m_Output_Shown, on which the length labels' visibility depends.
    Show_Recording_Part(m_Recording);
}

void Track_Readout::Make_Room_For_Notice(bool notice)
{
    // Remembered during a recording too, so it takes effect when the track's labels return.
    m_Notice = notice;
    Show_Recording_Part(m_Recording);
}

void Track_Readout::Show_Recording_Part(bool recording)
{
    m_Recording = recording;
    for (QLabel* label : {labelPosition, labelSelection})
        label->setVisible(!recording);
    // The lengths do not change while playing: the output's meter takes their room.
    for (QLabel* label : {labelSelectionLength, labelLength})
        label->setVisible(!recording && !m_Notice && !m_Output_Shown);
    labelRecording->setVisible(recording);
    meterInput->setVisible(recording);
    // Recording ends the output's turn: afterwards the lengths are back, and the meter returns
    // only with the next levels that are not empty.
    if (recording) {
        m_Output_Shown = false;
        meterOutput->hide();
    }
}

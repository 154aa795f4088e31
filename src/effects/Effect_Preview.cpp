// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Preview.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "platform/Parameter_Dialog.h"
#include "platform/Sound_Player.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {
// A slider dragged moves many times a second: the sound comes back once it rests.
constexpr int Replay_Delay_ms = 150;
}

// Without a selection the stretch runs from the play position to the track's end, before the limit
// applies.
Preview_Source Preview_Source_Of(Track_Model& track)
{
    const Track_Place& place = track.Place();
    const bool selected = !place.Selection_Is_Empty();
    const qint64 first = selected ? place.Selection_First_Sample() : place.Sample_At_Seconds(place.Play_Position_Seconds());
    const qint64 end = selected ? place.Selection_Last_Sample() : place.Length_Samples();
    // At 44100 Hz the limit is 5 * 44100 = 220500 samples: a 10-second selection is cut to it, a
    // 2-second one keeps its 88200. A start at or past the end gives an empty stretch, not a
    // negative one.
    const qint64 samples = std::clamp<qint64>(end - first, 0, qint64(Preview_Seconds * place.Sample_Rate()));
    return {track.Current_File(), {first, track.Is_Loaded() ? samples : 0, place.Sample_Rate()}, &track.Events()};
}

// The dialog is the QObject parent and so deletes the preview. Watch_Values finds only controls
// that exist by now, hence the need to build them first.
Effect_Preview::Effect_Preview(Parameter_Dialog& dialog, const Preview_Source& source, Words words)
    : QObject(&dialog)
    , m_Dialog(dialog)
    , m_Source(source)
    , m_Words(std::move(words))
    , m_Button(dialog.Add_Button(QStringLiteral("btnPreview"), tr("Preview")))
{
    m_Button->setCheckable(true);
    // Also keeps a default source from reaching Processed_Stretch, which divides by its rate of 0.
    m_Button->setEnabled(!m_Source.file.isEmpty() && m_Source.stretch.samples > 0);
    m_Replay.setSingleShot(true);
    m_Replay.setInterval(Replay_Delay_ms);
    // A replay counts as not asked for, so a half-typed value does not raise an error message.
    connect(&m_Replay, &QTimer::timeout, this, [this] { Start(false); });
    connect(m_Button, &QPushButton::clicked, this, &Effect_Preview::Toggle);
    connect(&dialog, &QDialog::finished, this, &Effect_Preview::Stop);
    Watch_Values();
}

Effect_Preview::~Effect_Preview()
{
    // Closing the output runs the event loop, which must not happen while the dialog goes.
    if (m_Player)
        m_Player->deleteLater();
    if (!m_File.isEmpty())
        Remove_Working_File(m_File);
}

double Effect_Preview::Heard_Seconds() const
{
    return m_Player ? m_Player->Position_Seconds() : 0;
}

void Effect_Preview::Watch_Values()
{
    for (QAbstractSlider* slider : m_Dialog.findChildren<QAbstractSlider*>())
        connect(slider, &QAbstractSlider::valueChanged, this, &Effect_Preview::Value_Changed);
    for (QLineEdit* field : m_Dialog.findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &Effect_Preview::Value_Changed);
    for (QComboBox* choice : m_Dialog.findChildren<QComboBox*>())
        connect(choice, &QComboBox::currentIndexChanged, this, &Effect_Preview::Value_Changed);
    // The preview's own button is left out: Start and Stop_Sound change its check mark, which
    // would otherwise count as a changed value.
    for (QAbstractButton* button : m_Dialog.findChildren<QAbstractButton*>())
        if (button->isCheckable() && button != m_Button)
            connect(button, &QAbstractButton::toggled, this, &Effect_Preview::Value_Changed);
}

void Effect_Preview::Toggle()
{
    // A replay still waiting counts as playing, so a press during the delay calls it off.
    if (Is_Playing() || m_Replay.isActive())
        Stop();
    else
        Start(true);
}

void Effect_Preview::Value_Changed()
{
    // The sound cannot be renewed in the middle of a run; the change is noted and Start acts on it
    // afterwards.
    if (m_Running) {
        m_Replay_Due = true;
        return;
    }
    if (!Is_Playing() && !m_Replay.isActive())
        return;
    Stop_Sound();
    // Still pressed: the preview comes back, and another press calls it off.
    m_Button->setChecked(true);
    // Starting a running timer begins its delay anew: changes at 0, 100 and 200 ms give one replay
    // at 350 ms.
    m_Replay.start();
}

void Effect_Preview::Start(bool asked)
{
    // Clears the old player and file first, since Play overwrites both members.
    Stop();
    // Must come before m_Words(), which builds its words from the values read last.
    const QString failure = m_Dialog.Read_Values();
    if (!failure.isEmpty()) {
        if (asked)
            Show_Error(failure);
        return;
    }
    const QString written = Processed_Stretch(m_Words(), asked);
    if (!written.isEmpty())
        Play(written, asked);
    // Stop took the check mark away, and the run or the output may have failed, so the mark
    // follows what really plays.
    m_Button->setChecked(Is_Playing());
    // The flag is cleared before the call. If nothing plays, Value_Changed returns without a
    // replay.
    if (std::exchange(m_Replay_Due, false))
        Value_Changed();
}

QString Effect_Preview::Processed_Stretch(const Effect_Words& words, bool asked)
{
    // The space needed is that of the result: 5 seconds with a length factor of 2 count as 10.
    const QString refusal = Output_Refusal(double(m_Source.stretch.samples) / m_Source.stretch.rate * words.lengthFactor,
                                           0, Working_Form_Of(m_Source.file));
    if (!refusal.isEmpty()) {
        if (asked)
            Refused(refusal);
        return {};
    }
    if (m_Source.events)
        emit m_Source.events->Preview_Starting();
    Tool_Command command;
    const QString output = command.Output(QStringLiteral("Preview"));
    m_Running = true;
    Run_Effect(command, words, m_Source.file, output, m_Source.stretch);
    m_Running = false;
    // A cancelled run may leave part of a file, so a written file alone is not enough; it is
    // removed below.
    if (!command.Cancelled() && File_Was_Written(output))
        return output;
    Remove_Working_File(output);
    if (asked && !command.Cancelled())
        Show_Error(Parameters_Not_Accepted());
    return {};
}

void Effect_Preview::Play(const QString& file, bool asked)
{
    // Set before opening, so that Stop_Sound also removes the file when playing fails.
    m_File = file;
    m_Player = new Sound_Player;
    connect(m_Player, &Sound_Player::Finished, this, &Effect_Preview::Stop);
    if (m_Player->Open(m_File) && m_Player->Play(0))
        return;
    Stop_Sound();
    if (asked)
        Show_Error(tr("The preview cannot be played: no sound output is available."));
}

void Effect_Preview::Stop()
{
    // Value_Changed calls Stop_Sound instead, because it starts the timer again itself.
    m_Replay.stop();
    Stop_Sound();
}

void Effect_Preview::Stop_Sound()
{
    if (m_Player) {
        m_Player->Stop();
        // This can run from the player's own Finished signal, where deleting it at once would
        // destroy the sender. The member is null from here on.
        std::exchange(m_Player, nullptr)->deleteLater();
    }
    if (!m_File.isEmpty())
        Remove_Working_File(std::exchange(m_File, QString()));
    m_Button->setChecked(false);
}

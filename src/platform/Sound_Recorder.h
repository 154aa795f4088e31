// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <limits>
#include <memory>

class QAudioSource;
class QIODevice;
typedef struct sf_private_tag SNDFILE;

// Records the default sound input into a 44100 Hz, 2-channel, 16-bit WAV file, written
// as the sound arrives; its header counts what the file holds after every write, so a
// crash leaves a valid file. The same input feeds the live display, also while paused.
class Sound_Recorder : public QObject {
    Q_OBJECT
public:
    static constexpr int Live_Value_Count = 1024;

    enum class Start_Failure { None, No_Input, Input_Refused, File_Refused };

    explicit Sound_Recorder(QObject* parent = nullptr);
    ~Sound_Recorder() override;

    // False when no input can be opened or the file cannot be written.
    bool Start(const QString& wavPath);
    // The file takes at most this many frames; the take then ends as a failed write does.
    void Set_Longest_Take(qint64 frames) { m_Longest_Take = frames; }
    // Why the last Start() returned false.
    Start_Failure Last_Start_Failure() const { return m_Start_Failure; }
    // The default input the last Start() tried, as the sound server describes it; empty
    // when there was none.
    QString Input_Name() const { return m_Input_Name; }
    // The input keeps running and feeding the live display; nothing is written meanwhile.
    void Pause();
    void Resume();
    // Takes what the input captured up to this call, then closes the file: it is complete
    // on return.
    void Stop();
    // Some input has arrived since Start(): an input may take a while to wake.
    bool Input_Arrived() const { return m_Input_Frames > 0; }
    // Started, not paused, and the file still takes what arrives.
    bool Is_Recording() const { return m_File && !m_Paused && !Ended_Early(); }
    // The file took less than arrived (a full disk): nothing more is written to it, and
    // Stop() closes it with what it holds.
    bool Write_Failed() const { return m_Write_Failed; }
    // The file holds the longest take it may: nothing more is written to it.
    bool Longest_Take_Reached() const { return m_Written >= m_Longest_Take; }
    bool Ended_Early() const { return Write_Failed() || Longest_Take_Reached(); }
    // The length of what the file holds so far.
    double Recorded_Seconds() const;
    // The loudest sample of either channel over the last tenth of a second, 0..1; the
    // input is measured also while paused.
    float Recent_Peak() const { return m_Level; }

signals:
    // The newest Live_Value_Count peaks of the first channel, 0..1, oldest first.
    void Live_Values(const QVector<float>& values);
    // Emitted once, when Ended_Early() becomes true.
    void Write_Failure();
    // Emitted once per take, when the first input arrives (it is already in the file).
    void First_Input();

private:
    void Take_Input();
    // Reads until the input has handed over what it captured up to now, for at most a
    // short while: a server holds back the last few hundredths of a second.
    void Drain_Input();

    std::unique_ptr<QAudioSource> m_Source;
    QIODevice* m_Input = nullptr;   // owned by m_Source
    SNDFILE* m_File = nullptr;
    bool m_Paused = false;
    bool m_Write_Failed = false;
    qint64 m_Written = 0;   // frames
    qint64 m_Input_Frames = 0;   // every frame read since Start(), written or not
    qint64 m_Longest_Take = std::numeric_limits<qint64>::max();
    Start_Failure m_Start_Failure = Start_Failure::None;
    QString m_Input_Name;
    QByteArray m_Carry;             // a partial frame left from the last read
    QVector<float> m_Peaks;
    float m_Block_Peak = 0;
    int m_Block_Frames = 0;
    float m_Level = 0;
    float m_Level_Peak = 0;
    int m_Level_Frames = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Sound_Levels.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QAudioSink;

// Plays one WAV file through the default sound output. The file is read block by block
// as the output asks for it, so a long track never sits in memory. While it plays it
// reports the levels of what it hands the output.
class Sound_Player : public QObject {
    Q_OBJECT
public:
    explicit Sound_Player(QObject* parent = nullptr);
    ~Sound_Player() override;

    // Any WAV that libsndfile reads; stops a running playback and clears the end.
    bool Open(const QString& path);
    // False when no file is open or no output can be opened.
    bool Play(double fromSeconds);
    void Pause();
    void Resume();
    void Stop();
    void Seek(double seconds);
    // Playback stops once the sound reaches this time; a negative time means the end of the file.
    void Set_End(double seconds);

    // The time in the file that has actually been heard.
    double Position_Seconds() const;
    double Duration_Seconds() const;
    bool Is_Playing() const { return m_State == State::Playing; }
    bool Is_Paused() const { return m_State == State::Paused; }

signals:
    // The file, or the stretch up to the end set, has been heard to its end.
    void Finished();
    // The levels of each channel handed to the output since the last report, a few dozen
    // times a second while playing; empty once it pauses or stops.
    void Output_Levels(const QVector<Channel_Level>& levels);

private:
    class Feeder;
    enum class State { Idle, Playing, Paused };

    bool Start_Sink(double fromSeconds);
    void Close_Sink();
    void Check_End();
    // From now on, a heard time that stands still counts as a stall.
    void Watch_Progress();
    void Report_Levels();
    // Reports start, or end with an empty report.
    void Set_Reporting(bool on);

    std::unique_ptr<Feeder> m_Feeder;
    std::unique_ptr<QAudioSink> m_Sink;
    QAudioFormat m_Format;
    QTimer m_End_Check;
    QTimer m_Level_Report;
    State m_State = State::Idle;
    double m_Start_Seconds = 0;   // file time at which the running sink started
    double m_Position = 0;        // position while no sink runs
    double m_End = -1;
    qint64 m_Last_Processed_USecs = -1;
    QElapsedTimer m_Since_Progress;
};

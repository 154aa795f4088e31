// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Waveform_Plot;
class Waveform_Reader;

// Gives a zoomed plot values for the width it is drawn at, so ten times the width shows ten
// times the detail. They are read off the main thread once the width has settled, from the
// reader's cache when that file was shown at that width before. At a factor of 1 the plot
// shows its whole-track values alone.
class Zoom_Detail : public QObject {
    Q_OBJECT
public:
    // A width beyond this many columns is drawn from this many values, between which the
    // plot interpolates: the values of one file stay within a few megabytes.
    static constexpr int Most_Values = 1 << 21;

    Zoom_Detail(Waveform_Plot* plot, std::function<quint64()> zoomFactor, QObject* parent);

    // The file the plot now shows; empty while it shows none (or live input).
    void Follow_File(const QString& path);

private:
    void Request_For_Width();

    Waveform_Plot* m_Plot;
    Waveform_Reader* m_Reader;
    std::function<quint64()> m_Zoom_Factor;
    QString m_Path;
    QTimer m_Settle;
};

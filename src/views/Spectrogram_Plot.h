// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Spectrogram_Image.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

class QPainter;
class QScrollArea;
class View_Audio_Wave;

// The spectrogram of the part of the track the scroll area shows, drawn under the view's
// selection and marker with the frequency marked on the left. Every scroll, zoom, resize
// and new file asks sox for a new picture off the main thread; until it comes, the last
// picture is drawn where its stretch now lies, or a hint that it is being computed.
class Spectrogram_Plot : public QObject {
    Q_OBJECT
public:
    Spectrogram_Plot(View_Audio_Wave* wave, QScrollArea* scrollArea, QObject* parent);

    void Show(bool shown);
    bool Shown() const { return m_Shown; }
    // The file the view's track now holds; empty while it holds none (or a take runs).
    void Follow_File(const QString& path);

    // The picture drawn last and the stretch it shows; null before the first.
    const QImage& Picture() const { return m_Picture; }
    const Spectrogram_Stretch& Picture_Stretch() const { return m_Picture_Stretch; }
    // A picture for what the view shows now is being computed.
    bool Computing() const { return m_Settle.isActive() || Waits_For_Picture(); }
    // sox is drawing it.
    bool Waits_For_Picture() const { return m_Image->Busy(); }

signals:
    // A new picture is drawn.
    void Picture_Shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The stretch the scroll area shows now, for the view's height.
    Spectrogram_Stretch Visible_Stretch() const;
    void Request_For_View();
    void Paint(QPainter& painter) const;
    void Paint_Frequency_Axis(QPainter& painter, int left) const;

    View_Audio_Wave* m_Wave;
    QScrollArea* m_Scroll_Area;
    Spectrogram_Image* m_Image;
    QTimer m_Settle;
    QString m_Path;
    bool m_Shown = false;
    bool m_Failed = false;
    Spectrogram_Stretch m_Requested;
    QImage m_Picture;
    Spectrogram_Stretch m_Picture_Stretch;
};

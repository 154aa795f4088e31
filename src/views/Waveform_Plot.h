// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

// The waveform plot: lies over the widget it covers, follows its size, lets the mouse
// through, and paints peak values (0..1) as a filled curve mirrored about the centre line.
class Waveform_Plot : public QWidget {
    Q_OBJECT
public:
    enum Plot_Style {
        Plot_Style_Buffer = 0,    // the values given last, once across the whole width
        Plot_Style_Rolling = 1,   // one point per delivery, newest at the right
    };

    explicit Waveform_Plot(QWidget* covered);

    void Set_Plot_Style(int style);
    void Set_Fill(bool fill);
    void Set_Mirror(bool mirror);
    void Clear();
    // Negative samples count by their size, so live input can be shown as it comes.
    void Show_Values(const QVector<float>& values);
    const QVector<float>& Values() const { return m_Values; }
    // Values read for the width the plot is drawn at while zoomed: while there are any, the
    // buffer style paints them instead of the whole-track values. Clear() drops them too.
    void Show_Detail(const QVector<float>& values);
    void Clear_Detail();
    const QVector<float>& Detail_Values() const { return m_Detail; }

    QColor Background_Colour() const { return m_Background; }
    void Set_Background_Colour(const QColor& colour);
    QColor Waveform_Colour() const { return m_Waveform; }
    void Set_Waveform_Colour(const QColor& colour);
    double Opacity() const { return m_Opacity; }
    void Set_Opacity(double opacity);

signals:
    // The plot followed the covered widget to a new width.
    void Width_Changed(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QVector<float>& Painted_Values() const;
    float Level_At_Column(int x) const;
    void Paint_Layer(QPainter& painter, const QRect& exposed) const;

    int m_Style = Plot_Style_Buffer;
    bool m_Fill = true;
    bool m_Mirror = true;
    QVector<float> m_Values;
    QVector<float> m_Detail;
    QColor m_Background = Qt::black;
    QColor m_Waveform = QColor(0, 255, 0);
    double m_Opacity = 1.0;
};

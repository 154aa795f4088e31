// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

// The waveform plot: lies over the widget it covers, follows its size, lets the mouse
// through, and paints peak values (0..1) as a filled curve mirrored about the centre line.
// The height shows the peaks linearly or in decibels, zoomed vertically: a peak beyond the
// top edge is drawn to the edge with a clip mark there.
class Waveform_Plot : public QWidget {
    Q_OBJECT
public:
    enum class Amplitude_Scale { Linear, Decibels };
    // Zoomed in, the top edge stands for 1 / zoom of full scale in either scale.
    static constexpr double Least_Vertical_Zoom = 1;
    static constexpr double Greatest_Vertical_Zoom = 64;
    // The decibel scale shows this range below the top edge; quieter peaks lie on the centre line.
    static constexpr double Decibel_Range_dB = 60;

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

    Amplitude_Scale Scale() const { return m_Scale; }
    void Set_Scale(Amplitude_Scale scale);
    double Vertical_Zoom() const { return m_Vertical_Zoom; }
    // Held within the least and greatest zoom.
    void Set_Vertical_Zoom(double zoom);
    // The share of the reach from the base line (0) to the edge (1) a peak (0..1) is drawn
    // at; beyond 1 it is cut at the edge.
    double Height_Share(float peak) const;
    // Where the peaks grow from and how far they may reach, in the plot's pixels downwards.
    double Base_Line() const;
    double Reach() const;

    QColor Background_Colour() const { return m_Background; }
    void Set_Background_Colour(const QColor& colour);
    QColor Waveform_Colour() const { return m_Waveform; }
    void Set_Waveform_Colour(const QColor& colour);
    double Opacity() const { return m_Opacity; }
    void Set_Opacity(double opacity);

signals:
    // The plot followed the covered widget to a new width.
    void Width_Changed(int width);
    // The amplitude scale or the vertical zoom changed.
    void Scale_Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QVector<float>& Painted_Values() const;
    float Level_At_Column(int x) const;
    void Paint_Layer(QPainter& painter, const QRect& exposed) const;
    void Paint_Clip_Marks(QPainter& painter, const QRect& exposed) const;

    int m_Style = Plot_Style_Buffer;
    bool m_Fill = true;
    bool m_Mirror = true;
    QVector<float> m_Values;
    QVector<float> m_Detail;
    QColor m_Background = Qt::black;
    QColor m_Waveform = QColor(0, 255, 0);
    double m_Opacity = 1.0;
    Amplitude_Scale m_Scale = Amplitude_Scale::Linear;
    double m_Vertical_Zoom = 1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Spectrogram_Plot.h"

#include "views/View_Audio_Wave.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Scrolls, zoom steps and window drags come many in a row: only the last is drawn.
constexpr int Settle_ms = 50;
// Frequency ticks lie on round steps at least this far apart.
constexpr double Least_Tick_Gap_Pixels = 36;
// In rising order, since the axis takes the first step that is wide enough and falls back on the
// last.
constexpr int Tick_Steps_Hz[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000};

// Compares everything a picture depends on, so that a request for the picture already asked for
// can be skipped.
bool Same_Stretch(const Spectrogram_Stretch& a, const Spectrogram_Stretch& b)
{
    return a.path == b.path && a.firstSample == b.firstSample && a.lengthSamples == b.lengthSamples
        && a.rate == b.rate && a.width == b.width && a.height == b.height;
}
}  // namespace

// Scrolls, resizes, showing and a new file all just start m_Settle; its timeout asks for the
// stretch then visible, and the answer comes back through Image_Ready. Between the two, Paint
// makes do with the last picture.
Spectrogram_Plot::Spectrogram_Plot(View_Audio_Wave* wave, QScrollArea* scrollArea, QObject* parent)
    : QObject(parent), m_Wave(wave), m_Scroll_Area(scrollArea), m_Image(new Spectrogram_Image(this))
{
    setObjectName(QStringLiteral("spectrogramPlot"));
    m_Settle.setSingleShot(true);
    m_Settle.setInterval(Settle_ms);
    connect(&m_Settle, &QTimer::timeout, this, &Spectrogram_Plot::Request_For_View);
    // The frequency axis stays at the left edge of what is shown, so a scroll redraws it.
    connect(scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_Shown)
            return;
        // The repaint moves the axis and the old picture's hint at once; the costly new picture
        // waits until the scrolling has settled.
        m_Wave->update();
        m_Settle.start();
    });
    wave->installEventFilter(this);
    connect(m_Image, &Spectrogram_Image::Image_Ready, this,
            [this](const Spectrogram_Stretch& stretch, const QImage& image) {
                // An answer for a file since left is dropped. One for another stretch of the same
                // file is kept, because Paint places each picture by its own stretch.
                if (stretch.path != m_Path)
                    return;
                // A null image means failure. The last good picture and its stretch are then left
                // as they are, always changed as a pair.
                m_Failed = image.isNull();
                if (!m_Failed) {
                    m_Picture = image;
                    m_Picture_Stretch = stretch;
                }
                m_Wave->update();
                if (!m_Failed)
                    emit Picture_Shown();
            });
}

// Only watches: the base class returns false, so the view still handles its own resize.
bool Spectrogram_Plot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Wave && event->type() == QEvent::Resize && m_Shown)
        m_Settle.start();
    return QObject::eventFilter(watched, event);
}

void Spectrogram_Plot::Show(bool shown)
{
    m_Shown = shown;
    if (!shown) {
        m_Settle.stop();
        m_Image->Cancel();
        // Forgetting the request makes the next Show(true) ask again even if the view has not
        // moved, as the cancelled picture may never have come.
        m_Requested = {};
        // An empty function takes the backdrop away, and the view goes back to an opaque selection
        // band.
        m_Wave->Set_Backdrop({});
        return;
    }
    m_Wave->Set_Backdrop([this](QPainter& painter) { Paint(painter); });
    m_Settle.start();
}

void Spectrogram_Plot::Follow_File(const QString& path)
{
    m_Path = path;
    m_Failed = false;
    // Cleared so that a new request goes out even when the path and the stretch are the same as
    // before.
    m_Requested = {};
    if (path.isEmpty()) {
        m_Image->Cancel();
        m_Settle.stop();
        return;
    }
    if (m_Shown)
        m_Settle.start();
}

// Turns the visible pixel columns into samples, rounding outwards so that no sample at an edge is
// lost. With 1000 samples over 300 pixels, columns 100 to 200 give first sample 333 and end 667,
// thus 334 samples.
Spectrogram_Stretch Spectrogram_Plot::Visible_Stretch() const
{
    const Track_Place& place = m_Wave->Place();
    const qint64 length = place.Length_Samples();
    const qint64 width = m_Wave->width();
    const qint64 left = std::clamp<qint64>(m_Scroll_Area->horizontalScrollBar()->value(), 0, width);
    const qint64 right = std::min<qint64>(left + m_Scroll_Area->viewport()->width(), width);
    // A view of no width also ends here, since left and right are then both 0; the divisions by
    // width below depend on that.
    if (m_Path.isEmpty() || length <= 0 || right <= left || m_Wave->height() <= 0)
        return {};
    Spectrogram_Stretch stretch;
    stretch.path = m_Path;
    stretch.firstSample = left * length / width;
    // The end is rounded up by adding width - 1 before dividing. At least one sample is asked for.
    stretch.lengthSamples = std::max<qint64>((right * length + width - 1) / width - stretch.firstSample, 1);
    stretch.rate = place.Sample_Rate();
    stretch.width = int(right - left);
    stretch.height = m_Wave->height();
    return stretch;
}

void Spectrogram_Plot::Request_For_View()
{
    m_Settle.stop();
    if (!m_Shown || !m_Wave->Shows_Audio())
        return;
    const Spectrogram_Stretch stretch = Visible_Stretch();
    // After a failure the same stretch is not tried again until the view changes, a file is
    // followed or the plot is hidden.
    if (stretch.width <= 0 || Same_Stretch(stretch, m_Requested))
        return;
    // Recorded before the request goes out, and the failure cleared, so the repaint no longer
    // shows the old message.
    m_Requested = stretch;
    m_Failed = false;
    m_Image->Request(stretch);
    m_Wave->update();
}

void Spectrogram_Plot::Paint(QPainter& painter) const
{
    const Track_Place& place = m_Wave->Place();
    const double length = double(place.Length_Samples());
    const double width = m_Wave->width();
    const int left = std::max(m_Scroll_Area->horizontalScrollBar()->value(), 0);
    if (!m_Picture.isNull() && length > 0) {
        // Where the picture's stretch lies at the current zoom and length.
        const double x = m_Picture_Stretch.firstSample * width / length;
        // For example, a stretch of 1000 samples from sample 2000, in a track of 10000 drawn 800
        // pixels wide, lies at x 160 and is 80 wide.
        const double w = m_Picture_Stretch.lengthSamples * width / length;
        // The painter belongs to the view, which goes on drawing with it, so the scaling hint must
        // not outlast the picture.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(x, 0, w, m_Wave->height()), m_Picture);
        painter.restore();
    }
    const bool computing = Computing();
    // A failure is written over whatever picture there is; the computing hint appears only while
    // there is none.
    if (m_Picture.isNull() || m_Failed) {
        const QString hint = m_Failed ? tr("The spectrogram could not be computed.") : tr("Computing…");
        if (m_Failed || computing) {
            painter.setPen(QColor(255, 255, 255));
            // Centred in the visible part, not in the whole view, which may be far wider.
            painter.drawText(QRect(left, 0, m_Scroll_Area->viewport()->width(), m_Wave->height()), Qt::AlignCenter,
                             hint);
        }
    }
    Paint_Frequency_Axis(painter, left);
}

void Spectrogram_Plot::Paint_Frequency_Axis(QPainter& painter, int left) const
{
    const double height = m_Wave->height();
    const double nyquist = m_Wave->Place().Sample_Rate() / 2.0;
    // Both values are divisors below.
    if (height <= 0 || nyquist <= 0)
        return;
    // The picture's rows lie evenly from half the rate at the top row to 0 Hz at the
    // bottom one, each drawn at its row's centre.
    const int rows = m_Picture.isNull() ? Spectrogram_Rows(int(height)) : m_Picture.height();
    // Maps a frequency to the centre of its row. With 129 rows, 258 pixels and 24000 Hz at the
    // top, 0 Hz lies at 257, 12000 Hz at 129 and 24000 Hz at 1.
    auto yOf = [&](double hz) { return ((rows - 1) * (1 - hz / nyquist) + 0.5) * height / rows; };
    int step = Tick_Steps_Hz[std::size(Tick_Steps_Hz) - 1];
    // With the figures above 2000 Hz span about 21 pixels and 5000 Hz about 53, so the step is
    // 5000 Hz and the ticks are at 5, 10, 15 and 20 kHz.
    for (int candidate : Tick_Steps_Hz)
        if (yOf(0) - yOf(candidate) >= Least_Tick_Gap_Pixels) {
            step = candidate;
            break;
        }
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Neither 0 Hz nor half the rate gets a tick.
    for (int hz = step; hz < nyquist; hz += step) {
        const double y = yOf(hz);
        const QString label = tr("%1 kHz").arg(QLocale().toString(hz / 1000.0));
        const QRectF box(left + 8, y - metrics.height() / 2, metrics.horizontalAdvance(label) + 4, metrics.height());
        painter.fillRect(box, QColor(0, 0, 0, 160));
        painter.fillRect(QRectF(left, y, 6, 1), Qt::white);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// A stretch of a WAV file to draw as a spectrogram, `width` columns wide, for a plot
// `height` pixels high.
struct Spectrogram_Stretch {
    QString path;
    qint64 firstSample = 0;
    qint64 lengthSamples = 0;
    int rate = 0;
    int width = 0;
    int height = 0;
};

// The rows sox draws for a plot of that height: 1 + a power of two (its quick transform),
// at least the height, within 65..1025. Row 0 is half the rate, the last row 0 Hz, in
// equal steps.
int Spectrogram_Rows(int heightPixels);

// The spectrogram of the stretch, all channels mixed, as sox's spectrogram effect draws
// it: `width` columns by Spectrogram_Rows(height) rows. A long stretch is drawn in
// pieces side by side, by several sox runs at once. The PNGs go to temporary names in
// `folder` and are removed. Stops early, giving a null image, once `stillWanted` returns
// false, and gives one when sox fails.
QImage Compute_Spectrogram(const Spectrogram_Stretch& stretch, const QString& soxPath, const QString& folder,
                           const std::function<bool()>& stillWanted);

// Computes spectrograms off the main thread, with the working folder's sox. The answer
// arrives on the main thread; a newer request supersedes an older one, which then never
// answers and whose sox runs are ended.
class Spectrogram_Image : public QObject {
    Q_OBJECT
public:
    explicit Spectrogram_Image(QObject* parent = nullptr);
    ~Spectrogram_Image() override;

    void Request(const Spectrogram_Stretch& stretch);
    void Cancel();
    bool Busy() const { return m_Busy; }

signals:
    // A null image when sox could not draw it.
    void Image_Ready(const Spectrogram_Stretch& stretch, const QImage& image);

private:
    // Shared with the workers, which may outlive this object.
    std::shared_ptr<std::atomic<quint64>> m_Generation;
    bool m_Busy = false;
};

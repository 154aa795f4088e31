// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Spectrogram_Image.h"

#include "tools/Child_Process.h"
#include "tools/Working_Files.h"

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int Fewest_Rows = 65;
constexpr int Most_Rows = 1025;
// sox draws a minute of audio in about a tenth of a second: a shorter stretch is one run,
// a longer one is shared out between runs on all cores but the window's.
constexpr double Seconds_Per_Piece = 30;
constexpr int Most_Pieces = 12;
// sox refuses to draw fewer columns: a narrower piece is drawn this wide and narrowed.
constexpr int Fewest_Sox_Columns = 100;
// Pieces are at least half that wide, so narrowing one merges at most two columns.
constexpr int Fewest_Columns_Per_Piece = Fewest_Sox_Columns / 2;
// How often a waiting worker asks whether it is still wanted.
constexpr int Poll_ms = 20;
// sox takes seconds for the longest track; beyond this something is wrong with it.
constexpr int Longest_Run_ms = 120000;

struct Piece {
    int firstColumn = 0;
    int columns = 0;
    std::unique_ptr<QTemporaryFile> png;
    std::unique_ptr<QProcess> sox;
};

int Piece_Count(const Spectrogram_Stretch& stretch)
{
    const double seconds = double(stretch.lengthSamples) / std::max(stretch.rate, 1);
    const int wanted = int(std::ceil(seconds / Seconds_Per_Piece));
    const int cores = std::clamp(QThread::idealThreadCount() - 1, 1, Most_Pieces);
    return std::clamp(std::min(wanted, stretch.width / Fewest_Columns_Per_Piece), 1, cores);
}

// Columns [first, first + count) of the stretch are drawn from the samples they cover.
bool Start_Piece(Piece& piece, const Spectrogram_Stretch& stretch, int rows, const QString& soxPath,
                 const QString& folder)
{
    piece.png = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/spectrogram-XXXXXX.png"));
    if (!piece.png->open())
        return false;
    piece.png->close();
    const qint64 from = stretch.firstSample + qint64(piece.firstColumn) * stretch.lengthSamples / stretch.width;
    const qint64 to =
        stretch.firstSample + qint64(piece.firstColumn + piece.columns) * stretch.lengthSamples / stretch.width;
    // trim comes first so that sox seeks to the stretch instead of reading up to it.
    const QStringList arguments = {stretch.path,
                                   QStringLiteral("-n"),
                                   QStringLiteral("trim"),
                                   QString::number(from) + QLatin1Char('s'),
                                   QString::number(std::max<qint64>(to - from, 1)) + QLatin1Char('s'),
                                   QStringLiteral("remix"),
                                   QStringLiteral("-"),
                                   QStringLiteral("spectrogram"),
                                   QStringLiteral("-x"),
                                   QString::number(std::max(piece.columns, Fewest_Sox_Columns)),
                                   QStringLiteral("-y"),
                                   QString::number(rows),
                                   QStringLiteral("-r"),
                                   QStringLiteral("-o"),
                                   piece.png->fileName()};
    piece.sox = std::make_unique<QProcess>();
    piece.sox->setStandardInputFile(QProcess::nullDevice());
    piece.sox->setStandardOutputFile(QProcess::nullDevice());
    piece.sox->setStandardErrorFile(QProcess::nullDevice());
    End_With_Editor(*piece.sox);
    piece.sox->start(soxPath, arguments);
    return piece.sox->waitForStarted();
}

void End_Pieces(std::vector<Piece>& pieces)
{
    for (Piece& piece : pieces)
        if (piece.sox && piece.sox->state() != QProcess::NotRunning) {
            piece.sox->kill();
            piece.sox->waitForFinished(Poll_ms * 50);
        }
}

// Waits for every run, asking between polls whether the picture is still wanted.
bool Wait_For_Pieces(std::vector<Piece>& pieces, const std::function<bool()>& stillWanted)
{
    QDeadlineTimer deadline(Longest_Run_ms);
    for (Piece& piece : pieces) {
        while (!piece.sox->waitForFinished(Poll_ms))
            if (piece.sox->state() == QProcess::NotRunning || !stillWanted() || deadline.hasExpired())
                break;
        if (piece.sox->state() != QProcess::NotRunning)
            return false;
        if (piece.sox->exitStatus() != QProcess::NormalExit || piece.sox->exitCode() != 0)
            return false;
    }
    return stillWanted();
}

}  // namespace

int Spectrogram_Rows(int heightPixels)
{
    int rows = Fewest_Rows;
    while (rows < heightPixels && rows < Most_Rows)
        rows = 2 * (rows - 1) + 1;
    return rows;
}

QImage Compute_Spectrogram(const Spectrogram_Stretch& stretch, const QString& soxPath, const QString& folder,
                           const std::function<bool()>& stillWanted)
{
    if (stretch.width <= 0 || stretch.height <= 0 || stretch.lengthSamples <= 0 || stretch.rate <= 0)
        return {};
    const int rows = Spectrogram_Rows(stretch.height);
    const int count = Piece_Count(stretch);
    std::vector<Piece> pieces(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) {
        Piece& piece = pieces[size_t(c)];
        piece.firstColumn = c * stretch.width / count;
        piece.columns = (c + 1) * stretch.width / count - piece.firstColumn;
        if (!Start_Piece(piece, stretch, rows, soxPath, folder)) {
            End_Pieces(pieces);
            return {};
        }
    }
    if (!Wait_For_Pieces(pieces, stillWanted)) {
        End_Pieces(pieces);
        return {};
    }
    QImage picture(stretch.width, rows, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Piece& piece : pieces) {
        const QImage drawn(piece.png->fileName());
        // A stretch of fewer samples than columns gives fewer columns: they are widened.
        // A piece drawn wider than its columns is narrowed.
        if (drawn.isNull() || drawn.height() != rows)
            return {};
        painter.drawImage(QRect(piece.firstColumn, 0, piece.columns, rows), drawn);
    }
    return picture;
}

Spectrogram_Image::Spectrogram_Image(QObject* parent)
    : QObject(parent), m_Generation(std::make_shared<std::atomic<quint64>>(0))
{
}

Spectrogram_Image::~Spectrogram_Image()
{
    // Ends the runs of a worker still drawing for this object.
    ++*m_Generation;
}

void Spectrogram_Image::Cancel()
{
    ++*m_Generation;
    m_Busy = false;
}

void Spectrogram_Image::Request(const Spectrogram_Stretch& stretch)
{
    const quint64 generation = ++*m_Generation;
    m_Busy = true;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, stretch, generation] {
        watcher->deleteLater();
        if (*m_Generation != generation)
            return;
        m_Busy = false;
        emit Image_Ready(stretch, watcher->result());
    });
    std::shared_ptr<std::atomic<quint64>> current = m_Generation;
    const QString sox = Tools().s_Sox_Path;
    const QString folder = Tools().s_Output_Folder;
    watcher->setFuture(QtConcurrent::run([stretch, sox, folder, current, generation] {
        return Compute_Spectrogram(stretch, sox, folder, [&] { return *current == generation; });
    }));
}

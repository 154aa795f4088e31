// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Toolbar_Icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>

namespace {

// Draws a source icon centred on a transparent canvas of exactly the requested size. Toolbar_Icon
// chooses the source and whether it is tinted, and hands both to the engine. Requests through
// pixmap and paint meet in scaledPixmap, which fits the source to the canvas and recolours it when
// tinted.
class Toolbar_Icon_Engine : public QIconEngine {
public:
    Toolbar_Icon_Engine(QIcon source, bool tinted) : m_Source(std::move(source)), m_Tinted(tinted) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The canvas counts device pixels while the painter works in logical units: 24×24 at scale
        // 2 gives 48×48 pixels, still addressed as 24×24.
        QPixmap canvas(size * scale);
        canvas.setDevicePixelRatio(scale);
        canvas.fill(Qt::transparent);
        if (size.isEmpty())
            return canvas;
        // A tinted icon takes its shape from the normal one and its colour from the mode.
        QPixmap shape = m_Source.pixmap(size, scale, m_Tinted ? QIcon::Normal : mode, state);
        // The proportions are kept and the rest stays transparent: a 16×12 shape on 24×24 becomes
        // 24×18 and starts at (0, 3).
        const QSizeF fitted = shape.deviceIndependentSize().scaled(QSizeF(size), Qt::KeepAspectRatio);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF place((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2,
                           fitted.width(), fitted.height());
        painter.drawPixmap(place, shape, shape.rect());
        if (m_Tinted) {
            // SourceIn keeps the alpha already on the canvas and replaces the colour, so the fill
            // shows only where the shape was drawn.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Colour_For(mode));
        }
        return canvas;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    // The requested size holds even for a smaller source, because scaledPixmap scales up as well
    // as down.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_Source.availableSizes(mode, state);
    }
    bool isNull() override { return m_Source.isNull(); }
    QString key() const override { return QStringLiteral("Toolbar_Icon_Engine"); }
    QIconEngine* clone() const override { return new Toolbar_Icon_Engine(m_Source, m_Tinted); }

private:
    static QColor Colour_For(QIcon::Mode mode)
    {
        const QPalette palette = QGuiApplication::palette();
        // Only Disabled has its own colour; Normal, Active and Selected share the active group's.
        if (mode == QIcon::Disabled)
            return palette.color(QPalette::Disabled, QPalette::ButtonText);
        return palette.color(QPalette::Active, QPalette::ButtonText);
    }

    QIcon m_Source;
    bool m_Tinted;
};

}  // namespace

QIcon Toolbar_Icon(const char* themeName, QStyle::StandardPixmap fallback, const QStyle& style)
{
    const QString name = QLatin1String(themeName);
    if (QIcon::hasThemeIcon(name))
        return QIcon(new Toolbar_Icon_Engine(QIcon::fromTheme(name), false));
    // SP_CustomBase stands for no fallback here, so the caller gets a null icon.
    if (fallback == QStyle::SP_CustomBase)
        return QIcon();
    return QIcon(new Toolbar_Icon_Engine(style.standardIcon(fallback), true));
}

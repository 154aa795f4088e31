// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Window_Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {
constexpr int Border = 4;

int Title_Bar_Height(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 2 * Border;
}

// Room for the frame the window manager adds around the window: the frame of the window
// before when it is on screen, otherwise a title bar above and a thin border elsewhere.
QSize Frame_Allowance(const QWidget& window, const QWidget* previous)
{
    if (previous && previous->isVisible())
        return previous->frameGeometry().size() - previous->size();
    return {2 * Border, Title_Bar_Height(window)};
}

QScreen* Screen_For(const QWidget* previous)
{
    if (previous && previous->screen())
        return previous->screen();
    return QGuiApplication::primaryScreen();
}

QSize Bounded(const QSize& size, const QSize& room)
{
    return {std::min(size.width(), room.width()), std::min(size.height(), room.height())};
}
}

void Place_New_Window(QWidget& window, const QWidget* previous)
{
    const QScreen* screen = Screen_For(previous);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = Frame_Allowance(window, previous);
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    window.setMinimumSize(Bounded(window.minimumSize(), room));
    window.resize(Bounded(window.size(), room));

    const QSize outer = window.size() + frame;
    QPoint place = area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                           std::max(0, (area.height() - outer.height()) / 2));
    if (previous) {
        // A title bar's height, so that every window's title stays in sight.
        const int step = Title_Bar_Height(window);
        place = previous->frameGeometry().topLeft() + QPoint(step, step);
        if (!area.contains(QRect(place, outer)))
            place = area.topLeft();
    }
    window.move(place);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QStyle>

// A toolbar icon: the desktop theme's icon of that name, or `fallback` from the style where
// the theme has none (a null icon when there is neither). Either is drawn at exactly the
// size asked for, so every button's label sits on one line whatever sizes the icon comes
// in; the fallback is drawn in the application palette's button text colour at the time
// it is drawn, so it stays visible under a dark palette as under a light one.
QIcon Toolbar_Icon(const char* themeName, QStyle::StandardPixmap fallback, const QStyle& style);

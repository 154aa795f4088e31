// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>

// Installs Qt's own translations and Tarnvale's for the locale, so that the standard
// buttons and dialogs speak the same language as the windows. A language without a
// translation stays English.
void Load_Translations(const QLocale& locale = QLocale());

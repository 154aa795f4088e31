// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Alert.h"

#include "platform/Ask.h"

void Show_Alert(const QString& message, const QString& informativeText)
{
    Asker().Alert(nullptr, {message, informativeText});
}

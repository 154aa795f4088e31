// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Alert.h"

// Sends an alert through Asker() without a parent window and drops the answer.
void Show_Alert(const QString& message, const QString& informativeText, Alert_Kind kind)
{
    Alert_Question question{message, informativeText};
    question.kind = kind;
    Asker().Alert(nullptr, question);
}

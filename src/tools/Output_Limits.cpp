// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Output_Limits.h"

#include <QStorageInfo>

namespace {
qint64 Free_Bytes_Of(const QString& folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}
}  // namespace

Output_Limits& Limits()
{
    static Output_Limits limits{.freeBytes = Free_Bytes_Of};
    return limits;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Output_Limits.h"

#include "tools/File_Remover.h"

#include <QStorageInfo>

namespace {
qint64 Free_Bytes_Of(const QString& folder)
{
    // Files whose names are gone are still being freed; their space is as good as free.
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() + Bytes_Being_Freed(folder) : -1;
}
}  // namespace

Output_Limits& Limits()
{
    static Output_Limits limits{.freeBytes = Free_Bytes_Of};
    return limits;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Output_Limits.h"

#include "tools/File_Remover.h"

#include <QStorageInfo>

namespace {
qint64 Free_Bytes_Of(const QString& folder)
{
    // Files whose names are gone are still being freed; their space is as good as free. A
    // removal that ends between the two readings would count twice or not at all, so they
    // are read again until none ended meanwhile.
    for (;;) {
        const qint64 freeing = Bytes_Being_Freed(folder);
        const QStorageInfo storage(folder);
        if (!storage.isValid())
            return -1;
        const qint64 available = storage.bytesAvailable();
        if (Bytes_Being_Freed(folder) == freeing)
            return available + freeing;
    }
}
}  // namespace

Output_Limits& Limits()
{
    static Output_Limits limits{.freeBytes = Free_Bytes_Of};
    return limits;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Time_Text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Turns sample positions, seconds, hundredths and byte counts into text, and reads clock and
// duration texts back into numbers. Sample times become whole microseconds in integer arithmetic
// before one shared formatter writes them, while the user's clock texts go through milliseconds
// and the locale's decimal separator. No function depends on an earlier call.
std::int64_t Microseconds_Of_Sample(std::int64_t sample, int rate)
{
    if (rate <= 0 || sample <= 0)
        return 0;
    // The nearest microsecond, in integers wide enough for any sample count.
    const __int128 us = (__int128(sample) * 2000000 + rate) / (2 * __int128(rate));
    // Adding the rate before dividing by twice the rate rounds to nearest: sample 1 at 44100 Hz
    // gives 2044100 / 88200 = 23. The clamp keeps the narrowing cast in range.
    return std::int64_t(std::min<__int128>(us, std::numeric_limits<std::int64_t>::max()));
}

QString Time_String_Of_Microseconds(std::int64_t us)
{
    const long long t = std::max<std::int64_t>(us, 0);
    return QString::asprintf("%02lld:%02lld:%02lld.%06lld", t / 3600000000, t / 60000000 % 60, t / 1000000 % 60,
                             t % 1000000);
}
}  // namespace

QString Time_String_Of_Sample(std::int64_t sample, int rate)
{
    return Time_String_Of_Microseconds(Microseconds_Of_Sample(sample, rate));
}

QString Time_String_Between_Samples(std::int64_t from, std::int64_t to, int rate)
{
    // Both ends are rounded before subtracting, so start plus length lands on the end's own text.
    // At 44100 Hz samples 1 and 2 give 45 - 23 = 22 microseconds, where rounding the distance
    // itself would give 23.
    return Time_String_Of_Microseconds(Microseconds_Of_Sample(to, rate) - Microseconds_Of_Sample(from, rate));
}

QString Time_String_Of_Hundredths(std::int64_t hundredths)
{
    const std::int64_t h = std::max<std::int64_t>(hundredths, 0);
    return QString::asprintf("%02lld:%02lld:%02lld.%02lld", static_cast<long long>(h / 360000),
                             static_cast<long long>(h / 6000 % 60), static_cast<long long>(h / 100 % 60),
                             static_cast<long long>(h % 100));
}

QString Clock_Text(double seconds)
{
    // Rounding comes before the split into fields so that it carries: 59.9996 becomes 60000 ms and
    // reads 1:00.000, not 0:60.000.
    const auto ms = static_cast<long long>(std::llround(std::max(seconds, 0.0) * 1000));
    const long long h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, f = ms % 1000;
    const QString point = QLocale().decimalPoint();
    if (h > 0)
        return QString::asprintf("%lld:%02lld:%02lld", h, m, s) + point + QString::asprintf("%03lld", f);
    return QString::asprintf("%lld:%02lld", m, s) + point + QString::asprintf("%03lld", f);
}

bool Seconds_Of_Clock_Text(const QString& text, double* seconds)
{
    // The hours group sits inside the optional minutes part, so a single colon fills group 2 and
    // leaves group 1 empty: 1:30 is 90 seconds.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:(?:(\\d+):)?(\\d+):)?(\\d+(?:\\.\\d*)?|\\.\\d+)\\s*$"));
    // The locale's decimal separator ("0,5" in German) is read as well as the point.
    const QString point = QLocale().decimalPoint();
    const QRegularExpressionMatch match =
        form.match(point == QLatin1String(".") ? text : QString(text).replace(point, QLatin1String(".")));
    if (!match.hasMatch())
        return false;
    const bool hasHours = match.capturedLength(1) > 0, hasMinutes = match.capturedLength(2) > 0;
    const double hours = match.captured(1).toDouble(), minutes = match.captured(2).toDouble();
    const double secs = match.captured(3).toDouble();
    // The first field given has no upper limit: 90:00 yields 5400, while 1:75 is refused and
    // leaves the result unwritten.
    if ((hasMinutes && secs >= 60) || (hasHours && minutes >= 60))
        return false;
    *seconds = (hours * 60 + minutes) * 60 + secs;
    return true;
}

QString File_Size_Text(std::uint64_t n)
{
    // Other languages read sizes in their own numbers and units ("10,09 MB", "10,09 Mo").
    if (const QLocale locale; locale.language() != QLocale::C && locale.language() != QLocale::English)
        return locale.formattedDataSize(qint64(std::min<std::uint64_t>(n, std::numeric_limits<qint64>::max())), 2,
                                        QLocale::DataSizeTraditionalFormat);
    static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double v = static_cast<double>(n);
    unsigned u = 0;
    // Exactly 1024 stays in the smaller unit, here and in the loop: 1024 reads 1024.00 bytes, 1025
    // reads 1.00 KB.
    if (n >= 1025) {
        do {
            v *= 0.0009765625;
            ++u;
        } while (v > 1024.0);
    }
    const QString unit = u < 5 ? QString::fromLatin1(units[u]) : QString();
    return QString::asprintf("%4.2f ", v) + unit;
}

QString Duration_Text_From_Report(const QString& report)
{
    static const QString key = QStringLiteral("Duration:");
    const qsizetype at = report.indexOf(key);
    if (at < 0)
        return {};
    // From "Duration: 00:03:25.47" this takes " 00:03:25.4"; the leading space stays, and
    // Whole_Seconds_Of_Duration_Text counts on it.
    const QString rest = report.mid(at + key.size(), 11);
    return rest.size() == 11 ? rest : QString();
}

namespace {
// Reads like C's atoi: blanks, an optional sign, then digits up to the first non-digit.
std::int64_t Leading_Integer(const QString& piece)
{
    qsizetype i = 0;
    while (i < piece.size() && piece[i].isSpace())
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == u'+' || piece[i] == u'-'))
        negative = piece[i++] == u'-';
    std::int64_t value = 0;
    for (; i < piece.size() && piece[i] >= u'0' && piece[i] <= u'9'; ++i)
        value = value * 10 + (piece[i].unicode() - u'0');
    return negative ? -value : value;
}
}

std::int64_t Whole_Seconds_Of_Duration_Text(const QString& text)
{
    // In " 00:03:25.4" the offsets 1, 4 and 7 find 0, 3 and 25, which makes 205; the fraction is
    // dropped.
    const std::int64_t hours = Leading_Integer(text.mid(1, 2));
    const std::int64_t minutes = Leading_Integer(text.mid(4, 2));
    const std::int64_t seconds = Leading_Integer(text.mid(7, 2));
    return hours * 3600 + minutes * 60 + seconds;
}

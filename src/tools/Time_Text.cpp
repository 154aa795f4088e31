// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Time_Text.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// About 277 hours, far beyond the longest working WAV file: up to it single precision
// keeps every field's cast in range.
constexpr float Longest_Seconds = 1e6f;
}

QString Time_String(float x)
{
    if (!(x > 0.0f))   // negatives and NaN arise only from positions outside a track
        x = 0.0f;
    else if (x > Longest_Seconds)
        x = Longest_Seconds;
    const std::uint64_t h = static_cast<std::uint64_t>(x / 3600.0f);
    const std::uint64_t m = static_cast<std::uint64_t>(x / 60.0f - static_cast<float>(h * 60));
    const std::uint64_t s = static_cast<std::uint64_t>((x - static_cast<float>(m * 60)) - static_cast<float>(h * 3600));
    const float whole = static_cast<float>(static_cast<std::uint64_t>(std::floor(x)));
    const std::uint64_t c = static_cast<std::uint64_t>((x - whole) * 100.0f);
    return QString::asprintf("%02d:%02d:%02d.%02d", static_cast<std::int32_t>(h), static_cast<std::int32_t>(m),
                             static_cast<std::int32_t>(s), static_cast<std::int32_t>(c));
}

std::int64_t Hundredths_Of_Time_String(const QString& text)
{
    const QStringList clock = text.split(QLatin1Char(':'));
    const QStringList seconds = clock.value(2).split(QLatin1Char('.'));
    return (clock.value(0).toLongLong() * 3600 + clock.value(1).toLongLong() * 60 + seconds.value(0).toLongLong()) *
               100 +
           seconds.value(1).toLongLong();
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
    const auto ms = static_cast<long long>(std::llround(std::max(seconds, 0.0) * 1000));
    const long long h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, f = ms % 1000;
    if (h > 0)
        return QString::asprintf("%lld:%02lld:%02lld.%03lld", h, m, s, f);
    return QString::asprintf("%lld:%02lld.%03lld", m, s, f);
}

bool Seconds_Of_Clock_Text(const QString& text, double* seconds)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:(?:(\\d+):)?(\\d+):)?(\\d+(?:\\.\\d*)?|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const bool hasHours = match.capturedLength(1) > 0, hasMinutes = match.capturedLength(2) > 0;
    const double hours = match.captured(1).toDouble(), minutes = match.captured(2).toDouble();
    const double secs = match.captured(3).toDouble();
    if ((hasMinutes && secs >= 60) || (hasHours && minutes >= 60))
        return false;
    *seconds = (hours * 60 + minutes) * 60 + secs;
    return true;
}

QString File_Size_Text(std::uint64_t n)
{
    static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double v = static_cast<double>(n);
    unsigned u = 0;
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

std::int64_t Return_Seconds_From_Duration_Str(const QString& text)
{
    const std::int64_t hours = Leading_Integer(text.mid(1, 2));
    const std::int64_t minutes = Leading_Integer(text.mid(4, 2));
    const std::int64_t seconds = Leading_Integer(text.mid(7, 2));
    return hours * 3600 + minutes * 60 + seconds;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Window_Select_Range.h"

#include "platform/Dialog_Form.h"
#include "tools/Time_Text.h"

#include <QLineEdit>

#include <algorithm>

namespace {
// Fills two text fields with the present selection and turns what is typed back into seconds. Both
// texts must first read as times; only then are they compared with the track's length and with
// each other. f_Start and f_End are written after the last check, so a refused entry leaves them
// as they were.
QString Not_A_Time(const QString& field, const QString& text)
{
    return QObject::tr("The %1 \"%2\" is not a time. Type seconds, such as 2.5, or minutes and seconds, such as "
                       "1:02.500.")
        .arg(field, text.trimmed());
}
}  // namespace

Window_Select_Range::Window_Select_Range(double trackLength, double selectionStart, double selectionEnd)
    : Parameter_Dialog(QStringLiteral("Window_Select_Range"))
    , m_Track_Length(trackLength)
{
    setWindowTitle(tr("Select Range"));
    Dialog_Form form(Body());
    textStart = form.Text(QStringLiteral("textStart"), tr("Start"), Clock_Text(selectionStart));
    textEnd = form.Text(QStringLiteral("textEnd"), tr("End"), Clock_Text(selectionEnd));
}

QString Window_Select_Range::Read_And_Check()
{
    double start = 0, end = 0;
    if (!Seconds_Of_Clock_Text(textStart->text(), &start))
        return Not_A_Time(tr("start", "the field named in \"The %1 ... is not a time\""), textStart->text());
    if (!Seconds_Of_Clock_Text(textEnd->text(), &end))
        return Not_A_Time(tr("end", "the field named in \"The %1 ... is not a time\""), textEnd->text());
    if (start >= m_Track_Length)
        return tr("The start lies beyond the end of the track, which is %1 long.")
            .arg(Clock_Text(m_Track_Length));
    if (end <= start)
        return tr("The end must come after the start.");
    f_Start = start;
    // On a 60 s track, 50 to 90 becomes 50 to 60. The start is already known to lie before the
    // track's end, so the shortened range still has a length.
    f_End = std::min(end, m_Track_Length);
    return {};
}

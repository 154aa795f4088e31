// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Loudness.h"

#include "platform/Dialog_Form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <optional>

namespace {
// A typed decimal: a point or the locale's decimal separator, a hyphen or a minus sign.
std::optional<double> Decimal_Of_Text(QString text)
{
    // U+2212 is the typographic minus, which some locales write themselves. It becomes the plain
    // hyphen for the parse below, so "−16" turns into "-16".
    text = text.trimmed().replace(QChar(0x2212), QLatin1Char('-'));
    const QString point = QLocale().decimalPoint();
    // With a decimal comma, "-16,5" becomes "-16.5". A typed point is left alone and so works in
    // such a locale too.
    if (point != QLatin1String("."))
        text.replace(point, QLatin1String("."));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // A comma left at this stage was not the decimal separator. The C locale could take it for a
    // group separator and read "1,234" as 1234, so the text is refused.
    if (!ok || text.contains(QLatin1Char(',')))
        return std::nullopt;
    return value;
}

// Adds a line to the body with the caption on the left and the figure pushed to the right by the
// stretch. The object name and the accessible name go to the figure's label, since its text alone
// does not say what was measured.
QLabel* Figure_Row(QBoxLayout* body, const QString& name, const QString& caption, const QString& value)
{
    auto* label = new QLabel(value);
    label->setObjectName(name);
    label->setAccessibleName(caption);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    row->addStretch(1);
    row->addWidget(label);
    body->addLayout(row);
    return label;
}
}  // namespace

QString Loudness_Number_Text(double value)
{
    // The target and ceiling fields are filled with this text and later parsed by Decimal_Of_Text,
    // so both must use the same default locale.
    return QLocale().toString(value, 'f', 1);
}

const QList<double>& Window_Loudness::Preset_Targets_Lufs()
{
    // The positions must match the first entries of comboTarget: 0 is podcast, 1 broadcast, 2
    // streaming. A new preset needs its entry at the same position, ahead of the typed value. The
    // list is static because callers receive a reference to it.
    static const QList<double> presets{-16, -23, -14};
    return presets;
}

Window_Loudness::Window_Loudness(const Loudness_Figures& measured, bool ofSelection)
    : Parameter_Dialog(QStringLiteral("Window_Loudness"))
{
    setWindowTitle(tr("Loudness"));
    auto* heading = new QLabel(ofSelection ? tr("Measured on the selection (EBU R128):")
                                           : tr("Measured on the whole track (EBU R128):"));
    heading->setObjectName(QStringLiteral("labelMeasured"));
    Body()->addWidget(heading);
    Figure_Row(Body(), QStringLiteral("labelIntegrated"), tr("Integrated loudness"),
               tr("%1 LUFS").arg(Loudness_Number_Text(measured.integratedLufs)));
    Figure_Row(Body(), QStringLiteral("labelRange"), tr("Loudness range"),
               tr("%1 LU").arg(Loudness_Number_Text(measured.rangeLu)));
    Figure_Row(Body(), QStringLiteral("labelTruePeak"), tr("True peak"),
               tr("%1 dBTP").arg(Loudness_Number_Text(measured.truePeakDbtp)));

    Dialog_Form form(Body());
    comboTarget = form.Combo(tr("Normalize to"), {tr("Podcast (−16 LUFS)"), tr("Broadcast (−23 LUFS, EBU R128)"),
                                                  tr("Streaming (−14 LUFS)"), tr("Typed value")});
    comboTarget->setObjectName(QStringLiteral("comboTarget"));
    // Left empty because Show_Preset fills it at the end of the constructor.
    textTarget = form.Text(QStringLiteral("textTarget"), tr("Target (LUFS)"), QString());
    textCeiling = form.Text(QStringLiteral("textCeiling"), tr("True-peak ceiling (dBTP)"),
                            Loudness_Number_Text(Loudness_Target{}.ceilingDbtp));
    connect(comboTarget, &QComboBox::currentIndexChanged, this, &Window_Loudness::Show_Preset);
    // Connecting does not send the signal, so the first preset is shown by hand. This must follow
    // the creation of textTarget, which Show_Preset writes to.
    Show_Preset(0);
}

void Window_Loudness::Show_Preset(int index)
{
    // With three presets, index 3 is the typed value. The field then opens for editing and keeps
    // the text of the preset shown before as a starting point.
    const bool typed = index >= Preset_Targets_Lufs().size();
    textTarget->setEnabled(typed);
    if (!typed)
        textTarget->setText(Loudness_Number_Text(Preset_Targets_Lufs().at(index)));
}

QString Window_Loudness::Read_And_Check()
{
    // Presets take this path too: Show_Preset has put their figure into the field, and a disabled
    // field still returns its text.
    const std::optional<double> lufs = Decimal_Of_Text(textTarget->text());
    // The empty optional is tested first, because dereferencing it would be undefined. Both limits
    // are themselves allowed. The message fills its places in one arg() call, so a "%2" typed by
    // the user is not replaced in turn.
    if (!lufs || *lufs < Loudness_Target::Quietest_Lufs || *lufs > Loudness_Target::Loudest_Lufs)
        return tr("The target \"%1\" is not a loudness from %2 to %3 LUFS.")
            .arg(textTarget->text().trimmed(), Loudness_Number_Text(Loudness_Target::Quietest_Lufs),
                 Loudness_Number_Text(Loudness_Target::Loudest_Lufs));
    const std::optional<double> ceiling = Decimal_Of_Text(textCeiling->text());
    if (!ceiling || *ceiling < Loudness_Target::Lowest_Ceiling_Dbtp || *ceiling > Loudness_Target::Highest_Ceiling_Dbtp)
        return tr("The true-peak ceiling \"%1\" is not a level from %2 to %3 dBTP.")
            .arg(textCeiling->text().trimmed(), Loudness_Number_Text(Loudness_Target::Lowest_Ceiling_Dbtp),
                 Loudness_Number_Text(Loudness_Target::Highest_Ceiling_Dbtp));
    // Assigned only once both entries have passed, so a refusal leaves the earlier target whole.
    target = {*lufs, *ceiling};
    return {};
}

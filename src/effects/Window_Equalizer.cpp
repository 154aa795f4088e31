// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Equalizer.h"

#include "platform/Dialog_Form.h"

#include <QLabel>

// Builds one gain slider per band from this table and a further slider for the shared width. The
// table, the widget arrays and f_dB use the same index, so entry 0 is the 24 Hz band in all of
// them. The frequencies are text and go into the captions as they stand.
const std::array<const char*, Window_Equalizer::Bands> Window_Equalizer::Frequencies = {
    "24",  "34",  "48",   "68",   "96",   "136",  "193",  "273",  "386",   "546",
    "772", "1100", "1500", "2200", "3100", "4400", "6200", "8700", "12400", "17500"};

Window_Equalizer::Window_Equalizer()
    : Parameter_Dialog(QStringLiteral("Window_Equalizer"))
{
    setWindowTitle(tr("Equalizer"));
    Dialog_Form form(Body());
    for (int band = 1; band <= Bands; ++band) {
        // Object names count from 01 and arrays from 0: band 1 becomes "dB01" and uses index 0,
        // band 20 becomes "dB20" and uses index 19.
        const QString number = QString::asprintf("%02d", band);
        form.Slider(QStringLiteral("dB") + number, tr("%1 Hz (dB)").arg(QLatin1String(Frequencies[band - 1])), -20, 20,
                    0, Whole_Number, sliderdB[band - 1], labeldB[band - 1]);
    }
    // The default 1414 is read back as 1.414, about the square root of 2.
    form.Slider(QStringLiteral("BandwidthQ"), tr("Width (Q)"), 100, 4000, 1414, Divided_By(1000), sliderBandwidthQ,
                labelBandwidthQ);
}

QString Window_Equalizer::Read_And_Check()
{
    for (int band = 0; band < Bands; ++band)
        f_dB[band] = As_Integer(labeldB[band]->text());
    f_BandwidthQ = As_Number(labelBandwidthQ->text());
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Silence_Trim.h"

#include "platform/Dialog_Form.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

// Offers three exclusive radio buttons and a shortest-sound length, and turns them into a mode
// number and a count of milliseconds. A refused length comes back as a message, an accepted one as
// an empty string.
Window_Silence_Trim::Window_Silence_Trim()
    : Parameter_Dialog(QStringLiteral("Window_Silence_Trim"))
{
    setWindowTitle(tr("Silence Trim"));
    const auto radio = [this](const char* name, const QString& text) {
        auto* button = new QRadioButton(text);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        Body()->addWidget(button);
        return button;
    };
    radioStart = radio("radioStart", tr("Trim the start"));
    radioEnd = radio("radioEnd", tr("Trim the end"));
    radioEntire = radio("radioEntire", tr("Trim both ends"));
    textDuration = Dialog_Form(Body()).Text(QStringLiteral("textDuration"), tr("Shortest sound (ms)"),
                                            QStringLiteral("1500"));
    // Qt emits clicked for the user's action but not for setChecked, so these handlers can check
    // their button without calling themselves again.
    connect(radioStart, &QRadioButton::clicked, this, &Window_Silence_Trim::OnRadioStart);
    connect(radioEnd, &QRadioButton::clicked, this, &Window_Silence_Trim::OnRadioEnd);
    connect(radioEntire, &QRadioButton::clicked, this, &Window_Silence_Trim::OnRadioEntire);
    // One button is checked from the start, so a new dialog never reads as mode 0.
    OnRadioEntire();
}

void Window_Silence_Trim::OnRadioStart()
{
    radioStart->setChecked(true);
}

void Window_Silence_Trim::OnRadioEnd()
{
    radioEnd->setChecked(true);
}

void Window_Silence_Trim::OnRadioEntire()
{
    radioEntire->setChecked(true);
}

QString Window_Silence_Trim::Read_And_Check()
{
    u_Start_End_Or_Entire = radioStart->isChecked() ? 1 : radioEnd->isChecked() ? 2 : radioEntire->isChecked() ? 3 : 0;
    const qint64 milliseconds = As_Integer(textDuration->text());
    // Tested while still signed: as a quint64, -1 would become a huge duration. On refusal
    // u_Miliseconds keeps its earlier value.
    if (milliseconds <= 0)
        return tr("Duration invalid.");
    u_Miliseconds = quint64(milliseconds);
    return {};
}

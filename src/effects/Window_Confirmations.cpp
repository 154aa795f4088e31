// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Confirmations.h"

#include "effects/Dialog_Form.h"

// Supplies dialogs that only ask a question. Each subclass hands its class name and its translated
// sentence to Confirmation_Dialog, which passes the name to Parameter_Dialog and places the
// sentence in the body. No values are collected.
Confirmation_Dialog::Confirmation_Dialog(const QString& className, const QString& sentence)
    : Parameter_Dialog(className)
{
    // The form is needed for a single call, so a temporary does.
    Dialog_Form(Body()).Sentence(sentence);
}

// tr() is static, so it may be called here before the object is built.
Window_Deemphasis::Window_Deemphasis()
    : Confirmation_Dialog(QStringLiteral("Window_Deemphasis"),
                          tr("Apply de-emphasis, the treble cut that undoes the pre-emphasis of some CD recordings?"))
{
    // Runs after the base constructors and therefore replaces a title set by them.
    setWindowTitle(tr("De-emphasis"));
}

Window_Earwax::Window_Earwax()
    : Confirmation_Dialog(QStringLiteral("Window_Earwax"),
                          tr("Apply earwax, which moves the stereo image from beside the head to in front of the "
                             "listener on headphones?"))
{
}

Window_OOPS::Window_OOPS()
    : Confirmation_Dialog(QStringLiteral("Window_OOPS"),
                          tr("Apply out-of-phase stereo, which mixes the two channels into their difference and "
                             "often leaves the voice out?"))
{
    setWindowTitle(tr("Out-of-Phase Stereo"));
}

Window_RIAA::Window_RIAA()
    : Confirmation_Dialog(QStringLiteral("Window_RIAA"),
                          tr("Apply RIAA equalization, which restores the frequency balance of a record played "
                             "without a phono preamplifier?"))
{
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

// A dialog without parameters: one sentence, OK and Cancel.
class Confirmation_Dialog : public Parameter_Dialog {
    Q_OBJECT
public:
    // The subclasses below declare no Q_OBJECT, so Qt's meta-object would report
    // Confirmation_Dialog for each of them; className tells them apart.
    Confirmation_Dialog(const QString& className, const QString& sentence);

protected:
    // There is nothing to read, so the empty string, meaning no objection, is returned at once.
    QString Read_And_Check() override { return {}; }
};

class Window_Deemphasis : public Confirmation_Dialog {
public:
    Window_Deemphasis();
};

class Window_Earwax : public Confirmation_Dialog {
public:
    Window_Earwax();
};

class Window_OOPS : public Confirmation_Dialog {
public:
    Window_OOPS();
};

class Window_RIAA : public Confirmation_Dialog {
public:
    Window_RIAA();
};

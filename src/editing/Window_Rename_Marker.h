// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

class QLineEdit;

// Asks for a named marker's new name; a name of blanks only is refused.
class Window_Rename_Marker : public Parameter_Dialog {
    Q_OBJECT
public:
    explicit Window_Rename_Marker(const QString& name);

    QString s_Name;

    QLineEdit* textName;

protected:
    QString Read_And_Check() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Window_Rename_Marker.h"

#include "platform/Dialog_Form.h"

#include <QLineEdit>

// Shows one text field holding the marker's present name, all selected so that typing replaces it,
// and keeps the accepted text in s_Name.
Window_Rename_Marker::Window_Rename_Marker(const QString& name)
    : Parameter_Dialog(QStringLiteral("Window_Rename_Marker"))
{
    setWindowTitle(tr("Rename Marker"));
    Dialog_Form form(Body());
    textName = form.Text(QStringLiteral("textName"), tr("Name"), name);
    textName->selectAll();
}

QString Window_Rename_Marker::Read_And_Check()
{
    // simplified() also joins inner runs of white space, so "  Verse   two " becomes "Verse two",
    // and blanks alone become empty.
    const QString name = textName->text().simplified();
    if (name.isEmpty())
        return tr("Type a name for the marker.");
    s_Name = name;
    return {};
}

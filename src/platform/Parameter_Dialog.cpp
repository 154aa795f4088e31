// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Parameter_Dialog.h"

#include "platform/Alert.h"
#include "platform/Dialog_Keys.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

Parameter_Dialog::Parameter_Dialog(const QString& className)
    : m_Body(new QVBoxLayout)
    , m_Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(className);
    setWindowTitle(className.mid(className.indexOf(QLatin1Char('_')) + 1).replace(QLatin1Char('_'), QLatin1Char(' ')));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_Body);
    layout->addWidget(m_Buttons);
    QPushButton* ok = m_Buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Buttons->button(QDialogButtonBox::Cancel);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setAccessibleName(ok->text().remove(QLatin1Char('&')));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAccessibleName(cancel->text().remove(QLatin1Char('&')));
    Answer_To_Enter(*this, *ok);
    connect(ok, &QPushButton::clicked, this, &Parameter_Dialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &Parameter_Dialog::OnCancel);
}

QPushButton* Parameter_Dialog::Add_Button(const QString& objectName, const QString& text)
{
    QPushButton* button = m_Buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(objectName);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // Enter stays OK's.
    button->setAutoDefault(false);
    return button;
}

void Parameter_Dialog::OnOK()
{
    const QString failure = Read_And_Check();
    if (!failure.isEmpty()) {
        Show_Error(failure);
        return;
    }
    bOK = true;
    done(1);
}

void Parameter_Dialog::OnCancel()
{
    bOK = false;
    done(0);
}

void Parameter_Dialog::reject()
{
    OnCancel();
}

float Parameter_Dialog::As_Number(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured(1).toFloat() : 0.0f;
}

qint64 Parameter_Dialog::As_Integer(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = integer.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

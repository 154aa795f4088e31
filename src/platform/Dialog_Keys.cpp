// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialog_Keys.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {
bool Is_Value_Field(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget);
}

QWidget* First_Value_Field(QDialog& dialog)
{
    for (QWidget* widget = dialog.nextInFocusChain(); widget && widget != &dialog; widget = widget->nextInFocusChain())
        if (Is_Value_Field(widget) && widget->isVisibleTo(&dialog) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    return nullptr;
}

// The button box lays its buttons out in the desktop's order (Cancel before OK, or after
// it); Tab follows that order as it is read, not the order the buttons were made in.
void Order_Buttons_As_Shown(QDialog& dialog)
{
    const bool rightToLeft = dialog.layoutDirection() == Qt::RightToLeft;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [rightToLeft](const QAbstractButton* a, const QAbstractButton* b) {
            return rightToLeft ? a->x() > b->x() : a->x() < b->x();
        });
        for (qsizetype i = 1; i < buttons.size(); ++i)
            QWidget::setTabOrder(buttons[i - 1], buttons[i]);
    }
}

class Focus_On_Show final : public QObject {
public:
    Focus_On_Show(QDialog& dialog, QPushButton& ok)
        : QObject(&dialog)
        , m_Dialog(dialog)
        , m_OK(&ok)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_Dialog && event->type() == QEvent::Show) {
            // Made default again now that it is surely inside the dialog: otherwise the
            // dialog makes the first button after the focus its default, often Cancel.
            if (m_OK)
                m_OK->setDefault(true);
            Order_Buttons_As_Shown(m_Dialog);
            Focus_First_Field();
        }
        return false;
    }

private:
    void Focus_First_Field()
    {
        QWidget* field = First_Value_Field(m_Dialog);
        if (!field) {
            if (m_OK)
                m_OK->setFocus(Qt::TabFocusReason);
            return;
        }
        field->setFocus(Qt::TabFocusReason);
        if (auto* text = qobject_cast<QLineEdit*>(field))
            text->selectAll();
    }

    QDialog& m_Dialog;
    QPointer<QPushButton> m_OK;
};
}

void Answer_To_Enter(QDialog& dialog, QPushButton& ok)
{
    ok.setAutoDefault(true);
    ok.setDefault(true);
    dialog.installEventFilter(new Focus_On_Show(dialog, ok));
}

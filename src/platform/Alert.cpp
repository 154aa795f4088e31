#include "platform/Alert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void Show_Alert(const QString& message, const QString& informativeText)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Tarnvale"));
    box.setText(message);
    box.setInformativeText(informativeText);
    QAbstractButton* close = box.addButton(QStringLiteral("Close"), QMessageBox::AcceptRole);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    box.exec();
}

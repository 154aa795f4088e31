// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small window shown while a long tool run is under way.
class Tool_Progress_Window : public QDialog {
    Q_OBJECT
public:
    explicit Tool_Progress_Window(const QString& toolName);

    void Set_Fraction(double fraction);   // 0..1; a negative value shows a busy bar

signals:
    void Cancel_Requested();

protected:
    void reject() override;

private:
    QLabel* labelTool;
    QProgressBar* barProgress;
    QPushButton* btnCancel;
};

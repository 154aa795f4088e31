// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

// The small window shown while a long tool run is under way. It belongs to the window
// whose command runs (or, without one named, to the active window), so it stays over it
// and the keyboard comes back to where it was when it closes.
class Tool_Progress_Window : public QDialog {
    Q_OBJECT
public:
    explicit Tool_Progress_Window(const QString& toolName);
    ~Tool_Progress_Window() override;

    void Set_Fraction(double fraction);   // 0..1; a negative value shows a busy bar

    // While one lives, the progress windows of the runs started meanwhile belong to
    // `window`: a command started from that window's own menu, which a screen reader
    // may invoke while another window is active.
    class Owner {
    public:
        explicit Owner(QWidget* window);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

    private:
        QPointer<QWidget> m_Previous;
    };

signals:
    void Cancel_Requested();

protected:
    void reject() override;

private:
    QLabel* labelTool;
    QProgressBar* barProgress;
    QPushButton* btnCancel;
};

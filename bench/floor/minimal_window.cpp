// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets editor window costs, a main window with
// a toolbar at the document's size, under a fixed title the benchmarks watch for.
#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("tarnvale-floor-window"));
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& [text, icon] : {std::pair{"Open", QStyle::SP_DialogOpenButton},
                                     std::pair{"Save", QStyle::SP_DialogSaveButton},
                                     std::pair{"Play", QStyle::SP_MediaPlay}})
        toolbar->addAction(window.style()->standardIcon(icon), QString::fromLatin1(text));
    window.resize(1000, 420);
    window.show();
    return QApplication::exec();
}

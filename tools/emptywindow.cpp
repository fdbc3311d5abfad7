// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: an empty Qt window of the calculator's start-up
// size (5760 x 4665 twips) with the same menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty");
    window.menuBar()->addMenu("Mode")->addActions(
        {new QAction("Simple", &window), new QAction("Advanced", &window)});
    window.menuBar()->addMenu("Help")->addActions(
        {new QAction("How to use", &window), new QAction("About", &window)});
    window.move(144, 138);
    window.resize(384, 311);
    window.show();
    return QApplication::exec();
}

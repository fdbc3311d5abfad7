// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the keystroke benchmark: Qt's own line edit, alone in a window of the
// calculator's start-up size with the same menu bar, focused.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Line edit");
    window.menuBar()->addMenu("Mode")->addActions(
        {new QAction("Simple", &window), new QAction("Advanced", &window)});
    window.menuBar()->addMenu("Help")->addActions(
        {new QAction("How to use", &window), new QAction("About", &window)});
    auto* edit = new QLineEdit("0");
    auto* client = new QWidget;
    edit->setParent(client);
    edit->setGeometry(184, 56, 73, 51);  // where Second Value lies
    window.setCentralWidget(client);
    window.resize(384, 311);
    window.show();
    edit->setFocus();
    return QApplication::exec();
}

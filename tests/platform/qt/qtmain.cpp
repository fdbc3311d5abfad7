// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// A critical message is a fault the program reports about itself: it fails the test.
void FailOnCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtCriticalMsg || type == QtFatalMsg) ADD_FAILURE() << qPrintable(message);
    if (type == QtFatalMsg) abort();
}

}  // namespace

// Widget tests need no display: they run on Qt's offscreen platform unless told otherwise.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(FailOnCritical);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

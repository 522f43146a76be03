#pragma once

#include <QApplication>

// The one application object the Qt pictures and widgets of the benchmarks
// need; without a display they draw offscreen.
inline QGuiApplication& ApplicationBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "tobrik_bench";
    static char* argv[] = {nom, nullptr};
    static QApplication application(argc, argv);
    return application;
}

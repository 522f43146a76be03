#pragma once

#include <QGuiApplication>

// The one application object that Qt's pictures and fonts need, made by the
// first benchmark that draws; without a display it draws offscreen.
inline QGuiApplication& Application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "tobrik_bench";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

#pragma once

#include <QGuiApplication>

// The one application object the Qt pictures of the benchmarks need.
inline QGuiApplication& ApplicationBench()
{
    static int argc = 1;
    static char nom[] = "tobrik_bench";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

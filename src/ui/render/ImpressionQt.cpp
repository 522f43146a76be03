/*
 * Gives the print renderers the primary screen's size in device pixels and a yield to the Qt event
 * loop.
 */
#include "ui/render/ImpressionQt.h"

#include "core/common/Arrondi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

TailleEcran TailleEcranPrincipal()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // With no screen, the size is returned empty.
    if (ecran == nullptr)
        return {};
    const double ratio = ecran->devicePixelRatio();
    // The logical size times the device pixel ratio, each side passed through ArrondiPair.
    return {static_cast<int32_t>(ArrondiPair(ecran->size().width() * ratio)),
            static_cast<int32_t>(ArrondiPair(ecran->size().height() * ratio))};
}

CederBoucle CederBoucleQt()
{
    return [] { QCoreApplication::processEvents(); };
}

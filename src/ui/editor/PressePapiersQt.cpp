/*
 * Hands the picture to the application's Qt clipboard, clearing it before setting the image.
 */
#include "ui/editor/PressePapiersQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void PressePapiersQt::CopierImage(const QImage& image)
{
    QClipboard& pressePapiers = *QGuiApplication::clipboard();
    pressePapiers.clear();
    pressePapiers.setImage(image);
}

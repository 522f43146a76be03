/*
 * Creates the example picture at the parent's top left, from 2235 by 1215 converted for the
 * parent, at a fixed size, with its buffer white.
 */
#include "ui/common/BoiteExemple.h"

#include "ui/common/BoiteImage.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"

BoiteImage* CreerBoiteExemple(QWidget* parent, const char* nom)
{
    auto* image = CreerControle<BoiteImage>(parent, nom);
    const QRect place(0, 0, PixelsX(2235, *parent), PixelsY(1215, *parent));
    image->Placer(place);
    image->setFixedSize(place.size());
    image->Image().BackColor(0xFFFFFF);
    return image;
}

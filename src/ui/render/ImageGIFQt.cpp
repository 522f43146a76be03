/*
 * Fills the GIF writer's view from a QImage, pointing at its pixels without copying them.
 */
#include "ui/render/ImageGIFQt.h"

#include <QImage>

ImageGIF ImageGIFDe(const QImage& image)
{
    ImageGIF gif;
    gif.Largeur = image.width();
    gif.Hauteur = image.height();
    // A null picture keeps its size fields and leaves the pixel fields as ImageGIF sets them.
    if (image.isNull())
        return gif;
    gif.Pixels = image.constBits();
    gif.OctetsParLigne = image.bytesPerLine();
    if (image.format() == QImage::Format_Indexed8) {
        gif.BitsParPixel = 8;
        const QList<QRgb> table = image.colorTable();
        // Colours beyond the first 256 are ignored, and each one loses its alpha byte.
        for (qsizetype i = 0; i < table.size() && i < 256; ++i)
            gif.Table[static_cast<size_t>(i)] = table[i] & 0xFFFFFF;
    }
    return gif;
}

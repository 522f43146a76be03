#include "ui/render/EnregistrerBMP.h"

#include <QImage>
#include <QSaveFile>

bool EnregistrerBMP(const QImage& image, const QString& chemin)
{
    QSaveFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && image.save(&fichier, "BMP") && fichier.commit();
}

#include "ui/render/EnregistrerBMP.h"

#include "core/common/RemplacementFichier.h"

#include <QFile>
#include <QImage>

bool EnregistrerBMP(const QImage& image, const QString& chemin)
{
    RemplacementFichier remplacement(std::filesystem::path(chemin.toStdString()));
    if (!remplacement.Possible())
        return false;
    QFile fichier(QString::fromStdString(remplacement.Temporaire().string()));
    // A write that fails is noted by the file, not always by the image writer;
    // closing would clear the note.
    const bool ecrite = fichier.open(QIODevice::WriteOnly) && image.save(&fichier, "BMP") && fichier.flush() &&
                        fichier.error() == QFileDevice::NoError;
    fichier.close();
    return ecrite && !remplacement.Remplacer();
}

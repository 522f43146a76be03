#include "ui/render/EnregistrerBMP.h"

#include "core/common/FichierDisque.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <string_view>

bool EnregistrerBMP(const QImage& image, const QString& chemin)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    if (!tampon.open(QIODevice::WriteOnly) || !image.save(&tampon, "BMP"))
        return false;
    return !EcrireFichierAtomique(std::filesystem::path(chemin.toStdString()),
                                  std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
}

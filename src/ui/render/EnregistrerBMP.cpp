#include "ui/render/EnregistrerBMP.h"

#include "core/common/FichierDisque.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <string_view>

std::error_code EnregistrerBMP(const QImage& image, const std::filesystem::path& chemin)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    if (!tampon.open(QIODevice::WriteOnly) || !image.save(&tampon, "BMP"))
        // Refused by the picture writer itself (a picture of no pixels), the
        // file untouched.
        return std::make_error_code(std::errc::invalid_argument);
    return EcrireFichierAtomique(chemin, std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
}

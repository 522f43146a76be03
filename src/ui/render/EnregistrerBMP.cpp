#include "ui/render/EnregistrerBMP.h"

#include "core/common/FichierAtomique.h"
#include "ui/render/PeripheriqueSortie.h"

#include <QImage>

std::error_code EnregistrerBMP(const QImage& image, const std::filesystem::path& chemin)
{
    FichierAtomique fichier(chemin);
    PeripheriqueSortie peripherique(fichier);
    if (fichier.Ouvert() && peripherique.open(QIODevice::WriteOnly) && image.save(&peripherique, "BMP"))
        fichier.Valider();
    else if (!fichier.Erreur())
        // Refused by the picture writer itself (a picture of no pixels), the
        // file untouched.
        return std::make_error_code(std::errc::invalid_argument);
    return fichier.Erreur();
}

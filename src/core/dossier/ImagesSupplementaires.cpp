#include "core/dossier/ImagesSupplementaires.h"

#include "core/common/Texte.h"
#include "core/dossier/ImagesDossier.h"

namespace {

ImageSupplementaire Supplementaire(const std::string& chemin, CleMessage texte, bool doubleSaut)
{
    return {chemin, NomFichierSansChemin(chemin, true), texte, doubleSaut};
}

std::vector<std::string> Noms(const std::vector<ImageDossier>& images)
{
    std::vector<std::string> noms;
    for (const ImageDossier& image : images)
        noms.push_back(image.Nom);
    return noms;
}

} // namespace

std::vector<ImageSupplementaire> ImagesSupplementaires(const Html_Data& d)
{
    std::vector<ImageSupplementaire> images;
    if (d.Chk3_Implantation == 0)
        return images;
    if (d.Chk3_Apercu1 == 1)
        images.push_back(Supplementaire(d.Txt3_Apercu1, {}, false));
    if (d.Chk3_Im1 == 1)
        images.push_back(Supplementaire(d.Txt3_Im1, CleMessage{"DossierHTML", "html28"}, true));
    if (d.Chk3_Apercu2 == 1)
        images.push_back(Supplementaire(d.Txt3_Apercu2, {}, false));
    if (d.Chk3_Im2 == 1)
        images.push_back(Supplementaire(d.Txt3_Im2, CleMessage{"DossierHTML", "html29"}, false));
    return images;
}

std::vector<std::string> FichiersImplantation(const Html_Data& d, bool Bmp, const std::string& racine)
{
    // Dimensions do not change names: any base scale serves.
    std::vector<std::string> noms = Noms(ImagesImplantation(d, Bmp, racine, 1.0f));
    const std::vector<ImageSupplementaire> supplementaires = ImagesSupplementaires(d);
    for (bool lien : {false, true})
        for (const ImageSupplementaire& image : supplementaires)
            if (image.Texte.cle.empty() != lien)
                noms.push_back(image.Nom);
    return noms;
}

std::vector<std::string> FichiersTypon(const Html_Data& d, bool Bmp, const std::string& racine)
{
    return Noms(ImagesTypon(d, Bmp, racine, 1.0f));
}

/*
 * Lists the user's extra placement pictures and the files that the artwork and placement sections
 * put into the dossier folder. FichiersTypon and FichiersImplantation rebuild the picture lists
 * from ImagesDossier at scale 1.0 and keep only the names, each with an empty source. The user's
 * extra pictures keep their typed path as the source to copy from.
 */
#include "core/dossier/ImagesSupplementaires.h"

#include "core/common/Texte.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ReglagesDossier.h"

namespace {

ImageSupplementaire Supplementaire(const std::string& chemin, CleMessage texte, bool doubleSaut)
{
    // The name in the folder is the typed path's bare file name, as given by NomFichierSansChemin.
    return {chemin, NomFichierSansChemin(chemin, true), texte, doubleSaut};
}

std::vector<FichierDossier> Ecrits(const std::vector<ImageDossier>& images)
{
    std::vector<FichierDossier> fichiers;
    for (const ImageDossier& image : images)
        fichiers.push_back({image.Nom, {}});
    return fichiers;
}

} // namespace

std::vector<ImageSupplementaire> ImagesSupplementaires(const Html_Data& d)
{
    std::vector<ImageSupplementaire> images;
    if (!Coche(d.Chk3_Implantation))
        return images;
    if (Coche(d.Chk3_Apercu1))
        images.push_back(Supplementaire(d.Txt3_Apercu1, {}, false));
    if (Coche(d.Chk3_Im1))
        images.push_back(Supplementaire(d.Txt3_Im1, CleMessage{"DossierHTML", "html28"}, true));
    if (Coche(d.Chk3_Apercu2))
        images.push_back(Supplementaire(d.Txt3_Apercu2, {}, false));
    if (Coche(d.Chk3_Im2))
        images.push_back(Supplementaire(d.Txt3_Im2, CleMessage{"DossierHTML", "html29"}, false));
    return images;
}

std::vector<FichierDossier> FichiersImplantation(const Html_Data& d, bool Bmp, const std::string& racine)
{
    // Scales do not change names: any base serves.
    std::vector<FichierDossier> fichiers = Ecrits(ImagesImplantation(d, Bmp, racine, 1.0f));
    const std::vector<ImageSupplementaire> supplementaires = ImagesSupplementaires(d);
    // The first pass takes the pictures with no label key, which are shown on the page; the second
    // takes the linked ones. The result runs extra 1 and 2 on the page, then 1 and 2 as links.
    for (bool lien : {false, true})
        for (const ImageSupplementaire& image : supplementaires)
            if (image.Texte.cle.empty() != lien)
                fichiers.push_back({image.Nom, image.Chemin});
    return fichiers;
}

std::vector<FichierDossier> FichiersTypon(const Html_Data& d, bool Bmp, const std::string& racine)
{
    return Ecrits(ImagesTypon(d, Bmp, racine, 1.0f));
}

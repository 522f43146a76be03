#include "core/documents/RelireFichierKRT.h"

#include "core/documents/IdentiteTypeCompo.h"

EtatLectureKRT RelireFichierKRT(const std::filesystem::path& chemin, Liste<TypeCompo>& liste, bool prefixe,
                                const Langue& langue, BoiteMessage& boite)
{
    TypesLusKRT lus = LireTypesFichierKRT(chemin, prefixe, langue, boite);
    if (lus.Etat != EtatLectureKRT::Lue)
        return lus.Etat;
    for (auto& nouveau : lus.Types) {
        TypeCompo* charge = TrouverHomonyme(liste, *nouveau);
        if (charge == nullptr) {
            liste.push_back(std::move(nouveau));
            continue;
        }
        charge->ID = std::move(nouveau->ID);
        charge->Categ = std::move(nouveau->Categ);
        charge->Etirable = nouveau->Etirable;
        charge->Liste_Pastille = std::move(nouveau->Liste_Pastille);
        charge->Liste_Patte = std::move(nouveau->Liste_Patte);
        charge->Liste_Solide = std::move(nouveau->Liste_Solide);
    }
    return EtatLectureKRT::Lue;
}

/*
 * Merges a library read again into the loaded types. A type matching a loaded one updates that
 * object in place; a type matching none is appended and indexed.
 */
#include "core/documents/RelireFichierKRT.h"

#include "core/documents/IndexHomonymes.h"

EtatLectureKRT RelireFichierKRT(const std::filesystem::path& chemin, Liste<TypeCompo>& liste, bool prefixe,
                                const Langue& langue, BoiteMessage& boite)
{
    TypesLusKRT lus = LireTypesFichierKRT(chemin, prefixe, langue, boite);
    if (lus.Etat != EtatLectureKRT::Lue)
        return lus.Etat;
    IndexHomonymes index(liste);
    for (auto& nouveau : lus.Types) {
        const std::optional<size_t> position = index.Premier(*nouveau);
        if (!position) {
            liste.push_back(std::move(nouveau));
            index.Ajouter(liste.size() - 1);
            continue;
        }
        // The loaded object is changed through its pointer, never replaced, so every holder of
        // that shared object sees the new contents.
        TypeCompo* charge = liste[*position].get();
        // Its French pair may change: it is looked up by the new one after.
        index.Retirer(*position);
        charge->ID = std::move(nouveau->ID);
        charge->Categ = std::move(nouveau->Categ);
        // ID_Alias and Categ_Alias are left alone, so the loaded English names survive.
        charge->Etirable = nouveau->Etirable;
        charge->Liste_Pastille = std::move(nouveau->Liste_Pastille);
        charge->Liste_Patte = std::move(nouveau->Liste_Patte);
        charge->Liste_Solide = std::move(nouveau->Liste_Solide);
        // The type is indexed again at the same position under its new names, so later types of
        // the same file find it.
        index.Ajouter(*position);
    }
    return EtatLectureKRT::Lue;
}

/*
 * Appends the types read from a library to the loaded list and reports clashes. Each new type is
 * indexed at its new position before the index is asked for the first holder of its names, so any
 * earlier holder shows up as a clash.
 */
#include "core/documents/LireFichierKRT.h"

#include "core/documents/IdentiteTypeCompo.h"
#include "core/documents/IndexHomonymes.h"
#include "core/language/Langue.h"

std::string AjouterTypesLus(Liste<TypeCompo>& liste, const Liste<TypeCompo>& nouveaux, std::string_view chemin,
                            const Langue& langue)
{
    std::string lignes;
    IndexHomonymes index(liste);
    for (const auto& nouveau : nouveaux) {
        liste.push_back(nouveau);
        index.Ajouter(liste.size() - 1);
        // The new type shares its own pairs: a first holder before it clashes.
        const size_t premier = *index.Premier(*nouveau);
        // Premier always finds at least the new type itself. With three loaded types and a new one
        // at position 3, a first holder at 1 gives 1 + 1 < 4, so a clash line is written against
        // liste[1].
        if (premier + 1 < liste.size())
            lignes += LigneConflit(*nouveau, *liste[premier]);
    }
    if (lignes.empty())
        return {};
    return langue.MessageLangue("ModuleTobrik", "LireKrtPb") + " \"" + std::string(chemin) + "\" :" + lignes +
           "\r\n\r\n";
}

LectureFichierKRT LireFichierKRT(const std::filesystem::path& chemin, Liste<TypeCompo>& liste, bool prefixe,
                                 const Langue& langue, BoiteMessage& boite)
{
    TypesLusKRT lus = LireTypesFichierKRT(chemin, prefixe, langue, boite);
    // A refused or damaged library leaves the list untouched and has no report.
    if (lus.Etat != EtatLectureKRT::Lue)
        return {lus.Etat, {}};
    return {EtatLectureKRT::Lue, AjouterTypesLus(liste, lus.Types, chemin.string(), langue)};
}

#include "core/documents/LireFichierKRT.h"

#include "core/documents/IdentiteTypeCompo.h"
#include "core/language/Langue.h"

namespace {

std::string Paire(std::string_view categ, std::string_view id, bool connue)
{
    std::string paire = std::string(categ) + "  |  " + std::string(id);
    return connue ? "<" + paire + ">" : paire;
}

// CR LF, then the new type's French pair and English pair, each between "<"
// and ">" when the clashing type has the same one.
std::string LigneConflit(const TypeCompo& nouveau, const TypeCompo& charge)
{
    return "\r\n" + Paire(nouveau.Categ, nouveau.ID, MemePaireFrancaise(nouveau, charge)) + "    |    " +
           Paire(nouveau.Categ_Alias, nouveau.ID_Alias, MemePaireAnglaise(nouveau, charge));
}

} // namespace

std::string AjouterTypesLus(Liste<TypeCompo>& liste, const Liste<TypeCompo>& nouveaux, std::string_view chemin,
                            const Langue& langue)
{
    std::string lignes;
    for (const auto& nouveau : nouveaux) {
        if (const TypeCompo* charge = TrouverHomonyme(liste, *nouveau))
            lignes += LigneConflit(*nouveau, *charge);
        liste.push_back(nouveau);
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
    if (lus.Etat != EtatLectureKRT::Lue)
        return {lus.Etat, {}};
    return {EtatLectureKRT::Lue, AjouterTypesLus(liste, lus.Types, chemin.string(), langue)};
}

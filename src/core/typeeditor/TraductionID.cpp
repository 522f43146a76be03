/*
 * Lists the types of one category as rows holding a 1-based position and both IDs, and rewrites
 * one type's other-language ID through Rech_Replac.
 */
#include "core/typeeditor/TraductionID.h"

#include "core/common/CasseCp1252.h"
#include "core/typeeditor/RechReplac.h"

std::vector<LigneID> IDsDeCategorie(const Liste<TypeCompo>& types, std::string_view categorie, bool categorieFR,
                                    bool departFR)
{
    std::vector<LigneID> lignes;
    for (size_t i = 0; i < types.size(); ++i) {
        const TypeCompo& type = *types[i];
        // categorieFR picks which category field is compared; departFR only decides which ID goes
        // first in the row.
        if (EgalSansCasse(categorieFR ? type.Categ : type.Categ_Alias, categorie))
            lignes.push_back({i + 1, departFR ? type.ID : type.ID_Alias, departFR ? type.ID_Alias : type.ID});
    }
    return lignes;
}

std::optional<std::string> TraduireID(TypeCompo& type, bool departFR, bool depuisDepart, std::string_view rech,
                                      std::string_view replac, bool respecterCasse)
{
    std::string& ecrit = departFR ? type.ID_Alias : type.ID;
    // The replacing runs on a copy, so a failed Rech_Replac leaves ecrit as it was. With
    // depuisDepart the start-language ID is only read.
    std::string texte = depuisDepart ? (departFR ? type.ID : type.ID_Alias) : ecrit;
    if (!Rech_Replac(texte, rech, replac, respecterCasse))
        return std::nullopt;
    ecrit = texte;
    return texte;
}

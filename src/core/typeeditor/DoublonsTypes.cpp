#include "core/typeeditor/DoublonsTypes.h"

#include "core/common/CasseCp1252.h"

namespace {

bool PaireFrancaise(const TypeCompo& a, const TypeCompo& b)
{
    return EgalSansCasse(a.Categ, b.Categ) && EgalSansCasse(a.ID, b.ID);
}

bool PaireAnglaise(const TypeCompo& a, const TypeCompo& b)
{
    return EgalSansCasse(a.Categ_Alias, b.Categ_Alias) && EgalSansCasse(a.ID_Alias, b.ID_Alias);
}

std::string Paire(const std::string& categorie, const std::string& id, bool conflit)
{
    std::string paire = categorie + "  |  " + id;
    return conflit ? "<" + paire + ">" : paire;
}

} // namespace

std::string RapportDoublons(const Liste<TypeCompo>& types, std::string_view entete)
{
    std::string lignes;
    for (size_t i = 1; i < types.size(); ++i) {
        const TypeCompo& type = *types[i];
        for (size_t j = 0; j < i; ++j) {
            const bool francaise = PaireFrancaise(type, *types[j]);
            const bool anglaise = PaireAnglaise(type, *types[j]);
            if (!francaise && !anglaise)
                continue;
            lignes += "\r\n" + Paire(type.Categ, type.ID, francaise) + "    |    " +
                      Paire(type.Categ_Alias, type.ID_Alias, anglaise);
            break;
        }
    }
    return lignes.empty() ? std::string() : std::string(entete) + lignes;
}

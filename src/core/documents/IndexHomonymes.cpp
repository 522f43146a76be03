/*
 * Indexes a type list by two case-insensitive keys, the French pair and the English pair, each
 * mapped to the increasing positions of the types that have it. Premier looks up both keys and
 * takes the smaller first position. Ajouter and Retirer keep the maps in step with the list;
 * Retirer recomputes the keys from the type's current names, so it must run before those names
 * change.
 */
#include "core/documents/IndexHomonymes.h"

#include "core/common/CasseCp1252.h"

#include <algorithm>

namespace {

// The category's length first, so that no two pairs join into one key.
std::u32string ClePaire(const std::string& categorie, const std::string& id)
{
    std::u32string cle = CleSansCasse(categorie);
    // The length of the category's key leads, so ("ab", "c") and ("a", "bc") give different keys
    // although their texts join the same way.
    cle.insert(cle.begin(), static_cast<char32_t>(cle.size()));
    return cle + CleSansCasse(id);
}

std::u32string CleFrancaise(const TypeCompo& type) { return ClePaire(type.Categ, type.ID); }
std::u32string CleAnglaise(const TypeCompo& type) { return ClePaire(type.Categ_Alias, type.ID_Alias); }

// Each key's positions stay in increasing order, its first type first.
void Inserer(std::vector<size_t>& positions, size_t position)
{
    // Inserting at the lower bound keeps positions increasing, so front() is always the earliest
    // type with that key.
    positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
}

void Enlever(std::vector<size_t>& positions, size_t position)
{
    const auto trouvee = std::lower_bound(positions.begin(), positions.end(), position);
    // A position not present leaves the list as it is.
    if (trouvee != positions.end() && *trouvee == position)
        positions.erase(trouvee);
}

} // namespace

IndexHomonymes::IndexHomonymes(const Liste<TypeCompo>& liste) : liste_(liste)
{
    for (size_t position = 0; position < liste.size(); ++position)
        Ajouter(position);
}

std::optional<size_t> IndexHomonymes::Premiere(const Positions& positions, const std::u32string& cle)
{
    const auto trouvee = positions.find(cle);
    // A key whose positions were all withdrawn stays in the map with an empty list and counts as
    // absent.
    if (trouvee == positions.end() || trouvee->second.empty())
        return std::nullopt;
    return trouvee->second.front();
}

std::optional<size_t> IndexHomonymes::Premier(const TypeCompo& type) const
{
    const std::optional<size_t> francaise = Premiere(francaises_, CleFrancaise(type));
    const std::optional<size_t> anglaise = Premiere(anglaises_, CleAnglaise(type));
    if (francaise && anglaise)
        return std::min(*francaise, *anglaise);
    return francaise ? francaise : anglaise;
}

void IndexHomonymes::Ajouter(size_t position)
{
    const TypeCompo& type = *liste_[position];
    Inserer(francaises_[CleFrancaise(type)], position);
    Inserer(anglaises_[CleAnglaise(type)], position);
}

void IndexHomonymes::Retirer(size_t position)
{
    const TypeCompo& type = *liste_[position];
    Enlever(francaises_[CleFrancaise(type)], position);
    Enlever(anglaises_[CleAnglaise(type)], position);
}

/*
 * Fills the place-component lists from the loaded types, and maps the chosen category and name
 * back to a type. Each call scans the types in list order. The French or the alias names are
 * picked through one pair of helpers, and every match ignores case.
 */
#include "core/editor/ListesTypes.h"

#include "core/common/CasseCp1252.h"

#include <unordered_set>

namespace {

// Both helpers return references into the type, so the strings last only as long as the type does.
const std::string& Categorie(const TypeCompo& type, bool nomsAlias) { return nomsAlias ? type.Categ_Alias : type.Categ; }
const std::string& Nom(const TypeCompo& type, bool nomsAlias) { return nomsAlias ? type.ID_Alias : type.ID; }

} // namespace

std::vector<std::string> CategoriesTypes(const Liste<TypeCompo>& types, bool nomsAlias)
{
    std::vector<std::string> categories;
    std::unordered_set<std::u32string> vues;
    for (const auto& type : types) {
        const std::string& categorie = Categorie(*type, nomsAlias);
        // The case-folded key marks a category as seen. The first spelling met is the one shown:
        // "Diodes" then "DIODES" lists only "Diodes".
        if (vues.insert(CleSansCasse(categorie)).second)
            categories.push_back(categorie);
    }
    return categories;
}

std::vector<std::string> TypesDeCategorie(const Liste<TypeCompo>& types, std::string_view categorie, bool nomsAlias)
{
    std::vector<std::string> noms;
    for (const auto& type : types)
        if (EgalSansCasse(Categorie(*type, nomsAlias), categorie))
            noms.push_back(Nom(*type, nomsAlias));
    return noms;
}

std::vector<std::string> NomsTypes(const Liste<TypeCompo>& types, bool nomsAlias)
{
    std::vector<std::string> noms;
    for (const auto& type : types)
        noms.push_back(Nom(*type, nomsAlias));
    return noms;
}

std::shared_ptr<TypeCompo> TrouverTypeChoisi(const Liste<TypeCompo>& types, std::string_view categorie,
                                             std::string_view id, bool nomsAlias)
{
    for (const auto& type : types)
        if (EgalSansCasse(Nom(*type, nomsAlias), id) && EgalSansCasse(Categorie(*type, nomsAlias), categorie))
            return type;
    return nullptr;
}

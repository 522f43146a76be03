#include "core/typeeditor/DoublonsTypes.h"

#include "core/documents/IdentiteTypeCompo.h"
#include "core/documents/IndexHomonymes.h"

std::string RapportDoublons(const Liste<TypeCompo>& types, std::string_view entete)
{
    std::string lignes;
    const IndexHomonymes index(types);
    for (size_t i = 1; i < types.size(); ++i) {
        // Each type shares its own pairs: a first holder before it clashes.
        const size_t premier = *index.Premier(*types[i]);
        if (premier < i)
            lignes += LigneConflit(*types[i], *types[premier]);
    }
    return lignes.empty() ? std::string() : std::string(entete) + lignes;
}

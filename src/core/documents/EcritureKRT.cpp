/*
 * Serialises a component-type library in memory and writes it to disk only if every count fitted.
 * TexteFichierKRT builds the bytes for a given kind, and EcrireFichierKRT takes the kind from the
 * path and replaces the file.
 */
#include "core/documents/EcritureKRT.h"

#include "core/common/FichierDisque.h"
#include "core/common/Texte.h"
#include "core/common/EcrivainItems.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/SorteBibliotheque.h"

namespace {

void EcrireType(EcrivainItems& ecrivain, const TypeCompo& type)
{
    // Only the names are cleaned, so a quote or line break in them cannot break a quoted item.
    // Numbers go as they are.
    ecrivain.Ecrire(NettoyerTexte(type.ID), NettoyerTexte(type.Categ), NettoyerTexte(type.ID_Alias),
                    NettoyerTexte(type.Categ_Alias), type.Etirable);
    ecrivain.Ecrire(Compte{type.Liste_Solide.size()});
    for (const Solide& s : type.Liste_Solide)
        ecrivain.Ecrire(s.Typ, s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle, s.Couleur3D);
    ecrivain.Ecrire(Compte{type.Liste_Pastille.size()});
    for (const Pastille& p : type.Liste_Pastille)
        ecrivain.Ecrire(p.Typ, p.Calibre, p.CalibreT, p.X, p.Y);
    ecrivain.Ecrire(Compte{type.Liste_Patte.size()});
    for (const Patte& p : type.Liste_Patte)
        ecrivain.Ecrire(p.NumPastille, p.X, p.Y, p.Z);
}

} // namespace

std::optional<std::string> TexteFichierKRT(std::string_view sorte, const Liste<TypeCompo>& types)
{
    EcrivainItems ecrivain;
    EnteteFichier(ecrivain, sorte);
    ecrivain.Ecrire(Compte{types.size()});
    for (const auto& type : types)
        EcrireType(ecrivain, *type);
    // The writer's error state is checked once, after all types, instead of after each item.
    if (ecrivain.EnErreur())
        return std::nullopt;
    return std::string(ecrivain.Octets());
}

std::error_code EcrireFichierKRT(const std::filesystem::path& chemin, const Liste<TypeCompo>& types)
{
    const std::optional<std::string> octets = TexteFichierKRT(SorteBibliotheque(chemin), types);
    if (!octets)
        return std::make_error_code(std::errc::value_too_large);
    return EcrireFichierAtomique(chemin, *octets);
}

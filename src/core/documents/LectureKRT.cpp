/*
 * Reads component-type libraries. The header is checked for the given kind, then a count of types
 * follows, each type with its names, its stretchable flag and three counted lists: solids, pads
 * and leads. Types go into a fresh list that is returned only when the reader has not failed, so a
 * damaged body hands nothing to the caller. The path entry point picks the kind from the path,
 * reads the bytes, then passes them to the byte reader.
 */
#include "core/documents/LectureKRT.h"

#include "core/documents/EnteteFichier.h"
#include "core/documents/FichierCorrompu.h"
#include "core/common/LecteurItems.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/documents/SorteBibliotheque.h"

#include <memory>
#include <utility>

void LireElementsKRT(LecteurItems& lecteur, TypeCompo& type)
{
    const int32_t solides = lecteur.LireCompte();
    // Each loop ends at the reader's first failure, so a damaged count cannot run past the end of
    // the bytes.
    for (int32_t i = 0; i < solides && !lecteur.Echec(); ++i) {
        // The element is added before its fields are read, so a failed read leaves a partial one
        // behind; LireTypesKRT then drops the whole list.
        Solide& s = type.Liste_Solide.emplace_back();
        lecteur.Lire(s.Typ, s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle, s.Couleur3D);
    }
    const int32_t pastilles = lecteur.LireCompte();
    for (int32_t i = 0; i < pastilles && !lecteur.Echec(); ++i) {
        Pastille& p = type.Liste_Pastille.emplace_back();
        lecteur.Lire(p.Typ, p.Calibre, p.CalibreT, p.X, p.Y);
    }
    // Leads come after pads, so each lead's pad number can be checked against the pads already
    // read.
    const int32_t pattes = lecteur.LireCompte();
    for (int32_t i = 0; i < pattes && !lecteur.Echec(); ++i) {
        Patte& p = type.Liste_Patte.emplace_back();
        lecteur.Lire(p.NumPastille, p.X, p.Y, p.Z);
        // Every drawing of the lead starts at its pad.
        if (type.PastilleNumero(p.NumPastille) == nullptr)
            lecteur.Echouer(EchecLecture::HorsLimites);
    }
}

namespace {

std::shared_ptr<TypeCompo> LireType(LecteurItems& lecteur, bool prefixe)
{
    auto type = std::make_shared<TypeCompo>();
    lecteur.Lire(type->ID, type->Categ, type->ID_Alias, type->Categ_Alias, type->Etirable);
    // Only the IDs get the prefix; the categories stay as read, so "DIL8" in "IC" becomes "_DIL8"
    // in "IC".
    if (prefixe) {
        type->ID.insert(0, "_");
        type->ID_Alias.insert(0, "_");
    }
    LireElementsKRT(lecteur, *type);
    return type;
}

} // namespace

TypesLusKRT LireTypesKRT(std::string octets, std::string_view sorte, bool prefixe, const Langue& langue,
                         BoiteMessage& boite)
{
    LecteurItems lecteur(std::move(octets));
    const ControleEntete controle{.refuserRecent = true, .refuserAncien = true, .signalerCorruption = true};
    if (LireEnteteFichier(lecteur, sorte, controle, langue, boite) < 0)
        return {EtatLectureKRT::EnteteRefusee, {}};

    TypesLusKRT lus;
    const int32_t nombre = lecteur.LireCompte();
    for (int32_t i = 0; i < nombre && !lecteur.Echec(); ++i)
        lus.Types.push_back(LireType(lecteur, prefixe));
    // A failure anywhere drops every type read so far; the Corrompue result carries an empty list.
    if (lecteur.Echec()) {
        SignalerFichierCorrompu(langue, boite, sorte);
        return {EtatLectureKRT::Corrompue, {}};
    }
    return lus;
}

TypesLusKRT LireTypesFichierKRT(const std::filesystem::path& chemin, bool prefixe, const Langue& langue,
                                BoiteMessage& boite)
{
    const std::string_view sorte = SorteBibliotheque(chemin);
    std::optional<std::string> octets = LireFichierDeSorte(chemin, sorte, langue, boite);
    if (!octets)
        return {EtatLectureKRT::Illisible, {}};
    return LireTypesKRT(std::move(*octets), sorte, prefixe, langue, boite);
}

// Loads a library from a file on disk as start-up loads the libraries of the
// program's folder, after the small built-in library of fuzz/programme; reads
// it again over the loaded types as File > "Relire..." does; then opens and
// saves it as the type editor does and reads the saved file again.
//
// A refused or damaged library shows exactly one message, at loading and at
// re-reading, and adds or changes nothing. One read whole shows none; reading
// it again over the types it gave updates them in place and adds none. Saved,
// it is stable from the first save (read, save, read, save gives the same
// bytes twice), and the saved file reads again over the loaded types without
// a message, keeping every loaded type object. Every lead of every loaded
// type stands on a pad of its type.
#include "SoutienFuzz.h"

#include "core/common/Texte.h"
#include "core/documents/ChargerTypesCompo.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/RelireFichierKRT.h"
#include "core/language/Langue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string OctetsTypes(const Liste<TypeCompo>& types)
{
    const std::filesystem::path chemin = SousDossierFuzz("empreintes") / "types.krt";
    Exiger(!EcrireFichierKRT(chemin, types));
    return OctetsFichier(chemin);
}

std::vector<const TypeCompo*> Objets(const Liste<TypeCompo>& types)
{
    std::vector<const TypeCompo*> objets;
    for (const auto& type : types)
        objets.push_back(type.get());
    return objets;
}

void VerifierPattes(const Liste<TypeCompo>& types)
{
    for (const auto& type : types)
        for (const Patte& patte : type->Liste_Patte)
            Exiger(type->PastilleNumero(patte.NumPastille) != nullptr);
}

// The four names read back as they are once saved.
bool NomsIntacts(const Liste<TypeCompo>& types)
{
    for (const auto& type : types)
        for (const std::string* nom : {&type->ID, &type->Categ, &type->ID_Alias, &type->Categ_Alias})
            if (NettoyerTexte(*nom) != *nom)
                return false;
    return true;
}

// The program's folder, holding the built-in library, and what loading it
// alone gives.
struct Programme {
    std::filesystem::path dossier = SousDossierFuzz("programme");
    std::filesystem::path entree = dossier / "Entree.krt";
    std::string octetsIntegres;

    Programme()
    {
        std::filesystem::copy_file(TOBRIK_FUZZ_PROGRAMME "/Tobrik.DAT", dossier / "Tobrik.DAT");
        Liste<TypeCompo> integres;
        BoiteMessageEnregistree boite;
        Exiger(ChargerTypesCompo(dossier, integres, false, Langue{}, boite).Suite == SuiteProgramme::Continuer);
        Exiger(boite.appels.empty() && !integres.empty());
        octetsIntegres = OctetsTypes(integres);
    }
};

// The type editor opens the library and saves it over itself; gives the
// bytes saved and whether every name survived the save unchanged.
std::string OuvrirEtEnregistrer(const std::filesystem::path& chemin, bool& nomsIntacts)
{
    const Langue langue;
    BoiteMessageEnregistree boite;
    const TypesLusKRT lus = LireTypesFichierKRT(chemin, false, langue, boite);
    Exiger(lus.Etat == EtatLectureKRT::Lue && boite.appels.empty());
    nomsIntacts = NomsIntacts(lus.Types);
    Exiger(!EcrireFichierKRT(chemin, lus.Types));
    return OctetsFichier(chemin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Programme programme;
    const Langue langue;
    DossierFuzz().Ecrire("programme/Entree.krt", Octets(data, size));

    Liste<TypeCompo> types;
    BoiteMessageEnregistree boite;
    const ChargementTypesCompo chargement = ChargerTypesCompo(programme.dossier, types, false, langue, boite);
    Exiger(chargement.Suite == SuiteProgramme::Continuer);
    const bool refusee = !boite.appels.empty();
    if (refusee)
        Exiger(boite.appels.size() == 1 && chargement.Rapports.empty() &&
               OctetsTypes(types) == programme.octetsIntegres);
    VerifierPattes(types);

    const std::string avant = OctetsTypes(types);
    const std::vector<const TypeCompo*> objets = Objets(types);
    boite.appels.clear();
    const EtatLectureKRT relue = RelireFichierKRT(programme.entree, types, true, langue, boite);
    Exiger((relue != EtatLectureKRT::Lue) == refusee && boite.appels.size() == (refusee ? 1u : 0u));
    Exiger(Objets(types) == objets);
    VerifierPattes(types);
    if (refusee) {
        Exiger(OctetsTypes(types) == avant);
        return 0;
    }

    bool nomsIntacts = false;
    const std::string premiere = OuvrirEtEnregistrer(programme.entree, nomsIntacts);
    Exiger(RelireFichierKRT(programme.entree, types, true, langue, boite) == EtatLectureKRT::Lue);
    Exiger(boite.appels.empty());
    const std::vector<const TypeCompo*> apres = Objets(types);
    // A name that the save had to clean may no longer find its type, which is
    // then added; every loaded type stays in its place all the same.
    Exiger(nomsIntacts ? apres == objets
                       : apres.size() >= objets.size() && std::equal(objets.begin(), objets.end(), apres.begin()));
    VerifierPattes(types);
    bool relusIntacts = false;
    Exiger(OuvrirEtEnregistrer(programme.entree, relusIntacts) == premiere && relusIntacts);
    return 0;
}

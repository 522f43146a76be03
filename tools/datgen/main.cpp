// Builds the built-in library Tobrik.DAT from its readable source, and the
// header that gives the program that very file's integrity values.
//   tobrik_datgen <source folder> <Tobrik.DAT> <header>
#include "BoiteMessageConsole.h"
#include "ControleBibliotheque.h"
#include "EnteteEmpreinte.h"
#include "SourceBibliotheque.h"

#include "core/common/FichierDisque.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/LectureKRT.h"
#include "core/language/Langue.h"

#include <cstdio>
#include <filesystem>

namespace {

int Echec(const std::string& raison)
{
    std::fprintf(stderr, "tobrik_datgen: %s\n", raison.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Echec("usage: tobrik_datgen <source folder> <Tobrik.DAT> <header>");
    const std::filesystem::path source = argv[1], fichierDAT = argv[2], entete = argv[3];

    Liste<TypeCompo> types;
    try {
        types = LireDossierSource(source);
    } catch (const std::exception& erreur) {
        return Echec(erreur.what());
    }
    const auto fautes = ControlerBibliotheque(types);
    for (const auto& faute : fautes)
        std::fprintf(stderr, "tobrik_datgen: %s\n", faute.c_str());
    if (!fautes.empty())
        return 1;

    std::error_code ignore;
    std::filesystem::create_directories(fichierDAT.parent_path(), ignore);
    std::filesystem::create_directories(entete.parent_path(), ignore);
    if (const std::error_code erreur = EcrireFichierKRT(fichierDAT, types))
        return Echec("cannot write " + fichierDAT.string() + ": " + erreur.message());

    // The values come from the file as it lies on disk, read back whole.
    const auto octets = LireFichierEntier(fichierDAT);
    if (!octets)
        return Echec("cannot read back " + fichierDAT.string());
    Langue langue;
    BoiteMessageConsole boite;
    const auto relus = LireTypesKRT(*octets, "DAT", false, langue, boite);
    if (relus.Etat != EtatLectureKRT::Lue || relus.Types.size() != types.size())
        return Echec(fichierDAT.string() + " does not read back");

    // Rewritten only when it changes, so that an unchanged library rebuilds
    // nothing that includes it.
    const std::string texte = TexteEnteteEmpreinte(CalculerEmpreinte(*octets));
    if (LireFichierEntier(entete) != texte)
        if (const std::error_code erreur = EcrireFichierAtomique(entete, texte))
            return Echec("cannot write " + entete.string() + ": " + erreur.message());
    std::printf("tobrik_datgen: %zu types, %zu bytes\n", types.size(), octets->size());
    return 0;
}

#include "core/documents/FichierEnPlace.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace fs = std::filesystem;

// What stands at the name of an open file when Save comes: a file, even one
// that may not be written, is saved in place (the save then tells its own
// failure); nothing there is a file gone; anything else is told with the
// reason that a save into it would give, and left as it is.
TEST(FichierEnPlace, AFileIsSavedInPlaceAGoneOneIsSaidGoneAnythingElseWhy)
{
    DossierTemporaire dossier;
    const fs::path fichier = dossier.Chemin() / "carte.krb";
    const struct {
        const char* cas;
        std::function<void()> creer;
        bool enPlace;
        // The text told, the language's keys standing for its words.
        std::string texte;
    } cas[] = {
        {"file", [&] { dossier.Ecrire("carte.krb", "x"); }, true, ""},
        {"read-only file",
         [&] { fs::permissions(dossier.Ecrire("carte.krb", "x"), fs::perms::owner_read); }, true, ""},
        {"nothing", [] {}, false, "FichierEnregistrer"},
        {"link to nothing", [&] { fs::create_symlink("ailleurs.krb", fichier); }, false, "FichierEnregistrer"},
        {"folder", [&] { fs::create_directory(fichier); }, false,
         "EcritureImpossibleMsg\n\n" + fichier.string() + "\n\nRaisonPasUnFichier"},
        {"loop of links", [&] { fs::create_symlink(fichier.filename(), fichier); }, false,
         "EcritureImpossibleMsg\n\n" + fichier.string() + "\n\nRaisonTropDeLiens"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(fichier.c_str(), 0600), 0); }, false,
         "EcritureImpossibleMsg\n\n" + fichier.string() + "\n\nRaisonFichierSpecial"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::remove(fichier);
        c.creer();
        const fs::file_type avant = fs::symlink_status(fichier).type();
        BoiteMessageEnregistree boite;
        EXPECT_EQ(FichierEnPlace(fichier, Langue{}, boite), c.enPlace);
        if (c.enPlace) {
            EXPECT_TRUE(boite.appels.empty());
        } else {
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, c.texte);
        }
        EXPECT_EQ(fs::symlink_status(fichier).type(), avant);
    }
}

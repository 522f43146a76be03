#include "core/documents/FichierEnPlace.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CommeUtilisateurOrdinaire.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

namespace fs = std::filesystem;

// What stands at the name of an open file when Save comes: a file, even one
// that may not be written, is saved in place (the save then tells its own
// failure); nothing there is a file gone, also when its folder went with it;
// anything else is told with the reason that a save into it would give, and
// left as it is.
TEST(FichierEnPlace, AFileIsSavedInPlaceAGoneOneIsSaidGoneAnythingElseWhy)
{
    DossierTemporaire dossier;
    const fs::path fichier = dossier.Chemin() / "carte.krb";
    const fs::path sous = dossier.Chemin() / "sous";
    const fs::path dansSous = sous / "carte.krb";
    const struct {
        const char* cas;
        // Makes the case and gives the open file's path.
        std::function<fs::path()> creer;
        bool enPlace;
        // The text told, the language's keys standing for its words.
        std::string texte;
    } cas[] = {
        {"file", [&] { return dossier.Ecrire("carte.krb", "x"); }, true, ""},
        {"read-only file",
         [&] {
             fs::permissions(dossier.Ecrire("carte.krb", "x"), fs::perms::owner_read);
             return fichier;
         },
         true, ""},
        {"nothing", [&] { return fichier; }, false, "FichierEnregistrer"},
        {"link to nothing",
         [&] {
             fs::create_symlink("ailleurs.krb", fichier);
             return fichier;
         },
         false, "FichierEnregistrer"},
        {"its folder removed", [&] { return dansSous; }, false, "FichierEnregistrer"},
        {"a file in place of its folder",
         [&] {
             dossier.Ecrire("sous", "x");
             return dansSous;
         },
         false, "FichierEnregistrer"},
        {"folder",
         [&] {
             fs::create_directory(fichier);
             return fichier;
         },
         false, "EcritureImpossibleNeufMsg\n\n" + fichier.string() + "\n\nRaisonPasUnFichier"},
        {"loop of links",
         [&] {
             fs::create_symlink(fichier.filename(), fichier);
             return fichier;
         },
         false, "EcritureImpossibleNeufMsg\n\n" + fichier.string() + "\n\nRaisonTropDeLiens"},
        {"pipe",
         [&] {
             EXPECT_EQ(::mkfifo(fichier.c_str(), 0600), 0);
             return fichier;
         },
         false, "EcritureImpossibleNeufMsg\n\n" + fichier.string() + "\n\nRaisonFichierSpecial"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::remove(fichier);
        fs::remove(sous);
        const fs::path ouvert = c.creer();
        const fs::file_type avant = fs::symlink_status(ouvert).type();
        BoiteMessageEnregistree boite;
        EXPECT_EQ(FichierEnPlace(ouvert, Langue{}, boite), c.enPlace);
        if (c.enPlace) {
            EXPECT_TRUE(boite.appels.empty());
        } else {
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, c.texte);
        }
        EXPECT_EQ(fs::symlink_status(ouvert).type(), avant);
    }
}

// A file removed from a folder that this user may not write is gone as well:
// what a save into that folder would meet is no reason to give. Seen by a
// user whom permissions stop.
TEST(FichierEnPlace, AFileGoneFromAFolderThisUserMayNotWriteIsSaidGone)
{
    DossierTemporaire dossier;
    // Open to that user whatever this one's file-creation mask made it.
    fs::permissions(dossier.Chemin(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    const fs::path ferme = dossier.Chemin() / "ferme";
    fs::create_directory(ferme);
    fs::permissions(ferme, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::optional<std::string> texte = CommeUtilisateurOrdinaire([&] {
        BoiteMessageEnregistree boite;
        if (FichierEnPlace(ferme / "carte.krb", Langue{}, boite) || boite.appels.size() != 1)
            return std::string("in place");
        return boite.appels[0].texte;
    });
    fs::permissions(ferme, fs::perms::owner_all);
    EXPECT_EQ(texte, "FichierEnregistrer");
}

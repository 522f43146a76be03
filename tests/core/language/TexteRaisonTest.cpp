/*
 * Checks that TexteRaison turns an error_code into a sentence from the loaded French file for the
 * causes listed, and into the code's own message() for any other. Shared-folder refusals compare
 * equal to operation_not_permitted yet get their own explanation. Texts are matched word for word,
 * so editing them in TobrikFR.LNG means editing this test.
 */
#include "core/common/RefusDossierPartage.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/Langue.h"
#include "core/language/TexteRaison.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ios>

// The reasons a user can act on are told in the loaded language, the same
// for the codes that mean the same; any other in the system's words.
TEST(TexteRaison, TheReasonsAUserCanActOnAreInTheLoadedLanguage)
{
    Langue francais;
    // no_such_file_or_directory and not_a_directory share this text, as permission_denied and
    // operation_not_permitted share theirs.
    const char* const kDossierIntrouvable = "Le fichier, ou le dossier qui doit le contenir, n'existe pas : il a "
                                            "peut-être été supprimé ou renommé, ou un lien sur le chemin ne mène "
                                            "nulle part.";
    // The shipped French file is loaded, so the expected texts are the ones users see.
    ASSERT_TRUE(ChargerFichierLangue(francais, std::filesystem::path(TOBRIK_PROGRAM_DIR) / "TobrikFR.LNG"));
    const struct {
        std::errc raison;
        const char* texte;
    } cas[] = {
        {std::errc::no_space_on_device, "Il n'y a plus de place sur le disque."},
        {std::errc::file_too_large, "Le fichier dépasse la taille que le système permet."},
        {std::errc::permission_denied, "Permission refusée : le fichier ou son dossier ne peut pas être écrit, ou le "
                                       "fichier est marqué en lecture seule."},
        {std::errc::operation_not_permitted, "Permission refusée : le fichier ou son dossier ne peut pas être écrit, "
                                             "ou le fichier est marqué en lecture seule."},
        {std::errc::read_only_file_system, "Le disque est en lecture seule."},
        {std::errc::is_a_directory, "Ce nom est celui d'un dossier, pas d'un fichier."},
        {std::errc::too_many_symbolic_link_levels, "Trop de liens symboliques : ils forment peut-être une boucle."},
        {std::errc::no_such_file_or_directory, kDossierIntrouvable},
        {std::errc::not_a_directory, kDossierIntrouvable},
        {std::errc::invalid_argument,
         "Ce nom est celui d'un périphérique, d'un tube, d'une socket ou d'un dossier, pas d'un fichier ordinaire."},
        {std::errc::filename_too_long, "Le nom du fichier est plus long que le système ne le permet."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteRaison(std::make_error_code(c.raison), francais), c.texte);
    // EDQUOT, the disk-quota error given as a raw system_category code, maps to the same text as
    // no_space_on_device.
    EXPECT_EQ(TexteRaison(std::error_code(EDQUOT, std::system_category()), francais),
              "Il n'y a plus de place sur le disque.");
    // The shared folder's refusals stand for the system's EPERM, and each
    // says why.
    const struct {
        std::error_code raison;
        const char* debut;
    } partage[] = {
        {ErreurDossierPartage(), "Le fichier appartient à un autre utilisateur, dans un dossier partagé"},
        {ErreurLienPartage(), "Ce nom est un lien symbolique d'un autre utilisateur, dans un dossier partagé"},
        {ErreurSousDossierPartage(), "Ce dossier appartient à un autre utilisateur, dans un dossier partagé"},
    };
    // Only the start of each text is matched; a failure prints the whole text.
    for (const auto& c : partage) {
        EXPECT_EQ(c.raison, std::errc::operation_not_permitted);
        EXPECT_TRUE(TexteRaison(c.raison, francais).starts_with(c.debut)) << TexteRaison(c.raison, francais);
    }

    // An I/O error and an iostream stream error are outside the table and come back as message().
    for (const std::error_code autre : {std::make_error_code(std::errc::io_error),
                                        std::make_error_code(std::io_errc::stream)})
        EXPECT_EQ(TexteRaison(autre, francais), autre.message());
}

#include "core/documents/CommandesDocument.h"
#include "core/documents/DocumentFixtures.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/OctetsLus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t Enorme = uintmax_t{256} << 20;
// Far more than a header and far less than the huge files.
constexpr uint64_t Peu = uint64_t{1} << 20;

} // namespace

// A huge file whose first bytes are no header that the program reads for the
// kind asked for is refused from those bytes, never read whole: zeros, text,
// another kind's header, a newer version of the kind.
TEST(LireFichierDeSorte, AHugeFileOfAnotherKindIsRefusedFromItsFirstBytes)
{
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    DossierTemporaire dossier;
    const struct {
        const char* cas;
        const char* sorte;
        std::string debut;
    } cas[] = {
        {"zeros as a document", "KRB", ""},
        {"zeros as a library", "KRT", ""},
        {"text as a document", "KRB", std::string(8192, 'a')},
        {"a library's header as a document", "KRB", "\"TOBRIK\",\"KRT\",1\r\n"},
        {"a document's header as the built-in library", "DAT", "\"TOBRIK\",\"KRB\",3\r\n"},
        {"a newer document", "KRB", "\"TOBRIK\",\"KRB\",3\r\n"},
        {"a newer library", "KRT", "\"TOBRIK\",\"krt\",2\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const fs::path chemin = dossier.EcrireCreux("enorme", c.debut, Enorme);
        BoiteMessageEnregistree boite;
        const uint64_t avant = *OctetsLus();
        const std::optional<std::string> octets = LireFichierDeSorte(chemin, c.sorte, Langue{}, boite);
        EXPECT_LT(*OctetsLus() - avant, Peu);
        ASSERT_TRUE(octets);
        EXPECT_EQ(octets->size(), LimiteEnteteFichier);
        EXPECT_TRUE(boite.appels.empty()) << "the kind's reader tells it";
    }
}

// A file with a header of its kind in a version the program reads is read
// whole, whatever follows, and so is a file shorter than a header's room,
// whatever it holds: they go to the kind's reader.
TEST(LireFichierDeSorte, AFileOfItsKindOrAShortOneIsReadWhole)
{
    DossierTemporaire dossier;
    const struct {
        const char* cas;
        const char* sorte;
        std::string debut;
        uintmax_t taille;
    } cas[] = {
        {"a document's header, then zeros", "KRB", "\"TOBRIK\",\"KRB\",2\r\n", uintmax_t{8} << 20},
        {"an older document's header", "KRB", "\"TOBRIK\",\"KRB\",1\r\n", 10000},
        {"a library's header in other case", "KRT", "\"TOBRIK\",\"krt\",1\r\n", 5000},
        {"a short file of anything", "KRB", "abc", 4095},
        {"a short newer document", "KRB", "\"TOBRIK\",\"KRB\",3\r\n", 4095},
        {"an empty file", "KRT", "", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const fs::path chemin = dossier.EcrireCreux("fichier", c.debut, c.taille);
        BoiteMessageEnregistree boite;
        const std::optional<std::string> octets = LireFichierDeSorte(chemin, c.sorte, Langue{}, boite);
        ASSERT_TRUE(octets);
        EXPECT_EQ(octets->size(), c.taille);
        EXPECT_EQ(octets->substr(0, c.debut.size()), c.debut);
        EXPECT_TRUE(boite.appels.empty());
    }
}

// Open and the libraries' readers refuse a huge file that is no document or
// library with the damaged-header message, and one of a newer version with
// the too-recent message, having read only its start.
TEST(LireFichierDeSorte, OpenAndTheLibraryReadersRefuseAHugeStrangerAtOnce)
{
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    DossierTemporaire dossier;
    const auto ouvrir = [](const fs::path& chemin, BoiteMessage& boite) {
        EtatDocument etat;
        return Lecture_KRB(chemin, etat.Place(), Langue{}, boite).Issue == IssueLecture::Refuse;
    };
    const auto bibliotheque = [](const fs::path& chemin, BoiteMessage& boite) {
        return LireTypesFichierKRT(chemin, false, Langue{}, boite).Etat == EtatLectureKRT::EnteteRefusee;
    };
    const struct {
        const char* cas;
        const char* nom;
        std::string debut;
        std::function<bool(const fs::path&, BoiteMessage&)> refuse;
        const char* message;
    } cas[] = {
        {"Open, zeros", "x.krb", "", ouvrir, "VF_Corrompu1KRBVF_Corrompu2"},
        {"Open, a newer document", "x.krb", "\"TOBRIK\",\"KRB\",3\r\n", ouvrir, "VF_TropRecent1KRBVF_TropRecent2"},
        {"a library, zeros", "x.krt", "", bibliotheque, "VF_Corrompu1KRTVF_Corrompu2"},
        {"a library, a newer one", "x.krt", "\"TOBRIK\",\"KRT\",2\r\n", bibliotheque,
         "VF_TropRecent1KRTVF_TropRecent2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const fs::path chemin = dossier.EcrireCreux(c.nom, c.debut, Enorme);
        BoiteMessageEnregistree boite;
        const uint64_t avant = *OctetsLus();
        EXPECT_TRUE(c.refuse(chemin, boite));
        EXPECT_LT(*OctetsLus() - avant, Peu);
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, c.message);
        EXPECT_EQ(boite.appels[0].titre, "VF_T");
    }
}

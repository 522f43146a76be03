/*
 * Checks ChoixManuel, which picks the manual page from the language, from whether the page is for
 * the type editor, and from a folder. Only the exact spelling "English" selects the gb file; any
 * other value, including the empty one, selects the fr file. The editor's pages carry the anchor
 * "3". A copy found in the folder gives a local path; otherwise the page is an address under the
 * given base. The last test opens the shipped manuals and checks their line ends and that every
 * anchor resolves.
 */
#include "core/common/ChoixManuel.h"

#include "core/common/FichierDisque.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

TEST(ChoixManuelTest, ChoosesTheFileByLanguageAndThePlaceByItsPresence)
{
    struct Cas {
        const char* langue;
        bool editeurTypes;
        bool localPresent;
        const char* fichier;
        const char* ancre;
    };
    const Cas cas[] = {
        {"English", false, true, "manual-gb.html", ""},
        {"English", false, false, "manual-gb.html", ""},
        {"english", false, true, "manual-fr.html", ""},
        {"ENGLISH", true, false, "manual-av-fr.html", "3"},
        {"Français", false, false, "manual-fr.html", ""},
        {"Français", true, true, "manual-av-fr.html", "3"},
        {"English", true, true, "manual-av-gb.html", "3"},
        {"English", true, false, "manual-av-gb.html", "3"},
        {"", false, false, "manual-fr.html", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + (c.editeurTypes ? " editor" : " main") +
                     (c.localPresent ? " local" : " online"));
        DossierTemporaire dossier;
        if (c.localPresent)
            dossier.Ecrire(c.fichier, "<html></html>");
        const PageManuel page = ChoixManuel(c.langue, c.editeurTypes, dossier.Chemin(), "http://manuels.example.org");
        // Local means the exact file exists: the path is set and the address is empty. Otherwise
        // the address is the base, a slash and the file name, and the path is empty.
        EXPECT_EQ(page.Locale, c.localPresent);
        EXPECT_EQ(page.Ancre, c.ancre);
        if (c.localPresent) {
            EXPECT_EQ(page.Chemin, dossier.Chemin() / c.fichier);
            EXPECT_EQ(page.Adresse, "");
        } else {
            EXPECT_EQ(page.Adresse, std::string("http://manuels.example.org/") + c.fichier);
            EXPECT_TRUE(page.Chemin.empty());
        }
    }
}

TEST(ChoixManuelTest, TheOtherLanguagesFileDoesNotCountAsTheLocalCopy)
{
    DossierTemporaire dossier;
    // Only the other language's or the other page's file is present, so only the exact file name
    // counts as the local copy.
    dossier.Ecrire("manual-gb.html", "");
    dossier.Ecrire("manual-av-fr.html", "");
    EXPECT_FALSE(ChoixManuel("Français", false, dossier.Chemin(), "http://m.example").Locale);
    EXPECT_FALSE(ChoixManuel("English", true, dossier.Chemin(), "http://m.example").Locale);
}

namespace {

// The anchors of a page: its targets (id="...") or its links within itself
// (href="#...").
std::set<std::string> Ancres(const std::string& texte, const char* motif)
{
    // A set, so an anchor repeated in the page counts once.
    std::set<std::string> ancres;
    const std::regex expression(motif);
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), expression); it != std::sregex_iterator(); ++it)
        ancres.insert((*it)[1]);
    return ancres;
}

} // namespace

TEST(ChoixManuelTest, EveryAnchorTheHelpOrAManualOpensIsInTheShippedManual)
{
    for (const char* langue : {"English", "Français"})
        for (const bool editeurTypes : {false, true}) {
            SCOPED_TRACE(std::string(langue) + (editeurTypes ? " editor" : " main"));
            const PageManuel page = ChoixManuel(langue, editeurTypes, TOBRIK_DATA_DIR, "http://m.example");
            // An ASSERT inside the loop ends the whole test, so a missing shipped manual skips the
            // remaining languages.
            ASSERT_TRUE(page.Locale);
            // An unreadable file gives empty text, which then fails the line-end check and has no
            // anchors.
            const std::string texte = LireFichierEntier(page.Chemin).value_or("");
            EXPECT_NE(texte.find("\r\n</html>\r\n"), std::string::npos) << "CR LF line ends";
            const std::set<std::string> cibles = Ancres(texte, "id=\"([^\"]*)\"");
            if (!page.Ancre.empty()) {
                EXPECT_TRUE(cibles.count(page.Ancre)) << "the Help's anchor #" << page.Ancre;
            }
            // Each link within the page must point at a target that exists in the same page.
            for (const std::string& lien : Ancres(texte, "href=\"#([^\"]*)\""))
                EXPECT_TRUE(cibles.count(lien)) << "the link to #" << lien;
        }
}

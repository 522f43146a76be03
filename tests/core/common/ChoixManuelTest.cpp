#include "core/common/ChoixManuel.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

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
    dossier.Ecrire("manual-gb.html", "");
    dossier.Ecrire("manual-av-fr.html", "");
    EXPECT_FALSE(ChoixManuel("Français", false, dossier.Chemin(), "http://m.example").Locale);
    EXPECT_FALSE(ChoixManuel("English", true, dossier.Chemin(), "http://m.example").Locale);
}

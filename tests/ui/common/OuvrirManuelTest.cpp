/*
 * Checks which manual OpenManual opens. The file name comes from the loaded language and from
 * whether the types editor asked: only "English" gives the gb files. If that file is in the
 * program folder, the local file is opened; otherwise the copy under the address read from
 * Operateur.ini is. Only the editor's request adds the fragment "3". A recording page opener
 * captures the one URL, and no message box may be shown.
 */
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/common/OuvrirManuel.h"
#include "ui/common/ServicesFenetres.h"

#include <gtest/gtest.h>

TEST(OuvrirManuelTest, OpensTheLocalFileOrTheOnlineCopyWithTheEditorsAnchorApart)
{
    struct Cas {
        const char* langue;
        bool editeurTypes;
        bool localPresent;
        const char* fichier;
    };
    // Each row gives the language, the editor flag, whether the local file exists, and the
    // expected file name. "english" in lower case gets the fr files, so the match on "English" is
    // case-sensitive.
    const Cas cas[] = {
        {"English", false, true, "manual-gb.html"},      {"English", false, false, "manual-gb.html"},
        {"english", true, true, "manual-av-fr.html"},    {"english", false, false, "manual-fr.html"},
        {"Français", true, false, "manual-av-fr.html"}, {"Français", false, true, "manual-fr.html"},
        {"English", true, true, "manual-av-gb.html"},    {"English", true, false, "manual-av-gb.html"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + (c.editeurTypes ? " editor" : " main") +
                     (c.localPresent ? " local" : " online"));
        // A "#" in the folder's name must stay part of the path.
        DossierTemporaire racine;
        const std::filesystem::path dossier = racine.Chemin() / "prog #2";
        std::filesystem::create_directory(dossier);
        // The file ends with "\r\n"; the online URL expected below is this address, then "/", then
        // the file name.
        std::ofstream(dossier / "Operateur.ini", std::ios::binary) << "AdresseManuels = https://doc.example.org\r\n";
        if (c.localPresent)
            std::ofstream(dossier / c.fichier) << "<html></html>";
        EtatApplication etat;
        etat.Langue.LangueChargee = c.langue;
        BoiteMessageEnregistree boite;
        AfficheurModalProgramme afficheur;
        OuvreurPagesEnregistre pages;
        // pages records each URL handed to it, so the test can read back the single page that was
        // opened.
        OuvrirManuel(ServicesFenetres{etat, dossier, boite, afficheur, nullptr, &pages}, c.editeurTypes);

        ASSERT_EQ(pages.Pages.size(), 1u);
        const QUrl& url = pages.Pages[0];
        if (c.localPresent) {
            EXPECT_TRUE(url.isLocalFile());
            EXPECT_EQ(url.toLocalFile().toStdString(), (dossier / c.fichier).string());
        } else {
            // The fragment is removed here so that only the base and the file name are compared;
            // the fragment is checked on its own below.
            EXPECT_EQ(url.toString(QUrl::RemoveFragment).toStdString(),
                      std::string("https://doc.example.org/") + c.fichier);
        }
        EXPECT_EQ(url.hasFragment(), c.editeurTypes);
        EXPECT_EQ(url.fragment().toStdString(), c.editeurTypes ? "3" : "");
        // No case shows a message, not even when the local file is missing and the online copy is
        // used.
        EXPECT_TRUE(boite.appels.empty());
    }
}

/*
 * Installs the program in a folder whose name bytes are not valid UTF-8 and checks that every path
 * built from that folder keeps those exact bytes. The fixture copies program files, settings, a
 * board and a library into the folder, then starts the application with a recording message box, a
 * modal displayer, a file chooser and a page opener. One test checks the local URLs that the help
 * and donation entries hand to the page opener. The other checks that both search windows start at
 * that folder and find its files. OctetsFichierUrl turns a URL back into file-system bytes for
 * comparison with path::native().
 */
#include "core/common/FichierDisque.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/common/CheminQt.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

// The file a local page's URL names, as the file system's bytes.
std::string OctetsFichierUrl(const QUrl& url)
{
    // A URL that is not a local file fails this check but is still decoded, so the comparison that
    // follows reports what it held.
    EXPECT_TRUE(url.isLocalFile());
    // The fully encoded path keeps non-UTF-8 bytes as percent escapes. Decoding them from Latin-1
    // text gives back the raw bytes.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// The program installed in a folder named on a Latin-1 system ("été" in
// Latin-1 bytes, not valid UTF-8), with its local manuals, a board and a
// library of its own.
class DossierProgrammeNonUtf8Test : public ::testing::Test {
protected:
    // The members, the application included, are built before this body runs. The folder is read
    // only by Demarrer, which is called after every file is copied.
    DossierProgrammeNonUtf8Test()
    {
        fs::create_directory(programme);
        for (const char* nom : {"TobrikEN.LNG", "TobrikFR.LNG", "Tobrik.DAT", "Operateur.ini", "manual-gb.html"})
            fs::copy_file(fs::path(TOBRIK_PROGRAM_DIR) / nom, programme / nom);
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme / "Tobrik.LND");
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", programme / "carte.krb");
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "essai.krt", programme / "essai.krt");
        EXPECT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
        // The exit's Terminer is replaced by an empty function, so the exit path does nothing at
        // its end in these tests.
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
    }

    DossierTemporaire dossier;
    // The name is raw bytes that are not valid UTF-8; the test compares paths through native(),
    // byte for byte.
    const fs::path programme = dossier.Chemin() / "\xE9t\xE9";
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    OuvreurPagesEnregistre pages;
    // Declared last, so that everything passed to it is built before it and destroyed after it.
    ApplicationTobrik application{programme, boite, afficheur, &choix, &pages};
};

} // namespace

TEST_F(DossierProgrammeNonUtf8Test, TheLocalManualAndTheDonationPageOpenAtTheFolderItself)
{
    ControlesTobrik& controles = Controles(*application.FenetrePrincipale());
    // The help entry opens the manual copied into the program folder.
    controles.Menu_AideAide->trigger();
    controles.Menu_FichierDon->trigger();
    EXPECT_TRUE(boite.appels.empty());
    ASSERT_EQ(pages.Pages.size(), 2u);
    EXPECT_EQ(OctetsFichierUrl(pages.Pages[0]), (programme / "manual-gb.html").native());
    // pp.html is not among the copied files. The next check shows the donation entry writes it
    // into the program folder before opening it.
    EXPECT_EQ(OctetsFichierUrl(pages.Pages[1]), (programme / "pp.html").native());
    EXPECT_TRUE(fs::is_regular_file(programme / "pp.html"));
}

// The search windows start at the program's folder: searched as it stands,
// it gives the board and the library that lie there, under their own bytes.
TEST_F(DossierProgrammeNonUtf8Test, TheSearchWindowsFindTheFilesOfTheProgramsFolder)
{
    ControlesTobrik& controles = Controles(*application.FenetrePrincipale());
    // Each case holds the menu entry, a way to find the window it opens, the grid column holding
    // the file path and the file expected.
    struct Cas {
        QAction* entree;
        FenetreRecherche* (*fenetre)(Tobrik&);
        int colonneChemin;
        fs::path trouve;
    };
    const Cas cas[] = {
        {controles.Lanceurs.Menu_FichierGestionnaire,
         [](Tobrik& tobrik) -> FenetreRecherche* { return tobrik.findChild<Gestionnaire*>(); }, 6,
         programme / "carte.krb"},
        {controles.Lanceurs.Menu_FichierGestionnaireKRT,
         [](Tobrik& tobrik) -> FenetreRecherche* { return tobrik.findChild<GestionnaireKRT*>(); }, 0,
         programme / "essai.krt"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.trouve.filename().string());
        c.entree->trigger();
        FenetreRecherche* fenetre = c.fenetre(*application.FenetrePrincipale());
        ASSERT_NE(fenetre, nullptr);
        // The path field starts at the program folder, as TexteChemin renders it.
        EXPECT_EQ(fenetre->RechPath->text(), TexteChemin(programme));
        QTest::mouseClick(fenetre->CdRech, Qt::LeftButton);
        // Row 0 is the header, so two rows mean exactly one file found.
        ASSERT_EQ(fenetre->Grille->rowCount(), 2);
        // The path is read as bytes from the item's UserRole data through CheminOctets, not from
        // the text shown.
        EXPECT_EQ(CheminOctets(fenetre->Grille->item(1, c.colonneChemin)->data(Qt::UserRole)), c.trouve);
        // The window is hidden before the next case opens the other one.
        fenetre->hide();
    }
}

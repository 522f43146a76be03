/*
 * Checks that the two search windows resize their date list and grid columns when the language
 * changes while they are open. For each starting language, the test starts the program and opens
 * both windows. It runs one search over a folder holding one board and one library, then hides the
 * library window. The language is switched through the chooser and the library window is shown
 * again. TextesCoupes then lists every date word or cell text that does not fit, first on the
 * criteria page and then on the results page. An empty list means nothing is cut.
 */
#include "support/AccesTobrik.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierTemporaire.h"
#include "support/PlaceTexteListe.h"
#include "support/ProgrammeEnLangue.h"
#include "ui/common/FenetreRecherche.h"
#include "ui/common/Twips.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a search window shows cut: a date word wider than its list, a
// column narrower than one of its texts and the margin the columns keep.
std::string TextesCoupes(const FenetreRecherche& fenetre)
{
    // One line per cut text, so a failure message names each offending word with its needed and
    // available widths.
    std::string coupes;
    const QComboBox& dates = *fenetre.ComboDate;
    for (int i = 0; i < dates.count(); ++i) {
        // Measured in the combo box's own font and compared with the room PlaceTexteListe reports
        // for text in the list.
        const int besoin = dates.fontMetrics().horizontalAdvance(dates.itemText(i));
        if (besoin > PlaceTexteListe(dates))
            coupes += "date \"" + dates.itemText(i).toStdString() + "\" needs " + std::to_string(besoin) +
                      " px, has " + std::to_string(PlaceTexteListe(dates)) + "\n";
    }
    const QTableWidget& grille = *fenetre.Grille;
    for (int colonne = 0; colonne < grille.columnCount(); ++colonne)
        for (int ligne = 0; ligne < grille.rowCount(); ++ligne) {
            // The header row 0 is measured as well, so the column titles of the new language must
            // fit too.
            const QTableWidgetItem* cellule = grille.item(ligne, colonne);
            // The cell's font is resolved against the grid's font, so a cell without a font of its
            // own is measured in the grid's font. PixelsX(200, fenetre) adds the margin the
            // columns keep.
            const int besoin = QFontMetrics(cellule->font().resolve(grille.font())).horizontalAdvance(cellule->text()) +
                               PixelsX(200, fenetre);
            if (besoin > grille.columnWidth(colonne))
                coupes += "column " + std::to_string(colonne) + " \"" + cellule->text().toStdString() + "\" needs " +
                          std::to_string(besoin) + " px, has " + std::to_string(grille.columnWidth(colonne)) + "\n";
        }
    // An empty string means every date word and every cell fits.
    return coupes;
}

} // namespace

// Made and searched in one language, the search windows fit their date
// words and their columns to the words of the language chosen while they
// are open, shown or hidden.
TEST(GestionnaireLangue, TheDateListAndTheColumnsFitTheWordsOfALanguageChosenWhileTheWindowsAreOpen)
{
    // Each window finds exactly one file here: the board for the document manager, the library for
    // the library manager.
    DossierTemporaire trouves;
    for (const char* nom : {"carte.krb", "essai.krt"})
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom, trouves.Chemin() / nom);
    const struct {
        const char* depart;
        QString choisie;
    } cas[] = {{"TobrikEN.LNG", "Fran\xc3\xa7" "ais"}, {"TobrikFR.LNG", "English"}};
    for (const auto& un : cas) {
        SCOPED_TRACE(un.depart);
        ProgrammeEnLangue programme(un.depart);
        Tobrik& tobrik = DemarrerTobrik(programme.application, {});
        // The chooser is answered by making the exactly matching row current and clicking OK; any
        // other modal dialog is hidden.
        programme.afficheur.reponse = [&choisie = un.choisie](QDialog& dialogue) {
            if (auto* choix = qobject_cast<LNG_Choix*>(&dialogue)) {
                choix->Liste_LNG->setCurrentItem(choix->Liste_LNG->findItems(choisie, Qt::MatchExactly).value(0));
                QTest::mouseClick(choix->Cmd_OK, Qt::LeftButton);
            } else {
                dialogue.hide();
            }
        };
        LanceursFichier& lanceurs = Controles(tobrik).Lanceurs;
        std::vector<FenetreRecherche*> fenetres;
        for (const auto& [entree, nom] : {std::pair{lanceurs.Menu_FichierGestionnaire, "Gestionnaire"},
                                          std::pair{lanceurs.Menu_FichierGestionnaireKRT, "GestionnaireKRT"}}) {
            entree->trigger();
            // The windows are found by object name, so each must carry the name given here.
            fenetres.push_back(tobrik.findChild<FenetreRecherche*>(nom));
        }
        ASSERT_EQ(fenetres.size(), 2u);
        for (FenetreRecherche* fenetre : fenetres) {
            ASSERT_NE(fenetre, nullptr);
            fenetre->RechPath->setText(QString::fromStdString(trouves.Chemin().string()));
            QTest::mouseClick(fenetre->CdRech, Qt::LeftButton);
            ASSERT_EQ(fenetre->Grille->rowCount(), 2);
            // Back to the criteria page after the search, so the results page is already filled
            // when the language changes.
            QTest::mouseClick(fenetre->CdPrecedent, Qt::LeftButton);
        }
        // The library window is hidden while the language changes.
        QTest::mouseClick(fenetres[1]->CdFermer, Qt::LeftButton);

        Controles(tobrik).Menu_LangueChanger->trigger();
        // The case stops here if the chooser did not apply the choice, since the size checks would
        // mean nothing.
        ASSERT_EQ(programme.application.langue.NomLangue(), un.choisie.toStdString());
        // Showing the library window again puts both windows on screen for the checks.
        lanceurs.Menu_FichierGestionnaireKRT->trigger();
        // The layouts take the new sizes as they would before the user sees them.
        QTest::qWait(200);
        for (FenetreRecherche* fenetre : fenetres) {
            SCOPED_TRACE(fenetre->objectName().toStdString());
            ASSERT_TRUE(fenetre->isVisible());
            EXPECT_EQ(TextesCoupes(*fenetre), "");
            // The results page is shown again through its button and must fit the new words as
            // well.
            QTest::mouseClick(fenetre->CdRechRap, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(TextesCoupes(*fenetre), "") << "on the results page";
        }
    }
}

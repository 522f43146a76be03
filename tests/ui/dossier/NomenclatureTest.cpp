/*
 * Opens a copy of carte.krb in the editor and answers every modal dialog through
 * afficheur.reponse. The bill of materials goes to reponseListe, its line editor to reponseProps,
 * and any other dialog, such as the first-start language chooser, is cancelled. Each test sets
 * reponseListe before it triggers the menu action, and inside it sets reponseProps before each
 * click on a grid row, because the click opens the line editor modally. The tests follow how
 * edits, sorting and the reference check reach the circuit's component list, the modified flag and
 * the Save entry. A second test checks where the keyboard focus lands each time the line editor
 * opens.
 */
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "ui/dossier/Nomenclature.h"
#include "ui/dossier/PropsNom.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

// The test document "carte.krb" (R1, ST1 and U1 in that order) open, with
// the bill of materials answered by `reponseListe` and its line editor by
// `reponseProps`.
class NomenclatureTest : public ::testing::Test {
protected:
    NomenclatureTest()
    {
        // Both test documents are copied into a fresh temporary folder, so the tests never change
        // the data directory.
        for (const char* nom : {"carte.krb", "essai.krt"})
            documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom, nom);
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* liste = qobject_cast<Nomenclature*>(&dialogue))
                reponseListe(*liste);
            else if (auto* props = qobject_cast<PropsNom*>(&dialogue))
                reponseProps(*props);
            else
                AnnulerChoixLangue(dialogue);
            // Hidden after every answer, whatever the response did to it.
            dialogue.hide();
        };
    }

    Tobrik& Demarrer() { return DemarrerTobrik(application, {(documents.Chemin() / "carte.krb").string()}); }

    // Starts at row 1 because row 0 is the header row.
    static std::vector<std::string> Colonne(const Nomenclature& liste, int colonne)
    {
        std::vector<std::string> textes;
        for (int ligne = 1; ligne < liste.Grille->rowCount(); ++ligne)
            textes.push_back(liste.Grille->item(ligne, colonne)->text().toStdString());
        return textes;
    }

    // Reads each mark by making that row's column 3 the current cell. It therefore also moves the
    // grid's current cell.
    static std::vector<bool> Marques(Nomenclature& liste)
    {
        std::vector<bool> marques;
        for (int ligne = 1; ligne < liste.Grille->rowCount(); ++ligne) {
            liste.Grille->setCurrentCell(ligne, 3);
            marques.push_back(liste.CelluleMarquee());
        }
        return marques;
    }

    // A user's click on a row of the grid.
    static void Cliquer(Nomenclature& liste, int ligne)
    {
        // Clicks the centre of column 2 of the given row, as a user would.
        const QRect cellule = liste.Grille->visualRect(liste.Grille->model()->index(ligne, 2));
        QTest::mouseClick(liste.Grille->viewport(), Qt::LeftButton, {}, cellule.center());
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    std::function<void(Nomenclature&)> reponseListe;
    std::function<void(PropsNom&)> reponseProps;
};

} // namespace

TEST_F(NomenclatureTest, SortEditAndCheckReachTheBoardAndTheSaveEntry)
{
    Tobrik& tobrik = Demarrer();
    EtatApplication& etat = application.etat;
    ASSERT_EQ(etat.Circuit.Liste_Composant.size(), 3u);
    // A freshly opened document has nothing to save.
    ASSERT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    int listes = 0;
    reponseListe = [&](Nomenclature& liste) {
        ++listes;
        liste.resize(500, 300);
        EXPECT_EQ(liste.Grille->item(0, 0)->text(), "N°");
        EXPECT_EQ(Colonne(liste, 3), (std::vector<std::string>{"R1", "ST1", "U1"}));
        EXPECT_TRUE(liste.Menu_TriChoix[0]->isChecked());

        // The middle row renamed past the others, then sorted to the bottom.
        reponseProps = [](PropsNom& props) {
            EXPECT_EQ(props.TxtRef->text(), "ST1");
            props.TxtRef->setText("Z9");
            props.TxtValeur->setText("100n");
            QTest::mouseClick(props.BoutonOK, Qt::LeftButton);
        };
        // Row 2 is the second component on the board, ST1.
        Cliquer(liste, 2);
        EXPECT_EQ(Colonne(liste, 3), (std::vector<std::string>{"R1", "Z9", "U1"}));
        EXPECT_EQ(Colonne(liste, 4)[1], "100n");
        liste.Menu_TriChoix[3]->trigger();
        EXPECT_TRUE(liste.Menu_TriChoix[3]->isChecked());
        EXPECT_FALSE(liste.Menu_TriChoix[0]->isChecked());
        EXPECT_EQ(Colonne(liste, 3), (std::vector<std::string>{"R1", "U1", "Z9"}));
        // Sorting by reference moves the rows, but column 0 keeps each part's board number: Z9 is
        // still number 2.
        EXPECT_EQ(Colonne(liste, 0), (std::vector<std::string>{"1", "3", "2"}));

        // Its row found through its board position, renamed onto U1 and
        // checked at once.
        reponseProps = [](PropsNom& props) {
            EXPECT_EQ(props.TxtRef->text(), "Z9");
            props.TxtRef->setText("U1");
            QTest::mouseClick(props.BoutonOKVerif, Qt::LeftButton);
        };
        // After the sort, Z9 sits on row 3. Renaming it to U1 with the check button makes two U1s,
        // and both of them are marked.
        Cliquer(liste, 3);
        EXPECT_EQ(Marques(liste), (std::vector<bool>{false, true, true}));

        // A cancelled edit changes nothing.
        reponseProps = [](PropsNom& props) {
            props.TxtRef->setText("X");
            QTest::mouseClick(props.BoutonAnnuler, Qt::LeftButton);
        };
        Cliquer(liste, 1);
        // The header row opens nothing.
        reponseProps = [](PropsNom&) { ADD_FAILURE() << "header row edited"; };
        Cliquer(liste, 0);

        // Back in board order the two U1 rows are adjacent, and their marks stay with them.
        liste.Menu_TriChoix[0]->trigger();
        EXPECT_EQ(Colonne(liste, 3), (std::vector<std::string>{"R1", "U1", "U1"}));
        EXPECT_EQ(Marques(liste), (std::vector<bool>{false, true, true}));
        liste.Menu_FichierFermer->trigger();
    };
    Controles(tobrik).Menu_AffichageNomenclature->trigger();
    EXPECT_EQ(listes, 1);
    // The component at board index 1, formerly ST1, now carries the new reference and value.
    EXPECT_EQ(etat.Circuit.Liste_Composant[0]->Ref, "R1");
    EXPECT_EQ(etat.Circuit.Liste_Composant[1]->Ref, "U1");
    EXPECT_EQ(etat.Circuit.Liste_Composant[1]->Valeur, "100n");
    EXPECT_TRUE(etat.DocumentModifie);
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // Opened again with the check: board order, "Historique", marks afresh.
    reponseListe = [&](Nomenclature& liste) {
        ++listes;
        EXPECT_TRUE(liste.Menu_TriChoix[0]->isChecked());
        EXPECT_FALSE(liste.Menu_TriChoix[3]->isChecked());
        EXPECT_EQ(Marques(liste), (std::vector<bool>{false, true, true}));
        liste.Menu_FichierFermer->trigger();
    };
    // The check entry opens the list with the duplicates already marked.
    Controles(tobrik).Menu_AffichageVerifRef->trigger();
    reponseListe = [&](Nomenclature& liste) {
        ++listes;
        EXPECT_EQ(Marques(liste), (std::vector<bool>{false, false, false}));
        liste.Menu_FichierFermer->trigger();
    };
    // The plain entry shows no marks.
    Controles(tobrik).Menu_AffichageNomenclature->trigger();
    // Three openings in all: the first list, the check and the plain list.
    EXPECT_EQ(listes, 3);
}

// Whichever button closed the line editor, the next opening starts on the
// reference: what the user types replaces it and Enter applies it.
TEST_F(NomenclatureTest, EveryOpeningOfTheLineEditorStartsOnTheReference)
{
    Tobrik& tobrik = Demarrer();
    reponseListe = [&](Nomenclature& liste) {
        // Each round first closes the line editor with one of the three buttons, then opens it
        // again and types.
        for (QPushButton* PropsNom::*bouton : {&PropsNom::BoutonOKVerif, &PropsNom::BoutonOK, &PropsNom::BoutonAnnuler}) {
            QString ferme;
            reponseProps = [&](PropsNom& props) {
                ferme = (props.*bouton)->objectName();
                QTest::mouseClick(props.*bouton, Qt::LeftButton);
            };
            Cliquer(liste, 1);
            reponseProps = [](PropsNom& props) {
                QWidget* focus = props.focusWidget();
                // An ASSERT inside the lambda leaves only the lambda, so the later EXPECT still
                // reports the result.
                ASSERT_TRUE(focus && focus == props.TxtRef) << (focus ? focus->objectName().toStdString() : "none");
                // Typing R7 must replace the reference, so the opening has to put the focus in
                // TxtRef with its text selected.
                QTest::keyClicks(focus, "R7");
                QTest::keyClick(focus, Qt::Key_Return);
            };
            Cliquer(liste, 1);
            // Row 1 is the first component, R1, which becomes R7 in every round.
            EXPECT_EQ(Colonne(liste, 3)[0], "R7") << "after " << ferme.toStdString();
        }
        liste.Menu_FichierFermer->trigger();
    };
    Controles(tobrik).Menu_AffichageNomenclature->trigger();
    EXPECT_EQ(application.etat.Circuit.Liste_Composant[0]->Ref, "R7");
}

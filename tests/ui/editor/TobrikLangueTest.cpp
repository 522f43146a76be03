/*
 * Drives the language change of the running program through the Language menu and checks what each
 * window writes again. The fixture makes a first start and installs one answer for every modal
 * dialog. The answer clicks OK on the 3D options and hides any other dialog except the language
 * chooser. In the chooser, it selects the entry equal to `choisie`, or clicks Annuler when there
 * is none. ChangerLangue sets `choisie`, opens the chooser from the menu and asserts the language
 * loaded. The free helpers write a test language file whose texts are marks, read list and combo
 * entries, copy the previews' cover, and compute the category list a language should show.
 */
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/common/BoiteMessageQt.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/LabelCliquable.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/editor/Tobrik.h"
#include "core/common/CasseCp1252.h"
#include "core/model/EtatApplication.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/language/LNG_Choix.h"
#include "ui/view3d/Visu3D.h"

#include <QAction>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A first start, whose language chooser is cancelled: the program runs in
// English until the Language menu's chooser is answered with `choisie`.
class TobrikLangueTest : public ::testing::Test {
protected:
    // The answer is installed before the start, because dialogs shown while starting already pass
    // through it.
    Tobrik& Demarrer()
    {
        afficheur.reponse = [this](QDialog& dialogue) {
            auto* choix = qobject_cast<LNG_Choix*>(&dialogue);
            // The 3D options lead to the 3D view.
            if (auto* ok = dialogue.findChild<QPushButton*>("BoutonOK"); ok && dialogue.objectName() == "Params3D") {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
            // Dialogs other than the chooser are hidden unanswered, as if left open and dismissed.
            if (!choix) {
                dialogue.hide();
                return;
            }
            auto& liste = *choix->Liste_LNG;
            const QList<QListWidgetItem*> trouves = liste.findItems(choisie, Qt::MatchExactly);
            // A name absent from the list, such as "aucune", makes the chooser cancelled instead
            // of answered.
            if (trouves.isEmpty()) {
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
                return;
            }
            liste.setCurrentItem(trouves.first());
            QTest::mouseClick(choix->Cmd_OK, Qt::LeftButton);
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        // Sortie().Terminer is replaced by a function that does nothing.
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    void ChangerLangue(const QString& langue)
    {
        choisie = langue;
        Controles(tobrik).Menu_LangueChanger->trigger();
        // An ASSERT inside a helper returns only from the helper, so callers keep running after a
        // failed change.
        ASSERT_EQ(application.langue.NomLangue(), langue.toStdString());
    }

    // Selects the row whose text equals `texte` exactly, failing if no row has it.
    static void Choisir(QListWidget& liste, const QString& texte)
    {
        const QList<QListWidgetItem*> trouves = liste.findItems(texte, Qt::MatchExactly);
        ASSERT_FALSE(trouves.empty()) << texte.toStdString();
        liste.setCurrentItem(trouves.front());
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    QString choisie;
    // Declared last, because Demarrer uses `afficheur`, `application` and `choisie`, which must
    // already be built when this member is initialized.
    Tobrik& tobrik = Demarrer();
};

// A language file of the program's signature whose words are marks, so that
// a test reads which composed text took them.
std::string LangueEssai()
{
    // The first line holds the signature and the second the name "Essai", which ChangerLangue then
    // checks. Each message is a line with the section, key and byte length, followed by its text:
    // "[Face]" is written with length 6.
    std::string octets = "\"TOBRIK\"\r\n\"Essai\"\r\n";
    const auto message = [&octets](const char* cle, const std::string& texte) {
        octets += "3,\"Tobrik\",\"" + std::string(cle) + "\"," + std::to_string(texte.size()) + "\r\n" + texte + "\r\n";
    };
    message("Face", "[Face]");
    message("Grille", "[Grid]");
    message("Menu_GrillePas(7)", "[Own]");
    message("MotMenuGrilleVisible", "[Show]");
    message("ModeSourisAdj1", "[Rectangle]");
    message("ModeSourisAdj2", "[One by one]");
    message("EP_Rien", "[Nothing]");
    message("TextePrevLigne1", "[Cover 1]");
    message("TextePrevLigne2", "[Cover 2]");
    message("TextePrevLigne3", "[Cover 3]");
    return octets;
}

// In these tests, index 2 is the mode used to place components and index 1 the one used to take a
// track with the pointer.
void Mode(Tobrik& tobrik, int index)
{
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[static_cast<std::size_t>(index)], Qt::LeftButton);
}

QStringList EntreesFaces(const QComboBox& liste)
{
    QStringList textes;
    for (int i = 0; i < liste.count(); ++i)
        textes << liste.itemText(i);
    return textes;
}

// `copy()` makes a deep copy, so a later redraw of the cover cannot change an image already saved
// for comparison.
QImage Couverture(Tobrik& tobrik) { return Controles(tobrik).Prev->PrevCache->Image().Image().copy(); }

TEST_F(TobrikLangueTest, TheStandardButtonsOfTheMessageBoxesSpeakTheLanguageChosen)
{
    // Builds a fresh Yes/No box on each call, so the standard buttons' texts reflect the language
    // loaded at that moment; the ampersand marks the shortcut letter.
    const BoiteMessageQt boites;
    const auto textes = [&boites] {
        const std::unique_ptr<QMessageBox> question = boites.Preparer("?", "?", BoutonsMessage::OuiNon);
        return question->button(QMessageBox::Yes)->text() + "/" + question->button(QMessageBox::No)->text();
    };
    EXPECT_EQ(textes(), "&Yes/&No");
    ChangerLangue("Français");
    EXPECT_EQ(textes(), "&Oui/&Non");
    ChangerLangue("English");
    EXPECT_EQ(textes(), "&Yes/&No");
}

TEST_F(TobrikLangueTest, TheReferenceAndValueBoxesStartInTheLanguageAndKeepWhatWasTyped)
{
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference");
    EXPECT_EQ(Controles(tobrik).MC_Valeur->text(), "Value");

    // Placed without a word typed: numbered from the English text.
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    Choisir(*Controles(tobrik).MC_ListeCateg, "Integrated circuits");
    Choisir(*Controles(tobrik).MC_ListeID, "DIP 8");
    // The pointer is moved over the point before clicking, so the board sees it there when the
    // button is pressed.
    QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(120, 96));
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(120, 96));
    ASSERT_EQ(application.etat.Circuit.Liste_Composant.size(), 1u);
    EXPECT_EQ(application.etat.Circuit.Liste_Composant[0]->Ref, "Reference");
    EXPECT_EQ(application.etat.Circuit.Liste_Composant[0]->Valeur, "Value");
    // After the placement, the reference box has moved on to the next number, while the value box
    // is unchanged.
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference2");

    // In French the value box, untouched, follows; the reference, which the
    // numbering has changed, stays.
    ChangerLangue("Français");
    EXPECT_EQ(Controles(tobrik).MC_Valeur->text(), "Valeur");
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference2");
}

// The categories of the loaded types in the naming asked, each once without
// regard to case, in the order of their first type.
std::vector<QString> CategoriesAttendues(const EtatApplication& etat, bool alias)
{
    std::vector<std::string> noms;
    for (const auto& type : etat.Circuit.Liste_TypeCompo) {
        const std::string& nom = alias ? type->Categ_Alias : type->Categ;
        if (std::none_of(noms.begin(), noms.end(), [&](const std::string& vu) { return EgalSansCasse(vu, nom); }))
            noms.push_back(nom);
    }
    std::vector<QString> textes;
    for (const std::string& nom : noms)
        textes.push_back(QString::fromStdString(nom));
    return textes;
}

std::vector<QString> Entrees(const QListWidget& liste)
{
    std::vector<QString> textes;
    for (int i = 0; i < liste.count(); ++i)
        textes.push_back(liste.item(i)->text());
    return textes;
}

TEST_F(TobrikLangueTest, TheListsSwitchNamingAndKeepTheirPlacesAndTheChosenType)
{
    ChangerLangue("Français");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    auto& types = *Controles(tobrik).MC_ListeID;
    // Rows 3 and 1 need at least four categories and two types; the asserts stop the test before
    // out-of-range rows are set.
    ASSERT_EQ(Entrees(categories), CategoriesAttendues(application.etat, false));
    ASSERT_GE(categories.count(), 4);
    categories.setCurrentRow(3);
    ASSERT_GE(types.count(), 2);
    types.setCurrentRow(1);
    // The pointer is kept to check that the type chosen for placing is the same object after each
    // change, not merely one with an equal name.
    const TypeCompo* choisi = Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get();

    // Both directions are covered: French to English, then back to French.
    for (const QString langue : {"English", "Français"}) {
        ChangerLangue(langue);
        const bool anglais = langue == "English";
        EXPECT_EQ(application.etat.NomsAlias, anglais);
        EXPECT_EQ(Controles(tobrik).Menu_LangueAnglais->isChecked(), anglais);
        EXPECT_EQ(Controles(tobrik).Menu_LangueFrancais->isChecked(), !anglais);
        EXPECT_EQ(Entrees(categories), CategoriesAttendues(application.etat, anglais));
        EXPECT_EQ(categories.currentRow(), 3);
        EXPECT_EQ(types.currentRow(), 1);
        const std::string categorie = categories.currentItem()->text().toStdString();
        const std::string type = types.currentItem()->text().toStdString();
        // A row index alone could land on another entry, so this checks that the current texts
        // name a real type in that language's naming.
        const bool trouve = std::any_of(
            application.etat.Circuit.Liste_TypeCompo.begin(), application.etat.Circuit.Liste_TypeCompo.end(),
            [&](const auto& t) {
                return EgalSansCasse(anglais ? t->Categ_Alias : t->Categ, categorie) &&
                       (anglais ? t->ID_Alias : t->ID) == type;
            });
        EXPECT_TRUE(trouve) << categorie << " / " << type;
        EXPECT_EQ(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get(), choisi);
    }
}

TEST_F(TobrikLangueTest, ACancelledChooserStillDerivesTheNamingFromTheLanguageLoaded)
{
    ChangerLangue("Français");
    // The menu switches the naming to English names while the loaded language stays French.
    Controles(tobrik).Menu_LangueAnglais->trigger();
    EXPECT_TRUE(application.etat.NomsAlias);
    EXPECT_EQ(Entrees(*Controles(tobrik).MC_ListeCateg), CategoriesAttendues(application.etat, true));

    choisie = "aucune";
    // With "aucune", the chooser is cancelled: the French language stays loaded, and the naming is
    // derived from it again, going back to French names.
    Controles(tobrik).Menu_LangueChanger->trigger();
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    EXPECT_FALSE(application.etat.NomsAlias);
    EXPECT_TRUE(Controles(tobrik).Menu_LangueFrancais->isChecked());
    EXPECT_EQ(Entrees(*Controles(tobrik).MC_ListeCateg), CategoriesAttendues(application.etat, false));
    // The cancel produces no message box.
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(TobrikLangueTest, APlaceBeyondTheShortenedCategoryListFallsOnItsLastEntry)
{
    ChangerLangue("Français");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    const int derniere = categories.count() - 1;
    ASSERT_GE(derniere, 1);
    // The last French category takes the English name of the first one.
    auto& liste = application.etat.Circuit.Liste_TypeCompo;
    // Every type of the last French category is given the first type's English category name, so
    // in English the two categories merge into one entry.
    const std::string derniereCategorie = categories.item(derniere)->text().toStdString();
    for (auto& type : liste)
        if (EgalSansCasse(type->Categ, derniereCategorie))
            type->Categ_Alias = liste.front()->Categ_Alias;
    categories.setCurrentRow(derniere);

    // With, say, five French categories and row 4 chosen, English shows four entries, and the row
    // falls to 3, the new last one; the types list restarts at row 0.
    ChangerLangue("English");
    ASSERT_EQ(categories.count(), derniere);
    EXPECT_EQ(categories.currentRow(), derniere - 1);
    EXPECT_EQ(Controles(tobrik).MC_ListeID->currentRow(), 0);

    // With no types at all, the list is empty and has no current row, -1.
    application.etat.Circuit.Liste_TypeCompo.clear();
    ChangerLangue("Français");
    EXPECT_EQ(categories.count(), 0);
    EXPECT_EQ(categories.currentRow(), -1);
}

// The words that the search windows and the 3D view put into their controls
// are those of the language loaded.
void VerifierTextesCompletes(const Langue& langue, const FenetreRecherche& recherche,
                             const std::vector<const char*>& colonnes)
{
    SCOPED_TRACE(recherche.objectName().toStdString());
    // The date combo must list its three entries in this order, each from the Gestionnaire
    // section.
    const char* dates[] = {"MotApres", "MotMeme", "MotAvant"};
    ASSERT_EQ(recherche.ComboDate->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(recherche.ComboDate->itemText(i).toStdString(), langue.MessageLangue("Gestionnaire", dates[i]));
    ASSERT_EQ(recherche.Grille->columnCount(), static_cast<int>(colonnes.size()));
    // Row 0 of the grid holds the column titles, one key per column, in the order the caller
    // gives.
    for (int colonne = 0; colonne < recherche.Grille->columnCount(); ++colonne)
        EXPECT_EQ(recherche.Grille->item(0, colonne)->text().toStdString(),
                  langue.MessageLangue("Gestionnaire", colonnes[static_cast<size_t>(colonne)]));
}

TEST_F(TobrikLangueTest, TheSearchWindowsAndThe3DViewSpeakTheNewLanguageOpenOrClosedByTheirButtons)
{
    auto& lanceurs = Controles(tobrik).Lanceurs;
    lanceurs.Menu_FichierGestionnaire->trigger();
    lanceurs.Menu_FichierGestionnaireKRT->trigger();
    Controles(tobrik).Menu_AffichageVue3D->trigger();
    // The windows are found as children of the main window, which is how later lookups prove that
    // the same objects are reused.
    auto* documents = tobrik.findChild<Gestionnaire*>();
    auto* bibliotheques = tobrik.findChild<GestionnaireKRT*>();
    auto* visu = tobrik.findChild<Visu3D*>();
    ASSERT_TRUE(documents && documents->isVisible());
    ASSERT_TRUE(bibliotheques && bibliotheques->isVisible());
    ASSERT_TRUE(visu && visu->isVisible());
    const auto verifier = [&](const char* etape) {
        SCOPED_TRACE(etape);
        const Langue& langue = application.langue;
        VerifierTextesCompletes(langue, *documents,
                                {"MotO", "MotA", "MotP", "MotC", "MotV", "MotD", "MotN", "MotDF", "MotT"});
        VerifierTextesCompletes(langue, *bibliotheques, {"MotN", "MotDF", "MotT"});
        EXPECT_EQ(visu->Explications->text().toStdString(),
                  langue.MessageLangue("Visu3D", "ControleSouris" + std::to_string(visu->OptionChoisie())));
    };

    // Searched, then hidden by their buttons: they stay loaded, as they were.
    documents->CdRech_Click();
    bibliotheques->CdRech_Click();
    documents->CdFermer_Click();
    bibliotheques->CdFermer_Click();
    visu->Menu_Quitter->trigger();
    // The literal is split, because a hex escape goes on through every hex digit; without the
    // split, `\xa7a` would swallow the 'a'.
    ChangerLangue("Fran\xc3\xa7" "ais");
    lanceurs.Menu_FichierGestionnaire->trigger();
    lanceurs.Menu_FichierGestionnaireKRT->trigger();
    Controles(tobrik).Menu_AffichageVue3D->trigger();
    // The same objects come back: hiding did not destroy them, so their texts must have changed
    // while they were closed.
    ASSERT_EQ(tobrik.findChild<Gestionnaire*>(), documents);
    ASSERT_EQ(tobrik.findChild<GestionnaireKRT*>(), bibliotheques);
    ASSERT_EQ(tobrik.findChild<Visu3D*>(), visu);
    ASSERT_TRUE(documents->isVisible() && bibliotheques->isVisible() && visu->isVisible());
    verifier("closed during the change");

    // The second change happens while all three windows are shown.
    ChangerLangue("English");
    verifier("open during the change");
}

TEST_F(TobrikLangueTest, TheComposedTextsTakeTheWordsOfTheNewLanguage)
{
    // The own grid step is set to 25 and chosen from menu entry 7, so the grid label and that
    // entry both carry the number.
    application.etat.Vue.PasGrillePerso = 25.f;
    Controles(tobrik).Menu_GrillePas[7]->trigger();
    Controles(tobrik).MC_Face->setCurrentIndex(2);
    // The English cover is saved before any change, to compare against later.
    const QImage anglaise = Couverture(tobrik);
    Mode(tobrik, 2);

    // Written into the program folder, where the chooser then offers it under the name "Essai".
    programme.Ecrire("TobrikXX.LNG", LangueEssai());
    ChangerLangue("Essai");
    // Each face entry joins the "[Face]" mark with a fixed suffix, and the chosen index 2 survives
    // the rewrite.
    EXPECT_EQ(EntreesFaces(*Controles(tobrik).MC_Face),
              (QStringList{"[Face] 1 (CU1 & CU2)", "[Face] 2 (CU1 & CU2)", "[Face] 1 cms (CU2)", "[Face] 2 cms (CU1)"}));
    EXPECT_EQ(Controles(tobrik).MC_Face->currentIndex(), 2);
    const QString grille = Controles(tobrik).LabelGrille->text();
    EXPECT_TRUE(grille.startsWith("[Grid]") && grille.contains("25")) << grille.toStdString();
    const QString perso = Controles(tobrik).Menu_GrillePas[7]->text();
    EXPECT_TRUE(perso.startsWith("[Own]") && perso.contains("25")) << perso.toStdString();
    EXPECT_TRUE(Controles(tobrik).Menu_GrilleVisible->text().startsWith("[Show]"));
    // Which mark appears depends on whether the selection style is rectangle or one by one.
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), Aiguillage(tobrik).Selection.StyleRectangle ? "[Rectangle]" : "[One by one]");
    // The pointer panel's text is rewritten even though mode 2, not the pointer mode, is active.
    EXPECT_EQ(Controles(tobrik).MR_Explications->text(), "[Nothing]") << "outside the pointer mode";
    EXPECT_NE(Couverture(tobrik), anglaise) << "the previews' cover is written again";

    ChangerLangue("English");
    EXPECT_EQ(Controles(tobrik).MC_Face->itemText(0).toStdString(),
              application.langue.MessageLangue("Tobrik", "Face") + " 1 (CU1 & CU2)");
    // Back in English, the cover is drawn identically to the saved one.
    EXPECT_EQ(Couverture(tobrik), anglaise);
}

TEST_F(TobrikLangueTest, ThePointerPanelsFacesAreRewrittenForAComponentOnly)
{
    // A track alone on the board, taken with the pointer.
    auto piste = std::make_shared<Piste>();
    // Two nodes at the same height make a single horizontal track; the click at (150, 96) takes it
    // in pointer mode.
    piste->AddNoeud(1000, 800);
    piste->AddNoeud(2000, 800);
    application.etat.Circuit.Liste_Piste.push_back(piste);
    Mode(tobrik, 1);
    QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(150, 96));
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(150, 96));
    const QStringList faces = EntreesFaces(*Controles(tobrik).MR_Face);
    ASSERT_EQ(faces.size(), 2);
    const int index = Controles(tobrik).MR_Face->currentIndex();

    programme.Ecrire("TobrikXX.LNG", LangueEssai());
    ChangerLangue("Essai");
    // A track's face entries are not rewritten, so they keep the English texts and the index taken
    // before.
    EXPECT_EQ(EntreesFaces(*Controles(tobrik).MR_Face), faces);
    EXPECT_EQ(Controles(tobrik).MR_Face->currentIndex(), index);
}

TEST_F(TobrikLangueTest, AClosedTypeEditorIsLeftAlone)
{
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    auto* editeur = qobject_cast<TypeCompoEdit*>(FenetreOuverte("TypeCompoEdit"));
    ASSERT_NE(editeur, nullptr);
    // In English, the French name combo is hidden from the editor's layout.
    ASSERT_FALSE(editeur->Choix_ID->isVisibleTo(editeur)) << "laid out for English names";
    editeur->M_FichierFermer_Click();
    ASSERT_FALSE(editeur->isVisible());

    // Its layout would follow French names if its refreshes ran.
    ChangerLangue("Fran\xc3\xa7" "ais");
    // Closed, the editor is not refreshed, so the combo stays hidden even in French.
    EXPECT_FALSE(editeur->Choix_ID->isVisibleTo(editeur));
}

TEST_F(TobrikLangueTest, WithTheEditorOpenBothWindowsChangeLanguageAndKeepTheirChoices)
{
    ChangerLangue("Fran\xc3\xa7" "ais");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    auto& types = *Controles(tobrik).MC_ListeID;
    Mode(tobrik, 2);
    categories.setCurrentRow(3);
    types.setCurrentRow(1);
    const TypeCompo* choisi = Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get();
    ASSERT_NE(choisi, nullptr);

    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    auto* editeur = qobject_cast<TypeCompoEdit*>(FenetreOuverte("TypeCompoEdit"));
    ASSERT_TRUE(editeur && editeur->isVisible());
    // The queued path answers the file chooser that the editor's Open shows, loading the folder's
    // Tobrik.DAT.
    choix.reponses.push_back((programme.Chemin() / "Tobrik.DAT").string());
    editeur->M_FichierOuvrir_Click();
    editeur->Choix_ID->setCurrentIndex(2);
    // The text at index 2 is taken in French and checked under both languages, since Choix_ID
    // keeps the French names.
    const QString francais = editeur->Choix_ID->currentText();

    for (const QString langue : {"English", "Fran\xc3\xa7" "ais"}) {
        ChangerLangue(langue);
        const bool anglais = langue == "English";
        EXPECT_EQ(categories.currentRow(), 3);
        EXPECT_EQ(types.currentRow(), 1);
        EXPECT_EQ(categories.currentItem()->text().toStdString(), anglais ? choisi->Categ_Alias : choisi->Categ);
        EXPECT_EQ(types.currentItem()->text().toStdString(), anglais ? choisi->ID_Alias : choisi->ID);
        EXPECT_EQ(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get(), choisi);

        EXPECT_TRUE(editeur->windowTitle().startsWith(anglais ? "Tobrik - Component type editor"
                                                              : "Tobrik - Editeur de types de composants"))
            << editeur->windowTitle().toStdString();
        EXPECT_EQ(editeur->CD_TypeCompo_Nouveau->text(), anglais ? "New" : "Nouveau");
        // One language at a time: the names of the interface's language.
        EXPECT_EQ(editeur->Choix_ID->isVisibleTo(editeur), !anglais);
        EXPECT_EQ(editeur->Choix_ID_Alias->isVisibleTo(editeur), anglais);
        EXPECT_EQ(editeur->Choix_ID->currentIndex(), 2);
        EXPECT_EQ(editeur->Choix_ID->currentText(), francais);
        // The colour tooltip is written again on each change and holds " [" in both languages.
        EXPECT_TRUE(editeur->Choix_SCouleur3D->toolTip().contains(" [")) << "the colour's name is written again";
    }
}

} // namespace

/*
 * Checks the type editor's Edit menu in two parts: copying one component type's body to a
 * clipboard and pasting it onto another type, and importing a type from the libraries loaded for
 * the board through the import dialog. The fixture drives the editor set up by EditeurEssai. It
 * answers each modal dialog through afficheur.reponse and each message box through boite, and it
 * compares types by the flat value list that Corps builds. Loaded libraries go into
 * etat.Circuit.Liste_TypeCompo and the editor's own types into editeur.Liste_TypeCompoEdit. The
 * clipboard sits in etat.TypeCompoPP, which is why a pasted body outlasts the editor that copied
 * it. Throughout, the Save entry's enabled state stands for "library modified".
 */
#include "EditeurEssai.h"

#include "core/documents/LireFichierKRT.h"
#include "core/editor/ListesTypes.h"
#include "support/RepondreParEntree.h"
#include "ui/common/ReglerControle.h"
#include "ui/typeeditor/TypeCompoEditImporter.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every value of a type's body, in list order.
std::vector<int> Corps(const TypeCompo& type)
{
    // Etirable comes first, then each list in turn; the -1 markers after the pads and after the
    // legs keep each list's end in the compared vector.
    std::vector<int> valeurs{type.Etirable};
    for (const Pastille& p : type.Liste_Pastille)
        valeurs.insert(valeurs.end(), {p.X, p.Y, p.Typ, p.Calibre, p.CalibreT});
    valeurs.push_back(-1);
    for (const Patte& p : type.Liste_Patte)
        valeurs.insert(valeurs.end(), {p.X, p.Y, p.Z, p.NumPastille});
    valeurs.push_back(-1);
    for (const Solide& s : type.Liste_Solide)
        valeurs.insert(valeurs.end(), {s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle, s.Typ, s.Couleur3D});
    return valeurs;
}

// A second library, all other names: a stretchable type and one with a
// solid only.
constexpr std::string_view AutreBibliotheque =
    "\"TOBRIK\",\"KRT\",1\r\n"
    "2\r\n"
    "\"Strap\",\"Divers\",\"Strap\",\"Misc\",#TRUE#\r\n"
    "0\r\n"
    "2\r\n"
    "1,80,26,0,0\r\n"
    "1,80,26,0,0\r\n"
    "0\r\n"
    "\"Boite\",\"Divers\",\"Box\",\"Misc\",#FALSE#\r\n"
    "1\r\n"
    "0,5,6,7,100,100,100,0,128\r\n"
    "0\r\n"
    "0\r\n";

class TypeCompoEditPressePapiersTest : public ::testing::Test, public EditeurEssai {
protected:
    // at() throws for an index past the editor's list, so a miscounted test fails here instead of
    // reading out of bounds.
    TypeCompo& Type(size_t index) { return *editeur.Liste_TypeCompoEdit.at(index); }
    // Selects the type at this row of Choix_ID; copy and paste in these tests act on the type
    // selected this way.
    void Choisir(int index) { ReglerControle(*editeur.Choix_ID, index); }
    // Tests disable this entry by hand to start a step from "unmodified", then read it back to see
    // whether that step changed the library.
    bool Enregistrable() const { return editeur.M_FichierEnregistrer->isEnabled(); }

    // Loads the library of these bytes for the board, as the built-in one
    // (names as stored) or as a user's ("_" before the IDs).
    void Charger(std::string_view octets, bool utilisateur, const std::string& nom)
    {
        // Writes the bytes to a file named `nom` and reads it into the board's list; each call
        // adds to that list, so two calls on BibliothequeEssai give six loaded types.
        LireFichierKRT(dossier.Ecrire(nom, octets), etat.Circuit.Liste_TypeCompo, utilisateur, etat.Langue, boite);
    }

    // The import dialog's answer: `choisir` acts on it, then OK; a renaming
    // that follows is answered by `renommer` (cancelled without one).
    void RepondreImport(std::function<void(TypeCompoEditImporter&)> choisir,
                        std::function<void(TypeCompoEditNouv&)> renommer = {})
    {
        // Captures by value, so the callables outlive this function; every dialog the editor shows
        // afterwards goes through this reply until it is replaced.
        afficheur.reponse = [=, this](QDialog& dialogue) {
            if (auto* importer = qobject_cast<TypeCompoEditImporter*>(&dialogue)) {
                choisir(*importer);
                // OK is pressed only if `choisir` left the dialog open, so a choice that cancels
                // or closes it imports nothing.
                if (importer->isVisible())
                    importer->OK_Click();
            } else if (auto* nouv = qobject_cast<TypeCompoEditNouv*>(&dialogue)) {
                // Taken before `renommer` runs, so nomsRenommage holds the names the renaming
                // dialog opened with, whatever the answer does to them.
                nomsRenommage = {nouv->TexteID->text(), nouv->ListeCateg->currentText()};
                if (renommer)
                    renommer(*nouv);
                else
                    nouv->Cmd_Annuler_Click();
            }
        };
    }

    static std::function<void(TypeCompoEditImporter&)> Choix(int categorie, int id)
    {
        return [=](TypeCompoEditImporter& dialogue) {
            // The category goes first because choosing it refills ListeID with that category's
            // types; the type row is then taken from the refilled list.
            ReglerControle(*dialogue.ListeCateg, categorie);
            ReglerControle(*dialogue.ListeID, id);
        };
    }

    // Filled only when a renaming dialog appears, and empty otherwise.
    QStringList nomsRenommage;
};

// Item texts of a list widget in row order, so a dialog's lists can be compared with a
// QStringList.
QStringList Lignes(const QListWidget& liste)
{
    QStringList lignes;
    for (int i = 0; i < liste.count(); ++i)
        lignes << liste.item(i)->text();
    return lignes;
}

} // namespace

TEST_F(TypeCompoEditPressePapiersTest, APastedBodyIsACopyThatKeepsTheTargetsNames)
{
    Ouvrir(BibliothequeEssai);
    // Row 0 of the test library is "R"; its body is the reference for every paste below.
    Choisir(0);
    const std::vector<int> corpsR = Corps(Type(0));
    editeur.M_EditionCopier_Click();
    EXPECT_FALSE(Enregistrable()) << "a copy changes no library";

    Choisir(2);
    editeur.M_EditionColler_Click();
    // Pasting asks first; with no reply queued in boite the paste still goes ahead, replacing the
    // body while the target keeps its ID and English category.
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "CollerMsg");
    EXPECT_EQ(boite.appels[0].titre, "CollerTitre");
    EXPECT_EQ(Corps(Type(2)), corpsR);
    EXPECT_EQ(Type(2).ID, "D1");
    EXPECT_EQ(Type(2).Categ_Alias, "Diode");
    EXPECT_TRUE(Enregistrable());
    EXPECT_EQ(editeur.Choix_Pastille->count(), 2) << "the window shows the pasted body";
    EXPECT_EQ(editeur.Choix_Solide->count(), 0);

    // Editing the target touches neither the source nor the clipboard.
    Type(2).Liste_Pastille[0].X = 1234;
    // If the paste had shared the source's lists, these writes would show up in Type(0) or in the
    // next paste.
    Type(2).Liste_Patte[0].Z = 999;
    EXPECT_EQ(Corps(Type(0)), corpsR);
    Choisir(1);
    editeur.M_EditionColler_Click();
    EXPECT_EQ(Corps(Type(1)), corpsR);
    EXPECT_EQ(Type(1).ID, "C, film");

    // Onto the very type copied: an identical body, and the library marked
    // modified all the same.
    Choisir(0);
    // Save is turned off here so the check below covers only this paste.
    editeur.M_FichierEnregistrer->setEnabled(false);
    editeur.M_EditionColler_Click();
    EXPECT_EQ(Corps(Type(0)), corpsR);
    EXPECT_TRUE(Enregistrable());
}

TEST_F(TypeCompoEditPressePapiersTest, TheClipboardOutlivesItsTypeTheEditorAndItsLibrary)
{
    Ouvrir(BibliothequeEssai);
    Choisir(2);
    const std::vector<int> corpsD1 = Corps(Type(2));
    // Copy stores the body in etat.TypeCompoPP, and the paste below shows that it stays there
    // after D1 is deleted.
    editeur.M_EditionCopier_Click();
    editeur.CD_TypeCompo_Supprimer_Click();
    ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 2u);
    Choisir(0);
    editeur.M_EditionColler_Click();
    EXPECT_EQ(Corps(Type(0)), corpsD1) << "the body of the deleted type";

    // Closed (unloaded) and opened afresh on another library.
    editeur.M_FichierEnregistrer->setEnabled(false);
    // Nothing is unsaved here, and closing is expected to return false; the clipboard, being in
    // etat, is not cleared by it.
    ASSERT_FALSE(editeur.FermerTypeCompoEdit());
    // A second editor on the same services and state; its Open dialog receives the path queued in
    // fichiers.
    TypeCompoEdit autre(services, vues3D);
    autre.Form_Load();
    fichiers.reponses.push_back(dossier.Ecrire("autre.krt", AutreBibliotheque).string());
    autre.M_FichierOuvrir_Click();
    // Row 0 is "Strap", stored stretchable; after the paste it carries D1's flag and body but
    // keeps its own ID.
    ReglerControle(*autre.Choix_ID, 0);
    autre.M_EditionColler_Click();
    const TypeCompo& strap = *autre.Liste_TypeCompoEdit[0];
    EXPECT_EQ(Corps(strap), corpsD1);
    EXPECT_FALSE(strap.Etirable) << "the flag comes with the body";
    EXPECT_EQ(strap.ID, "Strap");
    EXPECT_TRUE(autre.M_FichierEnregistrer->isEnabled());
    // Save is turned off so this editor closes with nothing unsaved.
    autre.M_FichierEnregistrer->setEnabled(false);
    autre.FermerTypeCompoEdit();
}

TEST_F(TypeCompoEditPressePapiersTest, WithoutAnythingToPasteOrAYesNothingChanges)
{
    // No type at all: copy and paste are silent.
    editeur.M_EditionCopier_Click();
    // With no library open there is no current type, so copy stores nothing and paste shows no
    // box.
    editeur.M_EditionColler_Click();
    EXPECT_FALSE(etat.TypeCompoPP.has_value());
    EXPECT_TRUE(boite.appels.empty());

    Ouvrir(BibliothequeEssai);
    const std::vector<int> avant = Corps(Type(2));
    // Library open but clipboard empty: the paste only shows an error box with a single OK button,
    // and D1 stays as it was.
    editeur.M_EditionColler_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "CollerErreurMsg");
    EXPECT_EQ(boite.appels[0].titre, "CollerErreurTitre");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OK);

    Choisir(0);
    editeur.M_EditionCopier_Click();
    Choisir(2);
    // Refusing the confirmation leaves D1's body and the Save state untouched.
    boite.reponses.push_back(ReponseMessage::Non);
    editeur.M_EditionColler_Click();
    EXPECT_EQ(boite.appels.back().boutons, BoutonsMessage::OuiNonDefautNon);
    EXPECT_EQ(Corps(Type(2)), avant);
    EXPECT_FALSE(Enregistrable());

    // The second refusal comes from RepondreParEntree instead of a queued answer.
    boite.repondre = RepondreParEntree;
    editeur.M_EditionColler_Click();
    EXPECT_EQ(Corps(Type(2)), avant) << "Enter keeps the type";
    EXPECT_FALSE(Enregistrable());
}

TEST_F(TypeCompoEditPressePapiersTest, TheEditMenuOffersItsEntriesWithTheirKeys)
{
    // The copy entry is named M_EditionCOpier; the streamed object name tells which of the three
    // entries failed.
    for (QAction* entree : {editeur.M_EditionCOpier, editeur.M_EditionColler, editeur.M_EditionImporter})
        EXPECT_TRUE(entree->isEnabled()) << entree->objectName().toStdString();
    EXPECT_EQ(editeur.M_EditionColler->shortcut(), QKeySequence("F6"));
    EXPECT_EQ(editeur.M_EditionImporter->shortcut(), QKeySequence("Ctrl+I"));
}

TEST_F(TypeCompoEditPressePapiersTest, AnImportedTypeKeepsItsNamesAsLoadedAndSharesNothing)
{
    // After both loads, indices 0 to 2 hold the built-in copies and 3 to 5 the user copies, which
    // is why the "_R" case reads index 3.
    Charger(BibliothequeEssai, false, "base.krt");
    Charger(BibliothequeEssai, true, "perso.krt");
    const Liste<TypeCompo>& charges = etat.Circuit.Liste_TypeCompo;
    ASSERT_EQ(charges.size(), 6u);
    struct Cas {
        int id;  // in the list of category "Résistance"
        const char* nom;
        size_t charge;
    };
    // Row 0 of the first category is "R" and row 1 is "_R", so each case imports one of the two
    // loaded copies.
    const Cas cas[] = {{0, "R", 0}, {1, "_R", 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<int> corpsCharge = Corps(*charges[c.charge]);
        RepondreImport(Choix(0, c.id));
        // Save is turned off before each import so Enregistrable checks only that import.
        editeur.M_FichierEnregistrer->setEnabled(false);
        editeur.M_EditionImporter_Click();
        // The import appends to the editor's list and makes the new type the current one.
        TypeCompo* importe = editeur.TypeCompoCourant();
        ASSERT_EQ(importe, editeur.Liste_TypeCompoEdit.back().get());
        // A distinct object: the editor holds a copy, and the write at the end of the loop shows
        // that the loaded type stays as loaded.
        EXPECT_NE(importe, charges[c.charge].get());
        EXPECT_EQ(importe->ID, c.nom);
        EXPECT_EQ(importe->ID_Alias, c.nom);
        EXPECT_EQ(importe->Categ, "R\xc3\xa9sistance");
        EXPECT_EQ(importe->Categ_Alias, "Resistor");
        EXPECT_EQ(Corps(*importe), corpsCharge);
        EXPECT_EQ(editeur.Choix_ID->currentText().toStdString(), c.nom);
        EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), editeur.Choix_ID->currentIndex());
        EXPECT_TRUE(Enregistrable());
        importe->Liste_Pastille[0].Calibre = 333;
        EXPECT_EQ(Corps(*charges[c.charge]), corpsCharge) << "the loaded type stays as loaded";
    }
    // The editor starts with no types, and "R" and "_R" differ, so neither import meets an
    // existing name.
    EXPECT_TRUE(boite.appels.empty()) << "no clash";
}

TEST_F(TypeCompoEditPressePapiersTest, AClashShowsItsMessageThenTheRenamingAndTheTypeStaysWhatever)
{
    // Loaded: the pair of the edited library's "R" in other letter case.
    Charger("\"TOBRIK\",\"KRT\",1\r\n1\r\n\"r\",\"R\xc9SISTANCE\",\"r\",\"Resistor\",#FALSE#\r\n0\r\n1\r\n"
            "1,80,26,0,0\r\n0\r\n",
            false, "base.krt");
    struct Cas {
        const char* nom;
        std::function<void(TypeCompoEditNouv&)> renommer;
        const char* nomFinal;
    };
    // Three answers to the renaming: none (cancel), OK on the proposed name, and OK after typing
    // R2; the first two leave the loaded name "r".
    const Cas cas[] = {
        {"cancelled", {}, "r"},
        {"refused as a clash", [](TypeCompoEditNouv& n) { n.Cmd_OK_Click(); }, "r"},
        {"renamed", [](TypeCompoEditNouv& n) {
             n.TexteID->setText("R2");
             n.Cmd_OK_Click();
         }, "R2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case reopens the test library with its three types, and the box log is emptied so
        // index 0 is this import's clash message.
        Ouvrir(BibliothequeEssai);
        boite.appels.clear();
        RepondreImport(Choix(0, 0), c.renommer);
        editeur.M_EditionImporter_Click();
        ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 4u);
        EXPECT_EQ(Type(0).ID, "R");
        // The type is appended at index 3 even when the renaming is cancelled or refused, and its
        // ID is whatever the renaming left.
        EXPECT_EQ(Type(3).ID, c.nomFinal);
        EXPECT_EQ(editeur.Choix_ID->currentIndex(), 3);
        ASSERT_GE(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, "TypeImporterErreurMsg");
        EXPECT_EQ(boite.appels[0].titre, "TypeImporterErreurTitre");
        EXPECT_EQ(nomsRenommage, (QStringList{"r", "R\xc3\x89SISTANCE"})) << "the renaming shows its names";
        EXPECT_TRUE(Enregistrable());
        // Save is turned off so the next case's reopening starts with nothing unsaved.
        editeur.M_FichierEnregistrer->setEnabled(false);
    }
}

TEST_F(TypeCompoEditPressePapiersTest, InBilingualEditingTheEnglishListShowsTheImportedEnglishID)
{
    Charger(BibliothequeEssai, false, "base.krt");
    editeur.M_Bilingue->setChecked(true);
    // Category row 1 is the one whose first type is "C, film".
    RepondreImport(Choix(1, 0));
    editeur.M_EditionImporter_Click();
    EXPECT_EQ(Entrees(*editeur.Choix_ID), QStringList{"C, film"});
    EXPECT_EQ(Entrees(*editeur.Choix_ID_Alias), QStringList{"C film"});
    EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), 0);
}

TEST_F(TypeCompoEditPressePapiersTest, TheDialogOpensOnTheFirstCategoryAndTypeOfThePanelEveryTime)
{
    Charger(BibliothequeEssai, false, "base.krt");
    Charger(BibliothequeEssai, true, "perso.krt");
    // Each opening adds three entries (category lines, type lines, the two current rows), and the
    // category click adds one more, seven in all.
    std::vector<QStringList> vus;
    const auto noter = [&](TypeCompoEditImporter& d) {
        vus.push_back(Lignes(*d.ListeCateg));
        vus.push_back(Lignes(*d.ListeID));
        vus.push_back({QString::number(d.ListeCateg->currentRow()), QString::number(d.ListeID->currentRow())});
    };
    RepondreImport([&](TypeCompoEditImporter& d) {
        noter(d);
        // A click on another category lists its types.
        ReglerControle(*d.ListeCateg, 2);
        vus.push_back(Lignes(*d.ListeID));
        d.Annuler_Click();
    });
    editeur.M_EditionImporter_Click();
    // The second opening must again start at row 0 of both lists, although the first one left
    // category 2 clicked.
    RepondreImport([&](TypeCompoEditImporter& d) {
        noter(d);
        d.Annuler_Click();
    });
    editeur.M_EditionImporter_Click();

    QStringList categories;
    // The expected category order is taken from CategoriesTypes on the loaded list and compared
    // with the dialog's lines.
    for (const std::string& c : CategoriesTypes(etat.Circuit.Liste_TypeCompo, false))
        categories << QString::fromStdString(c);
    EXPECT_EQ(categories, (QStringList{"R\xc3\xa9sistance", "Condensateur", "Diode"}));
    const QStringList resistances{"R", "_R"};
    const QStringList premiers{"0", "0"};
    ASSERT_EQ(vus.size(), 7u);
    EXPECT_EQ(vus[0], categories);
    EXPECT_EQ(vus[1], resistances);
    EXPECT_EQ(vus[2], premiers);
    EXPECT_EQ(vus[3], (QStringList{"D1", "_D1"}));
    EXPECT_EQ(vus[4], categories);
    EXPECT_EQ(vus[5], resistances);
    EXPECT_EQ(vus[6], premiers);
    // Both dialogs were cancelled, so nothing reached the editor.
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
}

TEST_F(TypeCompoEditPressePapiersTest, OfTwoLoadedTypesOfOneNameTheFirstIsImportedWhicheverIsChosen)
{
    // Each built type has a single pad whose X tells which type ended up imported.
    auto type = [](const char* id, const char* categ, const char* idAlias, const char* categAlias, int16_t x) {
        auto t = std::make_shared<TypeCompo>();
        t->ID = id;
        t->Categ = categ;
        t->ID_Alias = idAlias;
        t->Categ_Alias = categAlias;
        t->AddPastille(x, 0, 0, 60, 0);
        return t;
    };
    // "R" and "r" match up to letter case, as do their categories "Divers" and "DIVERS".
    etat.Circuit.Liste_TypeCompo = {type("R", "Divers", "R", "Misc", 1), type("r", "DIVERS", "r", "MISC", 2),
                                    type("X", "Sans", "X", "", 3)};
    // Row 1 of the first category is chosen, yet the assertions expect X = 1, the pad of the first
    // "R".
    RepondreImport(Choix(0, 1));
    editeur.M_EditionImporter_Click();
    ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(Type(0).ID, "R");
    EXPECT_EQ(Type(0).Liste_Pastille[0].X, 1);

    // In English, an empty English category is an entry of its own.
    etat.NomsAlias = true;
    QStringList categories;
    // The category lines are captured before the choice: "Misc" and "MISC" merge into one line,
    // and the third type's empty English category makes the second.
    RepondreImport([&](TypeCompoEditImporter& d) {
        categories = Lignes(*d.ListeCateg);
        Choix(1, 0)(d);
    });
    editeur.M_EditionImporter_Click();
    EXPECT_EQ(categories, (QStringList{"Misc", ""}));
    ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 2u);
    // Row 0 of the empty English category is "X".
    EXPECT_EQ(Type(1).ID_Alias, "X");
}

TEST_F(TypeCompoEditPressePapiersTest, CancelEscapeAndTheCloseBoxImportNothing)
{
    Charger(BibliothequeEssai, false, "base.krt");
    Ouvrir(BibliothequeEssai);
    // Three ways to abandon: a click on Annuler, Escape on the dialog, and closing it.
    const std::vector<std::function<void(TypeCompoEditImporter&)>> abandons = {
        [](TypeCompoEditImporter& d) { QTest::mouseClick(d.Annuler, Qt::LeftButton); },
        [](TypeCompoEditImporter& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TypeCompoEditImporter& d) { d.close(); },
    };
    for (size_t i = 0; i < abandons.size(); ++i) {
        SCOPED_TRACE(i);
        RepondreImport(abandons[i]);
        editeur.M_EditionImporter_Click();
        // Each abandon leaves the three opened types, the ID list and the Save state as they were.
        EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u);
        EXPECT_EQ(editeur.Choix_ID->count(), 3);
        EXPECT_FALSE(Enregistrable());
    }
    // After the close box a new dialog serves the next import.
    RepondreImport([](TypeCompoEditImporter& d) { QTest::mouseClick(d.OK, Qt::LeftButton); });
    editeur.M_EditionImporter_Click();
    EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 4u);
}

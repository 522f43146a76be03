/*
 * Exercises the component type editor's quick translation window through the EditeurEssai fixture.
 * Each test builds a library text with Bibliotheque, opens it and the window with Traduire, then
 * drives grids, buttons and dialogues directly and checks grid cells, ticks and the types in
 * Liste_TypeCompoEdit. Modal dialogues are answered by the afficheur.reponse hook set in the
 * constructor, which reads the shared fields langue and repondreCategorie and records each Mess
 * text in rapports; message boxes go through boite. Set langue before any call that asks the start
 * language, and repondreCategorie before any call that shows the category chooser.
 */
#include "EditeurEssai.h"

#include "core/common/Arrondi.h"
#include "core/common/CodePage1252.h"
#include "core/documents/FixtureBibliotheque.h"
#include "core/language/ChargerFichierLangue.h"
#include "support/RepondreParEntree.h"
#include "ui/common/Mess.h"
#include "ui/common/Twips.h"
#include "ui/typeeditor/GrilleTraduction.h"
#include "ui/typeeditor/TradChoixLangue.h"
#include "ui/typeeditor/TypeCompoEditChoixCateg.h"
#include "ui/typeeditor/TypeCompoEditTrad.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Noms = std::array<std::string, 4>;  // ID, Categ, ID_Alias, Categ_Alias

// A library of types without elements, written as the editor reads it.
std::string Bibliotheque(const std::vector<Noms>& types)
{
    // Header line, then the type count on its own line; two types give the line "2".
    std::string octets = "\"TOBRIK\",\"KRT\",1\r\n" + std::to_string(types.size()) + "\r\n";
    // Each record has four quoted names and the #FALSE# flag, then three lines of 0, which give
    // the type no elements.
    for (const Noms& n : types)
        octets += "\"" + n[0] + "\",\"" + n[1] + "\",\"" + n[2] + "\",\"" + n[3] + "\",#FALSE#\r\n0\r\n0\r\n0\r\n";
    // The whole text, names included, goes through VersCp1252 before Ouvrir receives it.
    return VersCp1252(octets);
}

// Category name shared by several tests. It is written with escaped bytes, so expectations pass it
// through QString::fromStdString to compare it with grid text.
const std::string Res = "R\xc3\xa9sistances";

// Fixture joining gtest with the editor harness. Its three fields are read by the dialogue hook,
// so a test steers each dialogue by setting them before the call that opens it.
class TypeCompoEditTradTest : public ::testing::Test, public EditeurEssai {
protected:
    TypeCompoEditTradTest()
    {
        // One hook serves every modal dialogue and dispatches on its concrete type. A dialogue of
        // any other type gets no answer.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* question = qobject_cast<TradChoixLangue*>(&dialogue)) {
                // An empty langue cancels the start-language question, so the translation window
                // stays hidden.
                if (langue.empty()) {
                    question->BoutonAnnuler_Click();
                    return;
                }
                (langue == "FR" ? question->OptionFR : question->OptionEN)->setChecked(true);
                question->BoutonOK_Click();
            } else if (auto* mess = qobject_cast<Mess*>(&dialogue)) {
                // The report text is kept for later checks, and the window is hidden without any
                // button being pressed.
                rapports.push_back(mess->Message->toPlainText().toStdString());
                mess->hide();
            } else if (auto* choix = qobject_cast<TypeCompoEditChoixCateg*>(&dialogue)) {
                // With no repondreCategorie set, the chooser is cancelled.
                if (repondreCategorie)
                    repondreCategorie(*choix);
                else
                    choix->Annuler_Click();
            }
        };
    }

    // Opens the library and the quick translation at the start language.
    TypeCompoEditTrad& Traduire(const std::vector<Noms>& types, const std::string& depart = "FR")
    {
        // langue is set before the menu click because that click asks the start language through
        // the hook.
        Ouvrir(Bibliotheque(types));
        langue = depart;
        editeur.M_BilingueCateg_Click();
        return editeur.Traduction();
    }

    static QStringList Colonne(const GrilleTraduction& grille, int colonne)
    {
        QStringList textes;
        // Row 0 holds the headers, so data rows start at 1. Melange yields three rows (see the
        // expectation on the Res column).
        for (int ligne = 1; ligne < grille.Rows(); ++ligne)
            textes << grille.TextMatrix(ligne, colonne);
        return textes;
    }

    static std::vector<bool> Coches(const GrilleTraduction& grille)
    {
        std::vector<bool> coches;
        for (int ligne = 1; ligne < grille.Rows(); ++ligne)
            coches.push_back(grille.CellPicture(ligne, 0));
        return coches;
    }

    // Index i follows the order of the records in the library text.
    const TypeCompo& Type(size_t i) const { return *editeur.Liste_TypeCompoEdit[i]; }

    // Start language given to the question: "FR", "EN", or empty to cancel.
    std::string langue = "FR";
    // Texts of every Mess report, in the order they were shown.
    std::vector<std::string> rapports;
    // Optional answer for the category chooser; when empty, the chooser is cancelled.
    std::function<void(TypeCompoEditChoixCateg&)> repondreCategorie;
};

// Several categories with proposals of every origin.
const std::vector<Noms> Melange = {
    {"R1", Res, "R1", Res},
    {"C1", "Condensateurs", "C1", "Condensateurs"},
    {"R2", "R\xc3\x89SISTANCES", "R2", "Resistors"},
    {"X1", "Divers", "X1", "Divers"},
};

} // namespace

TEST_F(TypeCompoEditTradTest, TheEntryOpensTheWindowOnlyWithATypeAndAStartLanguage)
{
    EXPECT_TRUE(editeur.M_BilingueCateg->isEnabled());
    editeur.M_BilingueCateg_Click();
    // Nothing is open yet, so the click shows no dialogue at all.
    EXPECT_EQ(afficheur.appels, 0) << "no type selected: nothing opens";

    Ouvrir(Bibliotheque(Melange));
    langue.clear();
    editeur.M_BilingueCateg_Click();
    // The empty langue cancels the question, so only the question is shown.
    EXPECT_EQ(afficheur.appels, 1) << "only the question";
    EXPECT_FALSE(editeur.Traduction().isVisible());

    langue = "FR";
    editeur.M_BilingueCateg_Click();
    TypeCompoEditTrad& trad = editeur.Traduction();
    EXPECT_TRUE(trad.isVisible());
    EXPECT_FALSE(trad.Choix[1]->isEnabled()) << "the ID page stays out of reach";
    EXPECT_TRUE(trad.Choix[0]->isChecked());
    EXPECT_FALSE(trad.Cadre[0]->isHidden());
    EXPECT_TRUE(trad.Cadre[1]->isHidden());
    trad.BoutonOK_Click();
    EXPECT_FALSE(trad.isVisible());
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled()) << "looking changes nothing";
}

TEST_F(TypeCompoEditTradTest, RowsAndProposalsComeFromTheLibraryThenTheLoadedTypes)
{
    // A type loaded in the circuit gives Condensateurs its English proposal, because the library
    // alias is the same as the name.
    etat.Circuit.Liste_TypeCompo = {TypeNomme("C", "CONDENSATEURS", "C", "Capacitors")};
    TypeCompoEditTrad& trad = Traduire(Melange);
    GrilleTraduction& grille = *trad.GrilleCateg;
    EXPECT_EQ(grille.TextMatrix(0, 0), "R");
    EXPECT_EQ(grille.TextMatrix(0, 1), "Dep FR");
    EXPECT_EQ(grille.TextMatrix(0, 2), "Trad EN");
    // Four types give three rows: R2's category falls into the Res row, and its alias Resistors
    // becomes that row's proposal.
    EXPECT_EQ(Colonne(grille, 1), (QStringList{QString::fromStdString(Res), "Condensateurs", "Divers"}));
    EXPECT_EQ(Colonne(grille, 2), (QStringList{"Resistors", "Capacitors", ""}));
    // Rows with a proposal start ticked. Divers has none, since its alias equals its name.
    EXPECT_EQ(Coches(grille), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(grille.Row(), 1);
    EXPECT_EQ(grille.Col(), 0);
    EXPECT_EQ(grille.TopRow(), 1);
    EXPECT_EQ(trad.TexteCateg->text(), "Resistors");
    // No language file is loaded, so the label shows its two text keys around the current row's
    // start name.
    EXPECT_EQ(trad.LabelTrad->text(), QString::fromStdString("LabelTrad1" + Res + "LabelTrad2"));

    // Widths by the design: the tick column, the two name columns sharing
    // the rest, the ID grid's position column hidden.
    EXPECT_EQ(grille.columnWidth(0), PixelsX(300, grille));
    EXPECT_EQ(grille.columnWidth(1), PixelsX(2812, grille));
    EXPECT_EQ(grille.columnWidth(2), PixelsX(2812, grille));
    EXPECT_EQ(trad.GrilleID->columnWidth(3), 0);
}

TEST_F(TypeCompoEditTradTest, TheTickIsDrawnRedBelowAndGoldenAboveAndShownCentred)
{
    TypeCompoEditTrad& trad = Traduire(Melange);
    const QImage coche = trad.PicSel->pixmap().toImage();
    const QSize cellule(trad.GrilleCateg->columnWidth(0), trad.GrilleCateg->rowHeight(0));
    ASSERT_FALSE(coche.isNull());
    // The tick image is 0.75 of the cell size less 2 pixels, rounded by ArrondiPair.
    EXPECT_EQ(coche.width(), ArrondiPair(0.75 * (cellule.width() - 2)));
    EXPECT_EQ(coche.height(), ArrondiPair(0.75 * (cellule.height() - 2)));
    // Samples a column 30% across the tick.
    const int m = static_cast<int>(ArrondiPair(0.3 * coche.width()));
    // The bottom pixel is red, four pixels higher is gold, and the top-right corner keeps the
    // white background.
    EXPECT_EQ(coche.pixelColor(m, coche.height() - 1), QColor(255, 0, 0));
    EXPECT_EQ(coche.pixelColor(m, coche.height() - 5), QColor(255, 216, 0));
    EXPECT_EQ(coche.pixelColor(coche.width() - 1, 0), QColor(Qt::white));
}

TEST_F(TypeCompoEditTradTest, ARowWithoutTranslationOffersItsNameAndEnterPutsTheTextIn)
{
    TypeCompoEditTrad& trad = Traduire(Melange);
    GrilleTraduction& grille = *trad.GrilleCateg;
    // Makes column 1 of row 3 current, so the release below falls outside the tick column.
    grille.SetCellule(3, 1);
    trad.GrilleCateg_MouseUp(Qt::LeftButton, 3);
    EXPECT_EQ(trad.TexteCateg->text(), "Divers");
    EXPECT_EQ(trad.TexteCateg->selectedText(), "Divers");
    // A style sheet containing "204" marks the box as being edited; Enter sets it back to white.
    EXPECT_TRUE(trad.TexteCateg->styleSheet().contains("204"));
    EXPECT_FALSE(grille.CellPicture(3, 0)) << "a release outside the tick column ticks nothing";

    trad.TexteCateg->setFocus();
    QTest::keyClicks(trad.TexteCateg, "Misc");
    EXPECT_TRUE(trad.TexteCateg->styleSheet().contains("204"));
    // Enter writes the box text into column 2 of the current row and ticks that row.
    QTest::keyClick(trad.TexteCateg, Qt::Key_Return);
    EXPECT_TRUE(trad.TexteCateg->styleSheet().contains("white"));
    EXPECT_EQ(grille.TextMatrix(3, 2), "Misc");
    EXPECT_TRUE(grille.CellPicture(3, 0));
    EXPECT_EQ(grille.Col(), 1) << "the current column stays";

    // Emptied, the row is ticked all the same, and the run skips it.
    trad.TexteCateg->clear();
    QTest::keyClick(trad.TexteCateg, Qt::Key_Return);
    EXPECT_EQ(grille.TextMatrix(3, 2), "");
    EXPECT_TRUE(grille.CellPicture(3, 0));
    // The run skips the ticked row whose column 2 is empty, so Divers keeps its library alias.
    trad.TraduireCateg_Click();
    EXPECT_EQ(Type(3).Categ_Alias, "Divers");
    // Types 0 and 2 share the Res row, so both take its translation.
    EXPECT_EQ(Type(0).Categ_Alias, "Resistors") << "every case variant of a ticked row";
    EXPECT_EQ(Type(2).Categ_Alias, "Resistors");
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
}

TEST_F(TypeCompoEditTradTest, TicksFollowSpaceEnterAndTheLeftButtonInTheTickColumn)
{
    std::vector<Noms> types;
    // Forty rows make the grid scroll, which lets SetTopRow(12) hold.
    for (int i = 0; i < 40; ++i)
        types.push_back({"T", "Cat" + std::to_string(i), "T", "Cat" + std::to_string(i)});
    TypeCompoEditTrad& trad = Traduire(types);
    GrilleTraduction& grille = *trad.GrilleCateg;
    const std::vector<bool> aucune(40, false);
    ASSERT_EQ(Coches(grille), aucune);

    grille.setFocus();
    // Space ticks the current row and Return toggles it back off.
    QTest::keyClick(&grille, Qt::Key_Space);
    EXPECT_TRUE(grille.CellPicture(1, 0));
    QTest::keyClick(&grille, Qt::Key_Return);
    EXPECT_FALSE(grille.CellPicture(1, 0));
    QTest::keyClick(&grille, Qt::Key_X);
    EXPECT_FALSE(grille.CellPicture(1, 0));
    EXPECT_EQ(grille.Row(), 1) << "a letter does not move the current cell";
    QTest::keyClick(&grille, Qt::Key_Down);
    EXPECT_FALSE(grille.CellPicture(2, 0)) << "arrows tick nothing";

    // A real click in the tick cell: the press makes it current, the
    // release ticks it and shows the row.
    const QRect cellule = grille.visualRect(grille.model()->index(4, 0));
    // Model row 4 is grid row 5, because grid row 0 is the header row; Cat4 is that row's name.
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_TRUE(grille.CellPicture(5, 0));
    EXPECT_EQ(trad.TexteCateg->text(), "Cat4");
    QTest::mouseClick(grille.viewport(), Qt::RightButton, {}, cellule.center());
    EXPECT_TRUE(grille.CellPicture(5, 0)) << "other buttons are ignored";

    // Over the header row every tick is inverted; the current row and the
    // scroll stay.
    grille.SetCellule(20, 0);
    grille.SetTopRow(12);
    ASSERT_EQ(grille.TopRow(), 12);
    QTest::mouseClick(grille.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grille.columnWidth(0) / 2, grille.horizontalHeader()->height() / 2));
    // All forty ticks were off except row 5, so inverting leaves only index 4 off.
    std::vector<bool> inversees(40, true);
    inversees[4] = false;
    EXPECT_EQ(Coches(grille), inversees);
    EXPECT_EQ(grille.Row(), 20);
    EXPECT_EQ(grille.TopRow(), 12);

    // With no language file loaded, the tooltip shows its key.
    trad.GrilleCateg_MouseMove(0, 0);
    EXPECT_EQ(grille.toolTip(), "GrilleTTT");
}

TEST_F(TypeCompoEditTradTest, IdenticalTranslationsAskAndNoChangesNothing)
{
    const std::vector<Noms> types = {{"A", "Selfs", "A", "Selfs"}, {"B", "Bobines", "B", "Bobines"}};
    TypeCompoEditTrad& trad = Traduire(types);
    // Both rows get translations that differ only by case.
    trad.GrilleCateg->SetTextMatrix(1, 2, "Inductors");
    trad.GrilleCateg->SetTextMatrix(2, 2, "INDUCTORS");
    // 32 is the Space character code, which ticks the current row, here row 1.
    trad.GrilleCateg_KeyPress(32);
    trad.GrilleCateg->SetCellule(2, 0);
    trad.GrilleCateg_KeyPress(32);

    // The queued No answers the question about identical translations, so no name changes.
    boite.reponses = {ReponseMessage::Non};
    trad.TraduireCateg_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "TradIdentiquesMsg");
    EXPECT_EQ(boite.appels[0].titre, "TradIdentiquesTitre");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon);
    EXPECT_EQ(Type(0).Categ_Alias, "Selfs");
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
    EXPECT_FALSE(trad.GrilleCateg->isHidden());

    // RepondreParEntree presses the default button, which is No under OuiNonDefautNon.
    boite.repondre = RepondreParEntree;
    trad.TraduireCateg_Click();
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(Type(0).Categ_Alias, "Selfs") << "Enter keeps the names";
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
    boite.repondre = nullptr;

    boite.reponses = {ReponseMessage::Oui};
    trad.TraduireCateg_Click();
    EXPECT_EQ(Type(0).Categ_Alias, "Inductors");
    EXPECT_EQ(Type(1).Categ_Alias, "INDUCTORS");
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
    // Four calls in all: No, Enter, Oui, then the "Traduction OK" report.
    ASSERT_EQ(boite.appels.size(), 4u);
    EXPECT_EQ(boite.appels[3].texte, "Traduction OK") << "different IDs: no clash";
    EXPECT_TRUE(rapports.empty());
    EXPECT_EQ(Coches(*trad.GrilleCateg), (std::vector<bool>{true, true})) << "the grid is not filled anew";
}

TEST_F(TypeCompoEditTradTest, ARunWithoutTicksStillMarksTheLibraryAndReportsClashes)
{
    // IDs R and r differ only by case, and their categories Cat and CAT fall into one row. That
    // pair produces the clash report.
    const std::vector<Noms> types = {{"R", "Cat", "R", "Cat"}, {"r", "CAT", "R2", "Other"}, {"Y", "Z", "Y", "Z"}};
    TypeCompoEditTrad& trad = Traduire(types);
    // Opening the window already reports the clash once, so rapports is cleared before the run.
    ASSERT_EQ(rapports.size(), 1u) << "opening reports the clash too";
    rapports.clear();
    // No row is ticked, so the identical-translation question is never asked, yet the library is
    // still marked as changed.
    trad.TraduireCateg_Click();
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_EQ(rapports[0], "Doublons\n<CAT  |  r>    |    Other  |  R2");
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(TypeCompoEditTradTest, AnotherStartLanguageRefillsTheGridAndACancelKeepsIt)
{
    const std::vector<Noms> types = {{"R1", Res, "R1", "Resistors"}, {"F", "Fusibles", "F", "Fuses"}};
    TypeCompoEditTrad& trad = Traduire(types);
    // Typed text and a tick that the refill must either keep or replace.
    trad.GrilleCateg->SetTextMatrix(2, 2, "Typed");
    trad.GrilleCateg->SetCellule(1, 0);
    trad.GrilleCateg_KeyPress(32);

    // Cancelling the language question leaves the grid as it was.
    langue.clear();
    trad.BoutonLangue_Click();
    EXPECT_EQ(trad.GrilleCateg->TextMatrix(2, 2), "Typed");
    EXPECT_TRUE(trad.DepartCategFR);

    // English start: the two name columns swap languages, and the grid is refilled with every row
    // ticked.
    langue = "EN";
    trad.BoutonLangue_Click();
    EXPECT_FALSE(trad.DepartCategFR);
    EXPECT_EQ(trad.GrilleCateg->TextMatrix(0, 1), "Dep EN");
    EXPECT_EQ(trad.GrilleCateg->TextMatrix(0, 2), "Trad FR");
    EXPECT_EQ(Colonne(*trad.GrilleCateg, 1), (QStringList{"Resistors", "Fuses"}));
    EXPECT_EQ(Colonne(*trad.GrilleCateg, 2), (QStringList{QString::fromStdString(Res), "Fusibles"}));
    EXPECT_EQ(Coches(*trad.GrilleCateg), (std::vector<bool>{true, true}));

    // With an English start, column 2 holds French, so the run writes Categ and keeps Categ_Alias.
    trad.GrilleCateg->SetTextMatrix(2, 2, "Fusible");
    trad.TraduireCateg_Click();
    EXPECT_EQ(Type(1).Categ, "Fusible") << "an English start writes the French category";
    EXPECT_EQ(Type(1).Categ_Alias, "Fuses");
}

TEST_F(TypeCompoEditTradTest, TheStartLanguageQuestionKeepsItsChoiceUntilItsCloseBox)
{
    // Starts in English so that the question remembers EN in its option and its Tag.
    TypeCompoEditTrad& trad = Traduire(Melange, "EN");
    TradChoixLangue& question = trad.ChoixLangue();
    EXPECT_TRUE(question.OptionEN->isChecked());
    EXPECT_EQ(question.Tag, "EN");

    // Closes the question with its close box, so neither OK nor Cancel runs.
    afficheur.reponse = [](QDialog& dialogue) {
        if (dialogue.objectName() == "TradChoixLangue")
            dialogue.close();
    };
    trad.BoutonLangue_Click();
    EXPECT_FALSE(trad.DepartCategFR) << "closed: nothing changes";
    // Closing unloads the question, so the next load starts with French checked.
    EXPECT_TRUE(trad.ChoixLangue().OptionFR->isChecked()) << "unloaded, it starts again in French";
}

TEST_F(TypeCompoEditTradTest, TheCategoryChooserListsEachCategoryOnceInTheLanguageChosen)
{
    // The first two categories fall into one chooser line, as do their English names.
    const std::vector<Noms> types = {{"R1", Res, "R1", "Resistors"}, {"R2", "r\xc3\xa9sistances", "R2", "RESISTORS"},
                                     {"C1", "Condensateurs", "C1", "Capacitors"}};
    TypeCompoEditTrad& trad = Traduire(types);
    TypeCompoEditChoixCateg& choix = trad.ChoixCategorie();
    QStringList vues;
    // Records the French list, switches to English, then presses OK with no line selected.
    repondreCategorie = [&](TypeCompoEditChoixCateg& c) {
        for (int i = 0; i < c.Liste->count(); ++i)
            vues << c.Liste->item(i)->text();
        c.CategEN->setChecked(true);
        c.CategEN_Click();
        EXPECT_EQ(c.Liste->count(), 2);
        EXPECT_EQ(c.Liste->item(0)->text(), "Resistors");
        EXPECT_EQ(c.Liste->selectedItems().size(), 0) << "a fill selects nothing";
        c.OK_Click();
    };
    choix.Show1(true);
    EXPECT_EQ(vues, (QStringList{QString::fromStdString(Res), "Condensateurs"}));
    EXPECT_EQ(choix.Tag, "") << "OK with no line keeps the empty tag";

    repondreCategorie = [](TypeCompoEditChoixCateg& c) {
        // Row 1 of the list, still in English from the previous show, is Capacitors.
        c.Liste->setCurrentRow(1);
        c.Liste_DblClick();
    };
    choix.Show1(false);
    EXPECT_EQ(choix.Tag, "Capacitors");
    EXPECT_TRUE(choix.CategEN->isChecked());
    repondreCategorie = [](TypeCompoEditChoixCateg& c) { c.OK_Click(); };
    choix.Show1(true);
    EXPECT_EQ(choix.Tag, "Capacitors") << "OK with no line keeps the previous choice";
    repondreCategorie = [](TypeCompoEditChoixCateg& c) { c.Annuler_Click(); };
    choix.Show1(true);
    EXPECT_EQ(choix.Tag, "");

    // An empty library shows nothing and keeps the tag.
    Liste<TypeCompo> vide;
    // A chooser over an empty list: Show1 returns without showing anything.
    TypeCompoEditChoixCateg seul(etat.Langue, etat.Espace.EspaceTravail, afficheur, vide);
    seul.Tag = "Kept";
    const int appels = afficheur.appels;
    seul.Show1(true);
    // The call count is unchanged, so no dialogue was shown.
    EXPECT_EQ(afficheur.appels, appels);
    EXPECT_EQ(seul.Tag, "Kept");
}

TEST_F(TypeCompoEditTradTest, TheIDPageTranslatesTheTickedTypesOfTheChosenCategory)
{
    // Res 1 has an empty English ID and Res 2 has an old one. Both fall into the Res category.
    const std::vector<Noms> types = {{"Res 1", Res, "", "Resistors"},
                                     {"C1", "Condensateurs", "C1", "Capacitors"},
                                     {"Res 2", "r\xc3\xa9sistances", "Old 2", "RESISTORS"}};
    TypeCompoEditTrad& trad = Traduire(types);
    // Choix_Click takes a 1-based page number, so 2 shows the ID page, which is Cadre[1].
    trad.Choix_Click(2);
    EXPECT_TRUE(trad.Cadre[0]->isHidden());
    EXPECT_FALSE(trad.Cadre[1]->isHidden());
    EXPECT_TRUE(trad.Choix[1]->font().bold());
    EXPECT_FALSE(trad.Choix[0]->font().bold());
    EXPECT_EQ(trad.OptFREN->text(), "FR->EN");
    EXPECT_EQ(trad.OptENEN->text(), "EN->EN");

    // Row 0 of the French list is the Res category.
    repondreCategorie = [](TypeCompoEditChoixCateg& c) {
        c.Liste->setCurrentRow(0);
        c.OK_Click();
    };
    trad.ChoisirCateg_Click();
    GrilleTraduction& grille = *trad.GrilleID;
    EXPECT_EQ(trad.ChoixCateg->text(), QString::fromStdString(Res));
    EXPECT_EQ(trad.ChoixCateg_Tag, "FR");
    EXPECT_EQ(Colonne(grille, 1), (QStringList{"Res 1", "Res 2"}));
    EXPECT_EQ(Colonne(grille, 2), (QStringList{"", "Old 2"}));
    // Column 3 holds each type's 1-based position in the list: types 0 and 2 give 1 and 3.
    EXPECT_EQ(Colonne(grille, 3), (QStringList{"1", "3"}));
    EXPECT_EQ(Coches(grille), (std::vector<bool>{true, true}));

    // The first release after a fill only clears the flag; the next one
    // toggles, and one over the header row inverts every tick.
    grille.SetCellule(2, 0);
    // This first release after the fill only clears the flag, so no tick changes.
    trad.GrilleID_MouseUp(Qt::LeftButton, 2);
    EXPECT_EQ(Coches(grille), (std::vector<bool>{true, true}));
    trad.GrilleID_MouseUp(Qt::LeftButton, 2);
    EXPECT_EQ(Coches(grille), (std::vector<bool>{true, false}));
    // Row 0 is the header row, and a release there inverts every tick.
    trad.GrilleID_MouseUp(Qt::LeftButton, 0);
    EXPECT_EQ(Coches(grille), (std::vector<bool>{false, true}));
    grille.SetCellule(1, 0);
    // Ticks row 1 again, so both types take part in the runs below.
    trad.GrilleID_MouseUp(Qt::LeftButton, 1);
    ASSERT_EQ(Coches(grille), (std::vector<bool>{true, true}));

    // French start, first option, a text found nowhere: the French IDs are
    // copied into the English ones.
    trad.TexteRech->setText("zzz");
    // With the first option and a French start, text that matches nothing copies each French ID
    // into the English one.
    trad.TraduireID_Click();
    EXPECT_EQ(Type(0).ID_Alias, "Res 1");
    EXPECT_EQ(Type(2).ID_Alias, "Res 2");
    EXPECT_EQ(Type(1).ID_Alias, "C1");
    EXPECT_EQ(Colonne(grille, 2), (QStringList{"Res 1", "Res 2"}));
    EXPECT_EQ(Colonne(grille, 1), (QStringList{"Res 1", "Res 2"}));
    EXPECT_EQ(boite.appels.back().texte, "Traduction OK");
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());

    // Second option: the English IDs are edited in place, by case only when
    // asked.
    trad.OptENEN->setChecked(true);
    trad.TexteRech->setText("res");
    trad.TexteRep->setText("Resistor");
    trad.Casse->setChecked(true);
    // Casse makes the search case-sensitive, so "res" does not match "Res 1".
    trad.TraduireID_Click();
    EXPECT_EQ(Type(0).ID_Alias, "Res 1");
    trad.Casse->setChecked(false);
    // Without Casse, "res" matches, and "Res 1" becomes "Resistor 1".
    trad.TraduireID_Click();
    EXPECT_EQ(Type(0).ID_Alias, "Resistor 1");
    EXPECT_EQ(Type(0).ID, "Res 1") << "the French IDs do not change";

    // English start: column 1 holds the English IDs, the first option writes
    // the French ones.
    langue = "EN";
    // An English start refills column 1 with the English IDs and renames the options.
    trad.BoutonLangue_Click();
    EXPECT_EQ(trad.OptFREN->text(), "EN->FR");
    EXPECT_EQ(trad.OptENEN->text(), "FR->FR");
    EXPECT_EQ(Colonne(grille, 1), (QStringList{"Resistor 1", "Resistor 2"}));
    trad.OptFREN->setChecked(true);
    trad.TexteRech->setText("Resistor");
    trad.TexteRep->setText("R");
    // With the first option, replacing "Resistor" with "R" rewrites the French IDs from the
    // English ones: "Resistor 1" gives "R 1".
    trad.TraduireID_Click();
    EXPECT_EQ(Type(0).ID, "R 1");
    EXPECT_EQ(Type(2).ID, "R 2");
    EXPECT_EQ(Type(0).ID_Alias, "Resistor 1");
    trad.OptENEN->setChecked(true);
    // With the second option, the French IDs are edited in place: "R 2" becomes "Res 2".
    trad.TexteRech->setText("R ");
    trad.TexteRep->setText("Res ");
    trad.TraduireID_Click();
    EXPECT_EQ(Type(2).ID, "Res 2");

    // A category run forgets the chosen category: the page starts empty.
    trad.Choix_Click(1);
    // After a category run, the ID page has no chosen category and an empty grid.
    trad.TraduireCateg_Click();
    trad.Choix_Click(2);
    EXPECT_EQ(trad.ChoixCateg->text(), "");
    EXPECT_EQ(grille.TextMatrix(1, 1), "");
}

TEST_F(TypeCompoEditTradTest, InEnglishTheWindowsTakeTheirCaptionsAndTexts)
{
    // Loads the English language file from the program directory, so captions show real texts
    // instead of keys.
    ASSERT_TRUE(ChargerFichierLangue(etat.Langue, std::filesystem::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
    TypeCompoEditTrad& trad = Traduire(Melange);
    EXPECT_EQ(trad.windowTitle(), "Component type editor - Quick translation");
    EXPECT_EQ(trad.Choix[0]->text(), "Translating categories");
    EXPECT_EQ(trad.Choix[1]->text(), "Translating IDs");
    EXPECT_EQ(trad.BoutonOK->text(), "Close");
    EXPECT_EQ(trad.TraduireID->text(), "Start the translation");
    EXPECT_EQ(trad.OptFREN->text(), "Search FR -> Result EN");
    EXPECT_EQ(trad.GrilleCateg->TextMatrix(0, 1), "Start (French)");
    EXPECT_EQ(trad.LabelTrad->text(), QString::fromStdString("Translation of " + Res + ":"));
    EXPECT_EQ(trad.ChoixLangue().OptionEN->text(), "English");
    EXPECT_EQ(trad.ChoixLangue().windowTitle(), "Choose");
    trad.ChoixCategorie().Charger();
    EXPECT_EQ(trad.ChoixCategorie().Annuler->text(), "Cancel");
}

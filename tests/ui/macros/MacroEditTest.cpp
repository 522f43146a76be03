/*
 * Tests the MacroEdit dialog's three macro pages: inductor track on page 1, a second page, and
 * capacitor track on page 3. The fixture loads the English language file and builds a fresh dialog
 * through Utiliser under a chosen default locale. Ouvrir shows a page through the modal displayer,
 * runs the test's reply inside it, cancels if the dialog is still open, and returns the Tag.
 * Message boxes go to BoiteMessageEnregistree, so their titles and texts can be checked. The
 * default locale decides the decimal separator, so tests rebuild the dialog after changing it, and
 * the destructor restores the system locale.
 */
#include "core/common/NombresSaisis.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/BoiteImage.h"
#include "ui/macros/MacroEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Refusal suffix that follows a field's letter, as in "E" + Negatif below.
const std::string Negatif = " : value must be greater than 0";

// The dialog with the English language file, under the locale given; the
// dialog reads the system's separator from the default locale.
class MacroEditTest : public ::testing::Test {
protected:
    MacroEditTest()
    {
        EXPECT_TRUE(ChargerFichierLangue(etat.Langue, fs::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
        // Starts under the C locale, whose separator is '.'.
        Utiliser(QLocale::c());
    }
    // Puts the system default back so later tests in the process run without this fixture's
    // locale.
    ~MacroEditTest() override { QLocale::setDefault(QLocale::system()); }

    // A new dialog, made under `locale`, as the program makes it at its first
    // use.
    void Utiliser(const QLocale& locale)
    {
        // Set before the dialog is built, since the new dialog writes its first values with this
        // locale's separator.
        QLocale::setDefault(locale);
        // Replacing the pointer destroys the previous dialog, so the fields go back to their
        // first-use values.
        dialogue = std::make_unique<MacroEdit>(ServicesFenetres{etat, fs::path(TOBRIK_PROGRAM_DIR), boite, afficheur});
    }

    // Opens page `page` and answers through `reponse`; gives the Tag.
    QString Ouvrir(int16_t page, const std::function<void(MacroEdit&)>& reponse)
    {
        // Captures reponse by reference; it is only used while Show1 runs inside this call.
        afficheur.reponse = [&reponse](QDialog& d) {
            reponse(static_cast<MacroEdit&>(d));
            // A refusal leaves the dialog open: the user then cancels.
            if (d.isVisible())
                static_cast<MacroEdit&>(d).ButAnnuler->click();
        };
        dialogue->Show1(page);
        // The page number as text when OK succeeds, as checked below, and empty after a cancel.
        return dialogue->Tag;
    }

    double Lire(const QLineEdit* champ) const
    {
        // Parses with the separator in use, so values compare as numbers under any locale.
        return LireReel(champ->text().toStdString(), std::string(1, SeparateurDecimal()));
    }

    std::vector<std::string> TitresBoites() const
    {
        std::vector<std::string> titres;
        for (const auto& appel : boite.appels)
            titres.push_back(appel.titre);
        return titres;
    }

    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    std::unique_ptr<MacroEdit> dialogue;
};

} // namespace

TEST_F(MacroEditTest, UnitSwitchConvertsTheLengthsOnlyThereAndBack)
{
    struct Cas {
        QLocale locale;
        const char* E1mm;
        const char* D1mm;
        const char* E3mm;
        const char* X3mm;
        const char* TX2mm;
    };
    // Expected texts per locale, differing only in separator. The lengths go from mil to mm at
    // 0.0254 mm per mil: 10 gives 0.254, 30 gives 0.762, 63 gives 1.6002, 1000 gives 25.4 and 700
    // gives 17.78.
    const Cas cas[] = {
        {QLocale::c(), "0.254", "0.762", "1.6002", "25.4", "17.78"},
        {QLocale(QLocale::French, QLocale::France), "0,254", "0,762", "1,6002", "25,4", "17,78"},
    };
    for (const Cas& c : cas) {
        Utiliser(c.locale);
        MacroEdit& d = *dialogue;
        // R is not a length, so it must keep its text across the switch.
        const QString rmax = d.M1_TxtR->text();
        d.M1_Unite[1]->click();
        EXPECT_EQ(d.M1_TxtE->text(), c.E1mm);
        EXPECT_EQ(d.M1_TxtD->text(), c.D1mm);
        EXPECT_EQ(d.M1_TxtL->text(), "4");
        EXPECT_EQ(d.M1_TxtR->text(), rmax);
        EXPECT_EQ(d.M1_TxtCU->text(), "35");
        // A click on the unit already chosen converts nothing.
        d.M1_Unite[1]->click();
        EXPECT_EQ(d.M1_TxtE->text(), c.E1mm);
        // Going back gives exactly the first texts, 10 and 30, with no rounding left behind.
        d.M1_Unite[0]->click();
        EXPECT_EQ(d.M1_TxtE->text(), "10");
        EXPECT_EQ(d.M1_TxtD->text(), "30");

        d.M2_Unite[1]->click();
        EXPECT_EQ(d.M2_TxtTX->text(), c.TX2mm);
        d.M2_Unite[0]->click();
        EXPECT_EQ(d.M2_TxtTX->text(), "700");

        // The thickness field is converted while it is disabled.
        ASSERT_FALSE(d.M3_TxtE->isEnabled());
        d.M3_Unite[1]->click();
        EXPECT_EQ(d.M3_TxtE->text(), c.E3mm);
        EXPECT_EQ(d.M3_TxtX->text(), c.X3mm);
        EXPECT_EQ(d.M3_TxtC->text(), "1");
        // The captions name the unit now chosen.
        EXPECT_EQ(d.M3_GeoLR[0]->text(), "Width X (mm) =");
        EXPECT_EQ(d.M3_Ep[2]->text(), "Other (mm) =");
        d.M3_Unite[0]->click();
        EXPECT_EQ(d.M3_TxtE->text(), "63");
        EXPECT_EQ(d.M3_TxtX->text(), "1000");
        EXPECT_EQ(d.M3_GeoLR[0]->text(), "Width X (mil) =");
    }
}

TEST_F(MacroEditTest, FirstTextsReadBackAndSucceedInEveryLocale)
{
    // Two locales with '.' and two with ',', French and German.
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::French, QLocale::France),
                               QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        Utiliser(locale);
        MacroEdit& d = *dialogue;
        EXPECT_EQ(d.M1_TxtR->text(), SeparateurDecimal() == ',' ? "0,5" : "0.5");
        const std::pair<QLineEdit*, double> champs[] = {
            {d.M1_TxtL, 4},     {d.M1_TxtR, 0.5},  {d.M1_TxtE, 10},  {d.M1_TxtD, 30},   {d.M1_TxtCU, 35},
            {d.M2_TxtR, 0.3},   {d.M2_TxtE, 10},   {d.M2_TxtD, 30},  {d.M2_TxtTX, 700}, {d.M2_TxtTY, 500},
            {d.M2_Txtn, 1.4},   {d.M2_TxtCU, 35},  {d.M3_TxtX, 1000}, {d.M3_TxtXY, 1},  {d.M3_TxtE, 63},
            {d.M3_TxtP, 5},     {d.M3_TxtC, 1}};
        for (const auto& [champ, valeur] : champs)
            EXPECT_EQ(Lire(champ), valeur) << champ->objectName().toStdString();
        // Cleared so that only the boxes raised by the three OKs below count.
        boite.appels.clear();
        for (int16_t page = 1; page <= 3; ++page)
            EXPECT_EQ(Ouvrir(page, [](MacroEdit& m) { m.ButOK->click(); }), QString::number(page));
        // Only the inductor's result box.
        ASSERT_EQ(TitresBoites(), std::vector<std::string>{"Tobrik"});
        const std::string separateur(1, SeparateurDecimal());
        // The result text uses the locale's separator too, with each line ending in "\r\n".
        EXPECT_EQ(boite.appels[0].texte,
                  "L = 3" + separateur + "97686004509856 µH\r\nR = 0" + separateur + "121874285714286 Ohms\r\n");
    }
}

TEST_F(MacroEditTest, NumbersThatAreNotFiniteAreRefusedAsNotPositive)
{
    // Non-finite, empty and non-numeric texts all get the same "greater than 0" refusal.
    for (const char* texte : {"nan", "inf", "-inf", "", "abc"}) {
        boite.appels.clear();
        const QString tag = Ouvrir(1, [texte](MacroEdit& d) {
            d.M1_TxtE->setText(texte);
            d.ButOK->click();
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        });
        // Empty because Ouvrir cancelled the dialog the refusal left open.
        EXPECT_EQ(tag, "");
        ASSERT_EQ(boite.appels.size(), 1u) << texte;
        EXPECT_EQ(boite.appels[0].titre, "Erreur");
        EXPECT_EQ(boite.appels[0].texte, "E" + Negatif + "\r\n") << texte;
        EXPECT_EQ(dialogue->M1_TxtE->text(), texte) << "the field keeps what was typed";
    }
}

TEST_F(MacroEditTest, ARefusalLeavesClipboardAndUndoAndCancelLeavesNoTag)
{
    // One item in each list, so the check below can show a refusal leaves them unchanged.
    EtatCircuit& c = etat.Circuit;
    c.Liste_CompoPP.push_back(std::make_shared<Composant>());
    c.Liste_PistePP.push_back(std::make_shared<Piste>());
    c.Liste_TxtCUPP.push_back(std::make_shared<TexteCuivre>());
    c.Liste_PisteAncien.push_back(std::make_shared<Piste>());
    c.Liste_CompoNouveau.push_back(std::make_shared<Composant>());
    // The elements compare as shared_ptr, so equality means they point to the same objects.
    const EtatCircuit avant = c;
    // R = 0.5 is refused as too large; the dialog stays open and is then cancelled.
    const QString tag = Ouvrir(2, [](MacroEdit& d) {
        d.M2_TxtR->setText("0.5");
        d.ButOK->click();
        d.ButAnnuler->click();
    });
    EXPECT_EQ(tag, "");
    // at(0) fails the test instead of reading past the end when no box was raised.
    EXPECT_EQ(boite.appels.at(0).texte, "R : value too large");
    EXPECT_EQ(c.Liste_CompoPP, avant.Liste_CompoPP);
    EXPECT_EQ(c.Liste_PistePP, avant.Liste_PistePP);
    EXPECT_EQ(c.Liste_TxtCUPP, avant.Liste_TxtCUPP);
    EXPECT_EQ(c.Liste_PisteAncien, avant.Liste_PisteAncien);
    EXPECT_EQ(c.Liste_CompoNouveau, avant.Liste_CompoNouveau);

    // The same dialog, its fields kept, succeeds once the target is right.
    EXPECT_EQ(dialogue->M2_TxtR->text(), "0.5");
    // The same dialog, not rebuilt, now with R = 0.3.
    EXPECT_EQ(Ouvrir(2, [](MacroEdit& d) {
                  d.M2_TxtR->setText("0.3");
                  d.ButOK->click();
              }),
              "2");
    // Success empties the component lists and leaves one 22-node track in both PistePP and
    // PisteAncien.
    EXPECT_TRUE(c.Liste_CompoPP.empty());
    EXPECT_TRUE(c.Liste_CompoNouveau.empty());
    ASSERT_EQ(c.Liste_PistePP.size(), 1u);
    EXPECT_EQ(c.Liste_PistePP[0]->Liste_Noeud.size(), 22u);
    ASSERT_EQ(c.Liste_PisteAncien.size(), 1u);
    EXPECT_EQ(c.Liste_PisteAncien[0]->Liste_Noeud.size(), 22u);
}

TEST_F(MacroEditTest, PagesCaptionAndFaceOptions)
{
    // Page 3 shows only its own frame and hides both face buttons.
    Ouvrir(3, [](MacroEdit& d) {
        EXPECT_EQ(d.windowTitle(), "Macro - Capacitor track");
        EXPECT_TRUE(d.CadreMacro[2]->isVisible());
        EXPECT_FALSE(d.CadreMacro[0]->isVisible());
        EXPECT_FALSE(d.Face[0]->isVisible());
        EXPECT_FALSE(d.Face[1]->isVisible());
        d.ButAnnuler->click();
    });
    // Set on the kept dialog between two showings, to check that the choice lasts.
    dialogue->Face[1]->setChecked(true);
    Ouvrir(1, [](MacroEdit& d) {
        EXPECT_EQ(d.windowTitle(), "Macro - Inductor track");
        EXPECT_TRUE(d.CadreMacro[0]->isVisible());
        EXPECT_FALSE(d.CadreMacro[2]->isVisible());
        EXPECT_TRUE(d.Face[1]->isVisible());
        EXPECT_TRUE(d.Face[1]->isChecked()) << "the face chosen last time";
        EXPECT_EQ(d.M1_LblL->text(), "L (inductance in µH):");
        d.ButAnnuler->click();
    });
}

TEST_F(MacroEditTest, CalculationModeAndOptionsEnableTheirFields)
{
    MacroEdit& d = *dialogue;
    // Before any showing, n is hidden and disabled until calculation mode 1 is picked.
    EXPECT_TRUE(d.M2_Txtn->isHidden());
    EXPECT_FALSE(d.M2_Txtn->isEnabled());
    d.M2_Calcul[1]->click();
    EXPECT_FALSE(d.M2_Txtn->isHidden());
    EXPECT_TRUE(d.M2_Txtn->isEnabled());
    // Checked against its frame, since the dialog itself has not been shown.
    EXPECT_TRUE(d.M2_Lbln->isVisibleTo(d.CadreMacro[1]));
    EXPECT_TRUE(d.M2_TxtTX->isHidden());
    EXPECT_FALSE(d.M2_TxtTY->isEnabled());
    EXPECT_TRUE(d.M2_LblTY->isHidden());
    d.M2_Calcul[0]->click();
    EXPECT_TRUE(d.M2_Txtn->isHidden());
    EXPECT_TRUE(d.M2_TxtTX->isEnabled());

    // Ep[2] ("Other") enables the thickness field, and Ep[1] disables it again.
    d.M3_Ep[2]->click();
    EXPECT_TRUE(d.M3_TxtE->isEnabled());
    d.M3_Ep[1]->click();
    EXPECT_FALSE(d.M3_TxtE->isEnabled());
    d.M3_Per[2]->click();
    EXPECT_TRUE(d.M3_TxtP->isEnabled());
    // GeoLR[1] enables XY and disables X.
    d.M3_GeoLR[1]->click();
    EXPECT_TRUE(d.M3_TxtXY->isEnabled());
    EXPECT_FALSE(d.M3_TxtX->isEnabled());
}

TEST_F(MacroEditTest, SketchFollowsTheFaceAndTheLayout)
{
    Ouvrir(1, [this](MacroEdit& d) {
        ImageQt& image = d.M1_Exemple->Image();
        // The point (6.5u, 11.5u) is (130, 230) in scale units.
        const int u = 20; // 273 x 409 pixels on a 13 x 20 grid
        ASSERT_EQ(image.ScaleWidth(), 273);
        // Inside the spiral's first box, (6, 10)-(7, 13).
        EXPECT_EQ(image.Point(6.5f * u, 11.5f * u), etat.Couleurs.CouleursNormal[0]);
        // The sketch's drawing colour follows the face: CouleursNormal[0] or [1].
        d.Face[1]->click();
        EXPECT_EQ(image.Point(6.5f * u, 11.5f * u), etat.Couleurs.CouleursNormal[1]);
        d.Face[0]->click();
        EXPECT_EQ(image.Point(6.5f * u, 11.5f * u), etat.Couleurs.CouleursNormal[0]);
        d.ButAnnuler->click();
    });
    Ouvrir(2, [](MacroEdit& d) {
        ImageQt& image = d.M2_Exemple->Image();
        // The point (10u, 11u) is (230, 253); white there means nothing is drawn.
        const int u = 23; // 273 x 321 pixels on a 12 x 14 grid
        // The last leg of "En diagonale" reaches the bottom at x = 10 units.
        EXPECT_NE(image.Point(10 * u, 11 * u), CouleurRGB(255, 255, 255));
        d.M2_Connexion[1]->click();
        EXPECT_EQ(image.Point(10 * u, 11 * u), CouleurRGB(255, 255, 255)) << "layout 2 ends at 9 units";
        d.ButAnnuler->click();
    });
}

TEST_F(MacroEditTest, CapacitorCaptionsFollowTheUnitInTheLanguageInUse)
{
    // French is loaded and a French locale used before the dialog is rebuilt, so it is made in
    // French.
    ASSERT_TRUE(ChargerFichierLangue(etat.Langue, fs::path(TOBRIK_PROGRAM_DIR) / "TobrikFR.LNG"));
    Utiliser(QLocale(QLocale::French, QLocale::France));
    MacroEdit& d = *dialogue;
    d.M3_Unite[1]->click();
    EXPECT_EQ(d.M3_GeoLR[0]->text(), "Largeur X (mm) =");
    EXPECT_EQ(d.M3_Ep[2]->text(), "Autre (mm) =");
    // The captions that name both units stay.
    EXPECT_EQ(d.M3_Ep[0]->text(), "Standard 1,6 mm (63 mil)");
    d.M3_Unite[0]->click();
    EXPECT_EQ(d.M3_GeoLR[0]->text(), "Largeur X (mil) =");
    EXPECT_EQ(d.M3_Ep[2]->text(), "Autre (mil) =");
}

/*
 * Drives the EspaceEcran dialog without a user. Ouvrir stores a callback that the programmed modal
 * displayer runs on the dialog, then SetWorkArea opens it. The fixture shares one EtatApplication
 * whose Espace settings the dialog reads and writes, and a temporary folder where it saves them.
 * The test checks that the custom choice stores mode 3 and the dialog's clamped rectangle both in
 * memory and in the saved file, and that Annuler stores nothing.
 */
#include "core/common/EspaceTravail.h"
#include "core/common/FichierDisque.h"
#include "core/common/ReglagesEspace.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "ui/common/EspaceEcran.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EspaceEcranTest : public ::testing::Test {
protected:
    // Starts in mode 2 with both rectangles equal to the screen's usable surface; the test expects
    // OptWorkArea checked on the first opening because of this mode.
    EspaceEcranTest()
    {
        espace.ModeEspace = 2;
        espace.EspaceTravail = LireMesuresEcran().SurfaceUtile;
        espace.EspacePerso = espace.EspaceTravail;
    }

    void Ouvrir(std::function<void(EspaceEcran&)> reponse)
    {
        // The displayer passes a plain QDialog; it is cast because this fixture only ever shows
        // the EspaceEcran dialog.
        afficheur.reponse = [reponse](QDialog& d) { reponse(static_cast<EspaceEcran&>(d)); };
        // The callback acts on the dialog during this call, so the assertions inside it run while
        // the dialog is open.
        dialogue.SetWorkArea();
    }

    // Members are built in declaration order, so the folder, state, box and displayer all exist
    // before the dialog receives them, and espace refers into etat, which is declared just before
    // it.
    DossierTemporaire dossier;
    EtatApplication etat;
    ReglagesEspace& espace = etat.Espace;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    EspaceEcran dialogue{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}};
};

} // namespace

TEST_F(EspaceEcranTest, TheCustomChoiceStoresTheDialogsRectangleForTheNextStart)
{
    const RectangleTwips avant = espace.EspaceTravail;
    Ouvrir([](EspaceEcran& d) {
        EXPECT_TRUE(d.OptWorkArea->isChecked());
        EXPECT_FALSE(d.LblPerso->isVisible());
        QTest::mouseClick(d.OptPerso, Qt::LeftButton);
        EXPECT_TRUE(d.LblPerso->isVisible());
        // This geometry is the rectangle OK is expected to store, after clamping to the screen.
        d.setGeometry(30, 40, 900, 700);
        QTest::mouseClick(d.BtOK, Qt::LeftButton);
    });
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(espace.ModeEspace, 3);
    // The offscreen screen is small: the rectangle drawn is stored clamped.
    EXPECT_EQ(espace.EspacePerso,
              BornerEspacePerso(RectangleEnTwips(dialogue.frameGeometry(), dialogue), LireMesuresEcran()));
    EXPECT_EQ(espace.EspaceTravail, avant) << "the area in use changes only at the next start";

    ReglagesEspace lus;
    // Reads back the file the dialog wrote into the temporary folder; ASSERT stops the test if it
    // is missing or cannot be parsed.
    ASSERT_TRUE(LireOctetsEspaceTravail(*LireFichierEntier(dossier.Chemin() / "Tobrik.WSP"), lus));
    EXPECT_EQ(lus.ModeEspace, 3);
    EXPECT_EQ(lus.EspacePerso, espace.EspacePerso);

    Ouvrir([](EspaceEcran& d) {
        EXPECT_TRUE(d.OptPerso->isChecked());
        EXPECT_TRUE(d.LblPerso->isVisible());
        QTest::mouseClick(d.OptEcran, Qt::LeftButton);
        QTest::mouseClick(d.BtAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(espace.ModeEspace, 3) << "Annuler stores nothing";
    // Tag stays empty after Annuler, unlike a dialog closed by OK.
    EXPECT_EQ(dialogue.Tag, "");
}

// Where the 3D windows stand after a language change made while they show,
// under a window manager that frames them. CTest runs these checks through
// tests/bureau/lancer.sh; elsewhere they are skipped.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/ChangerLangue.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "core/common/FichierDisque.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/view3d/Params3D.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The frames of both 3D windows, once the window manager has settled them.
std::string Cadres3D()
{
    QWidget* visu = FenetreVisible("Visu3D");
    QWidget* dessin = FenetreVisible("Visu3D2");
    if (!visu || !dessin)
        return "the 3D windows are not both shown";
    return "control window " + Texte(CadreFinal(*visu)) + ", drawing window " + Texte(CadreFinal(*dessin));
}

// The program started in the language of the file `depart`, which shows the
// board's 3D view and then, while it shows, changes its language to
// `changement` when one is given.
std::string Cadres3DApres(const char* depart, const QString& changement = {})
{
    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    std::string reglages =
        LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND").value_or("");
    reglages.replace(reglages.find("TobrikEN.LNG"), 12, depart);
    programme.Ecrire("Tobrik.LND", reglages);
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    afficheur.reponse = [](QDialog& dialogue) {
        if (auto* options = qobject_cast<Params3D*>(&dialogue))
            options->BoutonOK->click();
        else
            dialogue.reject();
    };
    Tobrik& tobrik = DemarrerTobrik(application, {});
    CadreFinal(tobrik);
    Controles(tobrik).Menu_AffichageVue3D->trigger();
    Cadres3D();
    if (!changement.isEmpty())
        ChangerLangue(application, afficheur, changement);
    return Cadres3D();
}

} // namespace

// The control window is laid out anew for the captions of the language
// chosen while it shows, and grows or shrinks: the drawing window then stands
// where an opening in that language puts it, just right of the control
// window, never over it.
TEST(PlacementBureau3DLangue, TheDrawingWindowStandsBesideTheControlWindowAfterAChangeAsAtAnOpening)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
    EXPECT_EQ(Cadres3DApres("TobrikFR.LNG", "English"), Cadres3DApres("TobrikEN.LNG"));
    EXPECT_EQ(Cadres3DApres("TobrikEN.LNG", "Fran\xc3\xa7" "ais"), Cadres3DApres("TobrikFR.LNG"));
}

// What a dialog shows on a real display when it opens over the type editor
// lying behind the main window: its own picture, not an unpainted hole. Run,
// like the placement checks, under tests/bureau/lancer.sh.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "ui/common/AttenteCadre.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The share of the window's pixels that the screen shows as the window draws
// them itself. A caret or a focus frame changes a few of them.
double PartAffichee(QWidget& fenetre)
{
    const QImage propre = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect interieur(fenetre.mapToGlobal(QPoint(0, 0)), fenetre.size());
    const QImage ecran = QGuiApplication::primaryScreen()
                             ->grabWindow(0, interieur.x(), interieur.y(), interieur.width(), interieur.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (ecran.size() != propre.size() || propre.isNull())
        return 0;
    qsizetype egaux = 0;
    for (int y = 0; y < propre.height(); ++y)
        for (int x = 0; x < propre.width(); ++x)
            egaux += propre.pixel(x, y) == ecran.pixel(x, y);
    return static_cast<double>(egaux) / (static_cast<double>(propre.width()) * propre.height());
}

TEST(PlacementBureauPeinture, DialogsOpenedOverTheTypeEditorBehindTheMainWindowShowTheirOwnPicture)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
    DossierProgramme programme;
    fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
    DossierTemporaire documents;
    documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", "carte.krb");
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    // The board's report of its missing types is left open, modal, by the
    // start-up: the others wait until it is gone.
    Tobrik& tobrik = DemarrerTobrik(application, {(documents.Chemin() / "carte.krb").string()});
    if (QWidget* rapport = QApplication::activeModalWidget())
        rapport->close();
    std::vector<std::string> montres;
    std::vector<double> parts;
    afficheur.reponse = [&](QDialog& dialogue) {
        CadreFinal(dialogue);
        // Time for the window system to map it and for Qt to paint it.
        QTest::qWait(500);
        montres.push_back(dialogue.objectName().toStdString());
        parts.push_back(PartAffichee(dialogue));
        dialogue.reject();
    };

    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    auto* editeur = tobrik.findChild<QWidget*>("TypeCompoEdit", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(editeur && editeur->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return AttenteCadre::CadreConnu(*editeur); }, 5000));
    QTest::qWait(500);
    tobrik.raise();
    tobrik.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &tobrik; }, 5000));

    Controles(tobrik).Menu_EditionTaille->trigger();
    ASSERT_FALSE(application.etat.Circuit.Liste_Piste.empty());
    AccesTobrik::ProprietesPiste(tobrik, *application.etat.Circuit.Liste_Piste.front());

    ASSERT_EQ(montres, (std::vector<std::string>{"ChoixTaille", "Props"}));
    for (std::size_t i = 0; i < montres.size(); ++i)
        EXPECT_GT(parts[i], 0.9) << montres[i] << ": only " << parts[i] * 100 << "% of it on the screen";
}

} // namespace

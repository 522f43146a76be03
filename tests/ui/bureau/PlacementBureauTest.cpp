// Where the windows land under a window manager that frames them, as every
// desktop does. CTest runs these checks through tests/bureau/lancer.sh, which
// starts a display and an openbox of their own; elsewhere they are skipped.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "support/GestionnaireFenetresX.h"
#include "core/common/FichierDisque.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/Twips.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ChoixTaille.h"
#include "ui/editor/Tobrik.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The windows that the window manager manages, from the bottom of its stack
// to the top (_NET_CLIENT_LIST_STACKING).
std::vector<xcb_window_t> Pile()
{
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(
        ConnexionX(),
        xcb_get_property(ConnexionX(), 0, Racine(), Atome("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr);
    std::vector<xcb_window_t> pile;
    if (reponse && reponse->format == 32) {
        const auto* fenetres = static_cast<const xcb_window_t*>(xcb_get_property_value(reponse));
        pile.assign(fenetres, fenetres + xcb_get_property_value_length(reponse) / 4);
    }
    std::free(reponse);
    return pile;
}

// How high the window stands in the stack; -1 when it is not there.
std::ptrdiff_t Rang(const std::vector<xcb_window_t>& pile, const QWidget& fenetre)
{
    const auto trouvee = std::ranges::find(pile, static_cast<xcb_window_t>(fenetre.winId()));
    return trouvee == pile.end() ? -1 : trouvee - pile.begin();
}

// Where a window puts its frame in the screen area, by the placing mode it
// is opened with.
enum class Place { Centree, Coin, Remplit };

// The program started in English on the test board, as a user starts it:
// the main window fills the screen area. Each modal dialog's frame is read
// and the dialog cancelled.
class PlacementBureau : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", "carte.krb");
        afficheur.reponse = [this](QDialog& dialogue) {
            cadres[dialogue.objectName().toStdString()].push_back(CadreFinal(dialogue));
            // The 3D options lead to the 3D viewer.
            if (auto* ok = dialogue.findChild<QPushButton*>("BoutonOK"); ok && dialogue.objectName() == "Params3D")
                ok->click();
            else
                dialogue.reject();
        };
    }

    Tobrik& Demarrer()
    {
        Tobrik& tobrik = DemarrerTobrik(application, {(documents.Chemin() / "carte.krb").string()});
        espace = QGuiApplication::primaryScreen()->availableGeometry();
        return tobrik;
    }

    // Shows a window that is not modal, reads its frame and closes it.
    QRect OuvrirFermer(QAction* entree, const char* nom)
    {
        entree->trigger();
        QWidget* fenetre = FenetreVisible(nom);
        if (!fenetre) {
            ADD_FAILURE() << nom << " not shown";
            return {};
        }
        const QRect cadre = CadreFinal(*fenetre);
        fenetre->close();
        QTest::qWait(100);
        return cadre;
    }

    void VerifierDansEspace(const std::string& nom, const QRect& cadre) const
    {
        EXPECT_TRUE(espace.contains(cadre)) << nom << " frame " << Texte(cadre) << " leaves the area " << Texte(espace);
    }

    // A centred frame may stand a pixel off either way, as the area's twips
    // are rounded to pixels.
    void VerifierPlace(const std::string& nom, const QRect& cadre, Place place) const
    {
        const std::string ecart = nom + " frame " + Texte(cadre) + ", area " + Texte(espace);
        switch (place) {
        case Place::Centree: {
            const QPoint centre(espace.x() + (espace.width() - cadre.width()) / 2,
                                espace.y() + (espace.height() - cadre.height()) / 2);
            EXPECT_LE(std::abs(cadre.x() - centre.x()), 1) << ecart << ": not centred";
            EXPECT_LE(std::abs(cadre.y() - centre.y()), 1) << ecart << ": not centred";
            break;
        }
        case Place::Coin:
            EXPECT_EQ(cadre.topLeft(), espace.topLeft()) << ecart << ": not at the area's corner";
            break;
        case Place::Remplit:
            EXPECT_EQ(cadre, espace) << ecart << ": does not fill the area";
            break;
        }
    }

    // The report of the board's missing types, shown at start-up, is modal:
    // while it is open no other window of the program can be the active one.
    void FermerRapport()
    {
        if (QWidget* rapport = FenetreVisible("Mess")) {
            VerifierPlace("Mess", CadreFinal(*rapport), Place::Centree);
            rapport->close();
        }
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    std::map<std::string, std::vector<QRect>> cadres;
    QRect espace;
};

TEST_F(PlacementBureau, EveryWindowStandsAtItsPlaceInTheScreenAreaAndOpensAsItDidTheFirstTime)
{
    Tobrik& tobrik = Demarrer();
    VerifierPlace("Tobrik", CadreFinal(tobrik), Place::Remplit);
    FermerRapport();

    ControlesTobrik& menus = Controles(tobrik);
    struct Fenetre {
        QAction* entree;
        const char* nom;
        Place place;
    };
    const Fenetre dialogues[] = {
        {menus.M_EditionInfos, "InfoProjet", Place::Centree},
        {menus.Menu_AffichageEcran, "EspaceEcran", Place::Centree},
        {menus.Lanceurs.Menu_FichierEnregistrerGIF, "Sauver_Gif", Place::Centree},
        {menus.Lanceurs.Menu_FichierEnregistrerTyponGIF, "Sauver_TyponGif", Place::Centree},
        {menus.Lanceurs.Menu_FichierImprimerTyp, "TypImpr", Place::Centree},
        {menus.Lanceurs.Menu_FichierImprimerImp, "ImpImpr", Place::Centree},
        {menus.Lanceurs.Menu_FichierImprimerInfos, "InfosImpr", Place::Centree},
        {menus.Menu_AffichageNomenclature, "Nomenclature", Place::Remplit},
    };
    for (const Fenetre& dialogue : dialogues) {
        dialogue.entree->trigger();
        dialogue.entree->trigger();
    }
    const Fenetre fenetres[] = {
        {menus.Lanceurs.Menu_FichierGestionnaire, "Gestionnaire", Place::Coin},
        {menus.Lanceurs.Menu_FichierGestionnaireKRT, "GestionnaireKRT", Place::Coin},
        {menus.Menu_AffichageVue3D, "Visu3D", Place::Coin},
    };
    for (const Fenetre& fenetre : fenetres)
        for (int fois = 0; fois < 2; ++fois)
            cadres[fenetre.nom].push_back(OuvrirFermer(fenetre.entree, fenetre.nom));

    std::vector<std::pair<std::string, Place>> places{{"Params3D", Place::Centree}};
    for (const Fenetre& fenetre : dialogues)
        places.emplace_back(fenetre.nom, fenetre.place);
    for (const Fenetre& fenetre : fenetres)
        places.emplace_back(fenetre.nom, fenetre.place);
    for (const auto& [nom, place] : places) {
        SCOPED_TRACE(nom);
        const std::vector<QRect>& vus = cadres[nom];
        ASSERT_EQ(vus.size(), 2u);
        VerifierDansEspace(nom, vus[0]);
        VerifierPlace(nom, vus[0], place);
        EXPECT_EQ(vus[0], vus[1]) << "first opening " << Texte(vus[0]) << ", second " << Texte(vus[1]);
    }
}

// At the very first start there is no settings file: the language chooser
// comes first, then the main window, covered at once by the report of the
// document's missing types. The main window still fills the screen area by
// its frame, its title bar on the screen, as at every later start.
TEST_F(PlacementBureau, AtTheFirstStartTheMainWindowOpenedWithADocumentFillsTheScreenAreaByItsFrame)
{
    fs::remove(programme.Chemin() / "Tobrik.LND");
    // The chooser and the report in modal loops of their own, as the program
    // shows them: the chooser is answered once it is up, and the main
    // window's frame read while the report covers it.
    AfficheurModalQt modal;
    ApplicationTobrik premiere{programme.Chemin(), boite, modal};
    bool choixVu = false;
    std::optional<QRect> cadre;
    QTimer reponses;
    QObject::connect(&reponses, &QTimer::timeout, [&] {
        if (auto* choix = qobject_cast<LNG_Choix*>(QApplication::activeModalWidget())) {
            choixVu = true;
            choix->Cmd_OK->click();
        } else if (QWidget* rapport = FenetreVisible("Mess"); rapport && !cadre) {
            reponses.stop();
            cadre = CadreFinal(*premiere.FenetrePrincipale());
            rapport->close();
        }
    });
    reponses.start(50);
    DemarrerTobrik(premiere, {(documents.Chemin() / "carte.krb").string()});
    EXPECT_TRUE(choixVu) << "the language chooser came first";
    ASSERT_TRUE(cadre) << "no report of the missing types";
    espace = QGuiApplication::primaryScreen()->availableGeometry();
    VerifierPlace("Tobrik", *cadre, Place::Remplit);
}

TEST_F(PlacementBureau, TheTypeEditorsViewsDockBesideItFromTheFirstOpening)
{
    Tobrik& tobrik = Demarrer();
    const char* noms[] = {"TypeCompoEdit", "TypeCompoEditVDessus", "TypeCompoEditVFace", "TypeCompoEditVGauche"};
    std::vector<QRect> ouvertures[2];
    for (auto& vus : ouvertures) {
        Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
        for (const char* nom : noms) {
            QWidget* fenetre = FenetreVisible(nom);
            ASSERT_NE(fenetre, nullptr) << nom;
            vus.push_back(CadreFinal(*fenetre));
        }
        FenetreVisible("TypeCompoEdit")->close();
        QTest::qWait(100);
    }
    for (std::size_t i = 0; i < std::size(noms); ++i) {
        SCOPED_TRACE(noms[i]);
        VerifierDansEspace(noms[i], ouvertures[0][i]);
        EXPECT_EQ(ouvertures[0][i], ouvertures[1][i])
            << "first opening " << Texte(ouvertures[0][i]) << ", second " << Texte(ouvertures[1][i]);
        if (i > 0) {
            EXPECT_FALSE(ouvertures[0][i].intersects(ouvertures[0][0]))
                << Texte(ouvertures[0][i]) << " covers the editor " << Texte(ouvertures[0][0]);
        }
    }
    VerifierPlace("TypeCompoEdit", ouvertures[0][0], Place::Coin);

    // Docked by the editor's frame size w, h: the view from below right of
    // the editor, the front view under it, the view from the right under the
    // editor against its right edge, as wide as the editor is high (the view
    // from below's height is then its pictures' shared size). A pixel either
    // way, as the sizes pass through twips.
    const int w = ouvertures[0][0].width();
    const int h = ouvertures[0][0].height();
    const auto docke = [](const QRect& vu, const QRect& attendu, bool hauteur) {
        const auto proche = [](int a, int b) { return std::abs(a - b) <= 1; };
        return proche(vu.x(), attendu.x()) && proche(vu.y(), attendu.y()) && proche(vu.width(), attendu.width()) &&
               (!hauteur || proche(vu.height(), attendu.height()));
    };
    const struct {
        QRect attendu;
        bool hauteur;
    } places[] = {
        {{espace.x() + w, espace.y(), espace.width() - w, h}, false},
        {{espace.x() + w, espace.y() + h, espace.width() - w, espace.height() - h}, true},
        {{espace.x() + w - h, espace.y() + h, h, espace.height() - h}, true},
    };
    for (std::size_t i = 1; i < std::size(noms); ++i)
        EXPECT_TRUE(docke(ouvertures[0][i], places[i - 1].attendu, places[i - 1].hauteur))
            << noms[i] << " frame " << Texte(ouvertures[0][i]) << ", docked at " << Texte(places[i - 1].attendu);
}

TEST_F(PlacementBureau, TheTypeEditorMinimisedAndRestoredBringsBackItsViewsDockedAndStaysActive)
{
    Tobrik& tobrik = Demarrer();
    CadreFinal(tobrik);
    FermerRapport();
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    const char* noms[] = {"TypeCompoEdit", "TypeCompoEditVDessus", "TypeCompoEditVFace", "TypeCompoEditVGauche"};
    std::vector<QWidget*> fenetres;
    std::vector<QRect> avant;
    for (const char* nom : noms) {
        fenetres.push_back(FenetreVisible(nom));
        ASSERT_NE(fenetres.back(), nullptr) << nom;
        avant.push_back(CadreFinal(*fenetres.back()));
    }
    QWidget& editeur = *fenetres[0];

    // Twice: the first restoring must leave nothing behind that spoils the next.
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        Reduire(editeur);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return editeur.isMinimized() && EtatGestionnaire(editeur) == EtatIcone &&
                       std::ranges::none_of(fenetres.begin() + 1, fenetres.end(), &QWidget::isVisible);
            },
            5000))
            << "the editor minimised hides its views";
        EXPECT_TRUE(Normale(tobrik)) << "the main window stays";

        Activer(editeur);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::ranges::all_of(fenetres, [](const QWidget* fenetre) { return Normale(*fenetre); }) &&
                       QApplication::activeWindow() == &editeur;
            },
            5000))
            << "the editor restored comes back active with its views";
        for (std::size_t i = 0; i < fenetres.size(); ++i) {
            SCOPED_TRACE(noms[i]);
            const QRect cadre = CadreFinal(*fenetres[i]);
            EXPECT_TRUE(Normale(*fenetres[i])) << "state " << EtatGestionnaire(*fenetres[i])
                                               << (Affichee(*fenetres[i]) ? ", shown" : ", not shown");
            EXPECT_EQ(cadre, avant[i]) << "back at " << Texte(cadre) << ", docked at " << Texte(avant[i]);
        }
        EXPECT_EQ(QApplication::activeWindow(), &editeur);
        EXPECT_TRUE(Normale(tobrik));
    }
}

} // namespace

// Minimised, a dialog comes back with every window that the window manager
// minimised with it: the main window, or the type editor and its views.
TEST_F(PlacementBureau, AModalDialogMinimisedComesBackAtOnceWithItsOwnersAndStillTakesItsAnswer)
{
    Tobrik& tobrik = Demarrer();
    CadreFinal(tobrik);
    std::vector<const char*> proprietaires;
    std::function<void(QDialog&)> repondre;
    std::vector<std::string> montres;
    afficheur.reponse = [&](QDialog& dialogue) {
        montres.push_back(dialogue.objectName().toStdString());
        CadreFinal(dialogue);
        std::vector<QWidget*> fenetres{&dialogue};
        for (const char* nom : proprietaires)
            fenetres.push_back(FenetreVisible(nom));
        ASSERT_THAT(fenetres, ::testing::Not(::testing::Contains(nullptr)));
        bool reduit = false;
        QObject::connect(dialogue.windowHandle(), &QWindow::windowStateChanged, &dialogue,
                         [&reduit](Qt::WindowState etat) { reduit = reduit || etat == Qt::WindowMinimized; });
        // A request that the window manager leaves unanswered (seen once in
        // many runs of the whole suite) is made again, as a user clicks again.
        for (int essai = 0; essai < 5 && !reduit; ++essai) {
            Reduire(dialogue);
            static_cast<void>(QTest::qWaitFor([&] { return reduit; }, 1000));
        }
        ASSERT_TRUE(reduit) << "the window manager never minimised the dialog";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::ranges::all_of(fenetres, [](const QWidget* fenetre) { return Normale(*fenetre); }) &&
                       QApplication::activeWindow() == &dialogue;
            },
            5000));
        for (const QWidget* fenetre : fenetres)
            EXPECT_TRUE(Normale(*fenetre))
                << fenetre->objectName().toStdString() << ": state " << EtatGestionnaire(*fenetre)
                << (Affichee(*fenetre) ? ", shown" : ", not shown");
        EXPECT_EQ(QApplication::activeModalWidget(), &dialogue);
        repondre(dialogue);
        EXPECT_FALSE(dialogue.isVisible());
    };

    proprietaires = {"Tobrik"};
    repondre = [](QDialog& dialogue) {
        auto& choix = dynamic_cast<ChoixTaille&>(dialogue);
        choix.Textes[Longueur]->setText("6000");
        QTest::mouseClick(choix.BoutonOK, Qt::LeftButton);
    };
    Controles(tobrik).Menu_EditionTaille->trigger();
    EXPECT_EQ(application.etat.Circuit.TailleX, 400 + 6000 + 400) << "the dialog's answer reaches the board";

    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    QWidget* editeur = FenetreVisible("TypeCompoEdit");
    ASSERT_NE(editeur, nullptr);
    CadreFinal(*editeur);
    proprietaires = {"TypeCompoEdit", "TypeCompoEditVDessus", "TypeCompoEditVFace", "TypeCompoEditVGauche"};
    repondre = [](QDialog& dialogue) {
        QTest::mouseClick(dialogue.findChild<QPushButton*>("Cmd_Annuler"), Qt::LeftButton);
    };
    QTest::mouseClick(editeur->findChild<QPushButton*>("CD_TypeCompo_Nouveau"), Qt::LeftButton);

    EXPECT_EQ(montres, (std::vector<std::string>{"ChoixTaille", "TypeCompoEditNouv"}));
}

// The type editor's file chooser and its 3D preview belong to it: once they
// are answered or shown, and once the preview is closed, the editor still
// stands above the main window.
TEST_F(PlacementBureau, TheTypeEditorStaysAboveTheMainWindowAfterItsFileChooserAndIts3DPreview)
{
    Tobrik& tobrik = Demarrer();
    CadreFinal(tobrik);
    FermerRapport();
    const auto annuler = afficheur.reponse;
    afficheur.reponse = [&](QDialog& dialogue) {
        auto* nouveau = qobject_cast<TypeCompoEditNouv*>(&dialogue);
        if (!nouveau)
            return annuler(dialogue);
        cadres["TypeCompoEditNouv"].push_back(CadreFinal(dialogue));
        nouveau->TexteID->setText("T1");
        nouveau->ListeCateg->setEditText("Essai");
        nouveau->ListeCateg_Alias->setEditText("Test");
        QTest::mouseClick(nouveau->Cmd_OK, Qt::LeftButton);
    };
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    QWidget* editeur = FenetreVisible("TypeCompoEdit");
    ASSERT_NE(editeur, nullptr);
    CadreFinal(*editeur);
    const auto verifierAuDessus = [&](const char* apres) {
        const std::vector<xcb_window_t> pile = ValeurStable(Pile);
        EXPECT_GE(Rang(pile, tobrik), 0) << apres;
        EXPECT_GT(Rang(pile, *editeur), Rang(pile, tobrik)) << "the main window above the editor " << apres;
    };
    verifierAuDessus("at its opening");
    // Its commands are chosen in it, as a user does: it is the active window.
    const auto activerEditeur = [&] {
        Activer(*editeur);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == editeur; }, 5000));
    };
    activerEditeur();

    editeur->findChild<QAction*>("M_FichierOuvrir")->trigger();
    verifierAuDessus("after its file chooser");

    activerEditeur();
    QTest::mouseClick(editeur->findChild<QPushButton*>("CD_TypeCompo_Nouveau"), Qt::LeftButton);
    activerEditeur();
    editeur->findChild<QAction*>("M_AffichageTracer3D")->trigger();
    QWidget* visu = FenetreVisible("Visu3D");
    ASSERT_NE(visu, nullptr) << "the new type's 3D preview";
    CadreFinal(*visu);
    verifierAuDessus("with its 3D preview");
    visu->close();
    verifierAuDessus("after its 3D preview");

    for (const auto& [nom, place] : {std::pair{"Select_File", Place::Centree},
                                     std::pair{"TypeCompoEditNouv", Place::Coin}, std::pair{"Params3D", Place::Centree}}) {
        ASSERT_EQ(cadres[nom].size(), 1u) << nom;
        VerifierPlace(nom, cadres[nom][0], place);
    }
}

// The program started in the language whose file the parameter names.
class PlacementBureauParLangue : public PlacementBureau, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        PlacementBureau::SetUp();
        if (IsSkipped())
            return;
        std::string reglages = LireFichierEntier(programme.Chemin() / "Tobrik.LND").value_or("");
        const std::string anglais = "TobrikEN.LNG";
        reglages.replace(reglages.find(anglais), anglais.size(), GetParam());
        programme.Ecrire("Tobrik.LND", reglages);
    }
};

// The 3D viewer's control window is laid out wider than designed, for its
// captions, and reaches over the drawing window's design place: the drawing
// window then stands just right of it, at its design height, and keeps its
// design place when made again once the control window has moved away.
TEST_P(PlacementBureauParLangue, The3DDrawingWindowNeverCoversTheControlWindow)
{
    Tobrik& tobrik = Demarrer();
    CadreFinal(tobrik);
    FermerRapport();
    Controles(tobrik).Menu_AffichageVue3D->trigger();
    QWidget* visu = FenetreVisible("Visu3D");
    QWidget* dessin = FenetreVisible("Visu3D2");
    ASSERT_NE(visu, nullptr);
    ASSERT_NE(dessin, nullptr);
    const QRect controle = CadreFinal(*visu);
    const QRect image = CadreFinal(*dessin);
    VerifierPlace("Visu3D", controle, Place::Coin);
    const QRect conception(QPoint(PixelsX(7725, *dessin), PixelsY(1155, *dessin)), image.size());
    ASSERT_TRUE(conception.intersects(controle))
        << "control window " << Texte(controle) << ", design place " << Texte(conception);
    EXPECT_EQ(image.topLeft(), QPoint(controle.right() + 1, conception.y()))
        << "drawing window " << Texte(image) << ", control window " << Texte(controle);

    AttenteCadre::PlacerCoin(*visu, QPoint(espace.right() + 1 - controle.width(), espace.y()));
    const QRect deplace = CadreFinal(*visu);
    ASSERT_FALSE(conception.intersects(deplace)) << Texte(deplace);
    dessin->close();
    QTest::qWait(100);
    QTest::mouseClick(visu->findChild<QPushButton*>("Trace"), Qt::LeftButton);
    dessin = FenetreVisible("Visu3D2");
    ASSERT_NE(dessin, nullptr) << "the draw command shows the drawing window again";
    const QRect refaite = CadreFinal(*dessin);
    EXPECT_EQ(refaite.topLeft(), conception.topLeft()) << "drawing window " << Texte(refaite);
}

INSTANTIATE_TEST_SUITE_P(PlacementBureau, PlacementBureauParLangue, ::testing::Values("TobrikEN.LNG", "TobrikFR.LNG"));

namespace {

// The corner of a window's frame at each showing: a window that opens at a
// wrong place and is then put right still shows itself there first. At its
// first showing Qt knows no frame yet and gives the inside for it: only the
// showings of a frame Qt knows count.
class CoinsMontres : public QObject {
public:
    explicit CoinsMontres(const char* nom) : nom_(nom) { qApp->installEventFilter(this); }

    const std::vector<QPoint>& Coins() const { return coins_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show && objet->isWidgetType() && objet->objectName() == nom_) {
            const auto& fenetre = static_cast<const QWidget&>(*objet);
            if (fenetre.frameGeometry() != fenetre.geometry())
                coins_.push_back(fenetre.frameGeometry().topLeft());
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QString nom_;
    std::vector<QPoint> coins_;
};

// A move of the pointer over the board, handed to it at once: a test's
// moves of the real pointer reach the program whenever the display server
// sends them, sometimes after the click they were meant to come before.
void Survoler(QWidget& zone, const QPoint& point)
{
    QMouseEvent survol(QEvent::MouseMove, QPointF(point), zone.mapToGlobal(QPointF(point)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &survol);
}

} // namespace

// Shift-clicked in pointer mode, a component and a track open the property
// dialog at its two widths, one after the other both ways: its frame stands
// at the main window's frame corner each time, from the moment it shows.
TEST_F(PlacementBureau, ThePropertyDialogOpensAtTheMainWindowsCornerAtBothItsWidths)
{
    Tobrik& tobrik = Demarrer();
    const QRect principale = CadreFinal(tobrik);
    FermerRapport();
    ControlesTobrik& controles = Controles(tobrik);
    // A component placed, and a track drawn below it.
    const QPoint composant(120, 96);
    const QPoint debut(120, 200);
    const QPoint fin(240, 200);
    const QPoint piste(180, 200);
    QTest::mouseClick((*controles.ImModeSouris)[2], Qt::LeftButton);
    controles.MC_ListeCateg->setCurrentItem(
        controles.MC_ListeCateg->findItems("Integrated circuits", Qt::MatchExactly).value(0));
    controles.MC_ListeID->setCurrentItem(controles.MC_ListeID->findItems("DIP 8", Qt::MatchExactly).value(0));
    Survoler(*controles.ImagePCB, composant);
    QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, {}, composant);
    QTest::mouseClick((*controles.ImModeSouris)[3], Qt::LeftButton);
    Survoler(*controles.ImagePCB, debut);
    QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, {}, debut);
    Survoler(*controles.ImagePCB, fin);
    QTest::mouseClick(controles.ImagePCB, Qt::RightButton, {}, fin);
    QTest::mouseClick((*controles.ImModeSouris)[1], Qt::LeftButton);
    ASSERT_EQ(application.etat.Circuit.Liste_Composant.size(), 1u);

    const CoinsMontres montres("Props");
    for (const QPoint& objet : {composant, piste, composant, piste})
        QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, Qt::ShiftModifier, objet);
    const std::vector<QRect>& vus = cadres["Props"];
    ASSERT_EQ(vus.size(), 4u);
    for (const QRect& cadre : vus)
        EXPECT_EQ(cadre.topLeft(), principale.topLeft())
            << "frame " << Texte(cadre) << ", main window " << Texte(principale);
    EXPECT_NE(vus[0].width(), vus[1].width()) << "a component's dialog is wider than a track's";
    // On a loaded machine Qt may not know the frame yet at some reopenings;
    // one known frame is enough for the check to bite.
    EXPECT_GE(montres.Coins().size(), 1u) << "a reopening shows a frame that Qt knows";
    for (const QPoint& coin : montres.Coins())
        EXPECT_EQ(coin, principale.topLeft()) << "shown with its frame at " << coin.x() << "," << coin.y();
}

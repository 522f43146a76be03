// Where the windows land under a window manager that frames them, as every
// desktop does. CTest runs these checks through tests/bureau/lancer.sh, which
// starts a display and an openbox of their own; elsewhere they are skipped.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "ui/common/AttenteCadre.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/ChoixTaille.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

xcb_connection_t* ConnexionX() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t Atome(const char* nom)
{
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(
        ConnexionX(), xcb_intern_atom(ConnexionX(), 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t atome = reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reponse);
    return atome;
}

// The ICCCM's states of a window that the window manager manages.
constexpr uint32_t EtatNormal = 1;
constexpr uint32_t EtatIcone = 3;

// A request to the window manager about `fenetre`, sent as a client sends
// it: through the root window.
void DemanderAuGestionnaire(const QWidget& fenetre, const char* demande, uint32_t valeur0, uint32_t valeur1 = 0)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(fenetre.winId());
    message.type = Atome(demande);
    message.data.data32[0] = valeur0;
    message.data.data32[1] = valeur1;
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(ConnexionX())).data->root;
    xcb_send_event(ConnexionX(), 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(ConnexionX());
}

// What a title bar's minimise button does: asks to make the window an icon.
void Reduire(const QWidget& fenetre) { DemanderAuGestionnaire(fenetre, "WM_CHANGE_STATE", EtatIcone); }

// What a task list does when its entry is clicked: asks to make the window
// the active one, speaking for the user (source indication 2).
void Activer(const QWidget& fenetre) { DemanderAuGestionnaire(fenetre, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME); }

// The window's state as the window manager leaves it (WM_STATE), 0 when it
// has left none.
uint32_t EtatGestionnaire(const QWidget& fenetre)
{
    const xcb_atom_t wmState = Atome("WM_STATE");
    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(
        ConnexionX(), xcb_get_property(ConnexionX(), 0, id, wmState, wmState, 0, 1), nullptr);
    uint32_t etat = 0;
    if (reponse && reponse->format == 32 && xcb_get_property_value_length(reponse) >= 4)
        etat = *static_cast<const uint32_t*>(xcb_get_property_value(reponse));
    std::free(reponse);
    return etat;
}

bool Affichee(const QWidget& fenetre)
{
    xcb_get_window_attributes_reply_t* reponse = xcb_get_window_attributes_reply(
        ConnexionX(), xcb_get_window_attributes(ConnexionX(), static_cast<xcb_window_t>(fenetre.winId())), nullptr);
    const bool affichee = reponse && reponse->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reponse);
    return affichee;
}

// Shown on the screen in its normal state, for the window manager and for Qt.
bool Normale(const QWidget& fenetre)
{
    return EtatGestionnaire(fenetre) == EtatNormal && Affichee(fenetre) && !fenetre.isMinimized();
}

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

    Tobrik& Demarrer() { return DemarrerTobrik(application, {(documents.Chemin() / "carte.krb").string()}); }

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

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    std::map<std::string, std::vector<QRect>> cadres;
    QRect espace;
};

TEST_F(PlacementBureau, EveryWindowLiesInsideTheScreenAreaAndOpensAsItDidTheFirstTime)
{
    Tobrik& tobrik = Demarrer();
    espace = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect principale = CadreFinal(tobrik);
    EXPECT_EQ(principale, espace) << "the main window fills the area, frame included: " << Texte(principale);

    ControlesTobrik& menus = Controles(tobrik);
    const std::pair<QAction*, const char*> dialogues[] = {
        {menus.M_EditionInfos, "InfoProjet"},
        {menus.Menu_AffichageEcran, "EspaceEcran"},
        {menus.Lanceurs.Menu_FichierEnregistrerGIF, "Sauver_Gif"},
        {menus.Lanceurs.Menu_FichierEnregistrerTyponGIF, "Sauver_TyponGif"},
        {menus.Lanceurs.Menu_FichierImprimerTyp, "TypImpr"},
        {menus.Lanceurs.Menu_FichierImprimerImp, "ImpImpr"},
        {menus.Lanceurs.Menu_FichierImprimerInfos, "InfosImpr"},
        {menus.Menu_AffichageNomenclature, "Nomenclature"},
    };
    for (const auto& [entree, nom] : dialogues) {
        entree->trigger();
        entree->trigger();
    }
    const std::pair<QAction*, const char*> fenetres[] = {
        {menus.Lanceurs.Menu_FichierGestionnaire, "Gestionnaire"},
        {menus.Lanceurs.Menu_FichierGestionnaireKRT, "GestionnaireKRT"},
        {menus.Menu_AffichageVue3D, "Visu3D"},
    };
    for (const auto& [entree, nom] : fenetres)
        for (int fois = 0; fois < 2; ++fois)
            cadres[nom].push_back(OuvrirFermer(entree, nom));

    std::vector<std::string> noms{"Params3D"};
    for (const auto& [entree, nom] : dialogues)
        noms.push_back(nom);
    for (const auto& [entree, nom] : fenetres)
        noms.push_back(nom);
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        const std::vector<QRect>& vus = cadres[nom];
        ASSERT_EQ(vus.size(), 2u);
        VerifierDansEspace(nom, vus[0]);
        EXPECT_EQ(vus[0], vus[1]) << "first opening " << Texte(vus[0]) << ", second " << Texte(vus[1]);
    }
}

TEST_F(PlacementBureau, TheTypeEditorsViewsDockBesideItFromTheFirstOpening)
{
    Tobrik& tobrik = Demarrer();
    espace = QGuiApplication::primaryScreen()->availableGeometry();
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
        if (i > 0)
            EXPECT_FALSE(ouvertures[0][i].intersects(ouvertures[0][0]))
                << Texte(ouvertures[0][i]) << " covers the editor " << Texte(ouvertures[0][0]);
    }
    EXPECT_EQ(ouvertures[0][0].topLeft(), espace.topLeft()) << "the editor's frame at the area's corner";
}

TEST_F(PlacementBureau, TheTypeEditorMinimisedAndRestoredBringsBackItsViewsDockedAndStaysActive)
{
    Tobrik& tobrik = Demarrer();
    CadreFinal(tobrik);
    // The board's report of its missing types is modal: while it is open, no
    // other window of the program can be the active one.
    if (QWidget* rapport = FenetreVisible("Mess"))
        rapport->close();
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
        Reduire(dialogue);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reduit; }, 5000)) << "the window manager never minimised the dialog";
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

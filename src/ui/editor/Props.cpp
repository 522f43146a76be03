/*
 * Builds and runs the live property dialog for one track or one component. Piste and Composant
 * each save the object's values and fill the controls with EditionActive off. Montrer then shows
 * the dialog modally with EditionActive on. While it is shown, each handler goes through Changer,
 * which takes the object's drawing off, writes the new value and draws it again. On any ending but
 * OK, the caller restores the saved values. PisteEditee and CompoEdite name the edited object, and
 * at most one of them is set during an opening.
 */
#include "ui/editor/Props.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/DessinEdition.h"
#include "core/editor/FenetreCircuit.h"
#include "core/language/CleMessage.h"
#include "core/language/Langue.h"
#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/render/ImageDessin.h"
#include "core/render/SurfaceDessin.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/PlacerCoinFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"
#include "ui/editor/CadreCoefPast.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QSignalBlocker>
#include <QPushButton>

#include <algorithm>

namespace {

// Places in twips.
constexpr double HauteurFenetre = 3315;
// Window widths in track and component mode; the track width equals GaucheCadre, so the track
// window ends where the hidden pad-size frame would begin.
constexpr double LargeurPiste = 2160;
constexpr double LargeurComposant = 5700;
constexpr double Gauche = 120;
constexpr double LargeurColonne = 1815;
constexpr double HauteurLabel = 255;
constexpr double HauteurBoite = 315;
constexpr double HauteurBouton = 375;
// Height given to the pad-size wheels; with the frame's title strip it sets the frame's height
// and, through it, the window's.
constexpr double HauteurMolette = 2055;
constexpr double GaucheCadre = 2160;
constexpr double HautCadre = 60;
constexpr double TitreCadre = 180;

QString Qt8(const std::string& texte) { return QString::fromStdString(texte); }

} // namespace

Props::Props(const Langue& langue, const VueCircuit& vue, DessinEdition& dessin, FenetreCircuit& fenetre,
             AfficheurModal& afficheur, QWidget* parent)
    : DialogueModal(parent), langue_(langue), dessin_(dessin), fenetre_(fenetre), afficheur_(afficheur)
{
    setObjectName("Props");
    setWindowTitle("Caractéristiques du composant/de la piste :");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CoefPast = CreerControle<QGroupBox>(this, "CoefPast");
    CoefPast->setTitle("Taille des pastilles ");
    // The wheel frame is made before CreerControles, which sizes its group box, moves it under the
    // title and connects its CoefChange.
    Molettes = new CadreCoefPast(vue, HauteurMolette, CoefPast);
    CreerControles();
}

void Props::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
}

void Props::CreerControles()
{
    auto placer = [this](double x, double y, double l, double h) {
        return RectanglePixels(RectangleTwips{x, y, l, h}, *this);
    };
    auto etiquette = [&](const char* nom, const char* texte, double y) {
        auto* label = CreerControle<QLabel>(this, nom, texte);
        label->setGeometry(placer(Gauche, y, LargeurColonne, HauteurLabel));
        return label;
    };
    auto boite = [&](const char* nom, double y) {
        auto* texte = CreerControle<QLineEdit>(this, nom);
        texte->setGeometry(placer(Gauche, y, LargeurColonne, HauteurBoite));
        return texte;
    };

    // Reference and width share one place, as do their labels: MontrerControles shows only the
    // pair of the object being edited.
    Label1 = etiquette("Label1", "Réference (nom) :", 120);
    Ref = boite("Ref", 375);
    Label4 = etiquette("Label4", "Largeur :", 120);
    Largeur = boite("Largeur", 375);
    Label2 = etiquette("Label2", "Valeur :", 780);
    TxtValeur = boite("TxtValeur", 1035);
    Label3 = etiquette("Label3", "Face :", 1440);
    Face = CreerControle<QComboBox>(this, "Face");
    Face->setGeometry(placer(Gauche, 1695, LargeurColonne, HauteurBoite));
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    BoutonAnnuler->setGeometry(placer(Gauche, 2220, LargeurColonne, HauteurBouton));
    BoutonAnnuler->setAutoDefault(false);
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "OK");
    BoutonOK->setGeometry(placer(Gauche, 2700, LargeurColonne, HauteurBouton));
    BoutonOK->setDefault(true);

    // The frame is 90 twips wider than its wheels and taller by the title strip.
    const double largeurCadre = CadreCoefPast::Largeur() + 90;
    const double hauteurCadre = CadreCoefPast::Hauteur(HauteurMolette) + TitreCadre;
    CoefPast->setGeometry(placer(GaucheCadre, HautCadre, largeurCadre, hauteurCadre));
    Molettes->move(0, PixelsY(TitreCadre, *this));
    // The frame's wheels are taller than the window's design height allows.
    setFixedHeight(PixelsY(std::max(HauteurFenetre, HautCadre + hauteurCadre + 90), *this));

    // Each field's change goes straight to its handler; the handlers write only while a track or
    // component is named as edited.
    RelierControle(*Ref, [this] { Ref_Change(); });
    RelierControle(*TxtValeur, [this] { TxtValeur_Change(); });
    RelierControle(*Largeur, [this] { Largeur_Change(); });
    RelierControle(*Face, [this] { Face_Click(); });
    connect(Molettes, &CadreCoefPast::CoefChange, this, &Props::AjouterCoefPast);
    connect(BoutonOK, &QPushButton::clicked, this, &Props::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &Props::BoutonAnnuler_Click);
}

// Face, its label and the buttons stay shown in both modes; Face_Click tells the modes apart by
// whether Ref is visible.
void Props::MontrerControles(bool composant)
{
    CoefPast->setVisible(composant);
    CoefPast->setEnabled(composant);
    for (QWidget* controle : {static_cast<QWidget*>(Ref), static_cast<QWidget*>(Label1),
                              static_cast<QWidget*>(TxtValeur), static_cast<QWidget*>(Label2)}) {
        controle->setVisible(composant);
        controle->setEnabled(composant);
    }
    Largeur->setVisible(!composant);
    Largeur->setEnabled(!composant);
    Label4->setVisible(!composant);
}

void Props::Commencer(const CleMessage& caption)
{
    Charger();
    // Kept off while the controls are filled, so Dessiner draws nothing and Face_Click writes
    // nothing; the text handlers still copy the values they are given.
    EditionActive = false;
    MotFace = langue_.MessageLangue("Tobrik", "Face");
    setWindowTitle(Qt8(langue_.MessageLangue(caption)));
}

bool Props::Montrer(float& WindowsCX, float& WindowsCY, double largeur)
{
    // The faces' entries, in the language loaded, may need a wider list than
    // the column: the frame and the window's edge move over by what it grew.
    const int surplus = ElargirDepuisConception(*Face, PixelsX(LargeurColonne, *this));
    CoefPast->move(PixelsX(GaucheCadre, *this) + surplus, CoefPast->y());
    // The window is the mode's design width plus that surplus: if 5700 twips come to 380 pixels
    // and the list grew by 20, the window is 400 wide.
    setFixedWidth(PixelsX(largeur, *this) + surplus);
    WindowsCX = std::max(0.0f, WindowsCX);
    WindowsCY = std::max(0.0f, WindowsCY);
    const QPoint coin(PixelsX(WindowsCX, *this), PixelsY(WindowsCY, *this));
    PlacerCoinFenetre(*this, [coin] { return coin; });
    // Only BoutonOK_Click's "OK" makes the opening count as accepted; Annuler and the close box
    // leave Tag empty.
    Tag.clear();
    BoutonOK->setDefault(true);
    // Edits are drawn only while the dialog is up: the flag is set just around the modal wait.
    EditionActive = true;
    afficheur_.Afficher(*this);
    EditionActive = false;
    return Tag == "OK";
}

void Props::Piste(::Piste& PisteCourante, float& WindowsCX, float& WindowsCY, const BullesProps& bulles)
{
    Commencer(CleMessage{"Props", "PisteCaption"});
    CompoEdite = nullptr;
    PisteEditee = &PisteCourante;
    MontrerControles(false);
    // The entries' order gives the face: index 0 is face 1, index 1 is face 2.
    RemplirControle(*Face, {"CU1", "CU2"});
    Face->setToolTip(bulles.MP_Face);
    Largeur->setToolTip(bulles.MP_Largeur);
    // Saved before the controls are filled, because filling Largeur already writes the normalised
    // width into the track.
    const int16_t largeur = PisteCourante.Largeur;
    const int16_t face = PisteCourante.Face;
    ReglerControle(*Face, face - 1);
    {
        // The box keeps the text of the last opening; emptied quietly, it
        // always takes the new width as a change, so the stored width is read
        // (and normalised) even when it equals the last one shown.
        const QSignalBlocker silence(Largeur);
        Largeur->clear();
    }
    ReglerControle(*Largeur, QString::number(largeur));
    if (!Montrer(WindowsCX, WindowsCY, LargeurPiste)) {
        // Any ending but OK puts both fields back, also undoing the width the filling may have
        // normalised.
        PisteCourante.Largeur = largeur;
        PisteCourante.Face = face;
    }
    PisteEditee = nullptr;
}

void Props::Composant(::Composant& CompoCourant, float& WindowsCX, float& WindowsCY, const BullesProps& bulles)
{
    Commencer(CleMessage{"Props", "ComposantCaption"});
    PisteEditee = nullptr;
    CompoEdite = &CompoCourant;
    MontrerControles(true);
    const QString mot = Qt8(MotFace);
    // Face_Click stores index + 1, so the fourth entry gives face 4; the list is set at
    // CompoCourant.Face − 1 to match.
    RemplirControle(*Face, {mot + " 1 (CU1 & CU2)", mot + " 2 (CU1 & CU2)", mot + " 1 cms (CU2)",
                            mot + " 2 cms (CU1)"});
    Face->setToolTip(bulles.MC_Face);
    Ref->setToolTip(bulles.MC_Ref);
    // The whole component is copied, but only the four editable fields are put back on cancel.
    const ::Composant sauve = CompoCourant;
    ReglerControle(*Ref, Qt8(CompoCourant.Ref));
    ReglerControle(*TxtValeur, Qt8(CompoCourant.Valeur));
    ReglerControle(*Face, CompoCourant.Face - 1);
    Molettes->Montrer(CompoCourant.CoefPast);
    if (!Montrer(WindowsCX, WindowsCY, LargeurComposant)) {
        CompoCourant.CoefPast = sauve.CoefPast;
        CompoCourant.Face = sauve.Face;
        CompoCourant.Ref = sauve.Ref;
        CompoCourant.Valeur = sauve.Valeur;
    }
    CompoEdite = nullptr;
}

void Props::BoutonOK_Click()
{
    Masquer("OK");
    fenetre_.MarquerDocumentModifie();
}

// An empty tag makes Montrer return false, so the caller restores the saved values.
void Props::BoutonAnnuler_Click() { Masquer(QString()); }

void Props::closeEvent(QCloseEvent* evenement)
{
    // Molettes->Oublier runs before the base close; the close box leaves Tag empty, so it ends
    // like Annuler.
    Molettes->Oublier();
    DialogueModal::closeEvent(evenement);
}

void Props::Dessiner()
{
    // Nothing is drawn while the controls are being filled or after the dialog is down.
    if (!EditionActive)
        return;
    if (CompoEdite)
        dessin_.Dessiner(*CompoEdite, SurfaceDessin::ModeNonXor);
    else if (PisteEditee)
        dessin_.Dessiner(*PisteEditee, SurfaceDessin::ModeNonXor);
}

template <class Changement>
void Props::Changer(Changement changement)
{
    // The same drawing before and after the change takes the old picture off and puts the new one
    // on; outside an edit both do nothing, yet the value still changes.
    Dessiner();
    changement();
    Dessiner();
    // The screen image is refreshed only during an edit, so filling causes no refresh.
    if (EditionActive)
        fenetre_.ImageEcran().Refresh();
}

void Props::Ref_Change()
{
    if (CompoEdite)
        Changer([this] { CompoEdite->Ref = Ref->text().toStdString(); });
}

void Props::TxtValeur_Change()
{
    if (CompoEdite)
        Changer([this] { CompoEdite->Valeur = TxtValeur->text().toStdString(); });
}

void Props::Largeur_Change()
{
    if (PisteEditee)
        Changer([this] { PisteEditee->Largeur = LireLargeurPiste(Largeur->text().toStdString()); });
}

void Props::Face_Click()
{
    // No selection (index −1) and the filling phase write nothing.
    if (!EditionActive || Face->currentIndex() < 0)
        return;
    const auto face = static_cast<int16_t>(Face->currentIndex() + 1);
    // Ref is visible only in component mode, so its visibility picks whether the component or the
    // track takes the face.
    if (Ref->isVisibleTo(this))
        Changer([this, face] { CompoEdite->Face = face; });
    else
        Changer([this, face] { PisteEditee->Face = face; });
}

void Props::AjouterCoefPast()
{
    if (CompoEdite)
        Changer([this] { CompoEdite->CoefPast = Molettes->Molettes.CoefCourant; });
}

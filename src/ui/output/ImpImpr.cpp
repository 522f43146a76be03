/*
 * Print window for the board placement. CreerControles lays out the style choices, the layer and
 * text boxes, the scale and rotation lists and the printer group beside the sheet preview. A click
 * re-runs AppliquerStyle or AppliquerTXT and redraws the preview with AffExemple. FaceUtilisee,
 * FaceMiroir and FacteurApercu override the DialogueImpression hooks with answers read from these
 * controls. ButOK_Click measures the chosen printer and derives the scale and the resolution. In
 * one Imprimer job it then draws face 1 and then face 2 through ImprimerVue, with options built by
 * OptionsFace from the controls as they stand.
 */
#include "ui/output/ImpImpr.h"

#include "core/model/EtatApplication.h"
#include "core/output/EchellesImpression.h"
#include "core/render/RenduImplantation.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Imprimantes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every check box in this window starts ticked.
QCheckBox* Case(QWidget* parent, const char* nom, const char* texte)
{
    auto* c = CreerControle<QCheckBox>(parent, nom, texte);
    c->setChecked(true);
    return c;
}

// LdTxt lists the sizes 4 to 12, so index i means size TailleTexteMin + i. The same offset is used
// when filling, presetting and reading the list.
constexpr int TailleTexteMin = 4;

} // namespace

ImpImpr::ImpImpr(const ServicesFenetres& services, QWidget* parent)
    : DialogueImpression(services, parent), ImprimerVue(ImprimerImplantation)
{
    setObjectName("ImpImpr");
    setWindowTitle("Imprimer Implantation");
    CreerControles();
    // These are applied once here so that the enabled and shown states match the defaults: Style12
    // checked and every box ticked.
    AppliquerStyle();
    AppliquerTXT();
}

void ImpImpr::CreerControles()
{
    auto* style = CreerControle<QGroupBox>(this, "FrameStyle", "Style :");
    auto* ls = new QVBoxLayout(style);
    StyleN = CreerControle<QRadioButton>(style, "StyleN", "Normal");
    Style1 = CreerControle<QRadioButton>(style, "Style1", "Vue réelle Face 1");
    Style2 = CreerControle<QRadioButton>(style, "Style2", "Vue réelle Face 2");
    Style12 = CreerControle<QRadioButton>(style, "Style12", "Vues réelles Face 1 + 2");
    Style12->setChecked(true);
    for (QRadioButton* option : {StyleN, Style1, Style2, Style12}) {
        ls->addWidget(option);
        // A style change alters which faces print and which boxes apply, so both the states and
        // the preview are refreshed.
        connect(option, &QRadioButton::clicked, this, [this] {
            AppliquerStyle();
            AffExemple();
        });
    }

    auto* options = new QGridLayout;
    ChkCU1 = Case(this, "ChkCU1", "Layer CU1");
    ChkCU2 = Case(this, "ChkCU2", "Layer CU2");
    ChkSOL = Case(this, "ChkSOL", "Layer SOL");
    ChkSol1 = Case(this, "ChkSol1", "Face 1");
    ChkSol2 = Case(this, "ChkSol2", "Face 2");
    ChkTXT = Case(this, "ChkTXT", "Layer TXT");
    ChkTxtRef = Case(this, "ChkTxtRef", "Références");
    ChkTxtValeur = Case(this, "ChkTxtValeur", "Valeurs");
    Label3 = CreerControle<QLabel>(this, "Label3", "Taille :");
    LdTxt = CreerControle<QComboBox>(this, "LdTxt");
    for (int taille = TailleTexteMin; taille <= 12; ++taille)
        LdTxt->addItem(QString::number(taille));
    ChkTxtF = Case(this, "ChkTxtF", "Texte sur fond blanc");
    ChkGrille = Case(this, "ChkGrille", "Affichage de la grille");
    LdZoom = CreerControle<QComboBox>(this, "LdZoom");
    for (std::string_view texte : TextesEchelles)
        LdZoom->addItem(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
    LdZoom->setCurrentIndex(EchelleParDefaut);
    Label2 = CreerControle<QLabel>(this, "Label2", "Rotation :");
    Label4 = CreerControle<QLabel>(this, "Label4", "Rotation F2 :");
    GarderPlace(*Label2);
    GarderPlace(*Label4);
    connect(ChkSOL, &QCheckBox::clicked, this, [this] { AppliquerStyle(); });
    connect(ChkTXT, &QCheckBox::clicked, this, [this] { AppliquerTXT(); });
    // LdAngle, LdAngle2, ChoixImpr, ImagePapier, ButOK and ButAnnuler are used here without being
    // created, so they must already exist when this runs.
    for (QComboBox* liste : {LdZoom, LdAngle, LdAngle2})
        connect(liste, &QComboBox::currentIndexChanged, this, [this] { AffExemple(); });
    // activated fires only on a user choice, unlike currentIndexChanged.
    connect(ChoixImpr, &QComboBox::activated, this, [this] { AffExemple(); });

    auto* impression = CreerControle<QGroupBox>(this, "FrameImpression", "Impression :");
    auto* li = new QGridLayout(impression);
    ImpCoul = CreerControle<QRadioButton>(impression, "ImpCoul", "Couleur");
    ImpCoul->setChecked(true);
    ImpNB = CreerControle<QRadioButton>(impression, "ImpNB", "Niveaux de gris");
    ChoixImpr->setParent(impression);
    li->addWidget(CreerControle<QLabel>(impression, "LabelImpr", "Imprimante :"), 0, 0);
    li->addWidget(ChoixImpr, 0, 1);
    li->addWidget(ImpCoul, 1, 0);
    li->addWidget(ImpNB, 1, 1);

    // The post-increment moves to the next row after the second column is filled. Rows with a
    // single control span both columns.
    int ligne = 0;
    options->addWidget(style, ligne++, 0, 1, 2);
    options->addWidget(ChkCU1, ligne, 0);
    options->addWidget(ChkCU2, ligne++, 1);
    options->addWidget(ChkSOL, ligne++, 0, 1, 2);
    options->addWidget(ChkSol1, ligne, 0);
    options->addWidget(ChkSol2, ligne++, 1);
    options->addWidget(ChkTXT, ligne++, 0, 1, 2);
    options->addWidget(ChkTxtRef, ligne, 0);
    options->addWidget(ChkTxtValeur, ligne++, 1);
    options->addWidget(Label3, ligne, 0);
    options->addWidget(LdTxt, ligne++, 1);
    options->addWidget(ChkTxtF, ligne++, 0, 1, 2);
    options->addWidget(ChkGrille, ligne++, 0, 1, 2);
    options->addWidget(CreerControle<QLabel>(this, "LabelZoom", "Echelle :"), ligne, 0);
    options->addWidget(LdZoom, ligne++, 1);
    options->addWidget(Label2, ligne, 0);
    options->addWidget(LdAngle, ligne++, 1);
    options->addWidget(Label4, ligne, 0);
    options->addWidget(LdAngle2, ligne++, 1);
    options->addWidget(impression, ligne++, 0, 1, 2);
    options->setRowStretch(ligne, 1);

    auto* droite = new QVBoxLayout;
    droite->addWidget(ImagePapier, 1, Qt::AlignCenter);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButAnnuler);
    boutons->addWidget(ButOK);
    droite->addLayout(boutons);
    auto* fenetre = new QHBoxLayout(this);
    fenetre->addLayout(options);
    fenetre->addLayout(droite);
    // The window takes its layout's size and cannot be resized.
    fenetre->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
}

void ImpImpr::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    ChargerPapier();
    adjustSize();
    // The window is placed using its own size converted to twips.
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), services_.Etat.Espace.EspaceTravail);
}

void ImpImpr::Show1()
{
    Charger();
    NommerImprimantes();
    const int16_t taille = services_.Etat.Reglages.Menu_TexteT;
    // The main window's text size is used only when the list holds it. For example, 10 selects
    // index 6, while 3 or 13 leaves the current choice.
    if (taille >= TailleTexteMin && taille < TailleTexteMin + LdTxt->count())
        LdTxt->setCurrentIndex(taille - TailleTexteMin);
    AffExemple();
    services_.Afficheur.Afficher(*this);
}

void ImpImpr::AffExemple() { AffExemple2(); }

void ImpImpr::AppliquerStyle()
{
    // The CU and face-solder boxes apply only to the Normal style, and the face boxes also need
    // ChkSOL ticked.
    const bool normal = StyleN->isChecked();
    ChkCU1->setEnabled(normal);
    ChkCU2->setEnabled(normal);
    ChkSol1->setEnabled(normal && ChkSOL->isChecked());
    ChkSol2->setEnabled(normal && ChkSOL->isChecked());
    // Each face's rotation list and label are shown only while that face prints. For example,
    // Style2 hides Label2 and LdAngle and shows Label4 and LdAngle2.
    for (int face : {1, 2}) {
        const bool utilisee = FaceUtilisee(face);
        for (QWidget* w : {static_cast<QWidget*>(face == 1 ? LdAngle : LdAngle2),
                           static_cast<QWidget*>(face == 1 ? Label2 : Label4)}) {
            w->setEnabled(utilisee);
            w->setVisible(utilisee);
        }
    }
}

void ImpImpr::AppliquerTXT()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ChkTxtRef, ChkTxtValeur, Label3, LdTxt, ChkTxtF})
        w->setEnabled(ChkTXT->isChecked());
}

bool ImpImpr::FaceUtilisee(int face) const
{
    // The Normal style prints face 1 only, and Style12 prints both faces.
    if (face == 1)
        return StyleN->isChecked() || Style1->isChecked() || Style12->isChecked();
    return Style2->isChecked() || Style12->isChecked();
}

bool ImpImpr::FaceMiroir(int face) const { return face == 2; }

float ImpImpr::FacteurApercu() const
{
    // The max keeps an index of -1, meaning no selection, from indexing the table.
    return static_cast<float>(FacteursEchelles[static_cast<size_t>(std::max(LdZoom->currentIndex(), 0))]);
}

OptionsImplantation ImpImpr::OptionsFace(int face, float echelle) const
{
    const bool normal = StyleN->isChecked();
    OptionsImplantation o;
    o.ReglagesMenus = false;
    o.FondTransparent = !ChkTxtF->isChecked();
    // For example, index 3 gives a text size of 7.
    o.TailleTexte = static_cast<float>(TailleTexteMin + std::max(LdTxt->currentIndex(), 0));
    o.TxtRef = ChkTxtRef->isChecked();
    o.TxtValeur = ChkTxtValeur->isChecked();
    o.LayerSOL = ChkSOL->isChecked();
    o.LayerTXT = ChkTXT->isChecked();
    o.GrilleVisible = ChkGrille->isChecked();
    o.Echelle = echelle;
    o.Rotation = Rotation(face);
    // Colour printing is mode 1 and grey levels are mode 2.
    o.ModeCouleurImpr = ImpCoul->isChecked() ? 1 : 2;
    // Face 1 follows the boxes only in the Normal style; a real view forces its layers. Face 2
    // ignores the layer boxes entirely and is always a flipped real view.
    if (face == 1) {
        // A real view of face 1 shows the copper of face 2 through the board.
        o.LayerCU1 = normal && ChkCU1->isChecked();
        o.LayerCU2 = !normal || ChkCU2->isChecked();
        o.SolFace1 = !normal || ChkSol1->isChecked();
        o.SolFace2 = normal && ChkSol2->isChecked();
        o.PFlipY = false;
        o.VueReelle = normal ? 0 : 1;
    } else {
        o.LayerCU1 = true;
        o.LayerCU2 = false;
        o.SolFace1 = false;
        o.SolFace2 = true;
        o.PFlipY = true;
        o.VueReelle = 2;
    }
    return o;
}

void ImpImpr::ButAnnuler_Click() { Masquer(QString()); }

void ImpImpr::ButOK_Click()
{
    // The buttons stay disabled for the whole job and come back whether or not it printed. The
    // window hides only on success.
    DesactiverBoutons();
    imprimantes_.Choisir(ChoixImpr->currentIndex());
    const MesurePapier mesure = imprimantes_.Mesurer();
    const float facteur = FacteurApercu();
    // Twips per pixel summed over both axes gives the mean resolution, since 2880 is 1440 twips
    // per inch for each of the two axes. At 2.4 twips per pixel each way the sum is 4.8, so
    // pixelsParPouce is 600 and echelle is facteur × 0.6 pixels per thousandth of an inch.
    const auto twips = static_cast<float>(mesure.TwipsParPixelX + mesure.TwipsParPixelY);
    const float echelle = facteur * 2.88f / twips;
    const float pixelsParPouce = 2880 / twips;
    const bool imprime = Imprimer([&](ImpressionBandes& sortie, CircuitRendu& rendu) {
        if (FaceUtilisee(1)) {
            OptionsImplantation o = OptionsFace(1, echelle);
            ImprimerVue(PixelsPage(PosFace1X, pixelsParPouce), PixelsPage(PosFace1Y, pixelsParPouce), sortie, rendu,
                        o);
        }
        // This runs between the two faces whether or not face 1 was drawn.
        ViderBrouillon();
        if (FaceUtilisee(2)) {
            OptionsImplantation o = OptionsFace(2, echelle);
            ImprimerVue(PixelsPage(PosFace2X, pixelsParPouce), PixelsPage(PosFace2Y, pixelsParPouce), sortie, rendu,
                        o);
        }
    });
    ActiverBoutons();
    if (imprime)
        Masquer(QString());
}

/*
 * A dialog that saves the board as a picture, in one of three ways. "Copie d'écran" takes the
 * circuit window's current image as it is. The other two render the whole circuit into an image
 * prepared at the chosen scale. The constructor builds the controls, and the click handlers enable
 * or disable the dependent options. Options() gathers the choices into an OptionsImplantation for
 * DessinerImageCircuit. The copieEcran_ flag, set by ProduireImage only for a screen copy, tells
 * LibererImage to redraw the circuit window after the base class releases its image.
 */
#include "ui/output/Sauver_Gif.h"

#include "core/editor/FenetreCircuit.h"
#include "core/model/EtatApplication.h"
#include "core/output/ListesExport.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RenduImplantation.h"
#include "ui/common/CreerControle.h"
#include "ui/common/CoteFichiers.h"
#include "ui/render/ImageQt.h"
#include "ui/render/ImpressionQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const InfoEcran = "L'image contenue dans la fenêtre est enregistrée telle quelle";
const char* const InfoCircuit = "L'image est agrandie / rétrécie pour qu'elle corresponde à la taille du circuit. "
                                "Les paramètres d'affichage en cours sont utilisés.";
const char* const InfoCircuitParams =
    "L'image est agrandie / rétrécie pour qu'elle corresponde à la taille du circuit. Vous pouvez spécifier des "
    "paramètres d'affichage différents ci-dessous.";

// Builds a titled control; a tooltip is set only when info is non-null.
template <class Controle>
Controle* Creer(QWidget* parent, const char* nom, const char* texte, const char* info = nullptr)
{
    auto* controle = CreerControle<Controle>(parent, nom, QString::fromUtf8(texte));
    if (info)
        controle->setToolTip(QString::fromUtf8(info));
    return controle;
}

// Every layer and text option check box starts checked.
QCheckBox* Case(QWidget* parent, const char* nom, const char* texte)
{
    auto* c = Creer<QCheckBox>(parent, nom, texte);
    c->setChecked(true);
    return c;
}

} // namespace

// The three file filters go to the base dialog; the layout is fixed-size, so the window follows
// its contents.
Sauver_Gif::Sauver_Gif(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent)
    : ExportImage(services, {"*.*", "*.GIF", "*.BMP"}, parent), fenetre_(fenetre)
{
    setObjectName("Sauver_Gif");
    setWindowTitle("Sauver l'image au format GIF");

    FrameImage = Creer<QGroupBox>(this, "FrameImage", "Image à enregistrer :");
    ImageEcran = Creer<QRadioButton>(FrameImage, "ImageEcran", "Copie d'écran", InfoEcran);
    ImageCircuit = Creer<QRadioButton>(FrameImage, "ImageCircuit", "Circuit entier", InfoCircuit);
    ImageCircuit->setChecked(true);
    ImageCircuitParams = Creer<QRadioButton>(FrameImage, "ImageCircuitParams", "Circuit entier avec :", InfoCircuitParams);
    ChkCU1 = Case(FrameImage, "ChkCU1", "Layer CU1");
    ChkCU2 = Case(FrameImage, "ChkCU2", "Layer CU2");
    ChkSOL = Case(FrameImage, "ChkSOL", "Layer SOL");
    ChkTXT = Case(FrameImage, "ChkTXT", "Layer TXT");
    ChkSol1 = Case(FrameImage, "ChkSol1", "Face 1");
    ChkSol2 = Case(FrameImage, "ChkSol2", "Face 2");
    ChkTxtRef = Case(FrameImage, "ChkTxtRef", "Références");
    ChkTxtValeur = Case(FrameImage, "ChkTxtValeur", "Valeurs");
    Label1 = Creer<QLabel>(FrameImage, "Label1", "Taille :");
    LdTxt = CreerControle<QComboBox>(FrameImage, "LdTxt");
    // Item index is text size minus 4 (index 0 = 4, index 8 = 12); PreparerOuverture and Options
    // rely on this offset.
    for (int taille = 4; taille <= 12; ++taille)
        LdTxt->addItem(QString::number(taille));
    ChkTxtF = Case(FrameImage, "ChkTxtF", "Texte sur fond blanc");
    ChkGrille = Case(FrameImage, "ChkGrille", "Affichage de la grille");
    ChkZoom = CreerControle<QComboBox>(FrameImage, "ChkZoom");
    for (const char* entree : EntreesZoomExport)
        ChkZoom->addItem(entree);
    Label2 = Creer<QLabel>(FrameImage, "Label2", "Rotation :");
    ChkAngle = CreerControle<QComboBox>(FrameImage, "ChkAngle");
    for (const char* entree : EntreesRotationExport)
        ChkAngle->addItem(QString::fromUtf8(entree));
    FrameStyle = Creer<QGroupBox>(FrameImage, "FrameStyle", "Style :");
    StyleN = Creer<QRadioButton>(FrameStyle, "StyleN", "Normal", InfoEcran);
    StyleN->setChecked(true);
    Style1 = Creer<QRadioButton>(FrameStyle, "Style1", "Vue réelle Face 1", InfoCircuit);
    Style2 = Creer<QRadioButton>(FrameStyle, "Style2", "Vue réelle Face 2", InfoCircuitParams);

    auto* style = new QVBoxLayout(FrameStyle);
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(StyleN), static_cast<QWidget*>(Style1), static_cast<QWidget*>(Style2)})
        style->addWidget(w);
    auto* options = new QGridLayout(FrameImage);
    options->addWidget(ImageEcran, 0, 0, 1, 2);
    options->addWidget(ImageCircuit, 1, 0, 1, 2);
    options->addWidget(ImageCircuitParams, 2, 0, 1, 2);
    options->addWidget(ChkCU1, 3, 0);
    options->addWidget(ChkCU2, 3, 1);
    options->addWidget(ChkSOL, 4, 0);
    options->addWidget(ChkTXT, 4, 1);
    options->addWidget(ChkSol1, 5, 0);
    options->addWidget(ChkSol2, 5, 1);
    options->addWidget(ChkTxtRef, 6, 0);
    options->addWidget(ChkTxtValeur, 6, 1);
    options->addWidget(Label1, 7, 0);
    options->addWidget(LdTxt, 7, 1);
    options->addWidget(ChkTxtF, 8, 0, 1, 2);
    options->addWidget(ChkGrille, 9, 0, 1, 2);
    options->addWidget(ChkZoom, 10, 0, 1, 2);
    options->addWidget(Label2, 11, 0);
    options->addWidget(ChkAngle, 11, 1);
    options->addWidget(FrameStyle, 12, 0, 1, 2);

    QGridLayout* fichiers = DispositionFichiers();

    auto* fenetreLayout = new QHBoxLayout(this);
    fenetreLayout->addWidget(FrameImage);
    fenetreLayout->addLayout(fichiers, 1);
    fenetreLayout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ImageEcran, &QRadioButton::clicked, this, &Sauver_Gif::ImageEcran_Click);
    connect(ImageCircuit, &QRadioButton::clicked, this, &Sauver_Gif::ImageCircuit_Click);
    connect(ImageCircuitParams, &QRadioButton::clicked, this, &Sauver_Gif::ImageCircuitParams_Click);
    connect(ChkTXT, &QCheckBox::clicked, this, &Sauver_Gif::ChkTXT_Click);
    connect(ChkSOL, &QCheckBox::clicked, this, &Sauver_Gif::ChkSOL_Click);
    connect(Style1, &QRadioButton::clicked, this, &Sauver_Gif::Style1_Click);
    connect(Style2, &QRadioButton::clicked, this, &Sauver_Gif::Style2_Click);

    // The ActiverParametres(false) call below matches the default "Circuit entier" choice, which
    // uses the editor's settings and none of these options.
    ChkZoom->setCurrentIndex(ZoomExportDefaut);
    ChkAngle->setCurrentIndex(0);
    ActiverParametres(false);
}

Sauver_Gif::~Sauver_Gif() = default;

void Sauver_Gif::PreparerOuverture()
{
    // The stored text size is turned into an item index with the same offset, e.g. 10 gives index
    // 6.
    LdTxt->setCurrentIndex(Etat.Reglages.Menu_TexteT - 4);
}

// Enables or disables every option control at once, including the text and face sub-options that
// the other handlers may re-disable.
void Sauver_Gif::ActiverParametres(bool actifs)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ChkCU1, ChkCU2, ChkSOL, ChkTXT, ChkSol1, ChkSol2, ChkTxtRef,
                                                      ChkTxtValeur, ChkTxtF, Label1, LdTxt, ChkGrille, ChkZoom, Label2,
                                                      ChkAngle, FrameStyle, StyleN, Style1, Style2})
        w->setEnabled(actifs);
}

void Sauver_Gif::ImageEcran_Click() { ActiverParametres(false); }

void Sauver_Gif::ImageCircuit_Click() { ActiverParametres(false); }

// Enables the main options only, then lets the TXT and SOL handlers decide their dependents, so
// that, for example, an unchecked TXT keeps the text size and text choices greyed.
void Sauver_Gif::ImageCircuitParams_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ChkAngle, Label2, ChkCU1, ChkCU2, ChkSOL, ChkTXT, ChkGrille,
                                                      ChkZoom, FrameStyle, StyleN, Style1, Style2})
        w->setEnabled(true);
    ChkTXT_Click();
    ChkSOL_Click();
}

// The reference, value, white background and size choices only apply when the TXT layer is drawn.
void Sauver_Gif::ChkTXT_Click()
{
    const bool actif = ChkTXT->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ChkTxtRef, ChkTxtValeur, ChkTxtF, Label1, LdTxt})
        w->setEnabled(actif);
}

// Face 1 and Face 2 only apply when the SOL layer is drawn.
void Sauver_Gif::ChkSOL_Click()
{
    ChkSol1->setEnabled(ChkSOL->isChecked());
    ChkSol2->setEnabled(ChkSOL->isChecked());
}

// Preset for the face-1 real view: CU2 and SOL face 1 on, CU1 and face 2 off. setChecked does not
// emit clicked, so ChkSOL_Click is called by hand to refresh the face boxes.
void Sauver_Gif::Style1_Click()
{
    ChkCU1->setChecked(false);
    ChkCU2->setChecked(true);
    ChkSOL->setChecked(true);
    ChkSol1->setChecked(true);
    ChkSol2->setChecked(false);
    ChkSOL_Click();
}

// Mirror preset of Style1_Click for face 2: CU1 and SOL face 2 on, CU2 and face 1 off.
void Sauver_Gif::Style2_Click()
{
    ChkCU1->setChecked(true);
    ChkCU2->setChecked(false);
    ChkSOL->setChecked(true);
    ChkSol1->setChecked(false);
    ChkSol2->setChecked(true);
    ChkSOL_Click();
}

// Read whatever the picture kind, but ProduireImage only uses it when a circuit picture is asked
// for.
OptionsImplantation Sauver_Gif::Options() const
{
    OptionsImplantation o;
    // True only for "Circuit entier": the scale then comes from the screen, not from the zoom
    // list.
    o.ReglagesMenus = ImageCircuit->isChecked();
    o.FondTransparent = !ChkTxtF->isChecked();
    // Index back to size: index 4 gives 8.
    o.TailleTexte = static_cast<float>(LdTxt->currentIndex() + 4);
    o.TxtRef = ChkTxtRef->isChecked();
    o.TxtValeur = ChkTxtValeur->isChecked();
    o.LayerCU1 = ChkCU1->isChecked();
    o.LayerCU2 = ChkCU2->isChecked();
    o.LayerSOL = ChkSOL->isChecked();
    o.LayerTXT = ChkTXT->isChecked();
    o.GrilleVisible = ChkGrille->isChecked();
    // The size comes from the single-precision product, rounded later.
    o.Echelle = o.ReglagesMenus ? Etat.Vue.EchelleEcran
                                : Etat.Vue.EchelleBase * static_cast<float>(FacteurZoomExport(ChkZoom->currentIndex()));
    o.SolFace1 = ChkSol1->isChecked();
    o.SolFace2 = ChkSol2->isChecked();
    // Rotation index times 90: index 3 gives 270.
    o.Rotation = static_cast<int16_t>(ChkAngle->currentIndex() * 90);
    // Only the face-2 real view flips the picture vertically.
    o.PFlipY = Style2->isChecked();
    o.ModeCouleurImpr = 0;
    // "Circuit entier" shows the copper texts of both faces as the editor
    // does, whatever style was last chosen for the other picture.
    o.VueReelle = o.ReglagesMenus ? 0 : Style1->isChecked() ? 1 : Style2->isChecked() ? 2 : 0;
    return o;
}

QImage Sauver_Gif::ProduireImage()
{
    // The screen copy is the window's own image; if that image is not an ImageQt, an empty QImage
    // is returned.
    if (ImageEcran->isChecked()) {
        // Set before returning so LibererImage knows the window's image was handed out.
        copieEcran_ = true;
        auto* ecran = dynamic_cast<ImageQt*>(&fenetre_.ImageEcran());
        return ecran ? ecran->Image() : QImage();
    }
    OptionsImplantation options = Options();
    // The target image is sized from the same scale that Options() computed.
    ImageQt& image = PreparerImagePCB2(options.Echelle);
    CircuitRendu rendu = Rendu();
    DessinerImageCircuit(image, CederBoucleQt(), rendu, options);
    return image.Image();
}

// The base release runs first; the window is redrawn only after a screen copy, and the flag is
// cleared so the next circuit export does not redraw.
void Sauver_Gif::LibererImage()
{
    ExportImage::LibererImage();
    if (copieEcran_) {
        copieEcran_ = false;
        fenetre_.RedessinerCircuit();
    }
}

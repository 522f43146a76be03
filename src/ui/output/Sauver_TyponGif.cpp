/*
 * A dialog that saves one face's copper artwork as a picture. The constructor builds the option
 * frames, scroll bars and a three-box sample, then connects the controls. Scroll bars and
 * insolation buttons update their labels from language strings; those handlers and the engraving
 * and copper-text buttons end in AffExemple. AffExemple reads the options through Exemple() and
 * redraws the sample, showing the ground-plane gap and copper-text choices only with a ground
 * plane. Options() adds face, CMS, zoom and rotation to the sample's values for
 * DessinerTyponImage, which ProduireImage draws into an image prepared at that scale.
 */
#include "ui/output/Sauver_TyponGif.h"

#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "core/output/ListesExport.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/ExempleTypon.h"
#include "core/render/RenduTypon.h"
#include "ui/common/CreerControle.h"
#include "ui/common/OptionsExemple.h"
#include "ui/common/BoiteImage.h"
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
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The sample pictures' size in pixels.
constexpr int LargeurExemple = 149;
constexpr int HauteurExemple = 81;

// Same as a plain CreerControle, with the text converted from UTF-8.
template <class Controle>
Controle* Creer(QWidget* parent, const char* nom, const char* texte)
{
    return CreerControle<Controle>(parent, nom, QString::fromUtf8(texte));
}

// Frames get a bold title; PoliceNormale later resets their direct children to normal weight.
QGroupBox* Cadre(QWidget* parent, const char* nom, const char* titre)
{
    auto* cadre = Creer<QGroupBox>(parent, nom, titre);
    QFont gras = cadre->font();
    gras.setBold(true);
    cadre->setFont(gras);
    return cadre;
}

// A horizontal bar whose page step is 10, so a click in the trough moves the value by 10, e.g.
// from 100 to 110.
QScrollBar* Barre(QWidget* parent, const char* nom, int minimum, int maximum, int valeur)
{
    auto* barre = CreerControle<QScrollBar>(parent, nom, Qt::Horizontal);
    barre->setRange(minimum, maximum);
    barre->setPageStep(10);
    barre->setValue(valeur);
    return barre;
}

// A frame's own controls keep a normal weight: set explicitly, or they
// would inherit the frame's bold title font.
void PoliceNormale(QGroupBox* cadre)
{
    // Only direct children are reset, so this must run after all of a frame's controls are created
    // with the frame as parent.
    for (QWidget* w : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont police = w->font();
        police.setBold(false);
        w->setFont(police);
    }
}

} // namespace

Sauver_TyponGif::Sauver_TyponGif(const ServicesFenetres& services, QWidget* parent)
    : ExportImage(services, {"*.GIF", "*.BMP"}, parent)
{
    setObjectName("Sauver_TyponGif");
    setWindowTitle("Sauver les typons au format GIF");

    FrameExemple = Cadre(this, "FrameExemple", "EXEMPLE :");
    LblImp = Creer<QLabel>(FrameExemple, "LblImp", "Implantation (écran) :");
    LblCU1 = Creer<QLabel>(FrameExemple, "LblCU1", "Typon CU1 :");
    LblCU2 = Creer<QLabel>(FrameExemple, "LblCU2", "Typon CU2 :");
    auto exemple = new QVBoxLayout(FrameExemple);
    // The three arrays run in parallel: index i pairs a sample box pointer, its object name and
    // its caption label.
    BoiteImage** boites[] = {&TexImp, &TexCU1, &TexCU2};
    const char* noms[] = {"TexImp", "TexCU1", "TexCU2"};
    QLabel* etiquettes[] = {LblImp, LblCU1, LblCU2};
    for (int i = 0; i < 3; ++i) {
        *boites[i] = CreerControle<BoiteImage>(FrameExemple, noms[i]);
        (*boites[i])->Placer(QRect(0, 0, LargeurExemple, HauteurExemple));
        (*boites[i])->setFixedSize(LargeurExemple, HauteurExemple);
        // Each caption sits above its fixed 149 by 81 sample box.
        exemple->addWidget(etiquettes[i]);
        exemple->addWidget(*boites[i]);
    }

    FrameInsolation = Cadre(this, "FrameInsolation", "INSOLATION :");
    TypNonInverse = Creer<QRadioButton>(FrameInsolation, "TypNonInverse", "Non inversé");
    TypNonInverse->setChecked(true);
    TypInverse = Creer<QRadioButton>(FrameInsolation, "TypInverse", "Inversé (miroir)");
    LblInsolation = Creer<QLabel>(FrameInsolation, "LblInsolation",
                                  "La face imprimé du typon sera placée contre le circuit imprimé.");
    LblInsolation->setWordWrap(true);
    auto* insolation = new QVBoxLayout(FrameInsolation);
    insolation->addWidget(TypNonInverse);
    insolation->addWidget(TypInverse);
    insolation->addWidget(LblInsolation);

    FrameTypon = Cadre(this, "FrameTypon", "TYPON :");
    TypFace1 = Creer<QRadioButton>(FrameTypon, "TypFace1", "Face 1");
    TypFace1->setChecked(true);
    TypFace2 = Creer<QRadioButton>(FrameTypon, "TypFace2", "Face 2");
    auto* typon = new QHBoxLayout(FrameTypon);
    typon->addWidget(TypFace1);
    typon->addWidget(TypFace2);

    Label2 = Creer<QLabel>(this, "Label2", "Zoom :");
    ChkZoom = CreerControle<QComboBox>(this, "ChkZoom");
    for (const char* entree : EntreesZoomExport)
        ChkZoom->addItem(entree);
    LabelCoeff = Creer<QLabel>(this, "LabelCoeff", "Coeff. épaisseur pastille : 100 %");
    // Pad thickness 50 to 200 percent, starting at 100 to match the label text.
    TypCoeff = Barre(this, "TypCoeff", 50, 200, 100);
    LabelCoeffPiste = Creer<QLabel>(this, "LabelCoeffPiste", "Coeff. épaisseur piste : 100 %");
    TypCoeffPiste = Barre(this, "TypCoeffPiste", 50, 200, 100);
    CmsJamaisTroue = Creer<QCheckBox>(this, "CmsJamaisTroue", "Pastilles CMS jamais percées");
    CmsJamaisTroue->setToolTip(QString::fromUtf8(
        "Les pastilles des composants en face CMS seront imprimées sans trou même si le type de composant "
        "comportait des pastilles percées."));
    Label7 = Creer<QLabel>(this, "Label7", "Rotation :");
    ChkAngle = CreerControle<QComboBox>(this, "ChkAngle");
    for (const char* entree : EntreesRotationExport)
        ChkAngle->addItem(QString::fromUtf8(entree));

    FrameGravure = Cadre(this, "FrameGravure", "GRAVURE :");
    GravureNormale = Creer<QRadioButton>(FrameGravure, "GravureNormale", "Normale");
    GravureNormale->setChecked(true);
    GravureMasse = Creer<QRadioButton>(FrameGravure, "GravureMasse", "Avec plan de masse");
    GravureAnglaise = Creer<QRadioButton>(FrameGravure, "GravureAnglaise", "A l'anglaise");
    LblEcartPlanMasse = Creer<QLabel>(FrameGravure, "LblEcartPlanMasse", "Ecart plan de masse : 20 mil");
    // Ground-plane gap 10 to 50 mil, starting at 20 to match the label text.
    TypEcartPlanMasse = Barre(FrameGravure, "TypEcartPlanMasse", 10, 50, 20);
    auto* gravure = new QVBoxLayout(FrameGravure);
    for (QWidget* w : std::initializer_list<QWidget*>{GravureNormale, GravureMasse, GravureAnglaise,
                                                      LblEcartPlanMasse, TypEcartPlanMasse})
        gravure->addWidget(w);


    FrameTexteCU = Cadre(this, "FrameTexteCU", "Textes cuivres :");
    TxtCUNormal = Creer<QRadioButton>(FrameTexteCU, "TxtCUNormal", "Texte normal");
    TxtCUNormal->setChecked(true);
    TxtCUNegatif = Creer<QRadioButton>(FrameTexteCU, "TxtCUNegatif", "Texte en négatif");
    auto* textes = new QHBoxLayout(FrameTexteCU);
    textes->addWidget(TxtCUNormal);
    textes->addWidget(TxtCUNegatif);
    // The window keeps its size when the ground-plane choices show or hide.
    for (QWidget* w : std::initializer_list<QWidget*>{LblEcartPlanMasse, TypEcartPlanMasse, FrameTexteCU}) {
        QSizePolicy politique = w->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politique);
    }
    // Runs after every frame is filled, so each control created above gets its normal weight.
    for (QGroupBox* cadre : {FrameExemple, FrameInsolation, FrameTypon, FrameGravure, FrameTexteCU})
        PoliceNormale(cadre);

    // Grid and right column have no parent yet; they are adopted when added to the top row below.
    auto* options = new QGridLayout;
    options->addWidget(FrameTypon, 0, 0, 1, 2);
    options->addWidget(Label2, 1, 0);
    options->addWidget(ChkZoom, 1, 1);
    options->addWidget(Label7, 2, 0);
    options->addWidget(ChkAngle, 2, 1);
    options->addWidget(LabelCoeff, 3, 0, 1, 2);
    options->addWidget(TypCoeff, 4, 0, 1, 2);
    options->addWidget(LabelCoeffPiste, 5, 0, 1, 2);
    options->addWidget(TypCoeffPiste, 6, 0, 1, 2);
    options->addWidget(CmsJamaisTroue, 7, 0, 1, 2);
    options->addWidget(FrameInsolation, 8, 0, 1, 2);
    auto* droite = new QVBoxLayout;
    droite->addWidget(FrameGravure);
    droite->addWidget(FrameTexteCU);
    droite->addStretch(1);

    QGridLayout* fichiers = DispositionFichiers();

    // Options, engraving and sample side by side, the file side below, so
    // that the window fits a small screen.
    auto* haut = new QHBoxLayout;
    haut->addLayout(options);
    haut->addLayout(droite);
    haut->addWidget(FrameExemple, 0, Qt::AlignTop);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addLayout(haut);
    fenetre->addLayout(fichiers);
    fenetre->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the bars' initial setValue, so construction triggers no handler and no
    // sample is drawn before Form_Load.
    connect(TypCoeff, &QScrollBar::valueChanged, this, &Sauver_TyponGif::TypCoeff_Change);
    connect(TypCoeffPiste, &QScrollBar::valueChanged, this, &Sauver_TyponGif::TypCoeffPiste_Change);
    connect(TypEcartPlanMasse, &QScrollBar::valueChanged, this, &Sauver_TyponGif::TypEcartPlanMasse_Change);
    connect(TypInverse, &QRadioButton::clicked, this, &Sauver_TyponGif::TypInverse_Click);
    connect(TypNonInverse, &QRadioButton::clicked, this, &Sauver_TyponGif::TypNonInverse_Click);
    // These choices change no label, only the sample and the plane controls' visibility.
    for (QRadioButton* option : {GravureNormale, GravureMasse, GravureAnglaise, TxtCUNormal, TxtCUNegatif})
        connect(option, &QRadioButton::clicked, this, &Sauver_TyponGif::AffExemple);

    // The zoom list starts on the shared default entry and the rotation on its first entry.
    ChkZoom->setCurrentIndex(ZoomExportDefaut);
    ChkAngle->setCurrentIndex(0);
}

Sauver_TyponGif::~Sauver_TyponGif() = default;

// The base load runs first, then the sample is drawn and the ground-plane controls are hidden
// unless a plane is chosen.
void Sauver_TyponGif::Form_Load()
{
    ExportImage::Form_Load();
    AffExemple();
}

namespace {

// Joins the translated label, the value and the unit, e.g. a value of 120 with " %" gives "<label>
// 120 %".
QString Etiquette(const Langue& langue, const char* cle, int valeur, const char* unite)
{
    return QString::fromStdString(langue.MessageLangue("TypImpr", cle) + " " + std::to_string(valeur) + unite);
}

} // namespace

void Sauver_TyponGif::TypCoeff_Change()
{
    LabelCoeff->setText(Etiquette(Etat.Langue, "LabelCoeffPast", TypCoeff->value(), " %"));
    AffExemple();
}

void Sauver_TyponGif::TypCoeffPiste_Change()
{
    LabelCoeffPiste->setText(Etiquette(Etat.Langue, "LabelCoeffPiste", TypCoeffPiste->value(), " %"));
    AffExemple();
}

void Sauver_TyponGif::TypEcartPlanMasse_Change()
{
    LblEcartPlanMasse->setText(Etiquette(Etat.Langue, "LblEcartPlanMasse", TypEcartPlanMasse->value(), " mil"));
    AffExemple();
}

// Both insolation handlers replace the explanatory text with the translated message for the chosen
// direction.
void Sauver_TyponGif::TypInverse_Click()
{
    LblInsolation->setText(QString::fromStdString(Etat.Langue.MessageLangue("TypImpr", "TypInverseMsg")));
    AffExemple();
}

void Sauver_TyponGif::TypNonInverse_Click()
{
    LblInsolation->setText(QString::fromStdString(Etat.Langue.MessageLangue("TypImpr", "TypNonInverseMsg")));
    AffExemple();
}

// The slider and button states are read by LireOptionsExemple, so the sample and the saved picture
// share one reading.
ExempleTypon Sauver_TyponGif::Exemple() const
{
    return LireOptionsExemple(
        {*TypCoeff, *TypCoeffPiste, *TypEcartPlanMasse, *GravureMasse, *GravureAnglaise, *TypInverse, *TxtCUNegatif});
}

// The sample is drawn with the normal colours into the three boxes' images.
void Sauver_TyponGif::AffExemple()
{
    const ExempleTypon e = Exemple();
    e.Dessiner(Etat.Couleurs.CouleursNormal, TexImp->Image(), TexCU1->Image(), TexCU2->Image());
    const bool planMasse = e.PlanMasse();
    for (QWidget* w : std::initializer_list<QWidget*>{LblEcartPlanMasse, TypEcartPlanMasse, FrameTexteCU,
                                                      TxtCUNormal, TxtCUNegatif}) {
        // Hidden controls keep their space (see the size policy set in the constructor), so the
        // window does not jump.
        w->setVisible(planMasse);
        w->setEnabled(planMasse);
    }
}

// Zoom and rotation follow the same index rules as the GIF export.
OptionsTypon Sauver_TyponGif::Options() const
{
    const ExempleTypon e = Exemple();
    OptionsTypon o;
    // Face 1 gives layer 1, face 2 layer 2.
    o.Cu = TypFace1->isChecked() ? 1 : 2;
    // Face 2 is drawn mirrored unless the film is turned, face 1 only then.
    o.Inverse = (o.Cu == 2) != e.Inverse;
    o.CmsMode = CmsJamaisTroue->isChecked();
    o.Echelle = static_cast<double>(Etat.Vue.EchelleBase) * FacteurZoomExport(ChkZoom->currentIndex());
    // Percent to factor: 150 gives 1.5.
    o.CoefPastille = e.CoeffPastille / 100.0;
    o.CoefPiste = e.CoeffPiste / 100.0;
    o.ModeGravure = e.ModeGravure;
    // Twice the gap: 20 mil gives 40.
    o.EpaisseurPM = static_cast<int16_t>(2 * e.EcartPlanMasse);
    // Passed whatever the engraving: the renderer applies it with a plane only.
    o.TexteNegatif = e.TexteNegatif;
    o.Rotation = static_cast<int16_t>(ChkAngle->currentIndex() * 90);
    return o;
}

// The image is prepared at the scale from Options() before the artwork is drawn into it.
QImage Sauver_TyponGif::ProduireImage()
{
    const OptionsTypon options = Options();
    ImageQt& image = PreparerImagePCB2(options.Echelle);
    CircuitRendu rendu = Rendu();
    DessinerTyponImage(image, CederBoucleQt(), rendu, options);
    return image.Image();
}


/*
 * Builds and drives the two-step dialog that prints the copper artworks of one or both faces.
 * CreerControles lays out step 1 in Setup_1: faces, scale, artwork options, printer and a live
 * sample. It lays out step 2 in Setup_2: paper preview and rotations. It wires each option to
 * AffExemple or AffExemple2 so the pictures follow the controls. Etape holds the current step,
 * AllerEtape shows that step's page and button texts, and OK and Cancel read Etape to move
 * forward, go back, print or close. On printing, OptionsFace turns the controls into an
 * OptionsTypon per face, and ImprimerFace draws each chosen face into the one job that Imprimer
 * runs.
 */
#include "ui/output/TypImpr.h"

#include "core/model/EtatApplication.h"
#include "core/output/EchellesImpression.h"
#include "core/render/ExempleTypon.h"
#include "core/render/RenduTypon.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Imprimantes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteExemple.h"
#include "ui/common/OptionsExemple.h"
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
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A horizontal bar over min..max starting at valeur; clicks in the trough move it by 10 and the
// arrows by 1.
QScrollBar* Barre(QWidget* parent, const char* nom, int min, int max, int valeur)
{
    auto* barre = CreerControle<QScrollBar>(parent, nom, Qt::Horizontal);
    barre->setRange(min, max);
    barre->setPageStep(10);
    barre->setSingleStep(1);
    barre->setValue(valeur);
    return barre;
}

// The length is passed along, so the view needs no terminating zero.
QString Texte(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

} // namespace

// ImprimerFace starts as ImprimerTypon and may be replaced afterwards; every widget exists once
// the constructor returns, and the slots and other methods dereference them without checks.
TypImpr::TypImpr(const ServicesFenetres& services, QWidget* parent)
    : DialogueImpression(services, parent), ImprimerFace(ImprimerTypon)
{
    setObjectName("TypImpr");
    setWindowTitle("Imprimer Typon(s)");
    CreerControles();
}

void TypImpr::CreerControles()
{
    // Step 1's page: its grid puts the face, scale, coefficient, printer and insolation rows in
    // columns 0 and 1, with the engraving and sample boxes beside them.
    Setup_1 = CreerControle<QWidget>(this, "Setup_1");
    auto* options = new QGridLayout(Setup_1);
    TypFace1 = CreerControle<QCheckBox>(Setup_1, "TypFace1", "Typon CU1");
    TypFace1->setChecked(true);
    TypFace2 = CreerControle<QCheckBox>(Setup_1, "TypFace2", "Typon CU2");
    TypEch = CreerControle<QComboBox>(Setup_1, "TypEch");
    for (std::string_view texte : TextesEchelles)
        TypEch->addItem(Texte(texte));
    // Set here and again in Form_Load, so each load starts at the default scale.
    TypEch->setCurrentIndex(EchelleParDefaut);
    // Percentages from 50 to 200, where 100 keeps the size unchanged; OptionsFace divides them by
    // 100.
    TypCoeff = Barre(Setup_1, "TypCoeff", 50, 200, 100);
    TypCoeffPiste = Barre(Setup_1, "TypCoeffPiste", 50, 200, 100);
    LabelCoeff = CreerControle<QLabel>(Setup_1, "LabelCoeff");
    LabelCoeffPiste = CreerControle<QLabel>(Setup_1, "LabelCoeffPiste");
    CmsJamaisTroue = CreerControle<QCheckBox>(Setup_1, "CmsJamaisTroue", "Pastilles CMS jamais percées");
    CmsJamaisTroue->setToolTip("Les pastilles des composants en face CMS seront imprimées sans trou même si le type "
                               "de composant comportait des pastilles percées.");
    auto* labelImpr = CreerControle<QLabel>(Setup_1, "LabelImpr", "Imprimante :");
    // ChoixImpr is not one of this class's fields; reparenting it into Setup_1 makes it hide and
    // disable with step 1.
    ChoixImpr->setParent(Setup_1);

    auto* insolation = CreerControle<QGroupBox>(Setup_1, "FrameInsolation", "INSOLATION :");
    auto* li = new QVBoxLayout(insolation);
    TypNonInverse = CreerControle<QRadioButton>(insolation, "TypNonInverse", "Non inversé");
    TypNonInverse->setChecked(true);
    TypInverse = CreerControle<QRadioButton>(insolation, "TypInverse", "Inversé (face 1 en miroir)");
    LblInsolation = CreerControle<QLabel>(insolation, "LblInsolation",
                                          "La face imprimé du typon sera placée contre le circuit imprimé.");
    LblInsolation->setWordWrap(true);
    li->addWidget(TypNonInverse);
    li->addWidget(TypInverse);
    li->addWidget(LblInsolation);

    auto* gravure = CreerControle<QGroupBox>(Setup_1, "FrameGravure", "GRAVURE :");
    auto* lg = new QVBoxLayout(gravure);
    GravureNormale = CreerControle<QRadioButton>(gravure, "GravureNormale", "Normale");
    GravureNormale->setChecked(true);
    GravureMasse = CreerControle<QRadioButton>(gravure, "GravureMasse", "Avec plan de masse");
    GravureAnglaise = CreerControle<QRadioButton>(gravure, "GravureAnglaise", "A l'anglaise");
    // Gap for the ground plane, from 10 to 50 in the unit LblEcartPlanMasse shows; OptionsFace
    // passes twice the value.
    TypEcartPlanMasse = Barre(gravure, "TypEcartPlanMasse", 10, 50, 20);
    LblEcartPlanMasse = CreerControle<QLabel>(gravure, "LblEcartPlanMasse");
    Frame1 = CreerControle<QGroupBox>(gravure, "Frame1", "Textes cuivres :");
    Frame1->setFlat(true);
    auto* lt = new QVBoxLayout(Frame1);
    TxtCUNormal = CreerControle<QRadioButton>(Frame1, "TxtCUNormal", "Texte normal");
    TxtCUNormal->setChecked(true);
    TxtCUNegatif = CreerControle<QRadioButton>(Frame1, "TxtCUNegatif", "Texte en négatif");
    lt->addWidget(TxtCUNormal);
    lt->addWidget(TxtCUNegatif);
    // Of these six, AffExemple later shows or hides the spacing bar, its label and the text box
    // according to the ground-plane choice; the three mode buttons always stay.
    for (QWidget* w : std::initializer_list<QWidget*>{GravureNormale, GravureMasse, GravureAnglaise,
                                                      LblEcartPlanMasse, TypEcartPlanMasse, Frame1}) {
        GarderPlace(*w);
        lg->addWidget(w);
    }
    lg->addStretch();

    auto* exemple = CreerControle<QGroupBox>(Setup_1, "FrameExemple", "EXEMPLE :");
    auto* le = new QVBoxLayout(exemple);
    TexImp = CreerBoiteExemple(exemple, "TexImp");
    TexCU1 = CreerBoiteExemple(exemple, "TexCU1");
    TexCU2 = CreerBoiteExemple(exemple, "TexCU2");
    const std::pair<const char*, const char*> legendes[] = {
        {"LabelTexImp", "Implantation (écran) :"}, {"LabelTexCU1", "Typon CU1 :"}, {"LabelTexCU2", "Typon CU2 :"}};
    BoiteImage* images[] = {TexImp, TexCU1, TexCU2};
    // legendes and images are matched by index, each caption placed above its picture.
    for (int i = 0; i < 3; ++i) {
        le->addWidget(CreerControle<QLabel>(exemple, legendes[i].first, legendes[i].second));
        le->addWidget(images[i]);
    }

    // ligne counts rows as they fill: addWidget with ligne++ places on the current row and then
    // moves on, so each pair of controls shares one row.
    int ligne = 0;
    options->addWidget(TypFace1, ligne, 0);
    options->addWidget(TypFace2, ligne++, 1);
    options->addWidget(CreerControle<QLabel>(Setup_1, "LabelEch", "Echelle :"), ligne, 0);
    options->addWidget(TypEch, ligne++, 1);
    options->addWidget(LabelCoeff, ligne++, 0, 1, 2);
    options->addWidget(TypCoeff, ligne++, 0, 1, 2);
    options->addWidget(LabelCoeffPiste, ligne++, 0, 1, 2);
    options->addWidget(TypCoeffPiste, ligne++, 0, 1, 2);
    options->addWidget(CmsJamaisTroue, ligne++, 0, 1, 2);
    options->addWidget(labelImpr, ligne, 0);
    options->addWidget(ChoixImpr, ligne++, 1);
    options->addWidget(insolation, ligne++, 0, 1, 2);
    // With ligne now one past the last row, the engraving and sample boxes span every row in
    // columns 2 and 3.
    options->addWidget(gravure, 0, 2, ligne, 1);
    options->addWidget(exemple, 0, 3, ligne, 1);
    // The empty row below the last takes any spare height, so the rows above stay packed at the
    // top.
    options->setRowStretch(ligne, 1);

    Setup_2 = CreerControle<QWidget>(this, "Setup_2");
    auto* papier = new QGridLayout(Setup_2);
    // ImagePapier, LdAngle and LdAngle2 are likewise not fields of this class and move onto step
    // 2's page.
    ImagePapier->setParent(Setup_2);
    Label7 = CreerControle<QLabel>(Setup_2, "Label7", "Rotation :");
    Label8 = CreerControle<QLabel>(Setup_2, "Label8", "Rotation F2 :");
    GarderPlace(*Label7);
    GarderPlace(*Label8);
    LdAngle->setParent(Setup_2);
    LdAngle2->setParent(Setup_2);
    papier->addWidget(ImagePapier, 0, 0, 1, 4, Qt::AlignCenter);
    papier->addWidget(Label7, 1, 0);
    papier->addWidget(LdAngle, 1, 1);
    papier->addWidget(Label8, 1, 2);
    papier->addWidget(LdAngle2, 1, 3);
    // Row 0 reserves the preview's greatest height, so the page keeps one size whatever the
    // preview currently shows.
    papier->setRowMinimumHeight(0, ApercuPapier::HauteurPapierMax);
    papier->setColumnMinimumWidth(0, 10);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButAnnuler);
    boutons->addWidget(ButOK);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(Setup_1);
    fenetre->addWidget(Setup_2);
    fenetre->addLayout(boutons);
    // A fixed-size layout makes the dialog take its size hint, so it resizes itself when
    // AllerEtape swaps the pages.
    fenetre->setSizeConstraint(QLayout::SetFixedSize);
    // Step 1 shows first; from then on AllerEtape toggles both pages.
    Setup_2->hide();

    // Each bar's value feeds a label and the sample, so both are refreshed on every change.
    for (QScrollBar* barre : {TypCoeff, TypCoeffPiste, TypEcartPlanMasse})
        connect(barre, &QScrollBar::valueChanged, this, [this] {
            AfficherLabels();
            AffExemple();
        });
    // The explanation under the insolation buttons becomes the language table's message for the
    // chosen direction, then the sample is redrawn with or without the mirror.
    connect(TypInverse, &QRadioButton::clicked, this, [this] {
        LblInsolation->setText(QString::fromStdString(services_.Etat.Langue.MessageLangue("TypImpr", "TypInverseMsg")));
        AffExemple();
    });
    connect(TypNonInverse, &QRadioButton::clicked, this, [this] {
        LblInsolation->setText(
            QString::fromStdString(services_.Etat.Langue.MessageLangue("TypImpr", "TypNonInverseMsg")));
        AffExemple();
    });
    // Only the user's clicks redraw the sample here, since clicked is not emitted when setChecked
    // changes a button; Actu redraws it explicitly.
    for (QRadioButton* option : {GravureNormale, GravureMasse, GravureAnglaise, TxtCUNormal, TxtCUNegatif})
        connect(option, &QRadioButton::clicked, this, [this] { AffExemple(); });
    // The rotation lists affect only the paper preview, which AffExemple2 redraws.
    for (QComboBox* liste : {LdAngle, LdAngle2})
        connect(liste, &QComboBox::currentIndexChanged, this, [this] { AffExemple2(); });
    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
}

void TypImpr::Form_Load()
{
    // Translating first and then resizing to the layout's hint lets PlacerFenetre place the window
    // at its translated size, given in twips.
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    TypEch->setCurrentIndex(EchelleParDefaut);
    Etape = 1;
    ChargerPapier();
    adjustSize();
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), services_.Etat.Espace.EspaceTravail);
}

void TypImpr::Show1()
{
    Charger();
    NommerImprimantes();
    // Etape is reset before Actu because Actu shows whichever step Etape names.
    Etape = 1;
    Actu();
    services_.Afficheur.Afficher(*this);
}

void TypImpr::Actu()
{
    // Translation comes first so that AllerEtape's step-dependent button texts and AfficherLabels'
    // numbered labels replace whatever it set on those controls.
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    AllerEtape(Etape);
    AffExemple();
    AfficherLabels();
}

void TypImpr::AfficherLabels()
{
    const Langue& langue = services_.Etat.Langue;
    // Each label is its translated message, a space, the value and the unit: a coefficient bar at
    // 120 reads as the message followed by " 120 %".
    const auto texte = [](const std::string& cle, int valeur, const char* unite) {
        return QString::fromStdString(cle) + " " + QString::number(valeur) + unite;
    };
    LabelCoeff->setText(texte(langue.MessageLangue("TypImpr", "LabelCoeffPast"), TypCoeff->value(), " %"));
    LabelCoeffPiste->setText(texte(langue.MessageLangue("TypImpr", "LabelCoeffPiste"), TypCoeffPiste->value(), " %"));
    LblEcartPlanMasse->setText(
        texte(langue.MessageLangue("TypImpr", "LblEcartPlanMasse"), TypEcartPlanMasse->value(), " mil"));
}

void TypImpr::AffExemple()
{
    // The sample reads the same bars and buttons as the printed faces and draws the screen layout
    // and both copper faces in the normal colours.
    const ExempleTypon exemple = LireOptionsExemple(
        {*TypCoeff, *TypCoeffPiste, *TypEcartPlanMasse, *GravureMasse, *GravureAnglaise, *TypInverse, *TxtCUNegatif});
    exemple.Dessiner(services_.Etat.Couleurs.CouleursNormal, TexImp->Image(), TexCU1->Image(), TexCU2->Image());

    // The ground-plane controls are shown and enabled only in that mode, and Frame1's text buttons
    // go with them.
    const bool planMasse = exemple.PlanMasse();
    for (QWidget* w : std::initializer_list<QWidget*>{TypEcartPlanMasse, LblEcartPlanMasse, Frame1, TxtCUNegatif,
                                                      TxtCUNormal})
        w->setVisible(planMasse);
    for (QWidget* w : std::initializer_list<QWidget*>{TypEcartPlanMasse, TxtCUNegatif, TxtCUNormal})
        w->setEnabled(planMasse);
}

void TypImpr::AllerEtape(int16_t etape)
{
    const Langue& langue = services_.Etat.Langue;
    // Both pages are shown and enabled by the same test, so any etape other than 1 or 2 shows
    // neither.
    Setup_1->setVisible(etape == 1);
    Setup_1->setEnabled(etape == 1);
    Setup_2->setVisible(etape == 2);
    Setup_2->setEnabled(etape == 2);
    if (etape == 2) {
        // On step 2 a face's rotation list and its caption appear only if that face is ticked.
        LdAngle->setEnabled(TypFace1->isChecked());
        LdAngle->setVisible(TypFace1->isChecked());
        Label7->setEnabled(TypFace1->isChecked());
        Label7->setVisible(TypFace1->isChecked());
        LdAngle2->setEnabled(TypFace2->isChecked());
        LdAngle2->setVisible(TypFace2->isChecked());
        Label8->setEnabled(TypFace2->isChecked());
        Label8->setVisible(TypFace2->isChecked());
        // Step 2's buttons read Previous and OK, step 1's Cancel and Next; ButOK_Click and
        // ButAnnuler_Click branch on Etape in the same way.
        ButAnnuler->setText(QString::fromStdString(langue.MessageLangue("TypImpr", "BtPrecedent")));
        ButOK->setText(QString::fromStdString(langue.MessageLangue("TypImpr", "BtOK")));
        AffExemple2();
    } else {
        ButAnnuler->setText(QString::fromStdString(langue.MessageLangue("TypImpr", "BtAnnuler")));
        ButOK->setText(QString::fromStdString(langue.MessageLangue("TypImpr", "BtSuivant")));
    }
    Etape = etape;
}

// Face 1 reads TypFace1; any other number reads TypFace2.
bool TypImpr::FaceUtilisee(int face) const { return (face == 1 ? TypFace1 : TypFace2)->isChecked(); }

// Face 1 is mirrored when Inversé is chosen and face 2 when Non inversé is, so in either mode one
// of the two faces comes out mirrored.
bool TypImpr::FaceMiroir(int face) const { return (face == 1 ? TypInverse : TypNonInverse)->isChecked(); }

float TypImpr::FacteurApercu() const
{
    // currentIndex is -1 when nothing is selected; clamping to 0 falls back to the first scale's
    // factor.
    return static_cast<float>(FacteursEchelles[static_cast<size_t>(std::max(TypEch->currentIndex(), 0))]);
}

OptionsTypon TypImpr::OptionsFace(int16_t face, double echelle) const
{
    OptionsTypon options;
    options.Cu = face;
    options.Inverse = FaceMiroir(face);
    options.CmsMode = CmsJamaisTroue->isChecked();
    options.Echelle = echelle;
    // A bar at 150 gives a coefficient of 1.5.
    options.CoefPastille = TypCoeff->value() / 100.0;
    options.CoefPiste = TypCoeffPiste->value() / 100.0;
    // Ground plane takes precedence over the English style, and with neither chosen the engraving
    // is normal.
    options.ModeGravure = GravureMasse->isChecked()     ? OptionsTypon::GravurePlanMasse
                          : GravureAnglaise->isChecked() ? OptionsTypon::GravureAnglaise
                                                         : OptionsTypon::GravureNormale;
    // Twice the gap bar's value: the default 20 gives 40.
    options.EpaisseurPM = static_cast<int16_t>(2 * TypEcartPlanMasse->value());
    options.TexteNegatif = TxtCUNegatif->isChecked();
    options.Rotation = Rotation(face);
    return options;
}

void TypImpr::ButAnnuler_Click()
{
    // On step 2 Cancel goes back to step 1; on step 1 it closes the dialog with an empty message.
    if (Etape == 2)
        AllerEtape(1);
    else
        Masquer(QString());
}

void TypImpr::ButOK_Click()
{
    // On step 1, OK only moves on to step 2.
    if (Etape == 1) {
        AllerEtape(2);
        return;
    }
    // The buttons stay disabled during printing and are enabled again on each way out below.
    DesactiverBoutons();
    // The printer is selected before the check below, so even a job with no face keeps the chosen
    // printer.
    imprimantes_.Choisir(ChoixImpr->currentIndex());
    // With no face ticked nothing is printed and the dialog stays open on step 2.
    if (!TypFace1->isChecked() && !TypFace2->isChecked()) {
        ActiverBoutons();
        return;
    }
    const MesurePapier mesure = imprimantes_.Mesurer();
    const double facteur = FacteursEchelles[static_cast<size_t>(std::max(TypEch->currentIndex(), 0))];
    // (tx + ty) / 2 is the average twips per pixel, and at 1440 twips per inch pixelsParPouce is
    // 2880 / (tx + ty). echelle is the scale factor times the pixels per thousandth of an inch: at
    // 2.4 twips per pixel on each axis, that is 600 pixels per inch and echelle = factor × 0.6.
    const double echelle = facteur * 2.88 / (mesure.TwipsParPixelX + mesure.TwipsParPixelY);
    const double pixelsParPouce = 2880 / (mesure.TwipsParPixelX + mesure.TwipsParPixelY);
    const bool imprime = Imprimer([&](ImpressionBandes& sortie, CircuitRendu& rendu) {
        if (TypFace1->isChecked())
            ImprimerFace(PixelsPage(PosFace1X, pixelsParPouce), PixelsPage(PosFace1Y, pixelsParPouce), sortie,
                         rendu, OptionsFace(1, echelle));
        // ViderBrouillon runs between the faces whether or not face 1 was printed.
        ViderBrouillon();
        if (TypFace2->isChecked())
            ImprimerFace(PixelsPage(PosFace2X, pixelsParPouce), PixelsPage(PosFace2Y, pixelsParPouce), sortie,
                         rendu, OptionsFace(2, echelle));
    });
    // The dialog closes only when Imprimer reports the job printed; otherwise it stays on step 2.
    ActiverBoutons();
    if (imprime)
        Masquer(QString());
}

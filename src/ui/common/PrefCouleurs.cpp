/*
 * Edits the board window's display colours, its base zoom and two grid steps in a modal dialog.
 * Show1 loads the current values into the swatch grid, the RGB sliders and the step boxes, and
 * keeps copies of them. Clicking a swatch selects it and sets the sliders; moving a slider
 * repaints the selected swatch and its entry in couleurs_. Aperçu and OK write couleurs_ and the
 * zoom into the application state and ask the board window to refresh, while each grid-step check
 * button writes its step into the state at once. Annuler restores the copies and applies them,
 * which also undoes a preview.
 */
#include "ui/common/PrefCouleurs.h"

#include "core/editor/FenetreCircuit.h"
#include "core/editor/PrefAffichage.h"
#include "core/editor/TexteSimple.h"
#include "core/language/Couleur.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Window layout, twips.
constexpr int TailleNuance = 375;
constexpr int MargeCarre = 60;
constexpr int XNuances = 4080;
constexpr int PasColonne = 720;
// Swatch positions are XNuances + column × PasColonne and YNuances + row × PasLigne: column 2, row
// 1 lands at (5520, 1020) twips.
constexpr int YNuances = 480;
constexpr int NombreLignes = 10;
constexpr int NombreColonnes = 5;
constexpr int PasLigne = 540;
constexpr int XCurseurs = 7800;
constexpr int PasCurseur = 600;
constexpr int YZoom = 6000;
constexpr int Largeur = 9960;
constexpr int Hauteur = 8280;

// These are the check buttons' point sizes: the normal size, and the larger one shown while a box
// of their row waits for confirmation.
constexpr int PolicePas = 12;
constexpr int PolicePasMarquee = 15;

// Rose marks the box whose text the row's check button will read; white is the resting background.
const QColor Blanc(255, 255, 255);
const QColor Rose(255, 192, 192);

QColor CouleurQt(int32_t couleur)
{
    return QColor(ComposanteRouge(couleur), ComposanteVerte(couleur), ComposanteBleue(couleur));
}

void FondBoite(QLineEdit& boite, const QColor& couleur)
{
    // The Base role is the background of a line edit's text area.
    QPalette palette = boite.palette();
    palette.setColor(QPalette::Base, couleur);
    boite.setPalette(palette);
}

void PoliceBouton(QPushButton& bouton, int taille)
{
    QFont police = bouton.font();
    police.setPointSize(taille);
    bouton.setFont(police);
}

} // namespace

PrefCouleurs::PrefCouleurs(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent)
    : DialogueModal(parent), etat_(services.Etat), espaceTravail_(services.Etat.Espace.EspaceTravail),
      afficheur_(services.Afficheur), fenetre_(fenetre)
{
    setObjectName("PrefCouleurs");
    setWindowTitle("Choix des couleurs");
    CreerNuancier();
    CreerCurseurs();
    // The two step rows sit 540 and 1020 twips below the zoom slider, at y = 6540 and 7020.
    lignePGP_ = CreerLignePas("Pas grille perso = ", "TxtPGPmil", "TxtPGPmm", "ButPGP", YZoom + 540);
    lignePGA_ = CreerLignePas("Grille affichée = ", "TxtPGAmil", "TxtPGAmm", "ButPGA", YZoom + 1020);
    TxtPGPmil = lignePGP_.Mil;
    TxtPGPmm = lignePGP_.Mm;
    ButPGP = lignePGP_.Bouton;
    TxtPGAmil = lignePGA_.Mil;
    TxtPGAmm = lignePGA_.Mm;
    ButPGA = lignePGA_.Bouton;
    // CreerBoutons installs the handlers on the step boxes, so it must come after both
    // CreerLignePas calls that create those boxes.
    CreerBoutons();
    // Equal minimum and maximum sizes make PlacerFenetre treat the window as fixed.
    setFixedSize(PixelsX(Largeur, *this), PixelsY(Hauteur, *this));
}

// All layout is given in twips and converted to this window's pixels, each coordinate on its own
// axis.
void PrefCouleurs::Placer(QWidget& controle, int x, int y, int w, int h)
{
    controle.setGeometry(PixelsX(x, *this), PixelsY(y, *this), PixelsX(w, *this), PixelsY(h, *this));
}

void PrefCouleurs::PlacerLegende(QLabel& legende, int ligne)
{
    // Each caption runs from 120 twips in to 120 twips short of the swatches, one PasLigne per
    // row, so that it stays right-aligned against its swatches.
    Placer(legende, 120, YNuances + ligne * PasLigne, XNuances - 240, TailleNuance);
}

void PrefCouleurs::CreerNuancier()
{
    const char* colonnes[] = {"CU1", "CU2", "SOL", "TXT", "CU1 + CU2"};
    for (int c = 0; c < NombreColonnes; ++c) {
        // The object name "LabelColonne(c)" is how PlacerEntetes finds each heading again.
        auto* entete = CreerControle<QLabel>(this, qPrintable(QString("LabelColonne(%1)").arg(c)), colonnes[c]);
        Placer(*entete, XNuances + c * PasColonne, 120, PasColonne, 300);
        entete->setAlignment(Qt::AlignCenter);
    }
    const char* lignes[] = {"Normal :",
                            "Sélectionné :",
                            "Impression couleur :",
                            "Impression noir et blanc :",
                            "Fond du circuit imprimé :",
                            "Bord du circuit imprimé :",
                            "Marges autour du circuit imprimé :",
                            "Zones en dehors du circuit et des marges :",
                            "Texte CU1 ... TXT dans la barre d'outil :",
                            "Grille :"};
    for (int l = 0; l < NombreLignes; ++l) {
        // The object name "LabelLigne(l)" is how Show1 finds each caption to widen it.
        auto* legende = CreerControle<QLabel>(this, qPrintable(QString("LabelLigne(%1)").arg(l)), lignes[l]);
        PlacerLegende(*legende, l);
        legende->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    CarreSelect = CreerControle<QLabel>(this, "CarreSelect");
    CarreSelect->setFrameStyle(QFrame::Box | QFrame::Plain);
    CarreSelect->setLineWidth(2);
    // The selection frame is a square 60 twips larger than a swatch on each side, 495 twips in
    // all; ImageCouleur_Click moves it around the chosen swatch.
    CarreSelect->resize(PixelsX(TailleNuance + 2 * MargeCarre, *this), PixelsY(TailleNuance + 2 * MargeCarre, *this));
    for (int i = 0; i < NombreNuances; ++i) {
        QLabel* nuance = CreerControle<QLabel>(this, qPrintable(QString("ImageCouleur(%1)").arg(i)));
        // The first 20 swatches fill a 5 × 4 grid row by row, and later ones go down column 0 from
        // row 4: i = 7 gives column 2, row 1, and i = 21 gives column 0, row 5.
        const int colonne = i < 20 ? i % 5 : 0;
        const int ligne = i < 20 ? i / 5 : i - 16;
        Placer(*nuance, XNuances + colonne * PasColonne, YNuances + ligne * PasLigne, TailleNuance, TailleNuance);
        nuance->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Without a filled background, the palette's Window colour that Colorer sets would not be
        // painted.
        nuance->setAutoFillBackground(true);
        // Each swatch's index is captured so that a mouse press on it selects it.
        FiltreEvenement::Installer(*nuance, QEvent::MouseButtonPress, [this, i](QEvent&) { ImageCouleur_Click(i); });
        ImageCouleur[static_cast<size_t>(i)] = nuance;
    }
}

void PrefCouleurs::CreerCurseurs()
{
    const char* entetes[] = {"R", "V", "B"};
    const char* noms[] = {"Scroll_R", "Scroll_G", "Scroll_B"};
    const char* decimaux[] = {"Label_RD", "Label_GD", "Label_BD"};
    const char* hexadecimaux[] = {"Label_RH", "Label_GH", "Label_BH"};
    QScrollBar* curseurs[3];
    QLabel* etiquettesD[3];
    QLabel* etiquettesH[3];
    // Each slider column starts 600 twips right of the previous one: x = 7800, 8400 and 9000.
    for (int i = 0; i < 3; ++i) {
        const int x = XCurseurs + i * PasCurseur;
        auto* entete = CreerControle<QLabel>(this, qPrintable(QString("LabelRVB(%1)").arg(i)), entetes[i]);
        Placer(*entete, x, 120, 480, 300);
        entete->setAlignment(Qt::AlignCenter);
        curseurs[i] = CreerControle<QScrollBar>(this, noms[i], Qt::Vertical);
        // The range covers one byte per colour component.
        curseurs[i]->setRange(0, 255);
        curseurs[i]->setPageStep(16);
        Placer(*curseurs[i], x + 120, YNuances, 255, 3600);
        etiquettesD[i] = CreerControle<QLabel>(this, decimaux[i], "0");
        etiquettesD[i]->setStyleSheet("color: red");
        etiquettesH[i] = CreerControle<QLabel>(this, hexadecimaux[i], "0");
        etiquettesH[i]->setStyleSheet("color: blue");
        for (QLabel* etiquette : {etiquettesD[i], etiquettesH[i]})
            etiquette->setAlignment(Qt::AlignCenter);
        // The decimal and hexadecimal value labels sit under the 3600-twip slider, 3700 and 4000
        // twips below YNuances.
        Placer(*etiquettesD[i], x, YNuances + 3700, 480, 300);
        Placer(*etiquettesH[i], x, YNuances + 4000, 480, 300);
    }
    Scroll_R = curseurs[0];
    Scroll_G = curseurs[1];
    Scroll_B = curseurs[2];
    Label_RD = etiquettesD[0];
    Label_GD = etiquettesD[1];
    Label_BD = etiquettesD[2];
    Label_RH = etiquettesH[0];
    Label_GH = etiquettesH[1];
    Label_BH = etiquettesH[2];
    Label_Nom = CreerControle<QLabel>(this, "Label_Nom");
    Label_Nom->setAlignment(Qt::AlignCenter);
    Label_Nom->setWordWrap(true);
    // The colour name is centred under the three slider columns and wraps when it is long.
    Placer(*Label_Nom, XCurseurs - 240, YNuances + 4320, 2160, 600);
    // valueChanged comes both for a change and while the thumb is dragged,
    // and both events do the same.
    connect(Scroll_R, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_R_Change);
    connect(Scroll_G, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_G_Change);
    connect(Scroll_B, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_B_Change);

    auto* legendeZoom = CreerControle<QLabel>(this, "LabelCoefZoom1", "Nombre de pixels pour 100u (2,54mm) :");
    Placer(*legendeZoom, 120, YZoom, XNuances - 240, 300);
    legendeZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Scroll_CoefZoom1 = CreerControle<QScrollBar>(this, "Scroll_CoefZoom1", Qt::Horizontal);
    // The slider gives pixels per 100 units, from 6 to 20; Appliquer stores value / 100 as
    // EchelleBase, so 12 gives 0.12.
    Scroll_CoefZoom1->setRange(6, 20);
    Scroll_CoefZoom1->setValue(12);
    Placer(*Scroll_CoefZoom1, XNuances, YZoom, 2700, 255);
    Lbl_CoefZoom1 = CreerControle<QLabel>(this, "Lbl_CoefZoom1", "12");
    Placer(*Lbl_CoefZoom1, XNuances + 2820, YZoom, 600, 300);
    connect(Scroll_CoefZoom1, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_CoefZoom1_Change);
}

PrefCouleurs::LignePasControles PrefCouleurs::CreerLignePas(const char* legende, const char* nomMil, const char* nomMm,
                                                            const char* nomBouton, int y)
{
    const QString nom(nomBouton);
    // Label names take the button's name minus its first three letters: "ButPGP" gives LabelPGP,
    // LabelMilPGP and LabelMmPGP.
    auto* etiquette = CreerControle<QLabel>(this, qPrintable("Label" + nom.mid(3)), legende);
    Placer(*etiquette, 120, y, XNuances - 240, 315);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LignePasControles ligne;
    ligne.Mil = CreerControle<QLineEdit>(this, nomMil);
    Placer(*ligne.Mil, XNuances, y, 1200, 315);
    auto* unite = CreerControle<QLabel>(this, qPrintable("LabelMil" + nom.mid(3)), "mil");
    Placer(*unite, XNuances + 1260, y, 420, 315);
    ligne.Mm = CreerControle<QLineEdit>(this, nomMm);
    Placer(*ligne.Mm, XNuances + 1740, y, 1200, 315);
    unite = CreerControle<QLabel>(this, qPrintable("LabelMm" + nom.mid(3)), "mm");
    Placer(*unite, XNuances + 3000, y, 420, 315);
    // The system's symbol-font check mark, as a plain glyph.
    ligne.Bouton = CreerControle<QPushButton>(this, nomBouton, QString(QChar(0x2713)));
    // With autoDefault off, the button does not take Enter away from OK when it has the focus.
    ligne.Bouton->setAutoDefault(false);
    // The button is 30 twips higher and 60 twips taller than the boxes (375 against 315), so it
    // overlaps them equally above and below.
    Placer(*ligne.Bouton, XNuances + 3480, y - 30, 420, 375);
    return ligne;
}

void PrefCouleurs::CreerBoutons()
{
    CmdApercu = CreerControle<QPushButton>(this, "CmdApercu", "Aperçu");
    CD_OK = CreerControle<QPushButton>(this, "CD_OK", "OK");
    CD_Annuler = CreerControle<QPushButton>(this, "CD_Annuler", "Annuler");
    // The buttons are right-aligned in 1560-twip steps and are 1440 wide: Annuler at 8400, OK at
    // 6840, Aperçu at 5280, all at y = 7680, with 120 twips between them.
    Placer(*CmdApercu, Largeur - 3 * 1560, Hauteur - 600, 1440, 375);
    Placer(*CD_OK, Largeur - 2 * 1560, Hauteur - 600, 1440, 375);
    Placer(*CD_Annuler, Largeur - 1560, Hauteur - 600, 1440, 375);
    CmdApercu->setAutoDefault(false);
    CD_Annuler->setAutoDefault(false);
    CD_OK->setDefault(true);

    // Pressing the mouse in a step box, or typing in it, marks that box as the one its row's check
    // button will read.
    auto boite = [this](QLineEdit* controle, void (PrefCouleurs::*clic)()) {
        FiltreEvenement::Installer(*controle, QEvent::MouseButtonPress, [this, clic](QEvent&) { (this->*clic)(); });
        FiltreEvenement::Installer(*controle, QEvent::KeyPress, [this, clic](QEvent&) { (this->*clic)(); });
    };
    boite(TxtPGPmil, &PrefCouleurs::TxtPGPmil_Click);
    boite(TxtPGPmm, &PrefCouleurs::TxtPGPmm_Click);
    boite(TxtPGAmil, &PrefCouleurs::TxtPGAmil_Click);
    boite(TxtPGAmm, &PrefCouleurs::TxtPGAmm_Click);
    connect(ButPGP, &QPushButton::clicked, this, &PrefCouleurs::ButPGP_Click);
    connect(ButPGA, &QPushButton::clicked, this, &PrefCouleurs::ButPGA_Click);
    connect(CmdApercu, &QPushButton::clicked, this, &PrefCouleurs::CmdApercu_Click);
    connect(CD_OK, &QPushButton::clicked, this, &PrefCouleurs::CD_OK_Click);
    connect(CD_Annuler, &QPushButton::clicked, this, &PrefCouleurs::CD_Annuler_Click);
}

void PrefCouleurs::Form_Load()
{
    AppliquerLangueFeuille(etat_.Langue, *this);
    PlacerFenetre(*this, 3, 0, 0, espaceTravail_);
}

void PrefCouleurs::keyPressEvent(QKeyEvent* evenement)
{
    // Escape with no modifiers goes through Annuler so that the saved values are restored; all
    // other keys go to the base dialog.
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
        CD_Annuler_Click();
        return;
    }
    DialogueModal::keyPressEvent(evenement);
}

// Centres each column heading over its swatch at the width of its text, but never starts it less
// than two spaces' width after the end of the previous heading: if the previous one ends at 300 px
// and centring gives 290, the heading starts at 300 plus that gap.
void PrefCouleurs::PlacerEntetes()
{
    int finPrecedente = 0;
    for (int c = 0; c < NombreColonnes; ++c) {
        QLabel& entete = *findChild<QLabel*>(QString("LabelColonne(%1)").arg(c));
        const QFontMetrics mesures = entete.fontMetrics();
        const int largeur = mesures.size(0, entete.text()).width();
        const int centre = PixelsX(XNuances + c * PasColonne + TailleNuance / 2, *this);
        const int gauche = std::max(centre - largeur / 2, finPrecedente + mesures.horizontalAdvance("  "));
        entete.setGeometry(gauche, entete.y(), largeur, entete.height());
        finPrecedente = gauche + largeur;
    }
}

void PrefCouleurs::Show1()
{
    Charger();
    // The rows' captions, in the language loaded, may need more than their
    // design width: right-aligned against their swatches, they grow to the
    // left.
    for (int l = 0; l < NombreLignes; ++l) {
        // Each caption is reset to its design rectangle before it is widened, so the widening
        // starts from the same place at every showing.
        QLabel& legende = *findChild<QLabel*>(QString("LabelLigne(%1)").arg(l));
        PlacerLegende(legende, l);
        ElargirPourContenu(legende, Qt::RightEdge);
    }
    PlacerEntetes();
    CouleurChoisie = 0;
    SuivreCurseurs = true;
    Tag.clear();
    // Colorer also fills couleurs_, so from here couleurs_ mirrors the application state.
    for (int i = 0; i < NombreNuances; ++i)
        Colorer(i, CouleurNuance(etat_.Couleurs, i));
    Scroll_CoefZoom1->setValue(CoefZoomSelonEchelle(etat_.Vue.EchelleBase));
    // Both rows start white and unmarked, with the normal button font.
    for (LignePasControles* ligne : {&lignePGP_, &lignePGA_}) {
        BlanchirLigne(*ligne);
        ligne->MilMarque = ligne->MmMarque = false;
        PoliceBouton(*ligne->Bouton, PolicePas);
    }
    EcrirePas(lignePGP_, etat_.Vue.PasGrillePerso);
    EcrirePas(lignePGA_, etat_.Vue.PasGrilleAff);
    // The snapshots are taken after loading; Annuler restores exactly these.
    CouleursInitiales = couleurs_;
    PasGrillePersoInitial = etat_.Vue.PasGrillePerso;
    PasGrilleAffInitial = etat_.Vue.PasGrilleAff;
    CoefZoomInitial = CoefZoomSelonEchelle(etat_.Vue.EchelleBase);
    // Selecting swatch 0 sets the sliders and their labels to its colour and puts the frame around
    // it.
    ImageCouleur_Click(0);
    afficheur_.Afficher(*this);
}

void PrefCouleurs::Colorer(int index, int32_t couleur)
{
    couleurs_[static_cast<size_t>(index)] = couleur;
    QLabel& nuance = *ImageCouleur[static_cast<size_t>(index)];
    QPalette palette = nuance.palette();
    palette.setColor(QPalette::Window, CouleurQt(couleur));
    nuance.setPalette(palette);
}

void PrefCouleurs::ImageCouleur_Click(int index)
{
    CouleurChoisie = index;
    const QLabel& nuance = *ImageCouleur[static_cast<size_t>(index)];
    // The frame is moved by one margin up and to the left, so it surrounds the swatch on all four
    // sides.
    CarreSelect->move(nuance.x() - PixelsX(MargeCarre, *this), nuance.y() - PixelsY(MargeCarre, *this));
    // This is off while the three sliders are set one by one; otherwise setting R would repaint
    // the swatch with the new red and the old green and blue.
    SuivreCurseurs = false;
    const int32_t couleur = couleurs_[static_cast<size_t>(index)];
    Scroll_R->setValue(ComposanteRouge(couleur));
    Scroll_G->setValue(ComposanteVerte(couleur));
    Scroll_B->setValue(ComposanteBleue(couleur));
    // The name is that of the stored colour, in the loaded language.
    Label_Nom->setText(QString::fromStdString(NomCouleur(couleur, etat_.Langue)));
    SuivreCurseurs = true;
}

void PrefCouleurs::SuivreCurseur(QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal)
{
    // The value is shown both in decimal and in upper-case hexadecimal: 200 shows as "200" and
    // "C8".
    decimal.setText(QString::number(curseur.value()));
    hexadecimal.setText(QString::number(curseur.value(), 16).toUpper());
    if (SuivreCurseurs)
        Colorer(CouleurChoisie, Scroll_R->value() + 256 * Scroll_G->value() + 65536 * Scroll_B->value());
    // The name follows the stored colour even while SuivreCurseurs is off.
    Label_Nom->setText(QString::fromStdString(NomCouleur(couleurs_[static_cast<size_t>(CouleurChoisie)], etat_.Langue)));
}

void PrefCouleurs::Scroll_R_Change() { SuivreCurseur(*Scroll_R, *Label_RD, *Label_RH); }
void PrefCouleurs::Scroll_G_Change() { SuivreCurseur(*Scroll_G, *Label_GD, *Label_GH); }
void PrefCouleurs::Scroll_B_Change() { SuivreCurseur(*Scroll_B, *Label_BD, *Label_BH); }

// Only the label follows the slider; the state changes only in Appliquer.
void PrefCouleurs::Scroll_CoefZoom1_Change() { Lbl_CoefZoom1->setText(QString::number(Scroll_CoefZoom1->value())); }

void PrefCouleurs::MarquerBoite(LignePasControles& ligne, bool mil)
{
    // After this, exactly one box of the row is pink and flagged, and the larger button font shows
    // that the row waits for confirmation.
    FondBoite(*ligne.Mil, mil ? Rose : Blanc);
    FondBoite(*ligne.Mm, mil ? Blanc : Rose);
    ligne.MilMarque = mil;
    ligne.MmMarque = !mil;
    PoliceBouton(*ligne.Bouton, PolicePasMarquee);
}

void PrefCouleurs::BlanchirLigne(LignePasControles& ligne)
{
    // Only the backgrounds change here; the flags are reset separately, as Show1 does.
    FondBoite(*ligne.Mil, Blanc);
    FondBoite(*ligne.Mm, Blanc);
}

void PrefCouleurs::TxtPGPmil_Click() { MarquerBoite(lignePGP_, true); }
void PrefCouleurs::TxtPGPmm_Click() { MarquerBoite(lignePGP_, false); }
void PrefCouleurs::TxtPGAmil_Click() { MarquerBoite(lignePGA_, true); }
void PrefCouleurs::TxtPGAmm_Click() { MarquerBoite(lignePGA_, false); }

void PrefCouleurs::EcrirePas(LignePasControles& ligne, float pas)
{
    const char separateur = SeparateurDecimal();
    // The step is written as it is in the mil box, and converted by PasEnMm for the mm box.
    ligne.Mil->setText(QString::fromStdString(TexteSimple(pas, separateur)));
    ligne.Mm->setText(QString::fromStdString(TexteSimple(PasEnMm(pas), separateur)));
}

void PrefCouleurs::ConfirmerPas(LignePasControles& ligne, float borneBasse, float& pas)
{
    const LignePas lue{ligne.Mil->text().toStdString(), ligne.Mm->text().toStdString(), ligne.MilMarque,
                       ligne.MmMarque};
    // LirePasConfirme is given both texts, which box is marked, the lower bound and the local
    // decimal separator.
    const std::optional<float> confirme = LirePasConfirme(lue, borneBasse, std::string(1, SeparateurDecimal()));
    // When no step is confirmed, the state, both texts and the pink mark stay as they were; only
    // the button font returns to normal.
    if (confirme) {
        pas = *confirme;
        // The box that was read keeps its text and its mark, so that the
        // button reads it again; the other shows the step in its unit.
        const char separateur = SeparateurDecimal();
        if (ligne.MilMarque) {
            FondBoite(*ligne.Mil, Blanc);
            ligne.Mm->setText(QString::fromStdString(TexteSimple(PasEnMm(pas), separateur)));
        } else {
            FondBoite(*ligne.Mm, Blanc);
            ligne.Mil->setText(QString::fromStdString(TexteSimple(pas, separateur)));
        }
    }
    PoliceBouton(*ligne.Bouton, PolicePas);
}

// A confirmed step goes straight into the application state before OK; the lower bound is 1 for
// the personal grid and 10 for the displayed one.
void PrefCouleurs::ButPGP_Click() { ConfirmerPas(lignePGP_, 1, etat_.Vue.PasGrillePerso); }
void PrefCouleurs::ButPGA_Click() { ConfirmerPas(lignePGA_, 10, etat_.Vue.PasGrilleAff); }

void PrefCouleurs::Appliquer()
{
    for (int i = 0; i < NombreNuances; ++i)
        CouleurNuance(etat_.Couleurs, i) = couleurs_[static_cast<size_t>(i)];
    // The integer slider value is divided as a double and stored as a float: 12 becomes 0.12.
    etat_.Vue.EchelleBase = static_cast<float>(Scroll_CoefZoom1->value() / 100.0);
    // The board picture takes its background from CouleurFond at each redraw.
    fenetre_.LabelLayerADJCoul();
    // The state is written first, so each board-window update below reads the new values.
    fenetre_.LabelZoomADJ();
    fenetre_.ImageADJ();
    fenetre_.LabelGrilleADJ();
    fenetre_.LabelGrilleADJ2();
    fenetre_.RedessinerCircuit();
}

// The preview writes the state without closing the window; Annuler can still undo it.
void PrefCouleurs::CmdApercu_Click() { Appliquer(); }

void PrefCouleurs::CD_OK_Click()
{
    Appliquer();
    Masquer("OK");
}

void PrefCouleurs::CD_Annuler_Click()
{
    // Colorer restores both couleurs_ and the painted swatches.
    for (int i = 0; i < NombreNuances; ++i)
        Colorer(i, CouleursInitiales[static_cast<size_t>(i)]);
    // Setting the value also brings the zoom label back to the saved coefficient.
    Scroll_CoefZoom1->setValue(CoefZoomInitial);
    // This undoes steps already confirmed by the check buttons, which wrote into the state
    // directly.
    etat_.Vue.PasGrillePerso = PasGrillePersoInitial;
    etat_.Vue.PasGrilleAff = PasGrilleAffInitial;
    // Writing the restored values back and redrawing undoes any preview.
    Appliquer();
    // An empty answer tells the caller the dialog was cancelled rather than confirmed with "OK".
    Masquer(QString());
}

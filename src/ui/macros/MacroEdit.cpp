/*
 * Holds the dialog for the three macros (inductor, resistor and capacitor) on three stacked pages,
 * of which Show1 shows one. Each page pairs labelled fields with a picture of the shape, and the
 * shared Face buttons and OK/Annuler sit in a band below. Unit buttons convert a page's length
 * fields in place, and option buttons enable the fields they concern. OK reads the fields with the
 * system's decimal separator and runs the matching macro. It then either shows the macro's errors
 * or delivers its tracks to the circuit and hides with the macro number as Tag.
 */
#include "ui/macros/MacroEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/common/NombresSaisis.h"
#include "core/editor/TexteGeneral.h"
#include "core/language/CleMessage.h"
#include "core/macros/ExempleMacro.h"
#include "core/macros/MacroCondensateur.h"
#include "core/macros/MacroInductance.h"
#include "core/macros/MacroResistance.h"
#include "core/macros/TexteChampMacro.h"
#include "core/macros/ViderListesColler.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/TraductionFeuilles.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Places in twips.
constexpr double LargeurFenetre = 7965;
constexpr double HauteurFenetre = 7245;
constexpr double LargeurPage = 7935;
constexpr double HauteurPage = 6495;

// Page titles, indexed by macro number minus one; Show1 clamps the number to 1–3 before indexing.
constexpr CleMessage TitresMacro[] = {CleMessage{"MacroEdit", "TitreMacro1"}, CleMessage{"MacroEdit", "TitreMacro2"},
                                      CleMessage{"MacroEdit", "TitreMacro3"}};
// The caption of the first unit button; the second button reads "mm".
constexpr const char* UniteMil = "mil (1 mil = 0,001 inch)";

// Control names take the "name(index)" form: Nom("Face", 1) gives "Face(1)".
QString Nom(const char* nom, int index) { return QString("%1(%2)").arg(nom).arg(index); }

// The buttons of an option group in its frame, named "nom(1)" and on, the
// first one chosen.
template <std::size_t N>
std::array<QRadioButton*, N> Options(QWidget* cadre, const char* nom, const std::array<const char*, N>& legendes)
{
    std::array<QRadioButton*, N> options{};
    for (std::size_t i = 0; i < N; ++i)
        options[i] = CreerControle<QRadioButton>(cadre, qPrintable(Nom(nom, static_cast<int>(i + 1))),
                                                 QString::fromUtf8(legendes[i]));
    options[0]->setChecked(true);
    return options;
}

QGroupBox* Cadre(QWidget* page, const char* nom, const char* titre)
{
    return CreerControle<QGroupBox>(page, nom, QString::fromUtf8(titre));
}

// The options of a frame one under the other, or side by side; closely set,
// since a page holds many frames.
template <std::size_t N>
void Ranger(QGroupBox* cadre, const std::array<QRadioButton*, N>& options,
            QBoxLayout::Direction sens = QBoxLayout::TopToBottom)
{
    // The layout is installed on the frame itself; `sens` makes it a column or a row.
    auto* rangee = new QBoxLayout(sens, cadre);
    rangee->setSpacing(2);
    rangee->setContentsMargins(6, 2, 6, 2);
    for (QRadioButton* option : options)
        rangee->addWidget(option);
}

// A frame's options with their fields, closely set.
QGridLayout* GrilleCadre(QGroupBox* cadre)
{
    auto* grille = new QGridLayout(cadre);
    grille->setVerticalSpacing(2);
    grille->setContentsMargins(6, 2, 6, 2);
    return grille;
}

BoiteImage* Exemple(QWidget* page, const char* nom, double largeur, double hauteur)
{
    auto* exemple = CreerControle<BoiteImage>(page, nom);
    // The picture's size is fixed from twips against the page, so the layouts cannot stretch or
    // shrink it.
    const QRect place = RectanglePixels(RectangleTwips{0, 0, largeur, hauteur}, *page);
    exemple->Placer(place);
    exemple->setFixedSize(place.size());
    return exemple;
}

// A field with its first text. Those texts were written for a "," system:
// one that would not read back as its value here starts as the value in this
// system's format.
QLineEdit* Champ(QWidget* page, const char* nom, const char* texte, double valeur)
{
    return CreerControle<QLineEdit>(page, nom,
                                    QString::fromStdString(TexteInitialChamp(texte, valeur, SeparateurDecimal())));
}

// A label and its field.
struct LigneChamp {
    // These are references to the dialog's member pointers, so Lignes writes each new label and
    // field straight into the members.
    QLabel*& label;
    const char* nomLabel;
    const char* legende;
    QLineEdit*& champ;
    const char* nomChamp;
    const char* texte;
    double valeur;
};

// The rows of labels and fields of a page, one under the other.
QGridLayout* Lignes(QWidget* page, std::initializer_list<LigneChamp> lignes)
{
    // Made without a parent, so the caller nests it in a page layout. Each entry takes one row,
    // with the label in column 0 and the field in column 1.
    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(2);
    int rang = 0;
    for (const LigneChamp& l : lignes) {
        l.label = CreerControle<QLabel>(page, l.nomLabel, QString::fromUtf8(l.legende));
        l.champ = Champ(page, l.nomChamp, l.texte, l.valeur);
        grille->addWidget(l.label, rang, 0);
        grille->addWidget(l.champ, rang++, 1);
    }
    return grille;
}

} // namespace

// The shared state, message box and modal display come from the services. The pages are built
// before the bottom band.
MacroEdit::MacroEdit(const ServicesFenetres& services, QWidget* parent)
    : DialogueDechargeable(parent), etat_(services.Etat), boite_(services.Boite), afficheur_(services.Afficheur)
{
    setObjectName("MacroEdit");
    setWindowTitle("Macro - TitreMacro");
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));
    // The three pages share one rectangle at the window's top, and Show1 makes one of them
    // visible.
    for (std::size_t i = 0; i < CadreMacro.size(); ++i) {
        CadreMacro[i] = new QFrame(this);
        CadreMacro[i]->setObjectName(Nom("CadreMacro", static_cast<int>(i + 1)));
        CadreMacro[i]->setGeometry(RectanglePixels(RectangleTwips{0, 0, LargeurPage, HauteurPage}, *this));
    }
    CreerPage1();
    CreerPage2();
    CreerPage3();

    bas_ = new QWidget(this);
    // The bottom band spans the height left under the pages: 7245 − 6495 = 750 twips.
    bas_->setGeometry(RectanglePixels(RectangleTwips{0, HauteurPage, LargeurPage, HauteurFenetre - HauteurPage}, *this));
    auto* ligne = new QHBoxLayout(bas_);
    auto* faces = new QWidget(bas_);
    auto* ligneFaces = new QHBoxLayout(faces);
    ligneFaces->setContentsMargins(0, 0, 0, 0);
    // The Face buttons serve every page, and a click redraws the example for the chosen face.
    Face = Options<2>(faces, "Face", {"Face 1", "Face 2"});
    for (QRadioButton* face : Face) {
        ligneFaces->addWidget(face);
        connect(face, &QRadioButton::clicked, this, [this] { Face_Click(); });
    }
    ligne->addWidget(faces);
    ligne->addStretch(1);
    ButAnnuler = CreerControle<QPushButton>(bas_, "ButAnnuler", "Annuler");
    ButOK = CreerControle<QPushButton>(bas_, "ButOK", "OK");
    // Enter presses OK, not Annuler.
    ButAnnuler->setAutoDefault(false);
    ButOK->setDefault(true);
    ligne->addWidget(ButAnnuler);
    ligne->addWidget(ButOK);
    connect(ButOK, &QPushButton::clicked, this, &MacroEdit::ButOK_Click);
    connect(ButAnnuler, &QPushButton::clicked, this, &MacroEdit::ButAnnuler_Click);
}

QGroupBox* MacroEdit::Unites(QWidget* page, const char* nomCadre, const char* nomOptions,
                             std::array<QRadioButton*, 2>& unites, void (MacroEdit::*clic)(int))
{
    QGroupBox* cadre = Cadre(page, nomCadre, "Unités :");
    // Mil is option 1 and mm is option 2; the handler receives that number.
    unites = Options<2>(cadre, nomOptions, {UniteMil, "mm"});
    Ranger(cadre, unites, QBoxLayout::LeftToRight);
    // On a change of unit only: a click on the unit in force converts nothing.
    connect(unites[1], &QRadioButton::toggled, this, [this, clic](bool mm) { (this->*clic)(mm ? 2 : 1); });
    return cadre;
}

void MacroEdit::CreerPage1()
{
    QFrame* page = CadreMacro[0];
    QGridLayout* gauche = Lignes(page, {
        {M1_LblL, "M1_LblL", "L (inductance en µH) :", M1_TxtL, "M1_TxtL", "4", 4},
        {M1_LblR, "M1_LblR", "Rmax (résistance en Ohms) :", M1_TxtR, "M1_TxtR", "0,5", 0.5},
        {M1_LblE, "M1_LblE", "Emni (largeur piste) :", M1_TxtE, "M1_TxtE", "10", 10},
        {M1_LblD, "M1_LblD", "Dmini (espacement) :", M1_TxtD, "M1_TxtD", "30", 30},
        {M1_LblCU, "M1_LblCU", "Epaisseur cuivre (µm) :", M1_TxtCU, "M1_TxtCU", "35", 35},
    });
    // The units go under the five field rows (rows 0–4), spanning both columns in row 5; row 6
    // takes the spare height.
    int rang = gauche->rowCount();
    M1_FrameUnite = Unites(page, "M1_FrameUnite", "M1_Unite", M1_Unite, &MacroEdit::M1_Unite_Click);
    gauche->addWidget(M1_FrameUnite, rang++, 0, 1, 2);
    gauche->setRowStretch(rang, 1);

    M1_Exemple = Exemple(page, "M1_Exemple", 4095, 6135);
    auto* ligne = new QHBoxLayout(page);
    ligne->addLayout(gauche, 1);
    ligne->addWidget(M1_Exemple, 0, Qt::AlignTop);
}

void MacroEdit::CreerPage2()
{
    QFrame* page = CadreMacro[1];
    QGridLayout* gauche = Lignes(page, {
        {M2_LblR, "M2_LblR", "R (résistance en Ohms) :", M2_TxtR, "M2_TxtR", "0.3", 0.3},
        {M2_LblE, "M2_LblE", "E (largeur piste) :", M2_TxtE, "M2_TxtE", "10", 10},
        {M2_LblD, "M2_LblD", "D (espacement) :", M2_TxtD, "M2_TxtD", "30", 30},
        {M2_LblTX, "M2_LblTX", "TX (taille totale X) :", M2_TxtTX, "M2_TxtTX", "700", 700},
        {M2_LblTY, "M2_LblTY", "TY (taille totale Y) :", M2_TxtTY, "M2_TxtTY", "500", 500},
        {M2_Lbln, "M2_Lbln", "Ratio TX/TY :", M2_Txtn, "M2_Txtn", "1.4", 1.4},
        {M_LblCU, "M_LblCU", "Epaisseur cuivre (µm) :", M2_TxtCU, "M2_TxtCU", "35", 35},
    });
    int rang = gauche->rowCount();
    // The ratio row starts hidden and disabled to match calculation option 1, which is checked;
    // M2_Calcul_Click swaps it with TX and TY.
    M2_Lbln->hide();
    M2_Txtn->hide();
    M2_Txtn->setEnabled(false);
    M2_FrameUnite = Unites(page, "M2_FrameUnite", "M2_Unite", M2_Unite, &MacroEdit::M2_Unite_Click);
    gauche->addWidget(M2_FrameUnite, rang++, 0, 1, 2);

    // This frame is not in the grid: it goes under the fields and the picture, across the page.
    M2_CadreCalcul = Cadre(page, "M2_CadreCalcul", "Options de calcul :");
    M2_Calcul = Options<2>(M2_CadreCalcul, "M2_Calcul",
                           {"Choix de R, TX, TY; indication de Emini, Dmini", "Choix de R, e, TX/TY; indication de Dmini"});
    Ranger(M2_CadreCalcul, M2_Calcul);
    for (int i = 0; i < 2; ++i)
        connect(M2_Calcul[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { M2_Calcul_Click(i + 1); });

    M2_CadreConnexions = Cadre(page, "M2_CadreConnexions", "Emplacement des connexions :");
    M2_Connexion = Options<4>(M2_CadreConnexions, "M2_Connexion",
                              {"En diagonale", "Du même côté", "Opposés au centre", "Dans un angle"});
    Ranger(M2_CadreConnexions, M2_Connexion);
    for (QRadioButton* connexion : M2_Connexion)
        connect(connexion, &QRadioButton::clicked, this, [this] { M2_Connexion_Click(); });
    gauche->addWidget(M2_CadreConnexions, rang++, 0, 1, 2);
    gauche->setRowStretch(rang, 1);

    M2_Exemple = Exemple(page, "M2_Exemple", 4095, 4815);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche, 1);
    haut->addWidget(M2_Exemple, 0, Qt::AlignTop);
    auto* colonne = new QVBoxLayout(page);
    colonne->addLayout(haut);
    colonne->addWidget(M2_CadreCalcul);
}

void MacroEdit::CreerPage3()
{
    QFrame* page = CadreMacro[2];
    M3_CadreUnites = Unites(page, "M3_CadreUnites", "M3_Unite", M3_Unite, &MacroEdit::M3_Unite_Click);

    M3_CadreGeo = Cadre(page, "M3_CadreGeo", "Géométrie :");
    M3_GeoLR = Options<2>(M3_CadreGeo, "M3_GeoLR", {"Largeur X (mil) =", "Ration X/Y ="});
    M3_TxtX = Champ(M3_CadreGeo, "M3_TxtX", "1000", 1000);
    M3_TxtXY = Champ(M3_CadreGeo, "M3_TxtXY", "1", 1);
    // Width is the first geometry option and starts checked, so only its field is enabled.
    M3_TxtXY->setEnabled(false);
    auto* geo = GrilleCadre(M3_CadreGeo);
    geo->addWidget(M3_GeoLR[0], 0, 0);
    geo->addWidget(M3_TxtX, 0, 1);
    geo->addWidget(M3_GeoLR[1], 1, 0);
    geo->addWidget(M3_TxtXY, 1, 1);

    M3_CadreE = Cadre(page, "M3_CadreE", "Epaisseur de la plaque :");
    M3_Ep = Options<3>(M3_CadreE, "M3_Ep",
                       {"Standard 1,6 mm (63 mil)", "Carte à puce 0,8 mm (32 mil)", "Autre (mil) ="});
    M3_TxtE = Champ(M3_CadreE, "M3_TxtE", "63", 63);
    // Enabled only with the third option, "Autre", through M3_Ep_Click.
    M3_TxtE->setEnabled(false);
    auto* ep = GrilleCadre(M3_CadreE);
    for (int i = 0; i < 3; ++i)
        ep->addWidget(M3_Ep[static_cast<std::size_t>(i)], i, 0);
    ep->addWidget(M3_TxtE, 2, 1);

    M3_CadreP = Cadre(page, "M3_CadreP", "Permittivité dielectrique relative de la plaque :");
    M3_Per = Options<3>(M3_CadreP, "M3_Per", {"Epoxy ou Bakélite (5)", "Téflon (2,1)", "Autre (E/E0) ="});
    M3_TxtP = Champ(M3_CadreP, "M3_TxtP", "5", 5);
    M3_TxtP->setEnabled(false);
    auto* per = GrilleCadre(M3_CadreP);
    for (int i = 0; i < 3; ++i)
        per->addWidget(M3_Per[static_cast<std::size_t>(i)], i, 0);
    per->addWidget(M3_TxtP, 2, 1);

    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        connect(M3_Ep[k], &QRadioButton::clicked, this, [this, i] { M3_Ep_Click(i + 1); });
        connect(M3_Per[k], &QRadioButton::clicked, this, [this, i] { M3_Per_Click(i + 1); });
        // The geometry group has two options; the thickness and permittivity groups have three.
        if (i < 2)
            connect(M3_GeoLR[k], &QRadioButton::clicked, this, [this, i] { M3_GeoLR_Click(i + 1); });
    }

    M3_LblC = CreerControle<QLabel>(page, "M3_LblC", "C (capacité en pf) =");
    M3_TxtC = Champ(page, "M3_TxtC", "1", 1);
    auto* capacite = new QHBoxLayout;
    capacite->addWidget(M3_LblC);
    capacite->addWidget(M3_TxtC);

    auto* gauche = new QVBoxLayout;
    for (QGroupBox* cadre : {M3_CadreUnites, M3_CadreGeo, M3_CadreE, M3_CadreP})
        gauche->addWidget(cadre);
    gauche->addLayout(capacite);
    gauche->addStretch(1);
    M3_Exemple = Exemple(page, "M3_Exemple", 3615, 5415);
    auto* ligne = new QHBoxLayout(page);
    ligne->addLayout(gauche, 1);
    ligne->addWidget(M3_Exemple, 0, Qt::AlignTop);
}

void MacroEdit::Form_Load()
{
    // The dialog is translated into the current language and then placed within the work area.
    AppliquerLangueFeuille(etat_.Langue, *this);
    PlacerFenetre(*this, 0, 0, 0, etat_.Espace.EspaceTravail);
}

void MacroEdit::Show1(int16_t NumMacro)
{
    // Loaded, with the Tag cleared, before anything shows, so a result left from an earlier use
    // cannot be read.
    Charger();
    Tag.clear();
    MacroCourante = NumMacro;
    for (std::size_t i = 0; i < CadreMacro.size(); ++i)
        CadreMacro[i]->setVisible(static_cast<int16_t>(i + 1) == MacroCourante);
    setWindowTitle(QString::fromStdString(
        etat_.Langue.MessageLangue("MacroEdit", "TitreMacro") + etat_.Langue.MessageLangue(TitresMacro[std::clamp<int16_t>(NumMacro, 1, 3) - 1])));
    DessinerExemple();
    // The Face buttons are hidden for macro 3, whose calculation takes no face.
    for (QRadioButton* face : Face)
        face->setVisible(MacroCourante != 3);
    // Width is adjusted after the page and texts are set, since captions can make a page wider
    // than its design.
    AjusterLargeur();
    afficheur_.Afficher(*this);
}

void MacroEdit::AjusterLargeur()
{
    // Example: if the design width is 529 px and the widest page needs 600 px, the pages and the
    // band become 600 px wide and the window grows by 71 px.
    const int conception = PixelsX(LargeurPage, *this);
    int largeur = conception;
    for (const QFrame* page : CadreMacro)
        largeur = std::max(largeur, page->minimumSizeHint().width());
    for (QWidget* zone : {static_cast<QWidget*>(CadreMacro[0]), static_cast<QWidget*>(CadreMacro[1]),
                          static_cast<QWidget*>(CadreMacro[2]), bas_})
        zone->resize(largeur, zone->height());
    setFixedWidth(PixelsX(LargeurFenetre, *this) + largeur - conception);
}

double MacroEdit::Lire(const QLineEdit* champ) const
{
    // Parsed with the system's decimal separator, the one the fields are written in.
    return LireReel(champ->text().toStdString(), std::string(1, SeparateurDecimal()));
}

void MacroEdit::Convertir(std::initializer_list<QLineEdit*> champs, int index)
{
    // Index 2 converts each field's current text to mm, and index 1 converts it back to mil.
    for (QLineEdit* champ : champs)
        champ->setText(QString::fromStdString(
            TexteConvertiUnite(champ->text().toStdString(), index == 2, SeparateurDecimal())));
}

void MacroEdit::Face_Click() { DessinerExemple(); }

// Only the lengths convert; L, R and copper thickness keep their units.
void MacroEdit::M1_Unite_Click(int index) { Convertir({M1_TxtE, M1_TxtD}, index); }

void MacroEdit::M2_Unite_Click(int index) { Convertir({M2_TxtE, M2_TxtD, M2_TxtTX, M2_TxtTY}, index); }

void MacroEdit::M3_Unite_Click(int index)
{
    Convertir({M3_TxtE, M3_TxtX}, index);
    // The captions are rebuilt from the language file with the new unit, for example " (mm) ="
    // after a switch to mm.
    const std::string suffixe = index == 2 ? " (mm) =" : " (mil) =";
    M3_GeoLR[0]->setText(QString::fromStdString(etat_.Langue.MessageLangue("MacroEdit", "M3_GeoLR(1)") + suffixe));
    M3_Ep[2]->setText(QString::fromStdString(etat_.Langue.MessageLangue("MacroEdit", "M3_Ep(3)") + suffixe));
}

void MacroEdit::M2_Calcul_Click(int index)
{
    // Option 1 asks for TX and TY, and option 2 asks for the TX/TY ratio; the hidden fields are
    // disabled as well.
    const bool taille = index == 1;
    for (QWidget* controle : std::initializer_list<QWidget*>{M2_LblTX, M2_LblTY, M2_TxtTX, M2_TxtTY})
        controle->setVisible(taille);
    M2_TxtTX->setEnabled(taille);
    M2_TxtTY->setEnabled(taille);
    M2_Lbln->setVisible(!taille);
    M2_Txtn->setVisible(!taille);
    M2_Txtn->setEnabled(!taille);
}

void MacroEdit::M2_Connexion_Click() { DessinerExemple(); }

void MacroEdit::M3_Ep_Click(int index) { M3_TxtE->setEnabled(index == 3); }

void MacroEdit::M3_GeoLR_Click(int index)
{
    M3_TxtX->setEnabled(index == 1);
    M3_TxtXY->setEnabled(index == 2);
}

void MacroEdit::M3_Per_Click(int index) { M3_TxtP->setEnabled(index == 3); }

void MacroEdit::DessinerExemple()
{
    // Any number other than 1 or 2 uses page 3's picture.
    BoiteImage* exemple = MacroCourante == 1 ? M1_Exemple : MacroCourante == 2 ? M2_Exemple : M3_Exemple;
    int16_t connexion = 1;
    // The checked connection option's 1-based number, or 1 when none is checked; it is read
    // whatever the page.
    for (std::size_t i = 0; i < M2_Connexion.size(); ++i)
        if (M2_Connexion[i]->isChecked())
            connexion = static_cast<int16_t>(i + 1);
    ::DessinerExemple(exemple->Image(), MacroCourante, Face[0]->isChecked() ? 1 : 2, connexion,
                      etat_.Couleurs.CouleursNormal);
    exemple->Image().Refresh();
}

ResultatMacro MacroEdit::Calculer()
{
    const Langue& langue = etat_.Langue;
    const MessagesMacro messages{langue.MessageLangue("MacroEdit", "err_TropGrand"),
                                 langue.MessageLangue("MacroEdit", "err_TropPetit"),
                                 langue.MessageLangue("MacroEdit", "err_Negatif")};
    const int16_t face = Face[0]->isChecked() ? 1 : 2;
    // Gives the 1-based number of the checked option in a group, or 1 when none is checked.
    auto choix = [](const auto& options) {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i]->isChecked())
                return static_cast<int16_t>(i + 1);
        return int16_t{1};
    };
    switch (MacroCourante) {
    case 1:
        // Mm is true when the mm option is checked.
        return MacroInductance({.L = Lire(M1_TxtL), .Rmax = Lire(M1_TxtR), .E = Lire(M1_TxtE), .D = Lire(M1_TxtD),
                                .CU = Lire(M1_TxtCU), .Mm = M1_Unite[1]->isChecked(), .Face = face},
                               messages);
    case 2:
        // The resistor also receives the board size from the circuit.
        return MacroResistance({.R = Lire(M2_TxtR), .E = Lire(M2_TxtE), .D = Lire(M2_TxtD), .TX = Lire(M2_TxtTX),
                                .TY = Lire(M2_TxtTY), .q = Lire(M2_Txtn), .CU = Lire(M2_TxtCU),
                                .Mm = M2_Unite[1]->isChecked(), .Calcul = choix(M2_Calcul),
                                .Connexion = choix(M2_Connexion), .Face = face, .TailleX = etat_.Circuit.TailleX,
                                .TailleY = etat_.Circuit.TailleY},
                               messages);
    // Macro 3 and any other number go to the capacitor.
    default:
        return MacroCondensateur({.Epaisseur = choix(M3_Ep), .EpaisseurAutre = Lire(M3_TxtE),
                                  .Permittivite = choix(M3_Per), .PermittiviteAutre = Lire(M3_TxtP),
                                  .C = Lire(M3_TxtC), .LargeurDonnee = M3_GeoLR[0]->isChecked(),
                                  .X = Lire(M3_TxtX), .Rapport = Lire(M3_TxtXY), .Mm = M3_Unite[1]->isChecked()},
                                 messages);
    }
}

void MacroEdit::ButOK_Click()
{
    Tag.clear();
    const ResultatMacro resultat = Calculer();
    // Errors keep the dialog open with an empty Tag, and nothing is delivered.
    if (!resultat.Erreurs.empty()) {
        boite_.Afficher(resultat.Erreurs, "Erreur", BoutonsMessage::OK);
        return;
    }
    // The inductor also reports its computed L and R before its tracks are delivered.
    if (MacroCourante == 1) {
        const char separateur = SeparateurDecimal();
        boite_.Afficher("L = " + TexteGeneral(resultat.Inductance, separateur) + " µH\r\nR = " +
                            TexteGeneral(resultat.Resistance, separateur) + " Ohms\r\n",
                        "Tobrik", BoutonsMessage::OK);
    }
    LivrerPistesMacro(etat_.Circuit, resultat.Pistes);
    // The Tag carries the macro number for the caller.
    Masquer(QString::number(MacroCourante));
}

// Cancel leaves an empty Tag and delivers nothing.
void MacroEdit::ButAnnuler_Click() { Masquer(QString()); }


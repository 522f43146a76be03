/*
 * Builds the board-size dialog: a tinted margin frame with a white board frame on it, six
 * label-and-field pairs placed from the Places table, two unit option buttons, and OK and Cancel.
 * The caller fills the fields in mil through Remplir, which also sets Unite and the option buttons
 * back to mil. Clicking an option rewrites every field's text through ConvertirChampsTaille, and
 * Unite guards this so that a click on the unit already in use converts nothing. Champs reads the
 * texts back as they stand. OK and Cancel hide the dialog with different values.
 */
#include "ui/editor/ChoixTaille.h"

#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Places in twips.
// The window's outer height, less its caption and borders.
constexpr double LargeurFenetre = 6000;
// 4665 - 435 = 4230 twips of client height, which setFixedSize turns into pixels through PixelsY.
constexpr double HauteurFenetre = 4665 - 435;
constexpr double LargeurChamp = 1215;
constexpr double HauteurChamp = 372;
constexpr double LargeurLabel = 1440;
constexpr double HauteurLabel = 240;
// Both zones are (x, y, width, height). The margin area spans x 120 to 5880 and y 120 to 3600, and
// the board spans x 1680 to 4320 and y 900 to 2820, so the board sits inside the margins.
constexpr RectangleTwips ZoneMarges{120, 120, 5760, 3480};
constexpr RectangleTwips ZoneCircuit{1680, 900, 2640, 1920};

// One label-and-field pair: the object names of the field and the label, the label's caption, and
// the label's position in twips.
struct PlaceChamp {
    const char* texte;
    const char* label;
    const char* legende;
    double x;
    double y;  // top of the label; the field lies under it
};

// In the order of ChampTaille.
constexpr PlaceChamp Places[] = {
    {"TextX", "LabelX", "Longueur :", 2392, 960},
    {"TextY", "LabelY", "Hauteur :", 1800, 1920},
    {"TextMX1", "LabelMX1", "Marge gauche :", 200, 1560},
    {"TextMY1", "LabelMY1", "Marge haute :", 2392, 180},
    {"TextMX2", "LabelMX2", "Marge droite :", 4420, 1560},
    {"TextMY2", "LabelMY2", "Marge basse :", 2392, 2880},
};

} // namespace

// The size is fixed in pixels converted from twips, and the controls are built once here. Placing
// the window and applying the language wait for Form_Load.
ChoixTaille::ChoixTaille(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent)
    : DialogueModal(parent), langue_(langue), espaceTravail_(espaceTravail)
{
    setObjectName("ChoixTaille");
    setWindowTitle("Taille du circuit imprimé :");
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));
    CreerControles();
}

void ChoixTaille::CreerControles()
{
    // Turns a twips rectangle into pixels for this dialog.
    auto placer = [this](const RectangleTwips& rectangle) { return RectanglePixels(rectangle, *this); };

    // The picture of the work area lies under the fields, which are the
    // dialog's own children.
    auto* marges = CreerControle<QFrame>(this, "FondMarges");
    marges->setStyleSheet("#FondMarges { background-color: rgb(250, 245, 255); }");
    marges->setGeometry(placer(ZoneMarges));
    auto* circuit = CreerControle<QFrame>(this, "FondCircuit");
    circuit->setStyleSheet("#FondCircuit { background-color: white; border: 1px solid rgb(200, 0, 255); }");
    circuit->setGeometry(placer(ZoneCircuit));

    // Places is indexed with the same i as Textes and Labels, so it must keep one entry for each
    // of the six fields, in the order of ChampTaille.
    for (std::size_t i = 0; i < Textes.size(); ++i) {
        const PlaceChamp& place = Places[i];
        Labels[i] = CreerControle<QLabel>(this, place.label, place.legende);
        Labels[i]->setGeometry(placer({place.x, place.y, LargeurLabel, HauteurLabel}));
        Textes[i] = CreerControle<QLineEdit>(this, place.texte);
        // The field starts right under its label. For TextX, the label is at y 960, and the field
        // goes from 1200 to 1572, inside the board's 900 to 2820. The top-margin field ends at
        // 792, above the board.
        Textes[i]->setGeometry(placer({place.x, place.y + HauteurLabel, LargeurChamp, HauteurChamp}));
    }

    UniteMM = CreerControle<QRadioButton>(this, "UniteMM", "Millimètres");
    UniteMM->setGeometry(placer({240, 3720, 1500, 300}));
    UniteIN = CreerControle<QRadioButton>(this, "UniteIN", "Mil");
    UniteIN->setGeometry(placer({1800, 3720, 1200, 300}));
    // Mil is checked from the start, matching the initial Unite = 1.
    UniteIN->setChecked(true);
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "OK");
    BoutonOK->setGeometry(placer({3240, 3690, 1215, 375}));
    // OK takes the Enter key. Cancel never becomes the default button, even when it has focus.
    BoutonOK->setDefault(true);
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    BoutonAnnuler->setGeometry(placer({4560, 3690, 1215, 375}));
    BoutonAnnuler->setAutoDefault(false);

    // clicked also fires on an option that is already checked, which is why both handlers test
    // Unite before converting.
    connect(UniteMM, &QRadioButton::clicked, this, &ChoixTaille::UniteMM_Click);
    connect(UniteIN, &QRadioButton::clicked, this, &ChoixTaille::UniteIN_Click);
    connect(BoutonOK, &QPushButton::clicked, this, &ChoixTaille::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &ChoixTaille::BoutonAnnuler_Click);
}

void ChoixTaille::Form_Load()
{
    PlacerFenetre(*this, 0, 0, 0, espaceTravail_);
    AppliquerLangueFeuille(langue_, *this);
}

void ChoixTaille::Remplir(const ChampsTaille& champs)
{
    // The incoming texts are in mil, so the unit state is reset with them. Left at millimetres
    // from an earlier showing, a later click on mil would convert mil values as though they were
    // millimetres.
    Unite = 1;
    UniteIN->setChecked(true);
    for (std::size_t i = 0; i < Textes.size(); ++i)
        Textes[i]->setText(QString::fromStdString(champs[i]));
}

ChampsTaille ChoixTaille::Champs() const
{
    ChampsTaille champs;
    for (std::size_t i = 0; i < Textes.size(); ++i)
        champs[i] = Textes[i]->text().toStdString();
    return champs;
}

bool ChoixTaille::EnMillimetres() const { return UniteMM->isChecked(); }

void ChoixTaille::Convertir(bool versMillimetres)
{
    // Converts all six current texts in place, using the decimal separator given by
    // SeparateurDecimal, then writes them back.
    ChampsTaille champs = Champs();
    ConvertirChampsTaille(champs, versMillimetres, SeparateurDecimal());
    for (std::size_t i = 0; i < Textes.size(); ++i)
        Textes[i]->setText(QString::fromStdString(champs[i]));
}

void ChoixTaille::UniteMM_Click()
{
    // Only a change from mil converts, so repeated clicks on millimetres leave the values alone.
    if (Unite != 1)
        return;
    Unite = 0;
    Convertir(true);
}

void ChoixTaille::UniteIN_Click()
{
    if (Unite != 0)
        return;
    Unite = 1;
    Convertir(false);
}

// OK hides with "OK" and Cancel with an empty string, so the two ways out differ by that value.
void ChoixTaille::BoutonOK_Click() { Masquer("OK"); }

void ChoixTaille::BoutonAnnuler_Click() { Masquer(QString()); }

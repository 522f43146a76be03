/*
 * Builds and runs the category chooser. The constructor creates two language options, the list and
 * two buttons at design places in twips and wires their clicks. Show1 calls Charger, sets the
 * language option and refills the list from the edited library, then shows the dialog modally
 * through the shared displayer, but only when the library holds a type. The list is rebuilt
 * whenever the language option is clicked. OK hides the dialog with the selected line's text as
 * Tag, or with the Tag it already had when no line is selected; Annuler hides it with an empty
 * Tag.
 */
#include "ui/typeeditor/TypeCompoEditChoixCateg.h"

#include "core/common/RectangleTwips.h"
#include "core/typeeditor/NomsTypeCompo.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The design's size, taken as the inner size: its buttons end 45 twips
// above it, with no room for a caption.
constexpr double LargeurClient = 2940;
constexpr double HauteurClient = 4620;

} // namespace

TypeCompoEditChoixCateg::TypeCompoEditChoixCateg(const Langue& langue, const RectangleTwips& espaceTravail,
                                                 AfficheurModal& afficheur, const ::Liste<TypeCompo>& edites,
                                                 QWidget* parent)
    : DialogueDechargeable(parent), langue_(langue), espaceTravail_(espaceTravail), afficheur_(afficheur),
      edites_(edites)
{
    setObjectName("TypeCompoEditChoixCateg");
    setWindowTitle("Choix d'une catégorie");
    CategFR = CreerControle<QRadioButton>(this, "CategFR", "FR");
    CategEN = CreerControle<QRadioButton>(this, "CategEN", "EN");
    Liste = CreerControle<QListWidget>(this, "Liste");
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    Annuler = CreerControle<QPushButton>(this, "Annuler", "Annuler");
    CategFR->setChecked(true);
    OK->setDefault(true);

    auto placer = [this](QWidget& controle, double gauche, double haut, double largeur, double hauteur) {
        // Each place is given in design twips and converted to pixels for this widget by
        // RectanglePixels.
        controle.setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
    };
    placer(*CategFR, 120, 60, 1275, 315);
    placer(*CategEN, 1500, 60, 1335, 315);
    placer(*Liste, 60, 420, 2775, 3570);
    placer(*OK, 60, 4140, 1335, 435);
    placer(*Annuler, 1500, 4140, 1335, 435);
    // The size is fixed, so the twip places above keep matching the window. For example, the
    // buttons end at 4140 + 435 = 4575 twips.
    setFixedSize(PixelsX(LargeurClient, *this), PixelsY(HauteurClient, *this));

    connect(CategFR, &QRadioButton::clicked, this, [this] { CategFR_Click(); });
    connect(CategEN, &QRadioButton::clicked, this, [this] { CategEN_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
}

void TypeCompoEditChoixCateg::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    // The captions are put into the loaded language before the window is placed within the work
    // area.
    PlacerFenetre(*this, 1, 0, 0, espaceTravail_);
}

void TypeCompoEditChoixCateg::Show1(bool LangueFR)
{
    Charger();
    (LangueFR ? CategFR : CategEN)->setChecked(true);
    RemplirListeCateg();
    // With an empty library the dialog is not shown at all, and Tag keeps whatever value it had.
    if (!edites_.empty())
        afficheur_.Afficher(*this);
}

void TypeCompoEditChoixCateg::RemplirListeCateg()
{
    // The list is hidden and pending events are processed before it is cleared, and it is shown
    // again only once it is full.
    Liste->hide();
    QCoreApplication::processEvents();
    Liste->clear();
    std::vector<std::string> categories;
    // The last argument asks for English names whenever the French option is not checked. For
    // example, with CategEN checked it is true.
    AjouterCategories(categories, edites_, !CategFR->isChecked());
    for (const std::string& categorie : categories)
        Liste->addItem(QString::fromStdString(categorie));
    // No row is current after a refill, so OK keeps the previous Tag until the user picks a line.
    Liste->setCurrentRow(-1);
    Liste->show();
}

void TypeCompoEditChoixCateg::CategFR_Click() { RemplirListeCateg(); }

void TypeCompoEditChoixCateg::CategEN_Click() { RemplirListeCateg(); }

void TypeCompoEditChoixCateg::Liste_DblClick() { OK_Click(); }

void TypeCompoEditChoixCateg::OK_Click()
{
    const QListWidgetItem* choisi = Liste->currentItem();
    // A current item counts only if it is also selected. For example, opened with Tag "X" and no
    // click in the list, OK hides the dialog with "X" again.
    const QString tag = choisi && choisi->isSelected() ? choisi->text() : Tag;
    QCoreApplication::processEvents();
    Masquer(tag);
}

// An empty Tag is the answer for no category chosen.
void TypeCompoEditChoixCateg::Annuler_Click() { Masquer({}); }

/*
 * Builds a fixed-size dialog that lists the categories of the loaded component types, then the IDs
 * of the selected category, and returns the type the user picks. Importer fills the category list,
 * selects its first line and fills the IDs itself. It then shows the dialog modally through the
 * window services and reads Tag afterwards. OK sets Tag to "OK" and Annuler clears it. The chosen
 * type is looked up again from the two selected texts. While the dialog is visible, a category
 * click refills the ID list.
 */
#include "ui/typeeditor/TypeCompoEditImporter.h"

#include "core/editor/ListesTypes.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace {

// Window size in twips, turned into pixels for setFixedSize and also passed to PlacerFenetre.
constexpr double LargeurFenetre = 4620;
constexpr double HauteurFenetre = 6930;

// Keeps the input order; an empty vector gives an empty list.
QStringList Textes(const std::vector<std::string>& textes)
{
    QStringList liste;
    for (const std::string& texte : textes)
        liste << QString::fromStdString(texte);
    return liste;
}

// Gives the text of the current line, or an empty string when the list has no current item.
std::string Selection(const QListWidget& liste)
{
    const QListWidgetItem* entree = liste.currentItem();
    return entree ? entree->text().toStdString() : std::string();
}

} // namespace

TypeCompoEditImporter::TypeCompoEditImporter(const ServicesFenetres& services, QWidget* parent)
    : DialogueDechargeable(parent), services_(services)
{
    setObjectName("TypeCompoEditImporter");
    setWindowTitle("Importer depuis Tobrik...");
    Label1 = CreerControle<QLabel>(this, "Label1",
                                   "Choisissez un type de composant dans une catégorie et cliquez sur OK");
    Label1->setWordWrap(true);
    LblCateg = CreerControle<QLabel>(this, "LblCateg", "Catégories :");
    LblID = CreerControle<QLabel>(this, "LblID", "Types de composants :");
    ListeCateg = CreerControle<QListWidget>(this, "ListeCateg");
    ListeID = CreerControle<QListWidget>(this, "ListeID");
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    OK->setDefault(true);
    Annuler = CreerControle<QPushButton>(this, "Annuler", "Annuler");

    // Each rectangle is left, top, width and height in twips: two columns of 2175 twips, at 60 and
    // at 2340, under a full-width instruction label.
    const std::pair<QWidget*, RectangleTwips> places[] = {
        {Label1, {60, 60, 4515, 555}},       {LblCateg, {60, 720, 2175, 315}},  {LblID, {2340, 720, 2175, 315}},
        {ListeCateg, {60, 1080, 2175, 5130}}, {ListeID, {2340, 1080, 2175, 5130}}, {OK, {60, 6360, 2175, 495}},
        {Annuler, {2340, 6360, 2175, 495}},
    };
    for (const auto& [controle, place] : places)
        controle->setGeometry(RectanglePixels(place, *this));
    // The size is fixed, so the design placements above never need to reflow.
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));

    // A character key moves the category list's selection as a click does,
    // and runs the same handler.
    RelierControle(*ListeCateg, [this] { ListeCateg_Click(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
}

void TypeCompoEditImporter::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    PlacerFenetre(*this, 0, LargeurFenetre, HauteurFenetre, services_.Etat.Espace.EspaceTravail);
}

std::shared_ptr<TypeCompo> TypeCompoEditImporter::Importer()
{
    const EtatApplication& etat = services_.Etat;
    // The IDs are emptied first, so when there is no category at all, RemplirListeID returns early
    // and the ID list stays empty rather than showing a previous run's entries.
    RemplirControle(*ListeID, {});
    RemplirControle(*ListeCateg, Textes(CategoriesTypes(etat.Circuit.Liste_TypeCompo, etat.NomsAlias)));
    // Hidden still, so the category's handler leaves the IDs to the line below.
    if (ListeCateg->count() > 0)
        ReglerControle(*ListeCateg, 0);
    RemplirListeID();
    // Tag is cleared before showing, so only an OK click can leave "OK" in it; any other way out
    // gives no type.
    Tag.clear();
    services_.Afficheur.Afficher(*this);
    // Both lists need a current line, so an empty category or ID list counts as a cancel even
    // after OK.
    if (Tag != "OK" || !ListeCateg->currentItem() || !ListeID->currentItem())
        return nullptr;
    return TrouverTypeChoisi(etat.Circuit.Liste_TypeCompo, Selection(*ListeCateg), Selection(*ListeID),
                             etat.NomsAlias);
}

void TypeCompoEditImporter::RemplirListeID()
{
    // Without a selected category there is nothing to list, and the ID list keeps its contents.
    if (!ListeCateg->currentItem())
        return;
    const EtatApplication& etat = services_.Etat;
    RemplirControle(*ListeID,
                    Textes(TypesDeCategorie(etat.Circuit.Liste_TypeCompo, Selection(*ListeCateg), etat.NomsAlias)));
    // The first ID is preselected, so OK works without a further click.
    if (ListeID->count() > 0)
        ReglerControle(*ListeID, 0);
}

// Ignored while hidden, so the selection made during filling in Importer does not refill the IDs
// twice.
void TypeCompoEditImporter::ListeCateg_Click()
{
    if (isVisible())
        RemplirListeID();
}

// Hides the dialog with Tag "OK", which Importer reads once the modal display returns.
void TypeCompoEditImporter::OK_Click() { Masquer("OK"); }

// Hides with an empty Tag, which Importer treats as a cancel.
void TypeCompoEditImporter::Annuler_Click() { Masquer(QString()); }

/*
 * The bill of materials window. Show1 rebuilds `Table` from the board's component list, writes it
 * into the grid under a header row, sizes the columns, optionally checks duplicates, then shows
 * the window. Sorting and the duplicate check change `Table.Lignes` and then redraw the grid from
 * it. A row's mark is held in its `Marquee` flag and shown as a bold, yellow reference cell, which
 * is set by moving the current cell down that column. A mouse release on a row opens PropsNom on
 * that row's component and writes the edit back to the component, the row and the grid.
 */
#include "ui/dossier/Nomenclature.h"

#include "core/common/NombreEnTete.h"
#include "core/dossier/EnregistrerNomenclature.h"
#include "core/editor/FenetreCircuit.h"
#include "core/model/Composant.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/EntreesMenu.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"
#include "ui/dossier/PropsNom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <algorithm>

namespace {

// Window size in twips, used both for the first resize and again by PlacerFenetre in Form_Load.
constexpr double LargeurFenetre = 5955;
constexpr double HauteurFenetre = 4095;
// What the window's frame keeps around the grid, in twips.
constexpr double MargeLargeur = 120;
constexpr double MargeHauteur = 810;
// Padding in twips added to each column's widest text.
constexpr double EcartColonne = 200;

// Background of a marked reference cell; MarquerCellule sets it and DemarquerCellule clears it.
const QColor Jaune(255, 255, 0);

} // namespace

// The menus are built before the grid. The grid has six columns and no Qt headers, because row 0
// of the grid acts as the header. It is read-only and allows a single selection. Props is created
// once and reused for every edit.
Nomenclature::Nomenclature(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent)
    : DialogueModal(parent), services_(services), fenetre_(fenetre)
{
    setObjectName("Nomenclature");
    setWindowTitle("Nomenclature");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));
    CreerMenus();

    Grille = new QTableWidget(this);
    Grille->setObjectName("Grille");
    Grille->setColumnCount(6);
    Grille->horizontalHeader()->hide();
    Grille->verticalHeader()->hide();
    Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grille->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse events reach the grid's viewport, not the grid itself, so the filter goes on the
    // viewport to catch releases for Grille_MouseUp.
    Grille->viewport()->installEventFilter(this);

    // PropsNom keeps the language and the work area by reference.
    Props = std::make_unique<PropsNom>(services_.Etat.Langue, services_.Etat.Espace.EspaceTravail, this);
}

Nomenclature::~Nomenclature() = default;

void Nomenclature::CreerMenus()
{
    Barre = new QMenuBar(this);
    QMenu* fichier = Barre->addMenu("&Fichier");
    fichier->setObjectName("Menu_Fichier");
    Menu_FichierEnregistrer = Entree(*fichier, "Menu_FichierEnregistrer", "Enregistrer (ascii)...", "Ctrl+S");
    Menu_FichierVerifRef = Entree(*fichier, "Menu_FichierVerifRef", "Vérifier les références...");
    fichier->addSeparator();
    Menu_FichierFermer = Entree(*fichier, "Menu_FichierFermer", "Fermer");
    QMenu* tri = Barre->addMenu("&Tri");
    tri->setObjectName("Menu_Tri");
    const char* legendes[] = {"Historique", "Catégorie", "Type", "Référence", "Valeur", "Face"};
    // Entry i passes i to Menu_TriChoix_Click, which hands it to TrierNomenclature as the sort
    // key. The captions are in that order: 0 Historique through 5 Face. The checks are not
    // grouped, so Menu_TriChoix_Click makes them exclusive itself.
    for (int i = 0; i < 6; ++i) {
        Menu_TriChoix[i] = Coche(*tri, QString("Menu_TriChoix(%1)").arg(i), legendes[i]);
        connect(Menu_TriChoix[i], &QAction::triggered, this, [this, i] { Menu_TriChoix_Click(i); });
    }
    // The entries' shortcuts work while the window has the focus.
    addActions({Menu_FichierEnregistrer, Menu_FichierVerifRef, Menu_FichierFermer});
    connect(Menu_FichierEnregistrer, &QAction::triggered, this, [this] { Menu_FichierEnregistrer_Click(); });
    connect(Menu_FichierVerifRef, &QAction::triggered, this, [this] { Menu_FichierVerifRef_Click(); });
    connect(Menu_FichierFermer, &QAction::triggered, this, [this] { Menu_FichierFermer_Click(); });
}

// Translates the captions into the current language, then places the window inside the work area
// at its design size.
void Nomenclature::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    PlacerFenetre(*this, 0, LargeurFenetre, HauteurFenetre, services_.Etat.Espace.EspaceTravail);
}

// The table is rebuilt from the board each time, so earlier sorts and marks are dropped. Only
// "Historique" is checked again.
void Nomenclature::Show1(bool Verif)
{
    Charger();
    const EtatApplication& etat = services_.Etat;
    Table = RemplirNomenclature(etat.Circuit.Liste_Composant, etat.NomsAlias, etat.Langue);
    for (int i = 0; i < 6; ++i)
        Menu_TriChoix[i]->setChecked(i == 0);
    // The grid must be written before the widths are measured, because LargeursColonnes reads
    // every cell's text.
    AfficherGrille();
    LargeursColonnes();
    // This runs after the grid exists, because the check redraws the marks on the grid's cells.
    if (Verif)
        Menu_FichierVerifRef_Click();
    services_.Afficheur.Afficher(*this);
}

void Nomenclature::AfficherGrille()
{
    // One row per line plus the header; for example, 12 components give 13 rows.
    Grille->setRowCount(static_cast<int>(Table.Lignes.size()) + 1);
    auto ecrire = [this](int ligne, const std::array<std::string, 6>& cellules) {
        for (int colonne = 0; colonne < 6; ++colonne) {
            auto* cellule = new QTableWidgetItem(QString::fromStdString(cellules[colonne]));
            // Header cells are enabled but cannot be selected, and use the button colour so they
            // stand apart.
            if (ligne == 0) {
                cellule->setFlags(Qt::ItemIsEnabled);
                cellule->setBackground(palette().button());
            }
            Grille->setItem(ligne, colonne, cellule);
        }
    };
    ecrire(0, Table.EnTete);
    for (std::size_t i = 0; i < Table.Lignes.size(); ++i)
        ecrire(static_cast<int>(i) + 1, Table.Lignes[i].Cellules);
    // Every cell is a new item with default formatting, so the marks have to be reapplied after
    // each rewrite.
    AfficherMarques();
}

// MarquerCellule and DemarquerCellule act on the current cell. This walks the current cell down
// the reference column, one row per line, then puts the user's current cell back.
void Nomenclature::AfficherMarques()
{
    const int ligneCourante = Grille->currentRow();
    const int colonneCourante = Grille->currentColumn();
    for (std::size_t i = 0; i < Table.Lignes.size(); ++i) {
        Grille->setCurrentCell(static_cast<int>(i) + 1, ColonneReference);
        if (Table.Lignes[i].Marquee)
            MarquerCellule();
        else
            DemarquerCellule();
    }
    Grille->setCurrentCell(ligneCourante, colonneCourante);
}

void Nomenclature::LargeursColonnes()
{
    // Each width is the widest text in its column, header included, plus EcartColonne. Every cell
    // has an item because AfficherGrille fills them all.
    const QFontMetrics mesures(font());
    for (int colonne = 0; colonne < 6; ++colonne) {
        int largeur = 0;
        for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
            largeur = std::max(largeur, mesures.horizontalAdvance(Grille->item(ligne, colonne)->text()));
        Grille->setColumnWidth(colonne, largeur + PixelsX(EcartColonne, *this));
    }
}

void Nomenclature::resizeEvent(QResizeEvent* evenement)
{
    DialogueModal::resizeEvent(evenement);
    // The layout is skipped while minimized, because the frame size then gives no usable grid
    // size.
    if (isMinimized())
        return;
    const int haut = Barre->sizeHint().height();
    Barre->setGeometry(0, 0, width(), haut);
    const QRect cadre = frameGeometry();
    // The grid sits below the menu bar, sized from the frame minus the margins in pixels. Both
    // sizes are clamped at zero when the window is smaller than the margins.
    Grille->setGeometry(0, haut, std::max(0, cadre.width() - PixelsX(MargeLargeur, *this)),
                        std::max(0, cadre.height() - PixelsY(MargeHauteur, *this)));
}

bool Nomenclature::eventFilter(QObject* objet, QEvent* evenement)
{
    // Qt makes the cell current when the button is pressed, so Grille_MouseUp reads the clicked
    // row. The event is still passed on.
    if (objet == Grille->viewport() && evenement->type() == QEvent::MouseButtonRelease)
        Grille_MouseUp();
    return DialogueModal::eventFilter(objet, evenement);
}

// The bold font is the mark that CelluleMarquee reads back. With no current cell, nothing happens.
void Nomenclature::MarquerCellule()
{
    QTableWidgetItem* cellule = Grille->currentItem();
    if (!cellule)
        return;
    QFont police = cellule->font();
    police.setBold(true);
    cellule->setFont(police);
    cellule->setBackground(Jaune);
}

void Nomenclature::DemarquerCellule()
{
    QTableWidgetItem* cellule = Grille->currentItem();
    if (!cellule)
        return;
    QFont police = cellule->font();
    police.setBold(false);
    cellule->setFont(police);
    // An empty brush restores the grid's default background.
    cellule->setBackground(QBrush());
}

bool Nomenclature::CelluleMarquee() const
{
    const QTableWidgetItem* cellule = Grille->currentItem();
    return cellule && cellule->font().bold();
}

void Nomenclature::Menu_FichierEnregistrer_Click()
{
    EnregistrerNomenclature(Table, *services_.Fichiers, services_.Etat.Langue, services_.Boite);
}

void Nomenclature::Menu_FichierVerifRef_Click()
{
    // VerifierDoublons sets each line's `Marquee` flag. Only the marks are redrawn, and the row
    // order stays as it is.
    VerifierDoublons(Table.Lignes);
    AfficherMarques();
}

void Nomenclature::Menu_FichierFermer_Click() { Masquer(""); }

// `index` is 0 to 5. Marks are stored on the lines, so they follow their rows through the sort.
void Nomenclature::Menu_TriChoix_Click(int index)
{
    for (int i = 0; i < 6; ++i)
        Menu_TriChoix[i]->setChecked(i == index);
    TrierNomenclature(Table.Lignes, index);
    AfficherGrille();
}

void Nomenclature::Grille_MouseUp()
{
    const int ligne = Grille->currentRow();
    // This ignores the header row (0), a missing current row (-1) and rows past the table.
    if (ligne < 1 || ligne > static_cast<int>(Table.Lignes.size()))
        return;
    // The current cell moves to column 0, away from the reference column.
    Grille->setCurrentCell(ligne, 0);
    LigneNomenclature& rangee = Table.Lignes[static_cast<std::size_t>(ligne) - 1];
    auto& composants = services_.Etat.Circuit.Liste_Composant;
    // The first cell starts with the component's 1-based position in the board list; for example,
    // "3" selects `composants[2]`. The row is ignored unless the read is `complet` and the number
    // lies between 1 and the component count.
    const NombreEnTete position = LireNombreEnTete(rangee.Cellules[0]);
    if (!position.complet || position.valeur < 1 || position.valeur > static_cast<double>(composants.size()))
        return;
    Composant& composant = *composants[static_cast<std::size_t>(position.valeur) - 1];

    Props->TxtRef->setText(QString::fromStdString(composant.Ref));
    Props->TxtValeur->setText(QString::fromStdString(composant.Valeur));
    Props->Tag.clear();
    services_.Afficheur.Afficher(*Props);
    // An empty Tag means the edit was cancelled, and nothing is written back.
    if (Props->Tag.isEmpty())
        return;
    composant.Ref = Props->TxtRef->text().toStdString();
    composant.Valeur = Props->TxtValeur->text().toStdString();
    ActualiserLigne(rangee, composant);
    // Only the reference column and column 4 (value) are rewritten in place. The row keeps its
    // position even if the new text would sort it elsewhere.
    Grille->item(ligne, ColonneReference)->setText(QString::fromStdString(composant.Ref));
    Grille->item(ligne, 4)->setText(QString::fromStdString(composant.Valeur));
    fenetre_.MarquerDocumentModifie();
    // "OKVERIF" runs the duplicate check again on the updated table.
    if (Props->Tag == "OKVERIF")
        Menu_FichierVerifRef_Click();
}

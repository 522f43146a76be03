/*
 * Maps a grid whose row 0 is a header onto a QTableWidget. Design row 0 is the horizontal header's
 * items, and design row n is table row n − 1. Every accessor shifts by one in each direction.
 * Header items always exist, while data items are created on first write. Mouse, key and focus
 * events go to the std::function handlers only when those are set.
 */
#include "ui/typeeditor/GrilleTraduction.h"

#include "core/common/Arrondi.h"
#include "ui/common/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// A role of its own keeps a cell's picture apart from its text, so one cell can hold both.
constexpr int RoleImage = Qt::UserRole + 1;
constexpr double LargeurCoche = 300;
// Grid line thickness in pixels, used when widths are shared out.
constexpr int EpaisseurTrait = 1;

// Draws a cell as usual, then its picture centred in it.
class DelegueImageCentree : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Example: a 100 × 20 cell at the origin has its centre at (49, 9), and a 16 × 16 picture has
    // its centre at (7, 7). The picture is therefore drawn at (42, 2).
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(peintre, option, index);
        const QPixmap image = index.data(RoleImage).value<QPixmap>();
        if (image.isNull())
            return;
        const QRect place(QPoint(0, 0), image.size());
        peintre->drawPixmap(place.translated(option.rect.center() - place.center()), image);
    }
};

} // namespace

GrilleTraduction::GrilleTraduction(int colonnes, QWidget* parent) : QTableWidget(1, colonnes, parent)
{
    // Header items are created for every column, so Cellule(0, c) can dereference them. The filter
    // on the header viewport turns header clicks and moves into row-0 events. Mouse tracking
    // reports moves without a button held.
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->setMouseTracking(true);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by item makes the vertical scroll bar count rows, which SetTopRow relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new DelegueImageCentree(this));
    for (int colonne = 0; colonne < colonnes; ++colonne)
        setHorizontalHeaderItem(colonne, new QTableWidgetItem);
}

// SetRows(5) leaves 4 table rows, so Rows() is 5. Zero or a negative count leaves none.
void GrilleTraduction::SetRows(int lignes) { setRowCount(std::max(lignes, 1) - 1); }

const QTableWidgetItem* GrilleTraduction::CelluleLue(int ligne, int colonne) const
{
    // Returns null for a data cell never written.
    return ligne == 0 ? horizontalHeaderItem(colonne) : item(ligne - 1, colonne);
}

QTableWidgetItem& GrilleTraduction::Cellule(int ligne, int colonne)
{
    if (ligne == 0)
        return *horizontalHeaderItem(colonne);
    // Items are created lazily, so writing to any cell in range is enough.
    if (!item(ligne - 1, colonne))
        setItem(ligne - 1, colonne, new QTableWidgetItem);
    return *item(ligne - 1, colonne);
}

QString GrilleTraduction::TextMatrix(int ligne, int colonne) const
{
    const QTableWidgetItem* cellule = CelluleLue(ligne, colonne);
    return cellule ? cellule->text() : QString();
}

void GrilleTraduction::SetTextMatrix(int ligne, int colonne, const QString& texte) { Cellule(ligne, colonne).setText(texte); }

void GrilleTraduction::AlignerAGauche(int ligne, int colonne)
{
    Cellule(ligne, colonne).setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GrilleTraduction::SetCellPicture(int ligne, int colonne, const QPixmap& image)
{
    // An invalid QVariant is what CellPicture reads as no picture.
    Cellule(ligne, colonne).setData(RoleImage, image.isNull() ? QVariant() : QVariant(image));
}

bool GrilleTraduction::CellPicture(int ligne, int colonne) const
{
    const QTableWidgetItem* cellule = CelluleLue(ligne, colonne);
    return cellule && cellule->data(RoleImage).isValid();
}

void GrilleTraduction::Vider()
{
    // clearContents removes data items only, and the header items are replaced by empty ones. Rows
    // are kept.
    clearContents();
    for (int colonne = 0; colonne < columnCount(); ++colonne)
        setHorizontalHeaderItem(colonne, new QTableWidgetItem);
}

void GrilleTraduction::SetCellule(int ligne, int colonne)
{
    // Row 0 and rows past the end are ignored.
    if (ligne >= 1 && ligne < Rows())
        setCurrentCell(ligne - 1, colonne);
}

void GrilleTraduction::SetRow(int ligne) { SetCellule(ligne, Col()); }

void GrilleTraduction::SetCol(int colonne) { SetCellule(Row(), colonne); }

int GrilleTraduction::TopRow() const
{
    // rowAt(0) is the table row at the viewport's top. It is −1 with no rows, which gives 0.
    const int ligne = rowAt(0);
    return ligne < 0 ? 0 : ligne + 1;
}

void GrilleTraduction::SetTopRow(int ligne)
{
    // Row 3 sets the scroll bar to 2.
    if (ligne >= 1)
        verticalScrollBar()->setValue(ligne - 1);
}

QSize GrilleTraduction::TailleCellule() const
{
    // When Row() is 0, row 1's height stands in. With no data rows, the default height does.
    const int ligne = std::max(Row() - 1, 0);
    return {columnWidth(Col()), rowCount() > 0 ? rowHeight(ligne) : verticalHeader()->defaultSectionSize()};
}

void GrilleTraduction::LargeursColonnes(double largeurTwips)
{
    // The grid lines, 4 × 1 + 2 = 6 pixels, are converted to twips. If they come to 90 twips, a
    // width of 6000 leaves (6000 − 300 − 90) / 2 = 2805 for each text column.
    const double lignesGrille = TwipsX(4 * EpaisseurTrait + 2, *this);
    const double largeurTexte = ArrondiPairReel((largeurTwips - LargeurCoche - lignesGrille) / 2);
    setColumnWidth(0, PixelsX(LargeurCoche, *this));
    for (int colonne = 1; colonne < columnCount(); ++colonne)
        setColumnWidth(colonne, colonne <= 2 ? PixelsX(largeurTexte, *this) : 0);
}

int GrilleTraduction::LigneEn(int y) const
{
    const int ligne = rowAt(y);
    // Below the last row, this gives −1.
    return ligne < 0 ? -1 : ligne + 1;
}

bool GrilleTraduction::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == horizontalHeader()->viewport()) {
        // Header events report row 0. A move reports the header column under the pointer, or −1
        // past the last one. The event still goes on to the base.
        if (evenement->type() == QEvent::MouseButtonRelease && MouseUp)
            MouseUp(static_cast<QMouseEvent*>(evenement)->button(), 0);
        else if (evenement->type() == QEvent::MouseMove && MouseMove)
            MouseMove(0, horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint()));
    }
    return QTableWidget::eventFilter(objet, evenement);
}

void GrilleTraduction::keyPressEvent(QKeyEvent* evenement)
{
    // The base moves first. The handler gets the text's first UTF-16 unit, and keys without text,
    // such as arrows, are not reported.
    QTableWidget::keyPressEvent(evenement);
    if (!evenement->text().isEmpty() && KeyPress)
        KeyPress(evenement->text().at(0).unicode());
}

void GrilleTraduction::mouseReleaseEvent(QMouseEvent* evenement)
{
    QTableWidget::mouseReleaseEvent(evenement);
    // The release is reported after the base has handled it, with the design row under the
    // pointer.
    if (MouseUp)
        MouseUp(evenement->button(), LigneEn(evenement->position().toPoint().y()));
}

void GrilleTraduction::mouseMoveEvent(QMouseEvent* evenement)
{
    QTableWidget::mouseMoveEvent(evenement);
    const QPoint point = evenement->position().toPoint();
    if (MouseMove)
        MouseMove(LigneEn(point.y()), columnAt(point.x()));
}

void GrilleTraduction::focusOutEvent(QFocusEvent* evenement)
{
    // The base handles the loss of focus before the handler runs.
    QTableWidget::focusOutEvent(evenement);
    if (LostFocus)
        LostFocus();
}

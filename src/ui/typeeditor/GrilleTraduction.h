#pragma once

#include <QTableWidget>

#include <functional>

class QPixmap;

// A grid of the quick translation window with the rows of its design: row 0
// is the header row, fixed at the top (the table's own header) and never the
// current row; data rows are 1 to Rows() - 1. A cell may hold a picture,
// drawn centred. The window's handlers are given the row under the pointer
// (0 over the header row, -1 over no row).
class GrilleTraduction : public QTableWidget {
    Q_OBJECT
public:
    GrilleTraduction(int colonnes, QWidget* parent);

    int Rows() const { return rowCount() + 1; }
    void SetRows(int lignes);
    QString TextMatrix(int ligne, int colonne) const;
    void SetTextMatrix(int ligne, int colonne, const QString& texte);
    void AlignerAGauche(int ligne, int colonne);
    // A null picture takes the cell's picture off.
    void SetCellPicture(int ligne, int colonne, const QPixmap& image);
    bool CellPicture(int ligne, int colonne) const;
    // Empties every cell, the header's included: texts, pictures and
    // formats. The number of rows does not change.
    void Vider();

    // The current cell; Row() is 0 while no data row is current.
    int Row() const { return currentRow() + 1; }
    int Col() const { return currentColumn() < 0 ? 0 : currentColumn(); }
    void SetCellule(int ligne, int colonne);
    void SetRow(int ligne);
    void SetCol(int colonne);
    int TopRow() const;
    void SetTopRow(int ligne);
    // The size of the current cell, in pixels.
    QSize TailleCellule() const;

    // Column 0 is 300 twips wide; columns 1 and 2 share the rest of the
    // grid's design width less the grid lines; any further column is hidden
    // at width 0.
    void LargeursColonnes(double largeurTwips);

    std::function<void(int KeyAscii)> KeyPress;
    std::function<void(Qt::MouseButton bouton, int ligne)> MouseUp;
    std::function<void(int ligne, int colonne)> MouseMove;
    std::function<void()> LostFocus;

    // Letters typed on the grid do not move the current cell.
    void keyboardSearch(const QString&) override {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    QTableWidgetItem& Cellule(int ligne, int colonne);
    const QTableWidgetItem* CelluleLue(int ligne, int colonne) const;
    int LigneEn(int y) const;
};

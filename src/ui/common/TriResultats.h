#pragma once

class QTableWidget;

// Sorts the result rows of a search grid (row 1 to the last, the header row
// staying first) by the text of column `premiere` followed directly by that of
// column `seconde`, in the system's text order without regard to case, into
// exactly the order of a selection sort by exchange of whole rows: equal keys
// end as its exchanges leave them. Each key is built once and the rows moved
// once, so that tens of thousands of results sort at once.
void TrierResultatsGrille(QTableWidget& grille, int premiere, int seconde);

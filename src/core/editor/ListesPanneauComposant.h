#pragma once

// The place-component panel's category and type lists share equally the
// height of the panel beyond 4962 twips; a smaller panel gives them less than
// their design height of 1425 (twips, fractions kept).
struct ListesPanneauComposant {
    double Hauteur;      // of each list
    double HautListeID;  // top of the type list in the panel
};

ListesPanneauComposant DisposerListesComposant(double hauteurPanneau);

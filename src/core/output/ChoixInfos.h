#pragma once

// What the user ticks on the information sheet's window; everything starts
// ticked.
struct ChoixInfos {
    bool Nomenclature = true;
    bool CommentaireNomenclature = true;
    bool CommentaireTypons = true;
    bool CommentaireImplantation = true;
    bool FichierKRB = true;
    bool FichiersKRT = true;
    bool Projet = true;
    bool Carte = true;
    bool Date = true;
    bool Version = true;
    bool Auteur = true;
    bool Organisation = true;
    bool Coordonnees = true;
    bool Mail = true;
    bool SiteWeb = true;
};

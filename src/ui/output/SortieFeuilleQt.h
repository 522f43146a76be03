#pragma once

#include "core/output/SortieFeuille.h"

#include <QFont>

class TravailImpression;

// The information sheet's page on a print job: texts in black in the job's
// current font, measured on the printer itself.
class SortieFeuilleQt : public SortieFeuille {
public:
    SortieFeuilleQt(TravailImpression& travail, const QFont& police);

    double Largeur(std::string_view texte) override;
    double Hauteur(std::string_view texte) override;
    void Ecrire(int x, int y, std::string_view texte) override;
    void NouvellePage() override;
    void Gras(bool gras) override { police_.setBold(gras); }
    void Souligne(bool souligne) override { police_.setUnderline(souligne); }

    // A page could not be sent.
    bool Echec() const { return echec_; }

private:
    TravailImpression& travail_;
    QFont police_;
    bool echec_ = false;
};

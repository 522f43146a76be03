#pragma once

#include "ui/common/Imprimantes.h"
#include "ui/common/TravailImpression.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

// Printers for the tests: a list of names, a sheet measured as given, and
// jobs that paint on a picture of the sheet at the sheet's resolution, which
// stays readable after the job. Records the choices and how each job ended.
class ImprimantesPage : public Imprimantes {
public:
    std::vector<std::string> Liste{"PDF", "Imprimante A", "Imprimante B"};
    // A 4 x 3 inch sheet at 200 dots per inch, a quarter inch unprintable all
    // round.
    MesurePapier Feuille{0.25, 0.25, 3.5, 2.5, 4, 3, 7.2, 7.2};
    bool Annuler = false;     // the user cancels the start (a PDF without a name)
    bool EchecDebut = false;  // the printer cannot start
    bool EchecFin = false;    // the page cannot be sent

    std::vector<int> Choix;
    int Travaux = 0;
    int Termines = 0;
    int Abandons = 0;
    int NouvellesPages = 0;  // the picture holds every page drawn over each other
    QImage Page;

    std::vector<std::string> Noms() override { return Liste; }
    void Choisir(int index) override { Choix.push_back(index); }
    MesurePapier Mesurer() override { return Feuille; }

    Debut Commencer() override
    {
        if (Annuler)
            return {};
        if (EchecDebut)
            return {nullptr, true, {}};
        ++Travaux;
        const double resolution = 1440 / Feuille.TwipsParPixelX;
        Page = QImage(static_cast<int>(Feuille.LargeurFeuille * resolution),
                      static_cast<int>(Feuille.HauteurFeuille * resolution), QImage::Format_RGB32);
        Page.fill(Qt::white);
        return {std::make_unique<Travail>(*this), false, {}};
    }

private:
    class Travail : public TravailImpression {
    public:
        explicit Travail(ImprimantesPage& imprimantes) : imprimantes_(imprimantes), peintre_(&imprimantes.Page) {}
        QPainter& Peintre() override { return peintre_; }
        bool NouvellePage() override
        {
            ++imprimantes_.NouvellesPages;
            return true;
        }
        bool Terminer() override
        {
            peintre_.end();
            ++imprimantes_.Termines;
            return !imprimantes_.EchecFin;
        }
        void Abandonner() override
        {
            peintre_.end();
            ++imprimantes_.Abandons;
        }
        EchecFichier Echec() const override { return {}; }

    private:
        ImprimantesPage& imprimantes_;
        QPainter peintre_;
    };
};

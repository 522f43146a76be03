#pragma once

#include "core/editor/FenetreCircuit.h"
#include "ui/render/ImageQt.h"

#include <stdexcept>

// The board window as the export windows see it: a board picture of its own
// and a count of its redraws.
class FenetreCircuitFactice : public FenetreCircuit {
public:
    ImageQt Ecran{300, 200};
    int redessins = 0;

    void RedessinerCircuit() override { ++redessins; }
    ImageDessin& ImageEcran() override { return Ecran; }
    void ImageADJ() override {}
    void LabelZoomADJ() override {}
    void LabelGrilleADJ() override {}
    void LabelGrilleADJ2() override {}
    void LabelLayerADJCoul() override {}
    void ActualiserListesTypes() override {}
    ListesBibliotheques& Bibliotheques() override { throw std::logic_error("not used by the exports"); }
    void CollerGroupe() override {}
    void MarquerDocumentModifie() override {}
    bool EditionEnCours() const override { return false; }
    bool Lecture_KRB(const std::filesystem::path&) override { return false; }
    void ResetUndo() override {}
};

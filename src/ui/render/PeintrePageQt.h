#pragma once

#include "core/render/PeintreSurface.h"

#include <QPainter>

#include <memory>

class PolicesQt;

// The device of a printed page, or of any paint device: everything goes
// through the caller's QPainter, already begun on the device (a QPrinter's
// painter starts the job and must live through the whole page).
class PeintrePageQt : public PeintreSurface {
public:
    explicit PeintrePageQt(QPainter& peintre);
    ~PeintrePageQt() override;

    int32_t Largeur() const override;
    int32_t Hauteur() const override;
    void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                        bool pointille, bool nonXor) override;
    DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
    void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte, uint32_t couleur,
                      std::optional<uint32_t> fond, bool nonXor) override;
    void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) override;

private:
    QPainter& Peintre;
    std::unique_ptr<PolicesQt> Polices;
};

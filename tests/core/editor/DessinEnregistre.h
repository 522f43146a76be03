#pragma once

#include "core/editor/DessinEdition.h"
#include "core/model/Composant.h"
#include "core/model/Piste.h"

#include <cstdint>
#include <variant>
#include <vector>

// Records each drawing with a copy of the object as it was drawn, so a test
// can check that a ghost is erased where it was shown and that the picture is
// left with the floating drawing it should have.
class DessinEnregistre : public DessinEdition {
public:
    struct Trace {
        std::variant<Composant, Piste> objet;
        int16_t mode;
    };
    std::vector<Trace> traces;

    void Dessiner(const Composant& compo, int16_t mode) override { traces.push_back({compo, mode}); }
    void Dessiner(const Piste& pist, int16_t mode) override { traces.push_back({pist, mode}); }

    const Composant& Compo(std::size_t i) const { return std::get<Composant>(traces.at(i).objet); }
    const Piste& Pist(std::size_t i) const { return std::get<Piste>(traces.at(i).objet); }
    int16_t Mode(std::size_t i) const { return traces.at(i).mode; }
};

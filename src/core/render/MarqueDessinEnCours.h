#pragma once

#include "core/model/VueCircuit.h"

// Holds VueCircuit::DessinEnCours for the life of one print or image, and
// gives it back as it was however the render ends (a refused size throws).
class MarqueDessinEnCours {
public:
    explicit MarqueDessinEnCours(VueCircuit& vue) : vue_(vue), avant_(vue.DessinEnCours) { vue_.DessinEnCours = true; }
    ~MarqueDessinEnCours() { vue_.DessinEnCours = avant_; }
    MarqueDessinEnCours(const MarqueDessinEnCours&) = delete;
    MarqueDessinEnCours& operator=(const MarqueDessinEnCours&) = delete;

private:
    VueCircuit& vue_;
    bool avant_;
};

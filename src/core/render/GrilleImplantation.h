#pragma once

#include "core/render/CadreRendu.h"
#include "core/render/CircuitRendu.h"
#include "core/render/PixelRendu.h"

#include <cmath>
#include <cstdint>

// The dot grid of a placement drawing: pitch PasGrilleAff through the grid
// origin, over the whole work area, each dot scaled, rounded and turned into
// the target's pixels. Its bounds and its four extreme dots are checked when it
// is made (ErreurRendu for a pitch that gives no 16-bit bounds or dots beyond
// the target's range), before anything is drawn.
template <typename Entier>
class GrilleImplantation {
public:
    GrilleImplantation(const CircuitRendu& circuit, double echelle, const RepereRendu<Entier>& repere)
        : Pas(circuit.Vue.PasGrilleAff), OX(circuit.Vue.OrigineX), OY(circuit.Vue.OrigineY), Echelle(echelle),
          Repere(repere), I1(Borne(-OX / Pas)), I2(Borne((circuit.Circuit.TailleX - OX) / Pas)),
          K1(Borne(-OY / Pas)), K2(Borne((circuit.Circuit.TailleY - OY) / Pas))
    {
        if (I1 <= I2 && K1 <= K2)
            for (int16_t i : {I1, I2})
                for (int16_t k : {K1, K2})
                    Point(i, k);
    }

    // Calls f(x, y) for every dot, columns outer, rows inner.
    template <class F>
    void Parcourir(F&& f) const
    {
        for (int32_t i = I1; i <= I2; ++i)
            for (int32_t k = K1; k <= K2; ++k) {
                const auto [x, y] = Point(static_cast<int16_t>(i), static_cast<int16_t>(k));
                f(x, y);
            }
    }

private:
    struct Pixel {
        Entier x, y;
    };

    static int16_t Borne(double valeur)
    {
        if (!std::isfinite(valeur))
            RefuserHorsLimites<Entier>();
        const int64_t arrondi = ArrondiPair(valeur);
        if (arrondi < INT16_MIN || arrondi > INT16_MAX)
            RefuserHorsLimites<Entier>();
        return static_cast<int16_t>(arrondi);
    }

    Pixel Point(int16_t i, int16_t k) const
    {
        Entier x = PixelArrondi<Entier>((Pas * i + OX) * Echelle);
        Entier y = PixelArrondi<Entier>((Pas * k + OY) * Echelle);
        Repere.TransformerPoint(x, y);
        return {x, y};
    }

    double Pas, OX, OY, Echelle;
    const RepereRendu<Entier>& Repere;
    int16_t I1, I2, K1, K2;
};

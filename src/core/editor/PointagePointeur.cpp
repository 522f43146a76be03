/*
 * Turns a pointer click into the object and the part of it to drag. PointerObjet, from multiple
 * selection, picks a track first, and the node is then found within that track. Failing a track,
 * the ends of stretchable components are tried. Last comes PointerObjet's nearest component or
 * copper text.
 */
#include "core/editor/PointagePointeur.h"

#include "core/editor/PointageSelection.h"
#include "core/model/EtatCircuit.h"

#include <cstdlib>

namespace {

bool Proche(int16_t x, int16_t y, int16_t px, int16_t py, int32_t tolerance)
{
    // Compares in 32 bits so the difference of two extreme coordinates cannot overflow. The box is
    // square, not round.
    return std::abs(int32_t{x} - px) <= tolerance && std::abs(int32_t{y} - py) <= tolerance;
}

std::size_t NoeudProche(const Piste& piste, int16_t tolerance, int16_t px, int16_t py)
{
    // Gives the 1-based index of the last node inside the box, or 0, meaning the whole track, when
    // none is.
    std::size_t trouve = 0;
    for (std::size_t k = 0; k < piste.Liste_Noeud.size(); ++k)
        if (Proche(piste.Liste_Noeud[k].X, piste.Liste_Noeud[k].Y, px, py, tolerance))
            trouve = k + 1;
    return trouve;
}

// Every hit replaces the one before: with the components scanned first to
// last the later one wins, scanned last to first the earlier one.
bool ExtremiteProche(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance, int16_t px,
                     int16_t py, bool gauche, PrisePointeur& prise)
{
    const auto& compos = circuit.Liste_Composant;
    const std::size_t n = compos.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& compo = compos[gauche ? i : n - 1 - i];
        if (!compo->typec || !compo->typec->Etirable || !compo->IsVisible(reglages))
            continue;
        // Any other button demands an exact hit, since a zero tolerance leaves only equal
        // coordinates.
        const int32_t t = gauche ? tolerance : 0;
        if (Proche(compo->X, compo->Y, px, py, t))
            prise.compo = compo, prise.extremite = 1;
        // Tested after end 1, so when both ends are near the point, end 2 is taken.
        if (Proche(compo->X2, compo->Y2, px, py, t))
            prise.compo = compo, prise.extremite = 2;
    }
    return prise.compo != nullptr;
}

} // namespace

PrisePointeur PointerPrise(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance,
                           int16_t px, int16_t py, bool gauche)
{
    PrisePointeur prise;
    const ObjetPointe objet = PointerObjet(circuit, reglages, tolerance, px, py, gauche);
    if (objet.piste) {
        prise.piste = objet.piste;
        prise.noeud = NoeudProche(*objet.piste, tolerance, px, py);
        return prise;
    }
    // ExtremiteProche fills `prise` only on a hit, so when it fails, compo and texte are still
    // empty here.
    if (ExtremiteProche(circuit, reglages, tolerance, px, py, gauche, prise))
        return prise;
    prise.compo = objet.compo;
    prise.texte = objet.texte;
    return prise;
}

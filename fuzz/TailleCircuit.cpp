// Feeds arbitrary texts to the board-size dialog's unit switch and to its
// acceptance, on a board with objects near the 16-bit edge. Input: one byte
// (bit 0: millimetres, bit 1: a comma as the separator, the rest: where the
// objects stand), then the six fields separated by line feeds. A refusal
// changes nothing; an acceptance keeps the sizes in their limits and moves
// every object by the change of the left and top margins.
#include "SoutienFuzz.h"

#include "core/editor/EnregistrementUndo.h"
#include "core/editor/TailleCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/VueCircuit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> Points(const EtatCircuit& c)
{
    std::vector<int32_t> points;
    for (const auto& compo : c.Liste_Composant)
        points.insert(points.end(), {compo->X, compo->Y, compo->X2, compo->Y2});
    for (const auto& piste : c.Liste_Piste)
        for (const Noeud& noeud : piste->Liste_Noeud)
            points.insert(points.end(), {noeud.X, noeud.Y});
    for (const auto& texte : c.Liste_TexteCuivre)
        points.insert(points.end(), {texte->X, texte->Y});
    return points;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool millimetres = data[0] & 1;
    const char separateur = (data[0] & 2) ? ',' : '.';
    const auto bord = static_cast<int16_t>(32767 - (data[0] >> 2) * 100);
    ChampsTaille champs;
    std::size_t champ = 0;
    for (char c : Octets(data + 1, size - 1)) {
        if (c == '\n')
            champ = (champ + 1) % champs.size();
        else
            champs[champ] += c;
    }

    ChampsTaille convertis = champs;
    ConvertirChampsTaille(convertis, millimetres, separateur);

    EtatCircuit circuit;
    auto etirable = std::make_shared<TypeCompo>();
    etirable->Etirable = true;
    auto compo = std::make_shared<Composant>();
    compo->typec = etirable;
    compo->X = bord;
    compo->Y2 = static_cast<int16_t>(-bord);
    circuit.Liste_Composant.push_back(compo);
    auto piste = std::make_shared<Piste>();
    piste->AddNoeud(static_cast<int16_t>(-bord), bord);
    circuit.Liste_Piste.push_back(piste);
    SauverAncienCompoUndo(circuit, *compo);
    VueCircuit vue;
    vue.OrigineX = 7;
    const std::vector<int32_t> avant = Points(circuit);
    const EtatCircuit tailleAvant = circuit;

    if (AppliquerTaille(circuit, vue, champs, millimetres, separateur)) {
        Exiger(Points(circuit) == avant && vue.OrigineX == 7 && circuit.Liste_CompoAncien.size() == 1);
        Exiger(circuit.TailleX == tailleAvant.TailleX && circuit.MargeX1 == tailleAvant.MargeX1 &&
               circuit.MargeY2 == tailleAvant.MargeY2);
        return 0;
    }
    Exiger(circuit.MargeX1 >= 0 && circuit.MargeY1 >= 0 && circuit.MargeX2 >= 0 && circuit.MargeY2 >= 0);
    Exiger(circuit.TailleX - circuit.MargeX1 - circuit.MargeX2 >= 98 && circuit.TailleX <= 30001);
    Exiger(circuit.TailleY - circuit.MargeY1 - circuit.MargeY2 >= 98 && circuit.TailleY <= 30001);
    Exiger(vue.OrigineX == circuit.MargeX1 && vue.OrigineY == circuit.MargeY1);
    const int32_t dx = circuit.MargeX1 - tailleAvant.MargeX1;
    const int32_t dy = circuit.MargeY1 - tailleAvant.MargeY1;
    const std::vector<int32_t> apres = Points(circuit);
    const std::vector<int32_t> attendus = {avant[0] + dx, avant[1] + dy, avant[2] + dx, avant[3] + dy,
                                           avant[4] + dx, avant[5] + dy};
    Exiger(apres == attendus);
    Exiger((dx == 0 && dy == 0) == (circuit.Liste_CompoAncien.size() == 1));
    return 0;
}

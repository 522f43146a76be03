/*
 * Keeps, for each font record without its escapement, a QFont with its metrics and its cell, and
 * for each text its extent and its masks by escapement. EntreeDe first scans four recent fonts,
 * compared field by field, and then the hash table. TexteDe first checks the last text found, and
 * then the font's text table. Each table is emptied whole when it reaches its limit.
 */
#include "ui/render/PolicesQt.h"

#include "ui/render/TraceurQt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

PoliceLogique SansEchappement(PoliceLogique police)
{
    police.Echappement = 0;
    return police;
}

// The face field read as four words: compared without a library call, as
// every text drawn compares its font with the ones used last.
std::array<uint64_t, 4> Mots(const PoliceLogique& police)
{
    // The face field must be exactly 32 bytes for the four words to cover it.
    static_assert(sizeof(police.NomFace) == sizeof(std::array<uint64_t, 4>));
    std::array<uint64_t, 4> mots;
    std::memcpy(mots.data(), police.NomFace.data(), sizeof mots);
    return mots;
}

// The same font, whatever the escapement.
bool MemePolice(const PoliceLogique& a, const PoliceLogique& b)
{
    return a.Hauteur == b.Hauteur && a.Graisse == b.Graisse && a.Italique == b.Italique &&
           a.Souligne == b.Souligne && a.Barre == b.Barre && Mots(a) == Mots(b);
}

} // namespace

size_t PolicesQt::HachagePolice::operator()(const PoliceLogique& police) const noexcept
{
    // The whole face field is hashed, including any bytes past the end of the name.
    const size_t face = std::hash<std::string_view>{}(std::string_view(police.NomFace.data(), police.NomFace.size()));
    const auto styles = static_cast<size_t>((police.Italique ? 1 : 0) | (police.Souligne ? 2 : 0) |
                                            (police.Barre ? 4 : 0));
    // The multiplier spreads nearby heights apart, and shifting the weight left by three keeps it
    // off the three style bits.
    return face ^ (static_cast<size_t>(static_cast<uint32_t>(police.Hauteur)) * 0x9E3779B97F4A7C15ull) ^
           (static_cast<size_t>(static_cast<uint32_t>(police.Graisse)) << 3) ^ styles;
}

void PolicesQt::Vider()
{
    // Dropping the entries frees every text and mask, so the recent slots and the last text, which
    // point into them, are cleared as well.
    Polices.clear();
    NombreTextes = 0;
    Recentes = {};
    DernierTrouve = nullptr;
}

PolicesQt::Entree& PolicesQt::EntreeDe(const PoliceLogique& police)
{
    // MemePolice ignores the escapement, because the stored key has it set to zero.
    for (const Recente& recente : Recentes)
        if (recente.Valeur != nullptr && MemePolice(recente.Cle, police))
            return *recente.Valeur;
    const PoliceLogique cle = SansEchappement(police);
    auto trouvee = Polices.find(cle);
    if (trouvee == Polices.end()) {
        // At the limit every font is dropped at once before the new one is added.
        if (Polices.size() >= EntreesMaximales)
            Vider();
        QFont font = TraceurQt::Police(police);
        const QFontMetricsF mesure(font);
        auto entree = std::make_unique<Entree>(Entree{Police{font, mesure}, TraceurQt::Mesurer(mesure, {}), {}});
        trouvee = Polices.emplace(cle, std::move(entree)).first;
    }
    // The four slots are overwritten round robin. Each slot points at an entry held by a
    // unique_ptr, so the entry does not move when the map grows.
    Recentes[ProchaineRecente] = Recente{cle, trouvee->second.get()};
    ProchaineRecente = (ProchaineRecente + 1) % Recentes.size();
    return *trouvee->second;
}

PolicesQt::Texte& PolicesQt::TexteDe(Entree& entree, std::string_view texte)
{
    // A null DernierTrouve means nothing is remembered. Comparing the entry's address tells fonts
    // apart without hashing.
    if (DernierTrouve != nullptr && &entree == DerniereEntree && texte == DernierTexte)
        return *DernierTrouve;
    auto* trouve = entree.Textes.Trouver(texte);
    if (trouve == nullptr) {
        // The count covers the texts of all fonts. At the limit every font loses its texts but the
        // fonts themselves stay.
        if (NombreTextes >= EntreesMaximales) {
            for (auto& [cle, autre] : Polices)
                autre->Textes.Vider();
            NombreTextes = 0;
        }
        const DimensionsTexte dimensions = TraceurQt::Mesurer(entree.Qt.Mesure, texte);
        trouve = &entree.Textes.Ajouter(texte, Texte{dimensions, std::nullopt, {}});
        ++NombreTextes;
    }
    DerniereEntree = &entree;
    // The view refers to the key stored in the table, not to the caller's buffer.
    DernierTexte = trouve->first;
    DernierTrouve = &trouve->second;
    return *DernierTrouve;
}

const PolicesQt::Police& PolicesQt::De(const PoliceLogique& police) { return EntreeDe(police).Qt; }

DimensionsTexte PolicesQt::Mesurer(const PoliceLogique& police, std::string_view texte)
{
    Entree& entree = EntreeDe(police);
    // The empty text is never stored; the font's cell answers for it.
    if (texte.empty())
        return entree.Cellule;
    const Texte& t = TexteDe(entree, texte);
    if (t.Premier && t.Premier->Masque)
        t.Premier->Masque->Annoncer();
    return t.Dimensions;
}

const MasqueTexte* PolicesQt::Masque(const PoliceLogique& police, std::string_view texte)
{
    Entree& entree = EntreeDe(police);
    Texte& t = TexteDe(entree, texte);
    auto trouve = [&](const MasqueTourne& masque) { return masque.Echappement == police.Echappement; };
    const MasqueTourne* masque = nullptr;
    if (t.Premier && trouve(*t.Premier))
        masque = &*t.Premier;
    else if (const auto autre = std::find_if(t.Autres.begin(), t.Autres.end(), [&](const auto& m) { return trouve(*m); });
             autre != t.Autres.end())
        masque = autre->get();
    if (masque == nullptr) {
        // The result is stored even when Dessiner gives nothing, so a text too large for a mask is
        // drawn only once to learn that.
        MasqueTourne nouveau{police.Echappement, MasqueTexte::Dessiner(entree.Qt.Font, entree.Qt.Mesure, t.Dimensions,
                                                                        police.Echappement, texte)};
        // Later masks sit behind unique_ptr, so pointers already handed out stay valid as the
        // vector grows.
        masque = t.Premier ? t.Autres.emplace_back(std::make_unique<MasqueTourne>(std::move(nouveau))).get()
                           : &t.Premier.emplace(std::move(nouveau));
    }
    return masque->Masque ? &*masque->Masque : nullptr;
}

#include "ui/render/PolicesQt.h"

#include "core/common/Arrondi.h"
#include "ui/render/TraceurQt.h"

#include <cstring>

namespace {

// The record's fields that choose the QFont; the escapement turns the glyphs
// only.
std::string CleDe(const PoliceLogique& police)
{
    std::string cle(police.NomFace.data(), police.NomFace.size());
    const int32_t nombres[] = {police.Hauteur, police.Graisse,
                               (police.Italique ? 1 : 0) | (police.Souligne ? 2 : 0) | (police.Barre ? 4 : 0)};
    cle.append(reinterpret_cast<const char*>(nombres), sizeof nombres);
    return cle;
}

std::string CleDe(const PoliceLogique& police, std::string_view texte)
{
    std::string cle = CleDe(police);
    cle.append(reinterpret_cast<const char*>(&police.Echappement), sizeof police.Echappement);
    cle.append(texte);
    return cle;
}

template <class Table>
void Limiter(Table& table, size_t maximum)
{
    if (table.size() >= maximum)
        table.clear();
}

} // namespace

const PolicesQt::Police& PolicesQt::De(const PoliceLogique& police)
{
    std::string cle = CleDe(police);
    if (const auto trouvee = Polices.find(cle); trouvee != Polices.end())
        return *trouvee->second;
    Limiter(Polices, EntreesMaximales);
    QFont font = TraceurQt::Police(police);
    auto entree = std::make_unique<Police>(Police{font, QFontMetricsF(font)});
    return *Polices.emplace(std::move(cle), std::move(entree)).first->second;
}

DimensionsTexte PolicesQt::Mesurer(const PoliceLogique& police, std::string_view texte)
{
    std::string cle = CleDe(police, texte);
    if (const auto trouvee = Dimensions.find(cle); trouvee != Dimensions.end())
        return trouvee->second;
    Limiter(Dimensions, EntreesMaximales);
    const DimensionsTexte dimensions = TraceurQt::Mesurer(De(police).Mesure, texte);
    Dimensions.emplace(std::move(cle), dimensions);
    return dimensions;
}

const MasqueTexte* PolicesQt::Masque(const PoliceLogique& police, std::string_view texte)
{
    std::string cle = CleDe(police, texte);
    if (const auto trouve = Masques.find(cle); trouve != Masques.end())
        return trouve->second.get();
    Limiter(Masques, EntreesMaximales);
    const Police& qt = De(police);
    std::optional<MasqueTexte> masque = MasqueTexte::Dessiner(qt.Font, qt.Mesure, police.Echappement, texte);
    auto entree = masque ? std::make_unique<MasqueTexte>(std::move(*masque)) : nullptr;
    return Masques.emplace(std::move(cle), std::move(entree)).first->second.get();
}

#include "core/language/Langue.h"

#include <algorithm>

namespace {
char MinusculeAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool ComparaisonSansCasse::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(MinusculeAscii(x)) < static_cast<unsigned char>(MinusculeAscii(y));
    });
}

std::string Langue::MessageLangue(std::string_view section, std::string_view cle) const
{
    const auto sectionTrouvee = TextesMessages.find(section);
    if (sectionTrouvee != TextesMessages.end()) {
        const auto texte = sectionTrouvee->second.find(cle);
        if (texte != sectionTrouvee->second.end())
            return texte->second;
    }
    return std::string(cle);
}

Langue::SectionLangue Langue::ObtenirSectionLangue(const std::string& section, int16_t sorte)
{
    switch (sorte) {
    case 1:
        return {&TextesControles[section], nullptr};
    case 2:
        return {&TextesTableauxControles[section], nullptr};
    case 3:
        return {nullptr, &TextesMessages[section]};
    default:
        return {};
    }
}

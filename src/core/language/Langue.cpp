/*
 * Answers message lookups from the case-insensitive tables, falling back to the key itself. It
 * also gives the loader the section for each record, creating that section on first use.
 */
#include "core/language/Langue.h"

#include "core/common/CasseCp1252.h"

// Every table orders its keys with this comparison, so names that differ only in case reach the
// same section and the same message.
bool ComparaisonSansCasse::operator()(std::string_view a, std::string_view b) const
{
    return ComparerSansCasse(a, b) < 0;
}

std::string Langue::MessageLangue(std::string_view section, std::string_view cle) const
{
    // The comparison is transparent, so find takes the string_view directly without building a
    // std::string for each lookup.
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
        // operator[] adds an empty section when the name is new. This is how a record of a given
        // kind creates its section in the table for that kind.
        return {&TextesControles[section], nullptr};
    case 2:
        return {&TextesTableauxControles[section], nullptr};
    case 3:
        return {nullptr, &TextesMessages[section]};
    default:
        return {};
    }
}

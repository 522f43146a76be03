#pragma once

#include "core/language/CleMessage.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Case-insensitive ordering for section names and message keys.
struct ComparaisonSansCasse {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A caption or tooltip record of a language file: kind 1 (a control, or the
// window itself when `controle` is empty) or kind 2 (element `index` of a
// control array).
struct TexteControle {
    std::string controle;
    std::string propriete;
    std::string texte;
    int index = 0;
};

// The language in memory: the three tables of the loaded language file, its
// name and the path it was loaded from. One instance is owned by the
// application and passed to whatever needs a message.
class Langue {
public:
    using SectionControles = std::vector<TexteControle>;
    using SectionMessages = std::map<std::string, std::string, ComparaisonSansCasse>;

    std::map<std::string, SectionControles, ComparaisonSansCasse> TextesControles;
    std::map<std::string, SectionControles, ComparaisonSansCasse> TextesTableauxControles;
    std::map<std::string, SectionMessages, ComparaisonSansCasse> TextesMessages;
    std::string LangueChargee;
    std::string CheminLangue;

    // The text of a message, or the key itself when no language is loaded or
    // the loaded file lacks it: always visible, never empty by accident.
    std::string MessageLangue(std::string_view section, std::string_view cle) const;
    std::string MessageLangue(const CleMessage& cle) const { return MessageLangue(cle.section, cle.cle); }

    const std::string& NomLangue() const { return LangueChargee; }

    // The section of that name in the table of that kind (1 TextesControles,
    // 2 TextesTableauxControles, 3 TextesMessages), added empty when missing;
    // nothing for any other kind. Exactly one pointer is set for kinds 1 to 3.
    struct SectionLangue {
        SectionControles* controles = nullptr;
        SectionMessages* messages = nullptr;
    };
    SectionLangue ObtenirSectionLangue(const std::string& section, int16_t sorte);
};

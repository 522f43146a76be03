// Feeds arbitrary bytes to the language-file loader, then looks up what it
// loaded: whatever the input, loading either succeeds or leaves the language
// as it was, and never reads out of range.
#include "core/language/ChargerFichierLangue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Langue langue;
    langue.TextesMessages["Tobrik"]["QuitterTitre"] = "Quitter";
    const bool charge = ChargerLangueDepuisOctets(langue, std::string(reinterpret_cast<const char*>(data), size), "x.LNG");
    if (!charge && (langue.MessageLangue("Tobrik", "QuitterTitre") != "Quitter" || !langue.CheminLangue.empty()))
        std::abort();
    for (const auto& [section, messages] : langue.TextesMessages)
        for (const auto& [cle, texte] : messages)
            if (langue.MessageLangue(section, cle) != texte)
                std::abort();
    return 0;
}

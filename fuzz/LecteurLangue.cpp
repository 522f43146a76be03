// Feeds arbitrary bytes to the language-file loader, through a file on disk
// as start-up and the language chooser load one, then looks up what it
// loaded: whatever the input, loading either succeeds or leaves the language
// as it was, and never reads out of range.
#include "SoutienFuzz.h"

#include "core/language/ChargerFichierLangue.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path fichier = DossierFuzz().Ecrire("x.LNG", Octets(data, size));
    Langue langue;
    langue.TextesMessages["Tobrik"]["QuitterTitre"] = "Quitter";
    const bool charge = ChargerFichierLangue(langue, fichier);
    if (!charge)
        Exiger(langue.MessageLangue("Tobrik", "QuitterTitre") == "Quitter" && langue.CheminLangue.empty());
    else
        Exiger(langue.CheminLangue == fichier.string());
    for (const auto& [section, messages] : langue.TextesMessages)
        for (const auto& [cle, texte] : messages)
            Exiger(langue.MessageLangue(section, cle) == texte);
    return 0;
}

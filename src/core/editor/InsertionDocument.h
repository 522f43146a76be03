#pragma once

#include <filesystem>
#include <string>

class AiguillageSouris;
class BoiteMessage;
struct EtatApplication;

struct ResultatInsertion {
    // The clipboard sets hold what the document gave: the main window switches
    // to mode 0 as the first mode button does and runs the Paste command.
    bool Coller = false;
    // For the long-message window, shown before that (and shown also when
    // nothing is pasted): the components left out because their type is not
    // loaded; empty when there are none.
    std::string ComposantsInconnus;
};

// Edit > "Insérer un fichier...", once the file is chosen. Refused, with the
// message of AiguillageSouris::AccepterCommande, while an editing action is under way.
// The document is read first: a file that cannot be read and a header that
// its check refuses (each with its own message) change nothing at all.
// Otherwise the clipboard and undo sets are emptied, and the document's
// components (matched to the loaded types), tracks and copper texts go into
// the clipboard sets, each recorded as an undo "before" copy. A body damaged
// after the header keeps what was read whole before the damage and says how
// many objects of each kind that is; when it is nothing, it says so and
// changes nothing.
ResultatInsertion InsererDocument(const std::filesystem::path& Fichier, AiguillageSouris& souris,
                                  EtatApplication& app, BoiteMessage& boite);

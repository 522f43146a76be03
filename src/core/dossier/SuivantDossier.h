#pragma once

#include "core/common/FichierDisque.h"
#include "core/language/CleMessage.h"
#include "core/model/Html_Data.h"

#include <cstdint>
#include <string>
#include <vector>

class Langue;

// A row of a wizard page whose file cannot serve, and why: missing (hidden
// and wildcard names included), not a file (a folder, a pipe, a device), or
// a file that cannot be read.
struct FichierRefuse {
    CleMessage Texte;
    IssueFichier Raison = IssueFichier::Absent;
};

// The test of the dossier wizard's Next button: the rows of page `Etape`
// whose file cannot serve, in the order the message lists them; none when the
// page may be left. Pages 2, 5 and 6 are tested, and only while their master
// box is checked (not 0); a row counts when its box is checked (1), or for the
// comment file when its option is chosen, and every row of the page is
// tested. A file is read as far as its first byte, so that one that cannot be
// read stops the wizard here rather than halfway through writing the dossier.
std::vector<FichierRefuse> FichiersRefuses(const Html_Data& reglages, int16_t Etape);

// The message of Next for those rows and its title: the rows under the
// heading of their reason, missing ones first ("ErrSuiv1"), then those that
// are not files ("ErrSuivPasFichier"), then unreadable ones
// ("ErrSuivIllisible"); titled "ErrSuivT" when every row is missing, else
// "ErrSuivTRefus".
struct MessageSuivant {
    std::string Texte;
    std::string Titre;
};
MessageSuivant MessageFichiersRefuses(const std::vector<FichierRefuse>& refuses, const Langue& langue);

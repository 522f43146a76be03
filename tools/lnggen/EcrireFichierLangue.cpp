/*
 * Turns a language source into the bytes of a language file, in Windows-1252 with CRLF line ends.
 * It writes two quoted header lines, then one comma-separated line per record whose fields depend
 * on `sorte`, with the record's text on the next line.
 */
#include "EcrireFichierLangue.h"

#include "core/common/CodePage1252.h"

#include <charconv>

namespace {

const char* const kFinLigne = "\r\n";

std::string Chaine(std::string_view utf8) { return '"' + VersCp1252(utf8) + '"'; }

std::string Entier(size_t valeur)
{
    char chiffres[24];
    // to_chars adds no terminator, so the string runs from the buffer's start to the returned end.
    // 24 characters hold the 20 digits of any 64-bit value.
    return std::string(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr);
}

} // namespace

std::string OctetsFichierLangue(const SourceLangue& langue)
{
    std::string octets = Chaine("TOBRIK") + kFinLigne + Chaine(langue.nom) + kFinLigne;
    for (const EnregistrementSource& e : langue.enregistrements) {
        // The count written is of the converted Windows-1252 bytes rather than the UTF-8 source,
        // so it matches the text written after it.
        const std::string texte = VersCp1252(e.texte);
        octets += Entier(e.sorte) + "," + Chaine(e.section) + "," + Chaine(e.cible) + ",";
        // Example: sorte 2 writes 2,"S","C",4,"P",5 with its line end, while sorte 3 writes no
        // property field.
        if (e.sorte == 2)
            octets += Entier(e.index) + ",";
        if (e.sorte != 3)
            octets += Chaine(e.propriete) + ",";
        octets += Entier(texte.size()) + kFinLigne + texte + kFinLigne;
    }
    return octets;
}

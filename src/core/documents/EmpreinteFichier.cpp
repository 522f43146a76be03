/*
 * Folds a file's bytes into eight XOR check bytes, so bytes 0 and 8 share check byte 0.
 */
#include "core/documents/EmpreinteFichier.h"

EmpreinteFichier CalculerEmpreinte(std::string_view octets)
{
    EmpreinteFichier empreinte;
    for (size_t i = 0; i < octets.size(); ++i)
        empreinte.Octets[i % 8] ^= static_cast<uint8_t>(octets[i]);
    empreinte.Longueur = octets.size();
    return empreinte;
}

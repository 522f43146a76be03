#pragma once

#include "core/output/SousBlocsGIF.h"

#include <cstdint>
#include <string>
#include <vector>

// The code stream of a GIF image, as this program writes it: every code 9
// bits wide; each row opens with a clear code and a table started afresh; the
// prefix starts empty, so the first entry of a row is its second pixel alone
// and is never found again; at 253 entries (codes 258 to 510) the pending code
// is written, the table cleared and nothing stored. A standard decoder reads
// it, but a standard encoder writes different bytes.
class CodeurGIF {
public:
    static constexpr uint32_t CodeEffacement = 256;
    static constexpr uint32_t CodeFin = 257;

    CodeurGIF();

    void CoderLigne(const uint8_t* indices, int32_t largeur);
    // Writes the end code and closes the sub-blocks.
    void Terminer();

    // The sub-blocks completed so far (see SousBlocsGIF::Complets).
    std::string& Complets() { return Blocs.Complets(); }

private:
    static constexpr uint32_t PremierCode = 258;
    static constexpr uint32_t EntreesMax = 253;

    // Entries keyed by (next index, code of the prefix) in a flat array, each
    // the generation of the table that stored it above its code less 258 (8
    // bits): an entry belongs to the table only while its generation is the
    // current one, so clearing is a counter increment.
    static constexpr uint32_t BitsCode = 8;
    static constexpr uint32_t GenerationMax = (1u << (32 - BitsCode)) - 1;
    void EffacerTable();
    void EcrireEffacement();

    std::vector<uint32_t> Table;
    uint32_t GenerationCourante = 0;
    uint32_t Entrees = 0;
    SousBlocsGIF Blocs;
};

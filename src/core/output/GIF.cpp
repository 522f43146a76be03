/*
 * Writes a GIF file in one pass. First comes the header with the global colour table (and a
 * transparency extension when asked). Then each row's indices go through CodeurGIF, with its
 * completed sub-blocks flushed to the SortieFichier whenever 64 KiB or more have gathered. Last
 * come the end code and the trailer. SaveGIF refuses a nested save, opens the output, and raises
 * Finish and Ceder only after a save succeeds.
 */
#include "core/output/GIF.h"

#include "core/common/Arrondi.h"
#include "core/common/FichierAtomique.h"
#include "core/output/CodeurGIF.h"
#include "core/output/PaletteGIF.h"

#include <string>
#include <vector>

namespace {

// The size fields are 16 bits wide; larger sides, and negative ones, are refused before anything
// is written.
constexpr int32_t CoteMax = 32767;
// Sub-blocks are handed to the file in chunks of about this size.
constexpr size_t TailleEcriture = 1 << 16;

// Low byte first, as every 16-bit field of the format.
void AjouterMot(std::string& octets, int32_t valeur)
{
    octets += static_cast<char>(valeur & 0xFF);
    octets += static_cast<char>((valeur >> 8) & 0xFF);
}

uint8_t IndexTransparent(const std::array<uint32_t, 256>& table, uint32_t TransColor)
{
    for (size_t i = 0; i < table.size(); ++i) {
        const uint32_t c = table[i];
        // Table entries are 0x00RRGGBB; swapping the red and blue bytes gives TransColor's R + 256
        // G + 65536 B form. For example, 0x00FF0000 (pure red) becomes 0xFF.
        const uint32_t bgr = (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16;
        if (bgr == TransColor)
            return static_cast<uint8_t>(i);
    }
    return 0;
}

std::string Entete(const ImageGIF& pic, const std::array<uint32_t, 256>& table, bool UseTrans, uint32_t TransColor)
{
    std::string octets = UseTrans ? "GIF89a" : "GIF87a";
    AjouterMot(octets, pic.Largeur);
    AjouterMot(octets, pic.Hauteur);
    // 0xF7 announces a global colour table of 256 entries at 8 bits of colour resolution; then
    // come background index 0 and no aspect ratio.
    octets += {'\xF7', '\0', '\0'};
    for (uint32_t c : table)
        octets += {static_cast<char>(c >> 16 & 0xFF), static_cast<char>(c >> 8 & 0xFF), static_cast<char>(c & 0xFF)};
    if (UseTrans)
        octets += {'\x21', '\xF9', '\x04', '\x09', '\0', '\0', static_cast<char>(IndexTransparent(table, TransColor)),
                   '\0'};
    octets += '\x2C';
    AjouterMot(octets, 0);
    AjouterMot(octets, 0);
    AjouterMot(octets, pic.Largeur);
    AjouterMot(octets, pic.Hauteur);
    // No local table and no interlace, then the minimum code size 8, which makes 256 the clear
    // code and 257 the end code that CodeurGIF writes.
    octets += {'\x07', '\x08'};
    return octets;
}

// Neighbouring pixels mostly share their colour: each run is mapped once.
void IndexerLigne(const uint32_t* pixels, int32_t largeur, uint8_t* indices)
{
    for (int32_t x = 0; x < largeur;) {
        const uint32_t couleur = pixels[x] & 0xFFFFFF;
        const uint8_t index = IndexPaletteFixe(couleur);
        do
            indices[x++] = index;
        while (x < largeur && (pixels[x] & 0xFFFFFF) == couleur);
    }
}

bool Vider(std::string& octets, SortieFichier& sortie)
{
    // The buffer is cleared even on failure; callers stop at the first false.
    const bool ecrit = sortie.Ecrire(octets.data(), octets.size());
    octets.clear();
    return ecrit;
}

} // namespace

IssueGIF GIF::SaveGIF(const ImageGIF& pic, const std::filesystem::path& sFileName, bool UseTrans,
                      uint32_t TransColor)
{
    // Ceder lets the event loop run mid-save, so a second call on this object can arrive before
    // the first returns.
    if (Occupe)
        return IssueGIF::Occupe;
    if (pic.Largeur < 0 || pic.Hauteur < 0 || pic.Largeur > CoteMax || pic.Hauteur > CoteMax) {
        Raison_ = std::make_error_code(std::errc::value_too_large);
        return IssueGIF::TropGrande;
    }
    Occupe = true;
    IssueGIF issue;
    {
        // The output lives only in this block, so it is destroyed before Occupe is released and
        // Finish runs.
        std::unique_ptr<SortieFichier> sortie =
            OuvrirSortie ? OuvrirSortie(sFileName) : std::make_unique<FichierAtomique>(sFileName);
        issue = Ecrire(pic, *sortie, UseTrans, TransColor);
        Raison_ = sortie->Erreur();
    }
    Occupe = false;
    if (issue == IssueGIF::Enregistre) {
        if (Finish)
            Finish();
        ::Ceder(Ceder);
    }
    return issue;
}

IssueGIF GIF::Ecrire(const ImageGIF& pic, SortieFichier& sortie, bool UseTrans, uint32_t TransColor)
{
    // An 8-bit picture's rows are already indices, so its indices buffer stays empty.
    const bool huitBits = pic.BitsParPixel == 8;
    const std::array<uint32_t, 256>& table = huitBits ? pic.Table : TablePaletteFixe();
    std::string entete = Entete(pic, table, UseTrans, TransColor);
    if (!Vider(entete, sortie))
        return IssueGIF::EcritureImpossible;

    CodeurGIF codeur;
    // A picture without pixels or of zero width gets only the clear-free end code and trailer.
    if (pic.Pixels && pic.Largeur > 0) {
        std::vector<uint8_t> indices(huitBits ? 0 : static_cast<size_t>(pic.Largeur));
        for (int32_t y = 0; y < pic.Hauteur; ++y) {
            const uint8_t* ligne = pic.Pixels + y * pic.OctetsParLigne;
            if (!huitBits) {
                IndexerLigne(reinterpret_cast<const uint32_t*>(ligne), pic.Largeur, indices.data());
                ligne = indices.data();
            }
            codeur.CoderLigne(ligne, pic.Largeur);
            if (codeur.Complets().size() >= TailleEcriture && !Vider(codeur.Complets(), sortie))
                return IssueGIF::EcritureImpossible;
            const int32_t rang = y + 1;
            // Example: with 250 rows, row 10 reports 4 and row 250 reports 100. A height that is
            // not a multiple of 10 never reports 100.
            if (rang % 10 == 0) {
                if (Progress)
                    Progress(static_cast<int16_t>(ArrondiPair(rang * 100.0 / pic.Hauteur)));
                ::Ceder(Ceder);
            }
        }
    }
    codeur.Terminer();
    std::string& fin = codeur.Complets();
    // A zero-length sub-block closes the image data and 0x3B ends the file. Valider must then
    // succeed for the save to count.
    fin += {'\0', '\x3B'};
    if (!Vider(fin, sortie) || !sortie.Valider())
        return IssueGIF::EcritureImpossible;
    return IssueGIF::Enregistre;
}

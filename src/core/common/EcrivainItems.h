#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The number of elements of a list, or the length of a text, as it is written
// before them. Files hold it as a 32-bit integer but read it back as a 16-bit
// one, so the writer refuses anything above `CompteMaximal`.
struct Compte {
    size_t valeur;
};

inline constexpr size_t CompteMaximal = 32767;

enum class ErreurEcriture {
    Aucune,
    CompteTropGrand, // a list or a text holds more than 32767 elements
    NombreNonFini,   // an infinity or a NaN, which no reader could take back
};

// Builds the bytes of a data file in memory, statement by statement: `Ecrire`
// writes one line of comma-separated items, `Imprimer` one raw line. Texts are
// UTF-8 here and Windows-1252 in the bytes. The first refused value leaves the
// writer in error for good; the caller checks `Erreur()` before saving, so
// that a file that could not be read back never replaces a good one.
class EcrivainItems {
public:
    // One write statement: String (between double quotes, nothing escaped; a
    // double quote inside, which would close it, becomes an apostrophe),
    // Integer (int16_t), Long (int32_t), Single (float), Double, Boolean
    // ("#TRUE#" / "#FALSE#") or a Compte (written as a Long), separated by
    // commas.
    template <class... Items>
    void Ecrire(const Items&... items)
    {
        bool premier = true;
        ((premier ? void() : Separer(), premier = false, EcrireItem(items)), ...);
        FinLigne();
    }

    // A print statement: the text raw, then CR LF.
    void Imprimer(std::string_view texte);

    ErreurEcriture Erreur() const { return erreur_; }
    bool EnErreur() const { return erreur_ != ErreurEcriture::Aucune; }
    const std::string& Octets() const { return octets_; }
    // Room for about that many more bytes, so that a large file is not copied
    // again and again as it grows.
    void Reserver(size_t octets) { octets_.reserve(octets_.size() + octets); }

    // Refuses the rest of the file; for writers whose own checks fail.
    void Refuser(ErreurEcriture erreur);

private:
    void EcrireItem(std::string_view texte);
    void EcrireItem(const char* texte) { EcrireItem(std::string_view(texte)); }
    void EcrireItem(const std::string& texte) { EcrireItem(std::string_view(texte)); }
    void EcrireItem(int16_t valeur);
    void EcrireItem(int32_t valeur);
    void EcrireItem(float valeur);
    void EcrireItem(double valeur);
    void EcrireItem(bool valeur);
    void EcrireItem(Compte compte);
    void Separer();
    void FinLigne();

    std::string octets_;
    ErreurEcriture erreur_ = ErreurEcriture::Aucune;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct NombreEnTete;

// The most bytes the items that open a data file can take (a document's
// "TOBRIK", kind and version; a language file's signature and name): a few
// short items, with room to spare for the spaces a hand may have put around
// them. A reader judges a file by so many first bytes before it reads on.
inline constexpr size_t LimiteEnteteFichier = 4096;

enum class EchecLecture {
    Aucun,
    FinFichier,       // the file ends before the item, or inside a quoted item
    PasUnNombre,      // a number field whose item does not start with a number
    PasUnBooleen,     // neither "#TRUE#", "#FALSE#" nor a number
    HorsLimites,      // a number that its field cannot hold: too large, infinite, NaN
    CompteInvalide,   // a list count or a text length below 0 or above 32767
};

// Reads a data file's bytes item by item, in the order the writer wrote them.
// An item ends at a comma or at a line end (CR LF, or a lone CR or LF); a
// quoted item ends at its closing quote, and what follows it up to the next
// delimiter is passed over; spaces and tabs before an item are skipped.
// Numbers are the leading number of their item (core/common/NombreEnTete.h),
// rounded half to even for the integer fields; "nan" and "inf" as a float
// writer spells them are numbers too, though no field can hold them.
//
// The first failure is sticky: every later read does nothing and gives 0,
// false or an empty text, so a reader of many fields reads them all and looks
// at `Echec()` once at the end (or wherever a count decides what follows).
// Texts come back as UTF-8.
class LecteurItems {
public:
    explicit LecteurItems(std::string octets);

    std::string LireChaine();
    int16_t LireEntier();
    int32_t LireLong();
    float LireSimple();
    double LireDouble();
    bool LireBooleen();
    // A list count or a text length: read as a Long, refused below 0 or
    // above 32767, the most that a file can hold.
    int32_t LireCompte();

    // The same reads into fields, for readers of many fields in a row; a field
    // keeps its value when the read fails. Returns !Echec().
    template <class... Champs>
    bool Lire(Champs&... champs)
    {
        (LireChamp(champs), ...);
        return !Echec();
    }

    // One number field, for readers that give each value its own fallback: a
    // number that the field cannot hold (too large for it, infinite, NaN) is
    // passed over without a failure, the field keeping its value. Returns
    // whether the field was read; anything else fails as Lire does.
    template <class Champ>
    bool LireSiStockable(Champ& champ)
    {
        if (Echec())
            return false;
        LireChamp(champ);
        if (echec_ != EchecLecture::HorsLimites)
            return !Echec();
        // The item is behind us: only this value is lost.
        echec_ = EchecLecture::Aucun;
        return false;
    }

    // Exactly n raw characters; fewer left in the file is a failure.
    std::string LireCaracteres(size_t n);
    // Moves n characters ahead, stopping at the end of the file.
    void Sauter(size_t n);

    bool FinFichier() const { return position_ >= octets_.size(); }
    bool Echec() const { return echec_ != EchecLecture::Aucun; }
    EchecLecture Raison() const { return echec_; }
    // Marks the file damaged from outside, for checks of the caller's own.
    void Echouer(EchecLecture raison);

private:
    // The next item's raw bytes, or false after a failure.
    bool ItemSuivant(std::string_view& item);
    bool EntierEnPlace(int32_t& entier);
    bool NombreSuivant(NombreEnTete& nombre);
    template <class Reel>
    Reel ReelSuivant(Reel NombreEnTete::*champ);
    void PasserDelimiteur();

    void LireChamp(std::string& champ);
    void LireChamp(int16_t& champ);
    void LireChamp(int32_t& champ);
    void LireChamp(float& champ);
    void LireChamp(double& champ);
    void LireChamp(bool& champ);

    std::string octets_;
    size_t position_ = 0;
    EchecLecture echec_ = EchecLecture::Aucun;
};

/*
 * Reads back the comma-separated items that EcrivainItems writes, one at a time, from a cursor
 * over the whole file held in memory. Each Lire call takes the next item and converts it from
 * Windows-1252 or to a number. On failure it returns 0, false or an empty text. The first failure
 * is kept in echec_ and makes every later read fail at once, so a caller can read a whole record
 * and check Echec once at the end. LireChamp also leaves its field untouched when the read fails.
 */
#include "core/common/LecteurItems.h"

#include "core/common/Arrondi.h"
#include "core/common/CodePage1252.h"
#include "core/common/NombreEnTete.h"
#include "core/common/CasseCp1252.h"
#include "core/common/EcrivainItems.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstFinLigne(char c) { return c == '\r' || c == '\n'; }

// A sign is dropped first, so "-inf" and "+NaN" are recognised like "inf" and "nan".
bool EstNonFini(std::string_view item)
{
    if (!item.empty() && (item.front() == '-' || item.front() == '+'))
        item.remove_prefix(1);
    return EgalSansCasse(item, "nan") || EgalSansCasse(item, "inf") || EgalSansCasse(item, "infinity");
}

// Why an item that does not start with a number fails.
EchecLecture EchecNombre(std::string_view item)
{
    // Text naming an infinity or a NaN counts as out of range rather than as not a number.
    return EstNonFini(item) ? EchecLecture::HorsLimites : EchecLecture::PasUnNombre;
}

} // namespace

LecteurItems::LecteurItems(std::string octets) : octets_(std::move(octets)) {}

// Only the first reason is kept, so Echec reports where reading first went wrong.
void LecteurItems::Echouer(EchecLecture raison)
{
    if (echec_ == EchecLecture::Aucun)
        echec_ = raison;
}

// Consumes the single comma or line end after an item, taking CR LF as one. Example: "1,2" CR LF
// "3" yields 1, 2 and 3 with no empty item between 2 and 3.
void LecteurItems::PasserDelimiteur()
{
    if (position_ >= octets_.size())
        return;
    const char c = octets_[position_++];
    if (c == '\r' && position_ < octets_.size() && octets_[position_] == '\n')
        ++position_;
}

bool LecteurItems::ItemSuivant(std::string_view& item)
{
    if (Echec())
        return false;
    const std::string_view tout(octets_);
    while (position_ < tout.size() && EstBlanc(tout[position_]))
        ++position_;
    // No item left is reported as the end of the file.
    if (position_ >= tout.size()) {
        Echouer(EchecLecture::FinFichier);
        return false;
    }
    // A quoted item runs to the next double quote, with nothing escaped, even across line ends. An
    // unclosed quote is treated as the end of the file.
    if (tout[position_] == '"') {
        const size_t fermeture = tout.find('"', position_ + 1);
        if (fermeture == std::string_view::npos) {
            Echouer(EchecLecture::FinFichier);
            return false;
        }
        item = tout.substr(position_ + 1, fermeture - position_ - 1);
        position_ = fermeture + 1;
        // Anything between the closing quote and the delimiter is dropped: "ab"cd, yields ab.
        while (position_ < tout.size() && tout[position_] != ',' && !EstFinLigne(tout[position_]))
            ++position_;
    } else {
        const size_t debut = position_;
        while (position_ < tout.size() && tout[position_] != ',' && !EstFinLigne(tout[position_]))
            ++position_;
        size_t fin = position_;
        // Trailing blanks are trimmed from an unquoted item. An empty field between two commas
        // gives an empty item.
        while (fin > debut && EstBlanc(tout[fin - 1]))
            --fin;
        item = tout.substr(debut, fin - debut);
    }
    PasserDelimiteur();
    return true;
}

// A plain whole number, a minus sign at most and up to nine digits, alone in
// its item: the form nearly every number of a document takes, read in place
// in one pass, to the value the general number reader gives. Anything else
// is left where it is for the general path.
bool LecteurItems::EntierEnPlace(int32_t& entier)
{
    if (Echec())
        return false;
    const std::string_view tout(octets_);
    size_t p = position_;
    while (p < tout.size() && EstBlanc(tout[p]))
        ++p;
    const bool negatif = p < tout.size() && tout[p] == '-';
    if (negatif)
        ++p;
    const size_t debut = p;
    int32_t valeur = 0;
    // At most nine digits, so the value stays below 10^9 and never overflows int32_t.
    while (p < tout.size() && p - debut < 9 && tout[p] >= '0' && tout[p] <= '9')
        valeur = valeur * 10 + (tout[p++] - '0');
    // No digit, as in "-" alone or "abc": the cursor is left untouched for the general path.
    if (p == debut)
        return false;
    while (p < tout.size() && EstBlanc(tout[p]))
        ++p;
    // Anything else before the delimiter makes the item general. "12.5" has a dot and "1234567890"
    // has a tenth digit, so both go the general way.
    if (p < tout.size() && tout[p] != ',' && !EstFinLigne(tout[p]))
        return false;
    // The cursor moves past the trailing blanks. At the end of the file there is no delimiter, and
    // PasserDelimiteur then does nothing.
    position_ = p;
    PasserDelimiteur();
    entier = negatif ? -valeur : valeur;
    return true;
}

bool LecteurItems::NombreSuivant(NombreEnTete& nombre)
{
    std::string_view item;
    if (!ItemSuivant(item))
        return false;
    // The item's leading number is read; the rest of the item is ignored.
    nombre = LireNombreEnTete(item);
    if (!nombre.trouve) {
        Echouer(EchecNombre(item));
        return false;
    }
    return true;
}

std::string LecteurItems::LireChaine()
{
    std::string_view item;
    // A failed read gives an empty text.
    return ItemSuivant(item) ? DepuisCp1252(item) : std::string();
}

int16_t LecteurItems::LireEntier()
{
    const int32_t valeur = LireLong();
    // A failed LireLong returns 0, which passes this test; its failure is already recorded.
    // Example: "40000" fits 32 bits but not 16, so it fails as HorsLimites.
    if (valeur < INT16_MIN || valeur > INT16_MAX) {
        Echouer(EchecLecture::HorsLimites);
        return 0;
    }
    return static_cast<int16_t>(valeur);
}

int32_t LecteurItems::LireLong()
{
    // The fast path handles the plain integers nearly every file holds. Anything else is read as a
    // general number and rounded.
    if (int32_t entier = 0; EntierEnPlace(entier))
        return entier;
    std::string_view item;
    if (!ItemSuivant(item))
        return 0;
    const NombreEnTete nombre = LireNombreEnTete(item);
    if (!nombre.trouve) {
        Echouer(EchecNombre(item));
        return 0;
    }
    const int64_t arrondi = ArrondiPair(nombre.valeur);
    // Example: "3000000000" skips the fast path because it has ten digits, then fails here as
    // HorsLimites.
    if (arrondi < INT32_MIN || arrondi > INT32_MAX) {
        Echouer(EchecLecture::HorsLimites);
        return 0;
    }
    return static_cast<int32_t>(arrondi);
}

template <class Reel>
Reel LecteurItems::ReelSuivant(Reel NombreEnTete::*champ)
{
    NombreEnTete nombre;
    if (!NombreSuivant(nombre))
        return 0;
    // A value whose chosen field is not finite is refused, so the caller never receives an
    // infinity or a NaN.
    if (!std::isfinite(nombre.*champ)) {
        Echouer(EchecLecture::HorsLimites);
        return 0;
    }
    return nombre.*champ;
}

float LecteurItems::LireSimple() { return ReelSuivant(&NombreEnTete::simple); }
double LecteurItems::LireDouble() { return ReelSuivant(&NombreEnTete::valeur); }

bool LecteurItems::LireBooleen()
{
    std::string_view item;
    if (!ItemSuivant(item))
        return false;
    // The exact spelling is tried before the case-blind comparison. A quoted "#TRUE#" matches as
    // well, since its quotes are already stripped.
    if (item == "#TRUE#" || EgalSansCasse(item, "#TRUE#"))
        return true;
    if (item == "#FALSE#" || EgalSansCasse(item, "#FALSE#"))
        return false;
    // Any number is accepted as well: "0" gives false, and "-1" or "2" give true.
    const NombreEnTete nombre = LireNombreEnTete(item);
    if (!nombre.trouve) {
        Echouer(EchecLecture::PasUnBooleen);
        return false;
    }
    return nombre.valeur != 0.0;
}

int32_t LecteurItems::LireCompte()
{
    const int32_t valeur = LireLong();
    // Checked here because a failed LireLong returns 0, which would otherwise pass as a valid
    // count.
    if (Echec())
        return 0;
    // A negative count, or one above 32767 such as 40000, is refused as CompteInvalide.
    if (valeur < 0 || static_cast<size_t>(valeur) > CompteMaximal) {
        Echouer(EchecLecture::CompteInvalide);
        return 0;
    }
    return valeur;
}

std::string LecteurItems::LireCaracteres(size_t n)
{
    if (Echec())
        return {};
    // Takes raw bytes at the cursor with no delimiter handling. Because position_ never passes the
    // end, the subtraction cannot wrap.
    if (n > octets_.size() - position_) {
        Echouer(EchecLecture::FinFichier);
        return {};
    }
    const std::string_view texte = std::string_view(octets_).substr(position_, n);
    position_ += n;
    return DepuisCp1252(texte);
}

void LecteurItems::Sauter(size_t n)
{
    if (Echec())
        return;
    // Skipping past the end stops at the end and is not a failure.
    position_ += std::min(n, octets_.size() - position_);
}

template <class Champ, class Lecture>
static void Affecter(LecteurItems& lecteur, Champ& champ, Lecture lire)
{
    // Because a failure is sticky, once any read fails every later LireChamp leaves its field as
    // it was.
    const Champ valeur = (lecteur.*lire)();
    if (!lecteur.Echec())
        champ = valeur;
}

void LecteurItems::LireChamp(std::string& champ) { Affecter(*this, champ, &LecteurItems::LireChaine); }
void LecteurItems::LireChamp(int16_t& champ) { Affecter(*this, champ, &LecteurItems::LireEntier); }
void LecteurItems::LireChamp(int32_t& champ) { Affecter(*this, champ, &LecteurItems::LireLong); }
void LecteurItems::LireChamp(float& champ) { Affecter(*this, champ, &LecteurItems::LireSimple); }
void LecteurItems::LireChamp(double& champ) { Affecter(*this, champ, &LecteurItems::LireDouble); }
void LecteurItems::LireChamp(bool& champ) { Affecter(*this, champ, &LecteurItems::LireBooleen); }

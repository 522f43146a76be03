#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The values that whoever installs the program supplies (web addresses, the
// payment service's button block), read at each use from a plain file of the
// program's folder so that none of them is built into the program. One
// `Key = Value` a line, Windows-1252, lines starting with "#" or ";" and
// lines without "=" ignored; spaces around key and value dropped; a key given
// twice keeps its last value.
inline constexpr const char* NomFichierParametresOperateur = "Operateur.ini";

inline constexpr std::string_view CleAdresseManuels = "AdresseManuels";
inline constexpr std::string_view CleAdresseAuteur = "AdresseAuteur";
inline constexpr std::string_view CleAdressePaiement = "AdressePaiement";
inline constexpr std::string_view CleBoutonChiffre = "BoutonChiffre";
// The credit line after "Visu 3D - " in the 3D viewer's caption.
inline constexpr std::string_view CleCredit3D = "Credit3D";
// The footer of the HTML dossier's page: the credit line naming the program
// and the years of its making, then the program's site address.
inline constexpr std::string_view CleCreditDossier = "CreditDossier";
inline constexpr std::string_view CleSiteDossier = "SiteDossier";

struct ParametresOperateur {
    std::map<std::string, std::string, std::less<>> Valeurs;

    // The value of that key (exact case), empty when the file lacks it.
    std::string Valeur(std::string_view cle) const;
};

ParametresOperateur LireOctetsParametresOperateur(std::string_view octets);

// A missing or unreadable file gives no values: what needs them then opens
// nothing useful, as when the operator left them empty.
ParametresOperateur LireParametresOperateur(const std::filesystem::path& dossierProgramme);

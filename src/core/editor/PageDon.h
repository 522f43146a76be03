#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

struct ParametresOperateur;

// The donation page that File > "Faire un don..." writes beside the program
// for the browser; the exit removes it.
inline constexpr const char* NomPageDon = "pp.html";

// The page's fourteen lines joined by CR LF, in UTF-8: the title and the
// invitation in English or in French, the payment service's form around the
// operator's encrypted button.
std::string PageDon(bool anglais, std::string_view adressePaiement, std::string_view boutonChiffre);

// Writes the page, followed by CR LF, in Windows-1252 over `pp.html` of the
// program's folder, through a temporary file: on failure the earlier page,
// if any, stays as it was.
std::error_code EcrirePageDon(const std::filesystem::path& dossierProgramme, bool anglais,
                              const ParametresOperateur& parametres);

// Removes the page at the exit: only a plain file of this user, which the
// program wrote; what another user put at that name stays.
void RetirerPageDon(const std::filesystem::path& dossierProgramme);

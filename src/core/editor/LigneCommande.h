#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks at start-up: a verb ("open" unless another is
// given, in lower case) and the arguments, at most ArgumentsMax of them and
// always at least one (an empty one when none is given).
struct LigneCommande {
    static constexpr std::size_t ArgumentsMax = 100;

    std::string Verbe = "open";
    std::vector<std::string> Arguments{std::string()};

    // The arguments name files to open only with these two verbs; with
    // "open_nokrt" the libraries of the program's folder are not loaded.
    bool OuvreFichiers() const { return Verbe == "open" || Verbe == "open_nokrt"; }
    bool SansBibliothequesProgramme() const { return Verbe == "open_nokrt"; }
};

// The system has already split the command line into words (argv without the
// program itself). The first word is the verb only when it starts with "/",
// holds no other "/" and names no existing file or folder, so that an absolute
// path is an argument; `existe` answers that question.
LigneCommande AnalyserLigneCommande(const std::vector<std::string>& mots,
                                    const std::function<bool(const std::string&)>& existe);

// An argument that names a library or a circuit document by its extension,
// compared without regard to case.
bool EstCheminBibliotheque(std::string_view argument);
bool EstCheminDocument(std::string_view argument);

// The folder of a path: everything before its last separator, empty when it
// has none.
std::string DossierDuChemin(std::string_view chemin);

#include "core/common/NomTemporaire.h"

#include "core/common/RetirerFichierAMoi.h"

#include <cerrno>
#include <charconv>
#include <signal.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::string_view Marque = ".tobrik-";
constexpr std::string_view Fin = ".tmp";

// The longest file name that the file systems take, in bytes.
constexpr size_t NomMaximum = 255;
// Digits kept for the process number: any that a pid_t holds.
constexpr size_t ChiffresProcessus = 10;
// What a temporary's name may keep of its target's name.
constexpr size_t PartieCibleMaximum = NomMaximum - 1 - Marque.size() - ChiffresProcessus - Fin.size();
constexpr size_t ChiffresEmpreinte = 16;
// The unguessable part of the second form: "-" and 16 hexadecimal digits,
// taken from what the target's name may keep.
constexpr size_t ChiffresAlea = 16;
constexpr size_t PartieCibleMaximumAlea = PartieCibleMaximum - 1 - ChiffresAlea;

// FNV-1a: a fixed rule, so that a later copy of the program finds the same
// temporary name for a long target as the copy that left it.
uint64_t Empreinte(std::string_view octets)
{
    uint64_t empreinte = 14695981039346656037ull;
    for (const char c : octets) {
        empreinte ^= static_cast<unsigned char>(c);
        empreinte *= 1099511628211ull;
    }
    return empreinte;
}

std::string Hexadecimal(uint64_t valeur)
{
    std::string chiffres(16, '0');
    for (size_t i = 0; i < chiffres.size(); ++i)
        chiffres[i] = "0123456789abcdef"[(valeur >> (4 * (chiffres.size() - 1 - i))) & 0xF];
    return chiffres;
}

// The target's name as the temporary's name holds it: whole when it leaves
// room for the rest of the name; else its beginning, cut between two UTF-8
// characters, then "~" and a fingerprint of the whole name, so that two long
// names with the same beginning keep different temporaries.
std::string PartieCible(std::string_view nomCible, size_t maximum)
{
    if (nomCible.size() <= maximum)
        return std::string(nomCible);
    size_t debut = maximum - 1 - ChiffresEmpreinte;
    while (debut > 0 && (static_cast<unsigned char>(nomCible[debut]) & 0xC0) == 0x80)
        --debut;
    return std::string(nomCible.substr(0, debut)) + "~" + Hexadecimal(Empreinte(nomCible));
}

bool Hexa(std::string_view chiffres)
{
    return chiffres.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The process number of `nom` when it is "." + `partie` + the mark + a
// process number + (for the second form) "-" and its 16 digits + ".tmp".
std::optional<long> ProcessusDeLaForme(std::string_view nom, std::string_view partie, bool alea)
{
    const size_t debut = 1 + partie.size() + Marque.size();
    if (nom.size() <= debut + Fin.size() || nom[0] != '.' || nom.substr(1, partie.size()) != partie ||
        nom.substr(1 + partie.size(), Marque.size()) != Marque || !nom.ends_with(Fin))
        return std::nullopt;
    std::string_view chiffres = nom.substr(debut, nom.size() - debut - Fin.size());
    if (alea) {
        if (chiffres.size() <= 1 + ChiffresAlea || chiffres[chiffres.size() - 1 - ChiffresAlea] != '-' ||
            !Hexa(chiffres.substr(chiffres.size() - ChiffresAlea)))
            return std::nullopt;
        chiffres.remove_suffix(1 + ChiffresAlea);
    }
    long processus = 0;
    const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), processus);
    if (erreur != std::errc{} || fin != chiffres.data() + chiffres.size() || processus <= 0)
        return std::nullopt;
    return processus;
}

// A process that may not be signalled (another user's) still runs.
bool ProcessusEnVie(long processus)
{
    return ::kill(static_cast<pid_t>(processus), 0) == 0 || errno == EPERM;
}

} // namespace

std::string NomTemporaire(std::string_view nomCible, long processus)
{
    return "." + PartieCible(nomCible, PartieCibleMaximum) + std::string(Marque) + std::to_string(processus) +
           std::string(Fin);
}

std::string NomTemporaire(std::string_view nomCible, long processus, uint64_t alea)
{
    return "." + PartieCible(nomCible, PartieCibleMaximumAlea) + std::string(Marque) + std::to_string(processus) +
           "-" + Hexadecimal(alea) + std::string(Fin);
}

std::optional<long> ProcessusDuTemporaire(std::string_view nom, std::string_view nomCible)
{
    if (const std::optional<long> processus = ProcessusDeLaForme(nom, PartieCible(nomCible, PartieCibleMaximum), false))
        return processus;
    return ProcessusDeLaForme(nom, PartieCible(nomCible, PartieCibleMaximumAlea), true);
}

void RetirerTemporairesAbandonnes(const std::filesystem::path& cible)
{
    const std::string nomCible = cible.filename().string();
    const long soi = static_cast<long>(::getpid());
    std::error_code erreur;
    for (std::filesystem::directory_iterator it(cible.parent_path().empty() ? "." : cible.parent_path(), erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
        const std::optional<long> processus = ProcessusDuTemporaire(it->path().filename().string(), nomCible);
        if (processus && (*processus == soi || !ProcessusEnVie(*processus)))
            RetirerFichierAMoi(it->path());
    }
}

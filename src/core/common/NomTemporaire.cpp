#include "core/common/NomTemporaire.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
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

// The target's name as the temporary's name holds it: whole when it leaves
// room for the rest of the name; else its beginning, cut between two UTF-8
// characters, then "~" and a fingerprint of the whole name, so that two long
// names with the same beginning keep different temporaries.
std::string PartieCible(std::string_view nomCible)
{
    if (nomCible.size() <= PartieCibleMaximum)
        return std::string(nomCible);
    size_t debut = PartieCibleMaximum - 1 - ChiffresEmpreinte;
    while (debut > 0 && (static_cast<unsigned char>(nomCible[debut]) & 0xC0) == 0x80)
        --debut;
    char chiffres[ChiffresEmpreinte];
    const uint64_t empreinte = Empreinte(nomCible);
    for (size_t i = 0; i < ChiffresEmpreinte; ++i)
        chiffres[i] = "0123456789abcdef"[(empreinte >> (4 * (ChiffresEmpreinte - 1 - i))) & 0xF];
    return std::string(nomCible.substr(0, debut)) + "~" + std::string(chiffres, ChiffresEmpreinte);
}

// A process that may not be signalled (another user's) still runs.
bool ProcessusEnVie(long processus)
{
    return ::kill(static_cast<pid_t>(processus), 0) == 0 || errno == EPERM;
}

} // namespace

std::string NomTemporaire(std::string_view nomCible, long processus)
{
    return "." + PartieCible(nomCible) + std::string(Marque) + std::to_string(processus) + std::string(Fin);
}

std::optional<long> ProcessusDuTemporaire(std::string_view nom, std::string_view nomCible)
{
    const std::string partie = PartieCible(nomCible);
    const size_t debut = 1 + partie.size() + Marque.size();
    if (nom.size() <= debut + Fin.size() || nom[0] != '.' || nom.substr(1, partie.size()) != partie ||
        nom.substr(1 + partie.size(), Marque.size()) != Marque || !nom.ends_with(Fin))
        return std::nullopt;
    const std::string_view chiffres = nom.substr(debut, nom.size() - debut - Fin.size());
    long processus = 0;
    const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), processus);
    if (erreur != std::errc{} || fin != chiffres.data() + chiffres.size() || processus <= 0)
        return std::nullopt;
    return processus;
}

void RetirerTemporairesAbandonnes(const std::filesystem::path& cible)
{
    const std::string nomCible = cible.filename().string();
    const long soi = static_cast<long>(::getpid());
    std::error_code erreur;
    for (std::filesystem::directory_iterator it(cible.parent_path().empty() ? "." : cible.parent_path(), erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
        const std::optional<long> processus = ProcessusDuTemporaire(it->path().filename().string(), nomCible);
        if (!processus || (*processus != soi && ProcessusEnVie(*processus)))
            continue;
        std::error_code ignore;
        const std::filesystem::file_type sorte = it->symlink_status(ignore).type();
        if (sorte == std::filesystem::file_type::regular || sorte == std::filesystem::file_type::symlink)
            std::filesystem::remove(it->path(), ignore);
    }
}

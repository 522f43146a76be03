#include "core/common/NomTemporaire.h"

#include <cerrno>
#include <charconv>
#include <signal.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::string_view Marque = ".tobrik-";
constexpr std::string_view Fin = ".tmp";

// A process that may not be signalled (another user's) still runs.
bool ProcessusEnVie(long processus)
{
    return ::kill(static_cast<pid_t>(processus), 0) == 0 || errno == EPERM;
}

} // namespace

std::string NomTemporaire(std::string_view nomCible, long processus)
{
    return "." + std::string(nomCible) + std::string(Marque) + std::to_string(processus) + std::string(Fin);
}

std::optional<long> ProcessusDuTemporaire(std::string_view nom, std::string_view nomCible)
{
    const size_t debut = 1 + nomCible.size() + Marque.size();
    if (nom.size() <= debut + Fin.size() || nom[0] != '.' || nom.substr(1, nomCible.size()) != nomCible ||
        nom.substr(1 + nomCible.size(), Marque.size()) != Marque || !nom.ends_with(Fin))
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

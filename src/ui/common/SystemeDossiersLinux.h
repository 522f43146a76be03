#pragma once

#include "core/common/SystemeDossiers.h"

// The folders of the running system: identity from stat(), kernel file
// systems by the type name of their mount, the volumes from the system's
// mount table.
class SystemeDossiersLinux : public SystemeDossiers {
public:
    std::optional<IdentiteDossier> Identifier(const std::filesystem::path& dossier) override;
    bool SystemePseudo(const std::filesystem::path& dossier) override;
    std::vector<std::filesystem::path> Volumes() override;
};

// The running system's folders, for every window that is given no others.
SystemeDossiers& SystemeDossiersDuPoste();

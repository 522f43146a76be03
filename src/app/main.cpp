#include "core/common/DossierExecutable.h"
#include "ui/common/BoiteMessageQt.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/AfficheurModal.h"

#include <QApplication>
#include <QFile>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // A file-size limit (a shell's ulimit, a quota) would otherwise end the
    // program at the first write past it, losing the edit being saved: ignored,
    // the write fails with EFBIG and the save reports it, the previous file
    // kept.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    BoiteMessageQt boite;
    AfficheurModalQt afficheur;
    // The system has split the command line already, and QApplication has
    // taken out the options it knows; the paths stay the system's bytes.
    const std::vector<std::string> mots(argv + 1, argv + argc);
    // Qt gives the executable's folder as text, which loses a name that is not
    // UTF-8; it only serves where the system does not tell the folder.
    const std::filesystem::path dossierProgramme =
        DossierExecutable().value_or(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    ApplicationTobrik tobrik(dossierProgramme, boite, afficheur);
    if (tobrik.Demarrer(mots) == SuiteProgramme::Terminer)
        return 1;
    return application.exec();
}

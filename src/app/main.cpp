#include "ui/common/BoiteMessageQt.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/AfficheurModal.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BoiteMessageQt boite;
    AfficheurModalQt afficheur;
    // The system has split the command line already, and QApplication has
    // taken out the options it knows; the paths stay the system's bytes.
    const std::vector<std::string> mots(argv + 1, argv + argc);
    ApplicationTobrik tobrik(QCoreApplication::applicationDirPath().toStdString(), boite, afficheur);
    if (tobrik.Demarrer(mots) == SuiteProgramme::Terminer)
        return 1;
    return application.exec();
}

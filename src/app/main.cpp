#include "ui/common/BoiteMessageQt.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/language/AfficheurModal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BoiteMessageQt boite;
    AfficheurModalQt afficheur;
    ApplicationTobrik tobrik(QCoreApplication::applicationDirPath().toStdString(), boite, afficheur);
    tobrik.Demarrer();
    return application.exec();
}

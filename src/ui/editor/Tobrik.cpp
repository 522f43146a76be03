#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/language/NomsAlias.h"
#include "ui/language/TraductionFeuilles.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

Tobrik::Tobrik(Langue& langue, bool& nomsAlias, const std::filesystem::path& dossierProgramme, BoiteMessage& boite,
               AfficheurModal& afficheur)
    : langue_(langue), nomsAlias_(nomsAlias), boite_(boite), choixLangue_(langue, dossierProgramme, afficheur, this)
{
    setObjectName("Tobrik");
    setWindowTitle("Tobrik");
    resize(800, 600);

    Menu_Fichier = menuBar()->addMenu("Fichier");
    Menu_Fichier->setObjectName("Menu_Fichier");
    Menu_FichierQuitter = Menu_Fichier->addAction("Quitter");
    Menu_FichierQuitter->setObjectName("Menu_FichierQuitter");
    Menu_Langue = menuBar()->addMenu("Langue");
    Menu_Langue->setObjectName("Menu_Langue");
    Menu_LangueChanger = Menu_Langue->addAction("Changer...");
    Menu_LangueChanger->setObjectName("Menu_LangueChanger");

    connect(Menu_FichierQuitter, &QAction::triggered, this, &Tobrik::Menu_FichierQuitter_Click);
    connect(Menu_LangueChanger, &QAction::triggered, this, &Tobrik::Menu_LangueChanger_Click);

    TraduireFeuille(langue_, objectName());
}

void Tobrik::Menu_FichierQuitter_Click() { close(); }

void Tobrik::Menu_LangueChanger_Click()
{
    switch (choixLangue_.ChoisirLangue("TOBRIK")) {
    case ResultatChoixLangue::Chargee:
        nomsAlias_ = NomsAliasSelonLangue(langue_.NomLangue());
        break;
    case ResultatChoixLangue::Illisible:
        boite_.Afficher(langue_.MessageLangue("Tobrik", "LangueIllisibleMsg"),
                        langue_.MessageLangue("Tobrik", "LangueIllisibleTitre"), BoutonsMessage::OK);
        break;
    case ResultatChoixLangue::Inchangee:
        break;
    }
}

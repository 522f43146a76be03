#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/language/NomsAlias.h"
#include "core/model/EtatApplication.h"
#include "ui/editor/TexteInterne.h"
#include "ui/language/TraductionFeuilles.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

Tobrik::Tobrik(EtatApplication& etat, const std::filesystem::path& dossierProgramme, BoiteMessage& boite,
               AfficheurModal& afficheur)
    : langue_(etat.Langue), nomsAlias_(etat.NomsAlias), boite_(boite),
      choixLangue_(etat.Langue, dossierProgramme, afficheur, this), sortie_(etat, dossierProgramme, boite, *this)
{
    setObjectName("Tobrik");
    setWindowTitle("Tobrik");
    resize(800, 600);

    Menu_Fichier = menuBar()->addMenu("Fichier");
    Menu_Fichier->setObjectName("Menu_Fichier");
    Menu_FichierQuitter = Menu_Fichier->addAction("Quitter");
    Menu_FichierQuitter->setObjectName("Menu_FichierQuitter");
    Lanceurs = AjouterLanceursFichier(*Menu_Fichier, Menu_FichierQuitter);
    Menu_Langue = menuBar()->addMenu("Langue");
    Menu_Langue->setObjectName("Menu_Langue");
    Menu_LangueChanger = Menu_Langue->addAction("Changer...");
    Menu_LangueChanger->setObjectName("Menu_LangueChanger");

    connect(Menu_FichierQuitter, &QAction::triggered, this, &Tobrik::Menu_FichierQuitter_Click);
    connect(Menu_LangueChanger, &QAction::triggered, this, &Tobrik::Menu_LangueChanger_Click);

    TraduireFeuille(langue_, objectName());
    setWindowTitle(QString::fromStdString("Tobrik - V3.2 " + TexteInterne(1) + " - " + TexteInterne(2)));
}

void Tobrik::Menu_FichierQuitter_Click() { QuitterTobrik(); }

void Tobrik::QuitterTobrik() { sortie_.QuitterTobrik(); }

void Tobrik::closeEvent(QCloseEvent* evenement)
{
    evenement->ignore();
    QuitterTobrik();
}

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

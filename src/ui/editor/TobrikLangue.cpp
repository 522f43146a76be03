#include "ui/editor/Tobrik.h"
#include "core/editor/ListesTypes.h"
#include "core/model/EtatApplication.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/view3d/Visu3D.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace {

// A place remembered before a refill, brought into the refilled list: two
// French categories may share one English name, so the list can shrink.
int DansLaListe(int index, const QListWidget& liste) { return std::min(index, liste.count() - 1); }

// A tool window the language change updates while it is loaded, shown or
// hidden: the search windows and the 3D view stay loaded when their own
// buttons hide them, and only their close boxes unload them.
template <class Fenetre>
Fenetre* FenetreChargee(const char* nom)
{
    return qobject_cast<Fenetre*>(FenetreOuverte(QString::fromLatin1(nom)));
}

} // namespace

void Tobrik::Menu_LangueAnglais_Click()
{
    etat_.NomsAlias = true;
    AppliquerLangue();
}

void Tobrik::Menu_LangueFrancais_Click()
{
    etat_.NomsAlias = false;
    AppliquerLangue();
}

void Tobrik::AppliquerLangue()
{
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    const int categorie = std::max(0, MC_ListeCateg->currentRow());
    const int type = std::max(0, MC_ListeID->currentRow());

    Menu_LangueFrancais->setChecked(!etat_.NomsAlias);
    Menu_LangueAnglais->setChecked(etat_.NomsAlias);

    MC_ListeCateg->clear();
    for (const std::string& nom : CategoriesTypes(etat_.Circuit.Liste_TypeCompo, etat_.NomsAlias))
        MC_ListeCateg->addItem(QString::fromStdString(nom));

    // The category's handler refills the type list and selects its first
    // entry; the remembered type is selected only afterwards.
    AUT_MC_ListeCateg_Click = true;
    MC_ListeCateg->setCurrentRow(DansLaListe(categorie, *MC_ListeCateg));
    MC_ListeID->setCurrentRow(DansLaListe(type, *MC_ListeID));
    AUT_MC_ListeID_Click = true;

    LireMotsFaceGrille();
    TextesInitiauxADJ();
    LargeurListesComposantADJ();
    Form_Resize();

    const auto pasCoche = std::find_if(Menu_GrillePas.begin(), Menu_GrillePas.end(),
                                       [](const QAction* entree) { return entree->isChecked(); });
    Menu_GrillePas_Click(pasCoche == Menu_GrillePas.end()
                             ? etat_.Reglages.Menu_GrillePas
                             : static_cast<int16_t>(pasCoche - Menu_GrillePas.begin()));
    LabelGrilleADJ2();

    RemplirFaces(*MC_Face);
    if (facesPointeur_ == FacesPointeur::Composant)
        RemplirFaces(*MR_Face);

    MM_Explications->setText(QString::fromStdString(etat_.Langue.MessageLangue(
        "Tobrik", Aiguillage.Selection.StyleRectangle ? "ModeSourisAdj1" : "ModeSourisAdj2")));
    if (Aiguillage.Souris.ModeSouris == ModesSouris::Pointeur)
        AdjExplicationsPointeur();
    else
        MR_Explications->setText(QString::fromStdString(etat_.Langue.MessageLangue("Tobrik", "EP_Rien")));

    // Closing the type editor unloads it: hidden, it is made anew in the
    // language loaded at its next opening.
    if (auto* editeur = FenetreChargee<TypeCompoEdit>("TypeCompoEdit"); editeur && editeur->isVisible())
        editeur->LangueChangee();
    if (auto* visu = FenetreChargee<Visu3D>("Visu3D"))
        visu->Traduire();
    if (auto* gestionnaire = FenetreChargee<Gestionnaire>("Gestionnaire"))
        gestionnaire->Traduire();
    if (auto* gestionnaire = FenetreChargee<GestionnaireKRT>("GestionnaireKRT"))
        gestionnaire->Traduire();
}

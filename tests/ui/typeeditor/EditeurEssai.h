#pragma once

#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"
#include "support/ImprimantesPage.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"
#include "ui/typeeditor/TypeCompoEditVue.h"
#include "ui/view3d/Fenetres3D.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A three-type library made by hand: an accented category, negative
// coordinates, a colour, a comma in a name, leads, a type without elements.
inline constexpr std::string_view BibliothequeEssai =
    "\"TOBRIK\",\"KRT\",1\r\n"
    "3\r\n"
    "\"R\",\"R\xe9sistance\",\"R\",\"Resistor\",#FALSE#\r\n"
    "0\r\n"
    "2\r\n"
    "1,80,26,-200,0\r\n"
    "6,60,0,200,-50\r\n"
    "1\r\n"
    "1,-200,0,-120\r\n"
    "\"C, film\",\"Condensateur\",\"C film\",\"Capacitor\",#FALSE#\r\n"
    "0\r\n"
    "0\r\n"
    "0\r\n"
    "\"D1\",\"Diode\",\"D1\",\"Diode\",#FALSE#\r\n"
    "2\r\n"
    "0,0,0,75,400,200,150,90,16711680\r\n"
    "5,0,10,20,5,0,-3,-30,255\r\n"
    "1\r\n"
    "3,70,32,-100,0\r\n"
    "0\r\n";

// The entries of a drop-down list.
inline QStringList Entrees(const QComboBox& liste)
{
    QStringList entrees;
    for (int i = 0; i < liste.count(); ++i)
        entrees << liste.itemText(i);
    return entrees;
}

// The component-type editor on test services, open at the top-left of a
// 15360 x 10800 twips screen area, its language not loaded (messages read as
// their keys).
class EditeurEssai {
public:
    EditeurEssai()
    {
        etat.Espace.EspaceTravail = {0, 0, 15360, 10800};
        editeur.Form_Load();
        // Once the editor's frame is known its views dock again, as they do
        // on screen just after the opening, before a user can act.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !PlacementEnAttente(); }, 2000)) << "the views docked again";
    }

    bool PlacementEnAttente()
    {
        for (TypeCompoEdit::Vue vue : {TypeCompoEdit::VueFace, TypeCompoEdit::VueDessus, TypeCompoEdit::VueGauche})
            if (editeur.VueExiste(vue) && AttenteCadre::EnAttente(editeur.FenetreVue(vue)))
                return true;
        return AttenteCadre::EnAttente(editeur);
    }

    // Opens the library of these bytes, written to `nom`.
    std::filesystem::path Ouvrir(std::string_view octets, const std::string& nom = "essai.krt")
    {
        const auto chemin = dossier.Ecrire(nom, octets);
        fichiers.reponses.push_back(chemin.string());
        editeur.M_FichierOuvrir_Click();
        return chemin;
    }

    // The naming dialog's answer: the given texts, each as the user's own
    // (an empty one is left as it stands), the kind of type, then OK.
    void RepondreNoms(std::string id, std::string categ, std::string idAlias = {}, std::string categAlias = {},
                      bool etirable = false)
    {
        afficheur.reponse = [=](QDialog& dialogue) {
            auto* nouv = qobject_cast<TypeCompoEditNouv*>(&dialogue);
            if (!nouv) {
                dialogue.hide();
                return;
            }
            if (!id.empty()) {
                nouv->TexteID_Tag = "*";
                nouv->TexteID->setText(QString::fromStdString(id));
            }
            if (!idAlias.empty()) {
                nouv->TexteID_Alias_Tag = "*";
                nouv->TexteID_Alias->setText(QString::fromStdString(idAlias));
            }
            if (!categ.empty())
                nouv->ListeCateg->setEditText(QString::fromStdString(categ));
            if (!categAlias.empty())
                nouv->ListeCateg_Alias->setEditText(QString::fromStdString(categAlias));
            (etirable ? nouv->Option_Etirable : nouv->Option_NonEtirable)->setChecked(true);
            nouv->Cmd_OK_Click();
        };
    }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    OuvreurPagesEnregistre pages;
    ImprimantesPage imprimantes;
    ServicesFenetres services{etat, dossier.Chemin(), boite, afficheur, &fichiers, &pages, &imprimantes};
    Fenetres3D vues3D{services, nullptr};
    TypeCompoEdit editeur{services, vues3D};
};

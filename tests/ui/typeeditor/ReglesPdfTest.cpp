/*
 * Runs the type editor's measure-print command with scripted dialogs and a PDF printer, then
 * checks that the written file holds exactly one page. Every dialog and file answer is queued
 * before the click, so nothing waits for a user.
 */
#include "EditeurEssai.h"
#include "core/common/FichierDisque.h"
#include "ui/common/ImprimantesQt.h"
#include "ui/typeeditor/RegleImpr.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <regex>

TEST(ReglesPdf, RulersPrintOnePdfPage)
{
    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    ImprimantesQt pdf{etat.Langue, fichiers};
    ServicesFenetres services{etat, dossier.Chemin(), boite, afficheur, &fichiers, nullptr, &pdf};
    Fenetres3D vues3D{services, nullptr};
    TypeCompoEdit editeur{services, vues3D};
    const auto fichier = dossier.Chemin() / "regles.pdf";
    // The PDF printer was given this chooser, so this queued answer names the output file inside
    // the temporary folder.
    fichiers.reponses = {fichier.string()};
    // The modal shower runs this in place of the real ruler dialog: it picks the first printer
    // entry and presses OK.
    afficheur.reponse = [](QDialog& dialogue) {
        auto& regle = *qobject_cast<RegleImpr*>(&dialogue);
        regle.ChoixImpr->setCurrentIndex(0);
        regle.ButOK->click();
    };
    editeur.M_MesureImprimer_Click();
    // An empty message log means the print path reported no error.
    EXPECT_TRUE(boite.appels.empty());
    const std::optional<std::string> octets = LireFichierEntier(fichier);
    ASSERT_TRUE(octets);
    // Counts page objects but not the /Pages tree node, because the character after /Page must not
    // be an s.
    static const std::regex page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(std::distance(std::sregex_iterator(octets->begin(), octets->end(), page), std::sregex_iterator()), 1);
}

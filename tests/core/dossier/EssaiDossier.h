#pragma once

#include "core/documents/DocumentFixtures.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"

#include "core/common/FichierDisque.h"
#include "core/documents/EcritureKRT.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/EchecDossier.h"
#include "core/dossier/HoteDossier.h"
#include "core/dossier/ProducteurImages.h"
#include "core/language/Langue.h"
#include "core/model/Composant.h"
#include "core/model/TexteCuivre.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Records what a run shows in its window.
class HoteEnregistre : public HoteDossier {
public:
    std::vector<std::string> taches;
    int general = 0;
    int maximumGeneral = 0;
    int tache = 0;
    int maximumTache = 0;
    int cessions = 0;

    void AfficherTache(const std::string& texte) override { taches.push_back(texte); }
    void ProgressionGenerale(int valeur, int maximum) override
    {
        general = valeur;
        maximumGeneral = maximum;
    }
    void ProgressionTache(int valeur, int maximum) override
    {
        tache = valeur;
        maximumTache = maximum;
    }
    void Ceder() override { ++cessions; }
};

// Writes each picture as a file of a chosen length and notes what it was
// asked for; fails on the picture named `echec`.
class ProducteurFactice : public ProducteurImages {
public:
    void ProduireImage(const ImageDossier& image, const std::filesystem::path& chemin) override
    {
        appels.push_back(image);
        if (image.Nom == echec)
            throw EchecDossier{chemin, std::make_error_code(std::errc::io_error)};
        const auto longueur = longueurs.find(image.Nom);
        std::ofstream(chemin, std::ios::binary) << std::string(longueur == longueurs.end() ? 1023 : longueur->second, 'x');
    }

    std::map<std::string, size_t> longueurs;
    std::string echec;
    std::vector<ImageDossier> appels;
};

// A program folder, a destination folder, a folder of the user's files and a
// document, with settings that publish nothing until a test asks.
struct EssaiDossier {
    DossierTemporaire programme;
    DossierTemporaire destination;
    DossierTemporaire utilisateur;
    EtatDocument document;
    Langue langue;  // no language loaded: every message is its key
    BoiteMessageEnregistree boite;
    HoteEnregistre hote;
    ProducteurFactice producteur;
    ReglagesDossier reglages;

    EssaiDossier()
    {
        programme.Ecrire("Operateur.ini", "CreditDossier = Tobrik 2026\r\nSiteDossier = http://t.example/?a&b\r\n");
        Html_Data& h = reglages.Html;
        for (int16_t Html_Data::*c : {&Html_Data::Chk2_Schema, &Html_Data::Chk5_Nomenclature,
                                      &Html_Data::Chk5_Telechargement, &Html_Data::Chk4_Typon,
                                      &Html_Data::Chk3_Implantation, &Html_Data::Chk6_SsDossier})
            h.*c = 0;
        h.Txt6_Emplacement = destination.Chemin().string();
        h.Txt6_Racine = "carte";
    }

    void AjouterComposant(const std::string& categ, const std::string& id, const std::string& ref,
                          const std::string& valeur, int16_t face)
    {
        auto type = NouveauType(categ, id);
        document.circuit.Liste_TypeCompo.push_back(type);
        auto composant = std::make_shared<Composant>();
        composant->typec = type;
        composant->Ref = ref;
        composant->Valeur = valeur;
        composant->Face = face;
        document.circuit.Liste_Composant.push_back(composant);
    }

    void AjouterTexte(const std::string& police)
    {
        auto texte = std::make_shared<TexteCuivre>();
        texte->FName = police;
        document.circuit.Liste_TexteCuivre.push_back(texte);
    }

    // A library of the program folder holding types of these categories and IDs.
    void AjouterBibliotheque(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& types)
    {
        Liste<TypeCompo> liste;
        for (const auto& [categ, id] : types)
            liste.push_back(NouveauType(categ, id));
        ASSERT_FALSE(EcrireFichierKRT(programme.Chemin() / nom, liste));
    }

    // The four extra placement pictures chosen, each a file of the user's
    // folder named after it.
    void ChoisirImagesSupplementaires(const std::vector<std::string>& noms = {"a1.jpg", "i1.jpg", "a2.jpg", "i2.jpg"})
    {
        Html_Data& h = reglages.Html;
        const std::pair<int16_t Html_Data::*, std::string Html_Data::*> images[] = {
            {&Html_Data::Chk3_Apercu1, &Html_Data::Txt3_Apercu1},
            {&Html_Data::Chk3_Im1, &Html_Data::Txt3_Im1},
            {&Html_Data::Chk3_Apercu2, &Html_Data::Txt3_Apercu2},
            {&Html_Data::Chk3_Im2, &Html_Data::Txt3_Im2}};
        for (size_t i = 0; i < noms.size(); ++i) {
            h.*images[i].first = 1;
            h.*images[i].second = utilisateur.Ecrire(noms[i], "JPG").string();
        }
    }

    // The schematic section alone, its comment read from that file.
    void CommentaireSchemaLu(const std::filesystem::path& fichier)
    {
        Html_Data& h = reglages.Html;
        h.Chk2_Schema = 1;
        h.Chk2_ImApercu = 0;
        h.Chk2_ImSchema = 0;
        h.Opt2_CF = true;
        h.Opt2_CT = false;
        h.Txt2_FComm = fichier.string();
    }

    bool Generer(bool nomsAlias = false)
    {
        const PlaceDocument place = document.Place();
        return GenererDossier(reglages, {place, nomsAlias, programme.Chemin(), langue, boite, hote, producteur});
    }

    std::string Lire(const std::string& nom) const
    {
        return LireFichierEntier(destination.Chemin() / nom).value_or("<absent>");
    }

    // The names in the destination folder, sorted.
    std::vector<std::string> Contenu() const
    {
        std::vector<std::string> noms;
        for (const auto& entree : std::filesystem::directory_iterator(destination.Chemin()))
            noms.push_back(entree.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

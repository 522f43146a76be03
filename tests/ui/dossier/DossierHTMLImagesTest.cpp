#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"

#include "core/common/FichierDisque.h"
#include "core/dossier/ImagesDossier.h"
#include "core/model/EtatApplication.h"
#include "core/render/CadreRendu.h"
#include "ui/common/ValeurCase.h"
#include "ui/dossier/DossierHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

// The two-face test document open in the program; its dossier goes into a
// sub-folder of `destination` under a root that needs escaping in links.
class DossierHTMLImagesTest : public ::testing::Test {
protected:
    DossierHTMLImagesTest()
    {
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "document-v2.krb", "deux-faces.krb");
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* assistant = qobject_cast<DossierHTML*>(&dialogue))
                reponse(*assistant);
            else if (AnnulerChoixLangue(dialogue))
                dialogue.hide();
        };
        tobrik = &DemarrerTobrik(application, {(documents.Chemin() / "deux-faces.krb").string()});
    }

    // Goes to page 7, sets the destination and lets `regler` set the rest.
    void Generer(const std::function<void(DossierHTML&)>& regler)
    {
        reponse = [&](DossierHTML& f) {
            regler(f);
            while (f.Etape < 7)
                f.BtSuiv->click();
            f.Txt6_Racine->setText(QString::fromStdString(Racine));
            f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
            ReglerCase(*f.Chk6_SsDossier, 1);
            f.BtTerm->click();
            masque = f.isHidden();
            general = f.Pb6_General->value();
            maximumGeneral = f.Pb6_General->maximum();
            tache = {f.Pb6_Tache->value(), f.Pb6_Tache->maximum()};
            if (!masque)
                f.BtAnnuler->click();
        };
        Controles(*tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    }

    fs::path Dossier() const { return destination.Chemin() / Racine; }

    const std::string Racine = "c #1&2%";
    DossierProgramme programme;
    DossierTemporaire documents;
    DossierTemporaire destination;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &fichiers};
    Tobrik* tobrik = nullptr;
    std::function<void(DossierHTML&)> reponse;
    bool masque = false;
    int general = 0;
    int maximumGeneral = 0;
    std::pair<int, int> tache;  // the task bar's value and maximum at the end
};

uint32_t Petit(const std::string& octets, size_t position, size_t longueur)
{
    uint32_t valeur = 0;
    for (size_t i = longueur; i-- > 0;)
        valeur = valeur << 8 | static_cast<unsigned char>(octets[position + i]);
    return valeur;
}

// The width and height that the file's header states: little-endian 16-bit
// at bytes 6 to 9 of a GIF, 32-bit at bytes 18 to 25 of a BMP (a top-down BMP
// gives its height negative).
std::pair<int64_t, int64_t> TailleEnTete(const std::string& octets, bool bmp)
{
    if (!bmp)
        return {Petit(octets, 6, 2), Petit(octets, 8, 2)};
    return {static_cast<int32_t>(Petit(octets, 18, 4)), std::abs(static_cast<int32_t>(Petit(octets, 22, 4)))};
}

// Page text as a browser shows it.
std::string SansEntites(std::string texte)
{
    for (const auto& [entite, caractere] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                            std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
        for (size_t p; (p = texte.find(entite)) != std::string::npos;)
            texte.replace(p, std::string(entite).size(), caractere);
    return texte;
}

// A link's target as a browser follows it: entities first, then percent-escapes.
std::string Cible(const std::string& lien)
{
    const std::string texte = SansEntites(lien);
    std::string nom;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '%' && i + 2 < texte.size()) {
            nom += static_cast<char>(std::stoi(texte.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            nom += texte[i];
        }
    }
    return nom;
}

} // namespace

// The dossier of a board with both faces, in GIF, in BMP and with the real
// views: each picture is written under the name the page links, at the size
// computed from the work area and its zoom; every SRC and HREF leads to a
// file of the folder, and every size a link states is that file's.
TEST_F(DossierHTMLImagesTest, EachModeWritesThePicturesThePageLinksAtTheirSizes)
{
    struct Cas {
        const char* nom;
        bool bmp, reel;
        std::vector<const char*> images;
    } const cas[] = {
        {"gif", false, false, {"apcb1", "pcb1", "apcb2", "pcb2", "aimp", "imp"}},
        {"bmp", true, false, {"apcb1", "pcb1", "apcb2", "pcb2", "aimp", "imp"}},
        {"real views", false, true, {"apcb1", "pcb1", "apcb2", "pcb2", "aimp", "aimp2", "imp", "imp2"}},
    };
    EtatApplication& etat = application.etat;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        boite.appels.clear();
        fs::remove_all(Dossier());
        Html_Data choisi;
        Generer([&](DossierHTML& f) {
            f.Chk_Bmp->setChecked(c.bmp);
            ReglerCase(*f.Chk4_Typon, 1);
            ReglerCase(*f.Chk3_Implantation, 1);
            for (QCheckBox* coche : {f.Chk4_Face1, f.Chk4_Face2, f.Chk4_ImApercu, f.Chk4_ImTypon, f.Chk3_ImApercu,
                                     f.Chk3_ImImplantation})
                ReglerCase(*coche, 1);
            f.Ld4_ZApercu->setCurrentIndex(1);        // "Zoom X1/2"
            f.Ld4_ZTypon->setCurrentIndex(1);         // "Zoom X2"
            f.Ld3_ZApercu->setCurrentIndex(2);        // "Zoom X3/4"
            f.Ld3_ZImplantation->setCurrentIndex(0);  // "Zoom X1"
            (c.reel ? f.Op3_Reel : f.Op3_Normal)->setChecked(true);
            choisi = f.LireControles();
        });
        ASSERT_TRUE(masque) << (boite.appels.empty() ? "" : boite.appels[0].texte);
        EXPECT_EQ(general, maximumGeneral) << "the bar ends full";
        // The GIF writer's events leave the task bar at 0 of 100; a BMP save
        // has none, so the bar keeps the page head's full step.
        EXPECT_EQ(tache, c.bmp ? std::pair(1, 1) : std::pair(0, 100));
        EXPECT_EQ(etat.HtmlData.Chk4_Typon, 1);
        EXPECT_EQ(etat.HtmlData.Op3_Reel, c.reel);

        const std::string page = LireFichierEntier(Dossier() / (Racine + ".html")).value_or("");
        ASSERT_FALSE(page.empty());
        const float base = etat.Vue.EchelleBase;
        for (const ImageDossier& image : ImagesDossier(choisi, c.bmp, Racine, base)) {
            SCOPED_TRACE(image.Nom);
            const std::string octets = LireFichierEntier(Dossier() / image.Nom).value_or("");
            ASSERT_GT(octets.size(), 26u);
            EXPECT_EQ(octets.substr(0, 2), c.bmp ? "BM" : "GI");
            const RepereImage::Etendue etendue = EtendueImageCircuit(etat.Circuit, image.Echelle);
            EXPECT_EQ(TailleEnTete(octets, c.bmp), std::pair(int64_t{etendue.Largeur}, int64_t{etendue.Hauteur}));
        }
        std::set<std::string> attendus{Racine + ".html"};
        for (const char* image : c.images)
            attendus.insert(Racine + image + (c.bmp ? ".bmp" : ".gif"));
        std::set<std::string> ecrits;
        for (const auto& entree : fs::directory_iterator(Dossier()))
            ecrits.insert(entree.path().filename().string());
        for (const std::string& nom : attendus)
            EXPECT_TRUE(ecrits.contains(nom)) << nom;
        for (const std::string& nom : ecrits)
            EXPECT_FALSE(nom.ends_with("~")) << "no temporary file left: " << nom;

        const std::regex lien("(SRC|HREF)=\"([^\"]*)\"");
        std::set<std::string> lies;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), lien); it != std::sregex_iterator(); ++it) {
            const std::string cible = (*it)[2];
            // The footer's site link is empty: the test's program folder has no operator settings.
            if (cible.empty() || cible.starts_with("#") || cible.starts_with("MAILTO:"))
                continue;
            const std::string nom = Cible(cible);
            EXPECT_TRUE(fs::is_regular_file(Dossier() / nom)) << cible;
            lies.insert(nom);
        }
        for (const char* image : c.images)
            EXPECT_TRUE(lies.contains(Racine + image + (c.bmp ? ".bmp" : ".gif"))) << image;
        // A download link names the file it leads to, with that file's size.
        const std::regex taille("<A HREF=\"([^\"]*)\">([^<]*) \\((\\d+) ko\\)</A>");
        int tailles = 0;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), taille); it != std::sregex_iterator(); ++it) {
            const std::string nom = Cible((*it)[1]);
            SCOPED_TRACE(nom);
            EXPECT_TRUE(SansEntites((*it)[2]).ends_with(nom));
            EXPECT_EQ(std::stoull((*it)[3]), fs::file_size(Dossier() / nom) / 1024 + 1);
            ++tailles;
        }
        EXPECT_GE(tailles, 3) << "the large artworks and placement picture";
    }
}

// A picture that cannot be saved (its name taken by a folder) ends the run
// with a message naming it: no page, no file left half-written, the wizard
// still on page 7 and the settings kept as they were.
TEST_F(DossierHTMLImagesTest, APictureThatCannotBeSavedEndsTheRunWithTheSettingsUnchanged)
{
    fs::create_directories(Dossier() / (Racine + "pcb1.gif"));
    const Html_Data avant = application.etat.HtmlData;
    Generer([](DossierHTML& f) {
        f.Chk_Bmp->setChecked(false);
        ReglerCase(*f.Chk4_Typon, 1);
        ReglerCase(*f.Chk4_ImApercu, 1);
        ReglerCase(*f.Chk4_ImTypon, 1);
        ReglerCase(*f.Chk4_Face1, 1);
        f.Ld4_ZTypon->setCurrentIndex(0);
    });
    EXPECT_FALSE(masque);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_TRUE(boite.appels[0].texte.starts_with(application.etat.Langue.MessageLangue("DossierHTML", "TermErrEchec") +
                                                  "\r\n\r\n" + (Dossier() / (Racine + "pcb1.gif")).string()))
        << boite.appels[0].texte;
    EXPECT_EQ(application.etat.HtmlData, avant);
    std::set<std::string> restes;
    for (const auto& entree : fs::directory_iterator(Dossier()))
        restes.insert(entree.path().filename().string());
    EXPECT_EQ(restes, (std::set<std::string>{Racine + "apcb1.gif", Racine + "pcb1.gif"}))
        << "the preview made before, the folder in the way, nothing else";
    EXPECT_TRUE(fs::is_directory(Dossier() / (Racine + "pcb1.gif")));
}

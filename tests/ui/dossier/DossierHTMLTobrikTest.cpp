/*
 * GUI tests that drive the program's HTML dossier wizard from start to end. The fixture copies
 * test documents into a temporary folder, starts the program on one of them, and routes every
 * modal dialog through the recording displayer: a DossierHTML wizard is handed to the per-test
 * `reponse`, and a dialog for which AnnulerChoixLangue returns true is hidden. Each test sets
 * `reponse` before triggering the menu action, because the action opens the wizard modally and the
 * lambda runs before the trigger returns. Message boxes are recorded in `boite`, so tests count
 * them and compare their texts. Files written under `destination` are then checked against the
 * page's links, and the settings against the kept EtatApplication.
 */
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "support/RepondreParEntree.h"

#include "core/dossier/LiensPage.h"

#include "core/common/FichierDisque.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/ImagesDossier.h"
#include "core/model/EtatApplication.h"
#include "core/render/CadreRendu.h"
#include "ui/common/ValeurCase.h"
#include "ui/dossier/DossierHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

// The test document "carte.krb" open in the program, its dossier wizard
// answered by `reponse`.
class DossierHTMLTobrikTest : public ::testing::Test {
protected:
    DossierHTMLTobrikTest()
    {
        // The copies are made in the constructor, before any test calls Demarrer, so the document
        // exists when the program opens it.
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", "carte.krb");
        // Both faces of copper, copper texts and fonts.
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "document-v2.krb", "deux-faces.krb");
        // Any other dialog is left as it is, so a test that expects none can still notice one.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* assistant = qobject_cast<DossierHTML*>(&dialogue))
                reponse(*assistant);
            else if (AnnulerChoixLangue(dialogue))
                dialogue.hide();
        };
    }

    // The copied document's path is the program's only argument; without a name the test opens
    // carte.krb.
    Tobrik& Demarrer(const char* document = "carte.krb")
    {
        return DemarrerTobrik(application, {(documents.Chemin() / document).string()});
    }

    // Next is clicked until Etape reaches the target, and nothing is clicked if Etape is already
    // there. A page that refuses Next leaves Etape unchanged, so callers only use this once the
    // pages before the target accept their settings.
    static void Suivant(DossierHTML& f, int16_t etape)
    {
        while (f.Etape < etape)
            f.BtSuiv->click();
    }

    // The text comes from the loaded language, so the expectations hold whatever language the
    // program loaded.
    std::string Message(const char* cle) { return application.etat.Langue.MessageLangue("DossierHTML", cle); }

    // What the wizard shows once Finish has returned.
    struct Issue {
        // True once the wizard has hidden itself; the tests read this as a run that went to its
        // end.
        bool masque = false;
        // The value and maximum of Pb6_General, compared to check that the steps fill the bar.
        int general = 0;
        int maximumGeneral = 0;
        std::pair<int, int> tache;  // the task bar's value and maximum
    };

    // Opens the wizard, lets `regler` set the pages, sends the dossier into
    // the sub-folder Dossier(), unless `regler` chose another place for it,
    // and finishes; a wizard left open is cancelled.
    Issue Terminer(const std::function<void(DossierHTML&)>& regler)
    {
        Issue issue;
        // The lambda captures `issue` by reference. This holds because the trigger at the end of
        // Terminer runs the lambda before Terminer returns.
        reponse = [&](DossierHTML& f) {
            // The root and location are set before `regler`, so a test can still override them, as
            // the Browse test does.
            f.Txt6_Racine->setText(QString::fromStdString(Racine));
            f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
            // With the sub-folder checked, the pages go into destination/Racine, which is what
            // Dossier() returns.
            ReglerCase(*f.Chk6_SsDossier, 1);
            regler(f);
            // Moving to page 7 only after `regler` lets a test set controls of the earlier pages
            // first.
            Suivant(f, 7);
            f.BtTerm->click();
            // The snapshot is taken right after Finish, before any cancel below changes the
            // wizard.
            issue = {f.isHidden(), f.Pb6_General->value(), f.Pb6_General->maximum(),
                     {f.Pb6_Tache->value(), f.Pb6_Tache->maximum()}};
            // A refused run leaves the wizard open. Cancelling it ends the modal loop so the
            // trigger can return.
            if (!issue.masque)
                f.BtAnnuler->click();
        };
        Controles(*tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
        return issue;
    }

    // A root that links must escape.
    const std::string Racine = "c #1&2%";
    fs::path Dossier() const { return destination.Chemin() / Racine; }

    DossierProgramme programme;
    DossierTemporaire documents;
    DossierTemporaire destination;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    // Members are initialised in declaration order, so the program folder, message box, displayer
    // and file chooser this needs are declared above it.
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &fichiers};
    std::function<void(DossierHTML&)> reponse;
    // Only tests that call Terminer set this, and Terminer dereferences it.
    Tobrik* tobrik = nullptr;
};

// Reads `longueur` bytes at `position` as little-endian. It walks from the last byte down,
// shifting the earlier value left by 8 each time. Example: bytes 0x34 0x12 with length 2 give
// 0x12, then 0x1234 = 4660. A length of 4 or less fits in uint32_t, and the caller makes sure the
// string is long enough.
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
    // The width is taken as signed, so a negative width fails the comparison instead of reading as
    // a huge positive number.
    return {static_cast<int32_t>(Petit(octets, 18, 4)), std::abs(static_cast<int32_t>(Petit(octets, 22, 4)))};
}

} // namespace

TEST_F(DossierHTMLTobrikTest, ASchematicMissingAtNextThenFinishWritesTheDossierAndKeepsTheSettings)
{
    // A small file with a GIF signature, compared byte for byte once it has been copied into the
    // dossier.
    const fs::path schema = documents.Ecrire("schema.gif", "GIF89a schema");
    Tobrik& tobrik = Demarrer();
    EtatApplication& etat = application.etat;
    QAction* entree = Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML;
    ASSERT_TRUE(entree->isEnabled());
    EXPECT_EQ(entree->shortcut(), QKeySequence("Ctrl+H"));
    // The document starts unmodified, so the check after the run that it is still unmodified means
    // something.
    ASSERT_FALSE(etat.DocumentModifie);

    bool masque = false;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 2);
        // Clicks toggle the boxes, so the values checked afterwards follow from what carte.krb
        // kept.
        f.Chk2_Schema->click();
        f.Chk2_ImSchema->click();
        // A preview file that does not exist makes Next refuse with one message and stay on page
        // 2.
        f.Txt2_FApercu->setText(QString::fromStdString((documents.Chemin() / "absent.gif").string()));
        f.BtSuiv->click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, Message("ErrSuiv1") + "\r\n\r\n" + Message("ErrSuiv2"));
        EXPECT_EQ(boite.appels[0].titre, Message("ErrSuivT"));
        EXPECT_EQ(f.Etape, 2);

        f.Txt2_FApercu->setText(QString::fromStdString(schema.string()));
        Suivant(f, 7);
        EXPECT_EQ(f.Txt6_Racine->text(), "ampli") << "the root kept with the document";
        f.Txt6_Racine->setText("projet");
        f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
        f.BtTerm->click();
        masque = f.isHidden();
        EXPECT_EQ(f.Pb6_General->value(), f.Pb6_General->maximum()) << "the steps fill the bar";
        EXPECT_TRUE(f.BtAnnuler->isEnabled());
    };
    entree->trigger();
    EXPECT_TRUE(masque);
    // The single message is the one from the refused Next.
    EXPECT_EQ(boite.appels.size(), 1u) << "nothing asked or reported after Next";

    const fs::path dossier = destination.Chemin() / "projet";
    // value_or("") turns a missing page into failed checks instead of an exception.
    const std::string page = LireFichierEntier(dossier / "projet.html").value_or("");
    EXPECT_TRUE(page.starts_with("<HTML>\r\n"));
    EXPECT_TRUE(page.ends_with("</BODY></HTML>\r\n"));
    // The page links the picture and the document by bare quoted names inside the folder.
    EXPECT_NE(page.find("\"schema.gif\""), std::string::npos);
    EXPECT_NE(page.find("\"projet.krb\""), std::string::npos);
    EXPECT_EQ(LireFichierEntier(dossier / "schema.gif"), "GIF89a schema");
    EXPECT_TRUE(fs::is_regular_file(dossier / "projet.krb"));

    // The finished run stores the wizard's choices in HtmlData without marking the document
    // modified, so Save stays disabled.
    EXPECT_EQ(etat.HtmlData.Chk2_Schema, 1);
    EXPECT_EQ(etat.HtmlData.Chk2_ImSchema, 0);
    EXPECT_EQ(etat.HtmlData.Txt2_FApercu, schema.string());
    EXPECT_EQ(etat.HtmlData.Txt6_Racine, "projet");
    EXPECT_EQ(etat.HtmlData.Txt6_Emplacement, destination.Chemin().string());
    EXPECT_EQ(etat.HtmlData.Chk4_Typon, 1) << "the picture sections as the document kept them";
    EXPECT_EQ(etat.HtmlData.Chk3_Implantation, 1);
    EXPECT_FALSE(etat.DocumentModifie);
    EXPECT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // The next opening shows what the finished dossier kept.
    reponse = [&](DossierHTML& f) {
        EXPECT_EQ(f.Txt6_Racine->text(), "projet");
        EXPECT_EQ(f.Txt2_FApercu->text().toStdString(), schema.string());
        f.BtAnnuler->click();
    };
    entree->trigger();
}

TEST_F(DossierHTMLTobrikTest, ARefusedRunLeavesTheWizardOnPageSevenAndTheSettingsAsTheyWere)
{
    Tobrik& tobrik = Demarrer();
    const Html_Data avant = application.etat.HtmlData;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 7);
        // A location that does not exist, together with the unchecked project box, gets Finish
        // refused with TermErrT.
        f.Txt6_Emplacement->setText(QString::fromStdString((destination.Chemin() / "absent").string()));
        f.Chk1_Projet->setChecked(false);
        f.BtTerm->click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].titre, Message("TermErrT"));
        EXPECT_FALSE(f.isHidden());
        EXPECT_EQ(f.Etape, 7);
        // After the refusal every control of page 7 is enabled again, so the user can correct the
        // settings and retry.
        for (QWidget* w : std::initializer_list<QWidget*>{f.BtAnnuler, f.BtPrec, f.BtTerm, f.Bt6_P, f.Txt6_Racine,
                                                          f.Txt6_Emplacement, f.Chk6_SsDossier})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(f.Lbl6_ATache->text().toStdString(), Message("TermTache1"));
        f.BtAnnuler->click();
    };
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    // Html_Data is compared whole, so any setting the refused run stored would show here.
    EXPECT_EQ(application.etat.HtmlData, avant);
    EXPECT_TRUE(fs::is_empty(destination.Chemin()));
}

TEST_F(DossierHTMLTobrikTest, EnterOnTheQuestionToReplaceAnEarlierDossierKeepsIt)
{
    tobrik = &Demarrer();
    // The first run writes Racine/Racine.html, since Terminer checks the sub-folder.
    ASSERT_TRUE(Terminer([](DossierHTML&) {}).masque);
    const std::string page = Racine + "/" + Racine + ".html";
    ASSERT_TRUE(fs::is_regular_file(destination.Chemin() / page));
    // The page is overwritten with a marker, so a replacement by the second run would show.
    destination.Ecrire(page, "ancien");

    boite.appels.clear();
    // The replacement question (TermErrT2) is answered as Enter would answer it, which keeps the
    // old page and leaves the wizard open.
    boite.repondre = RepondreParEntree;
    EXPECT_FALSE(Terminer([](DossierHTML&) {}).masque);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, Message("TermErrT2"));
    EXPECT_EQ(LireFichierEntier(destination.Chemin() / page), "ancien");
}

TEST_F(DossierHTMLTobrikTest, WhileARunYieldsTheCloseBoxAndEscapeAreRefused)
{
    // A library of the program's folder makes the run read it and yield.
    programme.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "essai.krt", "essai.krt");
    Tobrik& tobrik = Demarrer();
    bool essaye = false;
    bool resteOuvert = false;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 7);
        f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
        // A zero-delay timer fires only when the event loop runs, which happens here only while
        // the run yields. It tries both the close box and Escape during the run.
        QTimer::singleShot(0, &f, [&] {
            essaye = true;
            f.close();
            QTest::keyClick(&f, Qt::Key_Escape);
            resteOuvert = f.isVisible() && !f.Decharge();
        });
        f.BtTerm->click();
        EXPECT_FALSE(f.Decharge());
    };
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    // essaye proves the timer fired, so the refusals were really tried mid-run.
    ASSERT_TRUE(essaye) << "the run yielded";
    EXPECT_TRUE(resteOuvert);
    // The run still reaches its end after both refusals.
    EXPECT_TRUE(fs::is_regular_file(destination.Chemin() / "ampli" / "ampli.html")) << "the run went to its end";
}

// The dossier of a board with both faces, in GIF, in BMP and with the real
// views: each picture is written under the name the page links, at the size
// computed from the work area and its zoom; every SRC and HREF leads to a
// file of the folder, and every size a link states is that file's.
TEST_F(DossierHTMLTobrikTest, EachModeWritesThePicturesThePageLinksAtTheirSizes)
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
    // Written before Demarrer, so the file exists when the program starts.
    programme.Ecrire("Operateur.ini", "SiteDossier = http://tobrik.example/\r\n");
    tobrik = &Demarrer("deux-faces.krb");
    EtatApplication& etat = application.etat;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        boite.appels.clear();
        // Removing the previous case's folder keeps files of one format from counting for the
        // next.
        fs::remove_all(Dossier());
        Html_Data choisi;
        const Issue issue = Terminer([&](DossierHTML& f) {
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
            // The controls as LireControles reads them; ImagesDossier derives the expected
            // pictures and scales from them.
            choisi = f.LireControles();
        });
        ASSERT_TRUE(issue.masque) << (boite.appels.empty() ? "" : boite.appels[0].texte);
        EXPECT_EQ(issue.general, issue.maximumGeneral) << "the bar ends full";
        // The GIF writer's events leave the task bar at 0 of 100; a BMP save
        // has none, so the bar keeps the page head's full step.
        EXPECT_EQ(issue.tache, c.bmp ? std::pair(1, 1) : std::pair(0, 100));
        EXPECT_EQ(etat.HtmlData.Chk4_Typon, 1);
        EXPECT_EQ(etat.HtmlData.Op3_Reel, c.reel);

        const std::string page = LireFichierEntier(Dossier() / (Racine + ".html")).value_or("");
        ASSERT_FALSE(page.empty());
        const float base = etat.Vue.EchelleBase;
        // Each listed picture's header must state the extent EtendueImageCircuit computes at that
        // picture's scale.
        for (const ImageDossier& image : ImagesDossier(choisi, c.bmp, Racine, base)) {
            SCOPED_TRACE(image.Nom);
            const std::string octets = LireFichierEntier(Dossier() / image.Nom).value_or("");
            // More than 26 bytes, so the header reads, which go up to byte 25, stay inside the
            // file.
            ASSERT_GT(octets.size(), 26u);
            // "GI" covers both GIF signatures.
            EXPECT_EQ(octets.substr(0, 2), c.bmp ? "BM" : "GI");
            const RepereImage::Etendue etendue = EtendueImageCircuit(etat.Circuit, image.Echelle);
            EXPECT_EQ(TailleEnTete(octets, c.bmp), std::pair(int64_t{etendue.Largeur}, int64_t{etendue.Hauteur}));
        }
        // Names are root + suffix + extension, for example "c #1&2%apcb1.gif". Only presence is
        // checked, so other files may exist.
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

        std::set<std::string> lies;
        // FichiersLies lists every SRC and HREF of the page. Each one must name an existing file.
        for (const std::string& nom : FichiersLies(page)) {
            EXPECT_TRUE(fs::is_regular_file(Dossier() / nom)) << nom;
            lies.insert(nom);
        }
        for (const char* image : c.images)
            EXPECT_TRUE(lies.contains(Racine + image + (c.bmp ? ".bmp" : ".gif"))) << image;
        // A download link names the file it leads to, with that file's size.
        const std::regex taille("<A HREF=\"([^\"]*)\">([^<]*) \\((\\d+) ko\\)</A>");
        int tailles = 0;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), taille); it != std::sregex_iterator(); ++it) {
            const std::string nom = CibleLien((*it)[1]);
            SCOPED_TRACE(nom);
            EXPECT_TRUE(std::string((*it)[2]).ends_with(ConvHTML(nom)));
            // The size is bytes/1024 + 1: 100 bytes give 1, and 2048 bytes give 3.
            EXPECT_EQ(std::stoull((*it)[3]), fs::file_size(Dossier() / nom) / 1024 + 1);
            ++tailles;
        }
        EXPECT_GE(tailles, 3) << "the large artworks and placement picture";
    }
}

// A picture that could not be saved (its name taken by a folder) refuses the
// run before anything is written, with the reason in the loaded language: no
// page, no picture, the wizard still on page 7 and the settings kept as they
// were.
TEST_F(DossierHTMLTobrikTest, APictureThatCannotBeSavedRefusesTheRunBeforeAnythingIsWritten)
{
    // A directory at the name face 1's GIF would take, made before the program starts.
    fs::create_directories(Dossier() / (Racine + "pcb1.gif"));
    tobrik = &Demarrer("deux-faces.krb");
    const Html_Data avant = application.etat.HtmlData;
    const Issue issue = Terminer([](DossierHTML& f) {
        f.Chk_Bmp->setChecked(false);
        ReglerCase(*f.Chk4_Typon, 1);
        ReglerCase(*f.Chk4_ImApercu, 1);
        ReglerCase(*f.Chk4_ImTypon, 1);
        ReglerCase(*f.Chk4_Face1, 1);
        f.Ld4_ZTypon->setCurrentIndex(0);
    });
    EXPECT_FALSE(issue.masque);
    ASSERT_EQ(boite.appels.size(), 1u);
    const Langue& langue = application.etat.Langue;
    // The message shows the reason, a blank line, the blocking path, then the ModuleTobrik reason
    // on its own line.
    EXPECT_EQ(boite.appels[0].texte, langue.MessageLangue("DossierHTML", "TermErrCible") + "\r\n\r\n" +
                                         (Dossier() / (Racine + "pcb1.gif")).string() + "\r\n" +
                                         langue.MessageLangue("ModuleTobrik", "RaisonPasUnFichier"));
    EXPECT_EQ(application.etat.HtmlData, avant);
    std::set<std::string> restes;
    for (const auto& entree : fs::directory_iterator(Dossier()))
        restes.insert(entree.path().filename().string());
    EXPECT_EQ(restes, std::set<std::string>{Racine + "pcb1.gif"}) << "the folder in the way, nothing else";
    EXPECT_TRUE(fs::is_directory(Dossier() / (Racine + "pcb1.gif")));
}

// A destination chosen with Browse whose name is no UTF-8 (Latin-1, stray
// bytes) is taken as the folder it is: the dossier, its pictures in either
// format, goes into it, and the settings keep its bytes.
TEST_F(DossierHTMLTobrikTest, BrowseIntoAFolderNamedInBytesThatAreNotUtf8WritesTheDossierThere)
{
    struct Cas {
        std::string dossier;
        bool bmp;
    } const cas[] = {{"\xE9t\xE9", false}, {"\xFF\xFE", true}};
    tobrik = &Demarrer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.dossier));
        const fs::path emplacement = destination.Chemin() / c.dossier;
        fs::create_directory(emplacement);
        boite.appels.clear();
        const Issue issue = Terminer([&](DossierHTML& f) {
            f.Chk_Bmp->setChecked(c.bmp);
            ReglerCase(*f.Chk4_Typon, 1);
            ReglerCase(*f.Chk4_ImTypon, 1);
            ReglerCase(*f.Chk4_Face1, 1);
            // Browse (Bt6_P) returns this path with a trailing slash, replacing the location
            // Terminer typed.
            fichiers.reponses = {emplacement.string() + "/"};
            f.Bt6_P->click();
        });
        ASSERT_TRUE(issue.masque) << (boite.appels.empty() ? "" : boite.appels[0].texte);
        // The stored location keeps the exact bytes, trailing slash included.
        EXPECT_EQ(application.etat.HtmlData.Txt6_Emplacement, emplacement.string() + "/");
        const fs::path dossier = emplacement / Racine;
        EXPECT_TRUE(fs::is_regular_file(dossier / (Racine + ".html")));
        EXPECT_TRUE(fs::is_regular_file(dossier / (Racine + (c.bmp ? "pcb1.bmp" : "pcb1.gif"))));
    }
    std::set<std::string> dossiers;
    for (const auto& entree : fs::directory_iterator(destination.Chemin()))
        dossiers.insert(entree.path().filename().native());
    EXPECT_EQ(dossiers, (std::set<std::string>{cas[0].dossier, cas[1].dossier})) << "nothing written elsewhere";
}

/*
 * Tests the DossierHTML wizard over an EtatApplication, using a message box that records its
 * calls, a programmed modal display and a programmed file chooser. Ouvrir stores a callback and
 * calls Show1; when the window is shown modally, the display runs that callback on it, so each
 * test works the controls from inside the dialog and ends with a click on Cancel. The tests cover
 * how Html_Data moves between the store and the controls, stored values outside their controls'
 * ranges, the root name, each page's enabling rules, live labels, Next's checks for missing files,
 * the browse buttons, the lock and the window size.
 */
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"

#include "core/model/EtatApplication.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/ValeurCase.h"
#include "ui/dossier/DossierHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The wizard on its own, with an empty language (a message shows its key),
// answered by `reponse` each time Show1 shows it.
class DossierHTMLTest : public ::testing::Test {
protected:
    DossierHTMLTest()
    {
        // The dialog handed in is ignored and the fixture's own window is passed on. The check
        // lets a modal display happen with no callback set.
        afficheur.reponse = [this](QDialog&) {
            if (reponse)
                reponse(fenetre);
        };
    }

    void Ouvrir(const std::function<void(DossierHTML&)>& r)
    {
        // Must be set before Show1, because the callback runs while Show1 shows the window.
        reponse = r;
        fenetre.Show1();
    }

    // Next from page 1 to `etape`, which must pass every page on the way.
    static void Aller(DossierHTML& f, int16_t etape)
    {
        // Relies on every page accepting Next. If a page refuses, Etape stops growing and the loop
        // does not leave.
        while (f.Etape < etape)
            f.BtSuiv->click();
    }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    std::function<void(DossierHTML&)> reponse;
    // Declared last so that etat, dossier, boite, afficheur and fichiers, which it is built from,
    // already exist when it is constructed.
    DossierHTML fenetre{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur, &fichiers}};
};

// Every field set away from its reset value and within its control's range.
Html_Data ToutChange()
{
    // Starts from the default record, which the tests below treat as the reset values.
    Html_Data h;
    h.Chk1_Projet = 0;
    // 2 is the greyed state (Qt::PartiallyChecked), a value a checkbox can hold.
    h.Chk1_Carte = 2;
    h.Chk1_Date = 0;
    h.Chk1_Version = 0;
    h.Chk1_Auteur = 0;
    h.Chk1_Organisation = 0;
    h.Chk1_Coordonnees = 0;
    h.Chk1_Mail = 0;
    h.Chk1_www = 0;
    h.Chk2_Schema = 1;
    h.Chk2_ImApercu = 0;
    h.Txt2_FApercu = "/a/apercu.gif";
    h.Chk2_ImSchema = 0;
    h.Txt2_FSchema = "/a/schema.gif";
    // Exactly one option of each group is true, as a radio group requires.
    h.Opt2_CNon = false;
    h.Opt2_CF = true;
    h.Opt2_CT = false;
    h.Txt2_FComm = "/a/comm.txt";
    // A multi-line comment with CRLF line ends, which the text box must keep through a store and
    // read back.
    h.Txt2_Comm = "ligne 1\r\nligne 2";
    h.Chk3_Implantation = 0;
    h.Chk3_Comm = 0;
    h.Chk3_ImApercu = 0;
    h.Chk3_ImImplantation = 0;
    h.Ld3_ZApercu = 12;
    h.Ld3_ZImplantation = 9;
    h.Ld3_Angle = 3;
    h.Chk3_CU1 = 0;
    h.Chk3_CU2 = 0;
    h.Chk3_SOL = 0;
    h.Chk3_Grille = 1;
    h.Chk3_TXT = 0;
    h.Chk3_TxtRef = 0;
    h.Chk3_TxtValeur = 1;
    h.Chk3_TxtF = 0;
    h.Ld3_TxtTaille = 8;
    h.Chk3_Apercu1 = 1;
    h.Txt3_Apercu1 = "/a/ap1.jpg";
    h.Chk3_Im1 = 1;
    h.Txt3_Im1 = "/a/im1.jpg";
    h.Chk3_Apercu2 = 1;
    h.Txt3_Apercu2 = "/a/ap2.jpg";
    h.Chk3_Im2 = 1;
    h.Txt3_Im2 = "/a/im2.jpg";
    h.Op3_Normal = false;
    h.Op3_Reel = true;
    h.Chk5_Nomenclature = 0;
    h.Chk5_Liste = 0;
    h.Chk5_Comm = 0;
    h.Chk4_Typon = 0;
    h.Chk4_Comm = 0;
    h.Chk4_Face1 = 0;
    h.Chk4_Face2 = 0;
    h.Chk4_ImApercu = 0;
    h.Chk4_ImTypon = 0;
    h.Ld4_ZApercu = 0;
    h.Ld4_ZTypon = 9;
    h.Ld4_Angle = 2;
    h.Opt4_In = false;
    h.Opt4_Ii = true;
    h.Sc4_Pastille = 50;
    h.Sc4_Piste = 200;
    h.Chk4_CMSnonP = 1;
    h.Opt4_Gn = false;
    h.Opt4_Gpm = false;
    h.Opt4_Gan = true;
    h.Opt4_TxtCUNormal = false;
    h.Opt4_TxtCUNegatif = true;
    h.Sc4_EC = 50;
    h.Chk5_Telechargement = 0;
    h.Chk5_KRB = 0;
    h.Chk5_KRT = 0;
    h.Chk5_Plus = 1;
    h.Txt5_FPlus = "/a/plus.zip";
    h.Chk5_Plus2 = 1;
    h.Txt5_FPlus2 = "/a/plus2.zip";
    h.Chk5_CPlus = 1;
    h.Txt5_CommPlus = "fin\r\n";
    h.Txt6_Racine = "racine";
    h.Txt6_Emplacement = "/a/web/";
    h.Chk6_SsDossier = 0;
    return h;
}

} // namespace

TEST(ValeurCase, TheSettingsValuesMapToQtsStatesBothWays)
{
    QCheckBox boite;
    struct Cas {
        int16_t valeur;
        Qt::CheckState etat;
        int16_t relue;
    };
    // 0, 1 and 2 map to unchecked, checked and greyed. Any other value, such as 5 or -1, sets
    // unchecked and reads back as 0.
    for (const Cas& c : {Cas{0, Qt::Unchecked, 0}, Cas{1, Qt::Checked, 1}, Cas{2, Qt::PartiallyChecked, 2},
                         Cas{5, Qt::Unchecked, 0}, Cas{-1, Qt::Unchecked, 0}}) {
        SCOPED_TRACE(c.valeur);
        ReglerCase(boite, c.valeur);
        EXPECT_EQ(boite.checkState(), c.etat);
        EXPECT_EQ(ValeurCase(boite), c.relue);
    }
}

TEST_F(DossierHTMLTest, EveryFieldReachesItsControlAndComesBackOnlyThroughTheStore)
{
    const Html_Data stocke = ToutChange();
    etat.HtmlData = stocke;
    etat.NomFichierKRB = "/docs/carte.krb";
    Html_Data lu;
    Ouvrir([&](DossierHTML& f) {
        // LireControles only reads the controls into a record; it does not store them.
        lu = f.LireControles();
        f.Chk1_Projet->click();
        f.Txt6_Racine->setText("autre");
        // The edits made after the read are dropped by Cancel.
        f.BtAnnuler->click();
    });
    EXPECT_EQ(lu, stocke);
    EXPECT_EQ(etat.HtmlData, stocke) << "cancel stores nothing";

    // The second opening reloads the controls from etat, so the changed box and root of the first
    // opening are gone.
    Ouvrir([&](DossierHTML& f) {
        EXPECT_EQ(f.LireControles(), stocke) << "the edits of the cancelled opening are gone";
        f.Txt6_Racine->setText("autre");
        // StockerControles writes the controls into etat.HtmlData. Cancel afterwards does not undo
        // it.
        f.StockerControles();
        f.BtAnnuler->click();
    });
    Html_Data attendu = stocke;
    attendu.Txt6_Racine = "autre";
    EXPECT_EQ(etat.HtmlData, attendu);
    // Storing the wizard's settings is expected not to mark the document modified.
    EXPECT_FALSE(etat.DocumentModifie);
}

TEST_F(DossierHTMLTest, StoredValuesOutsideTheirControlsTakeTheirResetValueOneByOne)
{
    // Each field is checked separately: Chk1_Carte = 2 and Ld3_Angle = 2 are within their
    // controls' ranges, the other four are not.
    etat.HtmlData.Ld4_ZApercu = 40;
    etat.HtmlData.Sc4_EC = 5;
    etat.HtmlData.Chk1_Carte = 2;
    etat.HtmlData.Chk1_Date = 9;
    // With Op3_Reel also false at reset, no option of the group is chosen, so the group falls back
    // to Normal.
    etat.HtmlData.Op3_Normal = false;
    etat.HtmlData.Ld3_Angle = 2;
    Ouvrir([](DossierHTML& f) {
        // 40 is past the list's last index, so the list shows index 3, its reset value.
        EXPECT_EQ(f.Ld4_ZApercu->currentIndex(), 3);
        EXPECT_EQ(f.Sc4_EC->value(), 20);
        EXPECT_EQ(f.Chk1_Carte->checkState(), Qt::PartiallyChecked);
        // 9 is not a checkbox value. Unlike ReglerCase alone, which would give unchecked, the
        // wizard shows the field's reset state, checked.
        EXPECT_EQ(f.Chk1_Date->checkState(), Qt::Checked);
        EXPECT_TRUE(f.Op3_Normal->isChecked());
        EXPECT_FALSE(f.Op3_Reel->isChecked());
        EXPECT_EQ(f.Ld3_Angle->currentIndex(), 2);
        f.StockerControles();
        f.BtAnnuler->click();
    });
    // The reset record plus the two in-range fields: each value out of range reset only itself,
    // and storing wrote the reset values back.
    Html_Data attendu;
    attendu.Chk1_Carte = 2;
    attendu.Ld3_Angle = 2;
    EXPECT_EQ(etat.HtmlData, attendu);
}

TEST_F(DossierHTMLTest, TheRootFieldShowsTheKeptRootElseTheDocumentsName)
{
    struct Cas {
        std::string gardee;
        std::string document;
        QString attendue;
    };
    // A kept root wins. With none, the root is the document's file name without folder or
    // extension ("/docs/ampli.krb" gives "ampli"), and with no document it stays empty.
    for (const Cas& c : {Cas{"", "/docs/ampli.krb", "ampli"}, Cas{"gardee", "/docs/ampli.krb", "gardee"},
                         Cas{"", "", ""}}) {
        etat.HtmlData.Txt6_Racine = c.gardee;
        etat.NomFichierKRB = c.document;
        Ouvrir([&](DossierHTML& f) {
            EXPECT_EQ(f.Txt6_Racine->text(), c.attendue);
            f.BtAnnuler->click();
        });
    }
}

TEST_F(DossierHTMLTest, OnAResetRecordPagesFollowTheirRules)
{
    Ouvrir([](DossierHTML& f) {
        // Cadre is indexed by page number from 1 to 7; only page 1 is shown on opening.
        EXPECT_FALSE(f.Cadre[1]->isHidden());
        for (int i = 2; i <= 7; ++i)
            EXPECT_TRUE(f.Cadre[i]->isHidden()) << i;
        EXPECT_FALSE(f.BtPrec->isEnabled());
        EXPECT_TRUE(f.BtSuiv->isEnabled());
        // Next is bold as the default action on every page before the last.
        EXPECT_TRUE(f.BtSuiv->font().bold());
        EXPECT_FALSE(f.BtTerm->isEnabled());
        EXPECT_FALSE(f.BtTerm->font().bold());
        // Page 2: only its master box.
        EXPECT_TRUE(f.Chk2_Schema->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{f.Chk2_ImApercu, f.Txt2_FApercu, f.Bt2_PApercu,
                                                          f.Chk2_ImSchema, f.Txt2_FSchema, f.Opt2_CNon, f.Opt2_CF,
                                                          f.Txt2_FComm, f.Opt2_CT, f.Txt2_Comm})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Page 4: no plane, so no gap and no copper-text options.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Sc4_EC, f.Lbl4_EC, f.Opt4_TxtCU})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        // Pages 4 and 5: their masters are checked, so all but the lists of
        // unchecked pictures and the extra pictures' paths are on; the real
        // views are off, so the layer boxes are on.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Chk4_Typon, f.Chk3_Implantation, f.Chk_Bmp, f.Chk4_Face1,
                                                          f.Ld4_Angle, f.Ld4_ZApercu, f.Ld4_ZTypon, f.Chk3_Comm,
                                                          f.Ld3_ZApercu, f.Op3_Reel, f.Chk3_CU1, f.Chk3_CU2})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Off because their own checkboxes are unchecked in the reset record, even though page 5's
        // master box is on.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Txt3_Apercu1, f.Bt3_Im1, f.Txt3_Apercu2, f.Bt3_Im2})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(f.Chk_Bmp->isChecked());
        // Both progress bars start empty.
        EXPECT_EQ(f.Pb6_General->value(), f.Pb6_General->minimum());
        EXPECT_EQ(f.Pb6_Tache->value(), f.Pb6_Tache->minimum());
        f.BtAnnuler->click();
    });
}

TEST_F(DossierHTMLTest, EachClickAppliesItsPagesRule)
{
    struct Cas {
        const char* action;
        std::function<void(DossierHTML&)> faire;
        std::function<QWidget*(DossierHTML&)> controle;
        bool actif;
    };
    using D = DossierHTML;
    // Each row is one click sequence and one control whose enabled state is checked afterwards.
    // Several rows repeat an action to check different controls, and the greyed rows show that a
    // master in state 2 still enables its dependents.
    const std::vector<Cas> cas = {
        {"schematic on", [](D& f) { f.Chk2_Schema->click(); }, [](D& f) -> QWidget* { return f.Txt2_FApercu; }, true},
        {"schematic on", [](D& f) { f.Chk2_Schema->click(); }, [](D& f) -> QWidget* { return f.Txt2_Comm; }, true},
        {"schematic on", [](D& f) { f.Chk2_Schema->click(); }, [](D& f) -> QWidget* { return f.Bt2_PComm; }, false},
        {"comment from a file", [](D& f) { f.Chk2_Schema->click(), f.Opt2_CF->click(); }, [](D& f) -> QWidget* { return f.Bt2_PComm; }, true},
        {"comment from a file", [](D& f) { f.Chk2_Schema->click(), f.Opt2_CF->click(); }, [](D& f) -> QWidget* { return f.Txt2_Comm; }, false},
        {"no preview", [](D& f) { f.Chk2_Schema->click(), f.Chk2_ImApercu->click(); }, [](D& f) -> QWidget* { return f.Bt2_PApercu; }, false},
        {"no preview", [](D& f) { f.Chk2_Schema->click(), f.Chk2_ImApercu->click(); }, [](D& f) -> QWidget* { return f.Txt2_FSchema; }, true},
        {"preview greyed", [](D& f) { f.Chk2_Schema->click(), ReglerCase(*f.Chk2_ImApercu, 2); }, [](D& f) -> QWidget* { return f.Txt2_FApercu; },
         false},
        {"schematic greyed", [](D& f) { ReglerCase(*f.Chk2_Schema, 2); }, [](D& f) -> QWidget* { return f.Chk2_ImSchema; }, true},
        {"bill of materials off", [](D& f) { f.Chk5_Nomenclature->click(); }, [](D& f) -> QWidget* { return f.Chk5_Liste; }, false},
        {"downloads off", [](D& f) { f.Chk5_Telechargement->click(); }, [](D& f) -> QWidget* { return f.Chk5_KRB; }, false},
        {"extra file", [](D& f) { f.Chk5_Plus->click(); }, [](D& f) -> QWidget* { return f.Bt5_PPlus; }, true},
        {"extra file", [](D& f) { f.Chk5_Plus->click(); }, [](D& f) -> QWidget* { return f.Txt5_FPlus2; }, false},
        {"extra file, downloads off", [](D& f) { f.Chk5_Plus->click(), f.Chk5_Telechargement->click(); },
         [](D& f) -> QWidget* { return f.Txt5_FPlus; }, false},
        {"comment on downloads", [](D& f) { f.Chk5_CPlus->click(); }, [](D& f) -> QWidget* { return f.Txt5_CommPlus; }, true},
        {"artworks off", [](D& f) { f.Chk4_Typon->click(); }, [](D& f) -> QWidget* { return f.Cadre4_Gravure; }, false},
        {"artworks off", [](D& f) { f.Chk4_Typon->click(); }, [](D& f) -> QWidget* { return f.Chk4_Typon; }, true},
        {"artworks greyed", [](D& f) { ReglerCase(*f.Chk4_Typon, 2); }, [](D& f) -> QWidget* { return f.Opt4_Ii; }, true},
        {"no artwork preview", [](D& f) { f.Chk4_ImApercu->click(); }, [](D& f) -> QWidget* { return f.Ld4_ZApercu; }, false},
        {"no artwork preview", [](D& f) { f.Chk4_ImApercu->click(); }, [](D& f) -> QWidget* { return f.Ld4_ZTypon; }, true},
        {"plane engraving", [](D& f) { f.Opt4_Gpm->click(); }, [](D& f) -> QWidget* { return f.Sc4_EC; }, true},
        {"plane engraving, artworks off", [](D& f) { f.Opt4_Gpm->click(), f.Chk4_Typon->click(); },
         [](D& f) -> QWidget* { return f.Sc4_EC; }, false},
        {"placement off", [](D& f) { f.Chk3_Implantation->click(); }, [](D& f) -> QWidget* { return f.Op3_Normal; }, false},
        {"placement off", [](D& f) { f.Chk3_Implantation->click(); }, [](D& f) -> QWidget* { return f.Chk3_Implantation; }, true},
        {"real views", [](D& f) { f.Op3_Reel->click(); }, [](D& f) -> QWidget* { return f.Chk3_CU1; }, false},
        {"real views, then normal", [](D& f) { f.Op3_Reel->click(), f.Op3_Normal->click(); },
         [](D& f) -> QWidget* { return f.Chk3_CU2; }, true},
        {"no placement texts", [](D& f) { f.Chk3_TXT->click(); }, [](D& f) -> QWidget* { return f.Ld3_TxtTaille; }, false},
        {"extra picture", [](D& f) { f.Chk3_Im2->click(); }, [](D& f) -> QWidget* { return f.Bt3_Im2; }, true},
        {"extra picture, placement off", [](D& f) { f.Chk3_Im2->click(), f.Chk3_Implantation->click(); },
         [](D& f) -> QWidget* { return f.Txt3_Im2; }, false},
        {"no large placement picture", [](D& f) { f.Chk3_ImImplantation->click(); },
         [](D& f) -> QWidget* { return f.Ld3_ZImplantation; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        // Each case starts from the reset record, so no click of an earlier case carries over.
        etat.HtmlData = Html_Data{};
        Ouvrir([&](D& f) {
            c.faire(f);
            // Evaluated straight after the clicks, while the dialog is still open.
            EXPECT_EQ(c.controle(f)->isEnabled(), c.actif) << c.controle(f)->objectName().toStdString();
            f.BtAnnuler->click();
        });
    }
}

TEST_F(DossierHTMLTest, ArtworkOptionsRewriteTheirLabelsAndTheExample)
{
    Ouvrir([](DossierHTML& f) {
        // A deep copy, so the reference image stays unchanged if the example image is redrawn
        // later.
        const QImage normale = f.Im4_CU1->Image().Image().copy();
        // Ground-plane engraving is expected to show the gap slider and the copper-text options
        // and to redraw the example with a plane.
        f.Opt4_Gpm->setChecked(true);
        EXPECT_FALSE(f.Sc4_EC->isHidden());
        EXPECT_FALSE(f.Opt4_TxtCUNegatif->isHidden());
        EXPECT_NE(f.Im4_CU1->Image().Image(), normale) << "the example shows the ground plane";
        // Normal engraving hides the slider again and restores the first picture exactly.
        f.Opt4_Gn->setChecked(true);
        EXPECT_TRUE(f.Sc4_EC->isHidden());
        EXPECT_EQ(f.Im4_CU1->Image().Image(), normale);

        f.Sc4_Pastille->setValue(150);
        // The label keeps the built-in text with the slider's value and unit appended.
        EXPECT_EQ(f.Lbl4_Pastille->text(), QString::fromUtf8("Coeff. épaisseur pastille : 150 %"));
        f.Sc4_Piste->setValue(60);
        EXPECT_EQ(f.Lbl4_Piste->text(), QString::fromUtf8("Coeff. épaisseur piste : 60 %"));
        f.Sc4_EC->setValue(35);
        // This label has no built-in text, so the empty language shows its key followed by the
        // value and "mil".
        EXPECT_EQ(f.Lbl4_EC->text(), "Lbl4_EC 35 mil");

        f.Opt4_Ii->setChecked(true);
        // The exposure label follows the inverted or non-inverted option, shown here by its
        // message key.
        EXPECT_EQ(f.Lbl4_Insolation->text(), "TypInverseMsg");
        f.Opt4_In->setChecked(true);
        EXPECT_EQ(f.Lbl4_Insolation->text(), "TypNonInverseMsg");
        f.BtAnnuler->click();
    });
}

TEST_F(DossierHTMLTest, NextRefusesAPageWithAMissingFileUntilItIsChosen)
{
    // A real file on disk, so only the empty preview path is missing on page 2.
    const std::string schema = dossier.Ecrire("schema.gif", "GIF89a").string();
    Ouvrir([&](DossierHTML& f) {
        Aller(f, 2);
        f.Chk2_Schema->click();
        f.Txt2_FSchema->setText(QString::fromStdString(schema));
        f.BtSuiv->click();
        ASSERT_EQ(boite.appels.size(), 1u);
        // The message parts are joined by blank lines: the common heading, then the part for each
        // missing file.
        EXPECT_EQ(boite.appels[0].texte, "ErrSuiv1\r\n\r\nErrSuiv2");
        EXPECT_EQ(boite.appels[0].titre, "ErrSuivT");
        EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OK);
        EXPECT_EQ(f.Etape, 2);
        EXPECT_FALSE(f.Cadre[2]->isHidden());

        // Answers are handed out in order: an empty first answer acts as a cancelled choice and
        // the second picks the file.
        fichiers.reponses = {"", schema};
        f.Bt2_PApercu->click();  // cancelled: the box keeps its text
        EXPECT_TRUE(f.Txt2_FApercu->text().isEmpty());
        f.Bt2_PApercu->click();
        EXPECT_EQ(f.Txt2_FApercu->text().toStdString(), schema);
        // With both paths filled, Next passes without a new message.
        f.BtSuiv->click();
        EXPECT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(f.Etape, 3);

        // Page 5 tests its extra pictures while its master box is on, and
        // names every missing one in one message.
        Aller(f, 5);
        // Two extra pictures turned on with empty paths; one message lists both, after the common
        // heading.
        f.Chk3_Im1->click();
        f.Chk3_Im2->click();
        f.BtSuiv->click();
        ASSERT_EQ(boite.appels.size(), 2u);
        EXPECT_EQ(boite.appels[1].texte, "ErrSuiv1\r\n\r\nErrSuiv7\r\n\r\nErrSuiv9");
        EXPECT_EQ(f.Etape, 5);
        // With placement off, its extra pictures are not checked, so Next passes while their paths
        // are still empty.
        f.Chk3_Implantation->click();
        f.BtSuiv->click();
        EXPECT_EQ(boite.appels.size(), 2u);
        EXPECT_EQ(f.Etape, 6);

        Aller(f, 7);
        // Page 7 is the last: Next is off and Finish becomes the bold default.
        EXPECT_FALSE(f.BtSuiv->isEnabled());
        EXPECT_TRUE(f.BtTerm->isEnabled());
        EXPECT_TRUE(f.BtTerm->font().bold());
        f.BtPrec->click();
        EXPECT_EQ(f.Etape, 6);
        f.BtAnnuler->click();
    });
}

TEST_F(DossierHTMLTest, EveryBrowseButtonAsksForItsKindAndFilterAndFillsItsBox)
{
    struct Cas {
        // Pointers to members let one table name each browse button and the box it fills.
        QPushButton* DossierHTML::*bouton;
        QLineEdit* DossierHTML::*boite;
        int16_t sorte;
        std::string filtre;
    };
    using D = DossierHTML;
    const std::vector<Cas> cas = {
        {&D::Bt2_PApercu, &D::Txt2_FApercu, 1, "*.gif;*.jpeg;*.jpg"},
        {&D::Bt2_PSchema, &D::Txt2_FSchema, 1, "*.gif;*.jpeg;*.jpg"},
        {&D::Bt2_PComm, &D::Txt2_FComm, 1, "*.txt"},
        {&D::Bt3_Apercu1, &D::Txt3_Apercu1, 1, "*.jpg;*.gif;*.jpeg"},
        {&D::Bt3_Im1, &D::Txt3_Im1, 1, "*.jpg;*.gif;*.jpeg"},
        {&D::Bt3_Apercu2, &D::Txt3_Apercu2, 1, "*.jpg;*.gif;*.jpeg"},
        {&D::Bt3_Im2, &D::Txt3_Im2, 1, "*.jpg;*.gif;*.jpeg"},
        {&D::Bt5_PPlus, &D::Txt5_FPlus, 1, "*.*"},
        {&D::Bt5_PPlus2, &D::Txt5_FPlus2, 1, "*.*"},
        {&D::Bt6_P, &D::Txt6_Emplacement, 3, ""},
    };
    Ouvrir([&](D& f) {
        for (const Cas& c : cas) {
            SCOPED_TRACE((f.*c.bouton)->objectName().toStdString());
            fichiers.questions.clear();
            // The answer is built from the button's name, so the box's text proves which button
            // filled it.
            fichiers.reponses = {"/choisi/" + (f.*c.bouton)->objectName().toStdString()};
            // Called as the click would: page rules may keep the button disabled here.
            QMetaObject::invokeMethod(f.*c.bouton, "clicked");
            // One question per click, carrying the kind and filter the test expects for that
            // button.
            ASSERT_EQ(fichiers.questions.size(), 1u);
            EXPECT_EQ(fichiers.questions[0].Sorte, c.sorte);
            EXPECT_EQ(fichiers.questions[0].Filtre, c.filtre);
            EXPECT_EQ((f.*c.boite)->text(), "/choisi/" + (f.*c.bouton)->objectName());
        }
        f.BtAnnuler->click();
    });
}

TEST_F(DossierHTMLTest, TheLockHoldsTheButtonsAndTheDestinationAndReleasesThemOnPageSeven)
{
    Ouvrir([](DossierHTML& f) {
        Aller(f, 7);
        // Locking disables the format box, the destination fields and every navigation button.
        f.Verrouiller(true);
        for (QWidget* w : std::initializer_list<QWidget*>{f.Chk_Bmp, f.Bt6_P, f.BtAnnuler, f.BtPrec, f.BtSuiv,
                                                          f.BtTerm, f.Txt6_Emplacement, f.Txt6_Racine,
                                                          f.Chk6_SsDossier})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Unlocking on page 7 restores page 7's rules: Next stays off because there is no later
        // page, and the format box comes back on.
        f.Verrouiller(false);
        for (QWidget* w : std::initializer_list<QWidget*>{f.Bt6_P, f.BtAnnuler, f.BtPrec, f.BtTerm,
                                                          f.Txt6_Emplacement, f.Txt6_Racine, f.Chk6_SsDossier})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(f.BtSuiv->isEnabled());
        EXPECT_TRUE(f.Chk_Bmp->isEnabled());
        f.BtAnnuler->click();
    });
}

// The window keeps one size on every page, so its buttons stay under the
// pointer while the user goes through the pages.
TEST_F(DossierHTMLTest, EveryPageShowsTheWindowAtOneSize)
{
    Ouvrir([](DossierHTML& f) {
        f.show();
        std::vector<QSize> tailles;
        for (int16_t etape = 1; etape <= 7; ++etape) {
            // Setting Etape and calling AfficherEtape directly reaches every page without Next's
            // checks.
            f.Etape = etape;
            f.AfficherEtape();
            // Handles pending layout and resize events so the size read is the one the page
            // produces.
            QCoreApplication::processEvents();
            tailles.push_back(f.size());
        }
        // Every page is compared with page 1; tailles[etape - 1] holds the size of page etape.
        for (int16_t etape = 2; etape <= 7; ++etape)
            EXPECT_EQ(tailles[etape - 1], tailles[0]) << "page " << etape;
        f.BtAnnuler->click();
    });
}

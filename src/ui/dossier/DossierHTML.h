#pragma once

#include "core/dossier/BarreTacheDossier.h"
#include "core/dossier/HoteDossier.h"
#include "core/model/Html_Data.h"
#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"

#include <array>
#include <cstdint>

class BoiteImage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedLayout;

// "Assistant création de dossier HTML": seven pages that choose what the HTML
// technical dossier of the open document holds and where it goes. The
// controls, named like the fields of Html_Data, are the working copy of the
// document's dossier settings: Show1 loads them, Cancel drops them, and only
// a finished dossier stores them back.
//
// Finish writes the dossier with the controls held still, keeps the settings
// with the document and hides the wizard; a run that stops (a check refused,
// a file that cannot be written) leaves it on page 7, settings untouched.
//
// Its buttons hide it; the close box unloads it (Decharge), and its owner
// makes a new one for the next opening. Neither the close box nor Escape
// acts while a run lets events through.
class DossierHTML : public DialogueDechargeable, private HoteDossier, private BarreTacheDossier {
    Q_OBJECT
public:
    DossierHTML(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Opens on page 1 with the settings of the document, the root name that
    // RacineProposee gives, and both progress bars at their minimum.
    void Show1();

    // The current page, 1 to 7.
    int16_t Etape = 1;
    void AfficherEtape();

    void BtPrec_Click();
    void BtSuiv_Click();
    void BtAnnuler_Click();
    void BtTerm_Click();
    void AffExemple();
    // The GIF writer's events while a picture is saved: they set the task bar
    // and nothing else.
    void cGif_Progress(int16_t Percents) override;
    void cGif_Finish() override;

    // The 80 controls as a record, as they show, whether enabled or not.
    Html_Data LireControles() const;
    // Disables (or enables again) what a run must keep still: the buttons,
    // Chk_Bmp and the destination fields.
    void Verrouiller(bool verrou);
    // The controls into the document's dossier settings; the document is not
    // marked modified (they reach its file at its next save).
    void StockerControles();

    std::array<QWidget*, 8> Cadre{};  // index 1 to 7
    QPushButton* BtAnnuler;
    QPushButton* BtPrec;
    QPushButton* BtSuiv;
    QPushButton* BtTerm;
    QCheckBox* Chk_Bmp;

    QCheckBox* Chk1_Projet;
    QCheckBox* Chk1_Carte;
    QCheckBox* Chk1_Date;
    QCheckBox* Chk1_Version;
    QCheckBox* Chk1_Auteur;
    QCheckBox* Chk1_Organisation;
    QCheckBox* Chk1_Coordonnees;
    QCheckBox* Chk1_Mail;
    QCheckBox* Chk1_www;

    QCheckBox* Chk2_Schema;
    QCheckBox* Chk2_ImApercu;
    QLineEdit* Txt2_FApercu;
    QPushButton* Bt2_PApercu;
    QCheckBox* Chk2_ImSchema;
    QLineEdit* Txt2_FSchema;
    QPushButton* Bt2_PSchema;
    QRadioButton* Opt2_CNon;
    QRadioButton* Opt2_CF;
    QLineEdit* Txt2_FComm;
    QPushButton* Bt2_PComm;
    QRadioButton* Opt2_CT;
    QPlainTextEdit* Txt2_Comm;

    QCheckBox* Chk5_Nomenclature;
    QCheckBox* Chk5_Liste;
    QCheckBox* Chk5_Comm;

    QCheckBox* Chk4_Typon;
    QCheckBox* Chk4_Comm;
    QCheckBox* Chk4_Face1;
    QCheckBox* Chk4_Face2;
    QCheckBox* Chk4_ImApercu;
    QComboBox* Ld4_ZApercu;
    QCheckBox* Chk4_ImTypon;
    QComboBox* Ld4_ZTypon;
    QLabel* Lb4_Rotation;
    QComboBox* Ld4_Angle;
    QGroupBox* Cadre4_Exemple;
    QLabel* Lbl4_Imp;
    QLabel* Lbl4_CU1;
    QLabel* Lbl4_CU2;
    BoiteImage* Im4_Imp;
    BoiteImage* Im4_CU1;
    BoiteImage* Im4_CU2;
    QGroupBox* Cadre4_Insolation;
    QRadioButton* Opt4_In;
    QRadioButton* Opt4_Ii;
    QLabel* Lbl4_Insolation;
    QGroupBox* Cadre4_Gravure;
    QScrollBar* Sc4_Pastille;
    QLabel* Lbl4_Pastille;
    QScrollBar* Sc4_Piste;
    QLabel* Lbl4_Piste;
    QScrollBar* Sc4_EC;
    QLabel* Lbl4_EC;
    QRadioButton* Opt4_Gn;
    QRadioButton* Opt4_Gpm;
    QRadioButton* Opt4_Gan;
    QGroupBox* Opt4_TxtCU;
    QRadioButton* Opt4_TxtCUNormal;
    QRadioButton* Opt4_TxtCUNegatif;
    QCheckBox* Chk4_CMSnonP;

    QCheckBox* Chk3_Implantation;
    QCheckBox* Chk3_Grille;
    QCheckBox* Chk3_Comm;
    QLabel* Lb3_Rotation;
    QComboBox* Ld3_Angle;
    QCheckBox* Chk3_ImApercu;
    QComboBox* Ld3_ZApercu;
    QCheckBox* Chk3_ImImplantation;
    QComboBox* Ld3_ZImplantation;
    QRadioButton* Op3_Normal;
    QRadioButton* Op3_Reel;
    QCheckBox* Chk3_CU1;
    QCheckBox* Chk3_CU2;
    QCheckBox* Chk3_SOL;
    QCheckBox* Chk3_TXT;
    QCheckBox* Chk3_TxtRef;
    QCheckBox* Chk3_TxtValeur;
    QLabel* Lbl3_TxtTaille;
    QComboBox* Ld3_TxtTaille;
    QCheckBox* Chk3_TxtF;
    QCheckBox* Chk3_Apercu1;
    QLineEdit* Txt3_Apercu1;
    QPushButton* Bt3_Apercu1;
    QCheckBox* Chk3_Im1;
    QLineEdit* Txt3_Im1;
    QPushButton* Bt3_Im1;
    QCheckBox* Chk3_Apercu2;
    QLineEdit* Txt3_Apercu2;
    QPushButton* Bt3_Apercu2;
    QCheckBox* Chk3_Im2;
    QLineEdit* Txt3_Im2;
    QPushButton* Bt3_Im2;

    QCheckBox* Chk5_Telechargement;
    QCheckBox* Chk5_KRB;
    QCheckBox* Chk5_KRT;
    QCheckBox* Chk5_Plus;
    QLineEdit* Txt5_FPlus;
    QPushButton* Bt5_PPlus;
    QCheckBox* Chk5_Plus2;
    QLineEdit* Txt5_FPlus2;
    QPushButton* Bt5_PPlus2;
    QCheckBox* Chk5_CPlus;
    QPlainTextEdit* Txt5_CommPlus;

    QLineEdit* Txt6_Racine;
    QLineEdit* Txt6_Emplacement;
    QPushButton* Bt6_P;
    QCheckBox* Chk6_SsDossier;
    QLabel* Lbl6_ATache;
    QProgressBar* Pb6_Tache;
    QProgressBar* Pb6_General;

protected:
    void Form_Load() override;
    bool Occupe() const override { return occupe_; }
    void reject() override;

    ServicesFenetres services_;
    // A run is under way: the close box and Escape are refused.
    bool occupe_ = false;

private:
    void AfficherTache(const std::string& texte) override;
    void ProgressionGenerale(int valeur, int maximum) override;
    void ProgressionTache(int valeur, int maximum) override;
    void Ceder() override;

    void CreerPage1();
    void CreerPage2();
    void CreerPage3();
    void CreerPage4();
    void CreerPage5();
    void CreerPage6();
    void CreerPage7();
    void CreerControles();
    void RelierGestionnaires();

    void ReglerControles(const Html_Data& reglages);
    void ReglesPage2();
    void ReglesPage3();
    void ReglesPage4();
    void ReglesPage5();
    void ReglesPage6();
    void AfficherLabelsBarres();
    void AfficherInsolation();
    // The file chooser for a browse button; a chosen path replaces the box's text.
    void Parcourir(QLineEdit& boite, int16_t Sorte, const char* Filtre);

    QStackedLayout* pages_;
};

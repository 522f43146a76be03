#pragma once

#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ChoixInfos;

// "Imprimer les informations sur le circuit...": the ticked circuit
// information, the program folder's libraries the board uses, the component
// table and the three comments, laid out in the chosen font and size and
// printed in one job. Its buttons hide it and it keeps its ticks and size;
// the close box unloads it (Decharge), and its owner makes a new one.
class InfosImpr : public DialogueDechargeable {
    Q_OBJECT
public:
    InfosImpr(const ServicesFenetres& services, QWidget* parent = nullptr);


    // Refills the printer and font lists, draws the sample and opens.
    void Show1();
    void Aff();
    void FSMoins_Click();
    void FSPlus_Click();
    void ButOK_Click();
    void ButAnnuler_Click();
    void reject() override;

    QCheckBox* Chk_Nom;
    QCheckBox* Chk_cnom;
    QCheckBox* Chk_ctyp;
    QCheckBox* Chk_cimp;
    QCheckBox* chk_krb;
    QCheckBox* chk_krt;
    QCheckBox* chk_proj;
    QCheckBox* chk_car;
    QCheckBox* chk_dat;
    QCheckBox* chk_ver;
    QCheckBox* chk_aut;
    QCheckBox* chk_org;
    QCheckBox* chk_coo;
    QCheckBox* chk_mai;
    QCheckBox* chk_www;
    QLabel* Label1;
    QComboBox* ChoixImpr;
    QPushButton* ButAnnuler;
    QPushButton* ButOK;
    QLabel* AffTxt;
    QListWidget* FName;
    QPushButton* FSMoins;
    QLineEdit* FSize;
    QPushButton* FSPlus;

protected:
    bool Occupe() const override { return occupe_; }
    void Form_Load() override;

private:
    void CreerControles();
    ChoixInfos Choix() const;
    // The chosen family, "Arial" when the list has no selection.
    QString Famille() const;
    void Occuper(bool occupe);
    // Runs the whole job; false when it did not print (already reported).
    bool Imprimer();

    ServicesFenetres services_;
    bool occupe_ = false;
};

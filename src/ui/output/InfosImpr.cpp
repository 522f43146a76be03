/*
 * Window that prints the circuit information sheet. CreerControles builds the ticks, the printer
 * list, the font list, the size box and the sample label, and connects them. Show1 refills the
 * printers and the fonts, draws the sample and shows the window modally. Aff and the − and +
 * buttons keep the size text bounded through BornerTaille and redraw the sample. ButOK_Click marks
 * the window busy and runs Imprimer. Imprimer selects the printer, builds the font, converts the
 * printable area to pixels, gathers the used libraries when asked, opens the job, hands everything
 * to ImprimerInfos and reports failures. occupe_ blocks OK, Annuler and Esc throughout.
 */
#include "ui/output/InfosImpr.h"

#include "core/common/Arrondi.h"
#include "core/common/BoiteMessage.h"
#include "core/common/NombreEnTete.h"
#include "core/model/EtatApplication.h"
#include "core/output/ChoixInfos.h"
#include "core/output/ImpressionInfos.h"
#include "core/output/TailleInfos.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Imprimantes.h"
#include "ui/common/ListePolices.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/TravailImpression.h"
#include "ui/common/Twips.h"
#include "ui/output/SignalerEchecImpression.h"
#include "ui/output/SortieFeuilleQt.h"
#include "ui/render/ImpressionQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This gives the Qt event loop one turn through the callable that CederBoucleQt returns.
void Ceder() { CederBoucleQt()(); }

// Inches times 1440 twips per inch, divided by twips per pixel, rounded with ArrondiPair. For
// example, 8 inches at 2.4 twips per pixel gives 4800.
int32_t Pixels(double pouces, double twipsParPixel)
{
    return static_cast<int32_t>(ArrondiPair(pouces * 1440 / twipsParPixel));
}

} // namespace

InfosImpr::InfosImpr(const ServicesFenetres& services, QWidget* parent) : DialogueDechargeable(parent), services_(services)
{
    setObjectName("InfosImpr");
    // The frame offers only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Imprimer les informations sur le circuit...");
    CreerControles();
}

void InfosImpr::CreerControles()
{
    const auto coche = [this](const char* nom, const char* texte) {
        auto* boite = CreerControle<QCheckBox>(this, nom, QString::fromUtf8(texte));
        boite->setChecked(true);
        return boite;
    };
    Chk_Nom = coche("Chk_Nom", "Inclure la liste des composants");
    Chk_cnom = coche("Chk_cnom", "Inclure les commentaires relatifs à la nomenclature");
    Chk_ctyp = coche("Chk_ctyp", "Inclure les commentaires relatifs au(x) typon(s)");
    Chk_cimp = coche("Chk_cimp", "Inclure les commentaires relatifs à l'implantation");
    chk_krb = coche("chk_krb", "Nom de fichier KRB");
    chk_krt = coche("chk_krt", "Noms des fichiers KRT utilisés");
    chk_proj = coche("chk_proj", "Nom du projet");
    chk_car = coche("chk_car", "Nom de la carte");
    chk_dat = coche("chk_dat", "Date");
    chk_ver = coche("chk_ver", "Version");
    chk_aut = coche("chk_aut", "Nom de l'auteur");
    chk_org = coche("chk_org", "Nom de l'organisation");
    chk_coo = coche("chk_coo", "Coordonnées");
    chk_mai = coche("chk_mai", "E-mail");
    chk_www = coche("chk_www", "Page internet");
    Label1 = CreerControle<QLabel>(this, "Label1", "Imprimante :");
    ChoixImpr = CreerControle<QComboBox>(this, "ChoixImpr");
    ButAnnuler = CreerControle<QPushButton>(this, "ButAnnuler", "Annuler");
    ButOK = CreerControle<QPushButton>(this, "ButOK", "OK");
    ButOK->setDefault(true);
    AffTxt = CreerControle<QLabel>(this, "AffTxt", "AaBbCcDc01234567890");
    AffTxt->setAlignment(Qt::AlignCenter);
    // The minimum size keeps the sample area from collapsing, whatever the sample's text and font.
    AffTxt->setMinimumSize(260, 80);
    FName = CreerControle<QListWidget>(this, "FName");
    FSMoins = CreerControle<QPushButton>(this, "FSMoins", "-");
    FSize = CreerControle<QLineEdit>(this, "FSize", "8");
    FSPlus = CreerControle<QPushButton>(this, "FSPlus", "+");

    auto* fenetre = new QVBoxLayout(this);
    for (QCheckBox* boite : {Chk_Nom, Chk_cnom, Chk_ctyp, Chk_cimp})
        fenetre->addWidget(boite);
    auto* colonnes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    for (QCheckBox* boite : {chk_krb, chk_krt, chk_proj, chk_car, chk_dat, chk_ver, chk_aut, chk_org, chk_coo, chk_mai,
                             chk_www})
        gauche->addWidget(boite);
    gauche->addWidget(Label1);
    gauche->addWidget(ChoixImpr);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ButOK);
    boutons->addWidget(ButAnnuler);
    gauche->addLayout(boutons);
    auto* droite = new QVBoxLayout;
    droite->addWidget(AffTxt);
    droite->addWidget(FName);
    auto* taille = new QHBoxLayout;
    taille->addWidget(FSMoins);
    taille->addWidget(FSize);
    taille->addWidget(FSPlus);
    droite->addLayout(taille);
    colonnes->addLayout(gauche);
    colonnes->addLayout(droite);
    fenetre->addLayout(colonnes);
    fenetre->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
    connect(ButAnnuler, &QPushButton::clicked, this, [this] { ButAnnuler_Click(); });
    connect(FSMoins, &QPushButton::clicked, this, [this] { FSMoins_Click(); });
    connect(FSPlus, &QPushButton::clicked, this, [this] { FSPlus_Click(); });
    // Changing the font or editing the size redraws the sample.
    connect(FName, &QListWidget::currentRowChanged, this, [this] { Aff(); });
    connect(FSize, &QLineEdit::textChanged, this, [this] { Aff(); });
}

void InfosImpr::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    adjustSize();
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), services_.Etat.Espace.EspaceTravail);
}

void InfosImpr::Show1()
{
    Charger();
    Imprimantes& imprimantes = *services_.Impression;
    ChoixImpr->clear();
    for (const std::string& nom : imprimantes.Noms())
        ChoixImpr->addItem(QString::fromStdString(nom));
    // The last printer is selected. An empty list gives index -1, meaning no selection.
    ChoixImpr->setCurrentIndex(ChoixImpr->count() - 1);

    // Signals are blocked so that clearing and refilling do not run Aff for each row; Aff runs
    // once below.
    const QSignalBlocker bloque(FName);
    FName->clear();
    const QStringList polices = ListePolices();
    FName->addItems(polices);
    const qsizetype arial = polices.indexOf("Arial");
    // Arial is chosen if present, otherwise row 1. With one font this falls to row 0, and with
    // none to -1.
    FName->setCurrentRow(arial >= 0 ? static_cast<int>(arial) : std::min(1, FName->count() - 1));
    Aff();
    services_.Afficheur.Afficher(*this);
}

QString InfosImpr::Famille() const
{
    const QListWidgetItem* choisie = FName->currentItem();
    return choisie ? choisie->text() : QString("Arial");
}

void InfosImpr::Aff()
{
    const std::string texte = FSize->text().toStdString();
    const std::string borne = BornerTaille(texte);
    // The text is written back only when bounding changed it. The textChanged this triggers
    // re-enters Aff, which then finds the text already bounded.
    if (borne != texte)
        FSize->setText(QString::fromStdString(borne));
    QFont police(Famille());
    police.setPointSizeF(LireNombreEnTete(borne).valeur);
    AffTxt->setFont(police);
    AffTxt->update();
}

void InfosImpr::FSMoins_Click()
{
    // setText already reruns Aff when the text changes. The explicit call covers the case where
    // the text stayed the same.
    FSize->setText(QString::fromStdString(TailleMoins(FSize->text().toStdString())));
    Aff();
}

void InfosImpr::FSPlus_Click()
{
    FSize->setText(QString::fromStdString(TaillePlus(FSize->text().toStdString())));
    Aff();
}

ChoixInfos InfosImpr::Choix() const
{
    ChoixInfos c;
    c.Nomenclature = Chk_Nom->isChecked();
    c.CommentaireNomenclature = Chk_cnom->isChecked();
    c.CommentaireTypons = Chk_ctyp->isChecked();
    c.CommentaireImplantation = Chk_cimp->isChecked();
    c.FichierKRB = chk_krb->isChecked();
    c.FichiersKRT = chk_krt->isChecked();
    c.Projet = chk_proj->isChecked();
    c.Carte = chk_car->isChecked();
    c.Date = chk_dat->isChecked();
    c.Version = chk_ver->isChecked();
    c.Auteur = chk_aut->isChecked();
    c.Organisation = chk_org->isChecked();
    c.Coordonnees = chk_coo->isChecked();
    c.Mail = chk_mai->isChecked();
    c.SiteWeb = chk_www->isChecked();
    return c;
}

void InfosImpr::Occuper(bool occupe)
{
    occupe_ = occupe;
    ButOK->setEnabled(!occupe);
    ButAnnuler->setEnabled(!occupe);
}

void InfosImpr::ButOK_Click()
{
    // The job lets events through, so a second click must not start another one.
    if (occupe_)
        return;
    Occuper(true);
    const bool imprime = Imprimer();
    Occuper(false);
    if (imprime)
        Masquer("OK");
}

bool InfosImpr::Imprimer()
{
    Imprimantes& imprimantes = *services_.Impression;
    // The printer is chosen before any measurement, because Mesurer reads the selected one.
    imprimantes.Choisir(ChoixImpr->currentIndex());
    Ceder();
    QFont police(Famille());
    // The size is bounded again and written back, so the printed size is the one the box shows.
    const std::string taille = BornerTaille(FSize->text().toStdString());
    FSize->setText(QString::fromStdString(taille));
    police.setPointSizeF(LireNombreEnTete(taille).valeur);

    const MesurePapier m = imprimantes.Mesurer();
    const FeuilleInfos::Zone zone{Pixels(m.ZoneGauche, m.TwipsParPixelX), Pixels(m.ZoneHaut, m.TwipsParPixelY),
                                  Pixels(m.ZoneLargeur, m.TwipsParPixelX), Pixels(m.ZoneHauteur, m.TwipsParPixelY)};
    const ChoixInfos choix = Choix();
    std::vector<std::string> bibliotheques;
    // The libraries are scanned only when the KRT names are ticked. The callback keeps the window
    // painted during the scan.
    if (choix.FichiersKRT)
        bibliotheques = BibliothequesUtilisees(services_.DossierProgramme, services_.Etat, services_.Boite, [this] {
            Ceder();
            repaint();
        });

    Imprimantes::Debut debut = imprimantes.Commencer();
    // With no job, a message appears only when Echec is set; otherwise this returns false
    // silently.
    if (!debut.Travail) {
        if (debut.Echec)
            SignalerEchecImpression(debut.Fichier, services_.Etat.Langue, services_.Boite);
        return false;
    }
    SortieFeuilleQt sortie(*debut.Travail, police);
    ImprimerInfos(sortie, zone, choix, services_.Etat, bibliotheques);
    // An output failure abandons the job. Either that or a failed Terminer ends in the report
    // below.
    if (sortie.Echec())
        debut.Travail->Abandonner();
    else if (debut.Travail->Terminer())
        return true;
    SignalerEchecImpression(debut.Travail->Echec(), services_.Etat.Langue, services_.Boite);
    return false;
}

void InfosImpr::ButAnnuler_Click()
{
    // Cancel does nothing while a job runs.
    if (!occupe_)
        Masquer(QString());
}

// Escape is the Cancel button; while printing or scanning neither may act,
// since events are let through meanwhile.
void InfosImpr::reject() { ButAnnuler_Click(); }


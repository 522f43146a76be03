/*
 * A seven-page wizard dialog that gathers the settings of an HTML dossier and then generates it.
 * Its controls are filled from Html_Data and read back into it through the field tables of
 * ChampsDossierHTML, each field matched to a child by objectName. The ReglesPage functions enable
 * each page's controls from its master boxes and options, and they run again whenever those
 * change. Etape selects the page shown and the state of the navigation buttons. Next checks the
 * current page's files; Finish locks the dialog and runs GenererDossier with the dialog reporting
 * progress, then stores the settings and hides the dialog only when generation finished.
 */
#include "ui/dossier/DossierHTML.h"

#include "core/common/BoiteMessage.h"
#include "core/common/ChoixFichier.h"
#include "core/documents/PlaceDocument.h"
#include "core/dossier/ChampsDossierHTML.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/RacineProposee.h"
#include "core/dossier/SuivantDossier.h"
#include "core/model/EtatApplication.h"
#include "core/render/ExempleTypon.h"
#include "core/render/TextesInfosCircuit.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CheminQt.h"
#include "ui/common/OptionsExemple.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/TexteMultiligne.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"
#include "ui/common/ValeurCase.h"
#include "ui/dossier/EtapeImageDossier.h"
#include "ui/render/ImpressionQt.h"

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
#include <QStackedLayout>

#include <algorithm>
#include <initializer_list>

namespace {

void Activer(std::initializer_list<QWidget*> controles, bool actif)
{
    for (QWidget* controle : controles)
        controle->setEnabled(actif);
}

// An item box counts when checked; a master box whenever it is not unchecked.
bool ItemCoche(const QCheckBox& item) { return ValeurCase(item) == 1; }
bool MaitreCoche(const QCheckBox& maitre) { return ValeurCase(maitre) != 0; }

void Gras(QPushButton& bouton, bool gras)
{
    QFont police = bouton.font();
    police.setBold(gras);
    bouton.setFont(police);
}

// Builds the QString from the view's UTF-8 bytes and its length, so the view need not end with a
// null.
QString Nom(std::string_view nom) { return QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())); }

} // namespace

DossierHTML::DossierHTML(const ServicesFenetres& services, QWidget* parent)
    : DialogueDechargeable(parent), services_(services)
{
    // The language section and FenetreOuverte find this dialog by this name.
    setObjectName("DossierHTML");
    setWindowTitle(QString::fromUtf8("Assistant création de dossier HTML"));
    CreerControles();
    // Default settings fill the controls before the handlers are connected, so these first changes
    // trigger no handler; ReglerControles runs the rules itself.
    ReglerControles(Html_Data{});
    RelierGestionnaires();
}

void DossierHTML::RelierGestionnaires()
{
    connect(BtPrec, &QPushButton::clicked, this, [this] { BtPrec_Click(); });
    connect(BtSuiv, &QPushButton::clicked, this, [this] { BtSuiv_Click(); });
    connect(BtAnnuler, &QPushButton::clicked, this, [this] { BtAnnuler_Click(); });
    connect(BtTerm, &QPushButton::clicked, this, [this] { BtTerm_Click(); });

    // Binds each button's toggled signal to a rule given as a pointer to member.
    const auto relier = [this](std::initializer_list<QAbstractButton*> boutons, void (DossierHTML::*regles)()) {
        for (QAbstractButton* bouton : boutons)
            connect(bouton, &QAbstractButton::toggled, this, [this, regles] { (this->*regles)(); });
    };
    // A box set to partly checked does not toggle: its state change runs the rules too.
    const auto relierCases = [this](std::initializer_list<QCheckBox*> cases, void (DossierHTML::*regles)()) {
        for (QCheckBox* c : cases)
            connect(c, &QCheckBox::stateChanged, this, [this, regles] { (this->*regles)(); });
    };
    relierCases({Chk2_Schema, Chk2_ImApercu, Chk2_ImSchema}, &DossierHTML::ReglesPage2);
    relier({Opt2_CNon, Opt2_CF, Opt2_CT}, &DossierHTML::ReglesPage2);
    // The rules go by wizard page and not by control prefix: page 3's rules follow
    // Chk5_Nomenclature, and page 5's follow the Chk3 controls.
    relierCases({Chk5_Nomenclature}, &DossierHTML::ReglesPage3);
    relierCases({Chk4_Typon, Chk4_ImApercu, Chk4_ImTypon}, &DossierHTML::ReglesPage4);
    // These options only redraw the sample; AffExemple then reruns ReglesPage4, which shows or
    // hides the plane-dependent controls.
    relier({Opt4_Gn, Opt4_Gpm, Opt4_Gan, Opt4_TxtCUNormal, Opt4_TxtCUNegatif}, &DossierHTML::AffExemple);
    relierCases({Chk3_Implantation, Chk3_ImApercu, Chk3_ImImplantation, Chk3_TXT, Chk3_Apercu1, Chk3_Im1,
                 Chk3_Apercu2, Chk3_Im2},
                &DossierHTML::ReglesPage5);
    relier({Op3_Normal, Op3_Reel}, &DossierHTML::ReglesPage5);
    relierCases({Chk5_Telechargement, Chk5_Plus, Chk5_Plus2, Chk5_CPlus}, &DossierHTML::ReglesPage6);
    for (QRadioButton* option : {Opt4_In, Opt4_Ii})
        connect(option, &QRadioButton::toggled, this, [this] {
            AfficherInsolation();
            AffExemple();
        });
    // Each scroll bar refreshes the value labels, then redraws the sample.
    for (QScrollBar* barre : {Sc4_Pastille, Sc4_Piste, Sc4_EC})
        connect(barre, &QScrollBar::valueChanged, this, [this] {
            AfficherLabelsBarres();
            AffExemple();
        });

    struct Parcours {
        QPushButton* bouton;
        QLineEdit* boite;
        int16_t sorte;
        const char* filtre;
    };
    // Each Browse button fills its own box with the path that SFichier returns for the kind and
    // filter given here.
    for (const Parcours& p : {Parcours{Bt2_PApercu, Txt2_FApercu, 1, "*.gif;*.jpeg;*.jpg"},
                              Parcours{Bt2_PSchema, Txt2_FSchema, 1, "*.gif;*.jpeg;*.jpg"},
                              Parcours{Bt2_PComm, Txt2_FComm, 1, "*.txt"},
                              Parcours{Bt3_Apercu1, Txt3_Apercu1, 1, "*.jpg;*.gif;*.jpeg"},
                              Parcours{Bt3_Im1, Txt3_Im1, 1, "*.jpg;*.gif;*.jpeg"},
                              Parcours{Bt3_Apercu2, Txt3_Apercu2, 1, "*.jpg;*.gif;*.jpeg"},
                              Parcours{Bt3_Im2, Txt3_Im2, 1, "*.jpg;*.gif;*.jpeg"},
                              Parcours{Bt5_PPlus, Txt5_FPlus, 1, "*.*"}, Parcours{Bt5_PPlus2, Txt5_FPlus2, 1, "*.*"},
                              Parcours{Bt6_P, Txt6_Emplacement, 3, ""}})
        connect(p.bouton, &QPushButton::clicked, this, [this, p] { Parcourir(*p.boite, p.sorte, p.filtre); });
}

void DossierHTML::Form_Load()
{
    // Translation runs before the sizing below, so the tallest page is measured with its
    // translated captions.
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    AffExemple();
    // The stacked pages size the window by the current page's height for its
    // width, which is less than the tallest page's on some pages: the window
    // would shrink and its buttons move. The tallest page, captions in place,
    // holds it still.
    pages_->parentWidget()->setMinimumHeight(pages_->sizeHint().height());
    adjustSize();
    // PlacerFenetre receives the window's size in twips, converted from its pixel size at this
    // widget's dpi.
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), services_.Etat.Espace.EspaceTravail);
}

void DossierHTML::Show1()
{
    Charger();
    Etape = 1;
    // Stored settings are brought within the controls' bounds, and a root folder is proposed from
    // the current file name, before they fill the controls.
    Html_Data reglages = ReglagesDansBornes(services_.Etat.HtmlData);
    reglages.Txt6_Racine = RacineProposee(reglages.Txt6_Racine, services_.Etat.NomFichierKRB);
    ReglerControles(reglages);
    // Both progress bars start empty each time the wizard is shown.
    for (QProgressBar* barre : {Pb6_Tache, Pb6_General})
        barre->setValue(barre->minimum());
    AfficherEtape();
    services_.Afficheur.Afficher(*this);
}

void DossierHTML::ReglerControles(const Html_Data& reglages)
{
    for (const ChampEntierDossier& c : ChampsEntiersDossier()) {
        // The control's class decides how the value is set; a name that finds no check box, combo
        // box or scroll bar sets nothing.
        QWidget* controle = findChild<QWidget*>(Nom(c.Nom));
        const int16_t valeur = reglages.*c.Champ;
        if (auto* caseACocher = qobject_cast<QCheckBox*>(controle))
            ReglerCase(*caseACocher, valeur);
        else if (auto* liste = qobject_cast<QComboBox*>(controle))
            ReglerControle(*liste, valeur);
        else if (auto* barre = qobject_cast<QScrollBar*>(controle))
            barre->setValue(valeur);
    }
    // The chosen option of each group; the others follow it.
    for (const ChampOptionDossier& c : ChampsOptionsDossier())
        if (reglages.*c.Champ)
            findChild<QRadioButton*>(Nom(c.Nom))->setChecked(true);
    // The boxes keep the bytes of a path chosen with Browse, which need not
    // be UTF-8; any other text is UTF-8 and passes as it is.
    for (const ChampTexteDossier& c : ChampsTextesDossier()) {
        QWidget* controle = findChild<QWidget*>(Nom(c.Nom));
        if (auto* boite = qobject_cast<QLineEdit*>(controle))
            ReglerCheminBoite(*boite, reglages.*c.Champ);
        else if (auto* commentaire = qobject_cast<QPlainTextEdit*>(controle))
            commentaire->setPlainText(TexteVersQt(reglages.*c.Champ));
    }
    // Every rule, label and drawing as after the user's own changes, even
    // where a value stayed as it was.
    ReglesPage2();
    ReglesPage3();
    ReglesPage5();
    ReglesPage6();
    AfficherLabelsBarres();
    AfficherInsolation();
    // AffExemple also runs ReglesPage4, which is why that page's rules are not called directly
    // above.
    AffExemple();
}

Html_Data DossierHTML::LireControles() const
{
    Html_Data reglages;
    for (const ChampEntierDossier& c : ChampsEntiersDossier()) {
        const QWidget* controle = findChild<QWidget*>(Nom(c.Nom));
        // A check box gives its 0, 1 or 2 value, a combo box its index and a scroll bar its value,
        // each narrowed to int16_t.
        if (auto* caseACocher = qobject_cast<const QCheckBox*>(controle))
            reglages.*c.Champ = ValeurCase(*caseACocher);
        else if (auto* liste = qobject_cast<const QComboBox*>(controle))
            reglages.*c.Champ = static_cast<int16_t>(liste->currentIndex());
        else if (auto* barre = qobject_cast<const QScrollBar*>(controle))
            reglages.*c.Champ = static_cast<int16_t>(barre->value());
    }
    // Each option field takes its own button's checked state.
    for (const ChampOptionDossier& c : ChampsOptionsDossier())
        reglages.*c.Champ = findChild<QRadioButton*>(Nom(c.Nom))->isChecked();
    for (const ChampTexteDossier& c : ChampsTextesDossier()) {
        const QWidget* controle = findChild<QWidget*>(Nom(c.Nom));
        if (auto* boite = qobject_cast<const QLineEdit*>(controle))
            reglages.*c.Champ = LireCheminBoite(*boite);
        else if (auto* commentaire = qobject_cast<const QPlainTextEdit*>(controle))
            reglages.*c.Champ = TexteDepuisQt(commentaire->toPlainText());
    }
    return reglages;
}

void DossierHTML::Verrouiller(bool verrou)
{
    Activer({Chk_Bmp, Bt6_P, BtAnnuler, BtPrec, BtSuiv, BtTerm, Txt6_Emplacement, Txt6_Racine, Chk6_SsDossier}, !verrou);
    // Locking disables the navigation buttons, the destination controls and the bitmap box.
    // Activer then enables all of them on unlock, so AfficherEtape puts back the states that
    // belong to the current step.
    if (!verrou)
        AfficherEtape();
}

void DossierHTML::StockerControles() { services_.Etat.HtmlData = LireControles(); }

void DossierHTML::AfficherEtape()
{
    // Etape runs from 1 to 7 and indexes Cadre directly. On step 7, for example, Previous is on,
    // Next is off and plain, and Finish is on and bold.
    pages_->setCurrentWidget(Cadre[Etape]);
    BtPrec->setEnabled(Etape != 1);
    BtSuiv->setEnabled(Etape != 7);
    Gras(*BtSuiv, Etape != 7);
    BtTerm->setEnabled(Etape == 7);
    Gras(*BtTerm, Etape == 7);
}

void DossierHTML::BtPrec_Click()
{
    if (Etape <= 1)
        return;
    --Etape;
    AfficherEtape();
}

void DossierHTML::BtSuiv_Click()
{
    if (Etape >= 7)
        return;
    // The files named on the current page are checked first; if any is refused, the wizard stays
    // on this page and shows one message listing them.
    const std::vector<FichierRefuse> refuses = FichiersRefuses(LireControles(), Etape);
    if (refuses.empty()) {
        ++Etape;
        AfficherEtape();
        return;
    }
    const MessageSuivant message = MessageFichiersRefuses(refuses, services_.Etat.Langue);
    services_.Boite.Afficher(message.Texte, message.Titre, BoutonsMessage::OK);
}

void DossierHTML::BtAnnuler_Click() { Masquer(QString()); }

void DossierHTML::BtTerm_Click()
{
    if (Etape != 7)
        return;
    Verrouiller(true);
    // Locking and occupe_ stop navigation and closing while GenererDossier runs, since Ceder lets
    // Qt handle events during it.
    occupe_ = true;
    EtatApplication& etat = services_.Etat;
    // The settings come from the controls as they are now, with the bitmap box kept apart from
    // Html_Data.
    const ReglagesDossier reglages{LireControles(), ValeurCase(*Chk_Bmp)};
    const PlaceDocument document = PlaceDocumentDe(etat);
    const TextesInfosCircuit infos = TextesInfos(etat.InfosCircuit);
    // The image step draws from the current circuit, view, colours and settings, and is given
    // Ceder so that it can yield to the event loop.
    EtapeImageDossier images({etat.Circuit, etat.Vue, etat.Couleurs, etat.Reglages, infos}, *this,
                             [this] { Ceder(); });
    const bool fini = GenererDossier(reglages, {document, etat.NomsAlias, services_.DossierProgramme, etat.Langue,
                                                services_.Boite, *this, images});
    occupe_ = false;
    Verrouiller(false);
    // When generation did not finish, the dialog stays open and the settings are not stored.
    if (!fini)
        return;
    StockerControles();
    Masquer(QString());
}

void DossierHTML::AfficherTache(const std::string& texte) { Lbl6_ATache->setText(QString::fromStdString(texte)); }

namespace {

// A bar without steps (no library to read) shows empty: Qt would animate a
// bar whose maximum is 0 as busy.
void Progression(QProgressBar& barre, int valeur, int maximum)
{
    // For example, a maximum of 0 gives the range 0 to 1 with a value of 0, which shows an empty
    // bar.
    barre.setRange(0, std::max(maximum, 1));
    barre.setValue(valeur);
}

} // namespace

void DossierHTML::ProgressionGenerale(int valeur, int maximum) { Progression(*Pb6_General, valeur, maximum); }

void DossierHTML::ProgressionTache(int valeur, int maximum) { Progression(*Pb6_Tache, valeur, maximum); }

// The percentage is shown against a fixed maximum of 100.
void DossierHTML::cGif_Progress(int16_t Percents) { Progression(*Pb6_Tache, Percents, 100); }

void DossierHTML::cGif_Finish() { Pb6_Tache->setValue(0); }

void DossierHTML::Ceder()
{
    // CederBoucleQt() returns a callable that is invoked at once; repaint() then draws the dialog
    // immediately, so the changed labels and bars appear during the work.
    CederBoucleQt()();
    repaint();
}

void DossierHTML::reject()
{
    // While generation runs, reject does nothing, so Escape or closing the dialog cannot end it
    // mid-run.
    if (!occupe_)
        DialogueDechargeable::reject();
}

void DossierHTML::ReglesPage2()
{
    // The master box counts even when partly checked, but an item box must be fully checked to
    // enable its file box and Browse button.
    const bool maitre = MaitreCoche(*Chk2_Schema);
    Activer({Chk2_ImApercu, Chk2_ImSchema, Opt2_CNon, Opt2_CF, Opt2_CT}, maitre);
    Activer({Txt2_FApercu, Bt2_PApercu}, maitre && ItemCoche(*Chk2_ImApercu));
    Activer({Txt2_FSchema, Bt2_PSchema}, maitre && ItemCoche(*Chk2_ImSchema));
    Activer({Txt2_FComm, Bt2_PComm}, maitre && Opt2_CF->isChecked());
    Txt2_Comm->setEnabled(maitre && Opt2_CT->isChecked());
}

void DossierHTML::ReglesPage3()
{
    Activer({Chk5_Liste, Chk5_Comm}, MaitreCoche(*Chk5_Nomenclature));
}

void DossierHTML::ReglesPage4()
{
    const bool maitre = MaitreCoche(*Chk4_Typon);
    Activer({Chk4_Comm, Chk4_Face1, Chk4_Face2, Chk4_ImApercu, Chk4_ImTypon, Chk4_CMSnonP, Opt4_In, Opt4_Ii, Opt4_Gn,
             Opt4_Gpm, Opt4_Gan, Sc4_Pastille, Sc4_Piste, Lbl4_Insolation, Lbl4_Pastille, Lbl4_Piste, Lbl4_Imp,
             Lbl4_CU1, Lbl4_CU2, Lb4_Rotation, Cadre4_Insolation, Cadre4_Exemple, Cadre4_Gravure, Ld4_Angle},
            maitre);
    Ld4_ZApercu->setEnabled(maitre && ItemCoche(*Chk4_ImApercu));
    Ld4_ZTypon->setEnabled(maitre && ItemCoche(*Chk4_ImTypon));
    // The gap and the copper-text options only mean something with a plane.
    const bool planMasse = !Opt4_Gn->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl4_EC, Sc4_EC, Opt4_TxtCU, Opt4_TxtCUNormal,
                                                      Opt4_TxtCUNegatif}) {
        w->setVisible(planMasse);
        w->setEnabled(maitre && planMasse);
    }
}

void DossierHTML::ReglesPage5()
{
    const bool maitre = MaitreCoche(*Chk3_Implantation);
    Activer({Chk3_Comm, Chk3_ImApercu, Chk3_ImImplantation, Chk3_TXT, Chk3_SOL, Chk3_Grille, Chk3_Apercu1, Chk3_Im1,
             Chk3_Apercu2, Chk3_Im2, Lb3_Rotation, Ld3_Angle, Op3_Normal, Op3_Reel, Chk3_TxtF},
            maitre);
    Ld3_ZApercu->setEnabled(maitre && ItemCoche(*Chk3_ImApercu));
    Ld3_ZImplantation->setEnabled(maitre && ItemCoche(*Chk3_ImImplantation));
    Activer({Txt3_Apercu1, Bt3_Apercu1}, maitre && ItemCoche(*Chk3_Apercu1));
    Activer({Txt3_Im1, Bt3_Im1}, maitre && ItemCoche(*Chk3_Im1));
    Activer({Txt3_Apercu2, Bt3_Apercu2}, maitre && ItemCoche(*Chk3_Apercu2));
    Activer({Txt3_Im2, Bt3_Im2}, maitre && ItemCoche(*Chk3_Im2));
    Activer({Chk3_TxtRef, Chk3_TxtValeur, Ld3_TxtTaille, Lbl3_TxtTaille}, maitre && ItemCoche(*Chk3_TXT));
    // Chk3_CU1 and Chk3_CU2 follow Op3_Normal, so choosing Op3_Reel disables them.
    Activer({Chk3_CU1, Chk3_CU2}, maitre && Op3_Normal->isChecked());
}

void DossierHTML::ReglesPage6()
{
    const bool maitre = MaitreCoche(*Chk5_Telechargement);
    Activer({Chk5_KRB, Chk5_KRT, Chk5_Plus, Chk5_Plus2, Chk5_CPlus}, maitre);
    Activer({Txt5_FPlus, Bt5_PPlus}, maitre && ItemCoche(*Chk5_Plus));
    Activer({Txt5_FPlus2, Bt5_PPlus2}, maitre && ItemCoche(*Chk5_Plus2));
    Txt5_CommPlus->setEnabled(maitre && ItemCoche(*Chk5_CPlus));
}

void DossierHTML::AfficherLabelsBarres()
{
    // The pad and track labels use fixed text with the bar's percentage. The gap label takes its
    // caption from the language file and adds the value in mil; a value of 8, for example, ends in
    // " 8 mil".
    Lbl4_Pastille->setText(QString::fromUtf8("Coeff. épaisseur pastille : %1 %").arg(Sc4_Pastille->value()));
    Lbl4_Piste->setText(QString::fromUtf8("Coeff. épaisseur piste : %1 %").arg(Sc4_Piste->value()));
    Lbl4_EC->setText(QString::fromStdString(services_.Etat.Langue.MessageLangue("DossierHTML", "Lbl4_EC")) + " " +
                     QString::number(Sc4_EC->value()) + " mil");
}

void DossierHTML::AfficherInsolation()
{
    const Langue& langue = services_.Etat.Langue;
    // The insolation label takes its message from the language file, by which of the two options
    // is chosen.
    Lbl4_Insolation->setText(QString::fromStdString(Opt4_Ii->isChecked()
                                                        ? langue.MessageLangue("TypImpr", "TypInverseMsg")
                                                        : langue.MessageLangue("TypImpr", "TypNonInverseMsg")));
}

void DossierHTML::AffExemple()
{
    // The sample is drawn from the bars and options into the three image boxes with the normal
    // colours.
    const ExempleTypon exemple = LireOptionsExemple(
        {*Sc4_Pastille, *Sc4_Piste, *Sc4_EC, *Opt4_Gpm, *Opt4_Gan, *Opt4_Ii, *Opt4_TxtCUNegatif});
    exemple.Dessiner(services_.Etat.Couleurs.CouleursNormal, Im4_Imp->Image(), Im4_CU1->Image(), Im4_CU2->Image());
    // ReglesPage4 runs after every drawing, so the plane-dependent controls follow the engraving
    // option.
    ReglesPage4();
}

void DossierHTML::Parcourir(QLineEdit& boite, int16_t Sorte, const char* Filtre)
{
    const std::string chemin = services_.Fichiers->SFichier(Sorte, Filtre);
    // An empty path leaves the box as it was.
    if (!chemin.empty())
        ReglerCheminBoite(boite, chemin);
}

/*
 * Builds the circuit information dialog: nine one-line boxes in a grid, and three comment boxes
 * stacked in one place and switched by three exclusive toggle buttons. Textes holds all twelve
 * boxes in the order of ChampsInfosCircuit. Show1 fills them from the application state, and
 * LireTextes reads them back through the same member pointers. OK stores the fields read and marks
 * the document modified. Defaut saves them to the defaults file in the program folder, asking
 * first when that file already exists.
 */
#include "ui/common/InfoProjet.h"

#include "core/common/BoiteMessage.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/TexteMultiligne.h"
#include "ui/common/Twips.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>

namespace {

// The labels of the nine one-line boxes, in the order of the circuit
// information, and their place in the window's grid (row, column).
struct PlaceTexte {
    // The label text shown beside the box.
    const char* legende;
    // The grid row shared by the label and its box.
    int ligne;
    // The label's grid column; the box goes in the next column.
    int colonne;
};

// Entry i must match ChampsInfosCircuit[i], because the constructor names box i after that field
// and Textes[i] is read into it.
constexpr std::array<PlaceTexte, 9> PlacesTextes{{
    {"Auteur :", 0, 0},  {"Mail :", 0, 2},  {"Organisation :", 1, 0}, {"Site internet :", 1, 2}, {"Adresse :", 2, 0},
    {"Projet :", 3, 0},  {"Carte :", 3, 2}, {"Date :", 4, 0},          {"Version :", 4, 2},
}};

// No wrapping and both scroll bars always shown, so long lines scroll sideways instead of
// wrapping.
QPlainTextEdit* NouveauCommentaire(const char* nom, QWidget* parent)
{
    auto* texte = CreerControle<QPlainTextEdit>(parent, nom);
    texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return texte;
}

// A checkable button used as a tab selector; with autoDefault off, focus never makes it the
// dialog's default button.
QPushButton* NouveauChoix(const char* nom, const char* legende, QWidget* parent)
{
    auto* bouton = CreerControle<QPushButton>(parent, nom, legende);
    bouton->setCheckable(true);
    bouton->setAutoDefault(false);
    return bouton;
}

// With autoDefault off, focus never makes the button the dialog's default.
QPushButton* NouveauBouton(const char* nom, const char* legende, QWidget* parent)
{
    auto* bouton = CreerControle<QPushButton>(parent, nom, legende);
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

InfoProjet::InfoProjet(const ServicesFenetres& services, QWidget* parent)
    : DialogueModal(parent), etat_(services.Etat), dossierProgramme_(services.DossierProgramme),
      boite_(services.Boite), afficheur_(services.Afficheur)
{
    setObjectName("InfoProjet");
    setWindowTitle("Informations sur le circuit");

    auto* grille = new QGridLayout;
    for (size_t i = 0; i < PlacesTextes.size(); ++i) {
        const PlaceTexte& place = PlacesTextes[i];
        // Each box takes the name of its field in ChampsInfosCircuit.
        auto* texte = CreerControle<QLineEdit>(this, ChampsInfosCircuit[i].nom);
        auto* legende = new QLabel(place.legende, this);
        legende->setObjectName(QString("Label_") + ChampsInfosCircuit[i].nom);
        grille->addWidget(legende, place.ligne, place.colonne);
        // The address alone takes the whole row.
        grille->addWidget(texte, place.ligne, place.colonne + 1, 1, i == 4 ? 3 : 1);
        Textes[i] = texte;
    }

    auto* commentaire = CreerControle<QLabel>(this, "Label_Commentaire", "Commentaire :");
    Choix_Nom = NouveauChoix("Choix_Nom", "Nomenclature", this);
    Choix_Typ = NouveauChoix("Choix_Typ", "Typons", this);
    Choix_Imp = NouveauChoix("Choix_Imp", "Implantation / Réalisation", this);
    // An exclusive group, so exactly one of the three toggles stays checked once Choix_Nom is.
    auto* choix = new QButtonGroup(this);
    for (QPushButton* bouton : {Choix_Nom, Choix_Typ, Choix_Imp})
        choix->addButton(bouton);
    Choix_Nom->setChecked(true);

    C_Nom = NouveauCommentaire("C_Nom", this);
    C_Imp = NouveauCommentaire("C_Imp", this);
    C_Typ = NouveauCommentaire("C_Typ", this);
    // Indices 9 to 11 must match the comment fields of ChampsInfosCircuit, in the order Nom, Imp,
    // Typ, which is not the order of the buttons.
    Textes[9] = C_Nom;
    Textes[10] = C_Imp;
    Textes[11] = C_Typ;
    // All three in the same place; only the selected one shows.
    auto* pile = new QStackedLayout;
    // StackAll leaves visibility to each widget, which AffCommentaire sets; the default mode would
    // show only the current one.
    pile->setStackingMode(QStackedLayout::StackAll);
    for (QPlainTextEdit* texte : {C_Nom, C_Imp, C_Typ})
        pile->addWidget(texte);

    CD_Defaut = NouveauBouton("CD_Defaut", "Définir comme valeurs par défaut", this);
    CD_OK = NouveauBouton("CD_OK", "OK", this);
    CD_Annuler = NouveauBouton("CD_Annuler", "Annuler", this);

    auto* ligneChoix = new QHBoxLayout;
    ligneChoix->addWidget(commentaire);
    for (QPushButton* bouton : {Choix_Nom, Choix_Typ, Choix_Imp})
        ligneChoix->addWidget(bouton);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CD_Defaut);
    boutons->addStretch();
    boutons->addWidget(CD_OK);
    boutons->addWidget(CD_Annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addLayout(ligneChoix);
    colonne->addLayout(pile, 1);
    colonne->addLayout(boutons);
    // Fixed size given in twips and converted to this widget's pixels: 7650 by 6855 twips is about
    // 5.3 by 4.8 inches.
    setFixedSize(PixelsX(7650, *this), PixelsY(6855, *this));

    connect(Choix_Nom, &QPushButton::clicked, this, &InfoProjet::Choix_Nom_Click);
    connect(Choix_Typ, &QPushButton::clicked, this, &InfoProjet::Choix_Typ_Click);
    connect(Choix_Imp, &QPushButton::clicked, this, &InfoProjet::Choix_imp_Click);
    connect(CD_OK, &QPushButton::clicked, this, &InfoProjet::CD_OK_Click);
    connect(CD_Annuler, &QPushButton::clicked, this, &InfoProjet::CD_Annuler_Click);
    connect(CD_Defaut, &QPushButton::clicked, this, &InfoProjet::CD_Defaut_Click);

    // Shows only C_Nom, to match Choix_Nom, which starts checked.
    AffCommentaire();
}

void InfoProjet::Form_Load()
{
    // Applies the current language to the controls built in the constructor, then places the
    // window in the work area.
    AppliquerLangueFeuille(etat_.Langue, *this);
    PlacerFenetre(*this, 0, 0, 0, etat_.Espace.EspaceTravail);
}

void InfoProjet::Show1()
{
    for (size_t i = 0; i < Textes.size(); ++i) {
        // Each box gets the state field at the same index, through its member pointer.
        const QString texte = TexteVersQt(etat_.InfosCircuit.*ChampsInfosCircuit[i].texte);
        // The first nine boxes are QLineEdit and the last three are QPlainTextEdit; the cast picks
        // the right setter.
        if (auto* ligne = qobject_cast<QLineEdit*>(Textes[i]))
            ligne->setText(texte);
        else
            static_cast<QPlainTextEdit*>(Textes[i])->setPlainText(texte);
    }
    // The checked toggle survives between showings, so the visible comment is brought back in step
    // with it.
    AffCommentaire();
    afficheur_.Afficher(*this);
}

void InfoProjet::LireDefaut()
{
    // Read at start-up, which nothing may stop: a file that cannot be read is
    // taken for a missing one.
    LireDefautsInfos(dossierProgramme_, etat_.InfosCircuit, etat_.Langue, boite_, false);
}

InfosCircuit InfoProjet::LireTextes() const
{
    // The fields are set one by one on a default InfosCircuit.
    InfosCircuit infos;
    for (size_t i = 0; i < Textes.size(); ++i) {
        const auto* ligne = qobject_cast<const QLineEdit*>(Textes[i]);
        infos.*ChampsInfosCircuit[i].texte =
            TexteDepuisQt(ligne ? ligne->text() : static_cast<const QPlainTextEdit*>(Textes[i])->toPlainText());
    }
    return infos;
}

void InfoProjet::AffCommentaire()
{
    const std::pair<QPushButton*, QPlainTextEdit*> commentaires[] = {{Choix_Nom, C_Nom}, {Choix_Imp, C_Imp},
                                                                     {Choix_Typ, C_Typ}};
    for (auto [choix, texte] : commentaires) {
        // The box is hidden and disabled together, so the stacked boxes not shown take neither
        // clicks nor focus.
        texte->setVisible(choix->isChecked());
        texte->setEnabled(choix->isChecked());
    }
}

void InfoProjet::CD_OK_Click()
{
    etat_.InfosCircuit = LireTextes();
    // Any OK marks the document modified, even when no field changed.
    etat_.DocumentModifie = true;
    Masquer("OK");
}

// Cancel leaves the state untouched; the edited text stays in the boxes until the next Show1
// refills them.
void InfoProjet::CD_Annuler_Click() { Masquer(QString()); }

void InfoProjet::CD_Defaut_Click()
{
    const std::filesystem::path chemin = dossierProgramme_ / NomFichierDefautsInfos;
    std::error_code erreur;
    // If existence cannot be determined, exists returns false, so the file is written without
    // asking.
    if (std::filesystem::exists(chemin, erreur)) {
        const Langue& langue = etat_.Langue;
        // Any answer but OK leaves the existing file untouched.
        if (boite_.Afficher(langue.MessageLangue("InfoProjet", "SauverDefaut"),
                            langue.MessageLangue("InfoProjet", "SauverDefautT"),
                            BoutonsMessage::OKAnnulerDefautAnnuler) != ReponseMessage::OK)
            return;
    }
    // The text as currently edited is saved, not the stored state, so defaults can be set without
    // pressing OK. A write error is reported with the path and its reason.
    if (const std::error_code echec = SauverDefautsInfos(dossierProgramme_, LireTextes()))
        SignalerEchecEcriture(chemin, echec, etat_.Langue, boite_);
}

/*
 * Gives the disk-search windows their shared behaviour. The constructor builds a criteria page and
 * a results page, of which one is shown at a time, and the derived constructor runs Form_Load to
 * set defaults, translate and place the window. Rechercher clears the grid down to its header row
 * and freezes the date criterion. It then walks the chosen folder or every drive, handing each
 * file to the derived ExaminerFichier, which reads Critere and DateRetenue and adds rows through
 * AjouterLigne; the columns are fitted and sorted before the results are shown. Form_Resize holds
 * the criteria page at one size and records the results page's size.
 */
#include "ui/common/FenetreRecherche.h"

#include "core/common/ChoixFichier.h"
#include "core/common/ParcoursRecherche.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/CheminQt.h"
#include "ui/common/CreerControle.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/ListeLecteurs.h"
#include "ui/common/OuvreurPages.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace fs = std::filesystem;

namespace {

// The criteria page's outer size in twips. Form_Load also gives it to the results page as that
// page's first size, and TailleMinimale makes it the least size of both pages.
constexpr double LargeurCriteres = 7950;
constexpr double HauteurCriteres = 6630;

bool DossierNonVide(const QString& racine)
{
    // Hidden and system entries count, but . and .. do not. A drive that lists nothing, or cannot
    // be listed, is left out of the search.
    return !QDir(racine).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

// The default Lecteurs keeps the system pointer, so the drives are read afresh at each search, and
// a test may replace the function. Form_Load is not run here; the derived constructor runs it once
// the controls exist.
FenetreRecherche::FenetreRecherche(const ServicesFenetres& services, const char* nom, const char* legende,
                                   const char* motif, const std::vector<DefinitionCritere>& criteres,
                                   const QStringList& explications, std::vector<const char*> clesColonnes,
                                   int colonneChemin, ActionChemin ouvrir, QWidget* parent)
    : QWidget(parent, Qt::Window), Lecteurs([systeme = services.Dossiers] { return LecteursDe(*systeme); }),
      langue_(services.Etat.Langue), dossiers_(*services.Dossiers),
      espaceTravail_(services.Etat.Espace.EspaceTravail), dossierProgramme_(services.DossierProgramme),
      fichiers_(services.Fichiers), pages_(services.Pages), motif_(motif), clesColonnes_(std::move(clesColonnes)),
      colonneChemin_(colonneChemin), ouvrir_(std::move(ouvrir))
{
    setObjectName(nom);
    setWindowTitle(legende);
    setAttribute(Qt::WA_DeleteOnClose);

    CadreRech = CreerControle<QFrame>(this, "CadreRech");
    auto* page = new QVBoxLayout(CadreRech);
    page->addWidget(CreerCriteres(criteres, explications));
    CreerResultats();
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(CadreRech);
    fenetre->addWidget(CadreRes);
    // Only the criteria page is shown and usable at first, matching pageResultats_ being false.
    CadreRes->hide();
    CadreRes->setEnabled(false);
}

// Lays out a four-column grid row by row: the place to search, the explanations, one row per text
// criterion, the date, a stretch and the buttons.
QWidget* FenetreRecherche::CreerCriteres(const std::vector<DefinitionCritere>& definitions,
                                         const QStringList& explications)
{
    auto* zone = new QWidget(CadreRech);
    auto* grille = new QGridLayout(zone);
    int ligne = 0;
    grille->addWidget(CreerControle<QLabel>(zone, "LabelRechercher", "Rechercher dans :"), ligne++, 0, 1, 4);
    RechHDD = CreerControle<QRadioButton>(zone, "RechHDD", "Tous les disques durs et supports amovibles");
    RechEMP = CreerControle<QRadioButton>(zone, "RechEMP", "Cet emplacement :");
    RechEMP->setChecked(true);
    RechPath = CreerControle<QLineEdit>(zone, "RechPath");
    RechParcourir = CreerControle<QPushButton>(zone, "RechParcourir", "Parcourir...");
    grille->addWidget(RechHDD, ligne++, 0, 1, 4);
    grille->addWidget(RechEMP, ligne, 0);
    grille->addWidget(RechPath, ligne, 1, 1, 2);
    grille->addWidget(RechParcourir, ligne++, 3);
    grille->addWidget(
        CreerControle<QLabel>(zone, "LabelCorrespondent", "Rechercher les fichiers dont les données correspondent à :"),
        ligne++, 0, 1, 4);
    for (int i = 0; i < explications.size(); ++i) {
        // Each explanation gets a distinct name from its index: LabelExplication(0),
        // LabelExplication(1) and so on.
        auto* explication =
            CreerControle<QLabel>(zone, qPrintable(QString("LabelExplication(%1)").arg(i)), explications[i]);
        explication->setWordWrap(true);
        grille->addWidget(explication, ligne++, 0, 1, 4);
    }
    for (const DefinitionCritere& definition : definitions) {
        // Each criterion's text box and whole-word box are usable only while its check box is
        // checked. criteres_ keeps the order of the definitions, and that order is the index
        // Critere takes.
        ControlesCritere critere{CreerControle<QCheckBox>(zone, definition.Chk, definition.Legende),
                                 CreerControle<QLineEdit>(zone, definition.Txt),
                                 CreerControle<QCheckBox>(zone, definition.ChkME, "Mot entier")};
        critere.Txt->setEnabled(false);
        critere.ChkME->setEnabled(false);
        grille->addWidget(critere.Chk, ligne, 0);
        grille->addWidget(critere.Txt, ligne, 1, 1, 2);
        grille->addWidget(critere.ChkME, ligne++, 3);
        // The lambda holds its own copies of the three pointers, so it stays valid as criteres_
        // grows.
        connect(critere.Chk, &QCheckBox::toggled, this, [critere](bool coche) {
            critere.Txt->setEnabled(coche);
            critere.ChkME->setEnabled(coche);
        });
        criteres_.push_back(critere);
    }
    ChkDate = CreerControle<QCheckBox>(zone, "ChkDate", "Date (de fichier)");
    ComboDate = CreerControle<QComboBox>(zone, "ComboDate");
    // Its words change with the language while the window is open.
    ComboDate->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    TxtJJ = CreerControle<QLineEdit>(zone, "TxtJJ");
    TxtMM = CreerControle<QLineEdit>(zone, "TxtMM");
    TxtAAAA = CreerControle<QLineEdit>(zone, "TxtAAAA");
    auto* date = new QHBoxLayout;
    for (QWidget* controle : {static_cast<QWidget*>(ComboDate), static_cast<QWidget*>(TxtJJ),
                              static_cast<QWidget*>(TxtMM), static_cast<QWidget*>(TxtAAAA)}) {
        // The date fields start disabled and follow ChkDate, as the text criteria follow their
        // boxes.
        controle->setEnabled(false);
        date->addWidget(controle);
    }
    grille->addWidget(ChkDate, ligne, 0);
    grille->addLayout(date, ligne++, 1, 1, 3);
    connect(ChkDate, &QCheckBox::toggled, this, [this](bool coche) {
        for (QWidget* controle : {static_cast<QWidget*>(ComboDate), static_cast<QWidget*>(TxtJJ),
                                  static_cast<QWidget*>(TxtMM), static_cast<QWidget*>(TxtAAAA)})
            controle->setEnabled(coche);
    });
    // The stretch row takes the spare height, which keeps the buttons at the bottom.
    grille->setRowStretch(ligne++, 1);

    CdRechRap = CreerControle<QPushButton>(zone, "CdRechRap", "Revenir aux résultats >>");
    // There is nothing to return to until a search has run; CdRech_Click enables the button.
    CdRechRap->setEnabled(false);
    CdRech = CreerControle<QPushButton>(zone, "CdRech", "Rechercher");
    CdRech->setDefault(true);
    CdFermer = CreerControle<QPushButton>(zone, "CdFermer", "Fermer");
    grille->addWidget(CdRechRap, ligne, 0);
    grille->addWidget(CdRech, ligne, 2);
    grille->addWidget(CdFermer, ligne, 3);

    connect(RechEMP, &QRadioButton::clicked, this, &FenetreRecherche::RechEMP_Click);
    connect(RechHDD, &QRadioButton::clicked, this, &FenetreRecherche::RechHDD_Click);
    connect(RechParcourir, &QPushButton::clicked, this, &FenetreRecherche::RechParcourir_Click);
    connect(CdRechRap, &QPushButton::clicked, this, &FenetreRecherche::CdRechRap_Click);
    connect(CdRech, &QPushButton::clicked, this, &FenetreRecherche::CdRech_Click);
    connect(CdFermer, &QPushButton::clicked, this, &FenetreRecherche::CdFermer_Click);
    return zone;
}

void FenetreRecherche::CreerResultats()
{
    CadreRes = CreerControle<QFrame>(this, "CadreRes");
    // The grid starts with a single row, the header, and one column per column key; Traduire fills
    // that row.
    Grille = CreerControle<QTableWidget>(CadreRes, "Grille", 1, static_cast<int>(clesColonnes_.size()));
    // Row 0 is the grid's header row, as the actions expect.
    Grille->horizontalHeader()->hide();
    Grille->verticalHeader()->hide();
    Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grille->setSelectionMode(QAbstractItemView::SingleSelection);
    CdPrecedent = CreerControle<QPushButton>(CadreRes, "CdPrecedent", "<< Précédent");
    CdFermer2 = CreerControle<QPushButton>(CadreRes, "CdFermer2", "Fermer");
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CdPrecedent);
    boutons->addStretch();
    boutons->addWidget(CdFermer2);
    auto* page = new QVBoxLayout(CadreRes);
    page->addWidget(Grille);
    page->addLayout(boutons);

    // The menu is a child of the window and is shown only as a popup over the grid.
    M_Fichier = CreerControle<QMenu>(this, "M_Fichier", "Fichier");
    M_FichierOuvrir = M_Fichier->addAction("Ouvrir avec Tobrik");
    M_FichierOuvrir->setObjectName("M_FichierOuvrir");
    M_FichierLocaliser = M_Fichier->addAction("Localiser dans le gestionnaire de fichiers");
    M_FichierLocaliser->setObjectName("M_FichierLocaliser");

    connect(CdPrecedent, &QPushButton::clicked, this, &FenetreRecherche::CdPrecedent_Click);
    connect(CdFermer2, &QPushButton::clicked, this, &FenetreRecherche::CdFermer_Click);
    connect(M_FichierOuvrir, &QAction::triggered, this, &FenetreRecherche::M_FichierOuvrir_Click);
    connect(M_FichierLocaliser, &QAction::triggered, this, &FenetreRecherche::M_FichierLocaliser_Click);
    // A mouse release in the grid's cell area, with any button, pops the menu up at that point.
    FiltreEvenement::Installer(*Grille->viewport(), QEvent::MouseButtonRelease, [this](QEvent& evenement) {
        Grille_MouseUp(static_cast<QMouseEvent&>(evenement).position().toPoint());
    });
    // Routes the grid's key presses through eventFilter below, which swallows plain letters.
    Grille->installEventFilter(this);
    FiltreEvenement::Installer(*Grille, QEvent::KeyRelease, [this](QEvent& evenement) {
        const auto& touche = static_cast<QKeyEvent&>(evenement);
        // A held key acts once, on its real release, and not on each repeat.
        if (!touche.isAutoRepeat())
            Grille_KeyUp(touche.key());
    });
}

void FenetreRecherche::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    // Each load starts the results page over at the criteria page's size, not maximised, with the
    // keyboard menu allowed.
    LargeurResultats = LargeurCriteres;
    HauteurResultats = HauteurCriteres;
    ResultatsMaximises = false;
    MenuClavierPermis = true;
    // The program's folder is the first place searched and is shown in the box.
    dossierChoisi_ = dossierProgramme_;
    RechPath->setText(TexteChemin(dossierChoisi_));
    // The date fields start at today's date, as the day, the month and the four-digit year.
    const QDate aujourdhui = QDate::currentDate();
    TxtJJ->setText(aujourdhui.toString("dd"));
    TxtMM->setText(aujourdhui.toString("MM"));
    TxtAAAA->setText(aujourdhui.toString("yyyy"));
    Traduire();
    // The whole area given to the sizable window, then taken back to the
    // criteria page's size, leaves its frame at the area's corner. The page's
    // size makes it a fixed window for placing, which mode 1 puts there.
    Form_Resize();
    PlacerFenetre(*this, 1, 0, 0, espaceTravail_);
    // The page's size is that of the frame, known once the window is shown.
    AttenteCadre::ApresCadreConnu(*this, "TaillePage", [this] { Form_Resize(); });
}

void FenetreRecherche::Traduire()
{
    // The list is rebuilt in this order so that indexes 0, 1 and 2 match the ComparaisonDate that
    // CdRech_Click casts them to. The choice goes back to the first word.
    ComboDate->clear();
    for (const char* cle : {"MotApres", "MotMeme", "MotAvant"})
        ComboDate->addItem(QString::fromStdString(langue_.MessageLangue("Gestionnaire", cle)));
    ComboDate->setCurrentIndex(0);
    // The list keeps the least width it measured for its first words, and
    // its page, short of room, gives it no more: it is held at its words.
    ComboDate->setMinimumWidth(ComboDate->sizeHint().width());
    // Row 0's items are replaced on each call with bold header texts in the current language, each
    // taken by its key from the Gestionnaire section.
    for (size_t colonne = 0; colonne < clesColonnes_.size(); ++colonne) {
        auto* entete = new QTableWidgetItem(QString::fromStdString(langue_.MessageLangue("Gestionnaire", clesColonnes_[colonne])));
        QFont police = entete->font();
        police.setBold(true);
        entete->setFont(police);
        Grille->setItem(0, static_cast<int>(colonne), entete);
    }
    // The current cell goes to the header row, which CheminLigne reads as no file.
    Grille->setCurrentCell(0, 0);
    // The headers of another language are wider or narrower.
    AjusterColonnes();
}

void FenetreRecherche::Montrer()
{
    // Minimised, the window is still shown for Qt, and show() leaves it
    // there; Qt keeps the maximised state it had under the minimised one.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FenetreRecherche::RechEMP_Click()
{
    // RechHDD and RechEMP share this handler: the path box and Parcourir are usable only while
    // RechEMP is checked.
    RechPath->setEnabled(RechEMP->isChecked());
    RechParcourir->setEnabled(RechEMP->isChecked());
}

void FenetreRecherche::RechHDD_Click() { RechEMP_Click(); }

void FenetreRecherche::RechParcourir_Click()
{
    // Without a file chooser the button does nothing. An empty answer keeps the folder chosen
    // before.
    if (!fichiers_)
        return;
    const std::string dossier = fichiers_->SFichier(3, "");
    if (dossier.empty())
        return;
    dossierChoisi_ = dossier;
    RechPath->setText(TexteChemin(dossierChoisi_));
}

CritereTexte FenetreRecherche::Critere(size_t index) const
{
    // index is the criterion's place among the definitions given to the constructor.
    const ControlesCritere& c = criteres_[index];
    return {c.Chk->isChecked(), c.Txt->text().toStdString(), c.ChkME->isChecked()};
}

bool FenetreRecherche::DateRetenue(const fs::path& chemin) const
{
    // When the date box was unchecked at the start of the search, every file passes.
    if (!dateCherchee_.Actif)
        return true;
    const QDate date = DateFichier(chemin);
    // The file date's day, month and year go to DateSatisfaite as numbers, and it compares them in
    // the way the combo chose.
    return DateSatisfaite(dateCherchee_, DateSimple{static_cast<double>(date.day()), static_cast<double>(date.month()),
                                                    static_cast<double>(date.year())});
}

void FenetreRecherche::AjouterLigne(const QStringList& cellules, const fs::path& chemin)
{
    // New rows go after the last one, so row 0 stays the header. cellules must reach
    // colonneChemin_, because that column's item receives the path's bytes under Qt::UserRole for
    // CheminLigne.
    const int ligne = Grille->rowCount();
    Grille->insertRow(ligne);
    for (int colonne = 0; colonne < cellules.size(); ++colonne)
        Grille->setItem(ligne, colonne, new QTableWidgetItem(cellules[colonne]));
    Grille->item(ligne, colonneChemin_)->setData(Qt::UserRole, OctetsChemin(chemin));
}

void FenetreRecherche::CdRech_Click()
{
    // The earlier results go, and the header row stays.
    Grille->setRowCount(1);
    // Every file is tested against the criteria as they stand when the search
    // starts; the walk does not hand control back until it ends.
    dateCherchee_ = {ChkDate->isChecked(),
                     LireDateSaisie(TxtJJ->text().toStdString(), TxtMM->text().toStdString(),
                                    TxtAAAA->text().toStdString()),
                     static_cast<ComparaisonDate>(std::max(0, ComboDate->currentIndex()))};
    // The walk follows motif_ and sends each file it finds to the derived ExaminerFichier. Just
    // above, a combo with no current item, at index -1, counts as its first word.
    ParcoursRecherche parcours(motif_, dossiers_, [this](const fs::path& chemin) { ExaminerFichier(chemin); });
    if (RechEMP->isChecked()) {
        // The folder chosen, or the program's, keeps its bytes while the box
        // shows it; a typed one is the text's.
        const bool choisi = RechPath->text() == TexteChemin(dossierChoisi_);
        fs::path dossier = choisi ? dossierChoisi_ : fs::path(RechPath->text().toStdString());
        // A trailing slash is added, so /data/docs becomes /data/docs/. The chosen folder is kept
        // with the slash so that the box, rewritten below, still matches it at the next search.
        if (!dossier.native().ends_with('/'))
            dossier += "/";
        if (choisi)
            dossierChoisi_ = dossier;
        RechPath->setText(TexteChemin(dossier));
        parcours.RechFile(dossier);
    } else {
        // Every drive that lists at least one entry is walked in turn, and all of them feed the
        // same results.
        for (const QString& lecteur : Lecteurs())
            if (DossierNonVide(lecteur))
                parcours.RechFile(lecteur.toStdString());
    }
    // The columns fit the new rows before the derived sort runs. The return button stays enabled
    // from the first search on.
    AjusterColonnes();
    TrierResultats();
    CdRechRap->setEnabled(true);
    AfficherResultats();
}

void FenetreRecherche::AjusterColonnes()
{
    // Each column is as wide as its widest text, header included, plus 200 twips of margin
    // converted to pixels.
    for (int colonne = 0; colonne < Grille->columnCount(); ++colonne) {
        int largeur = 0;
        // Each text in its own font: the header row is bold.
        for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
            if (const QTableWidgetItem* cellule = Grille->item(ligne, colonne))
                largeur = std::max(largeur, QFontMetrics(cellule->font().resolve(Grille->font()))
                                                .horizontalAdvance(cellule->text()));
        Grille->setColumnWidth(colonne, largeur + PixelsX(200, *this));
    }
}

QSize FenetreRecherche::TailleMinimale() const
{
    // The frame's extra size is the outer rectangle less the client size. Taking it off the
    // criteria size in pixels gives the client size whose outer size is the criteria size. With a
    // criteria size of 530 by 442 pixels and a frame that adds 16 by 39, the client gets 514 by
    // 403.
    const QSize cadre = AttenteCadre::Cadre(*this).size() - size();
    return QSize(PixelsX(LargeurCriteres, *this), PixelsY(HauteurCriteres, *this)) - cadre;
}

void FenetreRecherche::AfficherResultats()
{
    CadreRech->hide();
    CadreRech->setEnabled(false);
    CadreRes->show();
    CadreRes->setEnabled(true);
    // pageResultats_ is set before the sizes change. Each resize runs Form_Resize, which would
    // otherwise fix the size as it does for the criteria page.
    pageResultats_ = true;
    setMinimumSize(TailleMinimale());
    // The minimum keeps the results page no smaller than the criteria page, and the maximum lifts
    // the fixed size that the criteria page set.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const bool maximiser = ResultatsMaximises;
    if (maximiser) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        const QSize cadre = AttenteCadre::Cadre(*this).size() - size();
        // The saved outer size, less the frame, becomes the client size, as in TailleMinimale.
        resize(QSize(PixelsX(LargeurResultats, *this), PixelsY(HauteurResultats, *this)) - cadre);
    }
    // Focus goes to the grid so its keys work at once.
    Grille->setFocus();
}

void FenetreRecherche::CdRechRap_Click() { AfficherResultats(); }

void FenetreRecherche::CdPrecedent_Click()
{
    // The results stay in the grid for Revenir aux résultats. Because pageResultats_ is false,
    // Form_Resize then unmaximises the window and fixes its size.
    CadreRes->hide();
    CadreRes->setEnabled(false);
    CadreRech->show();
    CadreRech->setEnabled(true);
    pageResultats_ = false;
    Form_Resize();
}

// Hiding keeps the pages, criteria and results. Only closing the window destroys it, through
// Qt::WA_DeleteOnClose.
void FenetreRecherche::CdFermer_Click() { hide(); }

void FenetreRecherche::Form_Resize()
{
    // A minimised window's geometry is not recorded, so the last normal size survives.
    if (isMinimized())
        return;
    if (!pageResultats_) {
        // The criteria page has one size and cannot be maximised.
        if (isMaximized())
            setWindowState(windowState() & ~Qt::WindowMaximized);
        setFixedSize(TailleMinimale());
        return;
    }
    // The minimum size holds the results page at its least normal size.
    ResultatsMaximises = isMaximized();
    // Only a normal window's outer frame, in twips, becomes the size that AfficherResultats
    // restores. While the window is maximised, the earlier normal size is kept.
    if (!ResultatsMaximises) {
        const QRect cadre = AttenteCadre::Cadre(*this);
        LargeurResultats = TwipsX(cadre.width(), *this);
        HauteurResultats = TwipsY(cadre.height(), *this);
    }
}

bool FenetreRecherche::eventFilter(QObject* objet, QEvent* evenement)
{
    // Letters are the grid's commands, not a search through its cells, which
    // would move the current row to the header row.
    if (objet == Grille && evenement->type() == QEvent::KeyPress) {
        const auto& touche = static_cast<QKeyEvent&>(*evenement);
        // Shift and the keypad are allowed, but with Ctrl or Alt the key goes through. Swallowing
        // the press leaves its release to Grille_KeyUp, so O and L still act.
        if (touche.key() >= Qt::Key_A && touche.key() <= Qt::Key_Z &&
            (touche.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier)
            return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void FenetreRecherche::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // Every resize, including those the window makes itself, goes through Form_Resize.
    Form_Resize();
}

void FenetreRecherche::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    // Maximising, restoring and minimising also go through Form_Resize, which reads the new state.
    if (evenement->type() == QEvent::WindowStateChange)
        Form_Resize();
}

fs::path FenetreRecherche::CheminLigne() const
{
    const int ligne = Grille->currentRow();
    // The header row, or no current row at -1, gives an empty path, and the menu actions take that
    // as nothing to do.
    if (ligne < 1)
        return {};
    const QTableWidgetItem* cellule = Grille->item(ligne, colonneChemin_);
    return cellule ? CheminOctets(cellule->data(Qt::UserRole)) : fs::path();
}

void FenetreRecherche::Grille_MouseUp(QPoint position)
{
    // The click point is in viewport coordinates and is turned into screen coordinates for the
    // popup.
    M_Fichier->popup(Grille->viewport()->mapToGlobal(position));
}

void FenetreRecherche::Grille_KeyUp(int touche)
{
    switch (touche) {
    case Qt::Key_O:
        M_FichierOuvrir_Click();
        break;
    case Qt::Key_L:
        M_FichierLocaliser_Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The release of the key that chose an entry of the menu must not
        // pop it up again.
        if (MenuClavierPermis) {
            const QRect cellule = Grille->visualItemRect(Grille->currentItem());
            M_Fichier->popup(Grille->viewport()->mapToGlobal(cellule.center()));
        }
        // The flag flips on each of these releases. The first one pops the menu up and clears the
        // flag, and the release that picks an entry then only sets it again. Any other key sets
        // it, so the next Return pops the menu up.
        MenuClavierPermis = !MenuClavierPermis;
        break;
    default:
        MenuClavierPermis = true;
        break;
    }
}

void FenetreRecherche::M_FichierOuvrir_Click()
{
    const fs::path chemin = CheminLigne();
    // ouvrir_ is the derived window's action for a found file.
    if (!chemin.empty())
        ouvrir_(chemin);
}

void FenetreRecherche::M_FichierLocaliser_Click()
{
    const fs::path chemin = CheminLigne();
    if (chemin.empty() || !pages_)
        return;
    // Handed over as a URL, never as a command: the folder's name cannot
    // change what runs.
    const fs::path dossier = chemin.parent_path();
    // A file whose parent comes out empty is located at the root, /.
    pages_->Ouvrir(UrlChemin(dossier.empty() ? fs::path("/") : dossier));
}

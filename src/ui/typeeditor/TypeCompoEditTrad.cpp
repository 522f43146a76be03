/*
 * Runs the quick translation dialog for the edited library. It has two pages, categories and IDs,
 * chosen by two exclusive buttons. Show1 asks for the starting language, then fills the category
 * grid: column 0 holds a tick, column 1 the starting name and column 2 its translation. A
 * translation typed in the box and confirmed with Enter goes into the grid and ticks its row.
 * "Lancer la traduction" applies the grid rows to the library, enables Save and reports any
 * duplicate names.
 */
#include "ui/typeeditor/TypeCompoEditTrad.h"

#include "core/common/Arrondi.h"
#include "core/common/BoiteMessage.h"
#include "core/language/CleMessage.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/DoublonsTypes.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Mess.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"
#include "ui/typeeditor/GrilleTraduction.h"
#include "ui/typeeditor/TradChoixLangue.h"
#include "ui/typeeditor/TypeCompoEditChoixCateg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The design's size, taken as the inner size: its lowest buttons end 75
// twips above it, with no room for a caption.
constexpr double LargeurClient = 6300;
constexpr double HauteurClient = 6030;

// Message keys for the grid headers: the starting-language column and the translation column, one
// of each per language.
constexpr CleMessage DepartFR{"TypeCompoEditTrad", "Dep FR"};
constexpr CleMessage DepartEN{"TypeCompoEditTrad", "Dep EN"};
constexpr CleMessage TraductionEN{"TypeCompoEditTrad", "Trad EN"};
constexpr CleMessage TraductionFR{"TypeCompoEditTrad", "Trad FR"};

// A translation typed and not yet put into the grid.
const QString FondEnAttente = "background-color: rgb(255, 204, 204)";
const QString FondBlanc = "background-color: white";

} // namespace

TypeCompoEditTrad::TypeCompoEditTrad(const ServicesFenetres& services, Liste<TypeCompo>& edites, QAction& enregistrer,
                                     QWidget* parent)
    : DialogueDechargeable(parent), services_(services), edites_(edites), enregistrer_(enregistrer)
{
    setObjectName("TypeCompoEditTrad");
    setWindowTitle("Editeur de types de composant - Traduction rapide");
    CreerControles();
}

TypeCompoEditTrad::~TypeCompoEditTrad() = default;

QString TypeCompoEditTrad::Mot(const CleMessage& cle) const
{
    return QString::fromStdString(services_.Etat.Langue.MessageLangue(cle));
}

void TypeCompoEditTrad::Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur)
{
    // Coordinates are given in twips and converted to pixels for this window.
    controle.setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
}

void TypeCompoEditTrad::CreerControles()
{
    // The group makes the two page buttons exclusive.
    auto* groupe = new QButtonGroup(this);
    const char* nomsChoix[] = {"Choix(1)", "Choix(2)"};
    const char* legendesChoix[] = {"Traduction des catégories", "Traduction des ID"};
    const char* nomsCadre[] = {"Cadre(1)", "Cadre(2)"};
    for (int i = 0; i < 2; ++i) {
        Choix[i] = CreerControle<QPushButton>(this, nomsChoix[i], QString::fromUtf8(legendesChoix[i]));
        Choix[i]->setCheckable(true);
        groupe->addButton(Choix[i]);
        Placer(*Choix[i], i == 0 ? 60 : 3180, 60, 3015, 375);
        // `pressed` rather than `clicked`, so the page changes on press; pages are numbered from
        // 1.
        connect(Choix[i], &QPushButton::pressed, this, [this, i] { Choix_Click(i + 1); });
        Cadre[i] = CreerControle<QFrame>(this, nomsCadre[i]);
        Placer(*Cadre[i], 60, 600, 6135, 4755);
    }
    Choix[0]->setChecked(true);
    // The ID page button starts disabled.
    Choix[1]->setEnabled(false);
    Cadre[1]->hide();
    AfficherPage(1);

    CreerPageCategories();
    CreerPageID();

    BoutonLangue = CreerControle<QPushButton>(this, "BoutonLangue", "Changer la langue de départ");
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "Fermer");
    Placer(*BoutonLangue, 60, 5520, 3015, 435);
    Placer(*BoutonOK, 3180, 5520, 3015, 435);
    PicSel = CreerControle<QLabel>(this, "PicSel");
    PicSel->hide();
    connect(BoutonLangue, &QPushButton::clicked, this, [this] { BoutonLangue_Click(); });
    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    // Enter belongs to the text boxes and the grids: no button takes it.
    for (QPushButton* bouton : findChildren<QPushButton*>())
        bouton->setAutoDefault(false);
    // Size fixed from the twips design, converted for this window.
    setFixedSize(PixelsX(LargeurClient, *this), PixelsY(HauteurClient, *this));
}

void TypeCompoEditTrad::CreerPageCategories()
{
    QFrame* cadre = Cadre[0];
    Label2 = CreerControle<QLabel>(cadre, "Label2", "Cochez les catégories à traduire (colonne de gauche) :");
    Label2->setAlignment(Qt::AlignCenter);
    GrilleCateg = CreerControle<GrilleTraduction>(cadre, "GrilleCateg", 3);
    // A header row plus one data row until the grid is filled.
    GrilleCateg->SetRows(2);
    LabelTrad = CreerControle<QLabel>(cadre, "LabelTrad", "Cliquez sur une ligne du tableau correspondant à une catégorie");
    TexteCateg = CreerControle<QLineEdit>(cadre, "TexteCateg");
    TexteCateg->setToolTip("Entrez ici la traduction (valider avec la touche entrée)");
    TraduireCateg = CreerControle<QPushButton>(cadre, "TraduireCateg", "Lancer la traduction");
    Placer(*Label2, 60, 60, 6015, 315);
    Placer(*GrilleCateg, 60, 360, LargeurGrille, 3495);
    Placer(*LabelTrad, 60, 3960, 6015, 315);
    Placer(*TexteCateg, 60, 4320, 2955, 375);
    Placer(*TraduireCateg, 3120, 4320, 2955, 375);

    GrilleCateg->KeyPress = [this](int touche) { GrilleCateg_KeyPress(touche); };
    GrilleCateg->MouseUp = [this](Qt::MouseButton bouton, int ligne) { GrilleCateg_MouseUp(bouton, ligne); };
    GrilleCateg->MouseMove = [this](int ligne, int colonne) { GrilleCateg_MouseMove(ligne, colonne); };
    GrilleCateg->LostFocus = [this] { GrilleCateg_LostFocus(); };
    // Keys typed in the translation box reach eventFilter before the box.
    TexteCateg->installEventFilter(this);
    connect(TraduireCateg, &QPushButton::clicked, this, [this] { TraduireCateg_Click(); });
}

void TypeCompoEditTrad::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    // Resets the filled state of the ID grid each time the dialog loads.
    GrilleIDRemplie = false;
    GrilleCateg->LargeursColonnes(LargeurGrille);
    GrilleID->LargeursColonnes(LargeurGrille);
    // Starts on the first data row, in the tick column.
    GrilleCateg->SetCellule(1, 0);
    DessinerCoche();
    PlacerFenetre(*this, 0, 0, 0, services_.Etat.Espace.EspaceTravail);
}

void TypeCompoEditTrad::DessinerCoche()
{
    // Three quarters of the tick cell within its lines; a red bottom edge
    // shading to a golden top, each stroke one pixel above the one before.
    const QSize cellule = GrilleCateg->TailleCellule();
    // Worked numbers: a 42×42 cell gives W = H = 0.75 × 40 = 30 and m = 0.3 × 30 = 9. Each stroke
    // runs from (0, 20−d) down to (9, 29−d), then up to (29, 9−d), for d = 0 to 4.
    const int W = static_cast<int>(ArrondiPair(0.75 * (cellule.width() - 2)));
    const int H = static_cast<int>(ArrondiPair(0.75 * (cellule.height() - 2)));
    // A cell too small for a tick leaves the previous tick image in place.
    if (W <= 0 || H <= 0)
        return;
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int m = static_cast<int>(ArrondiPair(0.3 * W));
    QPainter peintre(&image);
    const int verts[] = {0, 50, 100, 150, 216};
    for (int decalage = 0; decalage < 5; ++decalage) {
        peintre.setPen(QColor(255, verts[decalage], 0));
        const QPoint creux(m, H - 1 - decalage);
        peintre.drawLine(QPoint(0, H - 1 - m - decalage), creux);
        peintre.drawLine(creux, QPoint(W - 1, H - 1 - (W - 1 - m) - decalage));
    }
    peintre.end();
    coche_ = QPixmap::fromImage(image);
    PicSel->setPixmap(coche_);
    // The label only holds the tick image; it stays hidden.
    PicSel->setGeometry(QRect(RectanglePixels(RectangleTwips{2640, 120, 0, 0}, *this).topLeft(), QSize(W, H)));
}

TradChoixLangue& TypeCompoEditTrad::ChoixLangue()
{
    // Rebuilt when missing or once it reports itself unloaded.
    if (!choixLangue_ || choixLangue_->Decharge())
        choixLangue_ = std::make_unique<TradChoixLangue>(services_.Etat.Langue, services_.Etat.Espace.EspaceTravail, this);
    return *choixLangue_;
}

QString TypeCompoEditTrad::DemanderLangue()
{
    TradChoixLangue& question = ChoixLangue();
    services_.Afficheur.Afficher(question);
    // Gives the chooser's tag; an empty tag means no language was chosen.
    return question.Tag;
}

void TypeCompoEditTrad::Show1()
{
    Charger();
    const QString langue = DemanderLangue();
    // Nothing is shown when no language was chosen or the library is empty.
    if (langue.isEmpty() || edites_.empty())
        return;
    // Both pages start from the same language. It can later be changed page by page.
    DepartCategFR = DepartIDFR = langue == "FR";
    LegendesDirections();
    Choix[0]->setChecked(true);
    Cadre[0]->show();
    Cadre[1]->hide();
    RemplirGrilleCateg();
    services_.Afficheur.Afficher(*this);
}

void TypeCompoEditTrad::BoutonOK_Click() { Masquer({}); }

void TypeCompoEditTrad::BoutonLangue_Click()
{
    const QString langue = DemanderLangue();
    if (langue.isEmpty())
        return;
    // Only the page on view changes its starting language and is refilled.
    if (!Cadre[0]->isHidden()) {
        DepartCategFR = langue == "FR";
        RemplirGrilleCateg();
    } else {
        DepartIDFR = langue == "FR";
        LegendesDirections();
        RemplirGrilleID();
    }
}

void TypeCompoEditTrad::AfficherPage(int Index)
{
    for (int i = 0; i < 2; ++i) {
        // Index is 1-based: the chosen page shows and its button is bold; the other page hides.
        const bool choisie = i + 1 == Index;
        Cadre[i]->setVisible(choisie);
        QFont police = Choix[i]->font();
        police.setBold(choisie);
        Choix[i]->setFont(police);
    }
    Choix[Index - 1]->setChecked(true);
}

void TypeCompoEditTrad::Choix_Click(int Index)
{
    AfficherPage(Index);
    if (Index == 1) {
        GrilleCateg->setFocus();
        return;
    }
    // The ID grid is refilled only while ChoixCateg_Tag is empty, which TraduireCateg_Click
    // ensures after applying category translations.
    if (ChoixCateg_Tag.isEmpty())
        RemplirGrilleID();
    GrilleID->setFocus();
}

void TypeCompoEditTrad::EcrireEntetes(GrilleTraduction& grille, bool departFR)
{
    grille.SetTextMatrix(0, 0, "R");
    grille.SetTextMatrix(0, 1, Mot(departFR ? DepartFR : DepartEN));
    grille.SetTextMatrix(0, 2, Mot(departFR ? TraductionEN : TraductionFR));
}

void TypeCompoEditTrad::BasculerCoche(GrilleTraduction& grille, int ligne)
{
    // A cell with a picture loses it; an empty one gets the tick.
    grille.SetCellPicture(ligne, 0, grille.CellPicture(ligne, 0) ? QPixmap() : coche_);
}

void TypeCompoEditTrad::InverserCoches(GrilleTraduction& grille)
{
    const int courante = grille.Row();
    const int haut = grille.TopRow();
    // Row 0 is the header, so only data rows toggle. The current row and the scroll position read
    // before are then put back.
    for (int ligne = 1; ligne < grille.Rows(); ++ligne)
        BasculerCoche(grille, ligne);
    grille.SetRow(courante);
    grille.SetTopRow(haut);
}

void TypeCompoEditTrad::SignalerTitre(GrilleTraduction& grille, int ligne, int colonne)
{
    // Only the tick column's header cell sets the grid's tooltip; moving elsewhere leaves it as it
    // was.
    if (ligne == 0 && colonne == 0)
        grille.setToolTip(Mot(CleMessage{"TypeCompoEditTrad", "GrilleTTT"}));
}

void TypeCompoEditTrad::RemplirGrilleCateg()
{
    GrilleCateg->hide();
    // The grid is hidden and events processed so the refill is not drawn row by row.
    QCoreApplication::processEvents();
    GrilleCateg->Vider();
    EcrireEntetes(*GrilleCateg, DepartCategFR);
    const auto lignes = CategoriesATraduire(edites_, services_.Etat.Circuit.Liste_TypeCompo, DepartCategFR);
    // One row per category to translate, plus the header.
    GrilleCateg->SetRows(static_cast<int>(lignes.size()) + 1);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const int ligne = static_cast<int>(i) + 1;
        GrilleCateg->SetTextMatrix(ligne, 1, QString::fromStdString(lignes[i].source));
        GrilleCateg->SetTextMatrix(ligne, 2, QString::fromStdString(lignes[i].traduction));
        if (lignes[i].cochee)
            GrilleCateg->SetCellPicture(ligne, 0, coche_);
        // Names are aligned left only when starting from French.
        if (DepartCategFR) {
            GrilleCateg->AlignerAGauche(ligne, 1);
            GrilleCateg->AlignerAGauche(ligne, 2);
        }
    }
    GrilleCateg->show();
    GrilleCateg->SetCellule(1, 0);
    GrilleCateg->SetTopRow(1);
    AfficherCategCourante();
}

void TypeCompoEditTrad::AfficherCategCourante()
{
    const int colonne = GrilleCateg->Col();
    const int ligne = GrilleCateg->Row();
    TexteCateg->setText(GrilleCateg->TextMatrix(ligne, 2));
    LabelTrad->setText(Mot(CleMessage{"TypeCompoEditTrad", "LabelTrad1"}) + GrilleCateg->TextMatrix(ligne, 1) +
                       Mot(CleMessage{"TypeCompoEditTrad", "LabelTrad2"}));
    // When the row has no translation yet, the box offers the starting name, selected and pink, as
    // a pending translation.
    if (!TexteCateg->text().isEmpty()) {
        TexteCateg->setStyleSheet(FondBlanc);
    } else {
        TexteCateg->setText(GrilleCateg->TextMatrix(ligne, 1));
        TexteCateg->selectAll();
        TexteCateg->setStyleSheet(FondEnAttente);
    }
    // The column read at the start is put back after the box has been filled.
    GrilleCateg->SetCol(colonne);
}

void TypeCompoEditTrad::GrilleCateg_KeyPress(int KeyAscii)
{
    const bool donnees = GrilleCateg->Row() >= 1;
    // Space or Enter on the tick column toggles the current data row. Any key on a data row
    // refreshes the box.
    if ((KeyAscii == ToucheEspace || KeyAscii == ToucheEntree) && donnees && GrilleCateg->Col() == 0)
        BasculerCoche(*GrilleCateg, GrilleCateg->Row());
    if (donnees)
        AfficherCategCourante();
}

void TypeCompoEditTrad::GrilleCateg_MouseUp(Qt::MouseButton bouton, int ligne)
{
    if (bouton != Qt::LeftButton)
        return;
    // In the tick column, a click on the header inverts every tick. A click on a data row toggles
    // the current row before the row change below.
    if (GrilleCateg->Col() == 0) {
        if (ligne == 0)
            InverserCoches(*GrilleCateg);
        else if (GrilleCateg->Row() >= 1)
            BasculerCoche(*GrilleCateg, GrilleCateg->Row());
    }
    if (ligne >= 1) {
        GrilleCateg->SetRow(ligne);
        AfficherCategCourante();
    }
}

void TypeCompoEditTrad::GrilleCateg_MouseMove(int ligne, int colonne) { SignalerTitre(*GrilleCateg, ligne, colonne); }

void TypeCompoEditTrad::GrilleCateg_LostFocus() { AfficherCategCourante(); }

bool TypeCompoEditTrad::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == TexteCateg && evenement->type() == QEvent::KeyPress) {
        const QString texte = static_cast<QKeyEvent*>(evenement)->text();
        if (!texte.isEmpty())
            TexteCateg_KeyPress(texte.at(0).unicode());
    }
    return DialogueDechargeable::eventFilter(objet, evenement);
}

void TypeCompoEditTrad::TexteCateg_KeyPress(int KeyAscii)
{
    // Any key marks the box as pending. Enter puts its text in column 2 of the current data row
    // and ticks that row; on the header row nothing is written.
    TexteCateg->setStyleSheet(FondEnAttente);
    if (KeyAscii != ToucheEntree)
        return;
    TexteCateg->setStyleSheet(FondBlanc);
    const int ligne = GrilleCateg->Row();
    if (ligne < 1)
        return;
    GrilleCateg->SetTextMatrix(ligne, 2, TexteCateg->text());
    GrilleCateg->SetCellPicture(ligne, 0, coche_);
}

std::vector<LigneTraduction> TypeCompoEditTrad::LignesGrilleCateg() const
{
    std::vector<LigneTraduction> lignes;
    for (int ligne = 1; ligne < GrilleCateg->Rows(); ++ligne)
        lignes.push_back({GrilleCateg->TextMatrix(ligne, 1).toStdString(), GrilleCateg->TextMatrix(ligne, 2).toStdString(),
                          GrilleCateg->CellPicture(ligne, 0)});
    return lignes;
}

void TypeCompoEditTrad::TraduireCateg_Click()
{
    // Category names may change now.
    ChoixCateg_Tag.clear();
    GrilleCateg->hide();
    QCoreApplication::processEvents();
    const auto lignes = LignesGrilleCateg();
    // When TraductionsIdentiques finds the translations identical, the user is asked. Only No
    // cancels, and the grid is shown again unchanged.
    if (TraductionsIdentiques(lignes) &&
        services_.Boite.Afficher(Mot(CleMessage{"TypeCompoEditTrad", "TradIdentiquesMsg"}).toStdString(),
                                 Mot(CleMessage{"TypeCompoEditTrad", "TradIdentiquesTitre"}).toStdString(),
                                 BoutonsMessage::OuiNonDefautNon) == ReponseMessage::Non) {
        GrilleCateg->show();
        return;
    }
    AppliquerTraductions(edites_, lignes, DepartCategFR);
    enregistrer_.setEnabled(true);
    RechDoublons();
    GrilleCateg->show();
}

void TypeCompoEditTrad::RechDoublons()
{
    // An empty report shows a plain OK message. Otherwise the report goes to a message window that
    // is built once and reused.
    const std::string rapport = RapportDoublons(edites_, Mot(CleMessage{"TypeCompoEditTrad", "Doublons"}).toStdString());
    if (rapport.empty()) {
        services_.Boite.Afficher("Traduction OK", "Tobrik", BoutonsMessage::OK);
        return;
    }
    if (!mess_)
        mess_ = std::make_unique<Mess>(services_.Etat.Langue, services_.Etat.Espace.EspaceTravail, this);
    mess_->DefinirTexte(rapport);
    services_.Afficheur.Afficher(*mess_);
}

/*
 * Asks for a new component type's ID and category, in French, English or both, and optionally
 * whether it is stretchable. Show1 lays out and shows only the fields the two flags call for, then
 * shows the dialog modally. The buttons hide it with a Tag that the caller reads. Each ID field
 * copies the other until the user types in it, which an event filter records as "*" in its Tag.
 * Choosing a category can fill in the other language's category from the edited types, then the
 * loaded ones. Closing the window resets every field through EtatInitial.
 */
#include "ui/typeeditor/TypeCompoEditNouv.h"

#include "core/common/CasseCp1252.h"
#include "core/common/RectangleTwips.h"
#include "core/language/Langue.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Design width of the window in twips, frame included.
constexpr double LargeurFenetre = 5805;
// Caption and frame of a fixed dialog, which the layouts' heights include.
constexpr double CadreHaut = 405;
constexpr double CadreLarge = 90;
constexpr double HauteurChamp = 315;
constexpr double LargeurColonne = 2175;
constexpr double LargeurUneLangue = 4455;
// Left of the labels.
constexpr double MargeGauche = 60;

// First type in list order whose category, French or alias, equals the name without case; null
// when none does.
const TypeCompo* PremierDeCategorie(const Liste<TypeCompo>& types, const std::string& categorie, bool anglaise)
{
    for (const auto& type : types)
        if (EgalSansCasse(anglaise ? type->Categ_Alias : type->Categ, categorie))
            return type.get();
    return nullptr;
}

} // namespace

TypeCompoEditNouv::TypeCompoEditNouv(const Langue& langue, const bool& nomsAlias, const RectangleTwips& espaceTravail,
                                     AfficheurModal& afficheur, const Liste<TypeCompo>& edites,
                                     const Liste<TypeCompo>& charges, QWidget* parent)
    : DialogueModal(parent), langue_(langue), nomsAlias_(nomsAlias), espaceTravail_(espaceTravail),
      afficheur_(afficheur), edites_(edites), charges_(charges)
{
    setObjectName("TypeCompoEditNouv");
    setWindowTitle("Nouveau type de composant");
    // A tool window with only a caption and a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreerControles();
    EtatInitial();
}

void TypeCompoEditNouv::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    PlacerFenetre(*this, 1, 0, 0, espaceTravail_);
}

// Converts a twips rectangle into this dialog's pixels.
void TypeCompoEditNouv::Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur)
{
    controle.setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
}

void TypeCompoEditNouv::CreerControles()
{
    auto etiquette = [this](const char* nom, const char* texte) {
        auto* label = CreerControle<QLabel>(this, nom, texte);
        return label;
    };
    Label1 = etiquette("Label1", "ID :");
    Label2 = etiquette("Label2", "Catégorie :");
    Label3 = etiquette("Label3", "Type :");
    Label4 = etiquette("Label4", "Français :");
    Label5 = etiquette("Label5", "Anglais :");
    Label4->setAlignment(Qt::AlignCenter);
    Label5->setAlignment(Qt::AlignCenter);
    TexteID = CreerControle<QLineEdit>(this, "TexteID");
    TexteID_Alias = CreerControle<QLineEdit>(this, "TexteID_Alias");
    ListeCateg = CreerControle<QComboBox>(this, "ListeCateg");
    ListeCateg_Alias = CreerControle<QComboBox>(this, "ListeCateg_Alias");
    // Editable without insertion: typed text stays in the edit field and is never added to the
    // entries.
    for (QComboBox* liste : {ListeCateg, ListeCateg_Alias}) {
        liste->setEditable(true);
        liste->setInsertPolicy(QComboBox::NoInsert);
        // A category is typed as the user types it: no completion from the
        // entries ("Transistor" must not become "Transistors").
        liste->setCompleter(nullptr);
        liste->setToolTip("Choisissez une catégorie ou saisissez-en une nouvelle.");
    }
    Traduire = CreerControle<QCheckBox>(this, "Traduire", "Essayer de traduire automatiquement la catégorie");
    Traduire->setToolTip("Lorsque vous choisissez une catégorie dans une liste déroulante, le logiciel cherche si elle "
                         "n'a pas déjà été traduite.");
    Option_NonEtirable = CreerControle<QRadioButton>(this, "Option_NonEtirable", "Composant classique");
    Option_Etirable = CreerControle<QRadioButton>(this, "Option_Etirable", "Composant étirable");
    Cmd_OK = CreerControle<QPushButton>(this, "Cmd_OK", "OK");
    Cmd_Annuler = CreerControle<QPushButton>(this, "Cmd_Annuler", "Annuler");
    Cmd_OK->setDefault(true);
    Cmd_OK->setAutoDefault(true);

    // Only the language headers and the check box have fixed places; Show1 places the rest
    // according to its flags.
    Placer(*Label4, 1260, 60, LargeurColonne, HauteurChamp);
    Placer(*Label5, 3540, 60, LargeurColonne, HauteurChamp);
    Placer(*Traduire, 1260, 1380, LargeurUneLangue, 375);

    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, [this] { Cmd_Annuler_Click(); });
    RelierControle(*TexteID, [this] { TexteID_Change(); });
    RelierControle(*TexteID_Alias, [this] { TexteID_Alias_Change(); });
    connect(ListeCateg, &QComboBox::activated, this, [this] { ListeCateg_Click(); });
    connect(ListeCateg_Alias, &QComboBox::activated, this, [this] { ListeCateg_Alias_Click(); });
    TexteID->installEventFilter(this);
    TexteID_Alias->installEventFilter(this);
}

void TypeCompoEditNouv::EtatInitial()
{
    Tag.clear();
    // Signals are blocked so that clearing one ID does not make the other follow or touch the
    // tags; the tags are reset just after.
    TexteID->blockSignals(true);
    TexteID_Alias->blockSignals(true);
    TexteID->clear();
    TexteID_Alias->clear();
    TexteID->blockSignals(false);
    TexteID_Alias->blockSignals(false);
    TexteID_Tag.clear();
    TexteID_Alias_Tag.clear();
    ListeCateg_Tag.clear();
    ListeCateg_Alias_Tag.clear();
    RemplirControle(*ListeCateg, {});
    RemplirControle(*ListeCateg_Alias, {});
    ListeCateg->setEditText({});
    ListeCateg_Alias->setEditText({});
    // Translation is on by default, and the type is not stretchable.
    Traduire->setChecked(true);
    Option_NonEtirable->setChecked(true);
}

void TypeCompoEditNouv::Show1(bool ProposerEtirable, bool BiLingue)
{
    Charger();
    Tag.clear();
    // Text still present from a previous use counts as the user's own, so the other ID field will
    // not overwrite it.
    TexteID_Tag = TexteID->text().isEmpty() ? QString() : QString("*");
    TexteID_Alias_Tag = TexteID_Alias->text().isEmpty() ? QString() : QString("*");

    // Vertical places in twips. The bilingual layout moves each row down, so the ID goes to 480
    // and the category to 960, clearing the headers at 60.
    const double hautID = BiLingue ? 480 : 120;
    const double hautCateg = BiLingue ? 960 : 600;
    const double hautLabel3 = BiLingue ? 2160 : 1260;
    const double hautEtirable = BiLingue ? 1980 : 1080;
    const double hautNonEtirable = BiLingue ? 2340 : 1440;
    double hautBoutons;
    // Window heights in twips, frame included; the stretchable choice adds a row of options before
    // the buttons.
    if (ProposerEtirable) {
        hautBoutons = BiLingue ? 2820 : 1920;
        hauteur_ = BiLingue ? 3915 : 3015;
    } else {
        hautBoutons = BiLingue ? 1980 : 1080;
        hauteur_ = BiLingue ? 3060 : 2175;
    }
    Placer(*Label1, MargeGauche, hautID, 1155, HauteurChamp);
    Placer(*Label2, MargeGauche, hautCateg, 1155, HauteurChamp);
    Placer(*Label3, MargeGauche, hautLabel3, 1155, HauteurChamp);
    Placer(*Option_Etirable, 1260, hautEtirable, LargeurUneLangue, HauteurChamp);
    Placer(*Option_NonEtirable, 1260, hautNonEtirable, LargeurUneLangue, HauteurChamp);
    Placer(*Cmd_OK, 1260, hautBoutons, LargeurColonne, 435);
    Placer(*Cmd_Annuler, 3540, hautBoutons, LargeurColonne, 435);

    // Single-language shows one pair: with nomsAlias_ set, only the English fields, at 1320 and
    // full width.
    const bool francais = BiLingue || !nomsAlias_;
    const bool anglais = BiLingue || nomsAlias_;
    if (BiLingue) {
        Placer(*TexteID, 1260, hautID, LargeurColonne, HauteurChamp);
        Placer(*ListeCateg, 1260, hautCateg, LargeurColonne, HauteurChamp);
        Placer(*TexteID_Alias, 3600, hautID, LargeurColonne, HauteurChamp);
        Placer(*ListeCateg_Alias, 3600, hautCateg, LargeurColonne, HauteurChamp);
    } else {
        Placer(*TexteID, 1260, hautID, LargeurUneLangue, HauteurChamp);
        Placer(*ListeCateg, 1260, hautCateg, LargeurUneLangue, HauteurChamp);
        Placer(*TexteID_Alias, 1320, hautID, LargeurUneLangue, HauteurChamp);
        Placer(*ListeCateg_Alias, 1320, hautCateg, LargeurUneLangue, HauteurChamp);
    }
    TexteID->setVisible(francais);
    ListeCateg->setVisible(francais);
    TexteID_Alias->setVisible(anglais);
    ListeCateg_Alias->setVisible(anglais);
    for (QWidget* controle : std::initializer_list<QWidget*>{Label3, Option_Etirable, Option_NonEtirable})
        controle->setVisible(ProposerEtirable);
    for (QWidget* controle : std::initializer_list<QWidget*>{Traduire, Label4, Label5})
        controle->setVisible(BiLingue);
    // The check box's caption, in the language loaded, may need more than
    // its column. The English fields stand 60 twips right of the French
    // ones, up to the design's frame: the window grows to keep the margin
    // of the labels' side after the rightmost control shown.
    ElargirDepuisConception(*Traduire, PixelsX(LargeurUneLangue, *this));
    // Right edge, in pixels, of the rightmost shown direct child.
    int droite = 0;
    for (const QWidget* controle : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!controle->isHidden())
            droite = std::max(droite, controle->geometry().right() + 1);
    // The width is the design width less the frame, or the rightmost control plus a 60-twip
    // margin, whichever is larger.
    setFixedSize(std::max(PixelsX(LargeurFenetre - CadreLarge, *this), droite + PixelsX(MargeGauche, *this)),
                 PixelsY(hauteur_ - CadreHaut, *this));

    setWindowTitle(QString::fromStdString(
        langue_.MessageLangue("TypeCompoEditNouv", ProposerEtirable ? "TitreNouveau" : "TitreModifier")));
    // Returns once the dialog is hidden; Tag then says OK or cancel.
    afficheur_.Afficher(*this);
}

void TypeCompoEditNouv::Cmd_OK_Click() { Masquer("OK"); }

void TypeCompoEditNouv::Cmd_Annuler_Click() { Masquer({}); }

void TypeCompoEditNouv::Suivre(QLineEdit& source, QString& tagSource, QLineEdit& suiveuse, const QString& tagSuiveuse)
{
    // The follower copies the source only while the user has not typed in it. For example, "R1"
    // typed in TexteID appears in TexteID_Alias while that field's Tag is empty.
    if (tagSuiveuse.isEmpty())
        ReglerControle(suiveuse, source.text());
    // Emptying a field clears its Tag, so it follows the other one again.
    if (source.text().isEmpty())
        tagSource.clear();
}

void TypeCompoEditNouv::TexteID_Change() { Suivre(*TexteID, TexteID_Tag, *TexteID_Alias, TexteID_Alias_Tag); }

void TypeCompoEditNouv::TexteID_Alias_Change() { Suivre(*TexteID_Alias, TexteID_Alias_Tag, *TexteID, TexteID_Tag); }

bool TypeCompoEditNouv::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only key presses matter; every event still goes on to the base filter below.
    if (evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // A key that types a character, Backspace included, makes the text
        // the user's own before it changes it.
        if (!touche->text().isEmpty() || touche->key() == Qt::Key_Backspace) {
            if (objet == TexteID)
                TexteID_Tag = "*";
            else if (objet == TexteID_Alias)
                TexteID_Alias_Tag = "*";
        }
    }
    return DialogueModal::eventFilter(objet, evenement);
}

void TypeCompoEditNouv::TraduireCategorie(QComboBox& source, QComboBox& cible, QString& tagCible, bool versAnglais)
{
    // Each list's Tag guards the other's handler while it writes.
    const QString& tagSource = &source == ListeCateg ? ListeCateg_Tag : ListeCateg_Alias_Tag;
    // Nothing happens while this list is being written by the other one, with no chosen entry, or
    // when translation is off or hidden, as in one-language mode.
    if (!tagSource.isEmpty() || source.currentIndex() < 0 || !Traduire->isChecked() || Traduire->isHidden())
        return;
    // The target's Tag stays "*" only while it is written, so its handler returns early during
    // that time.
    tagCible = "*";
    const std::string choisie = source.currentText().toStdString();
    // The source holds English categories when translating toward French.
    const bool categorieAnglaise = !versAnglais;
    const TypeCompo* type = PremierDeCategorie(edites_, choisie, categorieAnglaise);
    if (!type)
        type = PremierDeCategorie(charges_, choisie, categorieAnglaise);
    // With no known type, the target keeps its text.
    if (type)
        cible.setEditText(QString::fromStdString(versAnglais ? type->Categ_Alias : type->Categ));
    tagCible.clear();
}

void TypeCompoEditNouv::ListeCateg_Click() { TraduireCategorie(*ListeCateg, *ListeCateg_Alias, ListeCateg_Alias_Tag, true); }

void TypeCompoEditNouv::ListeCateg_Alias_Click()
{
    TraduireCategorie(*ListeCateg_Alias, *ListeCateg, ListeCateg_Tag, false);
}

void TypeCompoEditNouv::closeEvent(QCloseEvent* evenement)
{
    // The close box unloads the dialog: the next use starts afresh.
    evenement->accept();
    EtatInitial();
    Masquer({});
}

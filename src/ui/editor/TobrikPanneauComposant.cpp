/*
 * Builds and runs the component panel held in OptionsMode[2]: reference, value, face and angle
 * fields, a read-only pad coefficient, and a category list that feeds a type list. Choosing a
 * category refills the type list; choosing a type hands the matching type to the placement, whose
 * answer decides whether the angle box or Label5 shows. Refills done by code clear
 * AUT_MC_ListeCateg_Click and AUT_MC_ListeID_Click, so the row-changed handlers do nothing until
 * the flags are set again. Pointer moves over the lists start the preview of the chosen type, and
 * activity in the text fields stops it. LirePanneauComposant and EcrirePanneauComposant carry the
 * fields' values to and from placement.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/CasseCp1252.h"
#include "core/editor/DispositionTobrik.h"
#include "core/editor/ListesPanneauComposant.h"
#include "core/editor/ListesTypes.h"
#include "core/editor/TexteCoefPast.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"
#include "ui/editor/ChoixCoefPast.h"
#include "ui/editor/PanneauxPrev.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// The four faces of a component, after the translated word "Face".
constexpr const char* SuffixesFaces[] = {" 1 (CU1 & CU2)", " 2 (CU1 & CU2)", " 1 cms (CU2)", " 2 cms (CU1)"};

// The std::string is read as UTF-8.
QString Qt8(const std::string& texte) { return QString::fromStdString(texte); }

std::string Texte(const QLineEdit& boite) { return boite.text().toStdString(); }

// Returns an empty string when the list has no current item, as in an empty list.
std::string TexteSelection(const QListWidget& liste)
{
    const QListWidgetItem* item = liste.currentItem();
    return item ? item->text().toStdString() : std::string();
}

// Leaves an empty list without a current row.
void SelectionnerPremier(QListWidget& liste)
{
    if (liste.count() > 0)
        liste.setCurrentRow(0);
}

// The width the list needs to show each text whole: the widest text with
// the margins its items keep around it, the list's frame and room for its
// vertical scroll bar.
int LargeurPourEntrees(const QListWidget& liste, const std::vector<std::string>& textes)
{
    const QFontMetricsF mesures(liste.font());
    double texte = 0;
    for (const std::string& t : textes)
        texte = std::max(texte, mesures.horizontalAdvance(QString::fromStdString(t)));
    const QStyle& style = *liste.style();
    // Each item's side margin is the focus-frame margin plus one pixel. For example, a 120.4 px
    // text with a margin of 3, a frame of 1 and a 16 px scroll bar gives 121 + 6 + 2 + 16 = 145.
    const int margeItem = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
    return static_cast<int>(std::ceil(texte)) + 2 * margeItem + 2 * liste.frameWidth() +
           style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
}

} // namespace

void Tobrik::CreerPanneauComposant()
{
    // Index 2 of OptionsMode is the component panel, the same panel whose lists OptionsMode_Resize
    // sizes.
    QFrame& panneau = *OptionsMode[2];
    // Starts with the initial text that TextesInitiauxADJ later compares against, so a box the
    // user has not edited follows the language.
    MC_Ref = CreerControle<QLineEdit>(&panneau, "MC_Ref", Qt8(texteInitialRef_));
    MC_Ref->setToolTip("Vous pouvez donner un nom au composant");
    MC_Valeur = CreerControle<QLineEdit>(&panneau, "MC_Valeur", Qt8(texteInitialValeur_));
    MC_Valeur->setToolTip("Vous pouvez donner une valeur au composant");
    MC_Face = CreerControle<QComboBox>(&panneau, "MC_Face");
    // Its longest entry shows whole, in whatever language fills it: the
    // panels are laid out as wide as it needs.
    MC_Face->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    MC_Angle = CreerControle<QLineEdit>(&panneau, "MC_Angle", "0");
    MC_Angle->setToolTip("Angle d'orientation du composant (0 à 360)");
    // Stays hidden until MC_ListeID_Click picks a stretchable type; it then takes the angle box's
    // place.
    Label5 = CreerControle<QLabel>(&panneau, "Label5", "E T I R A B L E");
    Label5->setAlignment(Qt::AlignCenter);
    Label5->hide();
    Label7 = CreerControle<QLabel>(&panneau, "Label7", "Pastilles :");
    MC_CoefPast = CreerControle<QLineEdit>(&panneau, "MC_CoefPast");
    // Read-only: the value changes only through the popup opened on mouse release, and it is kept
    // in MC_CoefPastTag.
    MC_CoefPast->setReadOnly(true);
    MC_CoefPast->setToolTip("Coefficient pour ajuster la taille des pastilles du composant en cours.");
    MC_ListeCateg = CreerControle<QListWidget>(&panneau, "MC_ListeCateg");
    MC_ListeCateg->setToolTip("Catégories de composants");
    MC_ListeID = CreerControle<QListWidget>(&panneau, "MC_ListeID");
    MC_ListeID->setToolTip("Liste des composants contenus dans la catégorie sélectionnée");
    // Shows the starting coefficient already held in MC_CoefPastTag.
    MC_CoefPastADJ(MC_CoefPastTag);

    // Top to bottom; the two lists share the height the fields leave.
    auto* colonne = new QVBoxLayout(&panneau);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(3);
    for (QWidget* controle : {static_cast<QWidget*>(MC_Ref), static_cast<QWidget*>(MC_Valeur),
                              static_cast<QWidget*>(MC_Face), static_cast<QWidget*>(MC_Angle),
                              static_cast<QWidget*>(Label5)})
        colonne->addWidget(controle);
    auto* ligneCoef = new QHBoxLayout;
    ligneCoef->addWidget(Label7);
    ligneCoef->addWidget(MC_CoefPast, 1);
    colonne->addLayout(ligneCoef);
    // The two lists get equal stretch factors, although OptionsMode_Resize then fixes both
    // heights.
    colonne->addWidget(MC_ListeCateg, 1);
    colonne->addWidget(MC_ListeID, 1);

    // Both handlers return at once while their AUT flags are false, so refills done by code do not
    // choose a type.
    connect(MC_ListeCateg, &QListWidget::currentRowChanged, this, [this] { MC_ListeCateg_Click(); });
    connect(MC_ListeID, &QListWidget::currentRowChanged, this, [this] { MC_ListeID_Click(); });
    connect(MC_Face, &QComboBox::currentIndexChanged, this, [this] { Prev->ArreterPrev(); });

    const auto arreter = [this](QEvent&) { Prev->ArreterPrev(); };
    // The pointer is read from TypeCompoChoisi at each event, so the preview follows later
    // choices.
    const auto demarrer = [this](QEvent&) { Prev->DemarrerPrev(Aiguillage.Placer.Placement.TypeCompoChoisi.get()); };
    for (QListWidget* liste : {MC_ListeCateg, MC_ListeID}) {
        // Without mouse tracking, the viewport sends MouseMove events only while a button is held.
        liste->viewport()->setMouseTracking(true);
        FiltreEvenement::Installer(*liste->viewport(), QEvent::MouseMove, demarrer);
    }
    for (QLineEdit* boite : {MC_Angle, MC_Ref, MC_Valeur}) {
        boite->setMouseTracking(true);
        FiltreEvenement::Installer(*boite, QEvent::MouseMove, arreter);
    }
    // A press in the angle box also stops the preview; the reference and value boxes stop it when
    // they take focus.
    FiltreEvenement::Installer(*MC_Angle, QEvent::MouseButtonPress, arreter);
    for (QLineEdit* boite : {MC_Ref, MC_Valeur})
        FiltreEvenement::Installer(*boite, QEvent::FocusIn, [this, boite](QEvent&) {
            Prev->ArreterPrev();
            // After the focus has settled, or a click would place the caret.
            QMetaObject::invokeMethod(boite, &QLineEdit::selectAll, Qt::QueuedConnection);
        });
    FiltreEvenement::Installer(*MC_CoefPast, QEvent::MouseButtonRelease, [this](QEvent& evenement) {
        // position() is relative to MC_CoefPast; ChoisirCoefPast maps it to the screen.
        MC_CoefPast_MouseUp(static_cast<QMouseEvent&>(evenement).position());
    });
    // Every option panel gets a resize filter that passes its own index, but OptionsMode_Resize
    // ignores the index and always sizes the component lists.
    for (std::size_t i = 0; i < OptionsMode.size(); ++i)
        FiltreEvenement::Installer(*OptionsMode[i], QEvent::Resize,
                                   [this, i](QEvent&) { OptionsMode_Resize(static_cast<int>(i)); });
}

void Tobrik::OptionsMode_Resize(int)
{
    // The fields above keep their places in the panel's column; the lists take
    // the heights, and so the places, that the panel's height gives them.
    const ListesPanneauComposant listes = DisposerListesComposant(TwipsY(OptionsMode[2]->height(), *this));
    // Clamped at zero so that a very small panel never hands setFixedHeight a negative height;
    // both lists get the same height.
    const int hauteur = std::max(0, PixelsY(listes.Hauteur, *this));
    MC_ListeCateg->setFixedHeight(hauteur);
    MC_ListeID->setFixedHeight(hauteur);
}

void Tobrik::LargeurListesComposantADJ()
{
    // A name longer than twice the panel's design width keeps the list's
    // scroll bar rather than take the board picture's room.
    const int plafond = PixelsX(2 * DispositionConception().OptionsMode.Width, *this);
    const Liste<TypeCompo>& types = etat_.Circuit.Liste_TypeCompo;
    // Each list's minimum width is what its longest name needs, up to the cap: a list needing 260
    // px under a 200 px cap gets 200 and scrolls.
    MC_ListeCateg->setMinimumWidth(
        std::min(plafond, LargeurPourEntrees(*MC_ListeCateg, CategoriesTypes(types, etat_.NomsAlias))));
    MC_ListeID->setMinimumWidth(std::min(plafond, LargeurPourEntrees(*MC_ListeID, NomsTypes(types, etat_.NomsAlias))));
}

void Tobrik::RemplirFaces(QComboBox& liste)
{
    // Keeps the chosen face across a language change: the index is read first, -1 from an empty
    // combo becomes 0, and the index is restored on the four refilled entries.
    const int index = std::max(0, liste.currentIndex());
    liste.clear();
    for (const char* suffixe : SuffixesFaces)
        liste.addItem(Qt8(MotFace + suffixe));
    liste.setCurrentIndex(index);
}

// Adds only categories not yet listed, comparing without case through CleSansCasse, so existing
// entries keep their rows and a library that repeats a category adds nothing.
void Tobrik::RemplirListeCateg(bool remplirTypes)
{
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    std::unordered_set<std::u32string> listees;
    for (int i = 0; i < MC_ListeCateg->count(); ++i)
        listees.insert(CleSansCasse(MC_ListeCateg->item(i)->text().toStdString()));
    for (const std::string& categorie : CategoriesTypes(etat_.Circuit.Liste_TypeCompo, etat_.NomsAlias))
        if (listees.insert(CleSansCasse(categorie)).second)
            MC_ListeCateg->addItem(Qt8(categorie));
    // remplirTypes decides whether selecting the first category refills the type list.
    AUT_MC_ListeCateg_Click = remplirTypes;
    // A category already selected (by a library added before) still fills
    // the type list.
    const bool dejaChoisie = MC_ListeCateg->currentRow() == 0;
    SelectionnerPremier(*MC_ListeCateg);
    if (dejaChoisie)
        MC_ListeCateg_Click();
    // The type is selected while AUT_MC_ListeID_Click is still false, so no type is handed to
    // placement here.
    SelectionnerPremier(*MC_ListeID);
    AUT_MC_ListeCateg_Click = true;
    AUT_MC_ListeID_Click = true;
    // The panels take the width that the new names need: measured here,
    // where the names change, not at every resizing of the window.
    LargeurListesComposantADJ();
    Form_Resize();
}

void Tobrik::TextesInitiauxADJ()
{
    // Replaces a box's text only while it still shows the previous initial text: an untouched box
    // switches language, while a typed reference stays. The stored initial text is updated either
    // way.
    const auto suivre = [this](QLineEdit& boite, std::string& initial, const CleMessage& cle) {
        std::string traduit = etat_.Langue.MessageLangue(cle);
        if (Texte(boite) == initial)
            boite.setText(Qt8(traduit));
        initial = std::move(traduit);
    };
    suivre(*MC_Ref, texteInitialRef_, CleMessage{"Tobrik", "MC_RefInitial"});
    suivre(*MC_Valeur, texteInitialValeur_, CleMessage{"Tobrik", "MC_ValeurInitial"});
}

void Tobrik::MC_ListeCateg_Click()
{
    if (!AUT_MC_ListeCateg_Click)
        return;
    // Fills the list with the selected category's types, using the current naming; with no
    // selection, an empty name is passed.
    MC_ListeID->clear();
    for (const std::string& nom :
         TypesDeCategorie(etat_.Circuit.Liste_TypeCompo, TexteSelection(*MC_ListeCateg), etat_.NomsAlias))
        MC_ListeID->addItem(Qt8(nom));
    // Selecting the first type triggers MC_ListeID_Click through currentRowChanged whenever the
    // flag allows it.
    SelectionnerPremier(*MC_ListeID);
}

void Tobrik::MC_ListeID_Click()
{
    if (!AUT_MC_ListeID_Click)
        return;
    PlacementComposant& placement = Aiguillage.Placer.Placement;
    // ChoisirType takes the type found from both selections and returns whether it is stretchable.
    const bool etirable = placement.ChoisirType(TrouverTypeChoisi(etat_.Circuit.Liste_TypeCompo,
                                                                  TexteSelection(*MC_ListeCateg),
                                                                  TexteSelection(*MC_ListeID), etat_.NomsAlias),
                                                Aiguillage.Souris);
    // Only a preview that is already running is restarted, now with the new type; the flag is
    // cleared before DemarrerPrev.
    if (Prev->PrevDemarree) {
        Prev->PrevDemarree = false;
        Prev->DemarrerPrev(placement.TypeCompoChoisi.get());
    }
    MC_Angle->setVisible(!etirable);
    Label5->setVisible(etirable);
}

int16_t Tobrik::ChoisirCoefPast(const QLineEdit& boite, QPointF position, int16_t ancien)
{
    // The popup is created on first use and reused afterwards.
    if (!choixCoefPast_)
        choixCoefPast_ = std::make_unique<ChoixCoefPast>(etat_.Langue, etat_.Vue, afficheur_, this);
    // The popup opens centred on the pointer.
    const QPoint ecran = boite.mapToGlobal(position.toPoint());
    // Screen position in twips, the unit that Msg_CoefPast takes.
    float x = static_cast<float>(TwipsX(ecran.x(), *this));
    float y = static_cast<float>(TwipsY(ecran.y(), *this));
    // Returns the coefficient that Msg_CoefPast gives back, starting from ancien.
    return choixCoefPast_->Msg_CoefPast(ancien, x, y);
}

void Tobrik::MC_CoefPast_MouseUp(QPointF position)
{
    MC_CoefPastADJ(ChoisirCoefPast(*MC_CoefPast, position, MC_CoefPastTag));
}

void Tobrik::MC_CoefPastADJ(int16_t coefficient)
{
    // The tag holds the value; the text only displays it, formatted with SeparateurDecimal().
    MC_CoefPastTag = coefficient;
    MC_CoefPast->setText(Qt8(TexteCoefPast(coefficient, SeparateurDecimal())));
}

PanneauComposant Tobrik::LirePanneauComposant() const
{
    // A face index of -1 from an empty combo reads as 0; the coefficient comes from the tag, not
    // from the text.
    return PanneauComposant{Texte(*MC_Ref), Texte(*MC_Valeur), Texte(*MC_Angle),
                            static_cast<int16_t>(std::max(0, MC_Face->currentIndex())), MC_CoefPastTag};
}

void Tobrik::EcrirePanneauComposant(const PanneauComposant& panneau)
{
    // Only what placing writes back: a turn's angle, the next reference.
    if (Texte(*MC_Angle) != panneau.MC_Angle)
        MC_Angle->setText(Qt8(panneau.MC_Angle));
    if (Texte(*MC_Ref) != panneau.MC_Ref)
        MC_Ref->setText(Qt8(panneau.MC_Ref));
}

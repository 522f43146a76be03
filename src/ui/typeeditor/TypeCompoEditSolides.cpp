/*
 * Edits the 3D solids of the current component type. It builds a row of step buttons and routes
 * each key typed in the seven solid fields to ChampSolide_KeyPress. Any key turns a field pink;
 * Enter applies it through AppliquerChampSolide, which asks the solid rules for a changed solid. A
 * refusal puts back the field's stored text; an accepted change rewrites the fields it altered.
 * Segments (Typ 5) move both ends together and are put back whole if either end is refused. The
 * shape and colour samples open their choosers on a mouse press.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/NombresSaisis.h"
#include "core/language/Couleur.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/PanneauSolide.h"
#include "core/typeeditor/ReglesPastille.h"
#include "core/typeeditor/ReglesSolide.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/CreerControle.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/typeeditor/ChoixCouleur.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace {

const QString FondEdite = "background-color: rgb(255, 204, 204)";
const QString FondApplique = "background-color: white";

// The swatches of the 3D colour chooser (R, G, B).
constexpr std::array<std::array<int, 3>, 20> NuancesSolide{{
    {0, 0, 0},       {51, 51, 51},    {102, 102, 102}, {153, 153, 153}, {204, 204, 204},
    {255, 255, 255}, {255, 0, 0},     {255, 204, 204}, {170, 51, 0},    {255, 136, 0},
    {255, 255, 0},   {0, 255, 0},     {0, 153, 0},     {0, 170, 255},   {0, 0, 255},
    {102, 102, 255}, {204, 204, 255}, {170, 0, 255},   {255, 0, 255},   {255, 153, 255},
}};

std::string Texte(const QLineEdit& champ) { return champ.text().toStdString(); }

// The field's enumerator modulo 3: the three position fields and the three size fields after them
// share axes 0 to 2, so a value of 4 gives axis 1.
AxeSolide AxeDe(TypeCompoEdit::ChampSolide champ)
{
    return static_cast<AxeSolide>(static_cast<int>(champ) % 3);
}

} // namespace

void TypeCompoEdit::CreerCommandesSolide(QWidget& zone)
{
    struct Bouton {
        QPushButton* TypeCompoEdit::*membre;
        const char* nom;
        const char* texte;
        const char* info;
        double gauche, largeur;
        void (TypeCompoEdit::*clic)();
    };
    // One row between the list and the fields: the steps, then New and Delete
    // where the pad area has them.
    const Bouton boutons[] = {
        {&TypeCompoEdit::CD_Solide_Bouger_XMoins, "CD_Solide_Bouger_XMoins", "\u25c4 X", "X -", 60, 615,
         &TypeCompoEdit::CD_Solide_Bouger_XMoins_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_XPlus, "CD_Solide_Bouger_XPlus", "X \u25ba", "X +", 675, 615,
         &TypeCompoEdit::CD_Solide_Bouger_XPlus_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_YMoins, "CD_Solide_Bouger_YMoins", "\u25bc Y", "Y -", 1350, 615,
         &TypeCompoEdit::CD_Solide_Bouger_YMoins_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_YPlus, "CD_Solide_Bouger_YPlus", "\u25b2 Y", "Y +", 1965, 615,
         &TypeCompoEdit::CD_Solide_Bouger_YPlus_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_ZMoins, "CD_Solide_Bouger_ZMoins", "\u25bc Z", "Z -", 2640, 615,
         &TypeCompoEdit::CD_Solide_Bouger_ZMoins_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_ZPlus, "CD_Solide_Bouger_ZPlus", "\u25b2 Z", "Z +", 3255, 615,
         &TypeCompoEdit::CD_Solide_Bouger_ZPlus_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_AngleMoins, "CD_Solide_Bouger_AngleMoins", "\u21bb A", "Angle -", 3930,
         615, &TypeCompoEdit::CD_Solide_Bouger_AngleMoins_Click},
        {&TypeCompoEdit::CD_Solide_Bouger_AnglePLus, "CD_Solide_Bouger_AnglePLus", "\u21ba A", "Angle +", 4545, 615,
         &TypeCompoEdit::CD_Solide_Bouger_AnglePLus_Click},
        {&TypeCompoEdit::CD_Solide_Nouveau, "CD_Solide_Nouveau", "Nouveau", "Créé un nouveau solide", 5520, 1200,
         &TypeCompoEdit::CD_Solide_Nouveau_Click},
        {&TypeCompoEdit::CD_Solide_Supprimer, "CD_Solide_Supprimer", "Supprimer", "Supprime le solide en cours", 6780,
         1200, &TypeCompoEdit::CD_Solide_Supprimer_Click},
    };
    for (const Bouton& b : boutons) {
        auto* cd = CreerControle<QPushButton>(&zone, b.nom, b.texte);
        cd->setToolTip(b.info);
        // Every button sits on the same row, 5145 twips from the top and 315 high.
        Placer(*cd, b.gauche, 5145, b.largeur, 315);
        connect(cd, &QPushButton::clicked, this, [this, clic = b.clic] { (this->*clic)(); });
        this->*b.membre = cd;
    }
    // Each typed character reaches the handler before the field takes it.
    for (ChampSolide champ : {ChampSolide::X, ChampSolide::Y, ChampSolide::Z, ChampSolide::TX, ChampSolide::TY,
                              ChampSolide::TZ, ChampSolide::Angle})
        FiltreEvenement::Installer(ChampDe(champ), QEvent::KeyPress, [this, champ](QEvent& evenement) {
            const auto& touche = static_cast<QKeyEvent&>(evenement);
            // Return and keypad Enter both become 13. Keys with no text, such as arrows, are not
            // passed on, so they neither mark nor apply a field.
            const bool entree = touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter;
            if (entree || !touche.text().isEmpty())
                ChampSolide_KeyPress(champ, entree ? 13 : touche.text().at(0).unicode());
        });
    // A press on the shape image or the colour sample opens its chooser at once.
    FiltreEvenement::Installer(*Choix_STyp, QEvent::MouseButtonPress, [this](QEvent&) { Choix_STyp_Click(); });
    FiltreEvenement::Installer(*Choix_SCouleur3D, QEvent::MouseButtonPress,
                               [this](QEvent&) { Choix_SCouleur3D_Click(); });
}

QLineEdit& TypeCompoEdit::ChampDe(ChampSolide champ) const
{
    // The angle has its own field; the other enumerators index Choix_S directly.
    if (champ == ChampSolide::Angle)
        return *Choix_SAngle;
    return *Choix_S[static_cast<size_t>(champ)];
}

void TypeCompoEdit::ChampSolide_KeyPress(ChampSolide champ, int KeyAscii)
{
    SelRapide_Liste_LostFocus();
    QLineEdit& boite = ChampDe(champ);
    boite.setStyleSheet(FondEdite);
    if (KeyAscii != 13)
        return;
    AppliquerChampSolide(champ);
}

bool TypeCompoEdit::AppliquerChampSolide(ChampSolide champ)
{
    // Returns true only when a change was stored. The field turns white even when there is no
    // solid or the value is refused.
    QLineEdit& boite = ChampDe(champ);
    boite.setStyleSheet(FondApplique);
    Solide* solide = SolideCourant();
    if (!solide)
        return false;
    const std::string texte = Texte(boite);
    std::optional<Solide> change;
    switch (champ) {
    case ChampSolide::X:
    case ChampSolide::Y:
    case ChampSolide::Z: {
        const int16_t valeur = LireEntierBorne(texte);
        boite.setText(QString::number(valeur));
        change = PlacerSolide(*solide, AxeDe(champ), valeur);
        break;
    }
    case ChampSolide::TX:
    case ChampSolide::TY:
    case ChampSolide::TZ: {
        // The size reader depends on the solid, and the sizing rule also receives the Z field's
        // current text as the underside height.
        const int16_t valeur = LireTailleSolide(*solide, texte);
        boite.setText(QString::number(valeur));
        const int16_t dessous = LireEntierBorne(Texte(*Choix_S[2]));
        change = DimensionnerSolide(*solide, AxeDe(champ), valeur, dessous);
        if (change && solide->Typ == 3 && champ == ChampSolide::TY) {
            // The underside field applied again, as by its own Enter.
            Choix_S[2]->setText(QString::number(dessous));
            Choix_S[2]->setStyleSheet(FondApplique);
        }
        break;
    }
    case ChampSolide::Angle: {
        // The angle is never refused: the read value is stored as it stands.
        change = *solide;
        change->angle = LireAngle(texte);
        boite.setText(QString::number(change->angle));
        break;
    }
    }
    // On a refusal the field shows the stored value again and the solid keeps its old state.
    if (!change) {
        ReafficherChampSolide(champ);
        return false;
    }
    // This must run before the assignment, since it compares the solid's panel before and after
    // the change.
    MontrerChangementsSolide(*solide, *change, champ);
    *solide = *change;
    M_FichierEnregistrer->setEnabled(true);
    Ligne_Solide(*solide, Choix_Solide->currentRow());
    RedessinerAuto();
    return true;
}

// Rewrites the applied field and each other field whose displayed value differs between the two
// layouts. Fields that did not change keep any text typed there. The angle field is not part of
// Choix_S and is never touched here; if either layout fails, nothing is rewritten.
void TypeCompoEdit::MontrerChangementsSolide(const Solide& avant, const Solide& apres, ChampSolide applique)
{
    // A segment's fields are its end points, each applied on its own: a step
    // writes both ends before it applies either.
    if (apres.Typ == 5)
        return;
    const Langue& langue = services_.Etat.Langue;
    const auto panneauAvant = DisposerPanneauSolide(avant, langue, SeparateurDecimal());
    const auto panneauApres = DisposerPanneauSolide(apres, langue, SeparateurDecimal());
    if (!panneauAvant || !panneauApres)
        return;
    for (size_t i = 0; i < Choix_S.size(); ++i) {
        const std::string& valeur = panneauApres->Champs[i].Valeur;
        if (i == static_cast<size_t>(applique) || valeur != panneauAvant->Champs[i].Valeur)
            Choix_S[i]->setText(QString::fromStdString(valeur));
    }
}

// Writes the stored value back into one field: the angle as a number, the others from the solid's
// laid-out panel.
void TypeCompoEdit::ReafficherChampSolide(ChampSolide champ)
{
    const Solide* solide = SolideCourant();
    if (!solide)
        return;
    if (champ == ChampSolide::Angle) {
        Choix_SAngle->setText(QString::number(solide->angle));
        return;
    }
    if (const auto panneau = DisposerPanneauSolide(*solide, services_.Etat.Langue, SeparateurDecimal()))
        ChampDe(champ).setText(QString::fromStdString(panneau->Champs[static_cast<size_t>(champ)].Valeur));
}

void TypeCompoEdit::DeplacerSolide(AxeSolide axe, int pas)
{
    SelRapide_Liste_LostFocus();
    Solide* solide = SolideCourant();
    if (!solide)
        return;
    const auto position = static_cast<ChampSolide>(axe);
    // Any shape but a segment: step the position field's text by `pas`, then apply it as by Enter.
    if (solide->Typ != 5) {
        ChampDe(position).setText(QString::fromStdString(DeplacerPosition(Texte(ChampDe(position)), pas)));
        if (AppliquerChampSolide(position))
            M_FichierEnregistrer->setEnabled(true);
        return;
    }
    // Both ends move, or neither: a refused end puts the segment back.
    const auto bout = static_cast<ChampSolide>(static_cast<int>(axe) + 3);
    const Solide avant = *solide;
    // The Save state is kept so that a refused step does not leave the type marked as modified.
    const bool modifie = M_FichierEnregistrer->isEnabled();
    for (ChampSolide champ : {position, bout})
        ChampDe(champ).setText(QString::fromStdString(DeplacerPosition(Texte(ChampDe(champ)), pas)));
    for (ChampSolide champ : {position, bout}) {
        if (!AppliquerChampSolide(champ)) {
            *solide = avant;
            M_FichierEnregistrer->setEnabled(modifie);
            Ligne_Solide(*solide, Choix_Solide->currentRow());
            ReafficherChampSolide(position);
            ReafficherChampSolide(bout);
            return;
        }
    }
    M_FichierEnregistrer->setEnabled(true);
}

void TypeCompoEdit::CD_Solide_Bouger_XMoins_Click() { DeplacerSolide(AxeSolide::X, -50); }

void TypeCompoEdit::CD_Solide_Bouger_XPlus_Click() { DeplacerSolide(AxeSolide::X, 50); }

void TypeCompoEdit::CD_Solide_Bouger_YMoins_Click() { DeplacerSolide(AxeSolide::Y, -50); }

void TypeCompoEdit::CD_Solide_Bouger_YPlus_Click() { DeplacerSolide(AxeSolide::Y, 50); }

void TypeCompoEdit::CD_Solide_Bouger_ZMoins_Click() { DeplacerSolide(AxeSolide::Z, -50); }

void TypeCompoEdit::CD_Solide_Bouger_ZPlus_Click() { DeplacerSolide(AxeSolide::Z, 50); }

void TypeCompoEdit::TournerSolide(int16_t pas)
{
    SelRapide_Liste_LostFocus();
    if (!SolideCourant())
        return;
    // The new angle is computed from the field's text turned by `pas`, then applied; as angles are
    // never refused, Save is enabled every time.
    Choix_SAngle->setText(QString::number(LireAngleTourne(Texte(*Choix_SAngle), pas)));
    AppliquerChampSolide(ChampSolide::Angle);
    M_FichierEnregistrer->setEnabled(true);
}

void TypeCompoEdit::CD_Solide_Bouger_AngleMoins_Click() { TournerSolide(-15); }

void TypeCompoEdit::CD_Solide_Bouger_AnglePLus_Click() { TournerSolide(15); }

void TypeCompoEdit::CD_Solide_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    // A black 200-mil cube standing on the board at the type's origin.
    type->AddSolide(0, 0, 100, 200, 200, 200, 0, 0, 0);
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}

void TypeCompoEdit::CD_Solide_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    const int ligne = Choix_Solide->currentRow();
    // Row -1 (no selection) or a row beyond the list deletes nothing.
    if (!type || ligne < 0 || ligne >= static_cast<int>(type->Liste_Solide.size()))
        return;
    type->Liste_Solide.erase(type->Liste_Solide.begin() + ligne);
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}

void TypeCompoEdit::Choix_STyp_Click()
{
    SelRapide_Liste_LostFocus();
    Solide* solide = SolideCourant();
    if (!solide)
        return;
    // `false` asks for solid shapes; a negative result means no choice.
    const int typ = ChoixImg().Choisir(false, CoinChoixImg(*Choix_STyp));
    if (typ < 0)
        return;
    // The rules may refuse the new shape, and then the solid stays as it is.
    const auto change = ChangerPrimitive(*solide, static_cast<int16_t>(typ));
    if (!change)
        return;
    *solide = *change;
    Ligne_Solide(*solide, Choix_Solide->currentRow());
    Actu_Solide();
    M_FichierEnregistrer->setEnabled(true);
    RedessinerAuto();
}

ChoixCouleur& TypeCompoEdit::DialogueCouleur()
{
    // The colour dialog is built on first use and kept.
    if (!choixCouleur_)
        choixCouleur_ = std::make_unique<ChoixCouleur>(services_.Etat.Langue, services_.Etat.Espace.EspaceTravail, this);
    return *choixCouleur_;
}

void TypeCompoEdit::Choix_SCouleur3D_Click()
{
    SelRapide_Liste_LostFocus();
    Solide* solide = SolideCourant();
    if (!solide)
        return;
    ChoixCouleur& dialogue = DialogueCouleur();
    // Each swatch is packed as r + 256·g + 65536·b: {255, 136, 0} gives 255 + 34816 = 35071.
    for (size_t i = 0; i < NuancesSolide.size(); ++i) {
        const auto& [r, g, b] = NuancesSolide[i];
        dialogue.DefinirCouleurP(static_cast<int>(i), r + 256 * g + 65536 * b);
    }
    // Clearing the tag first means a stale "OK" from an earlier use cannot count as a
    // confirmation.
    dialogue.Tag.clear();
    // Starts from the last colour chosen here, or 0 when none has been chosen yet.
    dialogue.Preparer(static_cast<int32_t>(couleurSolide_.value_or(0)));
    services_.Afficheur.Afficher(dialogue);
    if (dialogue.Tag != "OK")
        return;
    // The sample keeps a colour read from a file as it stands until a slider
    // moves; what is stored is its remainder, counted upward from 0.
    constexpr int32_t Couleurs = 16777216;
    // Worked number: -1 gives (-1 + 16777216) % 16777216 = 16777215, so any int maps into 0 to
    // 16777215.
    const int32_t couleur = (dialogue.Couleur() % Couleurs + Couleurs) % Couleurs;
    couleurSolide_ = couleur;
    Choix_SCouleur3D->setStyleSheet(QString("background-color: rgb(%1, %2, %3)")
                                        .arg(ComposanteRouge(couleur))
                                        .arg(ComposanteVerte(couleur))
                                        .arg(ComposanteBleue(couleur)));
    // The tooltip gets the colour's name in the current language appended in brackets.
    Choix_SCouleur3D->setToolTip(
        QString::fromStdString(Mot("ChoixSCouleur3D.TTT") + " [" + NomCouleur(couleur, services_.Etat.Langue) + "]"));
    solide->Couleur3D = couleur;
    M_FichierEnregistrer->setEnabled(true);
}

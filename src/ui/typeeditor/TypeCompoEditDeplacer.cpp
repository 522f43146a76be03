/*
 * Creates the eight buttons that move or mirror the whole current type, and routes each of them
 * through ChangerTypeEntier with a plain function that applies one change to a TypeCompo. The
 * icons are drawn at run time. A table gives each button its member field, name, tooltip, icon,
 * place and handler, so one loop creates, places, connects and stores all eight the same way.
 * ChangerTypeEntier marks the library modified and refreshes the window only when a type is
 * current and the change function reports success.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/typeeditor/DeplacerTypeCompo.h"
#include "ui/common/CreerControle.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>

#include <initializer_list>

namespace {

// This is the step of every move button: 50 mil along one axis, negative for the minus buttons.
constexpr int Pas = 50;

// The buttons' directions, drawn on a 16-pixel square: triangles for X and Y,
// arrows for Z, double arrows for the two mirrors.
QIcon Icone(std::initializer_list<std::initializer_list<QPoint>> formes)
{
    // The icon is a transparent 16-pixel square with filled black polygons and no outline, so only
    // the shapes show.
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::black);
    for (const auto& forme : formes)
        peintre.drawPolygon(QPolygon(QList<QPoint>(forme)));
    return QIcon(image);
}

bool MoinsX(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::X, -Pas); }
bool PlusX(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::X, Pas); }
bool MoinsY(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::Y, -Pas); }
bool PlusY(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::Y, Pas); }
bool MoinsZ(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::Z, -Pas); }
bool PlusZ(TypeCompo& type) { return DeplacerTypeCompo(type, Axe::Z, Pas); }
// MiroirX passes Axe::Y and MiroirY passes Axe::X to InverserTypeCompo. Inverser uses the first
// and Inverser2 the second.
bool MiroirX(TypeCompo& type) { return InverserTypeCompo(type, Axe::Y); }
bool MiroirY(TypeCompo& type) { return InverserTypeCompo(type, Axe::X); }

} // namespace

void TypeCompoEdit::CreerBoutonsType(QWidget& zone)
{
    struct Bouton {
        QPushButton* TypeCompoEdit::*membre;
        const char* nom;
        const char* info;
        QIcon icone;
        double gauche, haut;
        void (TypeCompoEdit::*clic)();
    };
    // Each triangle points the way its button moves. For example, "gauche" has its tip at (4, 8)
    // and its base on x = 11.
    const QIcon gauche = Icone({{{11, 2}, {11, 14}, {4, 8}}});
    const QIcon droite = Icone({{{5, 2}, {5, 14}, {12, 8}}});
    const QIcon haut = Icone({{{2, 11}, {14, 11}, {8, 4}}});
    const QIcon bas = Icone({{{2, 5}, {14, 5}, {8, 12}}});
    // A Z arrow is a triangle head plus a rectangle shaft, so two polygons make up one icon.
    const QIcon flecheHaut = Icone({{{2, 8}, {14, 8}, {8, 1}}, {{6, 8}, {10, 8}, {10, 15}, {6, 15}}});
    const QIcon flecheBas = Icone({{{2, 8}, {14, 8}, {8, 15}}, {{6, 1}, {10, 1}, {10, 8}, {6, 8}}});
    const QIcon doubleVerticale =
        Icone({{{3, 6}, {13, 6}, {8, 0}}, {{3, 10}, {13, 10}, {8, 16}}, {{7, 6}, {9, 6}, {9, 10}, {7, 10}}});
    const QIcon doubleHorizontale =
        Icone({{{6, 3}, {6, 13}, {0, 8}}, {{10, 3}, {10, 13}, {16, 8}}, {{6, 7}, {10, 7}, {10, 9}, {6, 9}}});
    // Z and the mirrors at the left; X and Y as a cross at the right, clear of
    // the hidden Retourner.
    const Bouton boutons[] = {
        {&TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus, "CD_TypeCompo_Bouger_ZPlus", "Z +", flecheHaut, 5520, 540,
         &TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus_Click},
        {&TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins, "CD_TypeCompo_Bouger_ZMoins", "Z -", flecheBas, 5520, 1020,
         &TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins_Click},
        {&TypeCompoEdit::Inverser, "Inverser", "", doubleVerticale, 5970, 540, &TypeCompoEdit::Inverser_Click},
        {&TypeCompoEdit::Inverser2, "Inverser2", "", doubleHorizontale, 5970, 1020, &TypeCompoEdit::Inverser2_Click},
        {&TypeCompoEdit::CD_TypeCompo_Bouger_YMoins, "CD_TypeCompo_Bouger_YMoins", "Y -", haut, 7170, 540,
         &TypeCompoEdit::CD_TypeCompo_Bouger_YMoins_Click},
        {&TypeCompoEdit::CD_TypeCompo_Bouger_XMoins, "CD_TypeCompo_Bouger_XMoins", "X -", gauche, 6750, 1020,
         &TypeCompoEdit::CD_TypeCompo_Bouger_XMoins_Click},
        {&TypeCompoEdit::CD_TypeCompo_Bouger_YPlus, "CD_TypeCompo_Bouger_YPlus", "Y +", bas, 7170, 1020,
         &TypeCompoEdit::CD_TypeCompo_Bouger_YPlus_Click},
        {&TypeCompoEdit::CD_TypeCompo_Bouger_XPlus, "CD_TypeCompo_Bouger_XPlus", "X +", droite, 7590, 1020,
         &TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click},
    };
    for (const Bouton& b : boutons) {
        // Every button is created inside the given zone with its design name, then placed as a
        // 405-twip square.
        auto* cd = CreerControle<QPushButton>(&zone, b.nom);
        cd->setIcon(b.icone);
        cd->setToolTip(b.info);
        Placer(*cd, b.gauche, b.haut, 405, 405);
        // The handler's member pointer is captured by value, so each button calls its own method
        // after the loop has moved on.
        connect(cd, &QPushButton::clicked, this, [this, clic = b.clic] { (this->*clic)(); });
        // The new button is stored in the field named by the table, which is how the rest of the
        // class reaches it.
        this->*b.membre = cd;
    }
}

void TypeCompoEdit::ChangerTypeEntier(bool (*changement)(TypeCompo&))
{
    // The quick selection list is given its lost-focus handling before the type is changed.
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    // With no current type, or when the change function returns false, nothing is marked modified
    // or redrawn.
    if (!type || !changement(*type))
        return;
    // Enabling Save is what marks the library as having unsaved changes.
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}

// Each button maps to one fixed change: the X, Y and Z buttons step by ±Pas, and the two Inverser
// buttons mirror.
void TypeCompoEdit::CD_TypeCompo_Bouger_XMoins_Click() { ChangerTypeEntier(MoinsX); }
void TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click() { ChangerTypeEntier(PlusX); }
void TypeCompoEdit::CD_TypeCompo_Bouger_YMoins_Click() { ChangerTypeEntier(MoinsY); }
void TypeCompoEdit::CD_TypeCompo_Bouger_YPlus_Click() { ChangerTypeEntier(PlusY); }
void TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins_Click() { ChangerTypeEntier(MoinsZ); }
void TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus_Click() { ChangerTypeEntier(PlusZ); }
void TypeCompoEdit::Inverser_Click() { ChangerTypeEntier(MiroirX); }
void TypeCompoEdit::Inverser2_Click() { ChangerTypeEntier(MiroirY); }

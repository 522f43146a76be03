#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"
#include "core/typeeditor/TraductionCategories.h"
#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"

#include <QPixmap>

#include <array>
#include <memory>

class GrilleTraduction;
struct CleMessage;
class Mess;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TradChoixLangue;
class TypeCompoEditChoixCateg;

// The quick translation of the type names of the edited library: one grid
// row per category with a proposed translation in the other language, ticks
// and corrections, then a run that writes the ticked translations into every
// type of their categories, marks the library modified and reports the names
// that now clash. A second page translates the IDs of one category by search
// and replace; its option stays disabled, so only code reaches it.
//
// Modal; "Fermer" hides it with its grids and ticks; its close box unloads it.
class TypeCompoEditTrad : public DialogueDechargeable {
    Q_OBJECT
public:
    // `edites` is the editor's library, `enregistrer` its Save entry, whose
    // enabled state marks the library modified.
    TypeCompoEditTrad(const ServicesFenetres& services, Liste<TypeCompo>& edites, QAction& enregistrer,
                      QWidget* parent = nullptr);
    ~TypeCompoEditTrad() override;

    // Asks the start language, fills the category page and shows the window
    // modally; a cancelled question or an empty library shows nothing.
    void Show1();
    // Reports the types whose names clash, or says that all is well.
    void RechDoublons();

    bool DepartCategFR = true;
    bool DepartIDFR = true;
    bool GrilleIDRemplie = false;

    // By index 1 and 2 at [0] and [1].
    std::array<QPushButton*, 2> Choix;
    std::array<QFrame*, 2> Cadre;
    QPushButton* BoutonLangue;
    QPushButton* BoutonOK;
    QLabel* PicSel;

    // ---- Category page.
    QLabel* Label2;
    GrilleTraduction* GrilleCateg;
    QLabel* LabelTrad;
    QLineEdit* TexteCateg;
    QPushButton* TraduireCateg;

    // ---- ID page.
    QPushButton* ChoisirCateg;
    QLineEdit* ChoixCateg;
    // The language the chosen category is named in, "FR" or "EN"; empty
    // while no category is chosen.
    QString ChoixCateg_Tag;
    QLabel* Label3;
    GrilleTraduction* GrilleID;
    QRadioButton* OptFREN;
    QRadioButton* OptENEN;
    QLabel* Label1;
    QLineEdit* TexteRech;
    QCheckBox* Casse;
    QLabel* Label4;
    QLineEdit* TexteRep;
    QPushButton* TraduireID;

    void BoutonOK_Click();
    void BoutonLangue_Click();
    void Choix_Click(int Index);
    void GrilleCateg_KeyPress(int KeyAscii);
    void GrilleCateg_MouseUp(Qt::MouseButton bouton, int ligne);
    void GrilleCateg_MouseMove(int ligne, int colonne);
    void GrilleCateg_LostFocus();
    void TexteCateg_KeyPress(int KeyAscii);
    void TraduireCateg_Click();
    void ChoisirCateg_Click();
    void GrilleID_KeyPress(int KeyAscii);
    void GrilleID_MouseUp(Qt::MouseButton bouton, int ligne);
    void GrilleID_MouseMove(int ligne, int colonne);
    void TraduireID_Click();

    // The start-language question and the category chooser, made afresh
    // after their close box unloaded them.
    TradChoixLangue& ChoixLangue();
    TypeCompoEditChoixCateg& ChoixCategorie();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    static constexpr double LargeurGrille = 6015;
    static constexpr int ToucheEspace = 32;
    static constexpr int ToucheEntree = 13;

    void CreerControles();
    void CreerPageCategories();
    void CreerPageID();
    // Places a control by its design place in twips, within its parent.
    void Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur);
    void DessinerCoche();
    QString Mot(const CleMessage& cle) const;
    QString DemanderLangue();
    void EcrireEntetes(GrilleTraduction& grille, bool departFR);
    void BasculerCoche(GrilleTraduction& grille, int ligne);
    void InverserCoches(GrilleTraduction& grille);
    void SignalerTitre(GrilleTraduction& grille, int ligne, int colonne);
    void AfficherPage(int Index);
    void RemplirGrilleCateg();
    void AfficherCategCourante();
    std::vector<LigneTraduction> LignesGrilleCateg() const;
    void RemplirGrilleID();
    void LegendesDirections();

    ServicesFenetres services_;
    Liste<TypeCompo>& edites_;
    QAction& enregistrer_;
    QPixmap coche_;
    std::unique_ptr<TradChoixLangue> choixLangue_;
    std::unique_ptr<TypeCompoEditChoixCateg> choixCateg_;
    std::unique_ptr<Mess> mess_;
};

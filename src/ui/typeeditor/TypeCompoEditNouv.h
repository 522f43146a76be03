#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"
#include "ui/common/DialogueModal.h"

class AfficheurModal;
class Langue;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct RectangleTwips;

// The dialog that names a type of the edited library: its ID and category in
// French, English or both, and for a new type whether it is stretchable. It
// only collects the texts; its callers check and apply them. Its buttons hide
// it, so its texts and category entries stay from one use to the next; its
// close box unloads it, and the next use starts from the design defaults.
//
// While the user types, an ID box follows the other one until the user types
// in it; in bilingual editing a category chosen from one list is looked up
// among the known types for its translation.
class TypeCompoEditNouv : public DialogueModal {
    Q_OBJECT
public:
    // `edites` and `charges` are the edited library and the types loaded for
    // the board, where chosen categories are translated.
    TypeCompoEditNouv(const Langue& langue, const bool& nomsAlias, const RectangleTwips& espaceTravail,
                      AfficheurModal& afficheur, const Liste<TypeCompo>& edites, const Liste<TypeCompo>& charges,
                      QWidget* parent = nullptr);

    // Lays the dialog out for a new type (with the stretchable choice) or a
    // renaming, in both languages or the interface's, and shows it modally.
    void Show1(bool ProposerEtirable, bool BiLingue);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* TexteID;
    QLineEdit* TexteID_Alias;
    QComboBox* ListeCateg;
    QComboBox* ListeCateg_Alias;
    QCheckBox* Traduire;
    QRadioButton* Option_NonEtirable;
    QRadioButton* Option_Etirable;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Annuler;

    // "*" when the box holds the user's own text and does not follow the other.
    QString TexteID_Tag;
    QString TexteID_Alias_Tag;
    // "*" only while the other category list writes into this one.
    QString ListeCateg_Tag;
    QString ListeCateg_Alias_Tag;

    // The outer height of the present layout, in twips.
    double HauteurTwips() const { return hauteur_; }

    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
    void TexteID_Change();
    void TexteID_Alias_Change();
    void ListeCateg_Click();
    void ListeCateg_Alias_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void CreerControles();
    void EtatInitial();
    void Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur);
    void Suivre(QLineEdit& source, QString& tagSource, QLineEdit& suiveuse, const QString& tagSuiveuse);
    void TraduireCategorie(QComboBox& source, QComboBox& cible, QString& tagCible, bool versAnglais);

    const Langue& langue_;
    const bool& nomsAlias_;
    const RectangleTwips& espaceTravail_;
    AfficheurModal& afficheur_;
    const Liste<TypeCompo>& edites_;
    const Liste<TypeCompo>& charges_;
    double hauteur_ = 3255;
};

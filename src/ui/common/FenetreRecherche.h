#pragma once

#include "core/common/CritereDate.h"
#include "core/common/CritereTexte.h"

#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QAction;
class Langue;
class SystemeDossiers;
class OuvreurPages;
class ChoixFichier;
struct RectangleTwips;
struct ServicesFenetres;

// What the two disk-search windows share: the criteria page (where to search,
// the text criteria, the file date) and the results page (a grid whose row 0
// is the header row, and its popup menu). Each window says which files it
// walks, how it examines one, its columns and what "Ouvrir avec Tobrik" does.
// The windows are modeless; "Fermer" hides them with pages, criteria and
// results kept, the close box destroys them.
class FenetreRecherche : public QWidget {
    Q_OBJECT
public:
    // A text criterion's controls: its check box, text box and whole-word box.
    struct DefinitionCritere {
        const char* Chk;
        const char* Legende;
        const char* Txt;
        const char* ChkME;
    };

    // What the window does with a path of its results.
    using ActionChemin = std::function<void(const std::filesystem::path&)>;

    // The drives of a search of every disk: those of the system the window
    // is given, unless a test gives its own.
    std::function<QStringList()> Lecteurs;

    QFrame* CadreRech;
    QFrame* CadreRes;
    QRadioButton* RechHDD;
    QRadioButton* RechEMP;
    QLineEdit* RechPath;
    QPushButton* RechParcourir;
    QCheckBox* ChkDate;
    QLineEdit* TxtJJ;
    QLineEdit* TxtMM;
    QLineEdit* TxtAAAA;
    QComboBox* ComboDate;
    QPushButton* CdRechRap;
    QPushButton* CdRech;
    QPushButton* CdFermer;
    QTableWidget* Grille;
    QPushButton* CdPrecedent;
    QPushButton* CdFermer2;
    QMenu* M_Fichier;
    QAction* M_FichierOuvrir;
    QAction* M_FichierLocaliser;

    // The date words and the grid's header texts in the loaded language,
    // the columns fitted to them.
    void Traduire();

    // Shows the window, or brings it back as it was when it is open:
    // un-minimised, in its normal or maximised state, raised and active.
    void Montrer();

    void RechEMP_Click();
    void RechHDD_Click();
    void RechParcourir_Click();
    void CdRech_Click();
    void CdRechRap_Click();
    void CdPrecedent_Click();
    void CdFermer_Click();
    void Grille_MouseUp(QPoint position);
    void Grille_KeyUp(int touche);
    void M_FichierOuvrir_Click();
    void M_FichierLocaliser_Click();

    // The size of the window while it shows its results, outer size in twips,
    // and whether it is maximised then.
    double LargeurResultats = 7950;
    double HauteurResultats = 6630;
    bool ResultatsMaximises = false;

protected:
    FenetreRecherche(const ServicesFenetres& services, const char* nom, const char* legende, const char* motif,
                     const std::vector<DefinitionCritere>& criteres, const QStringList& explications,
                     std::vector<const char*> clesColonnes, int colonneChemin, ActionChemin ouvrir,
                     QWidget* parent);

    // The load handler, run by the window's constructor once the controls
    // exist.
    void Form_Load();

    // Examines one found file and, when it matches, adds its row.
    virtual void ExaminerFichier(const std::filesystem::path& chemin) = 0;
    virtual void TrierResultats() {}

    // The criterion's state as it reads now.
    CritereTexte Critere(size_t index) const;
    const CritereDate& DateCherchee() const { return dateCherchee_; }
    // The file's modification date and the date test.
    bool DateRetenue(const std::filesystem::path& chemin) const;
    // The row's cells; the path cell keeps the file system's bytes of `chemin`.
    void AjouterLigne(const QStringList& cellules, const std::filesystem::path& chemin);
    const Langue& LangueChargee() const { return langue_; }

    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    struct ControlesCritere {
        QCheckBox* Chk;
        QLineEdit* Txt;
        QCheckBox* ChkME;
    };

    QWidget* CreerCriteres(const std::vector<DefinitionCritere>& criteres, const QStringList& explications);
    void CreerResultats();
    void AjusterColonnes();
    void Form_Resize();
    void AfficherResultats();
    // The outer size of the fixed criteria page, as a client size.
    QSize TailleMinimale() const;
    std::filesystem::path CheminLigne() const;

    const Langue& langue_;
    SystemeDossiers& dossiers_;
    const RectangleTwips& espaceTravail_;
    std::filesystem::path dossierProgramme_;
    // The folder "Parcourir..." gave, or the program's at first, as the file
    // system's bytes.
    std::filesystem::path dossierChoisi_;
    ChoixFichier* fichiers_;
    OuvreurPages* pages_;
    std::string motif_;
    std::vector<ControlesCritere> criteres_;
    std::vector<const char*> clesColonnes_;
    int colonneChemin_;
    ActionChemin ouvrir_;
    CritereDate dateCherchee_;
    bool pageResultats_ = false;
    bool MenuClavierPermis = true;
};

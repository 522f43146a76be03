#pragma once

#include "support/AccesTobrik.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierTemporaire.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"
#include "ui/editor/Tobrik.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <filesystem>
#include <string>

// The boxes of the program that the paste checks open as a user would.

enum class BoiteProgramme { MessageManquants, CommentaireInfos, AuteurInfos };

inline std::string Nom(BoiteProgramme boite)
{
    switch (boite) {
    case BoiteProgramme::MessageManquants:
        return "MessageWindowText";
    case BoiteProgramme::CommentaireInfos:
        return "CircuitInformationComment";
    case BoiteProgramme::AuteurInfos:
        return "CircuitInformationAuthor";
    }
    return {};
}

// The box, shown: the report of the document's missing types that opens
// with it, or the circuit information's first comment or first field, with
// a text of its own. Null when it is not shown.
inline QWidget* OuvrirBoite(ProgrammeEnLangue& programme, const DossierTemporaire& documents, BoiteProgramme quelle)
{
    namespace fs = std::filesystem;
    if (quelle == BoiteProgramme::MessageManquants) {
        const fs::path document =
            documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "document-v2.krb", "document-v2.krb");
        DemarrerTobrik(programme.application, {document.string()});
        QWidget* rapport = FenetreVisible("Mess");
        return rapport ? rapport->findChild<QPlainTextEdit*>("Message") : nullptr;
    }
    Tobrik& tobrik = DemarrerTobrik(programme.application, {});
    Controles(tobrik).M_EditionInfos->trigger();
    QWidget* infos = FenetreVisible("InfoProjet");
    if (!infos)
        return nullptr;
    if (quelle == BoiteProgramme::CommentaireInfos) {
        auto* commentaire = infos->findChild<QPlainTextEdit*>("C_Nom");
        commentaire->setPlainText("Two boards");
        return commentaire;
    }
    auto* auteur = infos->findChild<QLineEdit*>("Auteur");
    auteur->setText("J. Martin");
    return auteur;
}

// The multi-line boxes that pastes from another program's clipboard are
// tried in: the program's, and a box that takes rich text, made once the
// program has started, as a window that it would add later.
enum class BoiteEssayee { MessageManquants, CommentaireInfos, TexteRicheAjoute };

inline std::string Nom(BoiteEssayee boite)
{
    return boite == BoiteEssayee::MessageManquants   ? Nom(BoiteProgramme::MessageManquants)
           : boite == BoiteEssayee::CommentaireInfos ? Nom(BoiteProgramme::CommentaireInfos)
                                                     : "AddedRichTextBox";
}

// The box, shown, the rich-text one in `fenetreAjoutee`; null when it is
// not shown.
inline QWidget* OuvrirBoite(ProgrammeEnLangue& programme, const DossierTemporaire& documents,
                            QWidget& fenetreAjoutee, BoiteEssayee quelle)
{
    if (quelle != BoiteEssayee::TexteRicheAjoute)
        return OuvrirBoite(programme, documents,
                           quelle == BoiteEssayee::MessageManquants ? BoiteProgramme::MessageManquants
                                                                    : BoiteProgramme::CommentaireInfos);
    // Started, so that Qt speaks the program's language.
    DemarrerTobrik(programme.application, {});
    auto* riche = new QTextEdit(&fenetreAjoutee);
    riche->setPlainText("Two boards");
    return MontrerSeule(fenetreAjoutee, *riche) ? riche : nullptr;
}

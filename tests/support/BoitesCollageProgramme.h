#pragma once

#include "support/AccesTobrik.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierTemporaire.h"
#include "support/ProgrammeEnLangue.h"
#include "ui/editor/Tobrik.h"

#include <QLineEdit>
#include <QPlainTextEdit>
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

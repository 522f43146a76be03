#pragma once

#include <string>

// OuiNonDefautNon asks the same question as OuiNon with No as the default
// button, for the questions whose Yes throws work away: Enter keeps it.
// OKAnnulerDefautAnnuler likewise has Cancel as its default.
enum class BoutonsMessage { OK, OuiNon, OuiNonDefautNon, OKAnnulerDefautAnnuler };
enum class ReponseMessage { OK, Oui, Non, Annuler };
// The icon beside the text; a box shows one only where it is asked for.
enum class IconeMessage { Aucune, Information };

// A message box with a text, a title and its buttons. Core code reports to the
// user only through this, so that the windows show real boxes and tests record
// what would have been shown without ever blocking on a modal window.
class BoiteMessage {
public:
    virtual ~BoiteMessage() = default;
    virtual ReponseMessage Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons,
                                    IconeMessage icone = IconeMessage::Aucune) = 0;
};

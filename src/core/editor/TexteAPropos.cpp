/*
 * Assembles the About box text from language messages, the two built-in texts and the system's
 * version strings.
 */
#include "core/editor/TexteAPropos.h"

#include "core/language/Langue.h"

std::string TexteAPropos(const Langue& langue, std::string_view texteInterne1, std::string_view texteInterne2,
                         std::string_view version, std::string_view servicePack)
{
    const std::string paragraphe = "\r\n\r\n";
    // The version and service-pack texts are each preceded by a single space, so an empty service
    // pack leaves a trailing space.
    return langue.MessageLangue("Tobrik", "AProposMsg0") + paragraphe + std::string(texteInterne1) + paragraphe +
           std::string(texteInterne2) + paragraphe + langue.MessageLangue("Tobrik", "AProposMsg1") +
           " 26/12/2010 <V3.2> " + langue.MessageLangue("Tobrik", "AProposMsg2") + paragraphe +
           langue.MessageLangue("Tobrik", "AProposMsg3") + " " + std::string(version) + " " +
           std::string(servicePack);
}

/*
 * Checks the about-box text: looked-up message texts and the two given texts, joined by CRLF blank
 * lines, with the system version and service pack at the end.
 */
#include "core/editor/TexteAPropos.h"

#include "core/language/Langue.h"

#include <gtest/gtest.h>

TEST(TexteAProposTest, JoinsTheFivePartsWithBlankLinesAndTheSystemVersionLast)
{
    Langue langue;
    auto& messages = langue.TextesMessages["Tobrik"];
    messages["AProposMsg0"] = "Tobrik";
    messages["AProposMsg1"] = "Version du";
    messages["AProposMsg2"] = ".";
    messages["AProposMsg3"] = "Système :";
    const std::string debut = "Tobrik\r\n\r\nun\r\n\r\ndeux\r\n\r\nVersion du 26/12/2010 <V3.2> .\r\n\r\nSystème :";
    struct Cas {
        const char* version;
        const char* servicePack;
        std::string fin;
    };
    const Cas cas[] = {
        {"Debian GNU/Linux 13", "", " Debian GNU/Linux 13 "},
        {"XP", "Service Pack 3", " XP Service Pack 3"},
        {"", "Service Pack 1", "  Service Pack 1"},
    };
    // The ending is a space, the version, a space and the service pack, so an empty part still
    // leaves its space.
    for (const Cas& c : cas)
        EXPECT_EQ(TexteAPropos(langue, "un", "deux", c.version, c.servicePack), debut + c.fin);
}

TEST(TexteAProposTest, AMissingKeyShowsTheKeyItself)
{
    const Langue vide;
    // With no messages loaded, each lookup yields its own key, so the text opens with the first
    // key.
    EXPECT_EQ(TexteAPropos(vide, "1", "2", "V", "").substr(0, 13), "AProposMsg0\r\n");
}

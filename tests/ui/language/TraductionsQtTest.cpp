/*
 * Tests how TraductionsQt picks a Qt locale for a loaded language and installs Qt's own
 * translations. LangueChargee builds a Langue holding only the name and path. The first test maps
 * name and path pairs to the expected language, or to none. The second reads a Yes button's text
 * before, during and after a TraductionsQt object's lifetime.
 */
#include "core/language/Langue.h"
#include "ui/common/BoiteMessageQt.h"
#include "ui/language/TraductionsQt.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Only the name and path are set; nothing is read from disk.
Langue LangueChargee(const std::string& nom, const std::string& chemin)
{
    Langue langue;
    langue.LangueChargee = nom;
    langue.CheminLangue = chemin;
    return langue;
}

} // namespace

TEST(TraductionsQt, QtsLanguageIsNamedByTheLanguageFileOrElseByItsFileName)
{
    struct Cas {
        const char* nom;
        const char* chemin;
        std::optional<QLocale::Language> attendue;
    };
    // A name Qt knows wins over any file name, as Deutsch does with Perso.LNG. Failing that, the
    // two letters after "Tobrik" count in either case, so "es" gives Spanish. "Tobrik.LNG" has no
    // letters there, so it gives none.
    const Cas cas[] = {
        {"Français", "/opt/tobrik/TobrikFR.LNG", QLocale::French},
        {"English", "TobrikEN.LNG", QLocale::English},
        {"Deutsch", "/opt/tobrik/Perso.LNG", QLocale::German},
        {"ENGLISH", "Perso.LNG", QLocale::English},
        // Not a name Qt knows: the letters of the file name.
        {"francais", "/opt/tobrik/TobrikFR.LNG", QLocale::French},
        {"Elfique", "/opt/tobrik/tobrikes.lng", QLocale::Spanish},
        {"Elfique", "/opt/tobrik/Perso.LNG", std::nullopt},
        {"Elfique", "/opt/tobrik/Tobrik.LNG", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + c.chemin);
        const std::optional<QLocale> locale = TraductionsQt::LocaleLangue(LangueChargee(c.nom, c.chemin));
        // Stops the case before *c.attendue could be read empty.
        ASSERT_EQ(locale.has_value(), c.attendue.has_value());
        if (locale) {
            EXPECT_EQ(locale->language(), *c.attendue);
        }
    }
}

TEST(TraductionsQt, QtSpeaksTheLanguageAppliedUntilTheTranslationsGo)
{
    const BoiteMessageQt boites;
    const auto oui = [&boites] {
        return boites.Preparer("?", "?", BoutonsMessage::OuiNon)->button(QMessageBox::Yes)->text();
    };
    const QString anglais = oui();
    {
        // Scoped, so its destructor runs before the last check.
        TraductionsQt traductions;
        traductions.Appliquer(LangueChargee("Français", "TobrikFR.LNG"));
        EXPECT_EQ(oui(), "&Oui");
        // A language Qt has no translations of: its built-in English.
        traductions.Appliquer(LangueChargee("Elfique", "Perso.LNG"));
        EXPECT_EQ(oui(), anglais);
        // French is applied again, so the last check shows that destroying the object brings back
        // English, not the Elfique step.
        traductions.Appliquer(LangueChargee("Français", "TobrikFR.LNG"));
    }
    EXPECT_EQ(oui(), anglais);
}

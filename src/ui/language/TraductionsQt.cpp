/*
 * Finds a Qt locale for the loaded language and installs Qt's qtbase translation for it. The
 * language name is tried first against the native and English names of Qt's known locales. If that
 * fails, the letters after "Tobrik" in the file name are read as a locale code.
 */
#include "ui/language/TraductionsQt.h"

#include "core/language/Langue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace {

std::optional<QLocale> LocaleDuNom(const QString& nom)
{
    if (nom.isEmpty())
        return std::nullopt;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // The C locale names no real language.
        if (locale.language() == QLocale::C)
            continue;
        if (nom.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
            nom.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) == 0)
            return QLocale(locale.language());
    }
    return std::nullopt;
}

std::optional<QLocale> LocaleDuFichier(const QString& chemin)
{
    const QString base = QFileInfo(chemin).completeBaseName();
    const QString prefixe = QStringLiteral("Tobrik");
    // A name without "Tobrik" at its start, or with nothing after it, yields no locale.
    if (!base.startsWith(prefixe, Qt::CaseInsensitive) || base.size() == prefixe.size())
        return std::nullopt;
    const QLocale locale(base.mid(prefixe.size()).toLower());
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

} // namespace

TraductionsQt::TraductionsQt() : traducteur_(std::make_unique<QTranslator>()) {}

// The translator leaves the application as it is destroyed.
TraductionsQt::~TraductionsQt() = default;

std::optional<QLocale> TraductionsQt::LocaleLangue(const Langue& langue)
{
    if (const std::optional<QLocale> locale = LocaleDuNom(QString::fromStdString(langue.NomLangue())))
        return locale;
    return LocaleDuFichier(QString::fromStdString(langue.CheminLangue));
}

void TraductionsQt::Appliquer(const Langue& langue)
{
    // The old translator is removed first, so a failed lookup or load leaves Qt on its built-in
    // English rather than on the previous language.
    QCoreApplication::removeTranslator(traducteur_.get());
    const std::optional<QLocale> locale = LocaleLangue(langue);
    if (locale && traducteur_->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducteur_.get());
}

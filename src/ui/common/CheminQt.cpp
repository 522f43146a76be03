/*
 * Moves file paths between the file system's raw bytes and Qt's text, and keeps the bytes beside
 * the shown text so that a name that is not UTF-8 survives a round trip through a widget.
 */
#include "ui/common/CheminQt.h"

#include "ui/common/ReglerControle.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>

#include <chrono>
#include <system_error>

QString TexteChemin(const std::filesystem::path& chemin) { return QFile::decodeName(chemin.c_str()); }

QVariant OctetsChemin(const std::filesystem::path& chemin) { return QByteArray::fromStdString(chemin.native()); }

std::filesystem::path CheminOctets(const QVariant& octets) { return octets.toByteArray().toStdString(); }

namespace {

constexpr const char* ProprieteOctets = "octetsChemin";

} // namespace

void ReglerCheminBoite(QLineEdit& boite, const std::string& chemin)
{
    // Kept before the text changes, so that the box's handler reads the bytes.
    boite.setProperty(ProprieteOctets, OctetsChemin(chemin));
    ReglerControle(boite, TexteChemin(chemin));
}

std::string LireCheminBoite(const QLineEdit& boite)
{
    const QVariant octets = boite.property(ProprieteOctets);
    if (octets.isValid()) {
        const std::filesystem::path chemin = CheminOctets(octets);
        // The stored bytes count only while the box still shows exactly the text they decode to;
        // once the user edits it, the typed text wins.
        if (TexteChemin(chemin) == boite.text())
            return chemin.native();
    }
    return boite.text().toStdString();
}

QUrl UrlChemin(const std::filesystem::path& chemin)
{
    const QString texte = TexteChemin(chemin);
    // When encoding the decoded text again gives back the same bytes, the ordinary local-file URL
    // is exact; otherwise the raw bytes are percent-encoded, with '/' left as the separator.
    if (QFile::encodeName(texte).toStdString() == chemin.native())
        return QUrl::fromLocalFile(texte);
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(chemin.native()).toPercentEncoding("/"));
}

QDate DateFichier(const std::filesystem::path& chemin)
{
    std::error_code erreur;
    const auto date = std::filesystem::last_write_time(chemin, erreur);
    // A missing or unreadable file gives a null date instead of an error.
    if (erreur)
        return {};
    const auto secondes =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(date).time_since_epoch());
    return QDateTime::fromSecsSinceEpoch(secondes.count()).date();
}

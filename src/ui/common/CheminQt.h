#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <filesystem>
#include <string>

class QLineEdit;

// A path inside Qt's widgets without losing it: a file name on Linux is bytes,
// often not valid UTF-8 (a Latin-1 name, a stray byte), and a QString cannot
// give those bytes back. The widget shows the text and keeps the bytes beside
// it, and the file is reached by the bytes.

// The path as the user reads it, bytes that are not UTF-8 shown replaced.
QString TexteChemin(const std::filesystem::path& chemin);

// The path's bytes, to keep as an item's data, and the path they give back.
QVariant OctetsChemin(const std::filesystem::path& chemin);
std::filesystem::path CheminOctets(const QVariant& octets);

// A text box that shows a path chosen by the program: the box keeps its
// bytes, given back as long as the user leaves the text as shown; a text the
// user typed gives its own UTF-8 bytes.
void ReglerCheminBoite(QLineEdit& boite, const std::string& chemin);
std::string LireCheminBoite(const QLineEdit& boite);

// A file: URL of the path, its bytes kept.
QUrl UrlChemin(const std::filesystem::path& chemin);

// The file's modification day in local time; a null date when the file
// cannot be examined.
QDate DateFichier(const std::filesystem::path& chemin);

#pragma once

#include <QString>

#include <string>

// Texts keep CR LF line ends in memory and in files, as the files want them;
// Qt's text boxes use LF alone. These convert at the boundary.
QString TexteVersQt(const std::string& texte);
std::string TexteDepuisQt(const QString& texte);

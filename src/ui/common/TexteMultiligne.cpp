/*
 * Converts line ends between CR LF in memory and the LF alone of Qt text boxes.
 */
#include "ui/common/TexteMultiligne.h"

QString TexteVersQt(const std::string& texte)
{
    QString resultat = QString::fromStdString(texte);
    resultat.replace("\r\n", "\n");
    return resultat;
}

std::string TexteDepuisQt(const QString& texte)
{
    QString resultat = texte;
    resultat.replace("\r\n", "\n");
    // CR LF is first reduced to LF, so text that already holds CR LF does not end up with CR CR
    // LF.
    resultat.replace('\n', "\r\n");
    return resultat.toStdString();
}

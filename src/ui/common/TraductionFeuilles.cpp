/*
 * Translates open windows from a Langue. A window is found by objectName among the top-level
 * widgets. The built-in texts that an earlier language replaced are first put back from the
 * dynamic properties that saved them, then the records of the window's sections in TextesControles
 * and TextesTableauxControles are applied. Controls are searched depth first through the window's
 * children, without entering nested windows other than menus. Only Caption and ToolTipText records
 * are applied, each mapped to a Qt property by the class of its target.
 */
#include "ui/common/TraductionFeuilles.h"

#include "core/language/Langue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>

namespace {

// Where a window's built-in text is kept once a language has replaced it, so
// that a later language without a text for it (French, whose captions are the
// built-in ones) shows the built-in text again instead of the previous
// language's.
constexpr char kPrefixeTexteIntegre[] = "tobrikTexteIntegre.";

// True for a widget that is a window of its own but not a menu; the walk over a window's controls
// skips such children.
bool EstFenetreAutre(const QObject& objet)
{
    const auto* widget = qobject_cast<const QWidget*>(&objet);
    return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

// The window's controls: its descendants, without entering the other windows
// it owns (a dialog parented to it translates under its own name). Menus are
// popup windows but belong to the window that holds them.
template <class Visiteur>
bool ParcourirControles(const QObject& parent, Visiteur&& visiter)
{
    for (QObject* enfant : parent.children()) {
        if (EstFenetreAutre(*enfant))
            continue;
        // A visitor returning true stops the whole walk at once, and the result tells whether it
        // stopped; this lets TrouverControle end on its first match.
        if (visiter(*enfant) || ParcourirControles(*enfant, visiter))
            return true;
    }
    return false;
}

// Returns the first control, in depth-first child order, whose objectName equals nom, or nullptr;
// a later control with the same name is never reached.
QObject* TrouverControle(QWidget& fenetre, const QString& nom)
{
    QObject* trouve = nullptr;
    ParcourirControles(fenetre, [&](QObject& objet) {
        if (objet.objectName() != nom)
            return false;
        trouve = &objet;
        return true;
    });
    return trouve;
}

// The Qt property behind a property of the language file, or nullptr when
// the target has none.
const char* ProprieteQt(const QObject& cible, bool estFenetre, const std::string& propriete)
{
    const bool estAction = qobject_cast<const QAction*>(&cible) != nullptr;
    const bool estWidget = qobject_cast<const QWidget*>(&cible) != nullptr;
    // The tooltip test comes before the window test, so a window's ToolTipText sets its tooltip
    // and not its title.
    if (propriete == "ToolTipText")
        return estAction || estWidget ? "toolTip" : nullptr;
    // Any other record on the window itself, which AppliquerPasse only passes for Caption, sets
    // its title.
    if (estFenetre)
        return "windowTitle";
    // A menu or group box takes its caption as its title; an action, any QAbstractButton or a
    // label takes it as text; any other class takes nothing.
    if (qobject_cast<const QMenu*>(&cible) || qobject_cast<const QGroupBox*>(&cible))
        return "title";
    if (estAction || qobject_cast<const QAbstractButton*>(&cible) || qobject_cast<const QLabel*>(&cible))
        return "text";
    return nullptr;
}

void Definir(QObject& cible, const char* propriete, const QString& texte)
{
    const QByteArray sauvegarde = QByteArray(kPrefixeTexteIntegre) + propriete;
    // The built-in value is saved only the first time, so a second language does not overwrite it
    // with the first language's text.
    if (!cible.property(sauvegarde.constData()).isValid())
        cible.setProperty(sauvegarde.constData(), cible.property(propriete));
    cible.setProperty(propriete, texte);
}

void RetablirTexteIntegre(QObject& objet)
{
    const QByteArray prefixe(kPrefixeTexteIntegre);
    // Each saved property named prefix plus P is copied back onto P, for example
    // tobrikTexteIntegre.text onto text; the saved copies stay, so a later language can restore
    // them again.
    for (const QByteArray& nom : objet.dynamicPropertyNames())
        if (nom.startsWith(prefixe))
            objet.setProperty(nom.mid(prefixe.size()).constData(), objet.property(nom.constData()));
}

bool ProprieteTraduite(const std::string& propriete) { return propriete == "Caption" || propriete == "ToolTipText"; }

void AppliquerPasse(QWidget& fenetre, const Langue::SectionControles& section, bool tableaux)
{
    for (const TexteControle& enregistrement : section) {
        if (!ProprieteTraduite(enregistrement.propriete))
            continue;
        QString nom = QString::fromStdString(enregistrement.controle);
        // An array record names its element as control(index): Label1 with index 3 is looked up as
        // Label1(3).
        if (tableaux)
            nom += QStringLiteral("(%1)").arg(enregistrement.index);
        // An empty control name means the window itself only in the plain pass; in the array pass
        // it becomes "(i)" and is looked up as a control.
        const bool estFenetre = !tableaux && nom.isEmpty();
        QObject* cible = estFenetre ? &fenetre : TrouverControle(fenetre, nom);
        const char* propriete = cible ? ProprieteQt(*cible, estFenetre, enregistrement.propriete) : nullptr;
        // A missing control, or a target without the property, returns from the pass instead of
        // skipping the record, so the later records of this section stay unapplied.
        if (!propriete)
            return;
        Definir(*cible, propriete, QString::fromStdString(enregistrement.texte));
    }
}

QList<QWidget*> FenetresOuvertes()
{
    QList<QWidget*> fenetres;
    // Only named top-level widgets count, hidden ones included since topLevelWidgets lists them;
    // menus are left out because they are popups that belong to a window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->objectName().isEmpty() && !qobject_cast<QMenu*>(widget))
            fenetres.append(widget);
    return fenetres;
}

} // namespace

void AppliquerLangueFeuille(const Langue& langue, QWidget& fenetre)
{
    // Texts are restored on the window and on every control before anything is applied, so a
    // control that the new language leaves out shows its built-in text.
    RetablirTexteIntegre(fenetre);
    ParcourirControles(fenetre, [](QObject& objet) {
        RetablirTexteIntegre(objet);
        return false;
    });
    const std::string nom = fenetre.objectName().toStdString();
    // Both sections are looked up by the window's objectName; a window that has neither keeps only
    // its built-in texts.
    if (const auto section = langue.TextesControles.find(nom); section != langue.TextesControles.end())
        AppliquerPasse(fenetre, section->second, false);
    if (const auto section = langue.TextesTableauxControles.find(nom); section != langue.TextesTableauxControles.end())
        AppliquerPasse(fenetre, section->second, true);
}

QWidget* FenetreOuverte(const QString& nom)
{
    // When several open windows share a name, the first one listed is returned.
    for (QWidget* fenetre : FenetresOuvertes())
        if (fenetre->objectName() == nom)
            return fenetre;
    return nullptr;
}

void TraduireFeuille(const Langue& langue, const QString& nom)
{
    if (QWidget* fenetre = FenetreOuverte(nom))
        AppliquerLangueFeuille(langue, *fenetre);
}

void TraduireToutesFeuilles(const Langue& langue)
{
    for (QWidget* fenetre : FenetresOuvertes())
        AppliquerLangueFeuille(langue, *fenetre);
}

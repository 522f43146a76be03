#pragma once

#include "support/GestesCollage.h"
#include "support/ProprietaireBref.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A paste into a multi-line box while another program owns the clipboard
// that the gesture reads, and leaves after a set number of answers.

inline std::string NomProprietaire(int reponses)
{
    return reponses == ProprietaireBref::Toujours ? "an owner that answers every request"
                                                  : "an owner that leaves after " + std::to_string(reponses) +
                                                        (reponses == 1 ? " answer" : " answers");
}

// Without a selection, so that a paste shows as what it added.
inline void CurseurALaFin(QWidget& boite)
{
    if (auto* texte = qobject_cast<QPlainTextEdit*>(&boite))
        texte->moveCursor(QTextCursor::End);
    else if (auto* riche = qobject_cast<QTextEdit*>(&boite))
        riche->moveCursor(QTextCursor::End);
}

// Whether the owner, just started, holds the clipboard `mode` in the eyes
// of Qt too, which forgets then what an earlier owner offered.
inline bool PossedeAuxYeuxDeQt(ProprietaireBref& proprietaire, QClipboard::Mode mode)
{
    bool change = false;
    const QMetaObject::Connection suivi = QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::changed, [&](QClipboard::Mode quel) { change |= quel == mode; });
    const bool possede = proprietaire.Possede() && QTest::qWaitFor([&] { return change; }, 5000);
    QObject::disconnect(suivi);
    return possede;
}

// Another program that owns the clipboard that `geste` reads, where nobody
// owned it, with `texte` in each of its `formats` but the `refuses`, and
// answers as ProprietaireBref says of `reponses`; null when it did not take
// the clipboard in the eyes of Qt too.
inline std::unique_ptr<ProprietaireBref>
ProprietaireDuGeste(Geste geste, const std::string& texte, int reponses,
                    const std::vector<std::string>& formats = ProprietaireBref::FormatsTexte(),
                    const std::vector<std::string>& refuses = {})
{
    const QClipboard::Mode mode = ModeLu(geste);
    PressePapiersSansProprietaire();
    auto proprietaire = std::make_unique<ProprietaireBref>(NomSelection(mode), texte, reponses, formats, refuses);
    if (!PossedeAuxYeuxDeQt(*proprietaire, mode))
        return nullptr;
    return proprietaire;
}

// Pastes into the box by `geste` from an owner that answers every request
// with `octets`, in each of its `formats`; through the menu, `avantChoix`
// runs while it is open. False when the owner did not take the clipboard.
inline bool CollerDUnProprietaire(QWidget& boite, Geste geste, const std::string& octets,
                                  const std::function<void()>& avantChoix = [] {},
                                  const std::vector<std::string>& formats = ProprietaireBref::FormatsTexte())
{
    const auto proprietaire = ProprietaireDuGeste(geste, octets, ProprietaireBref::Toujours, formats);
    if (!proprietaire)
        return false;
    FaireGeste(boite, geste, "&Paste", avantChoix);
    QCoreApplication::processEvents();
    return true;
}

// Pastes into the box by `geste` from an owner of `copie` that leaves after
// `reponses` answers, counted from the gesture on. Tells what went wrong,
// each line headed by `quoi`, nothing when the box shows what the paste
// read: `copie` once when the owner handed it to the paste, nothing
// otherwise.
inline std::string CollerDUnProprietaireBref(const std::string& quoi, QWidget& boite, Geste geste, int reponses,
                                             const QString& copie, const QString& libelleColler = "&Paste")
{
    std::string ecarts;
    const auto ecart = [&](const std::string& texte) {
        ecarts += quoi + ", " + NomProprietaire(reponses) + ": " + texte + "\n";
    };
    CurseurALaFin(boite);
    const QString avant = Texte(boite);
    const auto tenu = ProprietaireDuGeste(geste, copie.toStdString(), reponses);
    if (!tenu || !tenu->Armer()) {
        ecart("the owner did not take the clipboard");
        return ecarts;
    }
    ProprietaireBref& proprietaire = *tenu;
    // The box's menu reads the clipboard as it opens, to enable its Paste
    // entry: what the paste read comes after.
    std::size_t reponsesAvantCollage = 0;
    if (!FaireGeste(boite, geste, libelleColler, [&] { reponsesAvantCollage = proprietaire.Reponses().size(); }))
        ecart("the menu has no entry " + libelleColler.toStdString());
    QCoreApplication::processEvents();

    const bool donne =
        proprietaire.Reponses().find(ProprietaireBref::TexteDonne, reponsesAvantCollage) != std::string::npos;
    const QString apres = Texte(boite);
    if (apres.count(copie) != (donne ? 1 : 0) || QString(apres).remove(copie) != avant)
        ecart(std::string("the owner ") + (donne ? "handed" : "never handed") + " its text to the paste (answers \"" +
              proprietaire.Reponses() + "\"), and \"" + avant.toStdString() + "\" became \"" + apres.toStdString() +
              "\"");
    if (reponses == ProprietaireBref::Toujours && !donne)
        ecart("the text was not asked for");
    return ecarts;
}

#pragma once

#include <memory>
#include <optional>

class Langue;
class QLocale;
class QTranslator;

// Qt's own texts (the standard buttons of the message boxes, the standard
// dialogs) in the language of the loaded language file, from the
// translations that Qt ships. They go with this object.
class TraductionsQt {
public:
    TraductionsQt();
    ~TraductionsQt();

    // Replaces Qt's translations by those of the language of `langue`; Qt
    // speaks its built-in English when it ships none for it.
    void Appliquer(const Langue& langue);

    // The language of a language file for Qt: its language name as Qt names
    // the language in that language or in English ("Français", "English",
    // "Deutsch"), or else the letters after "Tobrik" in its file name
    // ("TobrikFR.LNG"); none when neither names one.
    static std::optional<QLocale> LocaleLangue(const Langue& langue);

private:
    std::unique_ptr<QTranslator> traducteur_;
};

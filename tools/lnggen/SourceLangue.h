#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// One caption, tooltip or message of a language source, texts in UTF-8.
struct EnregistrementSource {
    int sorte = 0;          // 1 control or window, 2 control-array element, 3 message
    std::string section;
    std::string cible;      // control, control array or message key
    int index = 0;          // kind 2 only
    std::string propriete;  // "Caption" or "ToolTipText", kinds 1 and 2
    std::string texte;
    std::string origine;    // "file:line", for error messages
};

// A language as its source folder describes it.
struct SourceLangue {
    std::string nom;
    std::vector<EnregistrementSource> enregistrements;
};

// A fault in a source, its message starting with "file:line: ".
class ErreurSource : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads langue.txt and every other *.txt of the folder in name order.
SourceLangue LireSourceLangue(const std::filesystem::path& dossier);

// Every message key that the program's code names must have a text in every
// language file the build ships. The keys are collected from the source tree,
// so a key added in code without its texts fails here.
#include "core/language/ChargerFichierLangue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;

using Cles = std::set<std::pair<std::string, std::string>>;

// Literal keys written as MessageLangue("Section", "Key"), CleMessage{"Section", "Key"}
// or CleMessage name{"Section", "Key"}.
Cles CollecterCles(const std::string& source)
{
    // The pattern takes only two plain string literals with no quote or backslash inside: group 1
    // is the section and group 2 the key. The optional identifier after CleMessage covers a named
    // declaration. Either ')' or '}' closes a match, whichever form opened it, so a call passing a
    // variable or a whole CleMessage gives nothing.
    static const std::regex forme(
        R"rx((?:MessageLangue\s*\(|CleMessage\s*(?:[A-Za-z_]\w*\s*)?\{)\s*"([^"\\]*)"\s*,\s*"([^"\\]*)"\s*[)}])rx");
    Cles cles;
    // Each match adds one (section, key) pair, and the set drops repeats, so a key used in many
    // places is checked once.
    for (auto it = std::sregex_iterator(source.begin(), source.end(), forme); it != std::sregex_iterator(); ++it)
        cles.emplace((*it)[1].str(), (*it)[2].str());
    return cles;
}

Cles ClesDuProgramme()
{
    Cles cles;
    // Walks every subfolder of src under the source directory that the build passes in as
    // TOBRIK_SOURCE_DIR.
    for (const fs::directory_entry& entree : fs::recursive_directory_iterator(TOBRIK_SOURCE_DIR "/src")) {
        const std::string extension = entree.path().extension().string();
        // The extension test is exact and case-sensitive, so only regular files ending in .cpp or
        // .h are scanned.
        if (!entree.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream fichier(entree.path(), std::ios::binary);
        // The whole file is read as raw bytes and searched in one piece, so a call split over
        // several lines is still matched.
        const Cles trouvees = CollecterCles({std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()});
        cles.insert(trouvees.begin(), trouvees.end());
    }
    return cles;
}

// Four literal pairs must be found, one of them spread over three lines and one with parentheses
// inside the key. The call with a variable section and the one taking a CleMessage must add
// nothing.
TEST(ClesMessages, TheCollectorFindsBothFormsAndOnlyLiteralKeys)
{
    const Cles cles = CollecterCles("langue.MessageLangue(\"Tobrik\", \"QuitterMsg\");\n"
                                    "langue.MessageLangue(\n    \"ModuleTobrik\",\n    \"VF_T\");\n"
                                    "constexpr CleMessage cle{\"Select_File\", \"Ecraser\"};\n"
                                    "CleMessage{ \"A\" , \"B(7)\" }\n"
                                    "langue.MessageLangue(section, \"Variable\");\n"
                                    "langue.MessageLangue(cle);\n");
    EXPECT_EQ(cles, (Cles{{"Tobrik", "QuitterMsg"}, {"ModuleTobrik", "VF_T"}, {"Select_File", "Ecraser"}, {"A", "B(7)"}}));
}

TEST(ClesMessages, EveryKeyOfTheCodeHasATextInEveryLanguageFile)
{
    const Cles cles = ClesDuProgramme();
    // An empty set would let the loop below pass without checking anything, for instance if the
    // source path were wrong.
    ASSERT_FALSE(cles.empty());
    for (const char* nomFichier : {"TobrikEN.LNG", "TobrikFR.LNG"}) {
        SCOPED_TRACE(nomFichier);
        Langue langue;
        // Without a loaded file, every key would look missing, so this file's checks stop here.
        ASSERT_TRUE(ChargerFichierLangue(langue, fs::path(TOBRIK_PROGRAM_DIR) / nomFichier));
        std::string manquantes;
        for (const auto& [section, cle] : cles) {
            // A key counts only if its section exists and holds that key. Missing pairs are
            // gathered so one failure lists them all.
            const auto trouvee = langue.TextesMessages.find(section);
            if (trouvee == langue.TextesMessages.end() || !trouvee->second.contains(cle))
                manquantes += "\n  [" + section + "] msg " + cle;
        }
        EXPECT_TRUE(manquantes.empty()) << "keys without a text:" << manquantes;
    }
}

} // namespace

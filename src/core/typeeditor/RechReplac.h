#pragma once

#include <string>
#include <string_view>

// Replaces every occurrence of `Rech` in `Texte` by `Replac`, from left to
// right and without overlap: the search goes on just after each inserted
// text, never inside it ("aaa", "aa" -> "b" gives "ba"; "a", "a" -> "aa"
// gives "aa"). Letters compare without regard to case unless
// `respecterCasse`. Positions count characters from 1 and are 16-bit: when
// an occurrence or the next start would pass 32767 the replacing fails,
// gives false and leaves `Texte` as it was. An empty search text finds
// nothing, so the text comes back unchanged.
bool Rech_Replac(std::string& Texte, std::string_view Rech, std::string_view Replac, bool respecterCasse);

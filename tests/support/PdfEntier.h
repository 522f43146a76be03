#pragma once

#include <filesystem>

// A PDF file as its writer leaves it when every byte reached the file: it
// begins with "%PDF-", ends with "startxref", the offset of its
// cross-reference section and "%%EOF", and that offset, which the writer
// counted as it wrote, finds the section. A file cut short anywhere (a full
// disk, a size limit) lacks the end or places the section elsewhere. The
// print tests check with it the files that the PDF printer writes.
bool PdfEntier(const std::filesystem::path& fichier);

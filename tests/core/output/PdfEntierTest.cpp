#include "support/PdfEntier.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small PDF as a writer lays it out, the cross-reference section where
// "startxref" says, `fin` after it.
std::string Pdf(const std::string& references = "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \n",
                const std::string& fin = "\n")
{
    std::string pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const size_t position = pdf.size();
    pdf += references + "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n" + std::to_string(position) + "\n%%EOF" + fin;
    return pdf;
}

} // namespace

TEST(PdfEntier, AWholeFileIsToldFromOneCutAnywhere)
{
    DossierTemporaire dossier;
    const std::string entier = Pdf();
    EXPECT_TRUE(PdfEntier(dossier.Ecrire("t.pdf", entier)));
    // Cut short at any byte before its end mark is complete.
    for (size_t longueur = 0; longueur < entier.size() - 1; ++longueur)
        EXPECT_FALSE(PdfEntier(dossier.Ecrire("t.pdf", entier.substr(0, longueur)))) << longueur;
    // Bytes lost in the middle move the section away from its offset.
    std::string troue = entier;
    troue.erase(20, 5);
    EXPECT_FALSE(PdfEntier(dossier.Ecrire("t.pdf", troue)));
}

TEST(PdfEntier, LineEndsAndCrossReferenceStreamsAreAccepted)
{
    DossierTemporaire dossier;
    for (const std::string& pdf : {Pdf(), Pdf("xref\r\n0 1\r\n0000000000 65535 f\r\n", "\r\n"),
                                   Pdf("2 0 obj\n<< /Type /XRef >>\nendobj\n", ""), Pdf("xref\n", "\n\n  ")}) {
        SCOPED_TRACE(pdf);
        EXPECT_TRUE(PdfEntier(dossier.Ecrire("t.pdf", pdf)));
    }
    const std::string refuses[] = {Pdf("2 0 ob", ""), Pdf("x", ""), "%PDF-1.4\nstartxref\n99999\n%%EOF\n",
                                   "%PDF-1.4\nstartxref\n\n%%EOF\n", "%PDX-1.4\nxref\nstartxref\n9\n%%EOF\n"};
    for (const std::string& pdf : refuses) {
        SCOPED_TRACE(pdf);
        EXPECT_FALSE(PdfEntier(dossier.Ecrire("t.pdf", pdf)));
    }
    EXPECT_FALSE(PdfEntier(dossier.Chemin())) << "a folder";
    EXPECT_FALSE(PdfEntier(dossier.Chemin() / "absent.pdf"));
}

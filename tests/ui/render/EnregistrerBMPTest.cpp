#include "core/common/FichierDisque.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "ui/render/EnregistrerBMP.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The file that Qt's BMP writer makes of the picture in memory.
std::string BmpEnMemoire(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets.toStdString();
}

QImage Degrade(int largeur, int hauteur, QImage::Format format)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 13, (x ^ y) * 3));
    return image.convertToFormat(format);
}

} // namespace

// Encoded straight into the file, the picture gives the very bytes it gave
// when built in memory first: rows padded to four bytes, a colour table for
// the pictures that have one, a picture of a single row or column.
TEST(EnregistrerBMP, TheFileIsTheOneBuiltInMemory)
{
    DossierTemporaire dossier;
    const struct {
        const char* cas;
        QImage image;
    } cas[] = {
        {"32-bit, a width that pads its rows", Degrade(37, 23, QImage::Format_RGB32)},
        {"32-bit with alpha", Degrade(8, 5, QImage::Format_ARGB32)},
        {"8-bit with its table", Degrade(31, 9, QImage::Format_Indexed8)},
        {"two colours", Degrade(45, 4, QImage::Format_Mono)},
        {"one row", Degrade(300, 1, QImage::Format_RGB32)},
        {"one column", Degrade(1, 300, QImage::Format_RGB32)},
        // Rows beyond the writer's buffer of the file, in one picture.
        {"large", Degrade(1500, 40, QImage::Format_RGB32)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const fs::path fichier = dossier.Chemin() / "image.bmp";
        ASSERT_FALSE(EnregistrerBMP(c.image, fichier));
        EXPECT_EQ(LireFichierEntier(fichier), BmpEnMemoire(c.image));
    }
}

// BMP pictures are saved as every other file: through a link, keeping the
// file's permissions, never over a file marked read-only nor with a part
// of the picture, and a failure says why.
TEST(EnregistrerBMP, SavesAsEveryOtherWriter)
{
    DossierTemporaire dossier;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto chemin = [&](const char* nom) { return dossier.Chemin() / nom; };

    const fs::path reel = dossier.Ecrire("reel.bmp", "ancien");
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("reel.bmp", dossier.Chemin() / "lien.bmp");
    ASSERT_FALSE(EnregistrerBMP(image, chemin("lien.bmp")));
    EXPECT_TRUE(fs::is_symlink(dossier.Chemin() / "lien.bmp"));
    EXPECT_EQ(LireFichierEntier(reel), BmpEnMemoire(image));
    EXPECT_EQ(fs::status(reel).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    const fs::path protege = dossier.Ecrire("protege.bmp", "ancien");
    fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(EnregistrerBMP(image, protege), std::errc::permission_denied);
    EXPECT_TRUE(LireFichierEntier(protege) == "ancien");

    const fs::path plein = dossier.Ecrire("plein.bmp", "ancien");
    {
        DisquePlein disque(1000);  // the picture takes 9 KB
        EXPECT_EQ(EnregistrerBMP(image, plein), std::errc::file_too_large);
    }
    EXPECT_TRUE(LireFichierEntier(plein) == "ancien");

    fs::create_directory(chemin("dossier.bmp"));
    EXPECT_EQ(EnregistrerBMP(image, chemin("dossier.bmp")), std::errc::is_a_directory);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), {}), 5) << "no temporary left";
}

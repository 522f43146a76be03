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

} // namespace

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

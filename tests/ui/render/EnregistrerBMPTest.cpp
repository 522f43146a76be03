#include "core/common/FichierDisque.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "ui/render/EnregistrerBMP.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// BMP pictures are saved as every other file: through a link, keeping the
// file's permissions, never over a file marked read-only nor with a part
// of the picture.
TEST(EnregistrerBMP, SavesAsEveryOtherWriter)
{
    DossierTemporaire dossier;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto chemin = [&](const char* nom) { return QString::fromStdString((dossier.Chemin() / nom).string()); };

    const fs::path reel = dossier.Ecrire("reel.bmp", "ancien");
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("reel.bmp", dossier.Chemin() / "lien.bmp");
    ASSERT_TRUE(EnregistrerBMP(image, chemin("lien.bmp")));
    EXPECT_TRUE(fs::is_symlink(dossier.Chemin() / "lien.bmp"));
    EXPECT_EQ(QImage(chemin("reel.bmp")).size(), image.size());
    EXPECT_EQ(fs::status(reel).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    const fs::path protege = dossier.Ecrire("protege.bmp", "ancien");
    fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(EnregistrerBMP(image, chemin("protege.bmp")));
    EXPECT_TRUE(LireFichierEntier(protege) == "ancien");

    const fs::path plein = dossier.Ecrire("plein.bmp", "ancien");
    {
        DisquePlein disque(1000);  // the picture takes 9 KB
        EXPECT_FALSE(EnregistrerBMP(image, chemin("plein.bmp")));
    }
    EXPECT_TRUE(LireFichierEntier(plein) == "ancien");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), {}), 4) << "no temporary left";
}

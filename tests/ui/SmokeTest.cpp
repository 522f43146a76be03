/*
 * Checks that Qt can create a small image and fill it white.
 */
#include <QImage>
#include <gtest/gtest.h>

TEST(QtOffscreen, ImagesCanBeCreated)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Any pixel of the filled image, here (3, 3), must read back as pure white.
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
}

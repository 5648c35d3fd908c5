/*
 * Tests ui::decodeJpeg on the start picture read from the Qt resources and on small images that
 * libjpeg encodes in memory. encode turns raw grey or RGB rows into a baseline JPEG, so the
 * decoded pixels can be checked against known values. expectNear lets each channel differ by up to
 * 8, which covers the loss at quality 95. The last two tests give cut, random, marked-noise and
 * zero-width input and require a null image.
 */
#include "ui/jpeg_image.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

QByteArray startPicture()
{
    QFile file(QStringLiteral(":/start.jpg"));
    // An empty array means the resource is missing; callers check for this with ASSERT before they
    // decode.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Encodes raw pixels (1 or 3 components per pixel) as a baseline JPEG in memory.
QByteArray encode(const std::vector<unsigned char>& pixels, int width, int height, int components)
{
    jpeg_compress_struct c {};
    jpeg_error_mgr err {};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // libjpeg allocates and grows the output buffer itself and sets out and outSize when
    // compression finishes, so the bytes are copied into the QByteArray before std::free.
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before that call.
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // Rows are packed with no padding: with width 32 and 3 components, row 2 starts at byte
        // 2*32*3 = 192.
        auto* row = const_cast<unsigned char*>(pixels.data()) + c.next_scanline * width * components;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray result(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    std::free(out);
    return result;
}

void expectNear(QRgb actual, int r, int g, int b)
{
    const int tolerance = 8;
    EXPECT_NEAR(qRed(actual), r, tolerance);
    EXPECT_NEAR(qGreen(actual), g, tolerance);
    EXPECT_NEAR(qBlue(actual), b, tolerance);
}

} // namespace

TEST(JpegImage, DecodesTheStartPicture)
{
    const QByteArray data = startPicture();
    ASSERT_FALSE(data.isEmpty()) << "the start picture is not in the resources";

    const QImage image = ui::decodeJpeg(data);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 377);
    EXPECT_EQ(image.height(), 377);
    // The top left corner is deep steel blue: channels must not come out swapped.
    const QRgb corner = image.pixel(2, 2);
    // If red and blue came out swapped, red would be the larger channel and this check would fail.
    EXPECT_GT(qBlue(corner), qRed(corner) + 30);
}

TEST(JpegImage, KeepsColoursOfAnRgbFile)
{
    const int w = 32, h = 16;
    std::vector<unsigned char> px(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &px[(y * w + x) * 3];
            // The halves meet at x = 16, so the samples at x = 4 and x = 27 lie well away from the
            // colour edge.
            if (x < w / 2) { p[0] = 200; p[1] = 30; p[2] = 40; }
            else { p[0] = 20; p[1] = 60; p[2] = 210; }
        }

    const QImage image = ui::decodeJpeg(encode(px, w, h, 3));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(w, h));
    expectNear(image.pixel(4, 8), 200, 30, 40);
    expectNear(image.pixel(27, 3), 20, 60, 210);
    expectNear(image.pixel(27, 15), 20, 60, 210); // last row filled too
}

TEST(JpegImage, ExpandsGrayscaleToGrey)
{
    const int w = 24, h = 10;
    std::vector<unsigned char> px(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = x < w / 2 ? 40 : 220;

    const QImage image = ui::decodeJpeg(encode(px, w, h, 1));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(w, h));
    expectNear(image.pixel(3, 5), 40, 40, 40);
    expectNear(image.pixel(20, 9), 220, 220, 220);
}

TEST(JpegImage, TruncatedFileGivesNullImage)
{
    const QByteArray data = startPicture();
    ASSERT_GT(data.size(), 1000);
    // For data of 10000 bytes, the cuts fall at 2, 300, 5000 and 9000 bytes.
    for (const qsizetype size : {qsizetype(2), qsizetype(300), data.size() / 2, data.size() * 9 / 10})
        EXPECT_TRUE(ui::decodeJpeg(data.left(size)).isNull()) << "cut at " << size;
}

TEST(JpegImage, DamagedOrForeignDataGivesNullImage)
{
    EXPECT_TRUE(ui::decodeJpeg(QByteArray()).isNull());

    QRandomGenerator rng(20240611);
    QByteArray noise(4096, '\0');
    for (char& ch : noise)
        ch = static_cast<char>(rng.bounded(256));
    EXPECT_TRUE(ui::decodeJpeg(noise).isNull());

    // Noise behind a valid start-of-image marker gets past the first check.
    QByteArray markedNoise = noise;
    markedNoise[0] = char(0xFF);
    markedNoise[1] = char(0xD8);
    EXPECT_TRUE(ui::decodeJpeg(markedNoise).isNull());

    // A frame header that claims zero width.
    QByteArray zeroWidth = startPicture();
    const qsizetype sof = zeroWidth.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GE(sof, 0);
    // After the two marker bytes come a two-byte length, one precision byte and a two-byte height,
    // so the width is at offsets 7 and 8.
    zeroWidth[sof + 7] = 0; // width, high byte
    zeroWidth[sof + 8] = 0; // width, low byte
    EXPECT_TRUE(ui::decodeJpeg(zeroWidth).isNull());
}

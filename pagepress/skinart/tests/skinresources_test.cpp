#include "pagepress/skinart/skinresources.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using skin::ArtKind;
using skin::SkinArt;

namespace {

bool fuchsiaColumn(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != 0xffff00ff)
            return false;
    }
    return true;
}

// Normal, mouse over, pressed, disabled.
constexpr int CellsPerStrip = 4;

QImage cellOf(const QImage& strip, int cell)
{
    const int width = strip.width() / CellsPerStrip;
    // The fuchsia column is not part of what a person sees.
    return strip.copy(cell * width, 0, width - 1, strip.height());
}

// How far the lightness of the pixels spreads: what icon and caption stand out by.
double lightnessSpread(const QImage& image)
{
    double sum = 0;
    double squares = 0;
    const double count = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double grey = qGray(image.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    }
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// Pixels of a clearly saturated colour, such as the accent or an icon's red and green;
// the window skins under the buttons have none.
int vividPixels(const QImage& image)
{
    int vivid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int chroma = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            vivid += chroma > 60;
        }
    }
    return vivid;
}

// Every piece decodes at its catalogue size with its transparent edges, so the forms can
// trust the region and the cell arithmetic.
TEST(SkinResources, EveryPieceHasItsSizeAndTransparentEdges)
{
    for (std::size_t i = 0; i < skin::skinArtCatalogue.size(); ++i) {
        const auto piece = static_cast<SkinArt>(i);
        const skin::SkinArtInfo& info = skin::skinArtInfo(piece);
        SCOPED_TRACE(info.name);
        const QImage image = skin::skinImage(piece);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(info.width, info.height));
        if (info.kind == ArtKind::WindowSkin) {
            EXPECT_TRUE(fuchsiaColumn(image, image.width() - 1));
            EXPECT_EQ(image.pixel(0, 0), 0xffff00ff) << "rounded corner";
            EXPECT_EQ(image.pixel(0, image.height() - 1), 0xffff00ff) << "rounded corner";
            EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), 0xffff00ff);
        }
        if (info.kind == ArtKind::ButtonStrip) {
            EXPECT_EQ(info.width % CellsPerStrip, 0);
            const int cell = info.width / CellsPerStrip;
            for (int k = 1; k <= CellsPerStrip; ++k)
                EXPECT_TRUE(fuchsiaColumn(image, k * cell - 1)) << "cell " << k;
            EXPECT_FALSE(fuchsiaColumn(image, cell - 2));
            EXPECT_NE(image.copy(0, 0, cell, info.height), image.copy(cell, 0, cell, info.height))
                << "hover differs from normal";
            EXPECT_FALSE(skin::skinCaption(piece).isEmpty());
        }
    }
    EXPECT_EQ(skin::mainWindowSkin().size(), QSize(831, 572));
}

// A disabled button must look unavailable to a person, yet still show which button it is:
// its cell is the normal face faded towards the background, with no colour of its own.
TEST(SkinResources, DisabledCellIsAFadedColourlessNormalCell)
{
    int strips = 0;
    for (std::size_t i = 0; i < skin::skinArtCatalogue.size(); ++i) {
        const auto piece = static_cast<SkinArt>(i);
        if (skin::skinArtInfo(piece).kind != ArtKind::ButtonStrip)
            continue;
        ++strips;
        SCOPED_TRACE(skin::skinArtInfo(piece).name);
        const QImage strip = skin::skinImage(piece);
        const QImage normal = cellOf(strip, 0);
        const QImage disabled = cellOf(strip, 3);
        EXPECT_FALSE(disabled == normal) << "disabled shows the normal cell";
        EXPECT_LT(lightnessSpread(disabled), 0.6 * lightnessSpread(normal)) << "icon and caption fade";
        EXPECT_GT(lightnessSpread(disabled), 0.2 * lightnessSpread(normal)) << "the button stays recognisable";
        EXPECT_EQ(vividPixels(disabled), 0) << "normal has " << vividPixels(normal);
    }
    EXPECT_GT(strips, 0);
}

TEST(SkinResources, InstalledSkinsAreWindowsBitmaps)
{
    QByteArray stage = qgetenv("PP_STAGE_DIR");
    if (stage.isEmpty())
        stage = PP_BUILD_STAGE_DIR;
    const QString skins = QString::fromLocal8Bit(stage) + "/sys/soft/Brenlow PDF to Flash Converter/Skins/";
    for (const char* name : {"about.bmp", "progress.bmp"}) {
        QImageReader reader(skins + name);
        EXPECT_EQ(reader.format(), "bmp") << name;
        EXPECT_FALSE(reader.read().isNull()) << name;
    }
    QImage progress(skins + "progress.bmp");
    EXPECT_EQ(progress.size(), QSize(411, 14));
    EXPECT_EQ(progress.pixel(0, 13), 0xffff00ffu) << "the bottom-left pixel is the transparent key";
}

} // namespace

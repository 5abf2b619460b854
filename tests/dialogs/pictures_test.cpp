// The table pictures built into the program: both load from the resources as
// baseline JPEG of the size their dialogs give them, the class layout agrees
// with the class table, and each picture has its row rules at the bands of
// its buttons and none through a button's row.
#include "dialogs/biru_table.h"
#include "dialogs/syogen_layout.h"
#include "mainwindow/syogen_table.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <string_view>

namespace {

namespace sl = syogen_layout;
namespace bl = biru_layout;

QByteArray resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The frame type of the first start-of-frame marker: 0xC0 baseline, 0xC2 progressive.
int startOfFrame(const QByteArray& jpeg) {
    int i = 2;
    while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        const int marker = uchar(jpeg[i + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        i += 2 + (uchar(jpeg[i + 2]) << 8 | uchar(jpeg[i + 3]));
    }
    return -1;
}

// A rule at this pixel (dark), or paper (light); JPEG softens both a little.
bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 200; }
bool light(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 225; }

}  // namespace

TEST(Pictures, LoadFromTheResourcesAsBaselineJpeg) {
    struct Case {
        const char* path;
        QSize size;
    };
    const Case cases[] = {
        {":/pictures/syogen_table.jpg", {sl::kPictureWidth, sl::kPictureHeight}},
        {":/pictures/kadou_table.jpg", {bl::kPictureWidth, bl::kPictureHeight}},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = resource(c.path);
        ASSERT_GT(bytes.size(), 4) << c.path;
        EXPECT_EQ(uchar(bytes[0]), 0xFF);
        EXPECT_EQ(uchar(bytes[1]), 0xD8);
        EXPECT_EQ(startOfFrame(bytes), 0xC0) << c.path << ": not baseline";
        QImageReader reader(QString::fromLatin1(c.path));
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << c.path;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << c.path << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.size) << c.path;
    }
    EXPECT_EQ(QSize(sl::kPictureWidth, sl::kPictureHeight), QSize(995, 581));
    EXPECT_EQ(QSize(bl::kPictureWidth, bl::kPictureHeight), QSize(582, 205));
}

TEST(Pictures, ClassLayoutFollowsTheClassTable) {
    // The fixed classes in the table's order, then the user's class.
    ASSERT_EQ(sl::kClassRows.size(), syogenTable.size() + 1);
    for (std::size_t i = 0; i < syogenTable.size(); ++i) {
        EXPECT_EQ(std::string_view(sl::kClassRows[i].kairoSyubetu), syogenTable[i].kairoSyubetu);
        EXPECT_EQ(std::string_view(sl::kClassRows[i].buttonName), "Button" + std::to_string(i + 1));
    }
    EXPECT_EQ(std::string_view(sl::kClassRows.back().kairoSyubetu), syogenUserClass);
    EXPECT_EQ(std::string_view(sl::kClassRows.back().buttonName), "Button20");

    // The bands follow one another from the heading to the picture's foot,
    // and every button lies on its own band (reaching at most one pixel on).
    int expectedTop = sl::kHeaderBottom;
    for (const sl::ClassRow& row : sl::kClassRows) {
        const QRect button = row.button.translated(-sl::kPictureLeft, -sl::kPictureTop);
        EXPECT_EQ(row.bandTop, expectedTop) << row.kairoSyubetu;
        EXPECT_LT(row.bandTop, row.bandBottom) << row.kairoSyubetu;
        EXPECT_GE(button.top(), row.bandTop) << row.kairoSyubetu;
        EXPECT_LE(button.bottom() + 1, row.bandBottom + 1) << row.kairoSyubetu;
        EXPECT_GE(button.left(), sl::kColumnLeft[sl::colClassNumber]) << row.kairoSyubetu;
        EXPECT_LE(button.right() + 1, sl::kColumnLeft[sl::colKi]) << row.kairoSyubetu;
        expectedTop = row.bandBottom;
    }
    EXPECT_EQ(expectedTop, sl::kPictureHeight);
    // The user's controls lie on the user's row.
    const sl::ClassRow& user = sl::kClassRows.back();
    for (QRect control : {sl::kPanel11, sl::kPanel2, sl::kStringGrid1, sl::kButton21}) {
        const QRect inPicture = control.translated(-sl::kPictureLeft, -sl::kPictureTop);
        EXPECT_GE(inPicture.top(), user.bandTop);
        EXPECT_LE(inPicture.bottom(), user.bandBottom);
    }
    // The Ki and rate columns lie over the class-10 grid's nine columns
    // (53 pixels and a line each, the first at the grid's left edge + 1).
    for (int c = 0; c < 9; ++c) {
        const int cellLeft = sl::kStringGrid1.left() + 1 + 54 * c - sl::kPictureLeft;
        EXPECT_LE(std::abs(sl::kColumnLeft[std::size_t(sl::colKi + c)] - cellLeft), 3) << c;
    }
}

TEST(Pictures, ClassRowsHaveTheirRulesWhereTheButtonsAre) {
    const QImage image(QStringLiteral(":/pictures/syogen_table.jpg"));
    ASSERT_FALSE(image.isNull());
    // Just inside the Ki column's left edge, away from the centred value.
    const int x = sl::kColumnLeft[sl::colKi] + 3;
    for (const sl::ClassRow& row : sl::kClassRows) {
        if (std::string_view(row.kairoSyubetu) == syogenUserClass) continue;  // the grid lies there
        EXPECT_TRUE(dark(image, x, row.bandTop)) << row.kairoSyubetu << ": no rule at the band's top";
        const int centre = int(sl::rowCentre(row));
        EXPECT_TRUE(light(image, x, centre)) << row.kairoSyubetu << ": a rule through the button's row";
    }
    EXPECT_TRUE(dark(image, x, sl::kClassRows.back().bandTop));
}

TEST(Pictures, RateRowsHaveTheirRulesWhereTheButtonsAre) {
    const QImage image(QStringLiteral(":/pictures/kadou_table.jpg"));
    ASSERT_FALSE(image.isNull());
    const int x = bl::kColumnLeft[2] + 3;  // inside the rate column, left of the value
    for (int row = 0; row < int(biruTable.size()); ++row) {
        const QRect ok = bl::okButton(row).translated(-bl::kPictureLeft, -bl::kPictureTop);
        const int top = bl::kHeaderBottom + row * bl::kRowPitch;
        const int bottom = row + 1 < int(biruTable.size()) ? top + bl::kRowPitch : bl::kTableBottom;
        EXPECT_GE(ok.top(), top) << row;
        EXPECT_LE(ok.bottom(), bottom) << row;
        EXPECT_TRUE(dark(image, x, top)) << "row " << row + 1;
        EXPECT_TRUE(light(image, x, ok.center().y())) << "row " << row + 1;
    }
    EXPECT_TRUE(dark(image, x, bl::kTableBottom));
}

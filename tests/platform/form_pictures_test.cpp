// The five pictures of sheet 2 on the main window: their panels, sizes and
// white start, each inside its panel, and the 12-pulse load entries in front
// of the circuit picture.
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace {

using PicturesTest = ProgramTest;

TEST_F(PicturesTest, EachPictureStandsWhiteOnItsPanel) {
    struct Case {
        platform::Picture* picture;
        const char* name;
        QWidget* panel;
        QSize size;
    };
    const Case cases[] = {
        {Form1->Image2, "Image2", Form1->Panel67, {390, 320}},
        {Form1->Image14, "Image14", Form1->Panel67, {390, 247}},
        {Form1->Image16, "Image16", Form1->Panel89, {548, 526}},
        {Form1->Image6, "Image6", Form1->Panel100, {390, 350}},
        {Form1->Image7, "Image7", Form1->Panel112, {548, 526}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.picture, nullptr);
        EXPECT_EQ(c.picture->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.picture->parentWidget(), c.panel);
        EXPECT_EQ(c.picture->size(), c.size);
        EXPECT_TRUE(c.panel->rect().contains(c.picture->geometry())) << "inside its panel";
        const QImage& image = c.picture->image();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.depth(), 32);
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(c.size.width() - 1, c.size.height() - 1), qRgb(255, 255, 255));
        EXPECT_EQ(Form1->findChild<platform::Picture*>(QLatin1String(c.name)), c.picture);
    }
    EXPECT_EQ(Form1->Panel89->objectName(), QStringLiteral("Panel89"));
    EXPECT_EQ(Form1->Panel89->parentWidget(), Form1->Panel82);
}

TEST_F(PicturesTest, LoadEntriesStayInFrontOfTheCircuitPicture) {
    for (QLineEdit* entry : {Form1->Edit24, Form1->Edit25}) {
        EXPECT_TRUE(Form1->Image6->geometry().intersects(entry->geometry())) << "over the bottom of the picture";
        EXPECT_EQ(Form1->Panel100->childAt(entry->geometry().center()), entry);
    }
    // The equivalent circuit stands over the blank foot of the single-line diagram.
    const QPoint overlap = Form1->Image14->geometry().topLeft() + QPoint(5, 2);
    EXPECT_EQ(Form1->Panel67->childAt(overlap), Form1->Image14);
}

}  // namespace

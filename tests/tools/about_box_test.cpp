// The about box: its texts, the scrolling restart and the default button.
#include "common/fake_services.h"
#include "tools/TAboutBox.h"
#include "ui/controls.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(AboutBox, TextsAreKeptCharacterForCharacter)
{
    TAboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "О программе");
    EXPECT_EQ(box.abcRotLabel1->caption(), "Торвенк 5.5");
    EXPECT_FALSE(box.Comments->caption().isEmpty());
    EXPECT_FALSE(box.Rights->caption().isEmpty());

    const QStringList lines = box.BUScrollText1->lines();
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], "Данная программа осуществляет расчёт массы ");
    EXPECT_EQ(lines[2], "расчёт длины по массе. ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[9], "ГОСТ 26020-83, ГОСТ 19425-74,");
    EXPECT_EQ(lines[12], "ГОСТ 8240-89, ГОСТ 19425-74, ");
    EXPECT_EQ(lines[21], " ");
    EXPECT_EQ(lines[29], "ГОСТ 5221-77, ГОСТ 5221-77,");
    EXPECT_EQ(lines[33], "(СТ СЭВ 4821-84), ГОСТ 2060-90,  ");
    EXPECT_EQ(lines[34], "ГОСТ 1535-91, ГОСТ 1761-92.");
}

TEST(AboutBox, EveryShowingRestartsTheTextFromTheBottom)
{
    TAboutBox box;
    tools::TScrollText* text = box.BUScrollText1;
    EXPECT_FALSE(text->active());

    for (int showing = 0; showing < 2; ++showing) {
        box.show();
        EXPECT_TRUE(text->active());
        EXPECT_EQ(text->offset(), text->height());
        for (int i = 0; i < 10; ++i)
            text->step();
        EXPECT_EQ(text->offset(), text->height() - 10);
        box.hide();
    }

    // Once the last line has passed the top edge the text comes in again.
    box.show();
    const int steps = text->height() + text->textHeight();
    for (int i = 0; i < steps - 1; ++i)
        text->step();
    EXPECT_EQ(text->offset(), -text->textHeight() + 1);
    text->step();
    EXPECT_EQ(text->offset(), text->height());
}

TEST(AboutBox, EnterPressesOkAndClosesTheBox)
{
    TAboutBox box;
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.OKButton->caption(), "OK");
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

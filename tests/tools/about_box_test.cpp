// The about box: its texts, the scrolling restart and the default button.
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "tools/TAboutBox.h"
#include "ui/controls.h"

#include <QTest>
#include <iterator>
#include <gtest/gtest.h>

// The scrolling lines as the box must show them, trailing blanks included.
const char* const kScrollLines[] = {
        "Данная программа осуществляет расчёт массы ",
        "металлоизделий по заданной длине или ",
        "расчёт длины по массе. ",
        "",
        "Для расчёта искомых величин ",
        "используются следующие ГОСТы:",
        "",
        "ГОСТы черных металлов:",
        "ГОСТ 5781-82, ГОСТ 8239-89, ",
        "ГОСТ 26020-83, ГОСТ 19425-74,",
        "ГОСТ 8568-77, ГОСТ 103-76, ",
        "ГОСТ 2591-88, ГОСТ 2590-88, ",
        "ГОСТ 8240-89, ГОСТ 19425-74, ",
        "ГОСТ 5267.1-90, ГОСТ 3262-75, ",
        "ГОСТ 8696-74, ГОСТ 10704-91, ",
        "ГОСТ 8509-86, ГОСТ 19771-93, ",
        "ГОСТ 8732-78, ГОСТ 7524, ",
        "ГОСТ 2879-88, ГОСТ 4121-76,",
        "ГОСТ 24182-80, ГОСТ 2590-88 ",
        "ТУ 14-3-1247-83, ГОСТ 6009-74,",
        "ГОСТ 19903-90, ГОСТ 19904-90.",
        " ",
        "ГОСТы цветных металлов:",
        "ГОСТ 493-79, ГОСТ 5017-74",
        "(СТ СЭВ 376-76), ГОСТ 1018-77, ",
        "ГОСТ 4442-72, ГОСТ 2208-91, ",
        "ГОСТ 1173-93, ГОСТ 931-90,",
        "ГОСТ 495-92, ГОСТ 15834-77,",
        "ГОСТ 5222-72, ГОСТ 22666-77,",
        "ГОСТ 5221-77, ГОСТ 5221-77,",
        "ГОСТ 5307-77, ГОСТ 1066-90, ",
        "ГОСТ 12920-67, ГОСТ 5529-75, ",
        "ГОСТ 5220-78, ГОСТ 13073-77",
        "(СТ СЭВ 4821-84), ГОСТ 2060-90,  ",
        "ГОСТ 1535-91, ГОСТ 1761-92.",
};

// Every caption and each scrolling line is compared exactly, so changing any of them, even by a
// trailing blank, fails this test.
TEST(AboutBox, TextsAreKeptCharacterForCharacter)
{
    TAboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "О программе");
    EXPECT_EQ(box.abcRotLabel1->caption(), "Торвенк 5.5");
    EXPECT_EQ(box.OKButton->caption(), "OK");
    EXPECT_EQ(box.Comments->caption(), "Автор: отдел информационных технологий ВМР");
    EXPECT_EQ(box.Rights->caption(), "© 2004–2026 Велмарская компания. Все права защищены");
    // Both lines are shown whole in their labels.
    for (ui::TLabel* label : {box.Comments, box.Rights}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // horizontalAdvance measures the caption in the label's own font, so this compares pixels,
        // not characters: a caption wider than its label would be clipped on screen.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->caption()), label->width());
    }

    const QStringList lines = box.BUScrollText1->lines();
    // The count is asserted first so that a box holding more lines than kScrollLines ends the test
    // here instead of reading past the end of the array in the loop below.
    ASSERT_EQ(lines.size(), std::size(kScrollLines));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(kScrollLines[i])) << "line " << i + 1;
}

// Each show() must put the offset back at the text's height, and each step() must lower it by one.
// Showing twice proves the reset happens on every showing, not only the first.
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
    // Worked example: with a height of 100 and a textHeight of 40, 139 steps take the offset from
    // 100 to -39, one short of the text leaving the top edge. The 140th step would reach -40 and
    // instead wraps back to 100.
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
    // A default button is what Return triggers in a dialog, which the test below relies on to
    // close the box and accept it.
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.OKButton->caption(), "OK");
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// The box has no cancel button: Esc, on OK or on the box, closes nothing;
// Return and keypad Enter press OK once; the close box still closes it.
TEST(AboutBox, EscClosesNothingEnterPressesOkOnce)
{
    // onButton sends the key to OK or to the box itself. closes says whether the box must hide
    // with OK clicked exactly once, or stay open with no click.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool onButton;
        bool closes;
    } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true, false},
        {Qt::Key_Escape, Qt::NoModifier, false, false},
        {Qt::Key_Return, Qt::NoModifier, true, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh box per case keeps the click count, visibility and result from carrying over
        // between keys.
        TAboutBox box;
        int presses = 0;
        QObject::connect(box.OKButton, &QPushButton::clicked, [&] { ++presses; });
        // The box is activated and OK focused before each key, so the key arrives as it would from
        // a user.
        ASSERT_TRUE(testing_support::activate(&box));
        box.OKButton->setFocus();
        QTest::keyClick(c.onButton ? static_cast<QWidget*>(box.OKButton) : &box, c.key, c.modifiers);
        EXPECT_EQ(box.isVisible(), !c.closes);
        EXPECT_EQ(presses, c.closes ? 1 : 0);
        // A box the key left open is closed through close(), which must succeed. With OK never
        // pressed, the result must read Rejected.
        if (c.closes)
            continue;
        EXPECT_TRUE(box.close());
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
}

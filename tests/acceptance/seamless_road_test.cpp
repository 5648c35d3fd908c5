// The seamless pipe page as a user walks it in the started program: the side
// panel's item, the mouse over the page, diameter and wall picked with the
// keyboard, both modes, the warnings, the report.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

class SeamlessRoad : public ::testing::Test {
protected:
    AppFixture app;

    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(35, name);
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    QString result() const { return c<ui::TEdit>("Edit69")->text(); }
    // Arrow presses in a list until it shows `text`: down, or up when `up`.
    void keyTo(const char* list, const char* text, bool up = false)
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        for (int i = 0; i <= l->count() && l->text() != QString::fromUtf8(text); ++i)
            QTest::keyClick(l, up ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(l->text(), QString::fromUtf8(text));
    }
    void type(const char* text)
    {
        auto* e = c<ui::TEdit>("Edit68");
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& box : fakes().boxes)
            if (box.icon == platform::MessageIcon::Warning)
                texts << box.text;
        return texts;
    }
};

TEST_F(SeamlessRoad, DiameterWallBothModesAndTheReport)
{
    ASSERT_TRUE(app.clickItem("abcButtonList5", QStringLiteral("Стальные бесшовные")));
    ASSERT_EQ(app.activePageNumber(), 35);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Труба стальная бесшовная"));

    // Nothing chosen yet: nothing computed, no warning.
    press("Button69");
    EXPECT_EQ(result(), QString());
    EXPECT_TRUE(fakes().boxes.isEmpty());

    // Mass from length.
    keyTo("ComboBox44", "165*");
    EXPECT_TRUE(c<QLabel>("Label233")->isVisible());
    EXPECT_EQ(c<QLabel>("Label233")->text(), QStringLiteral("Применяют в договорно-правовых отношениях"));
    EXPECT_EQ(c<ui::TComboBox>("ComboBox45")->count(), 32);
    keyTo("ComboBox45", "15.0");
    type("2");
    press("Button69");
    EXPECT_EQ(result(), QStringLiteral("110,98"));

    // Length from mass: the page is cleared, and with no diameter the warning shows.
    QRadioButton* inverse = c<ui::TRadioGroup>("RadioGroup34")->button(1);
    QTest::mouseClick(inverse, Qt::LeftButton, {}, QPoint(6, inverse->height() / 2));
    EXPECT_EQ(c<QLabel>("Label198")->text(), QStringLiteral("Масса:"));
    EXPECT_EQ(c<QLabel>("Label201")->text(), QStringLiteral("метр (ов)"));
    EXPECT_EQ(c<ui::TComboBox>("ComboBox44")->text(), QStringLiteral("Не выбрано"));
    EXPECT_EQ(result(), QString());
    press("Button69");
    EXPECT_EQ(result(), QStringLiteral("Нет выбора"));
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Нет данных для расчета.")});

    keyTo("ComboBox44", "(465)");
    EXPECT_EQ(c<QLabel>("Label234")->text(), QStringLiteral("ровании нового оборудования не применять."));
    keyTo("ComboBox45", "20.0");
    type("1000");
    press("Button69");
    EXPECT_EQ(result(), QStringLiteral("4,56"));

    // A wall with no data: the result goes and the warning says so.
    keyTo("ComboBox45", "16.0", true);
    press("Button69");
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(warnings().size(), 2);

    keyTo("ComboBox45", "20.0");
    press("Button69");
    EXPECT_EQ(result(), QStringLiteral("4,56"));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());

    // The report of this calculation.
    app.hoverActivePage();
    QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
    ASSERT_TRUE(app.preview().isVisible());
    const QStringList memo = app.preview().Memo1->lines();
    const QString text = memo.join(QLatin1Char('\n'));
    const QStringList expected = {
        QStringLiteral("Текущий расчет: Труба стальная бесшовная"),
        QStringLiteral("Наружний диаметр  (465) мм."),
        QStringLiteral("Толщина стенки  20.0 мм."),
        QStringLiteral("Примечание:  Размеры труб, взятые в скобки, при проекти- "),
        QStringLiteral("ровании нового оборудования не применять."),
        QStringLiteral("Масса:  1000 килограмм (ов)"),
        QStringLiteral("Итоги расчета:"),
        QStringLiteral("Длина:  4,56 метр (ов)"),
    };
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = memo.indexOf(line, from);
        EXPECT_GE(at, from) << line.toStdString() << "\n" << text.toStdString();
        from = std::max(from, at + 1);
    }
}

}  // namespace

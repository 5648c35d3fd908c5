// The kit's user-change signal: every user change of an edit, a size list or a
// radio group emits it once, before the control's handlers run; no change made
// by code emits it.
#include "common/keyboard.h"
#include "ui/controls.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Controls {
    Controls()
    {
        window = std::make_unique<QWidget>();
        edit = new ui::TEdit(window.get());
        list = new ui::TComboBox(window.get());
        list->move(0, 40);
        list->setItems({"Не выбрано", "24ДБ1", "27ДБ1"});
        group = new ui::TRadioGroup(window.get());
        group->setGeometry(0, 80, 200, 80);
        group->setItems({"Массу по длине", "Длину по массе"});
        group->setItemIndex(0);
        // Each handler records how many signals came before it.
        edit->OnChange = [this] { log << QStringLiteral("edit:%1").arg(emitted); };
        list->OnClick = [this] { log << QStringLiteral("click:%1").arg(emitted); };
        list->OnChange = [this] { log << QStringLiteral("change:%1").arg(emitted); };
        group->OnClick = [this] { log << QStringLiteral("group:%1").arg(emitted); };
        QObject::connect(edit, &ui::TEdit::userChanged, window.get(), [this] { ++emitted; });
        QObject::connect(list, &ui::TComboBox::userChanged, window.get(), [this] { ++emitted; });
        QObject::connect(group, &ui::TRadioGroup::userChanged, window.get(), [this] { ++emitted; });
        (void)testing_support::activate(window.get());
    }
    std::unique_ptr<QWidget> window;
    ui::TEdit* edit;
    ui::TComboBox* list;
    ui::TRadioGroup* group;
    int emitted = 0;
    QStringList log;
};

TEST(UserChanged, CodeChangesNeverEmitIt)
{
    Controls c;
    c.edit->setText("5");
    c.list->setText("27ДБ1");
    c.list->setItemIndex(1);
    c.list->clearItems();
    c.list->addListItem("Нет выбора");
    c.list->setItems({"Не выбрано", "24ДБ1"});
    c.group->setItemIndex(1);
    EXPECT_EQ(c.emitted, 0);
    EXPECT_TRUE(c.log.isEmpty());
}

TEST(UserChanged, EachUserChangeEmitsItOnceBeforeItsHandlers)
{
    Controls c;
    QTest::keyClicks(c.edit, "7");
    c.list->pick(2);
    QTest::keyClick(c.list, Qt::Key_Up);
    c.list->lineEdit()->selectAll();
    QTest::keyClicks(c.list->lineEdit(), "3");
    QRadioButton* second = c.group->button(1);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    // Choosing the chosen item again is no change.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    EXPECT_EQ(c.log, QStringList({"edit:1", "click:2", "change:2", "click:3", "change:3", "change:4", "group:5"}));
    EXPECT_EQ(c.emitted, 5);
}

}  // namespace

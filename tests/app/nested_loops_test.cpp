// Errors of handlers that an event starts inside the loop of a modal window
// that another handler opened: each shows the error box once and goes no
// further; the window still closes normally and opens again.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// The recording fakes, with message boxes and the print dialog that wait in
// a modal loop of their own as the real ones do.
class LoopingServices : public testing_support::FakeServices {
public:
    int messageBox(const platform::MessageBoxRequest& request) override
    {
        FakeServices::messageBox(request);
        return platform::RealServices().messageBox(request);
    }
    std::unique_ptr<platform::Printer> choosePrinter(QWidget* parent) override
    {
        ++printDialogShown;
        QDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        return dialog.exec() == QDialog::Accepted ? FakeServices::choosePrinter(parent) : nullptr;
    }
};

struct ModalCase {
    const char* name;
    // Opens the modal window as the user does, on the started program.
    std::function<void(AppFixture&)> open;
};

const ModalCase kModalWindows[] = {
    { "about box", [](AppFixture& app) { QTest::mouseClick(app.main().BtnNote, Qt::LeftButton); } },
    { "branches window", [](AppFixture& app) { QTest::mouseClick(app.main().BtnDelete, Qt::LeftButton); } },
    { "shared warning",
      [](AppFixture& app) {
          ASSERT_TRUE(app.clickItem("abcButtonList15", QStringLiteral("Жесть в листах")));
          app.control<ui::TComboBox>(27, "ComboBox32")->pick(1);
          app.control<ui::TComboBox>(27, "ComboBox33")->pick(0);
          QTest::mouseClick(app.control<ui::TButton>(27, "Button51"), Qt::LeftButton);
      } },
    { "strip page's choice box",
      [](AppFixture& app) {
          ASSERT_TRUE(app.clickItem("abcButtonList12", QStringLiteral("Полоса")));
          app.control<ui::TComboBox>(8, "ComboBox8")->pick(0);
          app.control<ui::TComboBox>(8, "ComboBox9")->pick(0);
          QTest::mouseClick(app.control<ui::TButton>(8, "Button17"), Qt::LeftButton);
      } },
    { "print dialog of the print command", [](AppFixture& app) { QTest::mouseClick(app.main().BtnPrint, Qt::LeftButton); } },
    { "print dialog of the preview",
      [](AppFixture& app) {
          QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
          ASSERT_TRUE(app.preview().isVisible());
          app.preview().ToolButton1Click();
          app.preview().close();
      } },
};

TEST(NestedLoops, AnErrorInsideAModalWindowShowsTheBoxOnceAndTheWindowClosesAndOpensAgain)
{
    for (const ModalCase& c : kModalWindows) {
        SCOPED_TRACE(c.name);
        LoopingServices services;
        platform::Services* previous = platform::setServices(&services);
        {
            AppFixture app;
            // Page 1 holds a size and a length that is no number.
            app.control<ui::TComboBox>(1, "ComboBox2")->pick(1);
            app.control<ui::TEdit>(1, "Edit3")->setText(QStringLiteral("abc"));
            auto* compute = app.control<ui::TButton>(1, "Button4");
            for (int showing = 1; showing <= 2; ++showing) {
                SCOPED_TRACE(showing);
                services.boxes.clear();
                QPointer<QWidget> modal;  // a message box is gone once closed
                bool seen = false;
                // Inside the window's loop Qt presses page 1's compute button
                // (as its accelerator's timer did), then the user closes the window.
                QTimer::singleShot(0, [&] {
                    modal = QApplication::activeModalWidget();
                    seen = modal;
                    compute->QPushButton::click();
                    if (modal)
                        modal->close();
                });
                c.open(app);
                ASSERT_TRUE(seen);
                EXPECT_TRUE(!modal || !modal->isVisible());
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                EXPECT_EQ(services.errorTexts().count(QStringLiteral("'abc' is not a valid floating point value")), 1);
                EXPECT_FALSE(ui::inHandler());
            }
        }
        platform::setServices(previous);
    }
}

}  // namespace

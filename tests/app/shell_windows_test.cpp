// Windows opened from the main window: above it and modal whatever its
// stay-on-top state; standby, message boxes, Qt's own texts, the start page.
#include "common/app_fixture.h"
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// What a modal window looked like while it waited, and whether a click on
// the main window's own button got through to it.
struct ModalSeen {
    QWidget* modal = nullptr;
    bool transientOfMain = false;
    bool mainBlocked = false;
};

// Runs `open` (which waits in exec) and, while it waits, records the modal
// window, clicks `mainButton` of the main window and closes the modal window.
ModalSeen whileModal(TForm5& main, QWidget* mainButton, const std::function<void()>& open)
{
    ModalSeen seen;
    QTimer::singleShot(0, [&] {
        seen.modal = QApplication::activeModalWidget();
        if (seen.modal && seen.modal->windowHandle())
            seen.transientOfMain = seen.modal->windowHandle()->transientParent() == main.windowHandle();
        seen.mainBlocked = QGuiApplication::modalWindow() == (seen.modal ? seen.modal->windowHandle() : nullptr);
        // Through the window system, as a real click comes, so that a blocked window ignores it.
        if (mainButton)
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                              mainButton->mapTo(&main, mainButton->rect().center()));
        if (seen.modal)
            seen.modal->close();
    });
    open();
    return seen;
}

class ShellWindowsTest : public ::testing::Test {
protected:
    AppFixture app;
    TForm5& w = app.main();
};

TEST_F(ShellWindowsTest, AboutBoxAndBranchesOpenModalAboveTheStayOnTopWindowEveryTime)
{
    AppFixture::choose(w.N5);
    ASSERT_TRUE(w.stayOnTop());
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Counts the branches window's showings.
        struct ShowCounter : QObject {
            int shown = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                shown += e->type() == QEvent::Show;
                return false;
            }
        } counter;
        app.program->Xml_form()->installEventFilter(&counter);
        const ModalSeen about = whileModal(w, nullptr, [&] { AppFixture::choose(w.N6); });
        EXPECT_EQ(about.modal, app.program->AboutBox());
        EXPECT_TRUE(about.transientOfMain);

        // A click on the branches button while the window is open must not reach the main window.
        const ModalSeen branches = whileModal(w, w.BtnDelete, [&] { QTest::mouseClick(w.BtnDelete, Qt::LeftButton); });
        EXPECT_EQ(branches.modal, app.program->Xml_form());
        EXPECT_TRUE(branches.transientOfMain);
        EXPECT_TRUE(branches.mainBlocked);
        EXPECT_FALSE(app.program->Xml_form()->isVisible());
        EXPECT_EQ(counter.shown, 1);
    }
}

TEST_F(ShellWindowsTest, AboutBoxOpensCentredOnTheScreenEveryTime)
{
    const QPoint centre = w.screen()->availableGeometry().center();
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QRect seen;
        // Once the window system shows the open box (closed after 5 s anyway).
        QElapsedTimer since;
        since.start();
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            const bool shown = box && box->windowHandle() && box->windowHandle()->isExposed();
            if (!box || (!shown && since.elapsed() < 5000))
                return;
            look.stop();
            seen = box->geometry();
            box->move(box->pos() + QPoint(30, 40));  // moved by the user before closing
            box->close();
        });
        look.start();
        AppFixture::choose(w.N6);
        EXPECT_EQ(seen.size(), QSize(363, 438));
        EXPECT_LE(qAbs(seen.center().x() - centre.x()), 1);
        EXPECT_LE(qAbs(seen.center().y() - centre.y()), 1);
    }
}

TEST_F(ShellWindowsTest, PrintDialogOpensOverTheWindowItWasOpenedFrom)
{
    AppFixture::choose(w.N5);
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    app.hoverActivePage();
    // From the main window's menu the preview stays hidden: the dialog goes over the main window.
    AppFixture::choose(w.N12);
    EXPECT_EQ(fakes().printDialogShown, 1);
    EXPECT_EQ(fakes().printDialogParent, &w);
    // From the shown preview: over the preview, itself above the main window.
    w.Button115->click();
    ASSERT_TRUE(app.preview().isVisible());
    EXPECT_EQ(app.preview().windowHandle()->transientParent(), w.windowHandle());
    app.preview().ToolButton1Click();
    EXPECT_EQ(fakes().printDialogParent, &app.preview());
}

TEST_F(ShellWindowsTest, StandbyAsksForTheTrayAtEachPress)
{
    fakes().trayAvailable = true;
    QTest::mouseClick(w.BtnFax, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.RxTrayIcon1->isVisible());
    emit w.RxTrayIcon1->activated(QSystemTrayIcon::Trigger);
    ASSERT_FALSE(w.inStandby());

    // The tray went away since: the window is minimised, never hidden.
    fakes().trayAvailable = false;
    QTest::mouseClick(w.BtnFax, Qt::LeftButton);
    EXPECT_TRUE(w.inStandby());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_FALSE(w.RxTrayIcon1->isVisible());
    w.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.inStandby(); }));
}

TEST_F(ShellWindowsTest, TrayGoingAwayDuringStandbyMinimisesTheWindow)
{
    fakes().trayAvailable = true;
    QTest::mouseClick(w.BtnFax, Qt::LeftButton);
    ASSERT_FALSE(w.isVisible());
    // The panel that holds the tray quits: the window is on the taskbar at
    // once, and restoring it there returns from standby. Only the press asked
    // for the tray.
    fakes().takeTrayAway();
    EXPECT_TRUE(w.isVisible() && w.isMinimized());
    EXPECT_EQ(fakes().trayQuestions, 1);
    EXPECT_TRUE(w.inStandby());
    EXPECT_FALSE(w.RxTrayIcon1->isVisible());
    w.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.inStandby(); }));
    EXPECT_FALSE(w.isMinimized());
}

TEST_F(ShellWindowsTest, QtTextsAreRussian)
{
    ASSERT_TRUE(app.program->qtTranslated()) << "Qt's Russian translations are not installed";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_TRUE(texts.filter(QStringLiteral("Копировать")).size() == 1) << texts.join('|').toStdString();
}

TEST_F(ShellWindowsTest, StartPageCaptionReadsOverADarkenedPicture)
{
    auto* button = app.activePage()->findChild<ui::TButton*>(QStringLiteral("RzBmpButton1"));
    auto* picture = app.activePage()->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_TRUE(button && picture);
    EXPECT_EQ(button->caption(), QStringLiteral("Филиалы ВМР"));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // What is drawn where the button lies: every pixel dark enough for white
    // text at a contrast of at least 4.5 : 1, the caption's own white aside.
    const QImage shown = app.activePage()->grab(button->geometry()).toImage();
    auto luminance = [](QColor c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    int dark = 0, total = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x, ++total)
            if (luminance(shown.pixelColor(x, y)) <= 0.183)
                ++dark;
    EXPECT_GT(dark, total * 8 / 10);
    const QImage under = picture->pixmap().toImage().copy(button->geometry());
    double brightest = 0;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            brightest = std::max(brightest, luminance(under.pixelColor(x, y)));
    EXPECT_LE(brightest, 0.183);
}

// The error box of the real services, with markup typed into a length.
TEST(MessageBoxes, ShowTheirTextAsPlainText)
{
    testing_support::PageFixture f(1);
    f.pick("ComboBox2", 1);
    f.type("Edit3", QStringLiteral("<b>1</b>"));
    platform::Services* fake = platform::setServices(nullptr);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        shown = label->text();
        format = label->textFormat();
        box->buttons().first()->click();
    });
    ASSERT_NO_FATAL_FAILURE(f.click("Button4"));
    platform::setServices(fake);
    EXPECT_EQ(shown, QStringLiteral("'<b>1</b>' is not a valid floating point value"));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace

// The branches window with the real browser library of the build folder: the
// started program opens it from the toolbar, the web view shows the local
// branches page, and the window and the program close again. Runs in a
// process of its own: the web engine, once started, lives until the process ends.
#include "app/TForm5.h"
#include "app/program.h"
#include "common/fake_services.h"
#include "platform/modules.h"
#include "tools/Txml_form.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testing_support::fakes;

namespace {

// Runs the event loop until `done` holds or `ms` have passed. The web engine
// does its work from the running loop's timers, which processing pending
// events alone leaves waiting.
void runUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
}

// What the web view shows once the page has arrived.
struct Shown {
    QString viewName;
    QString title;
    QString text;
};

// Waits for the page in `view`, then selects all of it as the user does (Ctrl+A).
Shown readView(QWidget* view, const QString& title)
{
    Shown shown;
    shown.viewName = view->objectName();
    runUntil([&] { return view->property("title").toString() == title; }, 20000);
    shown.title = view->property("title").toString();
    QWidget* input = view->focusProxy() ? view->focusProxy() : view;
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    runUntil([&] { return !view->property("selectedText").toString().isEmpty(); }, 5000);
    shown.text = view->property("selectedText").toString().trimmed();
    return shown;
}

} // namespace

TEST(BrowserLibrary, ShowsTheLocalBranchesPageAndClosesCleanly)
{
    // Builds without Qt WebEngine (the sanitizer build) have no browser
    // library: the modules built with the program say so, whatever file an
    // earlier build left in the folder.
    const QList<platform::ModuleDigest> built = platform::builtModuleDigests();
    if (std::none_of(built.begin(), built.end(),
            [](const platform::ModuleDigest& module) { return module.fileName == "libvmr_browser.so"; }))
        GTEST_SKIP() << "no browser library built with the program";

    // The program in a folder of its own, with its local branches page; not on a modem line.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("news")));
    QFile page(folder.filePath(QStringLiteral("news/data.xml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Филиалы</title></head>
<body><p>Филиал в Самаре: ул. Заводская, 5</p></body></html>
)");
    page.close();
    fakes().program = folder.filePath(QStringLiteral("Vmr_tk5"));
    fakes().connection = { true, 0x02 };

    auto program = std::make_unique<app::Program>();
    program->start();
    TForm5* main = program->Form5();
    Txml_form* branches = program->Xml_form();

    // Read while the window is open, then closed whatever was seen, so the
    // toolbar's click returns.
    Shown shown;
    bool open = false;
    QTimer::singleShot(0, [&] {
        open = QApplication::activeModalWidget() == branches;
        if (QWidget* view = branches->browser())
            shown = readView(view, QStringLiteral("Филиалы"));
        branches->close();
    });
    QTest::mouseClick(main->BtnDelete, Qt::LeftButton);

    EXPECT_TRUE(open);
    ASSERT_NE(branches->browser(), nullptr)
        << (branches->failureLabel() ? branches->failureLabel()->text().toStdString() : "");
    EXPECT_EQ(branches->lastAddress(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("news/data.xml"))));
    EXPECT_EQ(shown.viewName, QStringLiteral("WebBrowser1"));
    EXPECT_EQ(shown.title, QStringLiteral("Филиалы"));
    EXPECT_EQ(shown.text, QStringLiteral("Филиал в Самаре: ул. Заводская, 5"));
    EXPECT_FALSE(branches->isVisible());
    EXPECT_TRUE(fakes().boxes.isEmpty());

    main->close();
    program.reset();
}

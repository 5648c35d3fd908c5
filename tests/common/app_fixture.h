#pragma once
// The whole program, started as the program block starts it: the four windows
// created in order and the main window shown with the start page.
#include "app/TForm5.h"
#include "app/navigation.h"
#include "app/page_host.h"
#include "app/program.h"
#include "report/TForm2.h"
#include "tools/TAboutBox.h"
#include "tools/Txml_form.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>

namespace testing_support {

class AppFixture {
public:
    AppFixture()
    {
        program = std::make_unique<app::Program>();
        program->start();
        // No test starts a real web engine: the branches window finds no browser library.
        program->Xml_form()->setBrowserLibraryPath(QStringLiteral("/nonexistent/vmr_browser"));
        form = program->Form5();
        (void)QTest::qWaitForWindowExposed(form);
    }
    ~AppFixture()
    {
        // Leave no hidden modal state or running tray animation behind.
        program.reset();
    }

    TForm5& main() const { return *form; }
    TForm2& preview() const { return *program->Form2(); }
    app::TabcAnimationFrame& host() const { return *form->abcAnimationFrame1; }
    ui::TabcPage* activePage() const { return form->abcAnimationFrame1->activePage(); }
    int activePageNumber() const { return form->abcAnimationFrame1->activePageNumber(); }

    QString panel0() const { return form->StatusPanel0->text(); }
    QString panel1() const { return form->StatusPanel1->text(); }

    // A control of page `number` (built on first use) by its form name.
    template <class T>
    T* control(int number, const char* name) const
    {
        return ui::control<T>(form->abcAnimationFrame1->page(number), name);
    }
    // A frame widget of the main window by its objectName.
    template <class T>
    T* frame(const char* name) const
    {
        return form->findChild<T*>(QString::fromUtf8(name));
    }

    // A user's click on a product-list item of either side panel; puts the
    // page switch at its end.
    bool clickItem(const char* list, const QString& caption)
    {
        bool done = form->PageControl1->clickItem(QString::fromUtf8(list), caption) ||
                    form->PageControl2->clickItem(QString::fromUtf8(list), caption);
        form->abcAnimationFrame1->finishAnimation();
        return done;
    }

    // The mouse moving over `w` at `pos` (a real move event, as the pointer makes).
    static void moveMouse(QWidget* w, QPoint pos = QPoint(6, 6))
    {
        QTest::mouseMove(w, pos);
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // The mouse moving over the active page's own surface.
    void hoverActivePage() { moveMouse(activePage(), QPoint(3, 3)); }

    // The report of the active page through the toolbar's view: the preview's
    // lines, with the preview closed again.
    QStringList viewReport()
    {
        QTest::mouseClick(form->BtnView, Qt::LeftButton);
        const QStringList lines = preview().isVisible() ? preview().Memo1->lines() : QStringList();
        preview().close();
        return lines;
    }

    // A menu item chosen by the user.
    static void choose(QAction* item) { item->trigger(); }

    std::unique_ptr<app::Program> program;
    TForm5* form = nullptr;
};

// One page of the started program, driven by its controls' form names with
// the keyboard and the mouse.
class PageDriver {
public:
    PageDriver(AppFixture& app, int page) : m_app(app), m_page(page) {}

    template <class T>
    T* c(const char* name) const
    {
        return m_app.control<T>(m_page, name);
    }
    QString text(const char* name) const { return ui::controlText(c<QWidget>(name)); }

    // An arrow key pressed in a list.
    void key(const char* list, Qt::Key k) const
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        QTest::keyClick(l, k);
    }
    // Down-arrow presses in a list until it shows `text`; false if it never does.
    bool pickByKeyboard(const char* list, const QString& text) const
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        for (int i = 0; i <= l->count() && l->text() != text; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        return l->text() == text;
    }
    // Replaces an edit's text as the user types it.
    void type(const char* edit, const QString& text) const
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void press(const char* button) const { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    void chooseMode(const char* radioGroup, int item) const
    {
        QRadioButton* b = c<ui::TRadioGroup>(radioGroup)->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

private:
    AppFixture& m_app;
    int m_page;
};

}  // namespace testing_support

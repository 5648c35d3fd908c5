#pragma once
// A calculator page built alone, with a recording main window behind it.
#include "calculators/page_list.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>

namespace testing_support {

class RecordingShell : public calc::Shell {
public:
    QString status;
    bool reportButtonEnabled = false;
    bool reportMenuEnabled = false;
    int warnings = 0;
    std::function<void()> onWarning;  // runs while the warning is open

    QString statusText() const override { return status; }
    void setStatusText(const QString& text) override { status = text; }
    void setReportButtonEnabled(bool enabled) override { reportButtonEnabled = enabled; }
    void setReportMenuEnabled(bool enabled) override { reportMenuEnabled = enabled; }
    void showNoDataWarning() override
    {
        ++warnings;
        if (onWarning)
            onWarning();
    }
};

// Builds page `number` in a shown top-level window.
class PageFixture {
public:
    explicit PageFixture(int number)
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 420);
        page = calc::createPage(number, shell, window.get());
        page->setGeometry(0, 0, 400, 420);
        window->show();
    }

    template <class T>
    T* get(const char* name) const
    {
        return ui::control<T>(page, name);
    }

    // A user's pick of list item `index` (the list's own pick path).
    void pick(const char* list, int index) { get<ui::TComboBox>(list)->pick(index); }
    // A user's click on a button or a radio item.
    void click(const char* button) { QTest::mouseClick(get<ui::TButton>(button), Qt::LeftButton); }
    void chooseMode(const char* radioGroup, int item)
    {
        QRadioButton* b = get<ui::TRadioGroup>(radioGroup)->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Replaces an edit's text as the user would type it.
    void type(const char* edit, const QString& text)
    {
        auto* e = get<ui::TEdit>(edit);
        e->selectAll();
        QTest::keyClicks(e, text);
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
    }
    // One compute on a one-list page as a user makes it: item 1 of the mode
    // group chosen when `mode` is 1, list item `position` picked (none when
    // negative), `input` typed into `inputEdit`, the compute button pressed.
    // Returns the result's text.
    QString compute(const char* modeGroup, int mode, const char* list, int position, const char* inputEdit,
                    const QString& input, const char* computeButton, const char* result)
    {
        if (mode == 1)
            chooseMode(modeGroup, 1);
        if (position >= 0)
            pick(list, position);
        type(inputEdit, input);
        click(computeButton);
        return text(result);
    }
    // The same through a page's names (`mode`, `list`, `input`, `compute`, `result`).
    template <class Names>
    QString compute(const Names& p, int mode, int position, const QString& input)
    {
        return compute(p.mode, mode, p.list, position, p.input, input, p.compute, p.result);
    }
    // Replaces a list's shown text as the user would type it.
    void typeInList(const char* list, const QString& text)
    {
        auto* line = get<ui::TComboBox>(list)->lineEdit();
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    void hover()
    {
        QTest::mouseMove(page, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), page->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
    QString text(const char* name) const { return ui::controlText(ui::findControl(page, QString::fromUtf8(name))); }

    RecordingShell shell;
    std::unique_ptr<QWidget> window;
    ui::TabcPage* page = nullptr;
};

}  // namespace testing_support

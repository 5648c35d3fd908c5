#pragma once
// The page host abcAnimationFrame1: one active page at a time, pages built the
// first time they are shown, a page switch animated from above.
#include "ui/controls.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

namespace app {

class TabcAnimationFrame : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<ui::TabcPage*(int number, QWidget* parent)>;

    static constexpr int kAnimationTime = 300; // ms for a whole switch
    static constexpr int kAnimationSteps = 5;
    static constexpr int kStartPage = 10;

    // Builds and shows the start page at once, without animation.
    TabcAnimationFrame(Factory factory, QWidget* parent);

    // True for the numbers of the host's own pages: 1..63 but the nested ones.
    static bool isHostPage(int number);

    // The page, built on first use; nullptr for a number that is not a host page.
    ui::TabcPage* page(int number);
    ui::TabcPage* pageIfBuilt(int number) const;
    ui::TabcPage* activePage() const;
    int activePageNumber() const { return m_active; }

    // Makes `number` the active page: the old page is hidden at once and the new
    // one moves in from above. Nothing when already active or not a host page.
    void ShowPage(int number);

    bool isAnimating() const { return m_timer.isActive(); }
    // Puts a running switch at its end.
    void finishAnimation();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step();
    static void focusFirstControl(QWidget* page);

    Factory m_factory;
    std::map<int, ui::TabcPage*> m_pages;
    int m_active = 0;
    int m_step = 0;
    QTimer m_timer;
};

} // namespace app

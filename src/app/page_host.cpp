/*
 * TabcAnimationFrame keeps its pages in a map by number, each built through the factory the first
 * time it is asked for and hidden until shown. ShowPage hides the old page, puts the new one one
 * full height above the frame and starts the timer. Each step moves it down by a fifth of the
 * height, and finishAnimation snaps it to the whole frame. Resizing keeps a moving page at its
 * current step.
 */
#include "app/page_host.h"

#include "ui/faces.h"

#include <QApplication>
#include <QFont>

namespace app {

TabcAnimationFrame::TabcAnimationFrame(Factory factory, QWidget* parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
{
    setObjectName(QStringLiteral("abcAnimationFrame1"));
    setFocusPolicy(Qt::NoFocus);
    setFont(QFont(ui::faceFamily(QStringLiteral("Arial")), 8));
    // 300 ms over 5 steps gives a 60 ms tick.
    m_timer.setInterval(kAnimationTime / kAnimationSteps);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });

    if (ui::TabcPage* start = page(kStartPage)) {
        // Left at 0 when the start page cannot be built; 0 is never in the map, so no page is
        // active.
        m_active = kStartPage;
        start->setGeometry(rect());
        start->show();
    }
}

bool TabcAnimationFrame::isHostPage(int number)
{
    if (number < 1 || number > 63)
        return false;
    switch (number) {
    case 12:
    case 14:
    case 19:
    case 20:
    case 21:
    case 51: // pages nested in other pages
        return false;
    default:
        return true;
    }
}

ui::TabcPage* TabcAnimationFrame::page(int number)
{
    if (!isHostPage(number))
        return nullptr;
    if (auto it = m_pages.find(number); it != m_pages.end())
        return it->second;
    ui::TabcPage* built = m_factory ? m_factory(number, this) : nullptr;
    if (!built)
        return nullptr;
    built->hide();
    built->setGeometry(rect());
    m_pages.emplace(number, built);
    return built;
}

ui::TabcPage* TabcAnimationFrame::pageIfBuilt(int number) const
{
    auto it = m_pages.find(number);
    return it == m_pages.end() ? nullptr : it->second;
}

ui::TabcPage* TabcAnimationFrame::activePage() const
{
    return pageIfBuilt(m_active);
}

void TabcAnimationFrame::ShowPage(int number)
{
    if (number == m_active || !isHostPage(number))
        return;
    ui::TabcPage* next = page(number);
    if (!next)
        return;
    // Stops a running switch so its timer cannot go on moving the page about to be hidden.
    finishAnimation();

    ui::TabcPage* old = activePage();
    QWidget* focused = QApplication::focusWidget();
    // Checked before the hide, since hiding the old page takes the focus out of it.
    const bool focusInOld = old && focused && old->isAncestorOf(focused);

    if (old)
        old->hide();
    m_active = number;
    m_step = 0;
    next->setGeometry(0, -height(), width(), height());
    next->raise();
    next->show();
    if (focusInOld)
        focusFirstControl(next);
    m_timer.start();
}

void TabcAnimationFrame::step()
{
    ui::TabcPage* moving = activePage();
    ++m_step;
    // With a height of 100, steps 1 to 4 place the page at y -80, -60, -40, -20; step 5 ends the
    // switch at y 0.
    if (!moving || m_step >= kAnimationSteps) {
        finishAnimation();
        return;
    }
    moving->move(0, -height() + height() * m_step / kAnimationSteps);
}

void TabcAnimationFrame::finishAnimation()
{
    m_timer.stop();
    m_step = kAnimationSteps;
    if (ui::TabcPage* current = activePage())
        current->setGeometry(rect());
}

void TabcAnimationFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto& [number, p] : m_pages) {
        if (number == m_active && isAnimating())
            p->setGeometry(0, -height() + height() * m_step / kAnimationSteps, width(), height());
        else
            p->setGeometry(rect());
    }
}

// The first control of the page's tab order that can take the focus.
void TabcAnimationFrame::focusFirstControl(QWidget* page)
{
    // The walk stops on returning to the page itself, so a chain without a fitting control ends
    // without a loop.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace app

#include "app/navigation.h"

#include "ui/faces.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolTip>

namespace app {

namespace {

// Bar, group caption, list, kept, item caption, linked page.
const NavItemDef kItems[] = {
    // "Металлоизделия"
    { 1, "Балка", "abcButtonList1", true, "Двутавры стальные горячекатанные", 4 },
    { 1, "Балка", "abcButtonList1", true, "Двутавры стальные горячекатанные с паралельными гранями полок", 5 },
    { 1, "Балка", "abcButtonList1", true, "Двутавры дополнительной серии (Д)", 1 },
    { 1, "Балка", "abcButtonList1", true, "Балки двутавровые стальные специальные", 2 },
    { 1, "Балка", "abcButtonList1", true, "СТО АСЧМ 20-93", 3 },
    { 1, "Лист", "abcButtonList2", false, "Лист стальной горячекатаный", 41 },
    { 1, "Лист", "abcButtonList2", false, "Лист стальной холоднокатаный", 57 },
    { 1, "Лист", "abcButtonList2", false, "Ромбочное рифление", 9 },
    { 1, "Лист", "abcButtonList2", false, "Чечевичное рифление", 29 },
    { 1, "Рельсы", "abcButtonList4", false, "Железнодорожный", 32 },
    { 1, "Рельсы", "abcButtonList4", false, "Крановые", 33 },
    { 1, "Труба", "abcButtonList5", false, "Насосно-компрессорные и муфты к ним", 62 },
    { 1, "Труба", "abcButtonList5", false, "Водогазопроводные", 34 },
    { 1, "Труба", "abcButtonList5", false, "Стальные бесшовные", 35 },
    { 1, "Труба", "abcButtonList5", false, "Электросварные со спиральным швом", 36 },
    { 1, "Труба", "abcButtonList5", false, "Электросварные прямошовные", 37 },
    { 1, "Труба", "abcButtonList5", false, "Чугунные", 38 },
    { 1, "Уголок", "abcButtonList6", false, "Равнополочные", 18 },
    { 1, "Уголок", "abcButtonList6", false, "Неравнополочные", 22 },
    { 1, "Уголок", "abcButtonList6", false, "Гнутый равнополочный", 23 },
    { 1, "Швеллер", "abcButtonList7", false, "С уклоном внутренних граней полок", 13 },
    { 1, "Швеллер", "abcButtonList7", false, "С паралельными гранями полок", 15 },
    { 1, "Швеллер", "abcButtonList7", false, "Специальные для автомобилестроения", 16 },
    { 1, "Швеллер", "abcButtonList7", false, "Специальные для вогоностроения", 17 },
    { 1, "Арматура", "abcButtonList8", false, "Арматура", 11 },
    { 1, "Шары", "abcButtonList10", false, "Шары", 6 },
    { 1, "Жесть", "abcButtonList15", true, "Жесть в листах", 27 },
    // "Металлопрокат"
    { 2, "Круг", "abcButtonList17", true, "Круг (ГОСТ 2590-88)", 24 },
    { 2, "Пруток", "abcButtonList13", true, "Круглый", 31 },
    { 2, "Пруток", "abcButtonList13", true, "Квадратный", 30 },
    { 2, "Квадрат", "abcButtonList3", true, "Квадрат обыкновенный", 25 },
    { 2, "Квадрат", "abcButtonList3", true, "Квадрат калиброванный", 26 },
    { 2, "Полоса", "abcButtonList12", true, "Полоса", 8 },
    { 2, "Лента стальная", "abcButtonList9", true, "Лента стальная горячекатанная ", 39 },
    { 2, "Шестигранник", "abcButtonList18", true, "Шестигранник", 7 },
    { 2, "Шпунт", "abcButtonList14", false, "Шпунт Ларсена", 61 },
    // "Цветной прокат"
    { 3, "Круг", "abcButtonList16", true, "Круг медный", 45 },
    { 3, "Круг", "abcButtonList16", true, "Круг латунный", 46 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока латунная", 40 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока константановая", 47 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока из сплавов (в ассортименте)", 48 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока из оловянно- цинковой бронзы", 52 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока из кремнемарганцевой бронзы", 53 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока из берилливой бронзы", 54 },
    { 3, "Проволока", "abcButtonList19", true, "Термоэлектродная проволока из меди и сплава копель", 55 },
    { 3, "Проволока", "abcButtonList19", true, "Проволока нейзильберовая", 56 },
    { 3, "Квадрат", "abcButtonList20", true, "Квадрат латунный", 43 },
    { 3, "Полоса", "abcButtonList21", true, "Листы и полосы медные", 44 },
    { 3, "Гайка", "abcButtonList24", false, "Гайка из латуни с крупным шагом резьбы", 50 },
    // "Метизы"
    { 4, "Гайка", "abcButtonList35", false, "Гайка стальная с крупным шагом резьбы", 49 },
    { 4, "Гвозди", "abcButtonList25", false, "Гвозди строительные", 28 },
    { 4, "Винт", "abcButtonList23", false, "Самонарезной винт (полукруглая головка)", 58 },
    { 4, "Болт", "abcButtonList28", false, "Болты шинные", 63 },
    // "Стальные канаты"
    { 5, "Канат двойной свивки", "abcButtonList22", false, "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с.", 59 },
    // "Профильные трубы"
    { 7, "Профильные трубы", "abcButtonList36", false, "Трубы стальные квадратные", 42 },
};

struct TabDef {
    ProductPanel::Side side;
    const char* sheet;
    const char* caption;
    int bar;
    QRect bounds; // the bar inside its tab sheet
    const char* openGroup;
    int openSteps;
    bool drawFocus; // and the automatic button style
};

const TabDef kTabs[] = {
    { ProductPanel::Left, "TabSheet1", "Металлоизделия", 1, { 8, 4, 160, 357 }, "Жесть", 10, true },
    { ProductPanel::Left, "TabSheet2", "Металлопрокат", 2, { 8, 8, 160, 353 }, "Шпунт", 8, false },
    { ProductPanel::Left, "TabSheet3", "Цветной прокат", 3, { 8, 8, 160, 353 }, "Гайка", 8, false },
    { ProductPanel::Left, "TabSheet8", "Метизы", 4, { 8, 5, 160, 357 }, "Гайка", 10, true },
    { ProductPanel::Right, "TabSheet4", "Стальные канаты", 5, { 8, 4, 160, 357 }, "Канат двойной свивки", 10, true },
    { ProductPanel::Right, "TabSheet7", "Профильные трубы", 7, { 6, 4, 160, 357 }, "Профильные трубы", 10, true },
};

const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
constexpr int kItemPadding = 3; // left and right of a caption
constexpr int kItemSpacing = 2; // above and below a caption
constexpr int kBarAnimationInterval = 15; // ms per accordion step

QFont itemFont()
{
    return QFont(ui::faceFamily(QStringLiteral("Arial")), 8);
}

} // namespace

std::span<const NavItemDef> navigationItems()
{
    return kItems;
}

// ---- ButtonList -----------------------------------------------------------

ButtonList::ButtonList(const QString& name, bool kept, QWidget* parent)
    : QWidget(parent)
    , m_kept(kept)
{
    setObjectName(name);
    setFont(itemFont());
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

ButtonList::~ButtonList()
{
    endDrag();
}

void ButtonList::addItem(const QString& caption, int page)
{
    m_items.append({ caption, page });
    m_layoutDirty = true;
    update();
}

int ButtonList::indexOf(const QString& caption) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].caption == caption)
            return i;
    return -1;
}

QRect ButtonList::itemRect(int index) const
{
    ensureLayout();
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

int ButtonList::itemAt(const QPoint& pos) const
{
    ensureLayout();
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(pos))
            return i;
    return -1;
}

int ButtonList::textFlags() const
{
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | (m_showAccel ? Qt::TextShowMnemonic : 0);
}

// Items stacked from the top, each as high as its wrapped caption; laid out
// when first needed, so lists never shown cost nothing at start.
void ButtonList::ensureLayout() const
{
    if (!m_layoutDirty)
        return;
    m_layoutDirty = false;
    m_rects.clear();
    const QFontMetrics metrics(font());
    const int textWidth = qMax(1, width() - 2 * kItemPadding);
    int y = kItemSpacing;
    for (const Item& item : m_items) {
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 10000), textFlags(), item.caption);
        const int h = qMax(text.height(), metrics.height()) + 2 * kItemSpacing;
        m_rects.append(QRect(0, y, width(), h));
        y += h;
    }
}

void ButtonList::paintEvent(QPaintEvent*)
{
    ensureLayout();
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, qMax(1, height()));
    gradient.setColorAt(0, kTeal);
    gradient.setColorAt(1, kNavy);
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    for (int i = 0; i < m_items.size(); ++i) {
        QFont f = font();
        f.setUnderline(i == hoverIndex() || (m_kept && i == m_marked));
        painter.setFont(f);
        painter.drawText(m_rects[i].adjusted(kItemPadding, kItemSpacing, -kItemPadding, -kItemSpacing), textFlags(),
            m_items[i].caption);
    }
    if (m_dropMarker >= 0) {
        // A line across the gap the dropped item will fill.
        int y = kItemSpacing;
        if (m_dropMarker < m_rects.size())
            y = m_rects[m_dropMarker].top();
        else if (!m_rects.isEmpty())
            y = m_rects.last().bottom() + 1;
        painter.fillRect(QRect(kItemPadding, y - 1, width() - 2 * kItemPadding, 2), Qt::white);
    }
}

void ButtonList::setHover(int index)
{
    if (index != m_hover) {
        m_hover = index;
        update();
    }
}

void ButtonList::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    if (m_pressed >= 0 && (event->buttons() & Qt::LeftButton)
        && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        startDrag(event->globalPosition());
        return;
    }
    setHover(itemAt(pos));
}

void ButtonList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->position().toPoint();
        m_pressed = itemAt(m_pressPos);
    }
    event->accept();
}

void ButtonList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int pressed = m_pressed;
    m_pressed = -1;
    if (event->button() != Qt::LeftButton || pressed < 0 || itemAt(event->position().toPoint()) != pressed)
        return;
    if (m_kept && m_marked != pressed) {
        m_marked = pressed;
        update();
    }
    const int page = m_items[pressed].page;
    ui::runHandler([this, page] {
        if (OnClickItem)
            OnClickItem(page);
    });
}

void ButtonList::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHover(-1);
}

void ButtonList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layoutDirty = true;
}

bool ButtonList::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_flyOutHints) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = itemAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_items[index].caption, this, itemRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// ---- Dragging items -------------------------------------------------------

int ButtonList::dropIndexAt(const QPoint& pos) const
{
    ensureLayout();
    for (int i = 0; i < m_rects.size(); ++i)
        if (pos.y() < m_rects[i].center().y())
            return i;
    return int(m_rects.size());
}

bool ButtonList::moveItemFrom(ButtonList& source, int index, int at)
{
    if (index < 0 || index >= source.m_items.size() || at < 0 || at > m_items.size())
        return false;
    if (&source == this) {
        if (at == index || at == index + 1)
            return false;
        const int to = at > index ? at - 1 : at;
        m_items.move(index, to);
        if (m_marked == index) {
            m_marked = to;
        } else if (m_marked >= 0) {
            if (m_marked > index)
                --m_marked;
            if (m_marked >= to)
                ++m_marked;
        }
    } else {
        m_items.insert(at, source.m_items.takeAt(index));
        if (source.m_marked == index)
            source.m_marked = -1;
        else if (source.m_marked > index)
            --source.m_marked;
        if (m_marked >= at)
            ++m_marked;
        source.m_hover = -1;
        source.m_layoutDirty = true;
        source.update();
    }
    m_hover = -1;
    m_layoutDirty = true;
    update();
    return true;
}

void ButtonList::setDropMarker(int index)
{
    if (index != m_dropMarker) {
        m_dropMarker = index;
        update();
    }
}

void ButtonList::startDrag(const QPointF& globalPos)
{
    m_drag = Drag { m_pressed, nullptr, window() };
    m_pressed = -1; // the press became a drag: its release is no click
    setHover(-1);
    QToolTip::hideText();
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    // The window takes the mouse, so the drag goes on when this list is hidden
    // by another group or tab opening under it.
    m_drag->grabber->grabMouse();
    dragOver(globalPos);
}

// Follows the mouse: marks the place under it on the list it is over, opens
// a group whose button it is over and shows a side-panel tab it is over.
// Returns the list under the mouse, if any.
ButtonList* ButtonList::dragOver(const QPointF& globalPos)
{
    QWidget* top = window();
    const QPoint global = globalPos.toPoint();
    ButtonList* list = nullptr;
    for (QWidget* w = top->childAt(top->mapFromGlobal(global)); w && w != top && !list; w = w->parentWidget()) {
        if (auto* over = qobject_cast<ButtonList*>(w)) {
            list = over;
        } else if (auto* button = qobject_cast<GroupButton*>(w)) {
            if (auto* bar = qobject_cast<ButtonBar*>(button->parentWidget()))
                for (int i = 0; i < bar->groupCount(); ++i)
                    if (bar->groupButton(i) == button)
                        bar->setOpenGroup(i);
            break;
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            if (auto* panel = qobject_cast<ProductPanel*>(tabs->parentWidget())) {
                const int tab = tabs->tabAt(tabs->mapFromGlobal(global));
                if (tab >= 0)
                    panel->setCurrentIndex(tab);
            }
            break;
        }
    }
    if (!m_drag) // ended by an event that opening a group or tab sent
        return nullptr;
    if (m_drag->target && m_drag->target != list)
        m_drag->target->setDropMarker(-1);
    m_drag->target = list;
    if (list)
        list->setDropMarker(list->dropIndexAt(list->mapFromGlobal(global)));
    QGuiApplication::changeOverrideCursor(list ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
    return list;
}

// The drop: the item moves to the marked place of the list under the mouse;
// outside any list, or on its own place, nothing changes.
void ButtonList::dropAt(const QPointF& globalPos)
{
    const int index = m_drag->index;
    ButtonList* target = dragOver(globalPos);
    endDrag();
    if (!target)
        return;
    const QPoint pos = target->mapFromGlobal(globalPos.toPoint());
    target->moveItemFrom(*this, index, target->dropIndexAt(pos));
    target->setHover(target->itemAt(pos));
}

void ButtonList::endDrag()
{
    if (!m_drag)
        return;
    const Drag drag = *m_drag;
    m_drag.reset();
    qApp->removeEventFilter(this);
    if (drag.target)
        drag.target->setDropMarker(-1);
    if (drag.grabber && QWidget::mouseGrabber() == drag.grabber)
        drag.grabber->releaseMouse();
    QGuiApplication::restoreOverrideCursor();
}

// While a drag lasts, every mouse event of the program's widgets and the Esc
// key come here first, wherever Qt delivers them.
bool ButtonList::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_drag)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        endDrag();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // The window's own copy goes on to the widgets; it is taken there.
        if (!watched->isWidgetType())
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseMove) {
            if (mouse->buttons() & Qt::LeftButton)
                dragOver(mouse->globalPosition());
            else
                endDrag(); // the button went up where no release reached the program
        } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            dropAt(mouse->globalPosition());
        }
        return true;
    }
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return watched->isWidgetType();
    default:
        return false;
    }
}

// ---- GroupButton ----------------------------------------------------------

GroupButton::GroupButton(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void GroupButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = m_caption;
    if (m_down)
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    if (m_flat)
        option.features |= QStyleOptionButton::Flat;
    if (!m_drawFocus)
        option.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void GroupButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_down = true;
        update();
    }
}

void GroupButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    update();
    if (rect().contains(event->position().toPoint()))
        ui::runHandler(OnClick);
}

void GroupButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ui::runHandler(OnClick);
    else
        QWidget::keyPressEvent(event);
}

// ---- ButtonBar ------------------------------------------------------------

ButtonBar::ButtonBar(const QString& name, int openSteps, bool drawFocus, QWidget* parent)
    : QWidget(parent)
    , m_steps(qMax(1, openSteps))
    , m_drawFocus(drawFocus)
{
    setObjectName(name);
    m_timer.setInterval(kBarAnimationInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
}

void ButtonBar::addGroup(const QString& caption, ButtonList* list)
{
    const int index = int(m_groups.size());
    auto* button = new GroupButton(QStringLiteral("%1Group%2").arg(objectName()).arg(index + 1), caption, this);
    button->setDrawFocus(m_drawFocus);
    button->setFlat(!m_drawFocus);
    button->OnClick = [this, index] { setOpenGroup(index); };
    list->setParent(this);
    m_groups.append({ button, list });
    if (m_open < 0)
        m_open = index;
    layoutGroups();
}

QString ButtonBar::groupCaption(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups[index].button->caption() : QString();
}

GroupButton* ButtonBar::groupButton(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups[index].button : nullptr;
}

ButtonList* ButtonBar::groupList(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups[index].list : nullptr;
}

int ButtonBar::indexOfList(const ButtonList* list) const
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].list == list)
            return i;
    return -1;
}

void ButtonBar::setOpenGroup(int index, bool animated)
{
    if (index < 0 || index >= m_groups.size() || index == m_open)
        return;
    finishAnimation();
    m_closing = m_open;
    m_open = index;
    m_step = 0;
    if (animated && isVisible()) {
        layoutGroups();
        m_timer.start();
    } else {
        finishAnimation();
    }
}

void ButtonBar::step()
{
    if (++m_step >= m_steps)
        finishAnimation();
    else
        layoutGroups();
}

void ButtonBar::finishAnimation()
{
    m_timer.stop();
    m_closing = -1;
    m_step = m_steps;
    layoutGroups();
}

// Buttons stacked from the top; the open group's list fills the room between
// its button and the next; while opening, the closing list gives up that room.
void ButtonBar::layoutGroups()
{
    const int room = qMax(0, height() - int(m_groups.size()) * kButtonHeight);
    const int opening = m_closing >= 0 ? room * m_step / m_steps : room;
    int y = 0;
    for (int i = 0; i < m_groups.size(); ++i) {
        m_groups[i].button->setGeometry(0, y, width(), kButtonHeight);
        y += kButtonHeight;
        int listHeight = 0;
        if (i == m_open)
            listHeight = opening;
        else if (i == m_closing)
            listHeight = room - opening;
        ButtonList* list = m_groups[i].list;
        if (listHeight > 0) {
            list->setGeometry(0, y, width(), listHeight);
            list->show();
        } else {
            list->hide();
            list->setGeometry(0, y, width(), room); // items laid out for when it opens
        }
        y += listHeight;
    }
}

void ButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutGroups();
}

// ---- ProductPanel ---------------------------------------------------------

ProductPanel::ProductPanel(Side side, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(side == Left ? QStringLiteral("PageControl1") : QStringLiteral("PageControl2"));
    setTabPosition(side == Left ? QTabWidget::West : QTabWidget::East);
    setUsesScrollButtons(true);
    // The narrow 8-point face lets the four tabs of the left panel fit its height.
    tabBar()->setFont(itemFont());
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 3px; }"));
    setMouseTracking(true);
    tabBar()->setMouseTracking(true);
    tabBar()->installEventFilter(this);

    for (const TabDef& tab : kTabs) {
        if (tab.side != side)
            continue;
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromUtf8(tab.sheet));
        // The sheet's own surface and the lists on it do not count as the panel's.
        sheet->setAttribute(Qt::WA_NoMousePropagation);
        auto* bar = new ButtonBar(QStringLiteral("abcButtonBar%1").arg(tab.bar), tab.openSteps, tab.drawFocus, sheet);
        bar->setGeometry(tab.bounds);
        ButtonList* current = nullptr;
        for (const NavItemDef& item : kItems) {
            if (item.bar != tab.bar)
                continue;
            const QString listName = QString::fromUtf8(item.list);
            if (!current || current->objectName() != listName) {
                current = new ButtonList(listName, item.kept, bar);
                current->setShowAccelerators(listName == QLatin1String("abcButtonList1"));
                current->setFlyOutHints(listName == QLatin1String("abcButtonList10"));
                current->OnClickItem = [this](int page) { itemClicked(page); };
                bar->addGroup(QString::fromUtf8(item.group), current);
            }
            current->addItem(QString::fromUtf8(item.caption), item.page);
        }
        for (int i = 0; i < bar->groupCount(); ++i)
            if (bar->groupCaption(i) == QString::fromUtf8(tab.openGroup))
                bar->setOpenGroup(i, false);
        addTab(sheet, QString::fromUtf8(tab.caption));
    }
    setCurrentIndex(0);
}

ButtonList* ProductPanel::list(const QString& name) const
{
    return findChild<ButtonList*>(name);
}

ButtonBar* ProductPanel::bar(const QString& name) const
{
    return findChild<ButtonBar*>(name);
}

ButtonBar* ProductPanel::barOf(const ButtonList* list) const
{
    return list ? qobject_cast<ButtonBar*>(list->parentWidget()) : nullptr;
}

bool ProductPanel::clickItem(const QString& listName, const QString& caption)
{
    ButtonList* target = list(listName);
    ButtonBar* owner = barOf(target);
    const int index = target ? target->indexOf(caption) : -1;
    if (!owner || index < 0)
        return false;
    setCurrentWidget(owner->parentWidget());
    owner->setOpenGroup(owner->indexOfList(target), false);
    owner->finishAnimation();
    const QPointF at = target->itemRect(index).center();
    QMouseEvent press(
        QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

void ProductPanel::itemClicked(int page)
{
    if (OnClickItem)
        OnClickItem(page);
}

void ProductPanel::mouseMoveEvent(QMouseEvent* event)
{
    QTabWidget::mouseMoveEvent(event);
    // A move the tab strip passed up was reported by the filter already.
    if (!tabBar()->geometry().contains(event->position().toPoint()))
        ui::runHandler(OnMouseMove);
}

bool ProductPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::MouseMove)
        ui::runHandler(OnMouseMove);
    return QTabWidget::eventFilter(watched, event);
}

} // namespace app

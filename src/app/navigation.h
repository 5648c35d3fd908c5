#pragma once
// The side panels of product lists: tabs, each an accordion of product groups,
// each group a list of product kinds linked to their calculator pages.
#include "ui/dispatch.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>

namespace app {

// One item of a product list: where it lies and which page it shows.
struct NavItemDef {
    int bar; // the button bar (abcButtonBarN) holding the group
    const char* group; // the group's caption
    const char* list; // the list's objectName
    bool kept; // the list keeps the clicked item marked
    const char* caption;
    int page; // the linked page abcPageN
};

// Every item of both panels, tab by tab, group by group, in the order shown.
std::span<const NavItemDef> navigationItems();

// A button list: items drawn as white text on a teal-to-navy gradient, the item
// under the mouse underlined; a kept list also keeps the clicked item underlined.
// An item dragged with the left button moves to the place it is dropped at, on
// this or any other list of the window.
class ButtonList : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString caption;
        int page;
        int tag = 0;
    };

    ButtonList(const QString& name, bool kept, QWidget* parent);
    ~ButtonList() override;

    void addItem(const QString& caption, int page);
    const QList<Item>& items() const { return m_items; }
    int indexOf(const QString& caption) const;
    // The item's place in the list; empty for a bad index.
    QRect itemRect(int index) const;
    int itemAt(const QPoint& pos) const;

    bool kept() const { return m_kept; }
    int markedIndex() const { return m_marked; }
    // The underlined item: none unless Qt counts the mouse in the list, so a
    // list that gets no leave event (entered during a drag) shows none.
    int hoverIndex() const { return underMouse() ? m_hover : -1; }
    void setShowAccelerators(bool show) { m_showAccel = show; }
    void setFlyOutHints(bool on) { m_flyOutHints = on; }

    // The place between two items nearest to `pos`, where a drop there lands.
    int dropIndexAt(const QPoint& pos) const;
    // The place marked for the item being dragged over the list; -1 for none.
    int dropMarker() const { return m_dropMarker; }
    bool isDragging() const { return m_drag.has_value(); }
    // Moves item `index` of `source` (this list or another) to place `at` of
    // this list, counted before the move; each list's marked item stays marked.
    // False when nothing moves (a bad index, or the item's own place).
    bool moveItemFrom(ButtonList& source, int index, int at);

    // The user's click of an item, with the page it links.
    std::function<void(int page)> OnClickItem;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An item on its way to a drop: while it lasts the window holds the mouse
    // and this list sees every mouse and key event of the program first.
    struct Drag {
        int index;
        QPointer<ButtonList> target;
        QPointer<QWidget> grabber;
    };

    void ensureLayout() const;
    void setHover(int index);
    int textFlags() const;
    void setDropMarker(int index);
    void startDrag(const QPointF& globalPos);
    ButtonList* dragOver(const QPointF& globalPos);
    void dropAt(const QPointF& globalPos);
    void endDrag();

    QList<Item> m_items;
    mutable QList<QRect> m_rects;
    mutable bool m_layoutDirty = true;
    bool m_kept;
    bool m_showAccel = false;
    bool m_flyOutHints = false;
    int m_marked = -1;
    int m_hover = -1;
    int m_pressed = -1;
    QPoint m_pressPos;
    int m_dropMarker = -1;
    std::optional<Drag> m_drag;
};

// The button of a group: a click opens the group.
class GroupButton : public QWidget {
    Q_OBJECT
public:
    GroupButton(const QString& name, const QString& caption, QWidget* parent);
    QString caption() const { return m_caption; }
    void setDrawFocus(bool on) { m_drawFocus = on; }
    void setFlat(bool on) { m_flat = on; }
    ui::Handler OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_caption;
    bool m_drawFocus = true;
    bool m_flat = false;
    bool m_down = false;
};

// An accordion of groups: one group open at a time, opened by its button.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonHeight = 20;

    ButtonBar(const QString& name, int openSteps, bool drawFocus, QWidget* parent);

    void addGroup(const QString& caption, ButtonList* list);
    int groupCount() const { return int(m_groups.size()); }
    QString groupCaption(int index) const;
    GroupButton* groupButton(int index) const;
    ButtonList* groupList(int index) const;
    int indexOfList(const ButtonList* list) const;

    int openGroup() const { return m_open; }
    QString openGroupCaption() const { return groupCaption(m_open); }
    // Opens a group; animated unless told otherwise.
    void setOpenGroup(int index, bool animated = true);
    bool isAnimating() const { return m_timer.isActive(); }
    void finishAnimation();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Group {
        GroupButton* button;
        ButtonList* list;
    };
    void layoutGroups();
    void step();

    QList<Group> m_groups;
    int m_open = -1;
    int m_closing = -1; // the group folding up while the new one opens
    int m_steps;
    int m_step = 0;
    bool m_drawFocus; // bars that draw the focus also use the raised button style
    QTimer m_timer;
};

// A side panel: PageControl1 (left, tabs on the left edge) or PageControl2
// (right, tabs on the right edge).
class ProductPanel : public QTabWidget {
    Q_OBJECT
public:
    enum Side { Left, Right };

    ProductPanel(Side side, QWidget* parent);

    // The click of an item, with the page it links.
    std::function<void(int page)> OnClickItem;
    // The mouse moving over the panel's tab strip or frame; the lists inside
    // report their own moves.
    std::function<void()> OnMouseMove;

    ButtonList* list(const QString& name) const;
    ButtonBar* bar(const QString& name) const;
    ButtonBar* barOf(const ButtonList* list) const;

    // A user's click on an item: its tab made current, its group opened, then a
    // mouse click at the item. False when the panel has no such item.
    bool clickItem(const QString& listName, const QString& caption);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemClicked(int page);
};

} // namespace app

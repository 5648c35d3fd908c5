#pragma once
// The control kit: Qt widgets with the properties and events the pages use.
// Changes made by code never run a handler; only user input and the explicit
// click operation do. Every handler runs through ui::dispatch. Alt with a
// character key types into none of the kit's text fields (TEdit, the size
// list's field, TMemo): it is a command (a button's accelerator) or nothing.
#include "ui/dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace ui {

// A text label (caption); OnClick when the user clicks it.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // Widens the label when its caption needs more room than its place
    // (labels only: a display keeps its form size). A caption that would then
    // come within 4 px of a control to its right ends 4 px before that
    // control instead; a caption that fits again takes back the label's place.
    void fitCaption();
    Handler OnClick;
    int tag = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool m_fitsCaption = true;

private:
    const QWidget* controlInTheWay(const QRect& fitted) const;

    QRect m_place;   // where the form or code put the label
    QRect m_fitted;  // where the last fit put it
};

// A label with a sunken border, used as a display: it keeps its form size
// whatever its caption.
class TStaticText : public TLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent = nullptr);
};

// A one-line edit. OnChange runs on the user's edits, OnEnter when it gets the focus.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    Handler OnChange;
    Handler OnEnter;
    Handler OnClick;
    int tag = 0;

signals:
    // The user changed the text (never a change from code), before OnChange runs.
    void userChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An editable drop-down list that never inserts typed text as an item.
//  - a user pick (mouse or arrow keys): shown text := the item, then OnClick,
//    then OnChange; while they run itemIndex() reads the pick, and afterwards
//    the list shows the picked item selected;
//  - a typed edit: OnChange alone, position -1, even when the text equals an
//    item; Enter, leaving the field and Qt's completion select nothing;
//  - from code: a different text leaves no selection, the same text changes
//    nothing; clearing items keeps the text and leaves no selection; adding
//    items selects nothing; setItemIndex shows that item.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    int itemIndex() const;
    void setItemIndex(int index);
    QStringList items() const;
    void setItems(const QStringList& items);
    void addListItem(const QString& item);
    void clearItems();

    // The user's pick of an item, as the popup or an arrow key makes it.
    void pick(int index);

    Handler OnClick;
    Handler OnChange;
    int tag = 0;

signals:
    // A user's pick or typed edit (never a change from code), before its handlers run.
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void closeSelfSelection();
    void setShownText(const QString& text);
    void syncCurrent();

    int m_index = -1;
    int m_picking = 0;
    int m_pickIndex = -1;
    bool m_syncing = false;
};

// A group of radio buttons; OnClick when the user chooses another item.
// Tab reaches the chosen button (the first one while none is chosen); the
// arrow keys move between the buttons and choose.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    QStringList items() const;
    void setItems(const QStringList& items);
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    QRadioButton* button(int index) const;
    Handler OnClick;
    int tag = 0;

signals:
    // The user chose another item (never a change from code), before OnClick runs.
    void userChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutButtons();
    void userChose(int index);
    void updateTabStop();
    QList<QRadioButton*> m_buttons;
    int m_index = -1;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    int tag = 0;
};

// A push button. click() is the click operation: it runs OnClick to its end
// whether the button is enabled or visible or not. The focused button is
// pressed by the space bar, Return and keypad Enter.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void click();
    Handler OnClick;
    int tag = 0;

protected:
    // The caption's accelerator presses the button at once, as the space bar
    // does, not after Qt's 100 ms press animation. Alt+Space presses nothing.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool checked() const { return isChecked(); }
    // From code: no handler runs.
    void setCheckedSilently(bool checked);
    Handler OnClick;
    int tag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line, wrapping text.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    QStringList lines() const;
    // Appends lines below the text; an empty memo takes them as its whole
    // text, so a leading empty line is kept.
    void appendLines(const QStringList& lines);
    void clearLines() { clear(); }
    // The lines as shown, each wrapped line split into its visual pieces.
    QStringList visualLines() const;
    int tag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A page of the page host; OnMouseMove when the mouse moves over it.
class TabcPage : public QWidget {
    Q_OBJECT
public:
    explicit TabcPage(QWidget* parent = nullptr);
    Handler OnMouseMove;
    int tag = 0;

    // The text the page's hover writes into status panel 0 and the report
    // leads its block with; empty for a page without one.
    virtual QString hoverText() const { return {}; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace ui

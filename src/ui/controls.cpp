#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace ui {

namespace {

// Alt with a character key (letter, digit, punctuation, space) is a command,
// never text. AltGr types: some systems report it as Ctrl+Alt, X11 as the
// group switch.
bool isAltCommand(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::GroupSwitchModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// A radio group's button: Alt with Space chooses nothing, as on a button.
class GroupButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isAltCommand(event))
            event->ignore();
        else
            QRadioButton::keyPressEvent(event);
    }
};

// The size list's field: keys reach it through the list and directly.
class ListEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isAltCommand(event))
            event->ignore();
        else
            QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

// ---- TLabel ---------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::setCaption(const QString& caption)
{
    if (caption != text()) {
        setText(caption);
        fitCaption();
    }
}

void TLabel::fitCaption()
{
    // Labels size themselves to their caption: a face wider than the form's
    // never cuts a caption short.
    if (!m_fitsCaption || wordWrap())
        return;
    // Moved or sized since the last fit (by the form or by code): its new place.
    if (geometry() != m_fitted)
        m_place = geometry();
    QRect fitted = m_place;
    const int need = sizeHint().width();
    if (need > fitted.width()) {
        fitted.setWidth(need);
        // A widened caption keeps 4 px clear before the next control.
        const int gap = 4;
        if (const QWidget* next = controlInTheWay(fitted.adjusted(0, 0, gap, 0))) {
            fitted.moveRight(next->x() - gap - 1);
            if (fitted.left() < 0)
                fitted.moveLeft(0);
        }
    }
    m_fitted = fitted;
    if (fitted != geometry())
        setGeometry(fitted);
}

// The nearest control starting right of the label's place that a caption
// at `fitted` would reach.
const QWidget* TLabel::controlInTheWay(const QRect& fitted) const
{
    const QWidget* nearest = nullptr;
    if (!parentWidget())
        return nullptr;
    for (const QObject* child : parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w == this || w->isWindow())
            continue;
        const QRect r = w->geometry();
        if (r.left() > m_place.left() && r.left() <= fitted.right() && r.top() <= fitted.bottom()
            && r.bottom() >= fitted.top() && (!nearest || r.left() < nearest->x()))
            nearest = w;
    }
    return nearest;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        dispatch(OnClick);
}

TStaticText::TStaticText(QWidget* parent) : TLabel(parent)
{
    m_fitsCaption = false;
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

// ---- TEdit ----------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        emit userChanged();
        dispatch(OnChange);
    });
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus coming back from another window or from a context menu is no entry.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        dispatch(OnEnter);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (isAltCommand(event))
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        dispatch(OnClick);
}

// ---- TComboBox ------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    // Editable through the kit's own field.
    auto* field = new ListEdit(this);
    field->setPalette(palette());
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    closeSelfSelection();
    connect(this, &QComboBox::activated, this, [this](int index) { pick(index); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (m_syncing)
            return;
        m_index = -1;
        syncCurrent();
        emit userChanged();
        dispatch(OnChange);
    });
}

// Qt's editable combo box selects the item equal to the typed text when the
// edit finishes (Enter or focus out), and its completer fills in and selects
// items as the user types. Only a pick from the popup or an arrow key selects
// here, so both are taken away.
void TComboBox::closeSelfSelection()
{
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
}

QString TComboBox::text() const { return lineEdit()->text(); }

void TComboBox::setShownText(const QString& text)
{
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void TComboBox::syncCurrent()
{
    // Keep Qt's own current row in step with ours, so the popup highlights it,
    // without letting Qt change the shown text.
    const QString shown = text();
    m_syncing = true;
    const bool blocked = blockSignals(true);
    QComboBox::setCurrentIndex(m_index);
    blockSignals(blocked);
    setShownText(shown);
    m_syncing = false;
}

void TComboBox::setText(const QString& text)
{
    if (text == this->text())
        return;
    setShownText(text);
    if (!m_picking) {
        m_index = -1;
        syncCurrent();
    }
}

int TComboBox::itemIndex() const
{
    if (m_picking && m_pickIndex < count())
        return m_pickIndex;
    return m_index;
}

void TComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    m_index = index;
    syncCurrent();
    setShownText(index >= 0 ? itemText(index) : QString());
}

QStringList TComboBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void TComboBox::setItems(const QStringList& items)
{
    clearItems();
    const QString shown = text();
    const bool blocked = blockSignals(true);
    addItems(items);
    blockSignals(blocked);
    m_index = -1;
    syncCurrent();
    setShownText(shown);
}

void TComboBox::addListItem(const QString& item)
{
    const QString shown = text();
    const bool blocked = blockSignals(true);
    addItem(item);
    blockSignals(blocked);
    syncCurrent();
    setShownText(shown);
}

void TComboBox::clearItems()
{
    const QString shown = text();
    const bool blocked = blockSignals(true);
    clear();
    blockSignals(blocked);
    m_index = -1;
    setShownText(shown);
}

void TComboBox::pick(int index)
{
    if (index < 0 || index >= count())
        return;
    const int outerPickIndex = m_pickIndex;
    ++m_picking;
    m_pickIndex = index;
    m_index = index;
    setShownText(itemText(index));
    emit userChanged();
    dispatch([this] {
        if (OnClick)
            OnClick();
        if (OnChange)
            OnChange();
    });
    --m_picking;
    m_pickIndex = outerPickIndex;
    // The list keeps the pick, unless its items went away under it.
    if (index < count()) {
        m_index = index;
        syncCurrent();
        setShownText(itemText(index));
    } else {
        m_index = -1;
        syncCurrent();
    }
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool nav = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
        || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    if (!nav || (event->modifiers() & Qt::AltModifier) || key == Qt::Key_Home || key == Qt::Key_End) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    if (count() == 0)
        return;
    int base = m_index >= 0 ? m_index : findText(text(), Qt::MatchExactly);
    int next = base;
    const int page = qMax(1, maxVisibleItems() - 1);
    if (key == Qt::Key_Down)
        next = base + 1;
    else if (key == Qt::Key_Up)
        next = base < 0 ? 0 : base - 1;
    else if (key == Qt::Key_PageDown)
        next = base + page;
    else if (key == Qt::Key_PageUp)
        next = base < 0 ? 0 : base - page;
    next = qBound(0, next, count() - 1);
    if (next == m_index)
        return;
    pick(next);
}

void TComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

// ---- TRadioGroup ----------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

QStringList TRadioGroup::items() const
{
    QStringList list;
    for (auto* b : m_buttons)
        list << b->text();
    return list;
}

void TRadioGroup::setItems(const QStringList& items)
{
    const QList<QRadioButton*> old = m_buttons;
    m_buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new GroupButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
        connect(b, &QRadioButton::clicked, this, [this, i] { userChose(i); });
        // New buttons take the old ones' place in the tab order.
        QWidget* before = i > 0 ? m_buttons.last() : (old.isEmpty() ? nullptr : old.last());
        if (before)
            QWidget::setTabOrder(before, b);
        m_buttons << b;
        b->show();
    }
    qDeleteAll(old);
    if (m_index >= items.size())
        m_index = -1;
    setItemIndex(m_index);
    layoutButtons();
}

void TRadioGroup::updateTabStop()
{
    // Like a Windows radio group: one tab stop, the chosen button.
    const int stop = m_index >= 0 ? m_index : 0;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= m_buttons.size())
        return;
    m_index = index;
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setAutoExclusive(false);
        m_buttons[i]->setChecked(i == index);
        m_buttons[i]->setAutoExclusive(true);
    }
    updateTabStop();
}

QRadioButton* TRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void TRadioGroup::userChose(int index)
{
    if (index == m_index)
        return;
    setItemIndex(index);
    emit userChanged();
    dispatch(OnClick);
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void TRadioGroup::layoutButtons()
{
    if (m_buttons.isEmpty())
        return;
    // The rows share the room below the caption, so the last ends inside the frame.
    const int top = 16, left = 8;
    const int rowHeight = qMax(1, (height() - top - 4) / int(m_buttons.size()));
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(left, top + i * rowHeight, qMax(10, width() - 2 * left), qMin(rowHeight, 24));
}

// ---- TGroupBox, TButton, TCheckBox ----------------------------------------

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { dispatch(OnClick); });
}

void TButton::click() { runHandler(OnClick); }

bool TButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        QPushButton::click();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter press the focused button at once; the key goes
    // no further, so a dialog's default button is not pressed as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Alt with Space presses nothing, as Alt with a character types nothing.
    if (isAltCommand(event)) {
        event->ignore();
        return;
    }
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        QPushButton::click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { dispatch(OnClick); });
}

void TCheckBox::setCheckedSilently(bool checked) { setChecked(checked); }

void TCheckBox::keyPressEvent(QKeyEvent* event)
{
    // Alt with Space checks nothing, as on a button.
    if (isAltCommand(event))
        event->ignore();
    else
        QCheckBox::keyPressEvent(event);
}

// ---- TMemo ----------------------------------------------------------------

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (isAltCommand(event))
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

QStringList TMemo::lines() const
{
    if (document()->isEmpty())
        return {};
    return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    if (document()->isEmpty()) {
        setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    for (const QString& line : lines)
        appendPlainText(line);
}

QStringList TMemo::visualLines() const
{
    const qreal width = viewport()->width() - 2 * document()->documentMargin();
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    QStringList pieces;
    for (const QString& line : lines()) {
        if (line.isEmpty()) {
            pieces << QString();
            continue;
        }
        QTextLayout layout(line, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            tl.setLineWidth(qMax<qreal>(1, width));
            QString piece = line.mid(tl.textStart(), tl.textLength());
            // A wrapped piece ends with the blank it broke at; print it without.
            if (tl.textStart() + tl.textLength() < line.size())
                while (piece.endsWith(QLatin1Char(' ')))
                    piece.chop(1);
            pieces << piece;
        }
        layout.endLayout();
    }
    return pieces;
}

// ---- TabcPage -------------------------------------------------------------

TabcPage::TabcPage(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TabcPage::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    dispatch(OnMouseMove);
}

}  // namespace ui

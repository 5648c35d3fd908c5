#pragma once
// Keyboard input for tests: typing any text, and the walk a user makes with
// the Tab key through a shown page (real key presses on the focused widget,
// the focused control's form name recorded after each press).
#include "ui/controls.h"
#include "ui/form.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace testing_support {

// Types `text` into `w` key by key, as a keyboard would: Latin characters
// through QTest's key table, others (Cyrillic) as a key carrying the character.
inline void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Presses Alt with the key of character `c` (a letter, Cyrillic or Latin, a
// digit, punctuation or the space bar) on `w`, as a keyboard reports it.
inline void altKey(QWidget* w, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::AltModifier);
}

// The form name of the control that holds the focus through `w`: a radio
// button reports its radio group, a widget inside a control (the size list's
// edit) reports the control.
inline QString focusedControlName(const QWidget* w)
{
    if (!w)
        return QStringLiteral("<none>");
    if (auto* group = qobject_cast<const ui::TRadioGroup*>(w->parentWidget()))
        return group->objectName();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("<unnamed>");
}

// Shows `window` and makes it the active one, so that it takes key events.
inline bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Gives the focus to control `start` of `page` (a radio group: its chosen
// button), then presses Tab (Shift+Tab when `backwards`) `presses` times.
// Returns the focused control's name at the start and after each press, so a
// full round names the start again at its end.
inline QStringList tabWalk(QWidget* page, const QString& start, int presses, bool backwards = false)
{
    (void)activate(page->window());
    QWidget* first = ui::findControl(page, start);
    if (auto* group = qobject_cast<ui::TRadioGroup*>(first)) {
        QWidget* chosen = group->button(qMax(0, group->itemIndex()));
        first = chosen ? chosen : first;
    }
    first->setFocus(Qt::TabFocusReason);
    QStringList names{focusedControlName(QApplication::focusWidget())};
    for (int i = 0; i < presses; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << focusedControlName(QApplication::focusWidget());
    }
    return names;
}

// The full Tab round from `start`: the walk of one press per name, which
// must come back to the start, e.g. tabRound(page, {"ComboBox2", "RadioGroup2", ...}).
inline QStringList tabRound(QWidget* page, const QStringList& order, bool backwards = false)
{
    return tabWalk(page, order.first(), int(order.size()), backwards);
}

}  // namespace testing_support

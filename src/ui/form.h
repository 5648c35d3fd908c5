#pragma once
// Builds a window's or page's controls from a compact table that mirrors the
// form: kind, name, caption or text, bounds, tab order, parent, items.
#include "ui/controls.h"

#include <QRect>
#include <QStringList>
#include <span>

namespace ui {

enum class Kind { Label, StaticText, Edit, ComboBox, RadioGroup, GroupBox, Button, CheckBox, Memo };

struct ControlDef {
    Kind kind;
    const char* name;
    const char* text = "";  // caption, or the edit's or list's shown text
    QRect bounds;           // left, top, width, height inside the parent
    int tab = -1;           // tab order among the parent's controls; -1 none
    const char* parent = nullptr;  // a group box of the same form; nullptr = the form itself
    QStringList items = {};        // radio items or fixed list items
    int itemIndex = -1;            // radio group's chosen item
    bool visible = true;
    bool enabled = true;
};

// Creates the controls as children of `form` (or of the named group box in it),
// with objectName = name, and sets the tab order.
void buildControls(QWidget* form, std::span<const ControlDef> defs);

// Finds a control by its form name; aborts with a clear message when absent.
QWidget* findControl(const QWidget* form, const QString& name);

template <class T>
T* control(const QWidget* form, const char* name)
{
    auto* w = qobject_cast<T*>(findControl(form, QString::fromUtf8(name)));
    Q_ASSERT_X(w, name, "control of another kind");
    return w;
}

// The text a report reads of a control: a label's caption, an edit's or list's
// shown text, a group's caption. Empty for an unknown control.
QString controlText(const QWidget* control);

}  // namespace ui

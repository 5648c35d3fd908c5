#include "ui/form.h"

#include <QMap>
#include <algorithm>
#include <functional>

namespace ui {

namespace {

QWidget* create(Kind kind, QWidget* parent, const ControlDef& d)
{
    const QString text = QString::fromUtf8(d.text);
    switch (kind) {
    case Kind::Label: {
        auto* w = new TLabel(parent);
        w->setCaption(text);
        return w;
    }
    case Kind::StaticText: {
        auto* w = new TStaticText(parent);
        w->setCaption(text);
        return w;
    }
    case Kind::Edit: {
        auto* w = new TEdit(parent);
        w->setText(text);
        return w;
    }
    case Kind::ComboBox: {
        auto* w = new TComboBox(parent);
        if (!d.items.isEmpty())
            w->setItems(d.items);
        w->setText(text);
        return w;
    }
    case Kind::RadioGroup: {
        auto* w = new TRadioGroup(parent);
        w->setCaption(text);
        w->setObjectName(QString::fromUtf8(d.name));
        w->setItems(d.items);
        w->setItemIndex(d.itemIndex);
        return w;
    }
    case Kind::GroupBox: {
        auto* w = new TGroupBox(parent);
        w->setCaption(text);
        return w;
    }
    case Kind::Button: {
        auto* w = new TButton(parent);
        w->setCaption(text);
        return w;
    }
    case Kind::CheckBox: {
        auto* w = new TCheckBox(parent);
        w->setCaption(text);
        return w;
    }
    case Kind::Memo: {
        auto* w = new TMemo(parent);
        w->setPlainText(text);
        return w;
    }
    }
    return nullptr;
}

}  // namespace

void buildControls(QWidget* form, std::span<const ControlDef> defs)
{
    struct Tab {
        int order;
        QWidget* widget;
    };
    QMap<QWidget*, QList<Tab>> tabs;
    QList<TLabel*> labels;
    for (const ControlDef& d : defs) {
        QWidget* parent = d.parent ? findControl(form, QString::fromUtf8(d.parent)) : form;
        QWidget* w = create(d.kind, parent, d);
        w->setObjectName(QString::fromUtf8(d.name));
        w->setGeometry(d.bounds);
        if (auto* label = qobject_cast<TLabel*>(w))
            labels << label;
        w->setVisible(d.visible);
        w->setEnabled(d.enabled);
        if (d.tab >= 0)
            tabs[parent].append({d.tab, w});
        else if (d.kind == Kind::Label || d.kind == Kind::GroupBox)
            w->setFocusPolicy(Qt::NoFocus);
    }
    // Captions fit once every control is in place, so each sees those beside it.
    for (TLabel* label : labels)
        label->fitCaption();
    for (auto it = tabs.begin(); it != tabs.end(); ++it)
        std::stable_sort(it->begin(), it->end(), [](const Tab& a, const Tab& b) { return a.order < b.order; });

    // Qt leaves a widget that takes no focus out of setTabOrder, so a group
    // takes its place in the order through the controls inside it: a radio
    // group through its buttons, a group box through its own tab order.
    QList<QWidget*> placed;
    std::function<void(QWidget*, QList<QWidget*>&)> expand = [&](QWidget* parent, QList<QWidget*>& chain) {
        placed << parent;
        for (const Tab& t : tabs.value(parent)) {
            if (auto* group = qobject_cast<TRadioGroup*>(t.widget)) {
                for (int i = 0; QRadioButton* b = group->button(i); ++i)
                    chain << b;
            } else if (tabs.contains(t.widget)) {
                if (t.widget->focusPolicy() != Qt::NoFocus)
                    chain << t.widget;
                expand(t.widget, chain);
            } else if (t.widget->focusPolicy() != Qt::NoFocus) {
                chain << t.widget;
            }
        }
    };
    auto order = [form](const QList<QWidget*>& chain) {
        // Qt skips a pair whose second is already the next stop after the
        // first, counting round the end of the chain. Two stops made for the
        // purpose keep the controls placed one by one between them, so every
        // pair is placed, and the controls end up together in this order.
        QWidget head(form), tail(form);
        head.setFocusPolicy(Qt::TabFocus);
        tail.setFocusPolicy(Qt::TabFocus);
        QWidget* previous = &head;
        for (QWidget* w : chain) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    };
    QList<QWidget*> chain;
    expand(form, chain);
    order(chain);
    // Groups out of the form's order keep their own.
    for (auto it = tabs.begin(); it != tabs.end(); ++it) {
        if (placed.contains(it.key()))
            continue;
        QList<QWidget*> own;
        expand(it.key(), own);
        order(own);
    }
}

QWidget* findControl(const QWidget* form, const QString& name)
{
    auto* w = form->findChild<QWidget*>(name);
    if (!w)
        qFatal("control %s not found on %s", qPrintable(name), qPrintable(form->objectName()));
    return w;
}

QString controlText(const QWidget* control)
{
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* c = qobject_cast<const TComboBox*>(control))
        return c->text();
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    return {};
}

}  // namespace ui

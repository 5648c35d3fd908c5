#include "ui/form.h"

#include <QMap>
#include <algorithm>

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
    for (const ControlDef& d : defs) {
        QWidget* parent = d.parent ? findControl(form, QString::fromUtf8(d.parent)) : form;
        QWidget* w = create(d.kind, parent, d);
        w->setObjectName(QString::fromUtf8(d.name));
        w->setGeometry(d.bounds);
        if (auto* label = qobject_cast<TLabel*>(w))
            label->fitCaption();
        w->setVisible(d.visible);
        w->setEnabled(d.enabled);
        if (d.tab >= 0)
            tabs[parent].append({d.tab, w});
        else if (d.kind == Kind::Label || d.kind == Kind::GroupBox)
            w->setFocusPolicy(Qt::NoFocus);
    }
    for (auto it = tabs.begin(); it != tabs.end(); ++it) {
        auto list = it.value();
        std::stable_sort(list.begin(), list.end(), [](const Tab& a, const Tab& b) { return a.order < b.order; });
        for (int i = 1; i < list.size(); ++i)
            QWidget::setTabOrder(list[i - 1].widget, list[i].widget);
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

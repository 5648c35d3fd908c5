#pragma once
// Checks shared by the page tests.
#include "ui/form.h"

#include <QStringList>
#include <cmath>

namespace testing_support {

inline QString u(const char* s) { return QString::fromUtf8(s); }

// `v` rounded half away from zero to `places` decimal places.
inline long double roundTo(long double v, int places)
{
    const long double scale = std::pow(10.0L, places);
    return std::round(v * scale) / scale;
}

// The order in which Tab visits the named controls (a control counts when it
// or a widget inside it is next in the focus chain), starting at the first name.
inline QStringList tabSequence(const QWidget* page, const QStringList& names)
{
    QList<const QWidget*> controls;
    for (const QString& n : names)
        controls << ui::findControl(page, n);
    QStringList seen;
    const QWidget* start = controls.first();
    const QWidget* w = start;
    do {
        for (int k = 0; k < controls.size(); ++k)
            if ((w == controls[k] || controls[k]->isAncestorOf(w)) && !seen.contains(names[k])
                && (w->focusPolicy() & Qt::TabFocus))
                seen << names[k];
        w = w->nextInFocusChain();
    } while (w && w != start);
    return seen;
}

}  // namespace testing_support

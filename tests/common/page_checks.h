#pragma once
// Checks shared by the page tests.
#include "common/keyboard.h"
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

// The order in which real Tab presses visit the named controls, starting with
// the focus on the first name (a control counts when it or a widget inside it
// has the focus; a radio group through its buttons). Controls the walk meets
// that are not named are passed over; the walk ends back at the first name.
inline QStringList tabSequence(const QWidget* page, const QStringList& names)
{
    auto* shown = const_cast<QWidget*>(page);
    // Every stop once, and a margin for stops not named.
    const QStringList walk = tabWalk(shown, names.first(), int(names.size()) * 3 + 10);
    QStringList seen;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        if (i > 0 && walk[i] == names.first())
            break;
        if (names.contains(walk[i]) && !seen.contains(walk[i]))
            seen << walk[i];
    }
    return seen;
}

}  // namespace testing_support

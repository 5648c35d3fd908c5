#pragma once
// The keys that scroll a text in a scroll area, as in a long message box.
#include <QObject>

class QScrollArea;
class QWidget;

namespace platform {

// Lets the keys scroll a text that scrolls, once it or its scroll area has
// the focus: Up and Down by a line, PageUp and PageDown by a page, Home and
// End (with Ctrl or without) to either end. Other keys go on as before.
class ScrollKeys : public QObject {
public:
    ScrollKeys(QScrollArea& area, const QWidget& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea& m_area;
    const QWidget& m_text;
};

}  // namespace platform

#pragma once
// How a word-wrapped label lays out a text: its widest line and its height.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace testing_support {

struct TextLines {
    qreal widest = 0;
    qreal height = 0;
    int lines = 0;
};

// `text` laid out as a word-wrapped label `width` pixels wide lays it out.
inline TextLines layOutText(const QString& text, const QFont& font, int width)
{
    TextLines result;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            result.widest = std::max(result.widest, line.naturalTextWidth());
            result.height += line.height();
            ++result.lines;
        }
        layout.endLayout();
    }
    return result;
}

}  // namespace testing_support

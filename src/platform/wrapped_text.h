#pragma once
// Text that keeps every line inside its label: a run of characters with no
// break opportunity (a long folder or file name) gets invisible ones.
#include <QList>
#include <QString>

class QFontMetrics;
class QLabel;
class QMessageBox;

namespace platform {

// `shown` is `original` with zero-width spaces added where a run is wider
// than the label can be: after each '/' of such a run first, then between
// the characters of a piece still too wide. Text without such a run is
// shown as it is.
struct WrappedText {
    QString original;
    QString shown;
    // Where each character of `shown`, and its end, begins in `original`; an
    // added space begins where the character after it does. Empty where
    // `shown` is `original`.
    QList<qsizetype> origins;

    bool changed() const { return shown != original; }
    // The characters of `original` that shown.mid(from, length) shows.
    QString originalOf(qsizetype from, qsizetype length) const;
};

// `text` for a label whose lines are `width` pixels wide in `metrics`.
WrappedText wrapLongRuns(const QString& text, const QFontMetrics& metrics, int width);

// Shows `text` in the plain-text `label` wrapped for `width` pixels; what
// the user copies from the label (a selection) stays the original text.
void showWrapped(QLabel& label, const QString& text, int width);

// The text of the plain-text message box `box`, not yet shown, wrapped so
// that the box, framed, and every line of its text fit the screen it opens
// on: that of the window it is shown over (its parent's, else the active
// window's), else the mouse's; the box is shown on that screen, placed as a
// dialog is once sized (centred over its parent's window, else on the
// screen). Its size depends on the screen, never on its place there: moved,
// it keeps its size while it fits the available area of the screen that
// holds its centre; only a box larger than that takes the size it would
// open with there, so a move never makes it grow, and a move that needs no
// change costs no layout. A change of screen its own new size makes is no
// move. A text too tall for the box QMessageBox picks takes the screen's
// width; one too tall even so scrolls, in a scroll area in the label's
// place, by the wheel and, once it has the focus, by the keys.
void wrapMessageBoxText(QMessageBox& box);

}  // namespace platform

#pragma once
// The report of the page on view, appended to the preview's memo.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TForm2;

namespace report {

// Appends the active page's block (if it has one) and the footer to the
// preview's memo, then shows the preview.
void showReport(TForm2& preview, const QWidget* activePage);

// The print command: runs the report (`runReport`), hides the preview,
// prints, closes the preview.
void printReport(TForm2& preview, const std::function<void()>& runReport);

// The lines showReport appends: the page's block, if any, then the footer.
QStringList reportLines(const QWidget* activePage);

// The four closing lines of every report.
QStringList footerLines();

} // namespace report

#include "report/report_view.h"

#include "report/TForm2.h"

namespace report {

void showReport(TForm2& preview, const QWidget*, const QString&) { preview.showPreview(); }

void printReport(TForm2&, const std::function<void()>& runReport) { runReport(); }

}  // namespace report

#pragma once
// The print preview: the report text in an editable memo, printing, copy, cut.
#include "ui/controls.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

class QLabel;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QStatusBar* RzStatusBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr; // print
    QWidget* ToolButton2 = nullptr; // separators
    QToolButton* ToolButton3 = nullptr; // copy all
    QToolButton* ToolButton4 = nullptr; // cut
    QToolButton* ToolButton5 = nullptr; // close
    QList<QIcon> ImageList1; // 0 close, 1 print, 2 copy, 3 cut
    QWidget* ToolButton6 = nullptr;
    QWidget* ToolButton7 = nullptr;
    QWidget* ToolButton8 = nullptr;
    ui::TMemo* Memo1 = nullptr;
    QLabel* RzStatusPane = nullptr;
    QLabel* RzClockStatus = nullptr;

    // Shows the window without waiting and brings it to the front.
    void showPreview();
    // The window the preview is opened from: the preview and the print
    // dialog (while the preview is hidden) open above it.
    void setOwner(QWidget* owner) { m_owner = owner; }

    void FormClose();
    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();

    // The clock pane's text for a moment: short date, long time.
    static QString clockText(const QDateTime& moment);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addToolButton(const char* name, int picture, const char* hint, void (TForm2::*handler)());
    QWidget* addSeparator(const char* name);
    void updateClock();

    QTimer* m_clock = nullptr;
    QWidget* m_owner = nullptr;
};

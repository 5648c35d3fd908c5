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

class TForm2;

// The preview's memo, built the first time it is used or the window is shown:
// a new text edit lays out its empty document in the application's font, a
// font the hidden preview would load only for that.
class PreviewMemo {
public:
    explicit PreviewMemo(TForm2* window) : m_window(window) {}
    PreviewMemo(const PreviewMemo&) = delete;
    PreviewMemo& operator=(const PreviewMemo&) = delete;
    ui::TMemo* get() const;
    ui::TMemo* operator->() const { return get(); }
    operator ui::TMemo*() const { return get(); }
    bool isBuilt() const { return m_memo != nullptr; }

private:
    TForm2* m_window;
    mutable ui::TMemo* m_memo = nullptr;
};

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
    PreviewMemo Memo1 { this };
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

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addToolButton(const char* name, int picture, const char* hint, void (TForm2::*handler)());
    QWidget* addSeparator(const char* name);
    void updateClock();

    QTimer* m_clock = nullptr;
    QWidget* m_owner = nullptr;
};

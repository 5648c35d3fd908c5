#pragma once
// The about box: the rotated program caption, the scrolling description with
// the standards, the author and rights lines.
#include <QDialog>
#include <QStringList>
#include <QTimer>

namespace ui {
class TButton;
class TLabel;
} // namespace ui

namespace tools {

// A caption drawn turned by `angle` degrees (counter-clockwise), embossed lowered.
class TRotatedLabel : public QWidget {
    Q_OBJECT
public:
    explicit TRotatedLabel(QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int angle = 90;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

// Centred lines that move up one pixel per step while active; after the last
// line has passed the top edge they come in again from the bottom.
class TScrollText : public QWidget {
    Q_OBJECT
public:
    explicit TScrollText(QWidget* parent = nullptr);
    QStringList lines() const { return m_lines; }
    void setLines(const QStringList& lines);
    bool active() const { return m_timer.isActive(); }
    // Switching on lays the lines out anew, below the visible area.
    void setActive(bool active);
    // Top of the first line, relative to the top edge.
    int offset() const { return m_offset; }
    // One pixel up (run by the timer every 50 ms).
    void step();
    int textHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // No steps while nobody can see them; the next showing restarts anyway.
    void hideEvent(QHideEvent* event) override;

private:
    QStringList m_lines;
    int m_offset = 0;
    QTimer m_timer;
};

} // namespace tools

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box modally (N2Click).
    void showModal(QWidget* owner = nullptr);

    // The lines of the scrolling description.
    static const QStringList& descriptionLines();

    tools::TRotatedLabel* abcRotLabel1;
    tools::TScrollText* BUScrollText1;
    ui::TLabel* Comments;
    ui::TLabel* Rights;
    ui::TButton* OKButton;

    void FormShow();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The box has no cancel button: Esc closes nothing (the close box does).
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once
// Page 60: the four-function pocket calculator with immediate execution.
#include "calculators/shell.h"
#include "ui/controls.h"
#include "ui/number_text.h"

#include <cstdint>

namespace calc {

class Page60 : public ui::TabcPage {
    Q_OBJECT
public:
    explicit Page60(QWidget* parent);

    // Operator codes, the keys' tags.
    enum Op : std::uint8_t { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Equals = 5 };

    void NumBtn1Click(ui::TButton* sender);
    void DelimiterBtnClick(ui::TButton* sender);
    void additionBtnClick(ui::TButton* sender);
    void subtractionBtnClick(ui::TButton* sender);
    void multiplicationBtnClick(ui::TButton* sender);
    void divisionBtnClick(ui::TButton* sender);
    void SignBtnClick();
    void ResetBtnClick();

    static ui::Real EntryToFloat(const QString& text);

    ui::TGroupBox* GroupBox60;
    ui::TStaticText* Display;
    ui::TButton* ResetBtn;
    ui::TButton* SignBtn;
    ui::TButton* NumBtn[10]; // NumBtn1..NumBtn9, SpeedButton10 ("0") at index 0
    ui::TButton* additionBtn;
    ui::TButton* subtractionBtn;
    ui::TButton* multiplicationBtn;
    ui::TButton* DelimiterBtn;
    ui::TButton* divisionBtn;
    ui::TButton* CalculateBtn;

private:
    // All five operator keys: finish the pending operation, arm the key's own.
    void operatorKey(ui::TButton* sender);

    QString FEntry;
    std::uint8_t FPendingOp = None;
    ui::Real FAccumulator = 0.0L;
    // The last key pressed was an operator key.
    bool m_afterOperator = false;
};

} // namespace calc

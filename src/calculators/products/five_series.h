#pragma once
// Page 3: I-beams of the five-series standard "СТО АСЧМ 20-93"; a series group
// decides the marks of the size list and the rows the compute uses.
#include "calculators/page_pattern.h"

namespace calc {

class Page3 : public ui::TabcPage {
    Q_OBJECT
public:
    Page3(Shell& shell, QWidget* parent);

    void abcPage3MouseMove();
    QString hoverText() const override;
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Button6Click();
    void Button7Click();

    ui::TRadioGroup* RadioGroup3;
    ui::TRadioGroup* RadioGroup4;
    ui::TLabel* Label12;
    ui::TComboBox* ComboBox3;
    ui::TLabel* Label13;
    ui::TEdit* Edit5;
    ui::TLabel* Label14;
    ui::TGroupBox* GroupBox3;
    ui::TLabel* Label15;
    ui::TEdit* Edit6;
    ui::TLabel* Label16;
    ui::TButton* Button6;
    ui::TButton* Button7;

    // One series: its word in the status line and its rows in list order.
    struct Series {
        const char* word;
        std::span<const Factor> rows;
    };
    static const Factor kNormal[29];
    static const Factor kWideFlange[15];
    static const Factor kMediumFlange[4];
    static const Factor kNarrowFlange[9];
    static const Factor kColumn[34];
    static const Series kSeries[5];

    // The status line for series item `series` (no suffix outside 0..4).
    static QString statusFor(int series);

private:
    Shell& m_shell;
};

}  // namespace calc

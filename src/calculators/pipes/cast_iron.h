#pragma once
// Page 38: cast-iron pipes of three kinds. The kind decides the bore list, the
// status text and whether the outer diameter is shown; each bore has one wall.
#include "calculators/pipes/pipe_pattern.h"

namespace calc {

class Page38 : public ui::TabcPage {
    Q_OBJECT
public:
    Page38(Shell& shell, QWidget* parent);

    void abcPage38MouseMove();
    QString hoverText() const override;
    void RadioGroup37Click();
    void ComboBox50Change();
    void ComboBox51Change();
    void RadioGroup38Click();
    void Button76Click();
    void Button75Click();

    ui::TRadioGroup* RadioGroup37;
    ui::TRadioGroup* RadioGroup38;
    ui::TLabel* Label218;
    ui::TComboBox* ComboBox50;
    ui::TLabel* Label219;
    ui::TLabel* Label220;
    ui::TComboBox* ComboBox51;
    ui::TLabel* Label221;
    ui::TLabel* Label229;
    ui::TLabel* Label231;
    ui::TLabel* Label230;
    ui::TLabel* Label222;
    ui::TEdit* Edit74;
    ui::TLabel* Label223;
    ui::TGroupBox* GroupBox38;
    ui::TLabel* Label224;
    ui::TEdit* Edit75;
    ui::TLabel* Label225;
    ui::TButton* Button75;
    ui::TButton* Button76;

    // One kind: its item in the kind group and its bores, each with its one
    // wall, kg per metre and stored metres per kg.
    struct PipeKind {
        const char* item;
        std::span<const PipeSize> bores;
    };
    static const PipeKind kKinds[3];

    // The status line of kind `kind`.
    static QString statusFor(int kind);

private:
    const PipeKind* currentKind() const;
    Shell& m_shell;
};

} // namespace calc

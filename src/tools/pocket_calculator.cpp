#include "tools/pocket_calculator.h"

#include "calculators/page_list.h"
#include "ui/form.h"
#include "ui/faces.h"

namespace calc {

namespace {

using ui::Kind;

const ui::ControlDef kControls[] = {
    {.kind = Kind::GroupBox, .name = "GroupBox60", .text = "Итоги расчета", .bounds = {16, 16, 337, 89}, .tab = 0},
    {.kind = Kind::StaticText, .name = "Display", .text = "0", .bounds = {24, 44, 313, 29}},
    {.kind = Kind::Button, .name = "ResetBtn", .text = "C", .bounds = {16, 120, 75, 33}, .tab = 11},
    {.kind = Kind::Button, .name = "SignBtn", .text = "+/-", .bounds = {280, 120, 75, 33}, .tab = 12},
    {.kind = Kind::Button, .name = "NumBtn1", .text = "1", .bounds = {16, 168, 57, 33}, .tab = 7},
    {.kind = Kind::Button, .name = "NumBtn2", .text = "2", .bounds = {84, 168, 57, 33}, .tab = 4},
    {.kind = Kind::Button, .name = "NumBtn3", .text = "3", .bounds = {153, 168, 57, 33}, .tab = 1},
    {.kind = Kind::Button, .name = "NumBtn4", .text = "4", .bounds = {224, 168, 57, 33}, .tab = 8},
    {.kind = Kind::Button, .name = "NumBtn5", .text = "5", .bounds = {296, 168, 57, 33}, .tab = 5},
    {.kind = Kind::Button, .name = "NumBtn6", .text = "6", .bounds = {16, 216, 57, 33}, .tab = 2},
    {.kind = Kind::Button, .name = "NumBtn7", .text = "7", .bounds = {84, 216, 57, 33}, .tab = 9},
    {.kind = Kind::Button, .name = "NumBtn8", .text = "8", .bounds = {153, 216, 57, 33}, .tab = 6},
    {.kind = Kind::Button, .name = "NumBtn9", .text = "9", .bounds = {224, 216, 57, 33}, .tab = 3},
    {.kind = Kind::Button, .name = "SpeedButton10", .text = "0", .bounds = {296, 216, 59, 33}, .tab = 16},
    {.kind = Kind::Button, .name = "additionBtn", .text = "+", .bounds = {16, 264, 57, 33}, .tab = 17},
    {.kind = Kind::Button, .name = "subtractionBtn", .text = "-", .bounds = {84, 264, 57, 33}, .tab = 14},
    {.kind = Kind::Button, .name = "multiplicationBtn", .text = "*", .bounds = {153, 264, 57, 33}, .tab = 13},
    {.kind = Kind::Button, .name = "DelimiterBtn", .text = ",", .bounds = {224, 264, 57, 33}, .tab = 18},
    {.kind = Kind::Button, .name = "divisionBtn", .text = "/", .bounds = {296, 264, 59, 33}, .tab = 15},
    {.kind = Kind::Button, .name = "CalculateBtn", .text = "=", .bounds = {16, 320, 337, 41}},
};

QFont boldArial(int pixels)
{
    QFont font = ui::faceFont(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

Page60::Page60(QWidget* parent) : ui::TabcPage(parent)
{
    setObjectName(QStringLiteral("abcPage60"));
    ui::buildControls(this, kControls);
    GroupBox60 = ui::control<ui::TGroupBox>(this, "GroupBox60");
    Display = ui::control<ui::TStaticText>(this, "Display");
    ResetBtn = ui::control<ui::TButton>(this, "ResetBtn");
    SignBtn = ui::control<ui::TButton>(this, "SignBtn");
    NumBtn[0] = ui::control<ui::TButton>(this, "SpeedButton10");
    for (int digit = 1; digit <= 9; ++digit)
        NumBtn[digit] = ui::control<ui::TButton>(this, QStringLiteral("NumBtn%1").arg(digit).toUtf8().constData());
    additionBtn = ui::control<ui::TButton>(this, "additionBtn");
    subtractionBtn = ui::control<ui::TButton>(this, "subtractionBtn");
    multiplicationBtn = ui::control<ui::TButton>(this, "multiplicationBtn");
    DelimiterBtn = ui::control<ui::TButton>(this, "DelimiterBtn");
    divisionBtn = ui::control<ui::TButton>(this, "divisionBtn");
    CalculateBtn = ui::control<ui::TButton>(this, "CalculateBtn");

    // The display lies over the group's frame, drawn after it.
    Display->raise();
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setAutoFillBackground(true);
    Display->setBackgroundRole(QPalette::Button);
    Display->setFont(boldArial(16));

    for (ui::TButton* key : NumBtn)
        key->setFont(boldArial(11));
    ResetBtn->setFont(boldArial(11));
    for (ui::TButton* key : {SignBtn, additionBtn, subtractionBtn, multiplicationBtn, DelimiterBtn, divisionBtn})
        key->setFont(boldArial(12));
    CalculateBtn->setFont(boldArial(13));
    CalculateBtn->setFocusPolicy(Qt::NoFocus);

    additionBtn->tag = Add;
    subtractionBtn->tag = Subtract;
    multiplicationBtn->tag = Multiply;
    divisionBtn->tag = Divide;
    CalculateBtn->tag = Equals;

    for (ui::TButton* key : NumBtn)
        key->OnClick = [this, key] { NumBtn1Click(key); };
    DelimiterBtn->OnClick = [this] { DelimiterBtnClick(DelimiterBtn); };
    additionBtn->OnClick = [this] { additionBtnClick(additionBtn); };
    subtractionBtn->OnClick = [this] { subtractionBtnClick(subtractionBtn); };
    multiplicationBtn->OnClick = [this] { multiplicationBtnClick(multiplicationBtn); };
    divisionBtn->OnClick = [this] { divisionBtnClick(divisionBtn); };
    CalculateBtn->OnClick = [this] { additionBtnClick(CalculateBtn); };
    SignBtn->OnClick = [this] { SignBtnClick(); };
    ResetBtn->OnClick = [this] { ResetBtnClick(); };
}

ui::Real Page60::EntryToFloat(const QString& text) { return text.isEmpty() ? 0.0L : ui::parseNumber(text); }

void Page60::NumBtn1Click(ui::TButton* sender)
{
    FEntry += sender->caption();
    Display->setCaption(FEntry);
    m_afterOperator = false;
}

void Page60::DelimiterBtnClick(ui::TButton* sender) { NumBtn1Click(sender); }

void Page60::additionBtnClick(ui::TButton* sender) { operatorKey(sender); }
void Page60::subtractionBtnClick(ui::TButton* sender) { operatorKey(sender); }
void Page60::multiplicationBtnClick(ui::TButton* sender) { operatorKey(sender); }
void Page60::divisionBtnClick(ui::TButton* sender) { operatorKey(sender); }

void Page60::operatorKey(ui::TButton* sender)
{
    const auto op = static_cast<std::uint8_t>(sender->tag & 0xFF);
    // A second operator key in a row only changes the pending operator.
    if (m_afterOperator && FEntry.isEmpty()) {
        FPendingOp = op;
        return;
    }

    ui::Real x = EntryToFloat(FEntry);
    switch (FPendingOp) {
    case Add: x = ui::add(FAccumulator, x); break;
    case Subtract: x = ui::sub(FAccumulator, x); break;
    case Multiply: x = ui::mul(FAccumulator, x); break;
    case Divide: x = ui::div(FAccumulator, x); break;
    // After "=" a typed number starts anew; with nothing typed the result carries on.
    case Equals: x = FEntry.isEmpty() ? FAccumulator : x; break;
    default: break;
    }
    FPendingOp = op;
    FEntry.clear();
    FAccumulator = x;
    Display->setCaption(ui::formatNumber(x));
    m_afterOperator = true;
}

void Page60::SignBtnClick()
{
    FEntry = QStringLiteral("-") + Display->caption();
    if (FEntry.size() >= 2) {
        if (FEntry[1] == u'-')
            FEntry.remove(0, 2);
        else if (FEntry[1] == u'0')
            FEntry.remove(1, 1);
    }
    Display->setCaption(FEntry.isEmpty() ? QStringLiteral("0") : FEntry);
    m_afterOperator = false;
}

void Page60::ResetBtnClick()
{
    FAccumulator = 0.0L;
    FEntry.clear();
    Display->setCaption(QStringLiteral("0"));
    FPendingOp = None;
    m_afterOperator = false;
}

ui::TabcPage* makePage60(Shell&, QWidget* parent) { return new Page60(parent); }

}  // namespace calc

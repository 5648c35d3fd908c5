/*
 * Builds page 3 by hand rather than on OneListPage. One radio group picks a beam series, a second
 * picks the calculation mode, and one list shows the sizes of the chosen series. kSeries pairs
 * each series position with its status-line word and its size table. A series click refills the
 * list, and a mode click swaps four captions; both then click the clear button. Compute reads the
 * series index again and hands that series' rows and the mode to computeByTable, so the rows match
 * the list that the same index filled.
 */
#include "calculators/products/five_series.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

// Mark, kg per metre, stored metres per kg; the position in the list is the key.
const Factor Page3::kNormal[29] = {
    {"20Б1", 21.3L, 0.04695L},
    {"25Б1", 25.7L, 0.03891L},
    {"25Б2", 29.6L, 0.03378L},
    {"30Б1", 32L, 0.03125L},
    {"30Б2", 36.7L, 0.02725L},
    {"35Б1", 41.4L, 0.02415L},
    {"35Б2", 49.6L, 0.02016L},
    {"40Б1", 56.6L, 0.01767L},
    {"40Б2", 66L, 0.01515L},
    {"45Б1", 66.2L, 0.01511L},
    {"45Б2", 76L, 0.01316L},
    {"50Б1", 72.5L, 0.01379L},
    {"50Б2", 79.5L, 0.01258L},
    {"55Б1", 89L, 0.01124L},
    {"55Б2", 97.9L, 0.01021L},
    {"60Б1", 94.6L, 0.01057L},
    {"60Б2", 105.531L, 0.00948L},
    {"31Б1А", 38.9L, 0.02571L},
    {"31Б2А", 44.8L, 0.02232L},
    {"31Б3А", 52.5L, 0.01905L},
    {"36Б1А", 45.1L, 0.02217L},
    {"36Б2А", 50.7L, 0.01972L},
    {"36Б3А", 56.8L, 0.01761L},
    {"41Б1А", 53.7L, 0.01862L},
    {"41Б2А", 59.8L, 0.01672L},
    {"46Б1А", 74.5L, 0.01342L},
    {"46Б2А", 82.2L, 0.01217L},
    {"61Б1А", 102.5L, 0.00976L},
    {"61Б2А", 114.3L, 0.00875L},
};

// Like every table here, the third column is the stored reciprocal of the second: 1 / 30.6 =
// 0.032680 gives 0.03268.
const Factor Page3::kWideFlange[15] = {
    {"20Ш1", 30.6L, 0.03268L},
    {"25Ш1", 44.1L, 0.02268L},
    {"30Ш1", 56.8L, 0.01761L},
    {"30Ш2", 68.6L, 0.01458L},
    {"35Ш1", 65.3L, 0.01531L},
    {"35Ш2", 79.7L, 0.01255L},
    {"40Ш1", 88.6L, 0.01129L},
    {"40Ш2", 106.7L, 0.00937L},
    {"45Ш1", 123.5L, 0.0081L},
    {"50Ш1", 114.2L, 0.00876L},
    {"50Ш2", 138.4L, 0.00723L},
    {"50Ш3", 156.1L, 0.00641L},
    {"50Ш4", 173.38L, 0.00577L},
    {"30Ш2С", 65.4L, 0.01529L},
    {"50Ш2С", 128L, 0.00781L},
};

const Factor Page3::kMediumFlange[4] = {
    {"20Д1А", 26.7L, 0.03745L},
    {"20Д2А", 31.5L, 0.03175L},
    {"25Д2А", 32.9L, 0.0304L},
    {"25Д3А", 38.8L, 0.02577L},
};

const Factor Page3::kNarrowFlange[9] = {
    {"31У3А", 28.5L, 0.03509L},
    {"31У4А", 32.9L, 0.0304L},
    {"36У1А", 32.9L, 0.0304L},
    {"36У2А", 39.2L, 0.02551L},
    {"41У1А", 39.5L, 0.02532L},
    {"41У2А", 46.5L, 0.02151L},
    {"46У3А", 68.8L, 0.01453L},
    {"61У1А", 82.7L, 0.01209L},
    {"61У2А", 93.1L, 0.01074L},
};

const Factor Page3::kColumn[34] = {
    {"20К1", 41.4L, 0.02415L},
    {"20К2", 49.9L, 0.02004L},
    {"25К1", 62.6L, 0.01597L},
    {"25К2", 72.4L, 0.01381L},
    {"25К3", 80.2L, 0.01247L},
    {"30К1", 87L, 0.01149L},
    {"30К2", 94L, 0.01064L},
    {"30К3", 105.8L, 0.00945L},
    {"30К4", 105.8L, 0.00945L},
    {"35К1", 109.1L, 0.00917L},
    {"35К2", 136.5L, 0.00733L},
    {"40К1", 146.6L, 0.00682L},
    {"40К2", 171.7L, 0.00582L},
    {"40К3", 200.1L, 0.005L},
    {"40К4", 231.9L, 0.00431L},
    {"40К5", 290.8L, 0.00344L},
    {"42КС", 23.8L, 0.04202L},
    {"15К1С", 31.5L, 0.03175L},
    {"15К1А", 22.6L, 0.04425L},
    {"15К2А", 30.1L, 0.03322L},
    {"15К3А", 37.4L, 0.02674L},
    {"20К2А", 46L, 0.02174L},
    {"20К3А", 52.2L, 0.01916L},
    {"20К4А", 59.3L, 0.01686L},
    {"20К5А", 71.5L, 0.01399L},
    {"20К4С", 56.2L, 0.01779L},
    {"25К1АС", 63.5L, 0.01575L},
    {"25К4С", 64.4L, 0.01553L},
    {"30К3С", 84.5L, 0.01183L},
    {"31К1АС", 79.2L, 0.01263L},
    {"31К3АС", 111.4L, 0.00898L},
    {"35К3С", 106L, 0.00943L},
    {"35К4С", 131L, 0.00763L},
    {"40К9С", 168L, 0.00595L},
};

// Entry order must match RadioGroup3's items, Нормальные at 0 through Колонные at 4, because the
// group's item index is used directly as the index here. The word goes into the status line, and
// the rows fill the list and drive the computation.
const Page3::Series Page3::kSeries[5] = {
    {"нормальные", kNormal},           {"широкополочные", kWideFlange}, {"среднеполочные", kMediumFlange},
    {"узкополочные", kNarrowFlange}, {"колонные", kColumn},
};

namespace {

using ui::Kind;

// Labels the form sizes to their text get room for the widest caption they show.
const ui::ControlDef kControls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup3", .text = "СТО АСЧМ 20-93", .bounds = {8, 8, 129, 105}, .tab = 0,
     .items = {"Нормальные", "Широкополочные", "Среднеполочные", "Узкополочные", "Колонные"}, .itemIndex = 0},
    {.kind = Kind::RadioGroup, .name = "RadioGroup4", .text = "Рассчитать", .bounds = {152, 8, 185, 105}, .tab = 1,
     .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label12", .text = "Номер балки:", .bounds = {16, 128, 70, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox3", .text = "Нет выбора", .bounds = {16, 152, 113, 22}, .tab = 2,
     .items = sizeItems(kNotChosen, Page3::kNormal)},
    {.kind = Kind::Label, .name = "Label13", .text = "Длина:", .bounds = {160, 128, 40, 14}},
    {.kind = Kind::Edit, .name = "Edit5", .text = "1", .bounds = {160, 152, 97, 22}, .tab = 3},
    {.kind = Kind::Label, .name = "Label14", .text = "метр (ов)", .bounds = {264, 160, 85, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox3", .text = "Итоги расчета:", .bounds = {16, 200, 321, 105}, .tab = 4},
    {.kind = Kind::Label, .name = "Label15", .text = "Масса:", .bounds = {24, 32, 40, 14}, .parent = "GroupBox3"},
    {.kind = Kind::Edit, .name = "Edit6", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox3"},
    {.kind = Kind::Label, .name = "Label16", .text = "килограмм (ов)", .bounds = {160, 64, 85, 14},
     .parent = "GroupBox3"},
    {.kind = Kind::Button, .name = "Button6", .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 5},
    {.kind = Kind::Button, .name = "Button7", .text = "&Расчет", .bounds = {160, 328, 75, 25}, .tab = 6},
};

// What the compute reads and the fields it writes.
const char* const kReads[] = {"RadioGroup3", "RadioGroup4", "ComboBox3", "Edit5"};
const char* const kResults[] = {"Edit6"};

// Keeps a radio index within 0..4 before it indexes kSeries; -1 and 5 both fail.
bool validSeries(int series) { return series >= 0 && series < int(std::size(Page3::kSeries)); }

}  // namespace

// buildControls must run first, because each ui::control lookup below finds its control by the
// name that kControls gave it.
Page3::Page3(Shell& shell, QWidget* parent) : ui::TabcPage(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage3"));
    ui::buildControls(this, kControls);
    RadioGroup3 = ui::control<ui::TRadioGroup>(this, "RadioGroup3");
    RadioGroup4 = ui::control<ui::TRadioGroup>(this, "RadioGroup4");
    Label12 = ui::control<ui::TLabel>(this, "Label12");
    ComboBox3 = ui::control<ui::TComboBox>(this, "ComboBox3");
    Label13 = ui::control<ui::TLabel>(this, "Label13");
    Edit5 = ui::control<ui::TEdit>(this, "Edit5");
    Label14 = ui::control<ui::TLabel>(this, "Label14");
    GroupBox3 = ui::control<ui::TGroupBox>(this, "GroupBox3");
    Label15 = ui::control<ui::TLabel>(this, "Label15");
    Edit6 = ui::control<ui::TEdit>(this, "Edit6");
    Label16 = ui::control<ui::TLabel>(this, "Label16");
    Button6 = ui::control<ui::TButton>(this, "Button6");
    Button7 = ui::control<ui::TButton>(this, "Button7");

    // The handlers are set only after every pointer is filled, since each handler reads them.
    OnMouseMove = [this] { abcPage3MouseMove(); };
    RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
    RadioGroup4->OnClick = [this] { RadioGroup4Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    // The reads cover both radio groups, the list and the input; Edit6 is the one result field.
    emptyResultsOnChange(this, {kReads, kResults});
}

QString Page3::statusFor(int series)
{
    QString line = QStringLiteral("Текущий расчет: СТО АСЧМ 20-93");
    if (validSeries(series))
        line += QStringLiteral(" - ") + QString::fromUtf8(kSeries[series].word);
    return line;
}

void Page3::abcPage3MouseMove() { announce(m_shell, *this); }

// Reads the group's current index, so hovering after a series switch shows the new series' word.
QString Page3::hoverText() const { return statusFor(RadioGroup3->itemIndex()); }

void Page3::RadioGroup3Click()
{
    // An index outside 0..4 leaves the items and the status text as they were, but Button6 is
    // still clicked below.
    const int series = RadioGroup3->itemIndex();
    if (validSeries(series)) {
        m_shell.setStatusText(statusFor(series));
        // The whole item list is replaced by the placeholder and the new series' marks.
        ComboBox3->setItems(sizeItems(kNotChosen, kSeries[series].rows));
    }
    // Button6's OnClick was set to Button6Click in the constructor.
    Button6->click();
}

void Page3::RadioGroup4Click()
{
    // Each entry gives a label with its mode 0 and mode 1 text. In mode 1 the input reads Масса:
    // in килограмм (ов) and the result reads Длина: in метр (ов).
    setModeCaptions(RadioGroup4->itemIndex(), {{Label13, "Длина:", "Масса:"},
                                               {Label14, "метр (ов)", "килограмм (ов)"},
                                               {Label15, "Масса:", "Длина:"},
                                               {Label16, "килограмм (ов)", "метр (ов)"}});
    // Clicks the same clear as a series switch does.
    Button6->click();
}

void Page3::Button6Click()
{
    // Only the shown text changes; the items stay those of the current series.
    ComboBox3->setText(QString::fromUtf8(kNoChoice));
    Edit6->setText(QString());
    // Sets the input back to 1, its initial text.
    Edit5->setText(QStringLiteral("1"));
}

void Page3::Button7Click()
{
    const int series = RadioGroup3->itemIndex();
    const int mode = RadioGroup4->itemIndex();
    // A bad series, or a mode other than 0 or 1, returns without touching Edit6.
    if (!validSeries(series) || (mode != 0 && mode != 1))
        return;
    // The rows are looked up again from the current series index, the same index RadioGroup3Click
    // used to fill ComboBox3.
    computeByTable(mode, ComboBox3, kSeries[series].rows, Edit5, Edit6, QString::fromUtf8(kNoChoice));
}

// Passes shell and parent to the constructor and keeps no pointer to the page.
ui::TabcPage* makePage3(Shell& shell, QWidget* parent) { return new Page3(shell, parent); }

}  // namespace calc

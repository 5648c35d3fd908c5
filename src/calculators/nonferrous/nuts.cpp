#include "calculators/nonferrous/nuts.h"

#include "calculators/nonferrous/count_texts.h"
#include "calculators/page_list.h"

namespace calc {

// Steel nuts: the inverses of "8,0" and "10,0" are held shortened, the others
// are the reciprocals to full precision.
const Factor kSteelNuts[14] = {
    { "8,0", 2.116L, 0.4725L },
    { "10,0", 3.416L, 0.2927L },
    { "12,0", 6.257L, 0.159821000479463001438389L },
    { "14,0", 8.621L, 0.115995824150330588098828L },
    { "16,0", 13.414L, 0.07454897867899209780826L },
    { "18,0", 17.222L, 0.058065265358262687260481L },
    { "20,0", 25.153L, 0.039756689062934838786626L },
    { "22,0", 34.137L, 0.029293728212789641737704L },
    { "24,0", 39.868L, 0.025082773151399618741848L },
    { "27,0", 56.85L, 0.017590149516270888302551L },
    { "30,0", 87.045L, 0.011488310643919811591705L },
    { "36,0", 161.395L, 0.00619597880975247064655L },
    { "42,0", 276.715L, 0.00361382650018972589126L },
    { "48,0", 448.428L, 0.002230012398868937711294L },
};

const Factor kBrassNuts[14] = {
    { "8,0", 0.753L, 1.328021248339973439575033L },
    { "10,0", 1.216L, 0.822368421052631578947368L },
    { "12,0", 2.227L, 0.449034575662325999101931L },
    { "14,0", 3.069L, 0.325839035516454871293581L },
    { "16,0", 4.775L, 0.209424083769633507853403L },
    { "18,0", 6.131L, 0.16310552927744250530093L },
    { "20,0", 8.954L, 0.111681929863748045566227L },
    { "22,0", 12.15L, 0.082304526748971193415638L },
    { "24,0", 14.193L, 0.070457267667159867540337L },
    { "27,0", 20.238L, 0.049411997232928154956023L },
    { "30,0", 30.988L, 0.032270556344391377307345L },
    { "36,0", 57.456L, 0.017404622667780562517405L },
    { "42,0", 98.51L, 0.010151253679829458938179L },
    { "48,0", 159.64L, 0.0062640942119769481333L },
};

namespace {

using ui::Kind;

// The shared layout of the nut pages.
std::vector<ui::ControlDef> nutControls(const OneListNames& n)
{
    return {
        { .kind = Kind::RadioGroup,
            .name = n.modeGroup,
            .text = "Расчитать",
            .bounds = { 16, 16, 321, 105 },
            .tab = 0,
            .items = { "Массу по количеству", "Количество по массе" },
            .itemIndex = 0 },
        { .kind = Kind::Label, .name = n.sizeCaption, .text = "Диаметр резьбы, мм.", .bounds = { 16, 128, 110, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.sizeList,
            .text = "Ваш выбор",
            .bounds = { 16, 152, 113, 22 },
            .tab = 1,
            .items = sizeItems(kNotChosen, kSteelNuts) },
        { .kind = Kind::Label, .name = n.inputCaption, .text = "Количество:", .bounds = { 168, 128, 70, 14 } },
        { .kind = Kind::Edit, .name = n.input, .text = "1", .bounds = { 168, 152, 73, 22 }, .tab = 2 },
        { .kind = Kind::Label, .name = n.inputUnit, .text = "штук", .bounds = { 248, 156, 85, 14 } },
        { .kind = Kind::GroupBox,
            .name = n.resultGroup,
            .text = "Итоги расчета:",
            .bounds = { 16, 200, 321, 105 },
            .tab = 3 },
        { .kind = Kind::Label,
            .name = n.resultCaption,
            .text = "Масса ",
            .bounds = { 24, 32, 70, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Edit,
            .name = n.result,
            .text = "",
            .bounds = { 24, 56, 121, 22 },
            .tab = 0,
            .parent = n.resultGroup },
        { .kind = Kind::Label,
            .name = n.resultUnit,
            .text = "килограмм (ов)",
            .bounds = { 160, 60, 85, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Button, .name = n.compute, .text = "&Расчет", .bounds = { 152, 328, 75, 25 }, .tab = 4 },
        { .kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = { 248, 328, 75, 25 }, .tab = 5 },
    };
}

const OneListNames kNames49 = { "abcPage49", "RadioGroup48", "Label296", "ComboBox67", "Label298", "Edit96", "Label299",
    "GroupBox48", "Label300", "Edit97", "Label301", "Button95", "Button96" };
const OneListNames kNames50 = { "abcPage50", "RadioGroup50", "Label306", "ComboBox69", "Label307", "Edit100",
    "Label308", "GroupBox50", "Label309", "Edit101", "Label310", "Button99", "Button100" };

// The clear writes "Ваш выбор" and runs before the captions.
constexpr OneListBehaviour kNutBehaviour {
    .clearText = "Ваш выбор", .clearBeforeCaptions = true, .modeTexts = &kPiecesTexts, .perThousandPieces = true
};

} // namespace

Page49::Page49(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames49, nutControls(kNames49), kSteelNuts, "Гайка стальная с крупным шагом резьбы",
        kNutBehaviour)
{
    result->setReadOnly(true);
    bind(this, &Page49::abcPage49MouseMove, &Page49::RadioGroup48Click, &Page49::Button96Click, &Page49::Button95Click);
}

Page50::Page50(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames50, nutControls(kNames50), kBrassNuts, "Гайка из латуни с крупным шагом резьбы",
        kNutBehaviour)
{
    result->setReadOnly(true);
    bind(
        this, &Page50::abcPage50MouseMove, &Page50::RadioGroup50Click, &Page50::Button100Click, &Page50::Button99Click);
}

ui::TabcPage* makePage49(Shell& shell, QWidget* parent)
{
    return new Page49(shell, parent);
}
ui::TabcPage* makePage50(Shell& shell, QWidget* parent)
{
    return new Page50(shell, parent);
}

} // namespace calc

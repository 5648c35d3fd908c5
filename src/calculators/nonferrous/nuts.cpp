/*
 * Holds the steel and brass nut tables and builds pages 49 and 50 on OneListPage. Both pages share
 * one layout from nutControls and one behaviour. Each Factor row pairs a thread diameter with a
 * mass and its inverse. Both size lists are filled from the steel table's labels, which match the
 * brass labels row for row. So the same list position selects the same diameter on either page.
 */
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

// Brass nuts: the steel mass times 1.080, to three places; the inverses are
// the reciprocals to full precision.
const Factor kBrassNuts[14] = {
    { "8,0", 2.285L, 0.437636761487964989059081L },
    { "10,0", 3.689L, 0.271076172404445649227433L },
    { "12,0", 6.758L, 0.147972773009766203018645L },
    { "14,0", 9.311L, 0.107399849640210503705295L },
    { "16,0", 14.487L, 0.069027403879340098018914L },
    { "18,0", 18.6L, 0.053763440860215053763441L },
    { "20,0", 27.165L, 0.03681207436039020798822L },
    { "22,0", 36.868L, 0.027123792991211891070847L },
    { "24,0", 43.057L, 0.023225027289407065053301L },
    { "27,0", 61.398L, 0.016287175478028600280139L },
    { "30,0", 94.009L, 0.010637279409418247189099L },
    { "36,0", 174.307L, 0.005737004251120150080031L },
    { "42,0", 298.852L, 0.003346137887650074284261L },
    { "48,0", 484.302L, 0.002064827318491354568017L },
};

namespace {

using ui::Kind;

// The shared layout of the nut pages.
std::vector<ui::ControlDef> nutControls(const OneListNames& n)
{
    // The mode group and the result group are each 105 high. The buttons sit at 328, below the
    // result group, which ends at 200 + 105 = 305. Top-level tab order runs 0 to 5, and the result
    // edit is tab 0 inside its group.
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

// These are aggregate-initialised without designators, so the strings must follow the field order
// of OneListNames.
const OneListNames kNames49 = { "abcPage49", "RadioGroup48", "Label296", "ComboBox67", "Label298", "Edit96", "Label299",
    "GroupBox48", "Label300", "Edit97", "Label301", "Button95", "Button96" };
const OneListNames kNames50 = { "abcPage50", "RadioGroup50", "Label306", "ComboBox69", "Label307", "Edit100",
    "Label308", "GroupBox50", "Label309", "Edit101", "Label310", "Button99", "Button100" };

// The clear writes "Ваш выбор" and runs before the captions.
constexpr OneListBehaviour kNutBehaviour {
    .clearText = "Ваш выбор", .clearBeforeCaptions = true, .modeTexts = &kPiecesTexts, .perThousandPieces = true
};

} // namespace

// The steel table pairs M10 with 3.416 and a stored inverse of 0.2927, against the full 0.29274.
Page49::Page49(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames49, nutControls(kNames49), kSteelNuts, "Гайка стальная с крупным шагом резьбы",
        kNutBehaviour)
{
    // The result edit takes no typing; the page's own actions fill it.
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

// Each factory returns a new page built on parent.
ui::TabcPage* makePage49(Shell& shell, QWidget* parent)
{
    return new Page49(shell, parent);
}
ui::TabcPage* makePage50(Shell& shell, QWidget* parent)
{
    return new Page50(shell, parent);
}

} // namespace calc

#pragma once
// Page 61: Larsen sheet piling, three profile types with their dimensions.
#include "calculators/one_list_page.h"

#include <array>

namespace calc {

// A profile type: its factors and the four dimensions the page shows.
struct PilingProfile {
    Factor factor; // type, kg per metre, stored metres per kg
    const char* upperWidth;
    const char* lowerWidth;
    const char* height;
    const char* thickness;
};

class Page61 : public OneListPage {
    Q_OBJECT
public:
    Page61(Shell& shell, QWidget* parent);
    void abcPage61MouseMove() { hover(); }
    void ComboBox80Click();
    void RadioGroup60Click() { switchMode(); }
    void Button121Click();
    void Button114Click() { compute(); }

    static constexpr PilingProfile kProfiles[3] = {
        { { "Л-4", 74L, 0.0135L }, "436 мм.", "292 мм.", "204,2 мм.", "14,8 мм." },
        { { "Л-5", 100L, 0.01L }, "466 мм.", "332 мм.", "196 мм.", "21 мм." },
        { { "Л-7", 143.3L, 0.0069L }, "455,7 мм.", "330,1 мм.", "236 мм.", "23 мм." },
    };
    static constexpr std::array<Factor, 3> kTable = { kProfiles[0].factor, kProfiles[1].factor, kProfiles[2].factor };

    ui::TEdit* Edit125;
    ui::TEdit* Edit126;
    ui::TEdit* Edit127;
    ui::TEdit* Edit128;

private:
    void showDimensions(const char* upper, const char* lower, const char* height, const char* thickness);
};

} // namespace calc

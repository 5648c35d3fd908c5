/*
 * Maps a page number to the page built for it. createPage scans a fixed table of number and
 * factory pairs and calls the matching factory with the shell and parent; a number without an
 * entry gets a page from createEmptyPage instead.
 */
#include "calculators/page_list.h"

namespace calc {

namespace {

// Factories of the pages, by page number.
struct Entry {
    int number;
    PageFactory factory;
};

// Each number appears once, in ascending order. The scan takes the first match, so a repeated
// number would never reach its second factory, and numbers left out, such as 10 or 51, fall
// through to the empty page.
const Entry kPages[] = {
    {1, makePage1},
    {2, makePage2},
    {3, makePage3},
    {4, makePage4},
    {5, makePage5},
    {6, makePage6},
    {7, makePage7},
    {8, makePage8},
    {9, makePage9},
    {11, makePage11},
    {13, makePage13},
    {15, makePage15},
    {16, makePage16},
    {17, makePage17},
    {18, makePage18},
    {22, makePage22},
    {23, makePage23},
    {24, makePage24},
    {25, makePage25},
    {26, makePage26},
    {27, makePage27},
    {28, makePage28},
    {29, makePage29},
    {30, makePage30},
    {31, makePage31},
    {32, makePage32},
    {33, makePage33},
    {34, makePage34},
    {35, makePage35},
    {36, makePage36},
    {37, makePage37},
    {38, makePage38},
    {39, makePage39},
    {40, makePage40},
    {41, makePage41},
    {42, makePage42},
    {43, makePage43},
    {44, makePage44},
    {45, makePage45},
    {46, makePage46},
    {47, makePage47},
    {48, makePage48},
    {49, makePage49},
    {50, makePage50},
    {52, makePage52},
    {53, makePage53},
    {54, makePage54},
    {55, makePage55},
    {56, makePage56},
    {57, makePage57},
    {58, makePage58},
    {59, makePage59},
    {60, makePage60},
    {61, makePage61},
    {62, makePage62},
    {63, makePage63},
};

}  // namespace

ui::TabcPage* createPage(int number, Shell& shell, QWidget* parent)
{
    for (const Entry& e : kPages)
        if (e.number == number)
            return e.factory(shell, parent);
    return createEmptyPage(number, parent);
}

}  // namespace calc

#pragma once
// Page 10, the start page: the firm's picture, the branch-offices button and the
// hidden link to the product's web page.
#include "ui/controls.h"

#include <QLabel>

namespace app {

class StartPage : public ui::TabcPage {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent);

    QLabel* Image1;
    ui::TButton* RzBmpButton1; // OnClick bound by the main window
    ui::TLabel* abcURLLabel2; // its click opens the product's web address
};

} // namespace app

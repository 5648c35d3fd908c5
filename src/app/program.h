#pragma once
// Program start: the four windows, created in order, the main window shown.
#include <QString>
#include <memory>

class TForm5;
class TAboutBox;
class TForm2;
class Txml_form;

namespace app {

class Program {
public:
    Program();
    ~Program();
    // Creates the windows as the program does and shows the main window.
    void start();
    TForm5* Form5() const { return m_form5.get(); }

private:
    std::unique_ptr<TForm5> m_form5;
};

}  // namespace app

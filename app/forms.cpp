#include "app/forms.h"

#include "dialogs/B_hosei.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Input.h"
#include "dialogs/KARENDER.h"
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "mainwindow/BREVALD.h"
#include "platform/messages.h"

TForm1* Form1 = nullptr;
THOSEI* HOSEI = nullptr;
Tinp* inp = nullptr;
TForm4* Form4 = nullptr;
Tsyogen* syogen = nullptr;
TBIRU* BIRU = nullptr;
Tdentakukun* dentakukun = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
Tkarender1* karender1 = nullptr;

namespace app {

namespace {
template <typename T>
void create(T*& slot) {
    try {
        slot = new T(Form1);
    } catch (...) {
        platform::showRuntimeError(std::current_exception());
    }
}
}  // namespace

void createForms() {
    try {
        Form1 = new TForm1();
    } catch (...) {
        platform::showRuntimeError(std::current_exception());
    }
    create(HOSEI);
    create(inp);
    create(Form4);
    create(syogen);
    create(BIRU);
    create(dentakukun);
    create(Form5);
    create(Form6);
    create(Form7);
    create(Form8);
    create(karender1);
}

void destroyForms() {
    // The dialogs are children of the main window.
    delete Form1;
    Form1 = nullptr;
    HOSEI = nullptr;
    inp = nullptr;
    Form4 = nullptr;
    syogen = nullptr;
    BIRU = nullptr;
    dentakukun = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    karender1 = nullptr;
}

}  // namespace app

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

template <typename T>
void release(T*& slot) {
    delete slot;
    slot = nullptr;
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
    // The dialogs go first, in the reverse order of their creation, so that
    // none of them outlives the main window it writes into.
    release(karender1);
    release(Form8);
    release(Form7);
    release(Form6);
    release(Form5);
    release(dentakukun);
    release(BIRU);
    release(syogen);
    release(Form4);
    release(inp);
    release(HOSEI);
    release(Form1);
}

}  // namespace app

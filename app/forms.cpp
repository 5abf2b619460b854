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
#include "platform/system.h"

#include <QDate>

TForm1* Form1 = nullptr;
app::DialogSlot<THOSEI> HOSEI;
app::DialogSlot<Tinp> inp;
app::DialogSlot<TForm4> Form4;
app::DialogSlot<Tsyogen> syogen;
app::DialogSlot<TBIRU> BIRU;
app::DialogSlot<Tdentakukun> dentakukun;
app::DialogSlot<TForm5> Form5;
app::DialogSlot<TForm6> Form6;
app::DialogSlot<TForm7> Form7;
app::DialogSlot<TForm8> Form8;
app::DialogSlot<Tkarender1> karender1;

namespace app {

namespace {

bool g_open = false;
// The day the program started: the calendar opens on it whenever it is made.
QDate g_startDay;

template <typename T>
T* make() {
    return new T(Form1);
}

template <>
Tkarender1* make<Tkarender1>() {
    return new Tkarender1(Form1, g_startDay);
}

}  // namespace

template <typename T>
T* DialogSlot<T>::get() const {
    if (form_ || failed_ || !g_open) return form_;
    // Marked first, so that a dialog reaching itself while it is being made
    // finds nothing rather than making a second one.
    failed_ = true;
    try {
        form_ = make<T>();
        failed_ = false;
    } catch (...) {
        platform::showRuntimeError(std::current_exception());
    }
    return form_;
}

template <typename T>
void DialogSlot<T>::release() {
    delete form_;
    form_ = nullptr;
    failed_ = false;
}

template class DialogSlot<THOSEI>;
template class DialogSlot<Tinp>;
template class DialogSlot<TForm4>;
template class DialogSlot<Tsyogen>;
template class DialogSlot<TBIRU>;
template class DialogSlot<Tdentakukun>;
template class DialogSlot<TForm5>;
template class DialogSlot<TForm6>;
template class DialogSlot<TForm7>;
template class DialogSlot<TForm8>;
template class DialogSlot<Tkarender1>;

void createForms() {
    g_startDay = platform::today();
    try {
        Form1 = new TForm1();
    } catch (...) {
        platform::showRuntimeError(std::current_exception());
    }
    g_open = true;
}

void destroyForms() {
    g_open = false;
    // The dialogs go first, in the reverse of their fixed order, so that
    // none of them outlives the main window it writes into.
    karender1.release();
    Form8.release();
    Form7.release();
    Form6.release();
    Form5.release();
    dentakukun.release();
    BIRU.release();
    syogen.release();
    Form4.release();
    inp.release();
    HOSEI.release();
    delete Form1;
    Form1 = nullptr;
}

}  // namespace app

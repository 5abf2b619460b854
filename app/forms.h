// The program's twelve forms. The main window is created at start-up; each
// dialog is made the first time anything reaches it (a member, or the dialog
// itself as a pointer) and lives until the program ends. Forms reach each
// other through these.
#pragma once

class TForm1;
class THOSEI;
class Tinp;
class TForm4;
class Tsyogen;
class TBIRU;
class Tdentakukun;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class Tkarender1;

namespace app {

// Creates the main window (a failure in its creation is shown) and opens
// the span in which the dialogs are made on first use.
void createForms();
// Frees the dialogs that were made, in the reverse of their fixed order,
// then the main window, and closes the span.
void destroyForms();

// One dialog of the program, made on first use and owned by the main
// window's lifetime: between createForms() and destroyForms() reaching it
// makes it (once; a failure is shown and the dialog stays missing, nullptr);
// outside that span it is nullptr and nothing is made. Making a dialog costs
// a good share of start-up (its widgets, fonts and pictures), and most runs
// open only a few of them.
template <typename T>
class DialogSlot {
public:
    DialogSlot() = default;
    DialogSlot(const DialogSlot&) = delete;
    DialogSlot& operator=(const DialogSlot&) = delete;

    // Reaching a dialog through a const slot makes it too: making it is not
    // a change of what the slot stands for.
    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    // Whether the dialog has been made (reaching it here makes nothing).
    bool made() const { return form_ != nullptr; }

private:
    friend void destroyForms();
    void release();

    mutable T* form_ = nullptr;
    mutable bool failed_ = false;
};

}  // namespace app

extern TForm1* Form1;
extern app::DialogSlot<THOSEI> HOSEI;
extern app::DialogSlot<Tinp> inp;
extern app::DialogSlot<TForm4> Form4;
extern app::DialogSlot<Tsyogen> syogen;
extern app::DialogSlot<TBIRU> BIRU;
extern app::DialogSlot<Tdentakukun> dentakukun;
extern app::DialogSlot<TForm5> Form5;
extern app::DialogSlot<TForm6> Form6;
extern app::DialogSlot<TForm7> Form7;
extern app::DialogSlot<TForm8> Form8;
extern app::DialogSlot<Tkarender1> karender1;

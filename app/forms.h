// The program's twelve forms, created once at start-up in a fixed order and
// alive until the program ends. Forms reach each other through these.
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

extern TForm1* Form1;
extern THOSEI* HOSEI;
extern Tinp* inp;
extern TForm4* Form4;
extern Tsyogen* syogen;
extern TBIRU* BIRU;
extern Tdentakukun* dentakukun;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern Tkarender1* karender1;

namespace app {

// Creates the twelve forms in their fixed order (the main window first); a
// failure in one form's creation is shown and the next form is created.
void createForms();
// Frees them again, dialogs first.
void destroyForms();

}  // namespace app

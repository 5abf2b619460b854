// The main window: the document of the program. Every value of the project
// lives in its controls and fields (and in three long-lived dialogs); every
// calculation reads them again and writes its results back into them. The
// handlers are split by concern over several files of this folder.
#pragma once

#include "detail/pattern_a_texts.h"
#include "platform/picture.h"
#include "platform/stringgrid.h"
#include "printing/page_scale.h"
#include "printing/sheet_records.h"
#include "twelvepulse/worked_texts.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A panel of the forms: a plain frame that holds other controls.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
};

// A panel filled with one colour at a place of its parent. `name` becomes its
// object name; a panel without a name (nullptr) is only decoration.
Panel* colouredPanel(QWidget* parent, const char* name, const QRect& place, const QColor& colour);

// The outcome of the sheet-1 judgement.
enum THantei : int {
    hanteiSheet1Ends = 0,      // the study ends on sheet 1
    hanteiOrder5or7Above = 1,  // without condition III: order 5 or 7 above its limit
    hanteiOrderAbove = 2,      // with condition III: an order above its limit
    hanteiUserChecks = 3,      // the combination of conditions is left to the user
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // --- the window's own events -------------------------------------------
    void FormCreate();
    void FormActivate();
    void FormResize();

    // --- settings file -------------------------------------------------------
    void Button79Click();  // write brevald.ini
    void Button80Click();  // read brevald.ini
    void Button17Click();  // creator box "保存": write, then beep
    void N10Click();       // menu "作成者情報の保存"
    void N14Click();       // menu "基本情報の設定"

    // --- project file (opened and saved by the file commands) ----------------
    void Button1Click();  // open FileName
    void Button2Click();  // save
    void N3Click();       // menu "開く"
    void N4Click();       // menu "保存"
    void N5Click();       // menu "終了"
    // Reads and checks the file whole, then makes it the open project and
    // recomputes; a file that cannot be read or is no project is reported and
    // changes nothing (false).
    bool openProject(const QString& path);
    int kairo = 0;  // winding-combination code, set by the save and the open

    // --- sheet 1 calculation --------------------------------------------------
    void Button7Click();    // row calculation of row uy1
    void Button10Click();   // Ki and rates of row uy1 from the class table
    void Button11Click();   // totals, limits, condition V, copies for sheet 2
    void Button30Click();   // judgement
    void Button12Click();   // continuous calculation
    void CheckBox3Click();  // condition II (and V) changed
    // The rounding step before most formatted results: a value whose
    // two-decimal form ends in 5 is raised by 0.01 in place (later steps go on
    // with the raised value), then it is formatted with the mask.
    static QString sisyagonyu(double& value, const QString& mask);
    // The row calculation of row uy1; false when a named row could not be
    // computed (its results are then empty).
    bool calculateRow();

    // --- steps of later commands (present, filled by their own units) ---------
    void Button5Click();   // sheet toggle
    void Button46Click();  // ends the usage overlay
    void N17Click();       // menu "取り扱い説明"
    void N7Click();        // menu "印刷実行"
    void Excel1Click();    // menu "Excel変換"

    // --- the header bar (TSinseiJouhou) --------------------------------------
    Panel* Panel1;
    QLineEdit* Edit1;      // kyakusama
    QComboBox* ComboBox2;  // gyousyu
    QComboBox* ComboBox1;  // juden
    QLineEdit* Edit3;      // keiyaku
    QLineEdit* Edit4;      // beta
    QLineEdit* Edit5;      // mousikomiBi
    QLineEdit* Edit6;      // uketukeNo
    QLineEdit* Edit7;      // uketukeBi
    QLabel* Label165;      // today's era date

    // --- the conditions (TGaitouJouken) --------------------------------------
    QCheckBox* CheckBox1;  // I
    QCheckBox* CheckBox3;  // II
    QCheckBox* CheckBox2;  // III
    QCheckBox* CheckBox4;  // IV
    QCheckBox* CheckBox5;  // V

    // --- the equipment table and the results of sheet 1 -----------------------
    Panel* Panel43;  // the red rule that follows the pointer above the grid
    platform::StringGrid* StringGrid1;
    Panel* Panel27;  // notes under the equipment grid
    platform::StringGrid* StringGrid2;
    platform::StringGrid* StringGrid3;
    QLabel* Label102;  // hanteiBun
    Panel* Panel41;    // author box
    QLineEdit* Edit8;  // sakuseisya1
    QLineEdit* Edit9;  // sakuseisya2
    QPushButton* Button17;
    Panel* Panel44;  // red frame behind Button5
    QPushButton* Button5;

    // --- sheet 2 (TKeisan2Jouken and TKeisan2Kekka) ---------------------------
    Panel* Panel45;
    QLineEdit* Edit10;           // Is
    QLineEdit* Edit11;           // Zs
    QLineEdit* Edit12;           // L1
    QLineEdit* Edit13;           // Qc1
    QLineEdit* Edit14;           // PT
    QLineEdit* Edit15;           // Vc1
    QLineEdit* Edit16;           // Qc2
    QLineEdit* Edit17;           // Vc2
    QLineEdit* Edit18;           // L2
    QLineEdit* Edit19;           // XT
    QLineEdit* Edit20;           // Pt1
    QLineEdit* Edit21;           // Xt1
    QLineEdit* Edit22;           // Pt2
    QLineEdit* Edit23;           // Xt2
    QLineEdit* Edit24;           // FVA1
    QLineEdit* Edit25;           // FVA2
    Panel* Panel91;              // the "回路構成" group
    QRadioButton* RadioButton1;  // HvL1C1
    QRadioButton* RadioButton2;  // HvL2C2
    QRadioButton* RadioButton3;  // HvL1C2
    QRadioButton* RadioButton4;  // LvL1C1
    QRadioButton* RadioButton5;  // TwelvePulse
    QRadioButton* RadioButton6;  // DdDy
    QRadioButton* RadioButton7;  // DdYd
    QRadioButton* RadioButton8;  // YyDy
    QRadioButton* RadioButton9;  // YyYd
    QCheckBox* CheckBox6;        // hyouji57 (hidden)
    QCheckBox* CheckBox7;        // housikiHenkou (hidden, never changed)
    platform::StringGrid* StringGrid4;
    platform::StringGrid* StringGrid5;
    Panel* Panel57;
    Panel* Panel59;
    Panel* Panel61;
    Panel* Panel63;
    Panel* Panel64;
    Panel* Panel65;
    Panel* Panel67;
    Panel* Panel82;
    Panel* Panel86;
    Panel* Panel93;
    Panel* Panel97;
    Panel* Panel100;
    Panel* Panel101;
    Panel* Panel112;
    QLabel* Label126;  // the form note of sheet 2

    // --- hidden step buttons ----------------------------------------------------
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button7;
    QPushButton* Button10;
    QPushButton* Button11;
    QPushButton* Button12;
    QPushButton* Button30;
    QPushButton* Button46;
    QPushButton* Button79;
    QPushButton* Button80;

    // --- the main menu ------------------------------------------------------------
    QAction* N3;      // 開く
    QAction* N4;      // 保存
    QAction* N5;      // 終了
    QAction* N7;      // 印刷実行
    QAction* Excel1;  // Excel変換
    QAction* N10;     // 作成者情報の保存
    QAction* N14;     // 基本情報の設定
    QAction* N17;     // 取り扱い説明

    // --- fields ---------------------------------------------------------------------
    QString strFileName;  // path of the executable
    QString strFilePath;  // its folder, with a trailing separator
    QString FileName;     // path of the current project file
    int patarn = 0;       // circuit configuration code (0 = none stored yet)
    int KEISAN_AB = 0;    // 0 = pattern A, 1 = pattern B
    THantei hantei = hanteiSheet1Ends;
    int help = 0;                             // 1 while the usage overlay is shown
    QString gengou, nen, tuki, niti, hizuke;  // today's era date
    // The rates of the class being applied, per harmonic order.
    QString k5, k7, k11, k13, k17, k19, k23, k25;
    // Grid cursor of the equipment grid.
    int ux1 = 0, uy1 = 0;    // cell of the last release; uy1 is the current row
    int nx1 = 0, ny1 = 0;    // cell of the last left press
    int ux1b = 0, uy1b = 0;  // cell of the last left release
    // Ready-formatted sheet-2 texts, written only by the calculations: those
    // of pattern A (the 12-pulse collecting step writes its receiving voltage
    // too), the low-voltage currents of orders 5 and 7, and those of the
    // 12-pulse case.
    detail::PatternATexts patternATexts;
    QString st2_II5, st2_II7;
    twelvepulse::WorkedTexts twelvePulseTexts;

    // The rates k5 .. k25 as one list in the order of the harmonic orders.
    std::array<QString*, 8> rates() { return {&k5, &k7, &k11, &k13, &k17, &k19, &k23, &k25}; }

    // The client area (below the menu bar) in which the forms' pixel positions apply.
    QWidget* client() const { return client_; }

    // --- row entry from the grid ----------------------------------------------
    void StringGrid1DblClick();  // fill or change row uy1 through the entry dialog
    void Button6Click();         // fill the entry dialog from row uy1 and show it
    void Button4Click();         // show the correction-factor dialog
    void buildRowEntry();        // the two buttons and the grid's double click (construction)
    QPushButton* Button4;        // "表202-3-3"
    QPushButton* Button6;        // hidden step "情報入力フォーム"

    // --- equipment grid editing and cell drawing -----------------------------
    void setupGridEditing();  // pop-up menu, step buttons, mouse handlers (construction)
    void setupGridDrawing();  // cell painters and the result grids' release (construction)
    void StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void StringGrid1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void StringGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void StringGrid1Click();    // a click on the equipment grid ends the usage overlay
    void StringGrid2MouseUp();  // a release on a result grid parks StringGrid2's cursor
    void N1Click();             // menu "コピー【選択セル】"
    void N9Click();             // menu "コピー【選択行】"
    void N11Click();            // menu "貼り付け"
    void N12Click();            // menu "削除【選択行】"
    void Button8Click();        // copy the cell block of the last left drag
    void Button9Click();        // paste at the current cell
    void Button16Click();       // blank the rows of the last left drag
    void StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);
    void StringGrid2DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);
    void StringGrid3DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);
    void StringGrid4DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);
    void StringGrid5DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);
    // How a cell of result grid `grid` (1 to 5, StringGrid1 to StringGrid5)
    // shows its text: size, horizontal alignment, and a colour of its own or
    // none (the grid's font colour).
    struct GridCellStyle {
        int pointSize;
        Qt::Alignment alignment;
        std::optional<QColor> colour;
    };
    static GridCellStyle gridCellStyle(int grid, int col, int row, const QString& text);
    QMenu* PopupMenu1;
    QAction* N9;            // コピー【選択行】
    QAction* N1;            // コピー【選択セル】
    QAction* N11;           // 貼り付け
    QAction* N12;           // 削除【選択行】
    QPushButton* Button8;   // "コピー" (hidden)
    QPushButton* Button9;   // "貼付" (beyond the window's right edge)
    QPushButton* Button16;  // "削除" (hidden)

    // --- sheet-2 pictures --------------------------------------------------------
    void buildPictures();        // the pictures of sheet 2 (construction)
    platform::Picture* Image2;   // single-line diagram, 390 x 320, on Panel67
    platform::Picture* Image14;  // equivalent circuit, 390 x 247, on Panel67 under Image2
    Panel* Panel89;              // frame of Image16 inside Panel82
    platform::Picture* Image16;  // detailed calculation, 548 x 526
    platform::Picture* Image6;   // 12-pulse circuit, 390 x 350, on Panel100 behind Edit24 and Edit25
    platform::Picture* Image7;   // 12-pulse calculation, 548 x 526, on Panel112
    // Fills a picture white as each redraw starts: a white box from (-5, -5) to
    // five pixels past the far corner, its outline outside the picture, then a
    // clear brush so that what follows has no background.
    static void clearPicture(platform::Picture* picture);

    // --- sheet 2: pattern A -------------------------------------------------------
    void buildPatternA();  // (construction)
    void Button21Click();  // copy the sheet-2 inputs into the st_ texts
    void Button22Click();  // the pattern-A calculation
    // Draws the detailed page into Image16 (the missing-input page while
    // Button29Tag is 1).
    void Button29Click();
    // Runs Button29Click with Tag 1, and sets the Tag back to 0 however it ends.
    void showMissingInputPage();
    Panel* Panel98;         // hidden holder of the pattern-A steps
    QPushButton* Button21;  // "必要数値の情報収集" (hidden)
    QPushButton* Button22;  // "必要情報での計算" (hidden)
    QPushButton* Button29;  // "Image16の描画" (hidden, on Panel82)
    int Button29Tag = 0;    // 1 only while the missing-input page is drawn
    // Whether the last pattern-A calculation completed (false after a failure).
    bool patternAComplete = false;

    // --- sheet 2: pattern B -------------------------------------------------------
    void buildPatternB();  // (construction)
    // The pattern-B calculation of every order; the service-cable dialog
    // followed by that calculation.
    void Button13Click();
    void Button14Click();
    QGroupBox* GroupBox3;   // the right half of sheet 2
    QPushButton* Button13;  // "計算" (hidden)
    QPushButton* Button14;  // "計算" beside Zs
    // The formula of the 5th order with the project's numbers, the inputs as read.
    QLabel* Label180;  // the order, in the numerator
    QLabel* Label190;  // the order, in the denominator's reactor term
    QLabel* Label216;  // the order, in the denominator's system term
    QLabel* Label198;  // Za
    QLabel* Label181;  // XLH, numerator
    QLabel* Label191;  // XLH, denominator
    QLabel* Label188;  // Pn, numerator
    QLabel* Label196;  // Pn, denominator
    QLabel* Label187;  // PCH, numerator
    QLabel* Label197;  // PCH, denominator
    QLabel* Label203;  // In of the 5th order as the result table holds it
    QLabel* Label131;  // the same In, in the first result line
    QLabel* Label134;  // the ratio, in the first result line
    QLabel* Label206;  // In' of the 5th order, in the second result line
    // The formula as the calculation last wrote it; the labels above show it,
    // the page and the workbook copy it.
    sheets::PatternBFormula patternBFormula;
    void showPatternBFormula();  // the labels from patternBFormula

    // --- sheet 2: two transformers with complementary windings -------------------
    void buildTwelvePulse();  // (construction)
    void Button44Click();     // loads of the two transformers from the equipment rows
    void Button37Click();     // difference of the commutation reactances, 1.5 % warning
    void Button41Click();     // receiving voltage and the two loads into the st_ texts
    void Button42Click();     // the 12-pulse currents of orders 5 and 7 and their verdicts
    void Button43Click();     // warnings for loads above their transformer's capacity
    void Button31Click();     // reference %X for PT/XT, then the pattern-A steps
    void Button35Click();     // reference %X for Pt1/Xt1, then the 12-pulse steps
    void Button36Click();     // reference %X for Pt2/Xt2, then the 12-pulse steps
    void Button34Click();     // draws the 12-pulse circuit
    void Button38Click();     // draws the 12-pulse detail, or the missing-input page while Button38Tag is 1
    QPushButton* Button31;    // "参考" on Panel65
    QPushButton* Button35;    // "参考" for the No.1 transformer, on Panel101
    QPushButton* Button36;    // "参考" for the No.2 transformer, on Panel101
    QLabel* Label240;         // the reactance difference as text (hidden), read by the printed page
    QPushButton* Button34;    // "Image6の描画2" (hidden)
    QPushButton* Button37;    // "転流ﾘｱｸﾀﾝｽの差を計算" (hidden)
    QPushButton* Button38;    // "Image7の描画" (hidden)
    QPushButton* Button41;    // "必要数値の情報収集" (hidden)
    QPushButton* Button42;    // "必要情報での計算" (hidden)
    QPushButton* Button43;    // "容量不足の確認" (hidden)
    QPushButton* Button44;    // "各変圧器の容量を集計" (hidden)
    // 1 while an input of the 12-pulse calculation is missing: the detail
    // picture then lists the missing inputs. Written only by Button42Click.
    int Button38Tag = 0;
    // Whether the last 12-pulse calculation ran to its end (false after a
    // missing input or a text that is not a number, and before any run).
    bool twelvePulseComplete = false;

    // --- sheet 2: views, pattern and configuration ------------------------------
    void buildViews();                   // (construction)
    void Button20Click();                // pattern A
    void Button18Click();                // pattern B
    void Button27Click();                // the view of the chosen configuration
    void configurationView(bool quiet);  // quiet: no question, no warning box
    // The reactance difference of the 12-pulse case, its warning box left out
    // unless `warn`.
    void Button37Click(bool warn);
    void Button28Click();     // "画像をコピー": does nothing
    void Button45Click();     // draws the usage overlay of the page shown
    void Label126DblClick();  // shows or hides the two pattern buttons
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();  // also the step of RadioButton5
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    QGroupBox* GroupBox1;   // the left half of sheet 2
    QPushButton* Button20;  // "計算書パターンA (日本電気協会仕様)", hidden at start
    QPushButton* Button18;  // "計算書パターンB (四国電力)", hidden at start
    QPushButton* Button27;  // "↑表示切替" (hidden)
    QPushButton* Button28;  // "画像をコピー" (hidden)
    QPushButton* Button39;  // "画像をコピー" (hidden)
    QPushButton* Button45;  // "HELPの書込み" (hidden)
    QLabel* Label144;       // caption of the reactor input
    QLabel* Label146;       // caption of the capacitor input
    QLabel* Label156;       // the calculation method, above the detailed page
    QLabel* Label208;       // symbol of the capacitor input
    QLabel* Label210;       // symbol of the reactor input
    QLabel* Label215;       // subscript of the system impedance's "Z"
    QLabel* Label217;       // "※電力に問い合わせ推奨" (pattern B)
    QLabel* Label280;       // "【第5次高調波を例とした説明】"

    // The state of sheet 2 as its controls hold it: the checked configuration
    // button of the window itself (RadioButton1 to RadioButton5), the view
    // shown (pattern A while Panel82 is shown), and whether sheet 2 is
    // required (Panel44 shown).
    sheets::Configuration configuration() const;
    sheets::Pattern pattern() const;
    bool sheet2Required() const;

    // --- sheet-2 drawings: single-line diagram and equivalent circuit ----------
    void buildDiagrams();  // (construction)
    void Button23Click();  // draw the single-line diagram into Image2
    void Button25Click();  // draw the equivalent circuit of the pattern into Image14
    // Page 2 of a print job: the lines of the single-line diagram (then w3, xx3,
    // yy3 and yy4 are set), and the lines of the pattern-B equivalent circuit
    // from where those ended (then xx3, yy3 and yy4 move on).
    void Button24Click();
    void Button50Click();
    // Page 2, the diagrams' texts: those of the single-line diagram, those of
    // the pattern-B equivalent circuit, and the whole pattern-A equivalent circuit.
    void printSingleLineDiagramTexts();
    void printEquivalentCircuitBTexts();
    void printEquivalentCircuitA();
    QPushButton* Button23;
    QPushButton* Button24;  // "単線結線図の描画" (hidden)
    QPushButton* Button25;
    QPushButton* Button50;  // "等価回路の描画" (hidden)
    // Left by the printed single-line diagram for the next drawer of page 2, in
    // page units: the shift of its inflow-current texts, and where its lines end.
    int w3 = 0;
    int xx3 = 0;
    int yy3 = 0;
    int yy4 = 0;

    // --- sheet-2 drawings: the detailed pages ---------------------------------------
    void buildDetailPages();  // (construction)
    // Prints the detailed page of pattern A into the right-hand pane of page 2
    // on the open print job; halves xs and ys and sets fs1 for it.
    void Button52Click();
    QPushButton* Button52;  // "日本電気協会(右画面)" (hidden)
    // False when page 2 would print the detailed page of pattern A (sheet 2
    // required, pattern A, not the 12-pulse configuration) while the last
    // pattern-A calculation failed: the print command then refuses to print,
    // rather than print stale or mixed figures. Read it after the command's
    // sheet-2 refresh.
    bool detailPagePrintable() const;
    // Prints the pattern-B page into the right-hand pane of page 2 on the open
    // print job, at the job's scales as they stand.
    void Button51Click();
    QPushButton* Button51;  // "四国電力(右画面)" (hidden)
    // The fixed pictures of pattern B, 24 bits per pixel, that the workbook
    // shows, each drawn when first needed: the equivalent circuit (389 × 198)
    // and the general formula for In' with its legend (485 × 160), which
    // pattern B's right half also shows.
    const QImage& Image9() const;
    const QImage& Image10() const;

    // --- sheet-2 drawings: the 12-pulse circuit and calculation ---------------------
    void buildTwelvePulseDrawings();  // (construction)
    // Prints the 12-pulse circuit and its calculation on page 2; halves xs
    // and ys and sets fs1 for the calculation.
    void Button53Click();
    QPushButton* Button53;  // "三相ブリッジ回路" (hidden)
    // False when page 2 would print the 12-pulse pane (sheet 2 required, the
    // 12-pulse configuration) while the last 12-pulse calculation did not run
    // to its end: the print command then refuses to print the figures of an
    // earlier run. Read it after the command's sheet-2 refresh.
    bool twelvePulsePrintable() const;

    // --- printing ----------------------------------------------------------------
    // The scale of the current print job; print state, never saved.
    int XDPI = 0;
    int YDPI = 0;
    printing::JobScale xs;
    printing::JobScale ys;
    platform::Decimal fs;
    QString p_size;
    double fs1 = 0;
    void buildPrinting();  // (construction)
    // The print job: the dialog, the page set-up, page 1, and page 2 when sheet 2 is required.
    void Button48Click();
    // Page 2, drawn on the open job after its new page.
    void Button49Click();
    QPushButton* Button48;  // "印刷 1" (hidden)
    QPushButton* Button49;  // "印刷 2" (hidden)

    // --- typing on the main window -----------------------------------------------
    void buildInputEvents();  // (construction)
    // Enter in a field of the header moves the focus along the header's chain.
    void headerKeyPress(QWidget* field);
    // Enter in a sheet-2 field: the focus moves on and the sheet-2 values of
    // the field's concern are computed again.
    void Edit10KeyPress();
    void Edit11KeyPress();
    void Edit12KeyPress();
    void Edit13KeyPress();
    void Edit14KeyPress();
    void Edit15KeyPress();
    void Edit16KeyPress();
    void Edit17KeyPress();
    void Edit18KeyPress();
    void Edit19KeyPress();
    void Edit20KeyPress();
    void Edit21KeyPress();
    void Edit22KeyPress();
    void Edit23KeyPress();
    void Edit24KeyPress();
    void Edit25KeyPress();
    void sheet2DblClick(QLineEdit* field);  // Edit10 .. Edit25: the field is emptied
    void Edit17Exit();                      // an empty Vc2 takes Vc1
    // Mouse releases on the fields that are filled through a dialog.
    void Edit3MouseUp();
    void Edit4MouseUp();
    void Edit5MouseUp();
    void Edit7MouseUp();
    void Edit13MouseUp();
    void Edit16MouseUp();
    void Edit24MouseUp();
    void Edit25MouseUp();
    void ComboBox1Change();      // the receiving voltage typed or picked
    void CheckBox1MouseUp();     // also CheckBox2 and CheckBox5: the continuous calculation
    void CheckBox4MouseLeave();  // the continuous calculation
    // A click on a sheet-2 field, half or picture while the usage overlay
    // shows ends the overlay.
    void overlayClick();
    // The contract power from its dialog, however that was closed, then β
    // for it, the correction-factor dialog and the continuous calculation;
    // the focus goes to the application date.
    void askContractPower();

    // --- usage overlay -------------------------------------------------------------
    void buildUsageOverlay();  // (construction)
    void Button47Click();      // "計算" on the overlay: the contract-power dialog's size buttons
    Panel* Panel117;           // sheet 1, over the equipment grid's captions
    Panel* Panel118;           // sheet 1, beside the conditions
    Panel* Panel119;           // sheet 1, under the sheet toggle
    Panel* Panel122;           // sheet 1, the grid's pop-up menu
    Panel* Panel120;           // sheet 2, in the left half
    Panel* Panel121;           // sheet 2, in the right half
    platform::Picture* Image13;
    platform::Picture* Image15;
    platform::Picture* Image17;
    platform::Picture* Image18;
    platform::Picture* Image19;
    platform::Picture* Image20;  // the pop-up menu's commands
    QPushButton* Button47;       // "計算"

    // --- export -------------------------------------------------------------------
    void buildExport();  // the busy overlay and the export's steps (construction)
    // Takes the sheet-2 pictures the workbook shows, as PNG in memory.
    void Button32Click();
    // Builds the workbook behind the busy overlay, writes it as a new file
    // and opens it in the desktop's spreadsheet program.
    void Button15Click();
    // Frees the pictures Button32Click took.
    void Button33Click();
    QPushButton* Button32;  // "ImageのBitmapを一時保存" (hidden)
    QPushButton* Button15;  // "Excel　出力" (hidden)
    QPushButton* Button33;  // "一度保存したImageのBitmapを削除" (hidden)
    // The busy overlay Panel97 over the whole client area while the workbook is built.
    QGroupBox* GroupBox6;
    QLabel* Label166;  // the time the build started
    QLabel* Label152;
    Panel* Panel74;  // the progress band
    platform::Picture* Image11;
    QLabel* Label224;
    QProgressBar* ProgressBar1;
    QLabel* Label225;
    // A sheet-2 picture as the workbook takes it, by its name ("kairo1" ...).
    struct CircuitBitmap {
        QString name;
        QByteArray png;
    };
    // Held from Button32Click to Button33Click of one export.
    std::vector<CircuitBitmap> CircuitBitmaps;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildSheet1();
    void buildSheet2();
    void buildStepButtons();
    // A hidden button whose click runs a step, as other steps click it.
    QPushButton* stepButton(const char* name, const QString& caption, std::function<void()> step);

    QWidget* client_;
    // The last drawings of the sheet-2 pictures (made with the first drawing).
    struct LastDrawings;
    std::shared_ptr<LastDrawings> lastDrawings_;
    LastDrawings& lastDrawings();
    mutable QImage circuitB_;        // Image9, once drawn
    mutable QImage generalFormula_;  // Image10, once drawn
    bool firstActivationDone_ = false;
    bool resizing_ = false;
    bool placed_ = false;
};

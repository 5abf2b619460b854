// The fixed texts that the screen, the printed pages and the workbook show
// alike, each kept once. Where the media word a text differently on purpose,
// every medium has its own entry, side by side, and the comment says how they
// differ.
#pragma once

namespace sheets::texts {

// ---- Sheet 1: the captions of the totals rows ----

// The sum of the equivalent capacities: the screen's grid and the workbook
// write the n-ary sum "∑", the page the Greek capital "Σ"; the screen names
// the total "Po", the page and the workbook "P0".
inline constexpr char16_t kTotalsSumScreen[] = u"⑧ =∑⑦　　　　　　　　合計 Po";
inline constexpr char16_t kTotalsSumPage[] = u"⑧ =Σ⑦　　　　　　　　合計 P0";
inline constexpr char16_t kTotalsSumWorkbook[] = u"⑧ =∑⑦　　　　　　　　合計 P0";
// The other seven, the same on every medium.
inline constexpr char16_t kTotalsReduced[] = u"⑧'=⑧×0.9 （ⅠかつⅢに該当する場合）";
inline constexpr char16_t kTotalsLimit[] = u"限度値 [kVA]";
inline constexpr char16_t kTotalsSecondStep[] = u"第2ステップの検討要否判定";
inline constexpr char16_t kTotalsIn[] = u"⑫　　合計 In";
inline constexpr char16_t kTotalsInBeta[] = u"⑬=⑫×β";
inline constexpr char16_t kTotalsInGamma[] = u"⑭=⑬×γn";
inline constexpr char16_t kTotalsVerdict[] = u"対策要否判定";

// ---- Sheet 2, pattern B: the explanation and the filled-in formula ----

// The first and the last sentence of the explanation: the screen and the
// workbook speak of the 5th order alone; the page speaks of the 5th and the
// 7th and adds that its formula is worked for the 5th only.
inline constexpr char16_t kPatternBScopeScreenAndWorkbook[] =
    u"○対策が必要となった５次についてのみコンデンサによる抑制効果を計算する。";
inline constexpr char16_t kPatternBScopePage[] =
    u"○対策が必要となった５次および７次についてのみコンデンサによる抑制効果を計算する。";
inline constexpr char16_t kPatternBLeadInScreenAndWorkbook[] = u"　次式により求める。";
inline constexpr char16_t kPatternBLeadInPage[] = u"　次式により求める。　〔 ※計算式は５次のみを記載いたします。〕";
// The middle sentence, the same on every medium.
inline constexpr char16_t kPatternBCapacitorSentence[] =
    u"　力率改善用コンデンサが１次側に設置されている場合、系統に流出する電流Ｉｎ’（ｍＡ）は";

// The pieces of the filled-in formula that stand as texts of their own, the
// same wherever they do: the percent base under XLH and Za, the 1 and the
// order of the 1/5 term, the minus and the times signs, and the unit of the
// second result line. (The page sets most of them in fixed-pitch runs of
// blanks that keep the fractions' room; those runs are its own.)
inline constexpr char16_t kPercentBase[] = u"100";
inline constexpr char16_t kOne[] = u"1";
inline constexpr char16_t kOrderFive[] = u"5";
inline constexpr char16_t kMinus[] = u"－";
inline constexpr char16_t kTimes[] = u"×";
inline constexpr char16_t kMilliampere[] = u"( mA )";

// The base capacity Pn [kVA]: the calculation reads it, and the screen and
// the page show it, without a separator; the workbook writes it with one.
inline constexpr char16_t kBaseCapacity[] = u"10000";
inline constexpr char16_t kBaseCapacityWorkbook[] = u"10,000";

// The left side In' = of the formula and of its result lines. The screen and
// the page's result lines set the symbol on its own (in navy, bold) before a
// full-width "＝"; the page's formula line writes the symbol with its "＝";
// the workbook writes it with a half-width "=" in one cell, spaced in the
// result lines.
inline constexpr char16_t kInPrime[] = u"In'";
inline constexpr char16_t kInPrimeEqualsPage[] = u"In'＝";
inline constexpr char16_t kInPrimeEqualsWorkbook[] = u"In'=";
inline constexpr char16_t kInPrimeEqualsWorkbookResult[] = u"In' =";

}  // namespace sheets::texts

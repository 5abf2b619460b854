// Saves the 12-pulse pictures for a person to look at, where
// SELVANE_SCREENSHOTS names a folder: the circuit and the calculation text of
// two winding combinations after the 12-pulse view, the panels with their
// entry fields over them, and the page of missing inputs.
#include "twelvepulse_drawing_fixture.h"

#include <QDir>

namespace {

using PicturesToLookAtTest = TwelvePulseDrawingTest;

TEST_F(PicturesToLookAtTest, CircuitAndCalculationOfTwoCombinations) {
    const QString dir = screenshotFolder();
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    const QDir out(dir);
    TForm1& f = *Form1;
    // Appliances on both transformers, and the currents and limits of sheet 1.
    f.StringGrid1->setCell(10, 0, "300.00"_q);
    f.StringGrid1->setCell(31, 0, "0"_q);
    f.StringGrid1->setCell(10, 1, "200.00"_q);
    f.StringGrid1->setCell(31, 1, "1"_q);
    f.StringGrid1->setCell(30, 0, "55"_q);
    f.StringGrid4->setCell(1, 0, "1800.0"_q);
    f.StringGrid4->setCell(2, 0, "1200.0"_q);
    f.StringGrid4->setCell(1, 2, "2000.0"_q);
    f.StringGrid4->setCell(2, 2, "1500.0"_q);
    inputs("500"_q, "4.5"_q, "500"_q, "3.5"_q, ""_q, ""_q);
    f.Button5Click();  // sheet 2
    platform::userClick(f.RadioButton5);

    struct Case {
        QRadioButton* radio;
        const char* name;
    };
    const Case cases[] = {{f.RadioButton6, "DdDy"}, {f.RadioButton9, "YyYd"}};
    for (const Case& c : cases) {
        platform::userClick(c.radio);
        f.Image6->image().save(out.filePath(QStringLiteral("image6_%1.png").arg(QLatin1String(c.name))));
        f.Image7->image().save(out.filePath(QStringLiteral("image7_%1.png").arg(QLatin1String(c.name))));
        f.Panel100->grab().save(out.filePath(QStringLiteral("panel100_%1.png").arg(QLatin1String(c.name))));
    }
    // A missing load and %X: the detail picture lists them.
    f.Edit21->clear();
    f.Edit25->clear();
    f.Button41Click();
    f.Button42Click();
    f.Button34Click();
    f.Image6->image().save(out.filePath("image6_missing.png"));
    f.Image7->image().save(out.filePath("image7_missing.png"));
}

}  // namespace

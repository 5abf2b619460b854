/*
 * Builds the operating-rate dialog: a picture of the table with an OK button on each row, placed
 * by biru_layout::okButton. Rows 0..6 write the fixed rate of biruTable[row] into the entry
 * dialog's Edit9 and close. Later rows run Button8Click, which writes the rate typed in Edit1
 * instead, once it is not empty. Without an entry dialog inp, a choice only closes the dialog.
 */
#include "dialogs/Form3.h"

#include "app/forms.h"
#include "dialogs/Input.h"
#include "dialogs/biru_table.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QKeyEvent>
#include <QPixmap>

using namespace platform::colours;

namespace {

// The layout below uses absolute positions inside this fixed client size.
constexpr int kClientWidth = 630;
constexpr int kClientHeight = 270;

// A face at a pixel size, so the text keeps its size in pixels at any screen resolution.
QFont pixelFont(const QString& face, int pixels, bool bold) {
    QFont f = platform::widgetFont(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

TBIRU::TBIRU(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("BIRU"));
    setWindowTitle(QStringLiteral("稼働率フォーム"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    platform::setColour(this, QPalette::Window, QColor(24, 83, 154));

    Label2 = new QLabel(QStringLiteral("ビル設備用機器の稼働率"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(pixelFont(platform::kGothic, 19, true));
    platform::setColour(Label2, QPalette::WindowText, QColor(255, 255, 0));
    Label2->setGeometry(16, 2, 260, 22);
    Label1 = new QLabel(QStringLiteral("[稼働率 α（標準値）]"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::setColour(Label1, QPalette::WindowText, QColor(208, 224, 253));
    Label1->setGeometry(16, 24, 260, 15);

    Panel2 = colouredPanel(this, "Panel2", QRect(288, 2, 334, 35), kCream);
    Label4 = new QLabel(QStringLiteral("※稼働率をに選んでください"), Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    // The label covers the whole cream panel, so centring places the prompt in the panel's middle.
    Label4->setGeometry(0, 0, Panel2->width(), Panel2->height());
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(pixelFont(platform::kGothic, 24, true));
    platform::setColour(Label4, QPalette::WindowText, kGreen);

    // The table picture is decoded when the dialog is first shown.
    Image1 = new platform::PictureLabel(this, [] { return QPixmap(QStringLiteral(":/pictures/kadou_table.jpg")); });
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(biru_layout::kPictureLeft, biru_layout::kPictureTop, biru_layout::kPictureWidth,
                        biru_layout::kPictureHeight);

    Label3 = new QLabel(QStringLiteral("＊インバータはコンデンサ平滑形とする"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    platform::setColour(Label3, QPalette::WindowText, QColor(255, 255, 255));
    // Placed three pixels below the picture's bottom edge.
    Label3->setGeometry(biru_layout::kPictureLeft, biru_layout::kPictureTop + biru_layout::kPictureHeight + 3, 400, 16);

    for (int row = 0; row < int(buttons.size()); ++row) {
        auto* button = new QPushButton(QStringLiteral("OK"), this);
        // Names run Button1, Button2 and so on in row order.
        button->setObjectName(QStringLiteral("Button%1").arg(row + 1));
        button->setGeometry(biru_layout::okButton(row));
        buttons[std::size_t(row)] = button;
        // Rows 0..6 pass their index into biruTable; every later row shares the typed-rate
        // handler.
        if (row < 7) {
            platform::onPress(button, [this, row] { Button1Click(row); });
        } else {
            platform::onPress(button, [this] { Button8Click(); });
        }
    }

    // The rate of other equipment, typed on the last row left of its button.
    Panel1 = colouredPanel(this, "Panel1", biru_layout::kEditFrame, kNavy);
    // Pre-filled, so Button8Click writes this value when it is left unedited.
    Edit1 = new QLineEdit(QStringLiteral("10"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(biru_layout::kEdit1);
    Edit1->setFrame(false);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFont(pixelFont(platform::kGothic, 16, false));
    // Enter in the edit would otherwise press the dialog's default button,
    // which may be any row's "OK".
    Edit1->installEventFilter(this);
}

bool TBIRU::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed and does nothing; the typed rate is applied only by its OK button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void TBIRU::writeRate(const QString& rate) {
    // The entry dialog's operating-rate field.
    if (inp) {
        inp->Edit9->setText(rate);
    }
}

void TBIRU::Button1Click(int row) {
    // The table row's fixed rate string, written as it stands.
    writeRate(QLatin1String(biruTable[std::size_t(row)].rate));
    accept();
}

void TBIRU::Button8Click() {
    // Only empty text is refused, with a message, and the dialog stays open.
    if (Edit1->text().isEmpty()) {
        platform::showMessage(platform::MessageKind::Information, QStringLiteral("数値を入力して下さい。"),
                              platform::ButtonYes);
        return;
    }
    // Any non-empty text is written as typed.
    writeRate(Edit1->text());
    accept();
}

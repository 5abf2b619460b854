// Qt's own texts: the start-up's translation puts the file and print dialogs
// the program opens and the line edits' menus into Japanese whatever the
// locale, leaves the program's own message boxes as they are, and a missing
// translation file leaves Qt's English.
#include "app/startup.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The texts of the buttons in the dialog's button boxes, in their order.
QStringList buttonBoxTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : box->buttons()) texts << button->text();
    }
    return texts;
}

// Runs `command`, which opens a modal dialog of type T outside the message
// seam; the dialog is read once it runs and then closed, as by its Cancel.
template <typename T>
QStringList buttonsOfTheDialogOf(const std::function<void()>& command) {
    QStringList texts;
    bool seen = false;
    // A timer of this scope: it never fires after the command has returned.
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (qobject_cast<T*>(modal)) {
            seen = true;
            texts = buttonBoxTexts(modal);
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    reader.start(0);
    command();
    EXPECT_TRUE(seen) << T::staticMetaObject.className();
    return texts;
}

}  // namespace

class QtTextsTest : public ProgramTest {
protected:
    // The buttons of the open or save dialog the menu opens (closed unanswered).
    QStringList fileDialogButtons(QAction* command) {
        QStringList texts;
        responder.script([&](QDialog* d) {
            EXPECT_NE(qobject_cast<QFileDialog*>(d), nullptr);
            texts = buttonBoxTexts(d);
            return static_cast<int>(QDialog::Rejected);
        });
        command->trigger();
        return texts;
    }
    // The buttons of the print dialog that 印刷実行 opens (cancelled).
    QStringList printDialogButtons() {
        return buttonsOfTheDialogOf<QPrintDialog>([] { Form1->N7->trigger(); });
    }
    // The first item of a header field's right-click menu.
    static QString firstMenuItem() {
        const std::unique_ptr<QMenu> menu(Form1->Edit1->createStandardContextMenu());
        return menu->actions().isEmpty() ? QString() : menu->actions().constFirst()->text();
    }
};

TEST_F(QtTextsTest, TheDialogsTheProgramOpensAndTheFieldMenusSpeakJapanese) {
    // The test runs in the "C" locale: the translation does not follow it.
    ASSERT_EQ(QLocale().name(), QStringLiteral("C"));
    const std::unique_ptr<QTranslator> qtTexts = app::installQtTranslation();
    ASSERT_NE(qtTexts, nullptr) << "qtbase_ja.qm (qt6-translations-l10n) is not installed";

    EXPECT_EQ(fileDialogButtons(Form1->N3), (QStringList{QStringLiteral("開く(&O)"), QStringLiteral("キャンセル")}));
    EXPECT_EQ(fileDialogButtons(Form1->N4), (QStringList{QStringLiteral("保存(&S)"), QStringLiteral("キャンセル")}));
    const QStringList print = printDialogButtons();
    EXPECT_TRUE(print.contains(QStringLiteral("印刷(&P)"))) << print.join(u'|').toStdString();
    EXPECT_TRUE(print.contains(QStringLiteral("キャンセル"))) << print.join(u'|').toStdString();
    EXPECT_FALSE(print.contains(QStringLiteral("Cancel")));
    EXPECT_TRUE(firstMenuItem().startsWith(QStringLiteral("元に戻す(&U)"))) << firstMenuItem().toStdString();
    EXPECT_TRUE(responder.messages.empty());
}

// The program's boxes name their own buttons, so the translation changes
// none of them.
TEST_F(QtTextsTest, TheProgramsOwnBoxesKeepTheirButtons) {
    const std::unique_ptr<QTranslator> qtTexts = app::installQtTranslation();
    ASSERT_NE(qtTexts, nullptr);
    struct Case {
        platform::MessageKind kind;
        int buttons;
        QStringList texts;
        QString caption;
    };
    const Case cases[] = {
        {platform::MessageKind::Information, platform::ButtonOk, {QStringLiteral("OK")}, QStringLiteral("情報")},
        {platform::MessageKind::Question,
         platform::ButtonYes | platform::ButtonNo,
         {QStringLiteral("はい"), QStringLiteral("いいえ")},
         QStringLiteral("確認")},
        {platform::MessageKind::Warning, platform::ButtonYes, {QStringLiteral("はい")}, QStringLiteral("警告")},
    };
    platform::setResponder(nullptr);  // the real boxes
    for (const Case& c : cases) {
        QStringList texts;
        QString caption;
        QTimer reader;
        reader.setSingleShot(true);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            caption = box->windowTitle();
            for (const QAbstractButton* b : box->buttons()) texts << b->text();
            box->buttons().constFirst()->click();
        });
        reader.start(0);
        platform::showMessage(c.kind, QStringLiteral("本文"), c.buttons);
        EXPECT_EQ(caption, c.caption);
        // The box lays its buttons out by role; the set is what matters.
        texts.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(texts, expected) << c.caption.toStdString();
    }
    platform::setResponder(&responder);
}

TEST_F(QtTextsTest, AMissingTranslationLeavesQtsEnglishTexts) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(app::installQtTranslation(empty.path()), nullptr);
    EXPECT_EQ(fileDialogButtons(Form1->N3), (QStringList{QStringLiteral("&Open"), QStringLiteral("Cancel")}));
    const QStringList print = printDialogButtons();
    EXPECT_TRUE(print.contains(QStringLiteral("&Print"))) << print.join(u'|').toStdString();
    EXPECT_TRUE(firstMenuItem().startsWith(QStringLiteral("&Undo"))) << firstMenuItem().toStdString();
}

#include "platform/ui/widgets/KeyboardBack.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A window with a box that has the focus, which counts the F10 presses that reach the window.
class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        box = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(box);
        resize(240, 80);
    }
    QLineEdit* box = nullptr;
    int f10 = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F10)
            ++f10;
        QWidget::keyPressEvent(event);
    }
};

// Opens a dialog over the window and closes it at once; `then` runs as it closes.
void openAndClose(QWidget& owner, const std::function<void()>& then = {})
{
    QDialog dialog(&owner);
    dialog.resize(120, 60);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.accept();
        if (then)
            then();
    });
    dialog.exec();
}

// Presses F10 where a user's key goes: into the focused box of the active window.
void pressF10()
{
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_F10);
}

} // namespace

TEST(KeyboardBack, AWindowTakesTheKeyboardBackWhenItsDialogCloses)
{
    KeyWindow window;
    ui::takeKeyboardBackAfterDialogs(window);
    ui::takeKeyboardBackAfterDialogs(window);   // once is enough
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.box->setFocus();
    for (int dialog = 1; dialog <= 2; ++dialog) {
        openAndClose(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 2000)) << "after dialog " << dialog;
        EXPECT_EQ(QApplication::focusWidget(), window.box);
        pressF10();
        EXPECT_EQ(window.f10, dialog);
    }
}

TEST(KeyboardBack, TheNextDialogKeepsTheKeyboard)
{
    KeyWindow window;
    ui::takeKeyboardBackAfterDialogs(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A second dialog opened as the first closes is where the keys go while it is up.
    bool secondKept = false;
    openAndClose(window, [&] {
        QDialog next(&window);
        next.resize(120, 60);
        QTimer::singleShot(0, &next, [&] {
            // Long enough for the first dialog's hand-back to have run.
            secondKept = QTest::qWaitFor([&] { return next.isActiveWindow(); }, 2000);
            QTest::qWait(50);
            secondKept = secondKept && next.isActiveWindow();
            next.accept();
        });
        next.exec();
    });
    EXPECT_TRUE(secondKept);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 2000));
}

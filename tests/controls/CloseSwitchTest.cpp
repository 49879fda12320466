/*
 * Checks that EnableCloseButton can switch closing off and on for dialogs and MDI children without
 * other effects on the window. Switched off, a window must lose its close button hint and also
 * refuse close events, whether sent directly or through close(). Switching on must bring back the
 * earlier flags, leave visibility as it was and not disturb a running modal loop. The return value
 * is 0 on success and -1 for something that is no window.
 */
#include "controls/modCloseBtn.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMainWindow>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qb;

namespace {

bool closes(QWidget& window)
{
    // The event starts out accepted, so false means that something handling it called ignore().
    // sendEvent returns only after delivery, so the answer can be read at once.
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

} // namespace

TEST(CloseSwitch, AWindowSwitchedOffStaysShownAndRefusesToClose)
{
    QDialog window;
    window.show();
    const Qt::WindowFlags original = window.windowFlags();

    EXPECT_EQ(EnableCloseButton(&window, false), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(closes(window));
    window.close();
    EXPECT_TRUE(window.isVisible());

    // Twice is harmless: nothing more changes, and one switch on restores it.
    const Qt::WindowFlags off = window.windowFlags();
    EXPECT_EQ(EnableCloseButton(&window, false), 0);
    EXPECT_EQ(window.windowFlags(), off);
    EXPECT_EQ(EnableCloseButton(&window, true), 0);
    EXPECT_EQ(window.windowFlags(), original);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(closes(window));
    window.close();
    EXPECT_FALSE(window.isVisible());
}

// A run inside a modal dialog switches Close off and on again (the price update's report): the
// dialog's own loop goes on, and once it ends no modal window is left to swallow the clicks.
TEST(CloseSwitch, AModalDialogKeepsItsLoopAndLeavesNoModalityBehind)
{
    QDialog dialog;
    dialog.setModal(true);
    bool looping = true;
    bool stillModal = false;
    // A zero timer fires only once exec() runs its loop, so the switching happens inside it. In
    // Qt, changing the flags of a shown window can hide it, and hiding a dialog ends exec(); the
    // later timer checks that neither outlasted the switching.
    QTimer::singleShot(0, &dialog, [&] {
        EnableCloseButton(&dialog, false);
        EnableCloseButton(&dialog, true);
    });
    QTimer::singleShot(50, &dialog, [&] {
        stillModal = looping && dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    looping = false;
    EXPECT_TRUE(stillModal);
    // Lets events still queued after exec() run before looking for a leftover modal window.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(CloseSwitch, SwitchingOnAWindowNeverOffChangesNothing)
{
    QDialog window;
    const Qt::WindowFlags original = window.windowFlags();
    EXPECT_EQ(EnableCloseButton(&window, true), 0);
    EXPECT_EQ(window.windowFlags(), original);
    EXPECT_FALSE(window.isVisible());
    // A hidden window switched off stays hidden.
    EXPECT_EQ(EnableCloseButton(&window, false), 0);
    EXPECT_FALSE(window.isVisible());
}

// A plain child widget is refused like a null pointer, unlike the form in the next test, which is
// also a child but sits in an MDI subwindow.
TEST(CloseSwitch, SomethingThatIsNoWindowIsRefused)
{
    EXPECT_EQ(EnableCloseButton(nullptr, false), -1);
    QDialog window;
    QWidget child(&window);
    EXPECT_EQ(EnableCloseButton(&child, false), -1);
}

TEST(CloseSwitch, AnMdiChildSwitchesItsSubWindow)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* form = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(form);
    main.show();
    sub->show();

    EXPECT_EQ(EnableCloseButton(form, false), 0);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    // The refusal has to come from the subwindow, since that is what the user closes; the form is
    // only its content.
    sub->close();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(EnableCloseButton(form, true), 0);
    EXPECT_TRUE(sub->close());
}

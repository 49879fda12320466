// The program's application object: an error that escapes an event handler is shown and the
// program goes on; the end of the program ends the event loop.

#include "ProgramStart.h"
#include "core/ProgramEnd.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qb {
namespace {

TEST(EventLoopGuard, AnErrorFromAHandlerIsShownAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<ProgramApplication*>(QCoreApplication::instance()), nullptr);
    QPushButton failing(QStringLiteral("Fail"));
    QPushButton working(QStringLiteral("Work"));
    int worked = 0;
    QObject::connect(&failing, &QPushButton::clicked, [] { throw Error::typeMismatch(); });
    QObject::connect(&working, &QPushButton::clicked, [&worked] { ++worked; });
    failing.show();
    working.show();

    auto& prompts = test::prompts();
    prompts.expectMsgBox(QStringLiteral("Run-time error '13':\r\n\r\nType mismatch"));
    QTest::mouseClick(&failing, Qt::LeftButton);
    ASSERT_EQ(prompts.recorded().size(), 1u);
    EXPECT_EQ(prompts.recorded().back().icon, ui::Icon::Critical);
    QTest::mouseClick(&working, Qt::LeftButton);
    EXPECT_EQ(worked, 1);

    // Not only the system's own errors: any exception a handler lets out.
    QObject::connect(&working, &QPushButton::clicked, [] { throw std::runtime_error("out of range"); });
    prompts.expectMsgBox(QStringLiteral("Run-time error '440':\r\n\r\nout of range"));
    QTest::mouseClick(&working, Qt::LeftButton);
    EXPECT_EQ(worked, 2);
}

TEST(EventLoopGuard, TheEndOfTheProgramEndsTheEventLoop)
{
    QEventLoop loop;
    QTimer::singleShot(0, [] { throw ProgramEnd(3); });
    // Ended from outside should the guard fail, so that the test cannot hang.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(-1); });
    EXPECT_EQ(loop.exec(), 3);
    // The application's exit leaves every later event loop ending at once, until the
    // application's own loop has run: run it, so that the tests after this one can run theirs.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace
} // namespace qb

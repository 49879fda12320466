// A journey's step waits while the program works, however long, and fails soon once the program
// does nothing with the wrong window in front, or works on without ever showing the step's window.
// The programs here are a few plain windows whose buttons do their work in the ways the real one
// does: in the click's own handler, from timers, or in a process of their own.

#include "journeys/Journey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace qb::journey {
namespace {

using ::testing::HasSubstr;

// Below the time the work takes: a wait on the clock alone fails every journey here. The work
// lasts so long on the clock however loaded the machine, well inside the bound a working program
// has.
constexpr int QuietMs = 300;
constexpr int WorkMs = 2 * QuietMs;

void spin(qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
    }
}

// The work a button starts, then the window it shows; what the work leaves running is the desk's.
using Work = std::function<void(QObject& desk, std::function<void()> then)>;

// A window whose Work button starts its work, after which it opens the dialog <name>Done.
class Desk : public QWidget {
public:
    Desk(const QString& name, Work work)
    {
        setObjectName(name);
        setWindowTitle(name);
        auto* button = new QPushButton(QStringLiteral("Work"), this);
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addWidget(close);
        setGeometry(100, 100, 300, 160);
        QObject::connect(button, &QPushButton::clicked, this, [this, work] {
            work(*this, [this] {
                if (m_gone)
                    return;
                auto* next = new QDialog(this);
                next->setAttribute(Qt::WA_DeleteOnClose);
                next->setObjectName(objectName() + QStringLiteral("Done"));
                auto* done = new QPushButton(QStringLiteral("OK"), next);
                QObject::connect(done, &QPushButton::clicked, next, &QDialog::accept);
                next->setGeometry(150, 150, 200, 100);
                next->exec();
            });
        });
        QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
    }
    // Work cut short by a failed journey ends with the desk, showing nothing.
    ~Desk() override { m_gone = true; }

private:
    bool m_gone = false;
};

// Long work that holds the event loop once the click is handled, its window shown after it.
void heldLoop(QObject& desk, std::function<void()> then)
{
    QTimer::singleShot(0, &desk, [&desk, then] {
        spin(WorkMs);
        QTimer::singleShot(20, &desk, then);
    });
}

void fromTimers(QObject& desk, std::function<void()> then)
{
    auto* timer = new QTimer(&desk);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [timer, then, clock] {
        spin(3);
        if (clock.elapsed() >= WorkMs) {
            timer->deleteLater();
            then();
        }
    });
    timer->start(5);
}

void inAProcess(QObject& desk, std::function<void()> then)
{
    auto* process = new QProcess(&desk);
    QObject::connect(process, &QProcess::finished, [process, then] {
        process->deleteLater();
        then();
    });
    // It spins on the clock the system's up time gives, in hundredths of a second.
    process->start(QStringLiteral("sh"),
                   {QStringLiteral("-c"), QStringLiteral("read -r up _ < /proc/uptime; start=${up%.*}${up#*.}; "
                                                         "while read -r up _ < /proc/uptime; "
                                                         "[ $((${up%.*}${up#*.} - start)) -lt %1 ]; do :; done")
                                              .arg(WorkMs / 10)});
}

TEST(JourneyWaits, AStepWaitsWhileTheProgramWorks)
{
    const struct {
        const char* how;
        void (*work)(QObject&, std::function<void()>);
    } cases[] = {{"held", heldLoop}, {"timers", fromTimers}, {"process", inAProcess}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const QString name = QStringLiteral("desk-") + QLatin1String(c.how);
        Desk desk(name, c.work);
        Journey j(QStringLiteral("waits-") + QLatin1String(c.how));
        j.when(name, QStringLiteral("work"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
        j.when(name + QStringLiteral("Done"), QStringLiteral("done"), [&](QWidget& w) { j.click(w, QStringLiteral("OK")); });
        // A window that may come: waited for while the program works, dropped once it idles.
        j.when(name, QStringLiteral("again"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
        j.whenAny(name + QStringLiteral("Done"), QStringLiteral("done again"), [&](QWidget& w) {
            j.click(w, QStringLiteral("OK"));
        }, QuietMs);
        j.whenAny(QStringLiteral("never"), QStringLiteral("never shown"), [&](QWidget&) {
            ADD_FAILURE() << "a window that never came was faced";
        }, QuietMs);
        j.when(name, QStringLiteral("close"), [&](QWidget& w) { j.click(w, QStringLiteral("Close")); });
        j.run([&] { desk.show(); }, QuietMs);
        EXPECT_FALSE(j.failed());
        EXPECT_FALSE(desk.isVisible());
    }
}

// Runs the journey and returns the one failure it reports.
std::string failureOf(Journey& j, std::function<void()> start)
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        j.run(std::move(start), QuietMs);
    }
    EXPECT_EQ(failures.size(), 1);
    return failures.size() > 0 ? failures.GetTestPartResult(0).message() : std::string();
}

TEST(JourneyWaits, TheWrongWindowLeftStandingFailsOnceTheProgramIdles)
{
    Desk desk(QStringLiteral("desk-wrong"), [](QObject&, std::function<void()> then) { then(); });
    Journey j(QStringLiteral("waits-wrong"));
    j.when(QStringLiteral("desk-wrong"), QStringLiteral("work"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
    j.when(QStringLiteral("report"), QStringLiteral("report"), [](QWidget&) {});
    QElapsedTimer waited;
    waited.start();
    const std::string failure = failureOf(j, [&] { desk.show(); });
    EXPECT_THAT(failure, HasSubstr("step \"report\": the window report did not come (the program did nothing for"));
    EXPECT_THAT(failure, HasSubstr("; facing desk-wrongDone"));
    // Soon: not at the bound a working program has.
    EXPECT_LT(waited.elapsed(), 8 * QuietMs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A window that will not close does not hold a failed journey: once the unwinding has taken a
// step's wait it is hidden, and the journey returns.
TEST(JourneyWaits, AWindowThatRefusesToCloseIsHiddenWhenTheJourneyUnwinds)
{
    class Stubborn : public QDialog {
    public:
        using QDialog::QDialog;

    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    Desk desk(QStringLiteral("desk-stubborn"), [](QObject& owner, std::function<void()>) {
        QTimer::singleShot(0, &owner, [&owner] {
            Stubborn stubborn(static_cast<QWidget*>(&owner));
            stubborn.setObjectName(QStringLiteral("stubborn"));
            stubborn.setGeometry(150, 150, 200, 100);
            stubborn.exec();
        });
    });
    Journey j(QStringLiteral("waits-stubborn"));
    j.when(QStringLiteral("desk-stubborn"), QStringLiteral("work"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
    j.when(QStringLiteral("report"), QStringLiteral("report"), [](QWidget&) {});
    const std::string failure = failureOf(j, [&] { desk.show(); });
    EXPECT_THAT(failure, HasSubstr("step \"report\": the window report did not come"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(JourneyWaits, AProgramThatWorksOnWithoutTheWindowFailsAtTheBound)
{
    QTimer forever;
    QObject::connect(&forever, &QTimer::timeout, [] { spin(4); });
    Desk desk(QStringLiteral("desk-busy"), [&forever](QObject&, std::function<void()>) { forever.start(5); });
    Journey j(QStringLiteral("waits-busy"));
    j.when(QStringLiteral("desk-busy"), QStringLiteral("work"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
    j.when(QStringLiteral("report"), QStringLiteral("report"), [](QWidget&) {});
    const std::string failure = failureOf(j, [&] { desk.show(); });
    EXPECT_THAT(failure, HasSubstr("step \"report\": the window report did not come in "));
    EXPECT_THAT(failure, HasSubstr(" s, though the program kept working; facing"));
}

// A program that never comes back from its own code ends the tests, saying where it stuck, at
// the working program's bound rather than at the test runner's time limit.
TEST(JourneyWaitsDeathTest, AProgramStuckInItsOwnCodeEndsTheTestsNamingTheStep)
{
    EXPECT_EXIT(
        {
            Desk desk(QStringLiteral("desk-stuck"), [](QObject& owner, std::function<void()>) {
                QTimer::singleShot(0, &owner, [] {
                    for (;;)
                        QThread::msleep(50);
                });
            });
            Journey j(QStringLiteral("waits-stuck"));
            j.when(QStringLiteral("desk-stuck"), QStringLiteral("work"), [&](QWidget& w) { j.click(w, QStringLiteral("Work")); });
            j.when(QStringLiteral("report"), QStringLiteral("report"), [](QWidget&) {});
            j.run([&] { desk.show(); }, QuietMs);
        },
        testing::ExitedWithCode(1), "journey waits-stuck: step \"report\": the program has held its event loop for [0-9]+ s");
}

} // namespace
} // namespace qb::journey

/*
 * Drives the program's windows as a user would, from a queue of steps that each name a window and
 * an action. run() starts the program and polls by timer; poll() takes the front step once
 * facing() finds its window, and the action then clicks, types and picks through the helpers,
 * which check first that a user could reach the target. Waiting is measured in time the program
 * spent idle, so slow work is not taken for a hang. The first failure is recorded, empties the
 * queue and makes later polls close what is open until run() can return. All but LoopWatch's
 * thread runs on the event loop's thread.
 */
#include "journeys/Journey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>
#include <QScrollBar>
#include <QScrollArea>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qb::journey {

namespace {

// Drops the ampersand that marks a shortcut letter and keeps a doubled one as a single character:
// "&File" becomes "File" and "Save && Close" becomes "Save & Close". Callers can so write captions
// as they appear on screen.
QString plain(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.trimmed();
}

// Names a widget for messages and picture names: its object name, else its class, with the title
// added for a window. Null is allowed, as there may be no window to name.
QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (w->isWindow() && !w->windowTitle().isEmpty())
        name += QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
    return name;
}

// Null gives false, so boxBeside() can ask it about a parent that may not exist.
bool isInputBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w);
}

// Null while the main window is not yet shown or is hidden, so a step for it goes on waiting.
QWidget* mainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmMDIMain") && top->isVisible())
            return top;
    return nullptr;
}

// Steps may name a window by object name or by title, which also reaches message boxes that have
// only a title.
bool namedAs(const QWidget* w, const QString& name)
{
    return w->objectName() == name || w->windowTitle() == name;
}

// Between two polls the program worked when it held the event loop (its own code ran that long),
// used more than this share of a CPU, started or ended a process or has one running, or changed
// what the user faces.
constexpr qint64 HeldMs = 250;
// Over a poll gap of 15 ms this is 0.75 ms of CPU time.
constexpr qint64 BusyPercent = 5;
// However busy the program is, a step waits no longer than this many times its quiet time.
constexpr qint64 BusyBound = 10;

// Ends the test program once the event loop has been held past the bound: a program stuck in
// its own code never comes back to the journey, which could not even say where it stuck.
class LoopWatch {
public:
    LoopWatch(const QString& journey, qint64 boundMs) : m_journey(journey), m_boundMs(boundMs) {}
    // The flag is set under the lock, so the thread sees it on its next check, and the join keeps
    // the members alive until the thread has left watch().
    ~LoopWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // The loop ran, waiting for this step.
    void beat(const QString& step)
    {
        // The step's name is shared with the watching thread, so it changes under the same lock as
        // the time.
        const std::lock_guard lock(m_mutex);
        m_last = std::chrono::steady_clock::now();
        m_step = step;
    }

private:
    // Runs on its own thread, as the event loop's thread is the one that may be stuck. It wakes at
    // least about every 200 ms, so a hang is noticed that much late at worst.
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            // The wait gives up the lock, which lets beat() in; the time held is worked out with
            // the lock taken again.
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            const auto held = std::chrono::steady_clock::now() - m_last;
            // The flag is looked at again after waking, so a journey that has just ended is not
            // reported as stuck.
            if (m_done || held < std::chrono::milliseconds(m_boundMs))
                continue;
            std::fprintf(stderr, "journey %s: step \"%s\": the program has held its event loop for %lld s; the tests end here\n",
                         qPrintable(m_journey), qPrintable(m_step),
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(held).count()));
            // _Exit runs no destructors and need not flush streams, so the message is pushed out
            // first.
            std::fflush(stderr);
            // A normal exit would run clean-up while the other thread is still inside the
            // program's code.
            std::_Exit(1);
        }
    }

    const QString m_journey;
    const qint64 m_boundMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Counted from construction, so a program that hangs before the first beat is caught as well.
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
    QString m_step;
    bool m_done = false;
    // Must stay the last member: members are initialised in order of declaration, and the thread
    // uses the others as soon as it starts.
    std::thread m_thread{[this] { watch(); }};
};

} // namespace

// Gives the text as the widget holds it, so a button's caption still has its shortcut ampersand.
// Other kinds of widget give an empty string, the same as an empty box.
QString shownText(QWidget& widget)
{
    if (auto* l = qobject_cast<QLabel*>(&widget))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(&widget))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(&widget))
        return c->currentText();
    if (auto* t = qobject_cast<QTextEdit*>(&widget))
        return t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(&widget))
        return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(&widget))
        return b->text();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(&widget))
        return s->text();
    return {};
}

// Clears the pictures of an earlier run, so the folder holds this run's only. The name is the
// folder's too, so a second journey of the same name clears the first one's pictures.
Journey::Journey(const QString& name) : m_name(name)
{
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/") + m_name).removeRecursively();
}

// Queues a step that must come: if its window does not face the user in time, the journey fails.
// Steps are taken strictly in the order queued, and "*" accepts whatever modal window is open.
void Journey::when(const QString& window, const QString& what, std::function<void(QWidget&)> action)
{
    m_steps.push_back({window, what, std::move(action)});
}

// Queues a step that may be passed over: when the program has been quiet for more than waitMs
// without the window coming, the step is dropped and the next one is awaited. With waitMs 0 it is
// as binding as when().
void Journey::whenAny(const QString& window, const QString& what, std::function<void(QWidget&)> action, int waitMs)
{
    m_steps.push_back({window, what, std::move(action), waitMs});
}

// The empty window name stands for the main window with no modal window over it.
void Journey::inMain(const QString& what, std::function<void(QWidget&)> action)
{
    m_steps.push_back({QString(), what, std::move(action)});
}

// For a window that is already there before its result is: until ready() says yes, poll() treats
// the window as not come. It is asked at every poll, so it should be cheap and change nothing. The
// 0 makes the step a binding one.
void Journey::whenReady(const QString& window, const QString& what, std::function<bool(QWidget&)> ready,
                        std::function<void(QWidget&)> action)
{
    m_steps.push_back({window, what, std::move(action), 0, std::move(ready)});
}

// Finds the window a user could work in now, or null if it is not the one wanted. An open popup or
// another modal window shuts out the rest, so a step cannot act on a window behind them.
QWidget* Journey::facing(const QString& window) const
{
    // A menu or an open list takes the mouse and keys, so no step begins until it has closed.
    if (QApplication::activePopupWidget())
        return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (window.isEmpty())
        return modal ? nullptr : mainWindow();
    // With a modal window up only that one counts, even if the wanted window is visible behind it.
    if (modal)
        return modal->isVisible() && (window == QStringLiteral("*") || namedAs(modal, window)) ? modal : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && namedAs(top, window))
            return top;
    // A window shown inside the main window's work area.
    if (QWidget* main = mainWindow())
        for (QWidget* child : main->findChildren<QWidget*>())
            if (child->isVisible() && child->objectName() == window)
                return child;
    return nullptr;
}

// Runs the journey and returns when the steps are done, start() has returned and no modal window
// is left, or when the event loop ends otherwise. The timers belong to the local loop, so none of
// them fires after this function has returned.
void Journey::run(std::function<void()> start, int stepTimeoutMs)
{
    m_timeoutMs = stepTimeoutMs;
    m_running = true;
    m_clock.start();
    restartWait();
    QEventLoop loop;
    // With a step timeout of 20000 ms, the test program is ended after 200 s without a beat.
    LoopWatch watch(m_name, m_timeoutMs * BusyBound);
    bool started = false;
    bool startDone = false;
    // Called from inside the loop, because start() may itself block in a modal window whose steps
    // must then be polled.
    QTimer::singleShot(0, &loop, [&] {
        started = true;
        if (start)
            start();
        // Set only once start() has returned, which may be long after the first steps were taken.
        startDone = true;
    });
    // Polls run from their own single-shot timers, so that a step that blocks in a modal loop
    // does not stop the next one from running inside it.
    std::function<void()> tick;
    tick = [&] {
        if (!m_running)
            return;
        // Armed before poll(), since a step's action may not return until its window closes. Armed
        // afterwards, no tick would come to serve that window.
        QTimer::singleShot(15, &loop, tick);
        const auto awaited = [&] { return m_steps.empty() ? QStringLiteral("(the end)") : m_steps.front().what; };
        watch.beat(awaited());
        // Until start() has been entered there is nothing to wait for, so this time is left out of
        // the polls.
        if (!started)
            return;
        poll();
        // The poll may have taken steps off the queue, so the watch is told again what is now
        // awaited.
        watch.beat(awaited());
        // All three are needed: an empty queue alone may leave a window open, and start() may
        // still be inside one.
        if (m_steps.empty() && startDone && !QApplication::activeModalWidget()) {
            m_running = false;
            loop.quit();
        }
    };
    QTimer::singleShot(15, &loop, tick);
    loop.exec();
    m_running = false;
    // Reached when something other than tick ended the loop, such as the program quitting early.
    // After a failure the queue is already empty and the cause reported.
    if (!m_failed && !m_steps.empty())
        fail(QStringLiteral("the event loop ended with %1 steps left, the next \"%2\"").arg(m_steps.size()).arg(m_steps.front().what));
}

// Starts a new wait: both clocks, the quiet time and the baseline for the program's work begin
// together here. A baseline left behind would charge the last step's work to the next.
void Journey::restartWait()
{
    m_waitingSince = m_lastPollMs = m_clock.elapsed();
    m_quietMs = 0;
    m_harnessNs = 0;
    m_lastWork = ProgramWork::now();
}

// Adds the time since the last poll to the quiet time unless the program worked in it. Work does
// not set the quiet time back, so it is a sum over the whole wait: polls of 15 ms idle, 300 ms
// held and 15 ms idle give 30 ms.
void Journey::measureQuiet()
{
    const qint64 now = m_clock.elapsed();
    const ProgramWork work = ProgramWork::now();
    const qint64 gap = now - m_lastPollMs;
    // The poll's own CPU time is taken off, or the harness's searching through widgets could pass
    // for the program working.
    const qint64 programNs = work.cpuNs - m_lastWork.cpuNs - m_harnessNs;
    // The middle test compares nanoseconds with a share of milliseconds: for a gap of 15 ms,
    // programNs * 100 must exceed 75,000,000, that is 750,000 ns of work. A gap above 250 ms
    // counts as work by itself, as the timer was kept from firing.
    const bool worked = gap > HeldMs || programNs * 100 > gap * 1'000'000 * BusyPercent
                        || work.processRuns || work.processes != m_lastWork.processes
                        || work.windows != m_lastWork.windows;
    if (!worked)
        m_quietMs += gap;
    // The baseline moves on after busy polls too, so each stretch of work is counted once.
    m_lastPollMs = now;
    m_lastWork = work;
    m_harnessNs = 0;
}

QString Journey::waitFailure(const Step& step, const QString& why) const
{
    QWidget* modal = QApplication::activeModalWidget();
    // All four texts go in with one arg() call, so a percent sign in a window title is not taken
    // for a further place to fill.
    return QStringLiteral("step \"%1\": the window %2 did not come %3; facing %4")
        .arg(step.what, step.window.isEmpty() ? QStringLiteral("(main window)") : step.window, why,
             describe(modal ? modal : mainWindow()));
}

// One turn of the journey: unwind after a failure, measure the wait, then take the front step or
// go on waiting. It can be entered again from inside a step's action, when that action blocks in a
// modal loop.
void Journey::poll()
{
    // What the poll itself costs is the harness's time, not the program's; the step's action is
    // the program's.
    const qint64 pollFrom = threadCpuNs();
    // Called on the ways out that go on waiting. The next measureQuiet() takes this time off,
    // while restartWait() clears it on the other ways.
    const auto pollDone = [&] { m_harnessNs += threadCpuNs() - pollFrom; };
    if (m_failed) {
        // Unwind: close what is still open so that every blocked step returns. A window that
        // refuses to close is hidden once the unwinding has taken a step's wait, which ends its loop.
        const bool force = m_clock.isValid() && m_clock.elapsed() - m_failedAt > m_timeoutMs;
        // One window is closed per poll, popups before modal windows. Each close lets the loop
        // behind it return, and the next poll meets what is then in front.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget* modal = QApplication::activeModalWidget()) {
            if (force)
                modal->hide();
            else
                modal->close();
        }
        return;
    }
    measureQuiet();
    const qint64 waited = m_clock.elapsed() - m_waitingSince;
    // With a timeout of 10 s, a step fails once 10 s of quiet have added up, or after 100 s
    // however busy the program was.
    const bool quietTooLong = m_quietMs > m_timeoutMs;
    const bool busyTooLong = waited > m_timeoutMs * BusyBound;
    const auto why = [&] {
        const auto seconds = [](qint64 ms) { return QString::number(ms / 1000.0, 'f', 1); };
        return quietTooLong ? QStringLiteral("(the program did nothing for %1 s of the %2 s waited)")
                                  .arg(seconds(m_quietMs), seconds(waited))
                            : QStringLiteral("in %1 s, though the program kept working").arg(seconds(waited));
    };
    // With no steps left, a modal window may still be closing. Only one that outlasts the wait is
    // a failure.
    if (m_steps.empty()) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && (quietTooLong || busyTooLong))
            fail(QStringLiteral("the window %1 is still open at the journey's end %2")
                     .arg(describe(modal), why()));
        pollDone();
        return;
    }
    Step& step = m_steps.front();
    QWidget* window = facing(step.window);
    // A window that is there but not ready goes through the same waiting and timeouts as one that
    // is absent.
    if (window && step.ready && !step.ready(*window))
        window = nullptr;
    if (!window) {
        // Tested before the timeouts, so an optional step is dropped and not failed even if both
        // limits have passed. The next step then gets a full wait of its own.
        if (step.optionalMs > 0 && m_quietMs > step.optionalMs) {
            m_steps.pop_front();
            restartWait();
            return;
        }
        if (quietTooLong || busyTooLong)
            fail(waitFailure(step, why()));
        pollDone();
        return;
    }
    // The step is moved out and taken off the queue before its action runs. The action may block
    // while nested polls run, and these must find the next step in front; the reference to the
    // front would not survive that either.
    Step taken = std::move(step);
    m_steps.pop_front();
    settle();
    screenshot(*window, taken.what);
    // Settling and the picture took time that is not the program's, so the wait starts afresh
    // before the action, which may hold nested polls.
    restartWait();
    taken.action(*window);
    // And once more afterwards, so that the next step is not charged with the time this action
    // took.
    restartWait();
}

// Records the first failure only, as what follows is mostly its consequence. It does not throw, so
// a helper has to return by itself after calling it; the helpers check m_failed on entry for the
// same reason.
void Journey::fail(const QString& message)
{
    if (m_failed)
        return;
    m_failed = true;
    // The start of the unwinding, from which poll() reckons when to hide windows that refuse to
    // close.
    m_failedAt = m_clock.isValid() ? m_clock.elapsed() : 0;
    ADD_FAILURE() << "journey " << m_name.toStdString() << ": " << message.toStdString();
    // The picture is taken before the unwinding starts to close windows.
    if (QWidget* w = QApplication::activeModalWidget())
        screenshot(*w, QStringLiteral("failure"));
    else if (QWidget* main = mainWindow())
        screenshot(*main, QStringLiteral("failure"));
    // With the queue empty, run() can end as soon as start() has returned and no modal window is
    // left.
    m_steps.clear();
}

// press() and hasKeyboard() go by the active window, and a simulated click does not change it by
// itself.
void Journey::activateWindowOf(QWidget& widget)
{
    // A click on a window makes it the active one, as the window manager does.
    if (QWidget* window = widget.window(); !window->isActiveWindow())
        QApplication::setActiveWindow(window);
}

void Journey::settle()
{
    // As a user takes a moment between actions: what the last one asked of the layouts is done.
    // Only the layouts: running the event loop here would run the journey's next step inside this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Says why a user could not click the widget, or gives an empty string if he could. Only the
// centre is tried, so a widget partly covered elsewhere still counts as reachable.
QString Journey::unreachable(QWidget& widget)
{
    if (!widget.isVisible())
        return QStringLiteral("it is hidden");
    if (widget.width() <= 0 || widget.height() <= 0)
        return QStringLiteral("it has no size");
    if (!widget.isEnabled())
        return QStringLiteral("it is disabled");
    QWidget* window = widget.window();
    const QPoint centre = widget.mapTo(window, widget.rect().center());
    // A widget scrolled out of view or laid out beyond the window's edge ends here;
    // scrollIntoView() is the remedy for the first.
    if (!window->rect().contains(centre))
        return QStringLiteral("it lies outside its window");
    // The window may itself stand partly off the screen, so the point is checked in global
    // coordinates too.
    if (const QScreen* screen = window->screen(); screen && !screen->geometry().contains(window->mapToGlobal(centre)))
        return QStringLiteral("it lies outside the screen");
    QWidget* hit = window->childAt(centre);
    // A child of the widget under the point is fine, as with the editor inside a spin box;
    // anything else there would take the click.
    if (hit != &widget && !widget.isAncestorOf(hit))
        return QStringLiteral("it is covered by %1").arg(describe(hit));
    return {};
}

void Journey::click(QWidget& widget)
{
    if (m_failed)
        return;
    // Layouts still pending would move the widget after its centre had been worked out.
    settle();
    if (const QString why = unreachable(widget); !why.isEmpty()) {
        fail(QStringLiteral("cannot click %1: %2").arg(describe(&widget), why));
        return;
    }
    activateWindowOf(widget);
    // A check box or option button takes a click on its box or caption, not on the empty space a
    // wide one has beyond them: the user clicks its box.
    QPoint at = widget.rect().center();
    // A check box 200 wide and 20 high is clicked at 8, 10; one only 10 wide at 5, its middle.
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        at = QPoint(std::min(8, widget.width() / 2), widget.height() / 2);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

// Gives the first visible button with the caption. A hidden one is returned only if no visible one
// has it.
QAbstractButton& Journey::button(QWidget& window, const QString& caption)
{
    QAbstractButton* hidden = nullptr;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (plain(b->text()) == caption) {
            if (b->isVisible())
                return *b;
            hidden = b;
        }
    if (hidden)
        return *hidden;     // clicking it reports why the user cannot
    fail(QStringLiteral("no button \"%1\" in %2").arg(caption, describe(&window)));
    static QAbstractButton* none = nullptr;
    return *none;
}

// Of several buttons with the caption, the last visible one is taken; if none is visible, the
// first hidden one is, and the click then reports that it is hidden.
void Journey::click(QWidget& window, const QString& caption)
{
    if (m_failed)
        return;
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (plain(b->text()) == caption && (!found || b->isVisible()))
            found = b;
    if (!found) {
        fail(QStringLiteral("no button \"%1\" in %2").arg(caption, describe(&window)));
        return;
    }
    click(*found);
}

// A visible widget is preferred, the last if there are several, since pages of one window may
// repeat a name. On a miss the journey fails and the window itself is returned to keep the
// reference valid, so a caller who goes on to cast the result should look at m_failed first.
QWidget& Journey::find(QWidget& window, const QString& objectName)
{
    QWidget* found = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>(objectName))
        if (!found || w->isVisible())
            found = w;
    if (!found) {
        fail(QStringLiteral("no %1 in %2").arg(objectName, describe(&window)));
        return window;
    }
    return *found;
}

// Finds an input box by the label a user reads, from positions alone: the nearest visible box to
// the right on the label's line. On a miss it fails and returns the window, as find() does.
QWidget& Journey::boxBeside(QWidget& window, const QString& labelCaption)
{
    QLabel* label = nullptr;
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->isVisible() && plain(l->text()) == labelCaption)
            label = l;
    if (!label) {
        fail(QStringLiteral("no label \"%1\" shown in %2").arg(labelCaption, describe(&window)));
        return window;
    }
    // Label and boxes may have different parents, so all are compared in the window's coordinates.
    QRect at(label->mapTo(&window, QPoint(0, 0)), label->size());
    // A label may be wider than its text: what is beside it starts after the text.
    if (label->alignment() & Qt::AlignLeft || !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter))) {
        // A label at x 10, 200 wide, with 60 pixels of text, no margin and an indent of 0, ends at
        // 74 and not at 209. A box at x 80, lying over the label's empty part, is so still found,
        // with a gap of 6.
        const int textRight = at.left() + label->contentsRect().left() + label->indent() +
                              label->fontMetrics().horizontalAdvance(plain(label->text())) + 4;
        at.setRight(std::min(at.right(), textRight));
    }
    QWidget* best = nullptr;
    int bestGap = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The line edit inside an editable combo box or a spin box is an input box as well; it is
        // passed over, so the outer control is returned.
        if (!w->isVisible() || !isInputBox(w) || isInputBox(w->parentWidget()))
            continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        // The box's middle must lie within the label's height, give or take 4 pixels, so boxes of
        // other heights still match but not those of the next row.
        const int middle = r.center().y();
        // Beside: on the label's line, starting right of it.
        if (middle < at.top() - 4 || middle > at.bottom() + 4 || r.left() < at.right() - 2)
            continue;
        const int gap = r.left() - at.right();
        if (!best || gap < bestGap) {
            best = w;
            bestGap = gap;
        }
    }
    // A box more than 220 pixels off is not taken to belong to the label.
    if (!best || bestGap > 220) {
        fail(QStringLiteral("no box beside the label \"%1\" in %2").arg(labelCaption, describe(&window)));
        return window;
    }
    return *best;
}

// Turns the wheel on the scroll bars, as a user would, until the box is in view. Helpers such as
// click() do not scroll by themselves, so this comes before them for a box further down.
void Journey::scrollIntoView(QWidget& box)
{
    settle();
    // Every scroll area the box lies in, the innermost first: a tab's own, then the window's.
    std::vector<QScrollArea*> areas;
    // The order matters: scrolling an inner area moves the box within the outer one, which is then
    // adjusted to the final place.
    for (QWidget* p = box.parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            areas.push_back(area);
    if (areas.empty()) {
        fail(QStringLiteral("%1 lies in no scroll area").arg(describe(&box)));
        return;
    }
    for (QScrollArea* area : areas) {
        // Worked out anew at each notch, because every turn of the wheel moves the box.
        const auto shown = [&] { return QRect(box.mapTo(area->viewport(), QPoint(0, 0)), box.size()); };
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            const bool vertical = bar->orientation() == Qt::Vertical;
            // The limit ends the loop for a box larger than the view, which could otherwise be
            // wheeled down and up in turn without ever fitting.
            for (int notch = 0; notch < 60; ++notch) {
                const QRect r = shown(), view = area->viewport()->rect();
                const bool before = vertical ? r.top() < view.top() : r.left() < view.left();
                const bool after = vertical ? r.bottom() > view.bottom() : r.right() > view.right();
                // Stops when the box fits, or when the bar is at its end on the side the box lies.
                if ((!before && !after) || (after && bar->value() >= bar->maximum()) ||
                    (before && bar->value() <= bar->minimum()))
                    break;
                const QPointF local = QRectF(bar->rect()).center();
                // One notch is 120, negative to move on and positive to move back. It is sent to
                // the bar itself, so a list or spin box under the pointer cannot take it and
                // change its value.
                QWheelEvent wheel(local, bar->mapToGlobal(local), QPoint(0, 0), QPoint(0, after ? -120 : 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
            }
        }
    }
}

// Types as a user does, by way of a click and the keyboard, so the program sees the focus and key
// events it would in real use.
void Journey::typeInto(QWidget& box, const QString& text)
{
    if (m_failed)
        return;
    click(box);
    // click() reports its own failure but does not stop this function.
    if (m_failed)
        return;
    // The focus may rightly be on a child, such as the editor inside a spin box, and the keys must
    // go there.
    QWidget* focus = box.window()->focusWidget();
    if (!focus || (focus != &box && !box.isAncestorOf(focus))) {
        fail(QStringLiteral("clicking %1 does not put the cursor in it").arg(describe(&box)));
        return;
    }
    // What is typed replaces what the box held, as after a user selects it all.
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClick(focus, Qt::Key_Home, Qt::ShiftModifier);
    // With nothing to type, the selection would just stay, so it is deleted to leave the box
    // empty.
    if (text.isEmpty())
        QTest::keyClick(focus, Qt::Key_Delete);
    QTest::keyClicks(focus, text);
}

// Sent straight to the widget, without the checks on the active window and the journey's failure
// that press() makes.
void Journey::pressEnter(QWidget& widget) { QTest::keyClick(&widget, Qt::Key_Return); }

void Journey::pressEscape(QWidget& widget) { QTest::keyClick(&widget, Qt::Key_Escape); }

bool Journey::hasKeyboard(QWidget& window) { return QApplication::activeWindow() == window.window(); }

// Sends a key where the keyboard really is, and fails if that is not the given window. A shortcut
// tested this way cannot pass while another window has the keyboard.
void Journey::press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_failed)
        return;
    settle();
    QWidget* active = QApplication::activeWindow();
    if (!active) {
        fail(QStringLiteral("no window has the keyboard: the key %1 pressed in %2 goes nowhere")
                 .arg(QKeySequence(key).toString(), describe(&window)));
        return;
    }
    if (active != window.window()) {
        fail(QStringLiteral("the keyboard is with %1, not with %2").arg(describe(active), describe(&window)));
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // With no focus inside the active window, the window itself gets the key, so its shortcuts and
    // key handlers still see it.
    QTest::keyClick(focus && focus->window() == active ? focus : active, key, modifiers);
}

// Picks an entry from the open list, picks times over, for boxes whose program reacts to each
// pick. The entry must match in full, and a miss reports what the box does offer.
void Journey::choose(QWidget& widget, const QString& entryText, int picks)
{
    auto* combo = qobject_cast<QComboBox*>(&widget);
    if (!combo) {
        fail(QStringLiteral("%1 is not a list to choose from").arg(describe(&widget)));
        return;
    }
    for (int pick = 1; pick <= picks && !m_failed; ++pick) {
        // Looked up again at each pick, since the program may have refilled the list after the
        // last one.
        const int index = combo->findText(entryText);
        if (index < 0) {
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            fail(QStringLiteral("%1 offers no \"%2\"; it offers: %3")
                     .arg(describe(combo), entryText, entries.join(QStringLiteral(" | "))));
            return;
        }
        if (combo->isEditable()) {
            // A box that takes typed text opens its list from its arrow.
            settle();
            if (const QString why = unreachable(*combo); !why.isEmpty()) {
                fail(QStringLiteral("cannot click %1: %2").arg(describe(combo), why));
                return;
            }
            activateWindowOf(*combo);
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // An editable box is divided into text and arrow; the style has to know this to place
            // the arrow.
            option.editable = true;
            const QRect arrow =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
        } else {
            click(*combo);
        }
        if (m_failed)
            return;
        QAbstractItemView* view = combo->view();
        if (!view->isVisible()) {
            fail(QStringLiteral("%1 does not open its list").arg(describe(combo)));
            return;
        }
        // The entry is picked in the open list with the arrow keys and taken with Enter, as a user
        // does. (An Escape to close the list first could reach a button of the window whose
        // shortcut it is, and press it late.)
        for (int at = 0; view->currentIndex().row() < index && at < combo->count(); ++at)
            QTest::keyClick(view, Qt::Key_Down);
        // Only one of the two loops moves: from row 1 to row 4 takes three Downs and no Up. The
        // limit by the number of entries ends them if the entry cannot be reached by keys.
        for (int at = 0; view->currentIndex().row() > index && at < combo->count(); ++at)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        // The list must have closed after each pick, but the chosen entry is checked after the
        // last one only, as the program may answer an earlier pick by changing it back.
        if (view->isVisible() || (pick == picks && combo->currentIndex() != index))
            fail(QStringLiteral("picking \"%1\" in %2 does not choose it (it shows %3, list open %4)")
                     .arg(entryText, describe(combo), combo->currentText())
                     .arg(view->isVisible()));
    }
}

namespace {

// Searches a row's first cell, then the rows below it in the tree, then its other cells, and gives
// the first exact match after trimming. It reads the model and not the screen, so a match may sit
// in a collapsed branch; callers check that it can be seen.
QModelIndex findShown(QAbstractItemView* view, const QModelIndex& parent, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    for (int r = 0; model && r < model->rowCount(parent); ++r)
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex index = model->index(r, c, parent);
            if (model->data(index).toString().trimmed() == text)
                return index;
            if (const QModelIndex inner = findShown(view, model->index(r, 0, parent), text); inner.isValid())
                return inner;
        }
    return {};
}

} // namespace

// Clicks the first match in the window's visible lists, going from one list to the next until one
// has the text. A text that stands in two lists is so taken from the first.
void Journey::clickCell(QWidget& window, const QString& text, bool doubleClick)
{
    if (m_failed)
        return;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible())
            continue;
        const QModelIndex index = findShown(view, view->rootIndex(), text);
        if (!index.isValid())
            continue;
        // The rectangle is read after scrolling, as it is relative to what the viewport now shows.
        view->scrollTo(index);
        const QRect r = view->visualRect(index);
        QWidget* viewport = view->viewport();
        const QPoint at = r.center();
        // An empty rectangle means the row has no place on screen, for instance inside a collapsed
        // branch.
        if (r.isEmpty() || !viewport->rect().contains(at)) {
            fail(QStringLiteral("the row \"%1\" of %2 cannot be seen").arg(text, describe(view)));
            return;
        }
        if (const QString why = unreachable(*viewport); !why.isEmpty()) {
            fail(QStringLiteral("cannot click in %1: %2").arg(describe(view), why));
            return;
        }
        if (QWidget* top = view->window(); !top->isActiveWindow())
            QApplication::setActiveWindow(top);
        // A double click comes after a plain one, so the row is already chosen when it arrives.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        if (doubleClick)
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        return;
    }
    fail(QStringLiteral("no list in %1 shows \"%2\"").arg(describe(&window), text));
}

// Sets or clears a row's check box by one click, for any kind of item view.
void Journey::tickRow(QWidget& window, const QString& listName, const QString& text, bool ticked)
{
    if (m_failed)
        return;
    auto* view = qobject_cast<QAbstractItemView*>(&find(window, listName));
    // find() gives the window back on a miss, so this has to come before the cast is judged, or
    // the message would blame the wrong thing.
    if (m_failed)
        return;
    if (!view) {
        fail(QStringLiteral("%1 is not a list").arg(listName));
        return;
    }
    const QModelIndex found = findShown(view, view->rootIndex(), text);
    if (!found.isValid()) {
        fail(QStringLiteral("no row of %1 shows \"%2\"").arg(listName, text));
        return;
    }
    // The text may stand in any column, but the box clicked is the one in the row's first cell.
    const QModelIndex first = found.siblingAtColumn(0);
    view->scrollTo(first);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(first);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    if (const QString why = unreachable(*view->viewport()); !why.isEmpty()) {
        fail(QStringLiteral("cannot tick in %1: %2").arg(describe(view), why));
        return;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    // The click toggles, so the row must start in the opposite state: asking for ticked on a row
    // already ticked clears it and fails here.
    if ((first.data(Qt::CheckStateRole).toInt() == Qt::Checked) != ticked)
        fail(QStringLiteral("the row \"%1\" of %2 is not %3 by a click on its box")
                 .arg(text, listName, ticked ? QStringLiteral("ticked") : QStringLiteral("cleared")));
}

// Clicks a column heading, found by its caption in the header's model. It does not scroll
// sideways, so a column out of view is reported as a failure.
void Journey::clickHeader(QWidget& window, const QString& caption)
{
    if (m_failed)
        return;
    settle();
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->model()->headerData(section, Qt::Horizontal).toString().trimmed() != caption)
                continue;
            // The position allows for how far the list is scrolled, so it may be negative or past
            // the viewport's edge.
            const int left = header->sectionViewportPosition(section);
            const QRect r(left, 0, header->sectionSize(section), header->height());
            if (header->isSectionHidden(section) || r.isEmpty() || !header->viewport()->rect().contains(r.center())) {
                fail(QStringLiteral("the heading \"%1\" of %2 cannot be seen").arg(caption, describe(header)));
                return;
            }
            if (const QString why = unreachable(*header->viewport()); !why.isEmpty()) {
                fail(QStringLiteral("cannot click %1: %2").arg(describe(header), why));
                return;
            }
            activateWindowOf(*header);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
    }
    fail(QStringLiteral("no list in %1 has the heading \"%2\"").arg(describe(&window), caption));
}

// Gives each row as its cells joined with bars, such as "TRL1 | Serial". Only top-level rows are
// read, straight from the model, so rows scrolled out of view are included. An empty list name
// takes every visible list in the window, one after the other.
QStringList Journey::rowsShown(QWidget& window, const QString& listName)
{
    QStringList rows;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // A grid control names itself, not the view inside it.
        const auto named = [&](QWidget* v) {
            for (QWidget* w = v; w && w != &window; w = w->parentWidget())
                if (w->objectName() == listName)
                    return true;
            return false;
        };
        // Headers are item views too and would repeat the rows of their table, and a combo box's
        // list is not part of the window's content.
        if (!view->isVisible() || (!listName.isEmpty() && !named(view))
            || qobject_cast<QComboBox*>(view->parentWidget()) || qobject_cast<QHeaderView*>(view))
            continue;
        const QAbstractItemModel* model = view->model();
        for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
                cells << model->data(model->index(r, c, view->rootIndex())).toString().trimmed();
            rows << cells.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// mayRefuse is for a window that may keep its old tab, say until its entries are complete: the
// click is made, but the tab need not change.
void Journey::clickTab(QWidget& window, const QString& caption, bool mayRefuse)
{
    if (m_failed)
        return;
    settle();
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && plain(bar->tabText(i)) == caption) {
                if (const QString why = unreachable(*bar); !why.isEmpty()) {
                    fail(QStringLiteral("cannot click the tab \"%1\": %2").arg(caption, why));
                    return;
                }
                activateWindowOf(*bar);
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                if (bar->currentIndex() != i && !mayRefuse)
                    fail(QStringLiteral("clicking the tab \"%1\" does not choose it").arg(caption));
                return;
            }
    }
    fail(QStringLiteral("no tab \"%1\" in %2").arg(caption, describe(&window)));
}

// Clicks a tool bar button found by its tool tip, or with an entry given, that entry in the
// button's drop-down menu.
void Journey::toolbar(QWidget& mainWindow, const QString& toolTip, const QString& entry)
{
    if (m_failed)
        return;
    for (QToolBar* bar : mainWindow.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->toolTip() != toolTip || !action->isVisible())
                continue;
            // The bar has no widget for an action it does not show.
            QWidget* button = bar->widgetForAction(action);
            if (!button) {
                fail(QStringLiteral("the tool bar button \"%1\" is not shown").arg(toolTip));
                return;
            }
            if (entry.isEmpty()) {
                click(*button);
                return;
            }
            auto* tool = qobject_cast<QToolButton*>(button);
            // The main window gives its drop-down menus to the buttons' actions.
            QMenu* menu = tool && tool->menu() ? tool->menu() : action->menu();
            if (!menu) {
                fail(QStringLiteral("the tool bar button \"%1\" has no drop-down menu").arg(toolTip));
                return;
            }
            if (const QString why = unreachable(*button); !why.isEmpty()) {
                fail(QStringLiteral("cannot click the tool bar button \"%1\": %2").arg(toolTip, why));
                return;
            }
            // The drop-down arrow at the button's right edge. An action's menu would open in a loop of
            // its own from the button, so it is popped up as the arrow shows it.
            if (tool && tool->menu())
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
            // popup() returns at once, so the entry can be clicked from here, where a menu run in
            // its own loop would hold this function.
            if (!menu->isVisible()) {
                menu->popup(button->mapToGlobal(QPoint(0, button->height())));
                if (!menu->isVisible()) {
                    fail(QStringLiteral("the drop-down menu of \"%1\" does not open").arg(toolTip));
                    return;
                }
            }
            for (QAction* a : menu->actions())
                if (a->isVisible() && plain(a->text()) == entry) {
                    // The click runs the entry's command and may not return until the window it
                    // opens has closed.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            menu->close();
            {
                // Hidden entries are listed as well and marked, which tells an entry the program
                // has hidden from one it lacks.
                QStringList offered;
                for (QAction* a : menu->actions())
                    offered << plain(a->text()) + (a->isVisible() ? QString() : QStringLiteral(" (hidden)"));
                fail(QStringLiteral("the drop-down menu of \"%1\" offers no \"%2\" (%3)").arg(toolTip, entry, offered.join(u", ")));
            }
            return;
        }
    }
    fail(QStringLiteral("no tool bar button \"%1\" in %2").arg(toolTip, describe(&mainWindow)));
}

// Asks whether a menu path could be taken, without opening or clicking anything, and a miss is no
// failure. Every entry on the path must be visible and enabled.
bool Journey::offers(QWidget& window, const QStringList& captions)
{
    QMenuBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget())
        bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (!bar || captions.isEmpty())
        return false;
    QList<QAction*> actions = bar->actions();
    for (const QString& caption : captions) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->isVisible() && a->isEnabled() && plain(a->text()) == caption)
                found = a;
        if (!found)
            return false;
        // An entry without a submenu leaves an empty list, so a path that goes on below it gives
        // false.
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return true;
}

// Walks a menu path by clicks, such as Reports, List, Items. A path of one caption clicks the menu
// bar only.
void Journey::menu(QWidget& window, const QStringList& captions)
{
    if (m_failed || captions.isEmpty())
        return;
    QMenuBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget())
        bar = qobject_cast<QMenuBar*>(main->menuWidget());
    // Looks for a visible menu bar inside the window when it is no main window with a menu bar of
    // its own.
    if (!bar)
        for (QMenuBar* b : window.findChildren<QMenuBar*>())
            if (b->isVisible())
                bar = b;
    // A window inside the main window's frame shows its menus in the frame's menu bar.
    if (auto* main = qobject_cast<QMainWindow*>(window.window()); !bar && main && main != &window && main->menuWidget())
        bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (!bar) {
        fail(QStringLiteral("%1 has no menu bar").arg(describe(&window)));
        return;
    }
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
        if (a->isVisible() && plain(a->text()) == captions.front())
            top = a;
    if (!top) {
        fail(QStringLiteral("the menu bar of %1 has no \"%2\"").arg(describe(&window), captions.front()));
        return;
    }
    if (const QString why = unreachable(*bar); !why.isEmpty()) {
        fail(QStringLiteral("cannot reach the menu bar of %1: %2").arg(describe(&window), why));
        return;
    }
    activateWindowOf(*bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* open = top->menu();
    for (qsizetype i = 1; i < captions.size() && !m_failed; ++i) {
        // Checked before each level, so the message names the part of the path that did not open.
        if (!open || !open->isVisible()) {
            fail(QStringLiteral("the menu \"%1\" does not open").arg(captions.mid(0, i).join(QStringLiteral(" > "))));
            return;
        }
        QAction* entry = nullptr;
        for (QAction* a : open->actions())
            if (a->isVisible() && plain(a->text()) == captions[i])
                entry = a;
        if (!entry) {
            QStringList offered;
            for (QAction* a : open->actions())
                if (a->isVisible() && !a->isSeparator())
                    offered << plain(a->text());
            fail(QStringLiteral("the menu \"%1\" offers no \"%2\"; it offers: %3")
                     .arg(captions.mid(0, i).join(QStringLiteral(" > ")), captions[i], offered.join(QStringLiteral(" | "))));
            open->close();
            return;
        }
        if (!entry->isEnabled()) {
            fail(QStringLiteral("the menu entry \"%1\" is disabled").arg(captions.mid(0, i + 1).join(QStringLiteral(" > "))));
            open->close();
            return;
        }
        // Both menus are noted before the click, as the one on the last entry may not return until
        // the window it opens has closed. A last entry without a submenu leaves open null, and the
        // loop is then over.
        QMenu* current = open;
        open = entry->menu();
        // The click on the last entry runs its command, and may block in the window it opens.
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(entry).center());
        // A submenu that a click does not open at once opens with the right arrow, as by keys.
        if (open && !open->isVisible() && current->isVisible()) {
            current->setActiveAction(entry);
            QTest::keyClick(current, Qt::Key_Right);
        }
    }
}

// Saves a picture of the whole window the widget lies in, drawn by the widget itself, so it need
// not be on the screen or uncovered.
void Journey::screenshot(QWidget& window, const QString& what)
{
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/") + m_name;
    QDir().mkpath(folder);
    // The running number keeps the files in the order of the journey and apart from each other:
    // the third picture, "item page" of frmLists, begins 03-item page-frmLists.
    QString name = QStringLiteral("%1-%2-%3").arg(++m_shot, 2, 10, QLatin1Char('0')).arg(what, describe(&window));
    // Each run of other characters becomes one underscore, so titles with quotes, slashes or
    // spaces make valid file names: 03-item_page-frmLists.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    QWidget& top = *window.window();
    // Long names are cut at 120 characters; the number stands in front, so cut names still differ.
    top.grab().save(folder + QLatin1Char('/') + name.left(120) + QStringLiteral(".png"));
}

} // namespace qb::journey

#pragma once
// Drives the running program as a user does: keys into the focused or clicked box, clicks on
// widgets the user can see, menu entries by their captions, Enter and Escape. A widget the user
// could not reach (hidden, zero-sized, covered, outside its window, disabled) is a journey failure.
//
// Modal windows run their own event loops, so the journey is a queue of steps run from timers:
// each step waits for its window (the active modal or popup widget, or the main window when no
// modal is up) and then acts in it. An action that opens a modal window blocks inside it; the
// next steps run inside that window's loop.

#include "journeys/ProgramWork.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QAbstractButton;
class QLabel;
class QMenu;
class QWidget;

namespace qb::journey {

class Journey {
public:
    explicit Journey(const QString& name);

    // Queues a step that runs once `window` (an object name, or a window title when no widget has
    // that name) is the window the user faces: the active modal widget, or a visible top-level
    // window when no modal is up. `what` names the step in failures and screenshots.
    void when(const QString& window, const QString& what, std::function<void(QWidget&)> action);
    // As when(), but the step is dropped when its window has not come while the program did nothing
    // for waitMs: for a command that may open a window or may only say why it does not.
    void whenAny(const QString& window, const QString& what, std::function<void(QWidget&)> action, int waitMs);
    // Queues a step that runs when no modal or popup window is up, in the main window.
    void inMain(const QString& what, std::function<void(QWidget&)> action);
    // As when() (an empty window: the main window with no modal up), once the window is also
    // ready: for a state the program reaches on its own after the last action (a reload, a
    // sign-out, a list filled from a timer).
    void whenReady(const QString& window, const QString& what, std::function<bool(QWidget&)> ready,
                   std::function<void(QWidget&)> action);
    // Whether the main window's menu bar offers this entry now (captions as for menu()).
    static bool offers(QWidget& window, const QStringList& captions);
    // Runs `start` from the event loop, then every queued step in turn; returns when the queue is
    // done or the journey failed. A step waits as long as the program works: it fails when the
    // program has done nothing for stepTimeoutMs while the step's window is not the one faced, or
    // when the window has not come in ten times that however busy the program is. A program that
    // holds the event loop that long ends the test program, naming the step it stuck before.
    void run(std::function<void()> start, int stepTimeoutMs = 20000);

    // Within a step: the user's actions. Each checks that the user can reach the widget.
    void click(QWidget& widget);
    void click(QWidget& window, const QString& buttonCaption);
    void typeInto(QWidget& box, const QString& text);
    // Turns the wheel over the scroll bars of the box's scroll area, as a user does, until the box
    // is whole in the view.
    void scrollIntoView(QWidget& box);
    // The box the user sees beside (right of, on the same line as) the label with this caption.
    QWidget& boxBeside(QWidget& window, const QString& labelCaption);
    void pressEnter(QWidget& widget);
    void pressEscape(QWidget& widget);
    // A key pressed where the keyboard is, as a user presses it: into the focused control of the
    // active window, or the window itself when none has the focus. A failure when no window has
    // the keyboard or another one than `window` has it.
    void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Whether the window has the keyboard: for a step that presses keys once the window has taken
    // it back (after a dialog of its own has closed, say).
    static bool hasKeyboard(QWidget& window);
    // Chooses an entry of a combo box the user can see, by its text (clicked open, then picked
    // with the arrow keys and Enter); picked `picks` times, for a window that answers the first
    // pick by choosing another entry itself.
    void choose(QWidget& combo, const QString& entryText, int picks = 1);
    // Clicks the cell or row that shows this text in a list or grid of the window the user can see.
    void clickCell(QWidget& window, const QString& text, bool doubleClick = false);
    // Ticks the row of the named list that shows this text: a click on the row's check box; with
    // `ticked` false, the click clears its tick.
    void tickRow(QWidget& window, const QString& listName, const QString& text, bool ticked = true);
    // Clicks the column heading with this caption on a list of the window the user can see.
    void clickHeader(QWidget& window, const QString& caption);
    // The texts a list or grid of the window shows, row by row, cells joined by " | ".
    QStringList rowsShown(QWidget& window, const QString& listName = {});
    // The main window's tool bar button with this tool tip; with an entry, that entry of its
    // drop-down menu.
    void toolbar(QWidget& mainWindow, const QString& toolTip, const QString& entry = {});
    // Clicks the tab with this caption on a tab bar of the window; a tab that does not open is a
    // failure unless the window may refuse it.
    void clickTab(QWidget& window, const QString& caption, bool mayRefuse = false);
    // A menu entry of the window's menu bar, by captions ("Edit", "Branches").
    void menu(QWidget& window, const QStringList& captions);
    // The widget of this object name inside the window; a failure when there is none.
    QWidget& find(QWidget& window, const QString& objectName);
    QAbstractButton& button(QWidget& window, const QString& caption);

    // Saves the window's picture as <journey>/<step>-<what>-<window>.png.
    void screenshot(QWidget& window, const QString& what);
    // Fails the journey (and the test) with this message; the remaining steps are dropped and the
    // open modal windows closed.
    void fail(const QString& message);
    bool failed() const { return m_failed; }

    // Why the widget could not be reached by a user; empty when it can.
    static QString unreachable(QWidget& widget);

private:
    struct Step {
        QString window;     // empty: the main window with no modal up
        QString what;
        std::function<void(QWidget&)> action;
        int optionalMs = 0;  // above 0: dropped after so long without its window
        std::function<bool(QWidget&)> ready;  // set: the window faced must also be ready
    };
    void poll();
    // Starts a step's wait afresh.
    void restartWait();
    // Counts the time since the last poll as quiet unless the program worked in it.
    void measureQuiet();
    QString waitFailure(const Step& step, const QString& why) const;
    static void settle();
    static void activateWindowOf(QWidget& widget);
    QWidget* facing(const QString& window) const;

    QString m_name;
    std::deque<Step> m_steps;
    int m_shot = 0;
    int m_timeoutMs = 20000;
    // The current wait: its start, the time in it the program did nothing, and what the last poll saw.
    QElapsedTimer m_clock;
    qint64 m_waitingSince = 0;
    qint64 m_failedAt = 0;
    qint64 m_quietMs = 0;
    qint64 m_lastPollMs = 0;
    ProgramWork m_lastWork;
    qint64 m_harnessNs = 0;     // the polls' own CPU time since the last measure
    bool m_failed = false;
    bool m_started = false;
    bool m_running = false;
};

// The texts of a widget the user reads: a label's text, a box's text, a combo's current text.
QString shownText(QWidget& widget);

} // namespace qb::journey

/*
 * Answers prompts from a first-in, first-out queue that the test fills beforehand through expect.
 * Each dialog, directly or through fileDialog, copies its request into a RecordedPrompt, lets take
 * compare it with the front of the queue, works out the answer and passes the result to record.
 * Failures travel as a problem text that is raised only once the prompt has been recorded, so a
 * throwing handler loses no entry. If the handler returns instead, the dialog still gives its
 * caller a usable answer. A closing verifyDone reports whatever is left in the queue.
 */
#include "platform/ui/ScriptedPrompts.h"

#include <algorithm>

namespace qb::ui {

QString kindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::MessageBox: return QStringLiteral("message box");
    case PromptKind::InputBox: return QStringLiteral("input box");
    case PromptKind::OpenFile: return QStringLiteral("open-file dialog");
    case PromptKind::SaveFile: return QStringLiteral("save-file dialog");
    case PromptKind::Folder: return QStringLiteral("folder dialog");
    case PromptKind::Colour: return QStringLiteral("colour dialog");
    }
    return QString();
}

TextMatch TextMatch::contains(const QString& part)
{
    TextMatch m;
    m.m_text = part;
    m.m_mode = Mode::Contains;
    return m;
}

// Both comparisons are case-sensitive, and an empty part in Contains mode fits every text.
bool TextMatch::matches(const QString& text) const
{
    switch (m_mode) {
    case Mode::Any: return true;
    case Mode::Exact: return text == m_text;
    case Mode::Contains: return text.contains(m_text);
    }
    return false;
}

QString TextMatch::describe() const
{
    switch (m_mode) {
    case Mode::Any: return QStringLiteral("any text");
    case Mode::Exact: return QStringLiteral("\"%1\"").arg(m_text);
    case Mode::Contains: return QStringLiteral("text containing \"%1\"").arg(m_text);
    }
    return QString();
}

// The answers for the different kinds sit in separate fields, and each dialog reads only its own.
// A text answer on a message box is therefore ignored, and the box gives its default button.
Expectation& Expectation::answer(int vbAnswer)
{
    m_answer = vbAnswer;
    return *this;
}

Expectation& Expectation::answer(const QString& text)
{
    m_answerText = text;
    return *this;
}

Expectation& Expectation::answerColour(std::int32_t colour)
{
    m_colour = colour;
    return *this;
}

// Cancelling wins over an answer set before or after it, because every dialog tests this flag
// first.
Expectation& Expectation::cancel()
{
    m_cancel = true;
    return *this;
}

Expectation& Expectation::withTitle(const TextMatch& title)
{
    m_title = title;
    return *this;
}

ScriptedPrompts::ScriptedPrompts()
    : m_onFailure([](const QString& message) { throw Failure(message.toStdString()); })
{
}

// The returned reference lets the caller chain answers and conditions onto the queued entry.
// Queuing more prompts leaves it valid, since a deque does not move its elements when it grows at
// the end; it dangles once that entry is taken, dropped or cleared.
Expectation& ScriptedPrompts::expect(PromptKind kind, const TextMatch& text)
{
    m_queue.push_back(Expectation(kind, text));
    return m_queue.back();
}

void ScriptedPrompts::verifyDone()
{
    if (m_queue.empty())
        return;
    QStringList left;
    for (const Expectation& e : m_queue)
        left << kindName(e.m_kind) + QStringLiteral(" with ") + e.m_text.describe();
    // Emptied before failing because the handler may throw; a second call then finds nothing left
    // and passes.
    m_queue.clear();
    fail(QStringLiteral("scripted prompts were not shown: ") + left.join(QStringLiteral("; ")));
}

void ScriptedPrompts::setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

// The prompt is stored by value, so the answer and the flags must be final before this call.
void ScriptedPrompts::record(const RecordedPrompt& prompt, const QString& problem)
{
    m_recorded.push_back(prompt);
    if (!problem.isEmpty())
        fail(problem);
}

void ScriptedPrompts::fail(const QString& message)
{
    // An empty handler makes failures silent; they then show only in the recorded prompts and
    // answers.
    if (m_onFailure)
        m_onFailure(message);
}

// The caller must have filled in kind, text and title, as these are compared and quoted in the
// problem. Kind is checked first, then text, then title, and only the first difference is named:
// an input box shown where a folder dialog was queued gives "expected a folder dialog, but got
// input box ...", whatever its text.
std::optional<Expectation> ScriptedPrompts::take(RecordedPrompt& prompt, QString& problem)
{
    const QString shown = kindName(prompt.kind) + QStringLiteral(" \"") + prompt.text +
                          QStringLiteral("\" (title \"") + prompt.title + QStringLiteral("\")");
    if (m_queue.empty()) {
        prompt.expected = false;
        problem = QStringLiteral("unexpected ") + shown;
        return std::nullopt;
    }
    const Expectation& next = m_queue.front();
    QString mismatch;
    if (next.m_kind != prompt.kind)
        mismatch = QStringLiteral("a ") + kindName(next.m_kind);
    else if (!next.m_text.matches(prompt.text))
        mismatch = next.m_text.describe();
    else if (!next.m_title.matches(prompt.title))
        mismatch = QStringLiteral("the title ") + next.m_title.describe();
    if (!mismatch.isEmpty()) {
        prompt.expected = false;
        // Drop the expectation too, so that one wrong prompt gives one failure, not a cascade.
        m_queue.pop_front();
        problem = QStringLiteral("expected %1, but got %2").arg(mismatch, shown);
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the element at the front.
    std::optional<Expectation> e(std::move(m_queue.front()));
    m_queue.pop_front();
    return e;
}

int ScriptedPrompts::showMessageBox(const MessageBoxRequest& request)
{
    RecordedPrompt p;
    QString problem;
    p.kind = PromptKind::MessageBox;
    p.text = request.text;
    p.title = request.title;
    p.icon = request.style.icon;
    p.buttons = request.style.buttons;
    p.defaultButton = request.style.defaultButton;

    const std::vector<int> answers = request.style.answers();
    // The answer when no expectation fits or the scripted one cannot be given: the escape answer
    // if the style has one, else the default button.
    const int fallback = request.style.escapeAnswer().value_or(request.style.defaultAnswer());
    p.answer = fallback;
    if (std::optional<Expectation> e = take(p, problem)) {
        if (e->m_cancel) {
            if (std::optional<int> esc = request.style.escapeAnswer()) {
                p.answer = *esc;
                p.cancelled = true;
            } else {
                problem = QStringLiteral("the message box \"%1\" cannot be cancelled").arg(request.text);
            }
        } else if (e->m_answer) {
            // Only a button that the box really shows may be answered. Scripting vbYes (6) for a
            // box with only OK (1) reports a problem and keeps the fallback.
            if (std::find(answers.begin(), answers.end(), *e->m_answer) != answers.end())
                p.answer = *e->m_answer;
            else
                problem = QStringLiteral("the message box \"%1\" has no button for the answer %2")
                              .arg(request.text)
                              .arg(*e->m_answer);
        } else {
            p.answer = request.style.defaultAnswer();
        }
    }
    record(p, problem);
    return p.answer;
}

std::optional<QString> ScriptedPrompts::showInputBox(const InputBoxRequest& request)
{
    RecordedPrompt p;
    QString problem;
    p.kind = PromptKind::InputBox;
    p.text = request.prompt;
    p.title = request.title;
    p.defaultText = request.defaultText;
    p.hidden = request.hidden;
    // Starts as cancelled, so a prompt without a fitting expectation returns nullopt when the
    // failure handler does not throw.
    p.cancelled = true;
    if (std::optional<Expectation> e = take(p, problem)) {
        p.cancelled = e->m_cancel;
        if (!e->m_cancel)
            p.answerText = e->m_answerText;
    }
    record(p, problem);
    if (p.cancelled)
        return std::nullopt;
    // An expectation without a scripted text reaches this point with an empty string, which the
    // caller can tell from the nullopt of a cancel.
    return p.answerText;
}

QString ScriptedPrompts::fileDialog(PromptKind kind, const FileDialogRequest& request)
{
    RecordedPrompt p;
    QString problem;
    p.kind = kind;
    // The dialog has just one caption, so it serves as both text and title, and a withTitle
    // condition tests the same string as the text match.
    p.text = request.title;
    p.title = request.title;
    p.defaultText = request.fileName;
    p.filter = request.filter;
    p.filterIndex = request.filterIndex;
    p.initialFolder = request.initialFolder;
    p.flags = request.flags;
    p.cancelled = true;
    if (std::optional<Expectation> e = take(p, problem)) {
        // An empty path is how the caller sees a cancel, so an expectation with no path scripted
        // is recorded as cancelled too.
        p.cancelled = e->m_cancel || e->m_answerText.isEmpty();
        if (!p.cancelled)
            p.answerText = e->m_answerText;
    }
    record(p, problem);
    return p.answerText;
}

QString ScriptedPrompts::showOpenFile(const FileDialogRequest& request)
{
    return fileDialog(PromptKind::OpenFile, request);
}

QString ScriptedPrompts::showSaveFile(const FileDialogRequest& request)
{
    return fileDialog(PromptKind::SaveFile, request);
}

QString ScriptedPrompts::showFolder(const FolderRequest& request)
{
    RecordedPrompt p;
    QString problem;
    p.kind = PromptKind::Folder;
    p.text = request.title;
    p.title = request.title;
    p.initialFolder = request.initialFolder;
    p.cancelled = true;
    if (std::optional<Expectation> e = take(p, problem)) {
        p.cancelled = e->m_cancel || e->m_answerText.isEmpty();
        if (!p.cancelled)
            p.answerText = e->m_answerText;
    }
    record(p, problem);
    return p.answerText;
}

std::optional<std::int32_t> ScriptedPrompts::showColour(std::int32_t initial)
{
    RecordedPrompt p;
    QString problem;
    p.kind = PromptKind::Colour;
    p.initialColour = initial;
    p.cancelled = true;
    if (std::optional<Expectation> e = take(p, problem)) {
        // A colour has no empty value to fall back on, so an expectation with neither colour nor
        // cancel is a problem, and the prompt stays cancelled with no colour returned.
        if (!e->m_cancel && e->m_colour) {
            p.cancelled = false;
            p.answerColour = e->m_colour;
        } else if (!e->m_cancel) {
            problem = QStringLiteral("the colour dialog was scripted without a colour");
        }
    }
    record(p, problem);
    return p.answerColour;
}

} // namespace qb::ui

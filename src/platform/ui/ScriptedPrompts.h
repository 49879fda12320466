#pragma once
// A prompt service for tests: it answers from a queue of expected prompts and records every prompt
// it is shown. A prompt nobody expected, or one of another kind than the next expected one, is a
// failure, reported through a handler (tests make it a test failure; by default it throws).

#include "platform/ui/Prompts.h"

#include <deque>
#include <functional>
#include <stdexcept>

namespace qb::ui {

enum class PromptKind { MessageBox, InputBox, OpenFile, SaveFile, Folder, Colour };
QString kindName(PromptKind kind);

// How an expected prompt's text is matched: the message-box text, the input-box prompt, the
// title of a file or folder dialog. Colour dialogs have no text.
class TextMatch {
public:
    TextMatch() = default;                             // any text
    TextMatch(const QString& exact) : m_text(exact), m_mode(Mode::Exact) {}
    TextMatch(const char* exact) : TextMatch(QString::fromUtf8(exact)) {}
    static TextMatch exact(const QString& text) { return TextMatch(text); }
    static TextMatch contains(const QString& part);
    static TextMatch any() { return TextMatch(); }

    bool matches(const QString& text) const;
    QString describe() const;

private:
    enum class Mode { Any, Exact, Contains };
    QString m_text;
    Mode m_mode = Mode::Any;
};

// One prompt as it was shown, with the answer given.
struct RecordedPrompt {
    PromptKind kind = PromptKind::MessageBox;
    QString text;                   // message, input prompt, or dialog title
    QString title;                  // message and input boxes: the title shown
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    int defaultButton = 0;
    QString defaultText;            // input box default; file dialog's proposed name
    bool hidden = false;            // input box: the typed text is not shown
    QString filter;                 // file dialogs
    int filterIndex = 1;
    QString initialFolder;          // file and folder dialogs
    int flags = 0;                  // file dialogs
    std::int32_t initialColour = 0;
    bool expected = true;           // false when no scripted answer fitted

    int answer = 0;                 // message box
    QString answerText;             // input, file and folder
    bool cancelled = false;         // input, file, folder and colour
    std::optional<std::int32_t> answerColour;
};

class ScriptedPrompts;

// A scripted prompt; its setters give the answer and further conditions.
class Expectation {
public:
    // Message box: the button answered (vbYes ...). Without one, the default button.
    Expectation& answer(int vbAnswer);
    // Input box, file and folder dialogs: the text typed or the path chosen.
    Expectation& answer(const QString& text);
    Expectation& answer(const char* text) { return answer(QString::fromUtf8(text)); }
    // Colour dialog: the colour chosen (VB's BGR number).
    Expectation& answerColour(std::int32_t colour);
    // Cancel: the empty text, no colour; a message box's Cancel (or close) answer.
    Expectation& cancel();
    // The title the prompt must carry.
    Expectation& withTitle(const TextMatch& title);

private:
    friend class ScriptedPrompts;
    explicit Expectation(PromptKind kind, TextMatch text) : m_kind(kind), m_text(std::move(text)) {}

    PromptKind m_kind;
    TextMatch m_text;
    TextMatch m_title;
    std::optional<int> m_answer;
    QString m_answerText;
    std::optional<std::int32_t> m_colour;
    bool m_cancel = false;
};

class ScriptedPrompts : public PromptService {
public:
    using FailureHandler = std::function<void(const QString& message)>;

    struct Failure : std::logic_error {
        using std::logic_error::logic_error;
    };

    ScriptedPrompts();

    // Queue an expected prompt; prompts are answered in the order queued.
    Expectation& expect(PromptKind kind, const TextMatch& text = TextMatch());
    Expectation& expectMsgBox(const TextMatch& text) { return expect(PromptKind::MessageBox, text); }
    Expectation& expectInputBox(const TextMatch& prompt) { return expect(PromptKind::InputBox, prompt); }

    // Every prompt shown so far, in order.
    const std::vector<RecordedPrompt>& recorded() const { return m_recorded; }
    // Fails when scripted prompts were not shown.
    void verifyDone();
    std::size_t pending() const { return m_queue.size(); }

    // Called on every failure; the default throws Failure.
    void setFailureHandler(FailureHandler handler);

protected:
    int showMessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> showInputBox(const InputBoxRequest& request) override;
    QString showOpenFile(const FileDialogRequest& request) override;
    QString showSaveFile(const FileDialogRequest& request) override;
    QString showFolder(const FolderRequest& request) override;
    std::optional<std::int32_t> showColour(std::int32_t initial) override;

private:
    // Takes the next expectation when it fits the prompt; otherwise describes the problem and
    // returns nullopt (the prompt then gets the answer of a user who cancels).
    std::optional<Expectation> take(RecordedPrompt& prompt, QString& problem);
    // Records the prompt, then reports the problem if there is one.
    void record(const RecordedPrompt& prompt, const QString& problem);
    QString fileDialog(PromptKind kind, const FileDialogRequest& request);
    void fail(const QString& message);

    std::deque<Expectation> m_queue;
    std::vector<RecordedPrompt> m_recorded;
    FailureHandler m_onFailure;
};

} // namespace qb::ui

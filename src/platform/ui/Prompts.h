#pragma once
// The one way the system asks the user something: message boxes, input boxes, file, folder and
// colour dialogs. The program installs the Qt dialogs; tests install a scripted responder.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qb::ui {

// Message-box style flags and answers, with VB's numbers, so that callers read as the system's
// own code does: prompts().msgBox(text, vbYesNo | vbQuestion, title) == vbYes.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;

constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

constexpr int vbApplicationModal = 0;
constexpr int vbSystemModal = 4096;

constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The common dialog's file flags that the system sets.
constexpr int cdlOFNOverwritePrompt = 2;
constexpr int cdlOFNHideReadOnly = 4;
constexpr int cdlOFNPathMustExist = 2048;
constexpr int cdlOFNFileMustExist = 4096;

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };

// A message box's style as decoded from VB's flags.
struct MessageBoxStyle {
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 0;          // 0-based position among the buttons

    // Raises error 5 (invalid procedure call) for a button or icon code VB does not know. A default
    // button past the last one falls back to the first, as Windows does.
    static MessageBoxStyle decode(int flags);

    // The answers of the buttons, left to right (vbYes, vbNo, ...).
    std::vector<int> answers() const;
    int defaultAnswer() const { return answers().at(static_cast<std::size_t>(defaultButton)); }
    // The answer when the box is closed or Escape is pressed; nullopt where Windows allows neither.
    std::optional<int> escapeAnswer() const;
};

struct MessageBoxRequest {
    QString text;
    QString title;                  // never empty: the application title when none was given
    MessageBoxStyle style;
};

struct InputBoxRequest {
    QString prompt;
    QString title;                  // never empty, as above
    QString defaultText;
    bool hidden = false;            // the typed text is not shown (a password)
};

struct FileDialogRequest {
    QString title;                  // empty: the dialog's own ("Open", "Save As")
    QString filter;                 // VB's form: "Access Files (*.mdb)|*.mdb|All Files (*.*)|*.*"
    int filterIndex = 1;            // 1-based entry of the filter shown first
    QString initialFolder;
    QString fileName;               // proposed name
    int flags = 0;                  // cdlOFN... flags
};

struct FolderRequest {
    QString title;                  // the text shown above the folder tree
    QString initialFolder;          // empty: the desktop
};

// One entry of a VB filter: the description as shown, the patterns it stands for.
struct FileFilter {
    QString description;
    QStringList patterns;
};

// Splits VB's "description|patterns|description|patterns" filter. Patterns are separated by ';'
// and trimmed; a trailing description without patterns is dropped.
std::vector<FileFilter> parseVbFilter(const QString& filter);

// Qt's name filters for a VB filter. Windows matches patterns without regard to case and "*.*"
// matches every file, dotted or not; the patterns are rewritten so that Qt does the same. The
// description stays as given, in front of the patterns in brackets, so that Qt's "hide name filter
// details" shows exactly the description.
QStringList qtNameFilters(const QString& vbFilter);

class PromptService {
public:
    virtual ~PromptService() = default;

    // MsgBox: returns the answer (vbOK ... vbNo). An empty title gives the application title.
    int msgBox(const QString& text, int flags = vbOKOnly, const QString& title = QString());
    // InputBox: returns the text typed, or the empty text when cancelled.
    QString inputBox(const QString& prompt, const QString& title = QString(),
                     const QString& defaultText = QString());
    // As inputBox, but nullopt when cancelled, where Cancel and an empty OK mean different things.
    std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title = QString(),
                                            const QString& defaultText = QString());
    // As inputBox, but what is typed is not shown.
    QString hiddenInputBox(const QString& prompt, const QString& title = QString());
    // The chosen file's full path, or the empty text when cancelled.
    QString openFile(const FileDialogRequest& request);
    QString saveFile(const FileDialogRequest& request);
    // The chosen folder, or the empty text when cancelled.
    QString browseFolder(const FolderRequest& request);
    // A VB colour number (BGR: red in the low byte), or nullopt when cancelled.
    std::optional<std::int32_t> chooseColour(std::int32_t initial = 0);

protected:
    virtual int showMessageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<QString> showInputBox(const InputBoxRequest& request) = 0;
    virtual QString showOpenFile(const FileDialogRequest& request) = 0;
    virtual QString showSaveFile(const FileDialogRequest& request) = 0;
    virtual QString showFolder(const FolderRequest& request) = 0;
    virtual std::optional<std::int32_t> showColour(std::int32_t initial) = 0;
};

// The installed service. Until one is installed, every prompt raises an error, so that a prompt
// nobody can answer is never passed over silently.
PromptService& prompts();
void setPrompts(std::shared_ptr<PromptService> service);

// The title of a prompt that has none of its own: "Quellbay", or "Dbpatch" in the update tool.
const QString& applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace qb::ui

#include "platform/ui/Prompts.h"

#include "platform/system/Globals.h"
#include "platform/types/Error.h"

#include <stdexcept>

namespace qb::ui {

MessageBoxStyle MessageBoxStyle::decode(int flags)
{
    MessageBoxStyle style;
    switch (flags & 0x7) {
    case vbOKOnly: style.buttons = Buttons::OK; break;
    case vbOKCancel: style.buttons = Buttons::OKCancel; break;
    case vbAbortRetryIgnore: style.buttons = Buttons::AbortRetryIgnore; break;
    case vbYesNoCancel: style.buttons = Buttons::YesNoCancel; break;
    case vbYesNo: style.buttons = Buttons::YesNo; break;
    case vbRetryCancel: style.buttons = Buttons::RetryCancel; break;
    default: throw Error::invalidProcedureCall(QStringLiteral("MsgBox"));
    }
    switch (flags & 0x70) {
    case 0: style.icon = Icon::None; break;
    case vbCritical: style.icon = Icon::Critical; break;
    case vbQuestion: style.icon = Icon::Question; break;
    case vbExclamation: style.icon = Icon::Exclamation; break;
    case vbInformation: style.icon = Icon::Information; break;
    default: throw Error::invalidProcedureCall(QStringLiteral("MsgBox"));
    }
    const int wanted = (flags & 0xF00) >> 8;
    style.defaultButton = wanted < static_cast<int>(style.answers().size()) ? wanted : 0;
    return style;
}

std::vector<int> MessageBoxStyle::answers() const
{
    switch (buttons) {
    case Buttons::OK: return {vbOK};
    case Buttons::OKCancel: return {vbOK, vbCancel};
    case Buttons::AbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case Buttons::YesNoCancel: return {vbYes, vbNo, vbCancel};
    case Buttons::YesNo: return {vbYes, vbNo};
    case Buttons::RetryCancel: return {vbRetry, vbCancel};
    }
    return {vbOK};
}

std::optional<int> MessageBoxStyle::escapeAnswer() const
{
    switch (buttons) {
    case Buttons::OK: return vbOK;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return vbCancel;
    case Buttons::AbortRetryIgnore:
    case Buttons::YesNo: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<FileFilter> parseVbFilter(const QString& filter)
{
    std::vector<FileFilter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = parts[i].trimmed();
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty())
                entry.patterns << pattern;
        }
        result.push_back(entry);
    }
    return result;
}

namespace {

// "*.mdb" -> "*.[mM][dD][bB]"; "*.*" -> "*". Characters outside Qt's filter alphabet are dropped
// so that Qt still finds the pattern part of the filter.
QString qtPattern(const QString& vbPattern)
{
    if (vbPattern == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (QChar c : vbPattern) {
        if (c.unicode() >= 128)
            continue;
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower != upper) {
            out += QLatin1Char('[');
            out += lower;
            out += upper;
            out += QLatin1Char(']');
        } else if (c.isLetterOrNumber() || QStringLiteral("_.*?-#@{}!$%&=^~").contains(c)) {
            out += c;
        }
    }
    return out;
}

} // namespace

QStringList qtNameFilters(const QString& vbFilter)
{
    QStringList result;
    for (const FileFilter& entry : parseVbFilter(vbFilter)) {
        QStringList patterns;
        for (const QString& p : entry.patterns) {
            const QString q = qtPattern(p);
            if (!q.isEmpty())
                patterns << q;
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        result << entry.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

namespace {

QString titleOrApplication(const QString& title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

// Stands in until the program or a test installs a service.
class NoPrompts final : public PromptService {
protected:
    int showMessageBox(const MessageBoxRequest& r) override { refuse(r.text); }
    std::optional<QString> showInputBox(const InputBoxRequest& r) override { refuse(r.prompt); }
    QString showOpenFile(const FileDialogRequest& r) override { refuse(r.title); }
    QString showSaveFile(const FileDialogRequest& r) override { refuse(r.title); }
    QString showFolder(const FolderRequest& r) override { refuse(r.title); }
    std::optional<std::int32_t> showColour(std::int32_t) override { refuse(QString()); }

private:
    [[noreturn]] static void refuse(const QString& what)
    {
        throw std::logic_error("no prompt service is installed to ask: " + what.toStdString());
    }
};

struct State {
    std::shared_ptr<PromptService> service;
    QString title = QStringLiteral("Quellbay");
};

State& state()
{
    static State s;
    return s;
}

const globals::ResetRegistrar reset([] { state() = State(); });

} // namespace

int PromptService::msgBox(const QString& text, int flags, const QString& title)
{
    MessageBoxRequest request{text, titleOrApplication(title), MessageBoxStyle::decode(flags)};
    return showMessageBox(request);
}

QString PromptService::inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    InputBoxRequest request{prompt, titleOrApplication(title), defaultText};
    return showInputBox(request).value_or(QString());
}

std::optional<QString> PromptService::inputBoxOrCancel(const QString& prompt, const QString& title,
                                                       const QString& defaultText)
{
    return showInputBox(InputBoxRequest{prompt, titleOrApplication(title), defaultText});
}

QString PromptService::hiddenInputBox(const QString& prompt, const QString& title)
{
    InputBoxRequest request{prompt, titleOrApplication(title), QString(), true};
    return showInputBox(request).value_or(QString());
}

QString PromptService::openFile(const FileDialogRequest& request) { return showOpenFile(request); }

QString PromptService::saveFile(const FileDialogRequest& request) { return showSaveFile(request); }

QString PromptService::browseFolder(const FolderRequest& request) { return showFolder(request); }

std::optional<std::int32_t> PromptService::chooseColour(std::int32_t initial)
{
    return showColour(initial);
}

PromptService& prompts()
{
    State& s = state();
    if (!s.service)
        s.service = std::make_shared<NoPrompts>();
    return *s.service;
}

void setPrompts(std::shared_ptr<PromptService> service) { state().service = std::move(service); }

const QString& applicationTitle() { return state().title; }

void setApplicationTitle(const QString& title) { state().title = title; }

} // namespace qb::ui

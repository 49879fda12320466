#pragma once
// A prompt service for tests that swap disks: every prompt goes to the test's scripted responder,
// and after each message box the test may act on the answer (put the next disk in the drive).

#include "platform/ui/Prompts.h"
#include "support/ScriptedPromptsFixture.h"

#include <functional>
#include <memory>

namespace qb::test {

class DiskChangerPrompts : public ui::PromptService {
public:
    std::function<void(const QString& text, int answer)> afterMessage;

    // Installs a new one in front of the scripted responder and returns it.
    static std::shared_ptr<DiskChangerPrompts> install()
    {
        auto p = std::make_shared<DiskChangerPrompts>();
        ui::setPrompts(p);
        return p;
    }

protected:
    int showMessageBox(const ui::MessageBoxRequest& r) override
    {
        static const int icons[] = {0, ui::vbCritical, ui::vbQuestion, ui::vbExclamation, ui::vbInformation};
        const int flags = static_cast<int>(r.style.buttons) + icons[static_cast<int>(r.style.icon)] + r.style.defaultButton * 256;
        const int answer = prompts().msgBox(r.text, flags, r.title);
        if (afterMessage)
            afterMessage(r.text, answer);
        return answer;
    }
    std::optional<QString> showInputBox(const ui::InputBoxRequest& r) override
    {
        return prompts().inputBox(r.prompt, r.title, r.defaultText);
    }
    QString showOpenFile(const ui::FileDialogRequest& r) override { return prompts().openFile(r); }
    QString showSaveFile(const ui::FileDialogRequest& r) override { return prompts().saveFile(r); }
    QString showFolder(const ui::FolderRequest& r) override { return prompts().browseFolder(r); }
    std::optional<std::int32_t> showColour(std::int32_t initial) override { return prompts().chooseColour(initial); }
};

} // namespace qb::test

#pragma once
// The company's reminder settings: per reminder a switch and a lead time, saved on Accept.

#include "workorders/ReminderSettingsState.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsReminderParameter;

class frmSetupReminders : public QDialog {
    Q_OBJECT
public:
    // Loads the window: reads the settings and shows them.
    explicit frmSetupReminders(QWidget* parent = nullptr);
    ~frmSetupReminders() override;

    void chkWarnFor_Click(ReminderBlock block);
    void btnAccept_Click();
    void btnCancel_Click();
    // A close from the control menu or the close box (mode 0) is cancelled and the window hidden;
    // the caller's unload proceeds.
    void Form_QueryUnload(bool& cancel, int unloadMode);

    // By block, in the order of ReminderBlock.
    std::array<QFrame*, ReminderBlockCount> frames{};
    std::array<QCheckBox*, ReminderBlockCount> chkWarnFor{};
    std::array<QLabel*, ReminderBlockCount> lblWarnFor{};
    std::array<QLabel*, ReminderBlockCount> lblRemindMe{};
    std::array<TextBox*, ReminderBlockCount> txtLeadTime{};
    std::array<QLabel*, ReminderBlockCount> lblPriorTo{};
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EnableBlock(ReminderBlock block);
    // Leaving a lead-time box: false, after telling the user, when its text is refused.
    bool CheckLeadTime(ReminderBlock block);

    std::unique_ptr<clsReminderParameter> m_settings;
    // The box whose refusal was told last and not typed in since: Accept does not tell it twice.
    TextBox* m_refused = nullptr;
};

// Loads, shows modally and unloads the window, as the booking chart's Setup menu does.
void ShowSetupReminders();

} // namespace qb

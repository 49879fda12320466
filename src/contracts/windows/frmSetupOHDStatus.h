#pragma once
// The list of the company's off-hire day statuses: id and text, added and edited through the
// status dialog, deleted while nothing holds them. Opened from the booking chart's Edit menu.

#include "contracts/collOHDStatus.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class ListView;

class frmSetupOHDStatus : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the columns, the statuses and the list.
    explicit frmSetupOHDStatus(QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    ListView* List() const { return lvOHDStatus; }
    const collOHDStatus& Statuses() const { return *m_statuses; }

private:
    void Form_Load();
    void ReadStatuses();
    void FillList();
    void OpenEditor(const collOHDStatus::Member& status);

    ListView* lvOHDStatus = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    std::unique_ptr<collOHDStatus> m_statuses;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupOHDStatus(QWidget* parent = nullptr);
// Puts the window behind the booking chart's "Off-Hire Day Statuses" entry.
void InstallOHDStatusWindows();

} // namespace qb

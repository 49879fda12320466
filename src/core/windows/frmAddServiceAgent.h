#pragma once
// Adds or edits one service agent of the hygiene servicing (code, name, active). The list window
// hands over the record, shows the dialog modally and reads the outcome from the record: still
// new means not saved.

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;
class clsServiceAgent;

class frmAddServiceAgent : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the record: add mode for a new record, edit mode otherwise.
    explicit frmAddServiceAgent(std::shared_ptr<clsServiceAgent> ServiceAgent, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsServiceAgent> ServiceAgent;

private:
    bool m_add = false;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentName = nullptr;
    QCheckBox* chkActive = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb

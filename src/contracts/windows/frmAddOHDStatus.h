#pragma once
// Adds or edits one off-hire day status. The list window hands over the status, shows the
// dialog modally and reads the outcome from the status: Accept has stored it, Cancel restored it.

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;
class clsOHDStatus;

class frmAddOHDStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmAddOHDStatus(std::shared_ptr<clsOHDStatus> OHDStatus, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsOHDStatus> OHDStatus;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_add = false;
    TextBox* txtOHDSID = nullptr;
    TextBox* txtOHDStatus = nullptr;
    QCheckBox* chkAutoAddOHD = nullptr;
    QCheckBox* chkBlock = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb

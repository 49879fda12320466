#pragma once
// The confirmation sheet of the hire items on a customer's site: a branch, a customer and one of
// its sites; Accept writes the sheet and the window stays open.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class frmReportRentalBySite : public QDialog {
    Q_OBJECT
public:
    explicit frmReportRentalBySite(QWidget* parent = nullptr);

    void Form_Load();
    void cboBranch_Click();
    void btnFrom_Click();
    // Puts the chosen customer in and offers its sites, the first chosen.
    void setCustomer(const QString& code, const QString& name);
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QLabel* shapeBranch = nullptr;
    QLabel* lblFromPerson = nullptr;
    QLineEdit* txtFrom = nullptr;
    QPushButton* btnFrom = nullptr;
    QLabel* lblFromDesc = nullptr;
    QGroupBox* frameSite = nullptr;
    QLabel* lblCustomerSiteH = nullptr;
    QComboBox* cboSite = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::int32_t m_branchId = 0;
    QString m_customerName;
};

} // namespace qb

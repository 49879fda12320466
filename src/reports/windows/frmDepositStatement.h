#pragma once
// "Deposit Statement": the deposits of a customer range raised in a period, as a page in the
// browser; optionally in the raised form.

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class frmDepositStatement : public QDialog {
    Q_OBJECT
public:
    explicit frmDepositStatement(QWidget* parent = nullptr);

    void Form_Load();
    void btnCustomer_Click(int index);
    void btnAccept_Click();
    void btnClose_Click();

    QLabel* lblSearch = nullptr;
    QComboBox* cboSearch = nullptr;
    QGroupBox* fraCustomer = nullptr;
    std::array<QLabel*, 2> lblCustomer{};
    std::array<QLineEdit*, 2> txtCustomer{};
    std::array<QPushButton*, 2> btnCustomer{};
    std::array<QLabel*, 2> lblCustomerDesc{};
    QGroupBox* fraMonth = nullptr;
    QLabel* lblDateFrom = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QLabel* lbDatelTo = nullptr;
    QDateEdit* dtpTo = nullptr;
    QCheckBox* chkDepositRaised = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace qb

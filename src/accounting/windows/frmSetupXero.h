#pragma once
// The Xero set-up window: the Xero cache database's connection, the API client id and the
// organisation the workstation works with and, once the workstation is on Xero, the accounts the
// shift posting uses. Its rules and stored values live in XeroSetupAccept.

#include "accounting/XeroSetupAccept.h"

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qb {

class TextBox;

class frmSetupXero : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupXero(QWidget* parent = nullptr);

    void Form_Load();
    void EnableXeroControls(bool enabled);
    void cmdAccept_Click();
    void cmdCancel_Click();
    // The organisations listed again from the settings typed.
    void LoadXeroOrganisations();

    XeroSetupState& State() { return m_state; }

    QTabWidget* tabMain = nullptr;
    TextBox* txtXeroAPIClientID = nullptr;
    QComboBox* cboTenants = nullptr;
    QCheckBox* chkInterfaceEnabled = nullptr;
    TextBox* txtSQLServer = nullptr;
    TextBox* txtSQLUser = nullptr;
    TextBox* txtSQLPass = nullptr;
    QCheckBox* chkShowPass = nullptr;
    TextBox* txtCacheDBName = nullptr;
    QComboBox* cboCustInvDate = nullptr;
    QComboBox* cboCustInvOrderNum = nullptr;
    TextBox* txtDepControlAcc = nullptr;
    QPushButton* btnSearchDepControl = nullptr;
    TextBox* txtDepBankAccount = nullptr;
    QPushButton* btnSearchDepBank = nullptr;
    TextBox* txtDepRefundAcc = nullptr;
    QPushButton* btnDepSearchRefAcc = nullptr;
    QSpinBox* txtDepForfeitPerc = nullptr;  // with its up-down control updForfPerc
    TextBox* txtPOSCashCust = nullptr;
    QPushButton* btnSearchPOSCustAcc = nullptr;
    TextBox* txtRecBankAccount = nullptr;
    QPushButton* btnRecBankAccount = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept() override;
    void showValues();
    void showOrganisations();
    void readBoxes();
    // A General field typed: the settings take it and the organisations listed are dropped.
    void generalChanged(QString clsXeroSettings::*member, const QString& text);

    XeroSetupState m_state;
    bool m_showing = false;
};


} // namespace qb

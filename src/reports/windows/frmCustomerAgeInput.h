#pragma once
// "Customer Outstanding Balances": a range of customer codes, a billing interval and where the
// report goes; Accept shows or prints the balances for the current month. The window stays for
// another run until Close.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace qb {

class TextBox;

class frmCustomerAgeInput : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomerAgeInput(QWidget* parent = nullptr);

    // Presets read by the load.
    void setCustomerFrom(const QString& code) { m_customerFrom = code; }
    void setCustomerTo(const QString& code) { m_customerTo = code; }
    void setBillingInterval(std::int16_t value) { m_billingInterval = value; }
    void setCustomerDescription(const QString& name);

    void Form_Load();
    void btnAccept_Click();
    void btnClose_Click();
    void btnFrom_Click();
    void btnTo_Click();
    void GenerateAcceptClick() { btnAccept_Click(); }
    void CallAcceptClick();

    // The value the report takes for the chosen list entry.
    std::int16_t ChosenBillingInterval() const;

    QLabel* Label1 = nullptr;
    QGroupBox* fraFromTo = nullptr;
    QLabel* lblFromPerson = nullptr;
    TextBox* txtFrom = nullptr;
    QToolButton* btnFrom = nullptr;
    QLabel* lblFromDesc = nullptr;
    QLabel* lblToPerson = nullptr;
    TextBox* txtTo = nullptr;
    QToolButton* btnTo = nullptr;
    QLabel* lblToDesc = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* frameAccountCust = nullptr;
    QLabel* lblBillingInterval = nullptr;
    QComboBox* cboBillingInteval = nullptr;
    QCheckBox* chkZeroBalance = nullptr;
    QGroupBox* frameReportPrint = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* statusBar = nullptr;
    QGroupBox* fraMonth = nullptr;
    QComboBox* cboMonthFrom = nullptr;
    QComboBox* cboYearFrom = nullptr;
    QComboBox* cboMonthTo = nullptr;
    QComboBox* cboYearTo = nullptr;
    QGroupBox* fraDate = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;

private:
    void pickCustomer(TextBox* box, QLabel* name);

    QString m_customerFrom;
    QString m_customerTo;
    std::int16_t m_billingInterval = 100;
};

// Shows the window modally for one sitting.
void ShowCustomerAgeInput();

} // namespace qb

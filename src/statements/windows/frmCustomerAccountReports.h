#pragma once
// The windows of the two customer account reports: a billing interval (credit limit only), the
// report printer and Accept, which works the rows out and prints or shows the report. The window
// stays open for another run.

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class crCustomerAccountReport;
struct CustomerAccountRow;

class CustomerAccountReportWindow : public QDialog {
    Q_OBJECT
public:
    // Runs what Accept runs.
    void GenerateAcceptClick();
    void btnAccept_Click();
    void btnClose_Click();
    void FillPrinterList();
    void FillBillingIntervals();

    QGroupBox *frameAccountCust, *frameReportPrint;
    QLabel *lblBillingInterval, *lblReportPrint, *lblProcessing;
    QComboBox *cboBillingInteval, *cboReportPrinter;
    QPushButton *btnAccept, *btnClose;

protected:
    CustomerAccountReportWindow(QWidget* parent, const QString& name, const QString& caption);
    virtual void BuildReport() = 0;
    // Prints or shows the rows; "No results found." when there are none.
    void reportRows(crCustomerAccountReport& report, const std::vector<CustomerAccountRow>& rows, bool withItem);

private:
    void endBusy();
    bool m_busy = false;
};

class frmCustomerCreditLimit : public CustomerAccountReportWindow {
    Q_OBJECT
public:
    explicit frmCustomerCreditLimit(QWidget* parent = nullptr);
    void BuildCreditLimitReport();

protected:
    void BuildReport() override { BuildCreditLimitReport(); }
};

class frmCustomerOnRentDue : public CustomerAccountReportWindow {
    Q_OBJECT
public:
    explicit frmCustomerOnRentDue(QWidget* parent = nullptr);
    void BuildOnRentDueReport();

protected:
    void BuildReport() override { BuildOnRentDueReport(); }
};

} // namespace qb

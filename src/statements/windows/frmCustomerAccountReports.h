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
    virtual std::vector<CustomerAccountRow> BuildRows() = 0;
    virtual void PrintReport(const std::vector<CustomerAccountRow>& rows) = 0;
    void printRows(crCustomerAccountReport& report, const std::vector<CustomerAccountRow>& rows, bool withItem);
};

class frmCustomerCreditLimit : public CustomerAccountReportWindow {
    Q_OBJECT
public:
    explicit frmCustomerCreditLimit(QWidget* parent = nullptr);
    // The rows worked out and the report printed or shown, as Accept does.
    void BuildCreditLimitReport();

protected:
    std::vector<CustomerAccountRow> BuildRows() override;
    void PrintReport(const std::vector<CustomerAccountRow>& rows) override;
};

class frmCustomerOnRentDue : public CustomerAccountReportWindow {
    Q_OBJECT
public:
    explicit frmCustomerOnRentDue(QWidget* parent = nullptr);
    void BuildOnRentDueReport();

protected:
    std::vector<CustomerAccountRow> BuildRows() override;
    void PrintReport(const std::vector<CustomerAccountRow>& rows) override;
};

} // namespace qb

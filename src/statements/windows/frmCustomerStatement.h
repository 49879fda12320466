#pragma once
// The customer statement window: a customer code range, an optional billing interval, whole
// months from..to and a report printer; Accept prints or shows each customer's statement, Email
// sends them as PDF files through the e-mail sender. The window stays open for another run.

#include "statements/StatementSelection.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
struct StatementEmailSettings;

class frmCustomerStatement : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomerStatement(QWidget* parent = nullptr);

    void GenerateAcceptClick();
    // Accept, then the window is unloaded.
    void CallAcceptClick();
    // The preset, read once by Form_Load; a non-empty CustomerFrom presets the window.
    QString CustomerFrom;
    QString CustomerTo;
    std::int16_t BillingInterval = 0;
    // Both description labels at once.
    void setCustomerDescription(const QString& value);

    void Form_Load();
    void FillReportPrinters();
    void btnAccept_Click();
    void btnEmail_Click();
    void btnClose_Click();
    void btnFrom_Click();
    void btnTo_Click();
    void chkIncludeInvoice_Click();
    // Any of the four month and year lists.
    void cboPeriod_Click();

    // The e-mail setup for statements: shows it (with "Statement Only" when invoices are not
    // included) and gives the settings; false when the user did not confirm. The Email button
    // shows once it is installed.
    static std::function<bool(QWidget*, bool statementOnly, StatementEmailSettings&)>& EmailSetupOpener();

    // The window's choices as the runs take them.
    StatementOptions Options() const;

    TextBox *txtFrom, *txtTo;
    QLabel *lblFromPerson, *lblFromDesc, *lblToPerson, *lblToDesc, *Label2, *lblBillingInterval;
    QLabel *lblFrom, *lblTo, *lblReportPrint, *lblProcessing, *Label1;
    QPushButton *btnFrom, *btnTo, *btnAccept, *btnClose, *btnEmail;
    QComboBox *cboBillingInteval, *cboMonthFrom, *cboYearFrom, *cboMonthTo, *cboYearTo, *cboReportPrinter;
    QCheckBox *chkZeroBalance, *chkDisplayOrderNumber, *chkIncludeInvoice;

private:
    // Checks the codes (filling To from From); false after "Please select a ...".
    bool codesGiven();
    void setBusy(bool busy);
    void runGuarded(const QString& routine, const std::function<void()>& run);
    bool m_cursor = false;
};

// Shows the window modally with the preset (an empty From for none) and unloads it.
struct CustomerStatementPreset {
    QString From;
    QString To;
    std::int16_t BillingInterval = 0;
    QString Description;
};
void OpenCustomerStatement(QWidget* parent, const CustomerStatementPreset& preset);

} // namespace qb

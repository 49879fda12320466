#pragma once
// The bulk document windows: every invoice or credit note of a customer code range and whole
// months, printed one after the other (frmCustomerBulkInvoicing) or each written as a PDF file
// into one folder (frmCustomerBulkExport). Both share the selection controls and Accept's checks.

#include "documents/ContractInvoiceRun.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace qb {

class TextBox;

class BulkDocumentWindow : public QDialog {
    Q_OBJECT
public:
    // The presets, read once by Form_Load; a non-empty CustomerFrom presets the window.
    QString CustomerFrom;
    QString CustomerTo;
    std::int16_t BillingInterval = 0;
    void setCustomerDescription(const QString& value);

    void GenerateAcceptClick() { btnAccept_Click(); }
    // Accept, then the window is unloaded.
    void CallAcceptClick();

    virtual void Form_Load();
    void btnAccept_Click();
    void btnClose_Click() { close(); }
    void btnFrom_Click();
    void btnTo_Click();
    void LoadSortOrders();

    // The window's choices as the runs take them.
    BulkDocumentChoices Choices() const;

    TextBox *txtFrom, *txtTo;
    QLabel *lblFromPerson, *lblFromDesc, *lblToPerson, *lblToDesc, *Label2, *lblBillingInterval, *lblSort;
    QLabel *lblFrom, *lblTo, *lblProcessing;
    QPushButton *btnFrom, *btnTo, *btnAccept, *btnClose;
    QComboBox *cboMonthFrom, *cboYearFrom, *cboMonthTo, *cboYearTo, *cboBillingInteval, *cboSort;
    QGroupBox *fraFromTo, *fraMonth, *frameAccountCust, *frameLocation, *frameDocumentType, *frameReportPrint;
    QRadioButton *radContract, *radPOS, *radInvoice, *radCreditNote;

protected:
    BulkDocumentWindow(const QString& name, QWidget* parent);
    // After the document kinds: the window's own kinds and its printer or folder frame.
    void finishLayout();

    // The run of the chosen kind; its result is listed after "Process Completed....".
    virtual BulkRunResult Run(const BulkDocumentChoices& choices) = 0;
    // After the checks, before the run; false ends Accept.
    virtual bool BeforeRun() { return true; }
    virtual void AfterRun() {}
    virtual void SetIdle(bool idle);

    QVBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_kinds = nullptr;
    bool m_running = false;

private:
    void ShowMonthPeriod();
    bool m_cursor = false;
};

class frmCustomerBulkInvoicing : public BulkDocumentWindow {
    Q_OBJECT
public:
    explicit frmCustomerBulkInvoicing(QWidget* parent = nullptr);

    void Form_Load() override;
    void LoadReportPrinters();
    void LoadPOSPrinters();

    QRadioButton *radPOSWO, *radWO;
    QLabel *lblPOSPrint, *lblReportPrint;
    QComboBox *cboPOSPrinter, *cboReportPrinter;

protected:
    BulkRunResult Run(const BulkDocumentChoices& choices) override;
};

class frmCustomerBulkExport : public BulkDocumentWindow {
    Q_OBJECT
public:
    explicit frmCustomerBulkExport(QWidget* parent = nullptr);

    void Form_Load() override;
    void txtExportPath_Change();
    void btnBrowsePath_Click();

    QLabel* lblExportPath;
    TextBox* txtExportPath;
    QPushButton* btnBrowsePath;

    // How the finished folder is shown; the default opens it with the desktop's file browser.
    static std::function<void(const QString&)>& FolderOpener();

protected:
    BulkRunResult Run(const BulkDocumentChoices& choices) override;
    bool BeforeRun() override;
    void AfterRun() override;
    void SetIdle(bool idle) override;
};

void OpenCustomerBulkInvoicing(QWidget* parent);
void OpenCustomerBulkExport(QWidget* parent);

} // namespace qb

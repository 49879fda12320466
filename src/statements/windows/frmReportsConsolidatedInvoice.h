#pragma once
// The monthly consolidated invoice (one workbook per customer of a range) and the monthly usage
// by category (one workbook for the range), saved in an export folder.

#include <QDialog>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qb {

class TextBox;
class ConsolidatedInvoiceReads;
struct ReportMonth;

class frmReportsConsolidatedInvoice : public QDialog {
    Q_OBJECT
public:
    explicit frmReportsConsolidatedInvoice(QWidget* parent = nullptr);
    ~frmReportsConsolidatedInvoice() override;

    // 1 the usage by category, any other value the consolidated invoice.
    void setReportType(std::int32_t value);
    std::int32_t ReportType() const { return m_reportType; }

    void Form_Load();
    void btnBrowse_Click();
    void btnSearchCustFrom_Click();
    void btnSearchCustTo_Click();
    void btnExport_Click();
    void txtExportPath_Change();
    void txtYear_Change();
    QString BrowseForFolder();
    void RunConsolidatedInvoices();
    void WriteConsolidatedInvoice(const QString& customerCode);
    void WriteUsageByCategory();

    QGroupBox *frameCustomer, *frameDate, *frameExport, *frameExportPath;
    TextBox *txtCustFrom, *txtCustTo, *txtYear, *txtExportPath;
    QPushButton *btnSearchCustFrom, *btnSearchCustTo, *btnBrowse, *btnExport;
    QLabel *lblCustFromH, *lblCustToH, *lblCustFromDesc, *lblCustToDesc, *lblNote, *lblMonthH, *lblYearH,
        *lblExportPath, *lblProgress;
    QComboBox* cboMonth;
    QSpinBox* UpDownYear;
    QRadioButton *radQtyBilled, *radQtyTotal;
    QCheckBox* chkOpenFolder;
    QProgressBar* ProgressBar1;

private:
    ReportMonth month() const;
    void showFailure(const QString& message);

    std::int32_t m_reportType = 0;
    bool m_cancel = false;
    // The run's reads while a run of consolidated invoices goes on.
    std::unique_ptr<ConsolidatedInvoiceReads> m_reads;
};

} // namespace qb

#pragma once
// The report selection window: one window that asks for the parameters of many reports. The
// caller sets ReportType before the window loads; loading arranges the window for that report
// (ReportSelectionLayout). Accept checks the code range the report needs and runs it; the window
// stays open for another run unless the report closes it.
//
// The program has one shared window (ReportHistory()); its own values (ReportHistoryShared())
// outlive the window, except JournalId, which goes back to 0 whenever the window unloads.

#include "platform/types/DateTime.h"
#include "reports/ReportSelectionLayout.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace qb {

class ReportDesigner;
class TextBox;
class collCustomers;

struct ReportHistoryValues {
    std::int16_t ReportType = 0;
    std::int32_t JournalId = 0;   // journal ids are 32-bit numbers
    DateTime dateFrom;
    DateTime dateTo;
    QString Category;
    QString Branch;
    QString ItemCode;
};
ReportHistoryValues& ReportHistoryShared();

class frmReportHistory;
// The report runs built with other reports, by procedure name ("WriteReceiptHistoryReport",
// "WriteJournalProcessingStatement", "WriteInvoiceListReport", "WriteContractListReport",
// "WriteContractEscalationsReport", "GenerateItemRangeReport", "RunReconciliationStatement",
// "GenerateMaintenanceDueReport", "WriteContractReconciliationReport"). A run not registered
// is a report not installed.
std::map<QString, std::function<void(frmReportHistory&)>>& ReportHistoryRuns();

class frmReportHistory : public QDialog {
    Q_OBJECT
public:
    // Loads at once, arranged for the shared ReportType.
    explicit frmReportHistory(QWidget* parent = nullptr);
    ~frmReportHistory() override;

    // The shared values, through the window.
    std::int16_t ReportType() const { return ReportHistoryShared().ReportType; }
    void setReportType(std::int16_t type) { ReportHistoryShared().ReportType = type; }
    std::int32_t JournalId() const { return ReportHistoryShared().JournalId; }
    void setJournalId(std::int32_t id) { ReportHistoryShared().JournalId = id; }
    const QString& ItemCode() const { return ReportHistoryShared().ItemCode; }
    void setItemCode(const QString& code) { ReportHistoryShared().ItemCode = code; }
    const DateTime& dateFrom() const { return ReportHistoryShared().dateFrom; }
    const DateTime& dateTo() const { return ReportHistoryShared().dateTo; }
    const QString& Category() const { return ReportHistoryShared().Category; }
    const QString& Branch() const { return ReportHistoryShared().Branch; }

    // The customer code into the box and the customer's name beside it.
    void setCustomerFrom(const QString& code);
    void setCustomerTo(const QString& code);

    void GenerateAcceptClick() { btnAccept_Click(); }
    // Accept, then the window unloads.
    void CallAcceptClick();
    void GenerateMaintenanceDueReport();

    // The arrangement in force since the window loaded.
    const ReportSelectionLayout& Arrangement() const { return m_layout; }

    void Form_Load();
    void btnAccept_Click();
    void btnClose_Click();
    void btnCustomer_Click();
    void btnFrom_Click();
    void btnTo_Click();
    void btnSelect_Click();
    void cboSort_Click();

    // The runs of this window's reports.
    void RunCustomerRangeReport();
    void RunSupplierRangeReport();
    void ShowCustomerAgingReport();
    void WriteDepositInterestStatement(const collCustomers& customers);
    void WriteCustomerUnallocatedFunds(const collCustomers& customers);

    // The first and last day of the chosen months.
    DateTime MonthFromDate() const;
    DateTime MonthToDate() const;

    QGroupBox* fraDate = nullptr;
    QLabel* lblDateFrom = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QLabel* lblDateTo = nullptr;
    QDateEdit* dtpTo = nullptr;
    QWidget* frameFilter = nullptr;
    QLabel* lblFilterH = nullptr;
    QComboBox* cboFilter = nullptr;

    QGroupBox* fraMonth = nullptr;
    QLabel* lblFrom = nullptr;
    QComboBox* cboMonthFrom = nullptr;
    QComboBox* cboYearFrom = nullptr;
    QLabel* lblTo = nullptr;
    QComboBox* cboMonthTo = nullptr;
    QComboBox* cboYearTo = nullptr;

    QGroupBox* fraSelectPerson = nullptr;
    QLabel* lblSelectPerson = nullptr;
    TextBox* txtPerson = nullptr;
    QPushButton* btnCustomer = nullptr;
    QLabel* lblPerson = nullptr;
    QLabel* lblInfo = nullptr;

    QGroupBox* fraSortOrder = nullptr;
    QLabel* lblSort = nullptr;
    std::array<QComboBox*, 2> cboSort{};
    QCheckBox* chkDetailed = nullptr;

    QGroupBox* fraSelect = nullptr;
    QLabel* lblSelect = nullptr;
    TextBox* txtSelect = nullptr;
    QPushButton* btnSelect = nullptr;
    QLabel* lblSelected = nullptr;
    QLabel* lblCode = nullptr;
    QLabel* Label1 = nullptr;

    QGroupBox* fraFromTo = nullptr;
    QLabel* lblFromPerson = nullptr;
    TextBox* txtFrom = nullptr;
    QPushButton* btnFrom = nullptr;
    QLabel* lblFromDesc = nullptr;
    QLabel* lblToPerson = nullptr;
    TextBox* txtTo = nullptr;
    QPushButton* btnTo = nullptr;
    QLabel* lblToDesc = nullptr;

    QGroupBox* frameAccountCust = nullptr;
    QLabel* lblBillingInterval = nullptr;
    QComboBox* cboBillingInteval = nullptr;
    QCheckBox* chkZeroBalance = nullptr;

    QGroupBox* frameReportPrint = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;

    QProgressBar* statusBar = nullptr;
    QLabel* lblProcessing = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void FillPrinterList();
    void FillBillingIntervals();
    void FillMonthLists();
    void FillYearLists();
    void ArrangeForReportType();
    void SetPeriodMode(PeriodMode mode);
    void SetCaptions();
    void FillSortLists();
    void FillFilterList();
    void pickRange(bool fromSide);
    void runReport();
    void runNamed(const QString& procedure);
    // A new designer with its properties set, or none (the user was told it is not installed).
    std::unique_ptr<ReportDesigner> designer(const QString& name);
    // Generates, then shows the report in the viewer when it has rows.
    void designerRun(ReportDesigner& d, const QString& generator, const QString& caption);
    void printRun(ReportDesigner& d, const QString& generator);
    void unload();

    QGroupBox* frameOf(ReportFrame frame) const;
    QVBoxLayout* m_frames = nullptr;
    ReportSelectionLayout m_layout;
    ReportWords m_words;
    bool m_loading = false;
};

// What a caller presets on the shared window before it runs a report.
struct ReportHistoryRequest {
    std::int16_t ReportType = 0;
    std::int32_t JournalId = 0;
    // The range; with CustomerNames the descriptions are the customers' names.
    QString From;
    QString To;
    QString FromDescription;
    QString ToDescription;
    bool CustomerNames = false;
    std::optional<int> Month;   // 0 for January: both month lists
    std::optional<int> Year;    // both year lists, when they hold it
    std::optional<bool> Detailed;
    QString ItemCode;           // for this run only
    // Shown modally; Accept run with the window kept for the caller to unload; Accept and unload.
    enum class Run { Show, Generate, Call };
    Run How = Run::Show;
};
// Loads the shared window for the request, runs it, and unloads it.
void OpenReportHistory(const ReportHistoryRequest& request);

// The program's one window, loaded on first use; unloading deletes it (its values stay).
frmReportHistory& ReportHistory();
bool ReportHistoryLoaded();
void UnloadReportHistory();

} // namespace qb

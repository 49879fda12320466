#pragma once
// Issuing the day's due visits to a service agent: one numbered batch, one numbered service
// instruction per site, the visits put on service, and the slip of each (printed or not).
//
// Numbers are not kept in a counter: the next is derived from the highest stored. So that two
// workstations never draw the same one, each slip's number is drawn in the write transaction
// that also stores it on the slip's visits; the slip is printed only after that commits.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

enum class WorkbenchDueView { BySite, ByItem, Reprint };

// One row of the due list as shown, its texts by column position.
struct DueRowValues {
    bool Checked = false;
    QStringList Texts;
};

// One row of the hidden process list the item view's run works through.
struct ProcessItemRow {
    QString ItemCode;
    QString SiteNumber;
    QString SiteDescription;
    QString ServiceType;
    std::int32_t BookingNumber = 0;
    QString DueDateText;
    QString DocumentNumber;  // written by the run
};

// One slip of the last run or re-print, as the route sheets list it.
struct PrintSiteRecord {
    QString SiteNumber;
    QString SiteName;
    std::int16_t ServiceCount = 0;
    std::int16_t Sequence = 0;
    QString GPS;
    QString DocumentNumber;
    QString BatchNumber;
    QString SiteAddress;
    QString CustomerName;
    QString SitePhone;
};

struct ServiceSlipLine {
    QString Code;
    QString Description;
    QString Type;
    QString Instructions;
    QString HygieneConsumables;
};

// What one printed slip shows besides the company header.
struct ServiceSlip {
    bool Reprint = false;
    std::vector<ServiceSlipLine> Lines;
    QStringList SiteAddress;  // four lines, all empty when the site has no address row
    QString ContractVolume;   // contract "/" volume of the slip's booking
    QString Customer;         // customer code " - " description
    QString StaffMember;
    QString DateText;
    QString TimeText;
    QString ServiceAgent;
    QString DocumentNumber;
};

struct ServiceInstructionRequest {
    std::vector<DueRowValues> DueRows;
    WorkbenchDueView View = WorkbenchDueView::BySite;
    QString Agent;
    std::int32_t BranchId = 0;
    QString Printer;
};

struct ServiceInstructionOutcome {
    QString Refusal;  // the run was refused before anything was written
    QString Failure;  // the run stopped part-way; what was issued before stays issued
    std::int32_t BatchNumber = 0;
    std::vector<PrintSiteRecord> PrintSites;
    std::vector<ProcessItemRow> ProcessList;
    QStringList UnsitedItems;  // item-view rows whose booking has no site: left due
};

// Prints one slip; may show it on screen and wait. Throws when the printer fails.
using ServiceSlipPrinter = std::function<void(const ServiceSlip&, const QString& printer)>;

// The highest batch number stored; 0 when none.
std::int32_t GetLastBatchNumber();
// The highest service-instruction number stored ("SI" and digits only); empty when none.
QString GetLastDocumentNumber();
// The next service-instruction number after the last stored.
QString NextServiceInstructionNumber();

// The checked rows of the item view's due list, in list order, with their bookings' sites. The
// caller says "No items found." for an empty list.
std::vector<ProcessItemRow> FillProcessList(const std::vector<DueRowValues>& dueRows);

// The consumables line of a slip: each consumable's abbreviation and a blank, in code order.
QString SlipConsumablesLine();

enum class HistorySearchMode { None, ByNumber, ByDueDate, ByBatch };

struct ServiceReprintRequest {
    std::vector<DueRowValues> Rows;  // the history rows of the last search, texts by column position
    HistorySearchMode Mode = HistorySearchMode::ByBatch;
    std::int32_t BranchId = 0;
    QString Printer;
};

struct ServiceReprintOutcome {
    QString Refusal;
    QString Failure;
    std::int32_t SlipsPrinted = 0;
    bool RouteSheet = false;  // the due-date and batch searches end with the route sheet of PrintSites
    std::vector<PrintSiteRecord> PrintSites;
};

ServiceInstructionOutcome PrintServiceInstructions(const ServiceInstructionRequest& request,
                                                   const ServiceSlipPrinter& printSlip);
ServiceInstructionOutcome IssueServiceInstructions(const ServiceInstructionRequest& request);

// Prints again the slips of the ticked history rows: one per run of ticked rows of one number,
// listing every row of that number, site and branch. Nothing is written.
ServiceReprintOutcome ServiceInstructionReprint(const ServiceReprintRequest& request,
                                               const ServiceSlipPrinter& printSlip);

} // namespace qb

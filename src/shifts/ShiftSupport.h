#pragma once
// The shift window's own procedures that need no widget: a user's till location, the type
// captions, the shift total, the void of one detail line with the document's and the shift's
// totals, the supervisor shift cancelled while empty, the posting look-ups, the end date of a
// listed shift and the window's two progress bars.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace qb {

class ShiftPosting;

// Till locations, in the order the shift list groups them.
namespace shiftlocation {
constexpr std::int16_t Restaurant = 0;
constexpr std::int16_t Bar = 1;
constexpr std::int16_t FrontDesk = 2;
constexpr std::int16_t Shop = 3;
constexpr std::int16_t Supervisor = 4;
} // namespace shiftlocation

// A progress bar's maximum and position, as the window shows them.
struct ProgressValues {
    float Max = 100;
    float Value = 0;
};

// What a void of one detail line did; the window writes the texts into its grids.
struct DetailLineVoid {
    bool Voided = false;
    bool Refused = false;                    // a quantity of 0 or below is not voided
    Currency Removed;
    std::optional<Currency> DocumentTotal;   // set when the settled document's Price1 was reduced
    Currency ShiftTotal;                     // stored (closed shift) or recalculated (open shift)
};

// One row of the detail grid, as the reversing-line check reads it.
struct DetailGridRow {
    QString ChargeCode;    // column 0
    QString Preparation;   // column 2 of the six-column layout
    QString Quantity;      // column 2 (five columns) or 3 (six columns)
};

class ShiftSupport {
public:
    // The first of the rights Profile R, Profile B, Item Grid, Shop and Supervisor Cashup held;
    // Restaurant without any. An empty permission text is read from the user's row.
    static std::int16_t UserLocationCode(std::int16_t userId, const QString& permission);
    // " (Restaurant)", " (Bar)", " (Front Desk)", " (Shop)"; empty for a supervisor or none.
    static QString UserLocationSuffix(std::int16_t userId, const QString& permission);
    static QString TransactionTypeCaption(std::int32_t transactionType);

    // The documents' Price1, leaving out voided documents, deposits raised and applied, and
    // supplier payouts and internal maintenance paid with payment type 8.
    static Currency CalculateShiftTotal(const QString& shiftNumber);

    // Takes one unit off the document's first line of the charge (five-column layout), or the
    // first line of the charge with that preparation (restaurant layout), and reduces the
    // document and the shift. Runs in one write transaction, joining the caller's.
    static DetailLineVoid VoidSelectedDetailLine(std::int32_t documentId, const QString& chargeCode,
                                                 const QString& preparation, bool restaurantLayout,
                                                 const QString& shiftNumber);
    // Settled document: Price1 less the amount; closed shift: ShiftTotal less the amount; an
    // open shift's total is recalculated and nothing of it stored. Both rows are read again here.
    static void ReduceDocumentAndShiftTotals(std::int32_t documentId, const QString& shiftNumber, Currency amount,
                                             DetailLineVoid& result);

    // Asks and deletes the supervisor shift while no user shift belongs to it; true when deleted.
    static bool CancelEmptySupervisorShift(const QString& supervisorShiftNumber);

    // The customer account a document posts to: the booking's, the group's or the contract's
    // client, else the document's own code; with Evolution the customer's link code.
    static QString GetTransactionAccountCode(std::int32_t documentId);
    static QString GetContractCustomerCode(std::int32_t contractId);
    static QString GetGroupClientCode(std::int32_t groupNumber);
    static QString GetBookingClientCode(std::int32_t bookingNumber);
    static QString GetUserIdByName(const QString& userName);
    static bool IsNotCorporateCustomer(const QString& customerNumber);
    static bool UserHasOpenShiftUnderSupervisor(std::int16_t userId, const QString& supervisorShiftNumber);
    static bool SelectedUserHasOpenShift(std::int32_t userId);
    // The job code of the postings: the window keeps no job codes, so always empty.
    static QString GetLocationJobCode();

    // A shift without an invoice number gets its sales invoice from the posting, and with Xero the
    // receipt behind it; a shift that has one is left alone.
    static void ImportShiftInvoiceIfMissing(const QString& shiftNumber, ShiftPosting& posting);

    // The date in the listed row's end-date cell, else the stored end date at midnight; the
    // zero date when no row of the list holds the shift (gridCell empty).
    static DateTime ShiftEndDate(const QString& shiftNumber, const std::optional<QString>& gridCell);

    // The date a grid cell holds; nothing for an empty cell or one that is no date.
    static std::optional<DateTime> DateInCell(const QString& cell);
    // The 16-bit value of a numeric text; -1 for any other.
    static std::int16_t NumericTextToInteger(const QString& text);
    // The quantity cell holds a number below 0.
    static bool IsRemovalDetailRow(const QString& quantityCell);
    // Another row has the charge (and preparation, restaurant layout) with the current row's
    // quantity negated.
    static bool HasReversingDetailLine(const std::vector<DetailGridRow>& rows, std::size_t current,
                                       bool restaurantLayout);

    // A count of 1 or more sets the maximum and starts again; 0 or less takes one step.
    static void StepSupervisorProgress(ProgressValues& bar, std::int16_t count);
    // The import bar's maximum: the shift's transaction lines and 3; a shift without lines
    // keeps the maximum it had.
    static void PrepareImportProgress(ProgressValues& bar, const QString& shiftNumber);
    static void StepImportProgress(ProgressValues& bar);
    // Deletes the user shift while it holds no document, checked in the same write transaction;
    // true when deleted.
    static bool DeleteSelectedUserShift(const QString& shiftNumber);
    // The shift has a money document, voided or not.
    static bool ShiftHasDocuments(const QString& shiftNumber);
};

// What a fault of the package's library says, or `otherwise` when it says nothing.
QString PackageFaultText(const std::exception& e, const QString& otherwise);

} // namespace qb

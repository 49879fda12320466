#pragma once
// The decisions of the contract window's deliver/collect and return actions, without widgets or
// the database: which lines are delivered, the return date limits, the late-return remark in the
// notes, the charges and audit entries a returned line makes, its stock counts, the hour-reading
// questions and the plant hours and hour meter of a returned plant item.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {


// The deposit container's pseudo item.
bool IsContainerItemCode(const QString& itemCode);

// Deliver/collect: a ticked line is delivered, the others collected, the container neither.
QString DeliverCollectIssued(const QString& itemCode, bool ticked);

// The dates the return dialog offers: back as far as the company allows, forward to the date the
// contract is billed to when that lies ahead.
struct ReturnDateLimits {
    DateTime minDate;
    DateTime maxDate;
};
ReturnDateLimits ReturnDateRange(const QDate& today, std::int16_t backDateReturn, const DateTime& contractIncrement);

// The line's notes with the late-return remark: "HR- ", the return date as text, "- " and the
// remark, after the old notes and ", " when there are any. No remark: the notes unchanged.
QString NotesWithReturnRemark(const QString& notes, const QString& returnDateText, const QString& remark);

inline constexpr auto ReturnNotOnRentMessage = u"Contract Status must first be set to On Rent.";
inline constexpr auto ReturnDateCancelledMessage = u"Operation cancelled due to not selecting a Return date .";
inline constexpr auto ReturnBeforeOnRentMessage = u"Operation cancelled due to Return date before On Rent date .";
inline constexpr auto ChangeOverCancelledMessage = u"Operation cancelled .";

// What the return dialog chose for one line, as the charges read it.
struct ReturnChargeInput {
    QString itemCode;
    QString lateReturnAction;      // "ED", "EF", "NC" or anything else for none
    Currency hireDayAdjustment;
    Currency repairFee;
    std::int16_t replaceQty = 0;
    Currency replaceFee;
    Currency itemCostPrice;        // the item's cost price, for the replacement audit
    Currency lateReturnRateIncl;   // the late-return charge's inclusive rate
};

// The fee lines, remarks and audit actions of a returned line, in the order they are made.
enum class ReturnFee { LateReturn, Repair, Replacement };
struct ReturnChargeStep {
    ReturnFee fee;
    QString remark;
};
struct ReturnLineCharges {
    std::vector<std::int32_t> auditActions;
    std::vector<ReturnChargeStep> fees;
};
ReturnLineCharges ReturnCharges(const ReturnChargeInput& in);

// The audit action of a late-return choice; 0 for none.
std::int32_t LateReturnAuditAction(const QString& lateReturnAction);

// The stock counts of the returned item, as changes: what is back is available again, what is
// replaced leaves the stock.
struct StockChange {
    Currency available;
    Currency inStock;
    Currency onRent;
};
StockChange ReturnStockChange(Currency qtyMain, std::int16_t replaceQty);

// ---- hour readings ----
// Customer-side readings are asked and used only by the all-in-one (0) and plant hire (2) types.
bool PlantBusinessType(std::int32_t thisDatabaseManages);

struct ReadingCheckFacts {
    QString itemCode;
    bool plantBusiness = false;
    bool forcedReadings = false;
    bool kitMaster = false;
    bool hasCustomerReading = false;
    bool supplierByHour = false;       // the line's sub-hire charges by the hour
    bool hasSupplierReading = false;
};
enum class ReadingSide { None, Customer, Supplier };
// Before the return: the side whose missing readings are asked for first, or none.
ReadingSide MissingReadingSide(const ReadingCheckFacts& f);
QString MissingReadingsQuestion(ReadingSide side, const QString& itemCode);

// A reading older than the return date is outdated; one on or after it is not. A kit master's
// readings are never outdated, nor a line without any.
bool ReadingOutdated(const std::optional<DateTime>& latest, const DateTime& returnDate, bool kitMaster);
QString OutdatedReadingsQuestion(ReadingSide side, const QString& itemCode, const QString& latestText,
                                 const QString& totalHoursText);
inline constexpr auto EnterReadingsQuestion = u"Would you like to enter Readings now?";

// The plant hours of a returned line: forced readings take the customer-side totals, other plant
// items the hours typed in the dialog. Nothing for a kit master, outside a plant business type,
// or an item that is neither plant nor forced.
struct ReadingTotals {
    Currency totalHours;
    Currency billableHours;
};
struct PlantHoursInput {
    bool plantBusiness = false;
    bool kitMaster = false;
    bool plantType = false;
    bool forcedReadings = false;
    std::optional<ReadingTotals> customerTotals;
    Currency dialogHours;
    Currency pricePerHour;
};
struct PlantHours {
    bool applies = false;
    Currency plantHour;
    Currency totalHours;       // what the hour meter moves by
    Currency hourTotalAmount;
};
PlantHours ReturnPlantHours(const PlantHoursInput& in);

// The kit master's hour meter moved on by the hours run; reaching the service point moves the
// point on and marks the item and its kit master for maintenance.
struct HourMeter {
    Currency currentKM;
    Currency nextServiceKM;
    Currency recurringValue;
    bool recurring = false;
};
struct MeterAdvance {
    bool applies = false;
    HourMeter meter;
    bool serviceDue = false;
};
MeterAdvance AdvanceHourMeter(const HourMeter& meter, bool itemRecurring, const QString& kitMaster, Currency hours);

// Whether the return hands over to the deposit container return, and with which argument.
// ReturnContainerIfSelect on: only through the first container line, passed whether it is ticked;
// off: whenever every other line is back, passed whether the loop met a container line.
std::optional<bool> ContainerReturnArgument(bool returnContainerIfSelect, bool hasContainerLine, bool containerValid,
                                            bool containerLineTicked, bool loopReachedContainer);

} // namespace qb

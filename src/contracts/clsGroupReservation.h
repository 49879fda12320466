#pragma once
// A hire contract, one row of Groups, with its booking lines, its contract-level costs and the
// deposit of its deposit container line (the line whose item code begins with "ZGR"). Setting
// Number loads the contract (0 starts a new one); Save writes the row, the costs, the lines taken
// out, every line and the deposit in one transaction. The status rules and the money totals only
// read. Nothing here shows a message.

#include "bookings/AddCostCollections.h"
#include "bookings/clsGroupDeposits.h"
#include "bookings/collReservations.h"
#include "core/RecordFields.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace qb {

namespace db {
class Recordset;
}

// The columns of Groups after the key Number, in the order they are read and written: kind,
// property, column, and the value a new contract starts with (kept: the field keeps what it held).
#define QB_GROUP_COLUMNS(X)                                                                                          \
    X(Plain, Description, "Description", QString())                                                                  \
    X(Plain, Status, "Status", QStringLiteral("P"))                                                                  \
    X(PlainDay, dateStart, "DateStart", kept)                                                                        \
    X(PlainDay, dateEnd, "DateEnd", kept)                                                                            \
    X(Plain, ClientCode, "ClientCode", QString())                                                                    \
    X(Text, Notes, "Notes", QString())                                                                               \
    X(Text, InvoiceNum, "InvoiceNum", QString())                                                                     \
    X(Modified, LastModified, "LastModified", kept)                                                                  \
    X(Bool, ApplyServiceCharge, "ApplyServiceCharge", false)                                                         \
    X(Int32, BookingContainer, "BookingContainer", 0)                                                                \
    X(Text, ClientDescription, "ClientDescription", QString())                                                       \
    X(Text, AgentCode, "AgentCode", QString())                                                                       \
    X(Text, OrderNum, "OrderNum", QString())                                                                         \
    X(Int32, BranchID, "BranchID", 0)                                                                                \
    X(Bool, RainDay, "RainDay", false)                                                                               \
    X(Text, Issued, "Issued", QString())                                                                             \
    X(Text, siteNumber, "SiteNumber", QString())                                                                     \
    X(Text, SiteDescription, "SiteDescription", QString())                                                           \
    X(Int32, ContractID, "ContractID", 0)                                                                            \
    X(Day, IncrementDate, "IncrementDate", kept)                                                                     \
    X(Bool, UseItemTariff, "UseItemTariff", false)                                                                   \
    X(Bool, MonthlyBilled, "MonthlyBilled", false)                                                                   \
    X(Text, PreviousStatus, "PreviousStatus", QString())                                                             \
    X(Bool, RefundableChargesUpdated, "RefundableChargesUpdated", false)                                             \
    X(Text, RefundableChargesInvNum, "RefundableChargesInvNum", QString())                                           \
    X(Text, MunicipalInvNum, "MunicipalInvNum", QString())                                                           \
    X(Text, CNNumber, "CNNumber", QString())                                                                         \
    X(Money, CNAmount, "CNAmount", Currency())                                                                       \
    X(Day, CNDate, "CNDate", kept)                                                                                   \
    X(Bool, CNIsRefundDue, "CNIsRefundDue", false)                                                                   \
    X(Bool, IsOpenCheque, "IsOpenCheque", false)                                                                     \
    X(Text, BankName, "BankName", QString())                                                                         \
    X(Typed, AccountNumber, "AccountNumber", QStringLiteral("0"))                                                    \
    X(Typed, ChequeNumber, "ChequeNumber", QStringLiteral("0"))                                                      \
    X(Bool, EditLock, "EditLock", false)                                                                             \
    X(Money, Discount, "Discount", Currency())                                                                       \
    X(Int16, DayLimit, "DayLimit", 0)                                                                                \
    X(Bool, FixedTerm, "FixedTerm", false)                                                                           \
    X(Int32, QuotationNumber, "QuotationNumber", 0)                                                                  \
    X(Bool, ChargeSunday, "ChargeSunday", false)                                                                     \
    X(Bool, ChargeSaturday, "ChargeSaturday", false)                                                                 \
    X(Bool, SaturdayHalfDay, "SaturdayHalfDay", false)                                                               \
    X(Bool, ChargePublicHoliday, "ChargePublicHoliday", false)                                                       \
    X(Bool, MonthlyContainer, "MonthlyContainer", false)                                                             \
    X(Bool, MonthlyRecovery, "MonthlyRecovery", false)                                                               \
    X(Int16, FixedTermUnit, "FixedTermUnit", 0)

namespace group_column {
using namespace fields::kinds;
using PlainDay = DateTime;     // a calendar date read as stored
// An identifier of digits (the open cheque's account and cheque numbers), kept as typed in a text
// column of its own; its LONG column holds the number beside it while it fits one.
using Typed = QString;
} // namespace group_column

class clsGroupReservation {
public:
    // The most characters the row keeps of the open cheque's account number and cheque number.
    static constexpr int OpenChequeNumberWidth = 30;

    clsGroupReservation();
    ~clsGroupReservation();
    clsGroupReservation(const clsGroupReservation&) = delete;
    clsGroupReservation& operator=(const clsGroupReservation&) = delete;

    // ---- Status rules ----
    bool IsGroupLocked() const { return !m_InvoiceNum.isEmpty(); }
    bool IsGroupContainerValidForReturn();
    bool IsGroupValidForReturn();
    bool IsGroupValidForOnRent();
    bool IsContainerValidForReturn();
    bool IsGroupValidForCancel(bool pboolAll);
    // The statuses that may be offered, bit i for entry i of the status table.
    std::int16_t GetAvailableStatuses();
    std::int16_t GetFullyPaidStatus();
    // Refuses nothing: every status is allowed and the message is left as passed.
    bool IsGroupValidForStatus(const QString& pstrNewStatus, QString& pstrInvalidMessage);
    bool IsDelivery();

    // ---- Money totals and deposit state ----
    Currency GetInvoiceInclTotal();
    Currency GetInvoiceExclTotal();
    Currency GetGroupResInclTotal();
    Currency GetGroupResExclTotal();
    // Only from lines already loaded; 0 before.
    Currency GetRoomRentalTotalExcl();
    Currency GetReceiptTotal();
    Currency GetDepositRefundTotal();
    Currency GetForfeitTotal();
    Currency GetCNRefundTotal();
    std::int32_t GetContainerNumber();
    Currency GetDepositPaidTotal();
    Currency GetTotalDue();
    bool IsGroupFullyPaid(bool pblnInvoiceTest);
    bool IsGroupInvoicedAndZeroOutstanding();
    Currency GroupRefundAmount();
    bool IsDepositRaised();
    bool IsDepositApplied();
    bool IsDepositRefunded();
    bool IsDepositPaymentReceived();
    bool IsDepositFullyPaid();
    bool IsDepositRefundAndCancel();
    Currency GetSuggestedDeposit();
    // The position of the first contract cost of the charge code among costs already loaded; -1.
    std::int16_t GetGroupRateIndex(const QString& pstrRateCode);
    DateTime GetTimeOut();

    // ---- The record ----
    // Takes the line out of the contract now; the database follows at the next Save.
    void RemoveReservation(std::int32_t bookingNumber);
    // Writes the row (a new number for a new contract), the costs, the lines taken out, every
    // line and the deposit, all or nothing. The row is updated only while it still holds the
    // LastModified that was loaded: a change saved meanwhile elsewhere, or a row that is gone, is
    // the optimistic-update error. A line moved to the contract's dates that collides with
    // another booking of its item is an error too.
    void Save();
    // Only those cost lines (of AddCosts), with the row's stamp moved on under the same check as
    // Save, all or nothing: for a change that touches nothing else of the contract. A rolled-back
    // outer transaction leaves the object holding a stamp and ids that were not stored; load the
    // contract anew.
    void SaveCosts(const std::vector<AddCostPtr>& lines);
    // LastModified and the stamp seen at the load, for a caller whose own transaction, rolled
    // back, undid the contract's save: restored, the next save is checked as before it.
    struct StampPoint {
        DateTime lastModified;
        std::optional<DateTime> loaded;
    };
    StampPoint stampPoint() const { return {m_LastModified, m_storedLastModified}; }
    void restoreStamp(const StampPoint& point)
    {
        m_LastModified = point.lastModified;
        m_storedLastModified = point.loaded;
    }
    // Loads the row of the number into the fields alone; without a row nothing changes.
    void LoadFromId(std::int32_t number);
    // The same from the current row of a read of many contracts' Groups rows (every column).
    void LoadFromRow(db::Recordset& row) { LoadFromRS(row); }
    void DepositReset() { m_groupDeposit.reset(); }

    // Setting the number loads that contract (or, for 0, the defaults of a new one) and renews
    // the lines, the costs and the lines taken out.
    std::int32_t Number() const { return m_Number; }
    void setNumber(std::int32_t number);

    collReservations& Reservations();
    // The lines as a run read them for many contracts in one statement (those of this number,
    // by booking number); Reservations then gives them without reading.
    void UseReservations(std::shared_ptr<collReservations> lines) { m_reservations = std::move(lines); }
    collGroupAddCosts& AddCosts();
    // The costs as a run read them for many contracts (LoadForGroups); AddCosts then gives them
    // without reading.
    void UseAddCosts(std::shared_ptr<collGroupAddCosts> costs) { m_addCosts = std::move(costs); }
    clsGroupDeposits& GroupDeposit();
    bool IsAutomaticInvoiceUpdateRequired() const;

#define QB_GROUP_ACCESSORS(kind, name, column, reset)                                                                \
    const group_column::kind& name() const { return m_##name; }                                                      \
    void set##name(const group_column::kind& value) { m_##name = value; }
    QB_GROUP_COLUMNS(QB_GROUP_ACCESSORS)
#undef QB_GROUP_ACCESSORS

    // The four flags as the rental day counters read them.
    HireDayFlags ChargeFlags() const
    {
        return {m_ChargeSunday, m_ChargeSaturday, m_SaturdayHalfDay, m_ChargePublicHoliday};
    }

private:
    // ItemSubCategory.DepositIndex of the category and sub-category; 0 when none.
    static Currency GetDepositIndex(std::int32_t categoryCode, std::int32_t subCategoryCode);
    void LoadFromRS(db::Recordset& rs);
    void ResetToDefaults();
    void WriteGroupRow();
    void ReleaseRemovedLines();
    void SaveLines();
    // The deposit container line, the first line whose item code begins with "ZGR".
    std::shared_ptr<clsReservation> containerLine();
    // InvoiceIncl + CNAmount - receipts + refunds + forfeits, to the cent.
    Currency contractBalance();

#define QB_GROUP_MEMBER(kind, name, column, reset) group_column::kind m_##name{};
    QB_GROUP_COLUMNS(QB_GROUP_MEMBER)
#undef QB_GROUP_MEMBER

    // The LastModified of the row as loaded or last written; none while the column was Null.
    std::int32_t m_Number = 0;
    std::optional<DateTime> m_storedLastModified;
    std::shared_ptr<collReservations> m_reservations;
    std::shared_ptr<collGroupAddCosts> m_addCosts;
    std::shared_ptr<clsGroupDeposits> m_groupDeposit;
    std::shared_ptr<collReservations> m_removed;
};

} // namespace qb

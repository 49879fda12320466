#pragma once
// A long-term contract: one customer hiring items for a run of dates, each item's run cut into
// calendar-month periods. The record raises its own errors (source "clsContract") and shows no
// message.

#include "bookings/AddCostCollections.h"
#include "contracts/clsContractAddCostEsc.h"
#include "contracts/collContractItems.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class clsReservation;
class clsSubhire;
class clsItem;

namespace contract_error {
constexpr std::int32_t EndBeforeInvoiced = 23012;
constexpr std::int32_t StartWithInvoiced = 23013;
// A period booking collides with another booking of its item; the save is refused.
constexpr std::int32_t PeriodBookingOverlap = 23014;
} // namespace contract_error

class clsContract {
public:
    clsContract();
    ~clsContract();
    clsContract(const clsContract&) = delete;
    clsContract& operator=(const clsContract&) = delete;

    void AddContractItem(const QString& pstrItemCode, int pintEscalationMonth, Currency pcurInitialAmount);
    // Releases every period and saves the contract as cancelled.
    void Cancel();
    bool ContractItemExist(const QString& pstrItemCode) const;
    // No row: the creation defaults, the id kept.
    void LoadFromId(std::int32_t plngContractID);
    void MakeReservations();
    void RemoveContractItem(const QString& pstrItemCode);
    void SetContractMonths(std::int16_t pintContractMonths);
    void SetOrderNum(const QString& pstrValue);
    // Writes the contract, its items, period bookings, detachments and cost lines in one
    // transaction: a failure leaves nothing written (and a new contract's Id at 0). Refuses with
    // the optimistic-update error when another workstation changed the contract since its load.
    void Save();
    // As Save, with what the caller writes with the contract (its deposit, inspections and
    // escalation settings) run inside the same transaction after the contract's rows: a failure
    // there undoes the contract's writes too.
    void Save(const std::function<void()>& alsoWrite);

    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t value) { m_id = value; }
    const QString& CustomerCode() const { return m_customerCode; }
    void setCustomerCode(const QString& value) { m_customerCode = value; }
    const DateTime& dateStart() const { return m_dateStart; }
    void setdateStart(const DateTime& value);
    const DateTime& dateEnd() const { return m_dateEnd; }
    void setdateEnd(const DateTime& value);
    bool IsCancelled() const { return m_cancelled; }
    void setIsCancelled(bool value) { m_cancelled = value; }
    bool IsReservationsMade() const { return m_reservationsMade; }
    void setIsReservationsMade(bool value) { m_reservationsMade = value; }
    std::uint8_t PaymentDay() const { return m_paymentDay; }
    void setPaymentDay(std::uint8_t value) { m_paymentDay = value; }
    bool IsCompleted() const { return m_completed; }
    void setIsCompleted(bool value) { m_completed = value; }
    std::int16_t ContractMonths() const { return m_contractMonths; }
    std::int32_t ContractType() const { return m_contractType; }
    void setContractType(std::int32_t value) { m_contractType = value; }
    Currency LastAppliedCommissionPerc() const { return m_lastCommission; }
    void setLastAppliedCommissionPerc(Currency value) { m_lastCommission = value; }
    const QString& OrderNum() const { return m_orderNum; }

    collContractItems& ContractItems() { return *m_items; }
    const collContractItems& ContractItems() const { return *m_items; }
    collContractAddCosts& ContractFixedAddCosts() { return *m_fixedAddCosts; }
    collContractSHAddCosts& ContractFixedSubhireAddCosts() { return *m_fixedSubhireAddCosts; }
    // Made and bound on first read; the same object afterwards.
    clsContractAddCostEsc& ContractAdditionalCostEscalations();

    // Saved bookings taken off their periods, detached from the contract at the next save.
    const std::vector<std::shared_ptr<clsReservation>>& ReleasedBookings() const { return m_releasedBookings; }

private:
    void ResetContract();
    void BuildPeriods();
    void TrimPeriods();
    void ReleasePeriod(clsPeriod& period);
    void DetachReleasedBookings();
    void ScanInvoicedBookings();
    // The bookings and sub-hires of the periods: kept on their periods' dates, found again at
    // load, written at save.
    void SyncPeriodBookings();
    void EnsurePeriodBooking(const clsContractItem& item, clsPeriod& period);
    void EnsurePeriodSubhire(const clsContractItem& item, clsPeriod& period);
    std::shared_ptr<clsReservation> NewPeriodBooking(const clsItem& item, const DateTime& start, const DateTime& end);
    std::shared_ptr<clsSubhire> NewPeriodSubhire(const clsItem& item, const DateTime& start, const DateTime& end);
    Currency PeriodBookingAmount(const clsReservation& booking) const;
    Currency PeriodSubhireAmount(const clsSubhire& subhire) const;
    void AttachPeriodBookings();
    void AttachPeriodSubhires();
    void WritePeriodBookings(std::int32_t contractId);
    void writeContractRow();
    void writeItems();
    // What the stored contract and item rows hold, to see another workstation's change.
    QStringList storedRows() const;

    std::int32_t m_id = 0;
    QString m_customerCode;
    DateTime m_dateStart;
    DateTime m_dateEnd;
    bool m_reservationsMade = false;
    bool m_cancelled = false;
    std::uint8_t m_paymentDay = 0;
    bool m_completed = false;
    std::int16_t m_contractMonths = 4095;
    std::int32_t m_contractType = 0;
    Currency m_lastCommission;
    QString m_orderNum;

    std::unique_ptr<collContractItems> m_items;
    std::unique_ptr<collContractAddCosts> m_fixedAddCosts;
    std::unique_ptr<collContractSHAddCosts> m_fixedSubhireAddCosts;
    std::unique_ptr<clsContractAddCostEsc> m_escalations;

    bool m_hasInvoicedBookings = false;
    DateTime m_minimumEndDate;
    std::vector<std::shared_ptr<clsReservation>> m_releasedBookings;
    std::vector<std::shared_ptr<clsSubhire>> m_releasedSubhires;
    // The stored rows as loaded or last saved; empty for a contract not in the database.
    QStringList m_loadedRows;
};

} // namespace qb

#pragma once
// The payment summary of a supervisor shift: one row per user shift under it with what was taken
// by each tender, on account and in-house, and the gratuities.

#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <array>

namespace qb {

// The ten totals of one user shift, in the order of the report's amount fields.
struct ShiftPaymentTotals {
    enum Kind { Cash, CreditCard, Cheque, BankTransfer, Voucher, OnAccount, InHouse, CashGratuity,
                OnAccountGratuity, InHouseGratuity, Count };
    std::array<Currency, Count> amounts{};
};

class crShiftPaymentSummary : public report::CrystalReport {
public:
    crShiftPaymentSummary();

    // The user shifts of the supervisor shift that are open (true) or closed (false).
    void Load(const QString& pstrSupervisorShiftNumber, bool pboolStatus);
    static ShiftPaymentTotals PaymentSummary(const QString& shiftNumber);
    const db::RecordsetPtr& data() const { return m_data; }

private:
    db::RecordsetPtr m_data;
};

} // namespace qb

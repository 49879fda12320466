#pragma once
// Which entries the shift window's transaction menu offers for a row of the document list.

#include <QString>

#include <cstdint>

namespace qb {

struct TransactionMenuEntries {
    bool Shown = false;
    bool TransDetails = false;
    bool ReprintReceipt = false;
    bool ReprintDeposit = false;
    bool DepositReallo = false;
    bool AccountReallo = false;     // a contract payment handed to another customer's booking
    bool VoidAccPayment = false;
    bool VoidDepositPayment = false;
    bool VoidDepositRaised = false;
    bool VoidUnallocated = false;
    std::int32_t AccPaymentTag = 0;    // the document "Void Account Payment" acts on
    std::int32_t UnallocatedTag = 0;   // the document "Void Unallocated Funds" acts on
};

class TransactionMenu {
public:
    // Equipment hire, property management and contract management take deposits.
    static bool IsDepositBusiness(std::int32_t businessType);
    // cell0 the id cell, type and amount the row's type and total cells; shiftNumber the
    // listed shift, where an accommodation payment saves its contract payment beside its funds.
    static TransactionMenuEntries ForRow(const QString& cell0, const QString& type, const QString& amount,
                                         std::int32_t businessType, const QString& shiftNumber);
    // The contract payment saved with these funds in the shift, or 0.
    static std::int32_t PaymentBehindFunds(std::int32_t fundsId, const QString& shiftNumber);
};

} // namespace qb

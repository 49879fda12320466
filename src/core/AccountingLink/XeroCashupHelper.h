#pragma once
// The accounting link's cash-up writer for the Xero road: checks a money movement of a cash-up
// or deposit posting, saves it in the Xero data store with the task that the companion program
// carries to the ledger, and starts the companion.

#include "core/AccountingLink.h"
#include "core/AccountingLink/XeroModels.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink {

class XeroCashupHelper {
public:
    virtual ~XeroCashupHelper() = default;
    // "" when the transaction was taken, else why not.
    virtual QString ImportTransaction(const XeroCashupTransactionModel& pobjTranModel,
                                      std::int16_t pintKestraSourceOperationType, std::int32_t plngKestraSourceLogID = -1,
                                      std::int32_t plngKestraSourceContractID = -1,
                                      std::int32_t plngKestraSourceXeroOPID = -1) = 0;
    // The saved transaction's id; 0 when refused, with the reason in LastError.
    virtual std::int32_t SaveTransactionOnly(const XeroCashupTransactionModel& pobjTranModel) = 0;
    virtual void SaveXeroTaskOnly(XeroTaskModel& pobjXeroTaskModel, bool pblnStartTallyway = false) = 0;
    virtual void StartTallywayAppOnly() = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) = 0;
    virtual QString LastError() const = 0;
};

} // namespace qb::ledgerlink

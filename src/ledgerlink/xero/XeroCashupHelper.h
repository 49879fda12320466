#pragma once

#include "core/AccountingLink/XeroCashupHelper.h"

namespace qb::ledgerlink::lib {

class XeroCashupHelper : public ledgerlink::XeroCashupHelper {
public:
    QString ImportTransaction(const XeroCashupTransactionModel& pobjTranModel,
                              std::int16_t pintKestraSourceOperationType, std::int32_t plngKestraSourceLogID = -1,
                              std::int32_t plngKestraSourceContractID = -1,
                              std::int32_t plngKestraSourceXeroOPID = -1) override;
    std::int32_t SaveTransactionOnly(const XeroCashupTransactionModel& pobjTranModel) override;
    void SaveXeroTaskOnly(XeroTaskModel& pobjXeroTaskModel, bool pblnStartTallyway = false) override;
    void StartTallywayAppOnly() override;
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) override { m_info = pobjXeroInfo; }
    QString LastError() const override { return m_lastError; }

    // The first failing check's message, or "".
    static QString ValidateTransaction(const XeroCashupTransactionModel& model);
    // "" when the context's organisation is in the store and active.
    QString CheckOrganisationActive() const;
    // The task kind of a cash-up transaction kind; 0 for kinds that have none.
    static std::int32_t CashupTaskType(std::int32_t transactionType);

protected:
    // The store's id of the new transaction, 0 when it was not saved.
    virtual std::int32_t SaveNewTransaction(const XeroCashupTransactionModel& model);

private:
    const XeroInfo& info() const;
    // Saves the transaction and, when wanted and saved, its task in one store transaction; the id.
    std::int32_t SaveTransaction(const XeroCashupTransactionModel& model, bool withTask,
                                 std::int16_t sourceOperationType, std::int32_t logId, std::int32_t contractId,
                                 std::int32_t xeroOpId);
    void SaveCashupTask(const XeroCashupTransactionModel& model, std::int32_t transactionId,
                        std::int16_t sourceOperationType, std::int32_t logId, std::int32_t contractId,
                        std::int32_t xeroOpId);

    std::shared_ptr<XeroInfo> m_info;
    QString m_lastError;
};

} // namespace qb::ledgerlink::lib

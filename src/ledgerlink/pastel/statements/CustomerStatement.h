#pragma once
// The statement of one Pastel Partner customer over a range of periods of the current year: the
// balance brought forward, then the customer's transactions, selected by the record manager
// itself so that only the customer's lines in the range leave the transaction file.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

class CustomerStatement : public ledgerlink::CustomerStatement {
public:
    void SetDataPath(const QString& path) override { SetDataPathResult(path); }
    // Always 0.
    std::int16_t SetDataPathResult(const QString& pstrDataPath);
    // Appends to the lines already held.
    void GenerateStatement(const QString& pstrCustomerCode, std::int16_t pintPeriodFrom, std::int16_t pintPeriodTo) override;
    std::vector<CustomerStatementLine> StatementLines() const override { return m_lines; }

    std::int16_t DescriptionWidth() const { return m_descriptionWidth; }
    // The extended get's request of one reply: 72 bytes, then room for the records.
    ByteArray BuildStatementRequest(const QString& begin, const QString& code, std::int16_t fromValue,
                                    std::int16_t toValue, std::int16_t maxRejects = 0) const;
    void AddStatementLines(const ByteArray& reply);

private:
    void AddBroughtForwardLine(const QString& code, std::int16_t firstPeriod);
    std::int32_t extractLength() const { return m_descriptionWidth + 25; }

    QString m_folder;
    std::int16_t m_descriptionWidth = 36;
    std::vector<CustomerStatementLine> m_lines;
};

} // namespace qb::ledgerlink::lib

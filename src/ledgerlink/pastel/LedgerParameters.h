#pragma once
// The general-ledger parameter record of a company, the one record of "accprmgl.dat": the periods
// of the financial year and the cashbooks. Four layouts, chosen by the company version stored when
// the folder is set and by the Past1215 flag read at every load. Read only.

#include "core/AccountingLink.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class LedgerParameters : public ledgerlink::LedgerParameters {
public:
    LedgerParameters();
    void Load() override;
    // Stores the folder and its version; always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    // Periods 1 to 13, cashbooks 1 to 30; error 9 outside.
    QDate PeriodDateStart(std::int16_t index) const override;
    QDate PeriodDateEnd(std::int16_t index) const override;
    std::int16_t NumberOfPeriods() const override;
    std::int16_t CurrentPeriod() const;
    std::int16_t CashbookFirstEntryType(std::int16_t index) const;
    // The seven characters, untrimmed.
    QString CashbookAccount(std::int16_t index) const;

    // The number of fields the layout in use converts.
    std::size_t fieldCount() const;

private:
    int layout() const;
    const RecordStructure& current() const;

    QString m_folder;
    std::int16_t m_version = 0;
    bool m_past1215 = false;
    std::array<RecordStructure, 4> m_structures;
};

} // namespace qb::ledgerlink::lib

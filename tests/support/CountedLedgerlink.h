#pragma once
// The library's batch line and document import, each write the package takes first counted by
// `Count` (which may end the process there), so a test can end a posting before any one of them.

#include "core/AccountingLink.h"
#include "core/LoadLedgerlink.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::test {

template <void (*Count)()> class CountedJournal : public ledgerlink::Journal {
public:
    void SetDataPath(const QString& path) override { m_real->SetDataPath(path); }
    void LoadFromByteArray(const ledgerlink::ByteArray& record) override
    {
        m_real->LoadFromByteArray(record);
        static_cast<ledgerlink::Journal&>(*this) = *m_real;
    }
    QString ImportDocument(std::int16_t entryType, std::int16_t packageUser) override
    {
        Count();
        static_cast<ledgerlink::Journal&>(*m_real) = *this;
        const QString answer = m_real->ImportDocument(entryType, packageUser);
        pEntryType = m_real->pEntryType;
        return answer;
    }
    std::int32_t GetNextBatchId(std::int16_t entryType, std::int16_t packageUser) override
    {
        return m_real->GetNextBatchId(entryType, packageUser);
    }

private:
    std::unique_ptr<ledgerlink::Journal> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::Journal>();
};

template <void (*Count)()> class CountedInvoice : public ledgerlink::Invoice {
public:
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        Count();
        return m_real->ImportDocument(d, type, user, number);
    }
    QString ErrorDescription() const override { return m_real->ErrorDescription(); }
    std::int32_t RaisedErrorNumber() const override { return m_real->RaisedErrorNumber(); }
    QString RaisedErrorDescription() const override { return m_real->RaisedErrorDescription(); }

private:
    std::unique_ptr<ledgerlink::Invoice> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::Invoice>();
};

} // namespace qb::test

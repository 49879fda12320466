/*
 * Works through the accounting link's own customer and open-item objects and its record layouts,
 * so the link must be loaded first. A test marks its customers before posting, may hook the saves
 * with noteOpenItemSaves, and afterwards compares what openItems reads from the company's file.
 */
#pragma once
// The open-item side of the cash-up tests that post to a Pastel Partner company folder: customers
// kept as open-item accounts, and the company's open-item file read back in the tests' terms.

#include "accounting/PostingObjects.h"
#include "core/AccountingLink.h"
#include "core/LoadLedgerlink.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/documents/InvoiceImport.h"
#include "ledgerlink/pastel/journals/OpenItem.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace qb::test {

// The customer is loaded before the flag is set, so that Save() writes back the existing record
// with one change. The path comes first because the load reads from that folder.
inline void keepAsOpenItemCustomer(const QString& folder, const QString& code)
{
    const std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
    customer->SetDataPath(folder);
    customer->LoadFromID(code);
    customer->setOpenItem(true);
    customer->Save();
}

// "openitem <customer>|<reference>|<match reference>|<amount>|<batch>|<entry type>|<description>",
// sorted.
inline QStringList openItems(const ledgerlink::test::DocumentCompany& company)
{
    using ledgerlink::lib::PastelInvoiceImport;
    namespace oi = ledgerlink::lib::oi;
    // The record layout depends on the version: 10 and above share one, 9 has its own, and
    // everything lower uses the Ver06 one, so version 11 reads with Ver10 and version 8 with
    // Ver06.
    const ledgerlink::lib::FieldTable table = company.version >= 10 ? ledgerlink::lib::DefineOpenItemFieldsVer10()
                                              : company.version == 9 ? ledgerlink::lib::DefineOpenItemFieldsVer09()
                                                                     : ledgerlink::lib::DefineOpenItemFieldsVer06();
    QStringList items;
    for (const ledgerlink::ByteArray& row : company.rows(QStringLiteral("accoi.dat"))) {
        ledgerlink::lib::RecordStructure r(table.size());
        ledgerlink::lib::RecordAlignment::RowToStruct(row, table, r);
        const auto text = [&](int f) { return PastelInvoiceImport::textOf(r, f).trimmed(); };
        // All seven values go into a single arg() call, so a percent sign inside a reference or
        // description is not taken for a placeholder.
        items << QStringLiteral("openitem %1|%2|%3|%4|%5|%6|%7")
                     .arg(text(oi::CSCode), text(oi::Reference), text(oi::MatchReference),
                          Currency::fromDouble(PastelInvoiceImport::numberOf<double>(r, oi::Amount)).toString(),
                          QString::number(PastelInvoiceImport::numberOf<std::int32_t>(r, oi::BatchId)),
                          QString::number(PastelInvoiceImport::numberOf<std::int16_t>(r, oi::EntryType)),
                          text(oi::Description));
    }
    // Sorted as text, so that a comparison does not depend on the order of the records in the
    // file.
    std::sort(items.begin(), items.end());
    return items;
}

// The library's open item, each save told to `before` first (a point at which a test may end the
// process).
class NotedOpenItem : public ledgerlink::_OpenItem {
public:
    explicit NotedOpenItem(std::function<void()> before) : m_before(std::move(before)) {}
    std::int16_t SetDataPath(const QString& path) override { return m_real->SetDataPath(path); }
    void DC(const QString& v) override { m_real->DC(v); }
    void CSCode(const QString& v) override { m_real->CSCode(v); }
    void BatchId(std::int32_t v) override { m_real->BatchId(v); }
    void DDate(const DateTime& v) override { m_real->DDate(v); }
    void EntryType(std::int16_t v) override { m_real->EntryType(v); }
    void MatchReference(const QString& v) override { m_real->MatchReference(v); }
    void Reference(const QString& v) override { m_real->Reference(v); }
    void Amount(qb::Currency v) override { m_real->Amount(v); }
    void TaxAmount(qb::Currency v) override { m_real->TaxAmount(v); }
    void CurrAmount(qb::Currency v) override { m_real->CurrAmount(v); }
    void TaxType(std::int16_t v) override { m_real->TaxType(v); }
    void Description(const QString& v) override { m_real->Description(v); }
    void Save() override
    {
        // Runs before the real save: if it ends the process or throws, this open item has not been
        // written, while those saved earlier have.
        m_before();
        m_real->Save();
    }

private:
    std::function<void()> m_before;
    // Made together with the wrapper, so constructing one already needs the loaded link. It
    // receives every value set above.
    std::unique_ptr<ledgerlink::_OpenItem> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::_OpenItem>();
};

inline void noteOpenItemSaves(std::function<void()> before)
{
    PostingMakers makers;
    // Each open item gets its own copy of `before`, so a count kept across saves has to be
    // captured by reference or pointer.
    makers.openItem = [before] { return std::make_unique<NotedOpenItem>(before); };
    setPostingMakers(std::move(makers));
}

} // namespace qb::test

/*
 * Reads and appends rows of JournalProcessing. The class holds two separate states: the current
 * journal, which Save inserts, and the loaded records, which LoadFromRS replaces and
 * GetJournalRecord copies out; neither feeds the other. For a new journal SetReferenceNumbers or
 * the two reference setters must run before Save, since a fresh object would otherwise write 0 for
 * both references.
 */
#include "accounting/clsJournalProcessing.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Both steps are needed because leftJustified pads but does not cut by default. At width 8,
// "ABCDEFGHIJ" becomes "ABCDEFGH" and "AB" gains six spaces.
QString fixed(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

QString nzText(const Variant& v) { return NzTyped(v, u"STRING"_s).toString().trimmed(); }

} // namespace

clsJournalProcessing::clsJournalProcessing()
    : m_date(fields::today())
{
}

void clsJournalProcessing::LoadFromRS(const QString& condition, const QList<Variant>& params)
{
    // Cleared before the query runs, so a query that throws leaves an empty list rather than the
    // previous rows.
    m_records.clear();
    // The condition is joined on straight after WHERE, so it may not be empty.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM JournalProcessing WHERE "_s + condition, params,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // Counted before it is filled: a row that fails to convert stays among the loaded.
        JournalRecord& r = m_records.emplace_back();
        r.Id = rs->value(u"Id"_s).toInt32();
        r.Date = rs->value(u"Date"_s).toDate();
        r.Description = fixed(rs->value(u"Description"_s).toString(), 36);
        r.Amount = rs->value(u"Amount"_s).toCurrency();
        r.DAccountType = rs->value(u"DAccountType"_s).toInt16();
        r.DAccountCode = fixed(rs->value(u"DAccountCode"_s).toString(), 8);
        r.DAccountReference = rs->value(u"DAccountReference"_s).toInt32();
        r.DTaxType = fixed(nzText(rs->value(u"DTaxType"_s)), 2);
        r.DItemCode = fixed(nzText(rs->value(u"DItemCode"_s)), 8);
        r.CAccountType = rs->value(u"CAccountType"_s).toInt16();
        r.CAccountCode = fixed(rs->value(u"CAccountCode"_s).toString(), 8);
        r.CAccountReference = rs->value(u"CAccountReference"_s).toInt32();
        r.CTaxType = fixed(nzText(rs->value(u"CTaxType"_s)), 2);
        r.CItemCode = fixed(nzText(rs->value(u"CItemCode"_s)), 8);
        r.Remarks = fixed(nzText(rs->value(u"Remarks"_s)), 255);
    }
    rs->close();
}

void clsJournalProcessing::SetReferenceNumbers()
{
    // Descending Id puts the newest row first, and only its credit reference is read because that
    // is the higher of the pair drawn here. A newest value of 8 gives debit 9 and credit 10.
    // Nothing is written to the table, so a second call before Save draws the same pair.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CAccountReference FROM JournalProcessing ORDER BY Id DESC"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t newest = rs->eof() ? 0 : fields::readInt32(rs->value(u"CAccountReference"_s));
    rs->close();
    m_dAccountReference = newest + 1;
    m_cAccountReference = newest + 2;
}

void clsJournalProcessing::Save()
{
    // The placeholders are positional, so the values must stay in the order of the column list. Id
    // is not among the columns, and m_id is left as it was after the insert.
    ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, DAccountType, DAccountCode, "
                      u"DAccountReference, DTaxType, DItemCode, CAccountType, CAccountCode, CAccountReference, "
                      u"CTaxType, CItemCode, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {Variant(m_date), Variant(m_description.trimmed()), Variant(m_amount), Variant(m_dAccountType),
                       Variant(m_dAccountCode.trimmed()), Variant(m_dAccountReference), Variant(m_dTaxType),
                       Variant(m_dItemCode.trimmed()), Variant(m_cAccountType), Variant(m_cAccountCode.trimmed()),
                       Variant(m_cAccountReference), Variant(m_cTaxType), Variant(m_cItemCode.trimmed()),
                       Variant(m_remarks)});
}

JournalRecord clsJournalProcessing::GetJournalRecord(std::int32_t index) const
{
    // The check comes before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0 || index >= pCount())
        throw Error(9, u"Subscript out of range"_s);
    return m_records[static_cast<std::size_t>(index)];
}

} // namespace qb

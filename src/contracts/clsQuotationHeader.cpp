/*
 * Moves a quotation's head between its QuotationHeader row and the object. The loaders by ID and
 * by work order both go through loadWhere to LoadFromRS, and Save sends the fields back through
 * assignColumns. The ID held decides what Save does: 0 adds a row, anything else updates that row.
 * Loading sets the ID, so a loaded header is updated and a fresh one inserted.
 */
#include "contracts/clsQuotationHeader.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace qb {

// A new header starts with customer code "0" rather than an empty one, and with today in all three
// dates, so it can be saved before any of them is set.
clsQuotationHeader::clsQuotationHeader()
    : m_custCode(u"0"_s), m_quotationDate(fields::today()), m_contractStart(fields::today()),
      m_contractEnd(fields::today())
{
}

// The condition goes into the statement as it stands, so callers must pass finished SQL with its
// values already formatted. No order is asked for, and just the first row that comes back is used.
void clsQuotationHeader::loadWhere(const QString& condition)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM QuotationHeader WHERE "_s + condition,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsQuotationHeader::LoadFromId(std::int32_t plngID) { loadWhere(u"ID = "_s + SqlNumber(plngID)); }

void clsQuotationHeader::LoadFromWONumber(std::int32_t plngWONumber)
{
    loadWhere(u"WONumber = "_s + SqlNumber(plngWONumber));
}

// Reads the same columns that assignColumns writes, plus the ID. A column added to the table has
// to be added in both, or a load followed by a save would lose or ignore it.
void clsQuotationHeader::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    // The type name given to NzTyped has to agree with the conversion called on its result. The
    // names follow Visual Basic, where LONG has 32 bits and INTEGER 16, hence toInt16 for
    // HireQuotationUnit.
    const auto read = [&rs](const QString& column, const QString& type) { return NzTyped(rs.value(column), type); };
    const QString Long = u"LONG"_s, Text = u"STRING"_s, Date = u"DATE"_s, Money = u"CURRENCY"_s,
                  Flag = u"BOOLEAN"_s;
    // The key is read without a substitute value, since an ID of 0 would turn the next Save into
    // an insert.
    m_id = rs.value(u"ID"_s).toInt32();
    m_woNumber = read(u"WONumber"_s, Long).toInt32();
    m_custCode = read(u"CustCode"_s, Text).toString();
    m_custDescription = read(u"CustDescription"_s, Text).toString();
    m_quotationDate = read(u"QuotationDate"_s, Date).toDate();
    m_userId = read(u"UserID"_s, Long).toInt32();
    m_agentCode = read(u"AgentCode"_s, Text).toString();
    m_headerCostCode = read(u"HeaderCostCode"_s, Text).toString();
    m_totalAmount = read(u"TotalAmount"_s, Money).toCurrency();
    m_taxAmount = read(u"TaxAmount"_s, Money).toCurrency();
    m_discountAmount = read(u"DiscountAmount"_s, Money).toCurrency();
    m_discountPerc = read(u"DiscountPerc"_s, Money).toCurrency();
    m_serviceChargeAmount = read(u"ServiceChargeAmount"_s, Money).toCurrency();
    m_applyServiceCharge = read(u"ApplyServiceCharge"_s, Flag).toBool();
    m_quotationAccepted = read(u"QuotationAccepted"_s, Flag).toBool();
    m_telephone = read(u"Telephone"_s, Text).toString();
    m_branchId = read(u"BranchID"_s, Long).toInt32();
    m_contractStart = read(u"ContractStart"_s, Date).toDate();
    m_contractEnd = read(u"ContractEnd"_s, Date).toDate();
    m_remarks = read(u"Remarks"_s, Text).toString();
    m_hireQuotationUnit = read(u"HireQuotationUnit"_s, u"INTEGER"_s).toInt16();
    m_orderNum = read(u"OrderNum"_s, Text).toString();
    m_isCustomDuration = read(u"IsCustomDuration"_s, Flag).toBool();
    m_duration = read(u"Duration"_s, Money).toCurrency();
}

// Fills the recordset's current row, be it a stored or a newly added one, and leaves the update to
// Save. The ID is left out because the database assigns it.
void clsQuotationHeader::assignColumns(db::Recordset& rs) const
{
    rs.setValue(u"WONumber"_s, m_woNumber);
    rs.setValue(u"CustCode"_s, m_custCode);
    rs.setValue(u"CustDescription"_s, m_custDescription);
    // The quotation's day only: its age is counted in whole days.
    rs.setValue(u"QuotationDate"_s, DateTime::fromDate(m_quotationDate.date()));
    rs.setValue(u"UserID"_s, m_userId);
    rs.setValue(u"AgentCode"_s, m_agentCode);
    rs.setValue(u"HeaderCostCode"_s, m_headerCostCode);
    rs.setValue(u"TotalAmount"_s, m_totalAmount);
    rs.setValue(u"TaxAmount"_s, m_taxAmount);
    rs.setValue(u"DiscountAmount"_s, m_discountAmount);
    rs.setValue(u"DiscountPerc"_s, m_discountPerc);
    rs.setValue(u"ServiceChargeAmount"_s, m_serviceChargeAmount);
    rs.setValue(u"ApplyServiceCharge"_s, m_applyServiceCharge);
    rs.setValue(u"QuotationAccepted"_s, m_quotationAccepted);
    rs.setValue(u"Telephone"_s, m_telephone);
    // Unlike the quotation date, the contract's start and end are handed over with whatever time
    // of day they hold.
    rs.setValue(u"ContractStart"_s, m_contractStart);
    rs.setValue(u"ContractEnd"_s, m_contractEnd);
    rs.setValue(u"BranchID"_s, m_branchId);
    rs.setValue(u"Remarks"_s, m_remarks);
    rs.setValue(u"HireQuotationUnit"_s, m_hireQuotationUnit);
    rs.setValue(u"OrderNum"_s, m_orderNum);
    rs.setValue(u"IsCustomDuration"_s, m_isCustomDuration);
    rs.setValue(u"Duration"_s, m_duration);
}

// An update writes all the columns, not just the changed ones. Load the header before changing it:
// an object given only an ID would overwrite the stored row with its defaults.
void clsQuotationHeader::Save()
{
    if (m_id != 0) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM QuotationHeader WHERE ID = "_s +
                                                             SqlNumber(m_id),
                                                         db::CursorType::Static, db::LockType::Optimistic);
        // The row was deleted since the header was loaded. Adding it again would give it another
        // ID, and lines that carry the old one would no longer belong to it.
        if (rs->eof()) {
            rs->close();
            throw db::rowCannotBeLocated();
        }
        assignColumns(*rs);
        rs->update();
        rs->close();
        return;
    }
    // A condition that is never true gives an empty set that still has the table's columns, so a
    // row can be added without fetching any stored ones.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM QuotationHeader WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    assignColumns(*rs);
    // The update must come before the ID is read back, as the row is inserted only here.
    rs->update();
    // The inserted row's own key, so that two workstations never share a number.
    m_id = rs->value(u"ID"_s).toInt32();
    rs->close();
}

} // namespace qb

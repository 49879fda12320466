/*
 * Builds a landlord statement for each supplier from the sub-hired bookings of a period and shows
 * it as a three-level report. WriteStatementReport reads the bookings once, shares them out by
 * supplier and has buildSection write four parts, whose steps add lines and also add to m_totals
 * and m_item, the sources of the totals and the yearly subtotals. Statements, sections and lines
 * lie in three in-memory recordsets linked by running numbers; finish joins them, shows the report
 * and releases them. The steps rely on m_row, m_booking and m_subhire being set for the current
 * row.
 */
#include "reports/DRSupplierStatement/DRSupplierStatement.h"

#include "accounting/PackageLookups.h"
#include "accounting/clsSupplier.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "contracts/modCalculations.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/ShapeRecordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "statements/collSuppliers.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text fields take any length, so that a long description or name is kept whole.
db::RecordsetPtr newLevel(const QStringList& texts, const QStringList& ids)
{
    // Makes a recordset with no database behind it. The fields have to be appended before it is
    // opened, and all of them may be null, so a row can be filled piece by piece.
    auto rs = std::make_shared<db::Recordset>();
    for (const QString& id : ids)
        rs->appendField(id, db::DataType::Integer, 0, db::fieldattr::MayBeNull | db::fieldattr::IsNullable);
    for (const QString& text : texts)
        rs->appendField(text, db::DataType::VarChar, 0, db::fieldattr::MayBeNull | db::fieldattr::IsNullable);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    return rs;
}

const QStringList& supplierTextFields()
{
    static const QStringList fields{
        u"Supplier"_s,      u"Item"_s,         u"Heading"_s,        u"Name"_s,         u"Remarks"_s,
        u"Address1"_s,      u"SuppAddress1"_s, u"Address2"_s,       u"SuppAddress2"_s, u"Address3"_s,
        u"SuppAddress3"_s,  u"Address4"_s,     u"SuppAddress4"_s,   u"Address5"_s,     u"Tel"_s,
        u"MunicipalCosts"_s, u"Fax"_s,         u"Email"_s,          u"SuppAddress5"_s, u"SuppTel"_s,
        u"Date"_s,          u"SuppFax"_s,      u"Tenant"_s,         u"SuppEmail"_s,    u"VATNo"_s,
        u"TotalCommission"_s, u"TotalIncome"_s, u"TotalExpenses"_s, u"TotalVAT"_s,     u"Total"_s,
        u"TotalOtherIncome"_s};
    return fields;
}

// The part's number is the index, so these headings have to follow the order of the Part enum and
// part has to lie between 0 and 3.
QString headingOf(int part)
{
    static const char16_t* const headings[] = {u"INCOME", u"EXPENDITURES", u"LANDLORD OTHER INCOME",
                                               u"LANDLORD ACTUAL PAYMENTS"};
    return QString::fromUtf16(headings[part]);
}


} // namespace

DRSupplierStatement::DRSupplierStatement()
    : report::DataReport(report::Layout::fromFile(u":/layouts/DRSupplierStatement.json"_s))
{
    Caption = u"Supplier Monthly Report"_s;
    title = Caption;
    resumeNext([this] {
        Sections(u"Section5"_s).Controls(u"lblLandlordStatementNote"_s).setCaption(clsParameters().LandlordStatementNote());
    });
}

DRSupplierStatement::~DRSupplierStatement() = default;

QStringList DRSupplierStatement::Names()
{
    return {u"Section6"_s, u"Section2"_s, u"Section4"_s,          u"Section8"_s,
            u"Section1"_s, u"Section9"_s, u"Section5"_s,          u"Section3"_s,
            u"Section7"_s, u"Section4.imgLogo"_s, u"Section4.txtHeading"_s, u"Section5.lblLandlordStatementNote"_s};
}

// Lists the columns of all three levels together. They have to agree with those that
// CreateSupplierStatementRecordset makes, so a new column belongs in both.
QStringList DRSupplierStatement::FieldNames()
{
    return QStringList{u"ParentId"_s, u"ParentGroupId"_s, u"ChildGroupId"_s, u"GroupHeading"_s, u"ChildId"_s,
                       u"Description"_s, u"Amount"_s, u"Vat"_s} +
           supplierTextFields();
}

// Income of 1000, commission of 100 with VAT of 15, expenses of 200 and other income of 50 leave
// 735 due. A negative result becomes zero, as with income of 100 and expenses of 300. Without
// income nothing is due, even when there is other income.
Currency DRSupplierStatement::AmountDue(Currency income, Currency commission, Currency commissionVat, Currency expenses,
                                        Currency otherIncome)
{
    if (income == Currency())
        return Currency();
    const Currency due = income - commission - expenses - commissionVat + otherIncome;
    return due > Currency() ? due : Currency();
}

// The integer keys tie the levels together: a statement's ParentId is repeated in its sections'
// ParentGroupId, and a section's ChildGroupId in its lines' ChildId.
void DRSupplierStatement::CreateSupplierStatementRecordset()
{
    m_statements = newLevel(supplierTextFields(), {u"ParentId"_s});
    m_groups = newLevel({u"GroupHeading"_s}, {u"ParentGroupId"_s, u"ChildGroupId"_s});
    m_lines = newLevel({u"Description"_s, u"Amount"_s, u"Vat"_s}, {u"ChildId"_s});
}

std::vector<DRSupplierStatement::SubhireRow> DRSupplierStatement::readSubhireRows() const
{
    // Keys are compared with "=": an item code holding "%" matches only itself. The whole last
    // day counts, whatever time a departure carries.
    const QString item = ItemCode.isEmpty() ? QString() : u" AND Bookings.ItemCode = "_s + SqlString(ItemCode);
    // The yearly report needs the bookings of one item next to each other, because itemCheck
    // writes a subtotal whenever the item code changes.
    const QString order = YearlyReport ? u"Bookings.ItemCode, Bookings.ArrivalDate"_s : u"Bookings.ArrivalDate"_s;
    // A booking has to arrive and depart within the period to be read; one that runs over either
    // end is left out. With a last day of 31 March, departures before 1 April count. The suppliers
    // are not filtered here but separated afterwards, so one query serves the whole run.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.SubHireNum, Bookings.ArrivalDate, "_s
        u"Subhires.SupplierCode FROM Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number "_s
        u"WHERE Bookings.ArrivalDate >= #"_s +
            DateToText(dateFrom, false) + u"# AND Bookings.DepartureDate < #"_s +
            DateToText(DateTime::fromDate(dateTo.date().addDays(1)), false) + u"# AND Bookings.Status <> "_s +
            SqlString(StatusTable()[0].Code) + u" AND Bookings.SubHireNum <> 0"_s + item + u" ORDER BY "_s + order +
            u", Bookings.BookingNumber"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<SubhireRow> rows;
    for (; !rs->eof(); rs->moveNext()) {
        SubhireRow row;
        row.booking = NzTyped(rs->value(u"BookingNumber"_s), NzType::Integer).toInt32();
        row.subhire = NzTyped(rs->value(u"SubHireNum"_s), NzType::Integer).toInt32();
        row.arrival = rs->value(u"ArrivalDate"_s).toDate();
        row.supplier = NzTyped(rs->value(u"SupplierCode"_s), NzType::String).toString();
        rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

// Run for each supplier, so that no amount carries over into the next statement.
void DRSupplierStatement::ResetTotals()
{
    m_totals = Totals{};
    m_item = ItemSubtotals{};
}

void DRSupplierStatement::WriteStatementReport()
{
    CreateSupplierStatementRecordset();
    m_logoLoaded = false;
    const std::vector<SubhireRow> rows = readSubhireRows();
    // Each supplier's share, as a filter on its code would give it, in the query's order.
    QHash<QString, std::vector<const SubhireRow*>> bySupplier;
    // The map holds pointers into rows, so rows must not grow or be changed while statements are
    // being built. Folding the case on both sides of the lookup makes "ab1" and "AB1" the same
    // supplier.
    for (const SubhireRow& row : rows)
        bySupplier[row.supplier.toCaseFolded()].push_back(&row);
    const std::vector<const SubhireRow*> none;

    m_supplierCount = 0;
    m_sectionCount = 0;
    const std::int32_t count = m_suppliers ? m_suppliers->Count() : 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        ResetTotals();
        m_itemCode.clear();
        m_itemDescription.clear();
        const auto found = bySupplier.constFind(m_suppliers->Item(Variant(i))->Id().toCaseFolded());
        const std::vector<const SubhireRow*>& mine = found == bySupplier.constEnd() ? none : *found;
        // Counted even if the statement is cancelled below, so the numbers may have gaps: with no
        // bookings for the second of three suppliers, the ids are 1 and 3. That does no harm, as
        // they only link the levels.
        ++m_supplierCount;
        m_statements->addNew();
        m_statements->setValue(u"ParentId"_s, m_supplierCount);
        SetCompanyHeader();
        m_statements->setValue(u"Heading"_s, HeadingText);
        if (mine.empty()) {
            // A supplier without a sub-hired booking in the period gets no statement.
            m_statements->cancelUpdate();
            continue;
        }
        // The sections print in this order. Income and expenditures share the journal fields of
        // m_item, so the subtotal of one has to clear them before the other begins.
        for (Part part : {Part::Income, Part::Expenditures, Part::OtherIncome, Part::Payments})
            buildSection(part, mine);
        m_row = nullptr;
        m_booking.reset();
        m_subhire.reset();
        // Comes after all four parts, since only then are income, commission, expenses and other
        // income complete.
        SetStatementTotals();
        m_statements->update();
    }
    finish();
}

// Writes one section of the current statement by going through all of the supplier's bookings for
// this part. m_sectionCount is not reset between suppliers, so a section's number is unique in the
// run: the first supplier with bookings gets 1 to 4, the next one 5 to 8.
void DRSupplierStatement::buildSection(Part part, const std::vector<const SubhireRow*>& rows)
{
    ++m_sectionCount;
    m_groups->addNew();
    m_groups->setValue(u"GroupHeading"_s, headingOf(static_cast<int>(part)));
    m_groups->setValue(u"ParentGroupId"_s, m_supplierCount);
    m_groups->setValue(u"ChildGroupId"_s, m_sectionCount);
    // Journal lines are added only when the Xero interface is not in use.
    const bool journals = !XeroInterface();
    for (const SubhireRow* row : rows) {
        m_row = row;
        m_booking = std::make_unique<clsReservation>();
        m_booking->LoadFromId(row->booking);
        m_subhire = std::make_unique<clsSubhire>();
        m_subhire->LoadFromId(row->subhire);
        // Has to run before this row's amounts are added, otherwise they would fall into the
        // previous item's subtotal.
        if (YearlyReport)
            itemCheck(part);
        switch (part) {
        case Part::Income:
            AddTenantIncome();
            if (journals)
                AddIncomeJournals();
            break;
        case Part::Expenditures:
            AddCommission();
            // Besides the supplier's details this adds the sub-hire's costs, so its place here
            // puts them between the commission and the journals.
            SetSupplierHeader();
            if (journals)
                AddExpenditureJournals();
            if (!YearlyReport)
                AddBlankLine();
            break;
        case Part::OtherIncome: AddSubhireCosts(row->subhire, false); break;
        case Part::Payments: AddSupplierPayments(); break;
        }
    }
    // No change of item follows the last booking, so its subtotal is written here. Clearing the
    // code makes the next section begin with its own first item.
    if (YearlyReport) {
        subtotalStep(part);
        m_itemCode.clear();
    }
    m_groups->update();
}

// For bookings of items A, A and B, the first sets the code to A, the third writes the subtotal of
// A and moves on to B, and the end of buildSection writes the subtotal of B.
void DRSupplierStatement::itemCheck(Part part)
{
    const QString code = m_booking->ItemCode();
    if (m_itemCode.isEmpty())
        m_itemCode = code;
    if (code != m_itemCode) {
        subtotalStep(part);
        m_itemCode = code;
    }
}

void DRSupplierStatement::subtotalStep(Part part)
{
    switch (part) {
    case Part::Income: AddIncomeSubtotals(); break;
    case Part::Expenditures: AddExpenditureSubtotals(); break;
    case Part::OtherIncome: AddOtherIncomeSubtotal(); break;
    case Part::Payments: AddPaymentSubtotal(); break;
    }
}

// Names the month of arrival of the current row, so m_row has to be set.
QString DRSupplierStatement::monthText() const { return MonthYearText(m_row->arrival).toUpper(); }

// The line belongs to whichever section m_sectionCount names at this moment, so lines have to be
// added while their section is being built.
void DRSupplierStatement::addLine(const QString& description, const QString& amount, const QString& vat)
{
    m_lines->addNew();
    m_lines->setValue(u"ChildId"_s, m_sectionCount);
    m_lines->setValue(u"Description"_s, description);
    m_lines->setValue(u"Amount"_s, amount);
    m_lines->setValue(u"Vat"_s, vat);
    m_lines->update();
}

void DRSupplierStatement::addLine(const QString& description, Currency amount, Currency vat)
{
    addLine(description, vbFormat(Variant(amount), u"Currency"_s), vbFormat(Variant(vat), u"Currency"_s));
}

// Fills the company's fields of the statement row that is being added, so it has to run between
// addNew and update.
void DRSupplierStatement::SetCompanyHeader()
{
    if (const clsParameters* p = Parameters().get()) {
        resumeNext([&] { m_statements->setValue(u"VATNo"_s, p->TaxNumber()); });
        resumeNext([&] { m_statements->setValue(u"Name"_s, p->CompanyName()); });
        // The address lines count from 0 in the parameters and from 1 in the field names, Address1
        // to Address5.
        for (std::int16_t i = 0; i < 5; ++i)
            resumeNext([&] { m_statements->setValue(u"Address"_s + QString::number(i + 1), p->BranchAddress(i)); });
        resumeNext([&] { m_statements->setValue(u"Tel"_s, p->BranchTel()); });
        resumeNext([&] { m_statements->setValue(u"Fax"_s, p->BranchFax()); });
        resumeNext([&] { m_statements->setValue(u"Email"_s, p->BranchEmail()); });
    }
    if (!m_logoLoaded) {
        // One picture serves every statement of the run.
        m_logoLoaded = true;
        report::ReportObject& logo = Sections(u"Section4"_s).Controls(u"imgLogo"_s);
        logo.visible = true;
        logo.cropRight = logo.cropBottom = 0;
        resumeNext([&] {
            if (const std::optional<QImage> picture = FitCompanyLogo(logo))
                logo.picture = *picture;
        });
    }
    resumeNext([this] { m_statements->setValue(u"Date"_s, vbFormat(Variant(clock::now()), u"dd/mm/yyyy"_s)); });
}

// Runs once for each booking in the expenditures part. The supplier's details are written again
// each time, and the remarks that remain are those of the last booking's sub-hire.
void DRSupplierStatement::SetSupplierHeader()
{
    const QString code = m_subhire->SupplierCode();
    m_statements->setValue(u"Supplier"_s, GetSuppDesc(code, true));
    clsSupplier supplier;
    supplier.LoadFromId(code);
    for (std::size_t i = 0; i < 5; ++i)
        m_statements->setValue(u"SuppAddress"_s + QString::number(i + 1), supplier.Address()[i]);
    m_statements->setValue(u"SuppTel"_s, supplier.Telephone());
    m_statements->setValue(u"SuppFax"_s, supplier.Fax());
    m_statements->setValue(u"SuppEmail"_s, supplier.Email());
    // The flag is true for the expenditures and false for the other income part, which calls the
    // same method for the same sub-hires.
    AddSubhireCosts(m_subhire->Number(), true);
    m_statements->setValue(u"Remarks"_s, m_subhire->Remarks());
}

// The calculation fills both commission and tax. The amounts go into the statement's totals and
// the item's subtotals alike, but a line per booking appears only outside the yearly report.
void DRSupplierStatement::AddCommission()
{
    Currency commission, tax;
    CalculateMarginCommission(*m_booking, *m_subhire, commission, tax);
    if (!YearlyReport)
        addLine(monthText() + u" - Commission"_s, commission, tax);
    m_totals.commission += commission;
    m_item.commission += commission;
    m_totals.commissionVat += tax;
    m_item.commissionVat += tax;
}

void DRSupplierStatement::AddSupplierPayments()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM SupplierPayments WHERE SubhireNum = "_s + SqlNumber(m_subhire->Number()) +
                                 u" ORDER BY Id"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency amount = NzTyped(rs->value(u"Amount"_s), NzType::Currency).toCurrency();
        if (!YearlyReport)
            addLine(monthText() + u" - Supplier Payment "_s + NzTyped(rs->value(u"RefNum"_s), NzType::String).toString() +
                        u" ("_s + vbFormat(rs->value(u"PaymentDate"_s), u"Short Date"_s) + u")"_s,
                    amount, Currency());
        // Payments are gathered in m_totals rather than m_item, and AddPaymentSubtotal clears
        // them. They do not enter the amount due.
        m_totals.payments += amount;
    }
    rs->close();
}

// Uses the text form of addLine, so the amount columns stay empty instead of showing a zero.
void DRSupplierStatement::AddBlankLine() { addLine(QString(), QString(), QString()); }

// The income line is written even when it is zero, the journal lines only when their amount is
// not. Only m_item is cleared afterwards; m_totals goes on to the statement's totals.
void DRSupplierStatement::AddIncomeSubtotals()
{
    addLine(u"Income received from: "_s + m_itemDescription, m_item.income, Currency());
    if (m_item.debits != Currency())
        addLine(u"Journals (Debit)"_s, m_item.debits, m_item.debitsVat);
    if (m_item.credits != Currency())
        addLine(u"Journals (Credit)"_s, m_item.credits, m_item.creditsVat);
    m_item.income = m_item.debits = m_item.debitsVat = m_item.credits = m_item.creditsVat = Currency();
}

// The commission line is written even when it is zero, and a blank line parts this item from the
// next. Clearing the journals here keeps them out of the following item.
void DRSupplierStatement::AddExpenditureSubtotals()
{
    addLine(u"Commission"_s, m_item.commission, m_item.commissionVat);
    if (m_item.costs != Currency())
        addLine(u"Additional Costs"_s, m_item.costs, m_item.costsVat);
    if (m_item.credits != Currency())
        addLine(u"Journals (Credit)"_s, m_item.credits, m_item.creditsVat);
    if (m_item.debits != Currency())
        addLine(u"Journals (Debit)"_s, m_item.debits, m_item.debitsVat);
    AddBlankLine();
    m_item.debits = m_item.debitsVat = m_item.credits = m_item.creditsVat = Currency();
    m_item.costs = m_item.costsVat = m_item.commission = m_item.commissionVat = Currency();
}

// The blank line is written even for an item without additional income.
void DRSupplierStatement::AddOtherIncomeSubtotal()
{
    if (m_item.otherIncome != Currency())
        addLine(u"Additional Income"_s, m_item.otherIncome, m_item.otherIncomeVat);
    AddBlankLine();
    m_item.otherIncome = m_item.otherIncomeVat = Currency();
}

// Set back to zero so that the next item's payments start afresh; no total of the statement reads
// this sum.
void DRSupplierStatement::AddPaymentSubtotal()
{
    addLine(u"Supplier Payment"_s, m_totals.payments, Currency());
    m_totals.payments = Currency();
}

void DRSupplierStatement::SetStatementTotals()
{
    const auto money = [](Currency c) { return vbFormat(Variant(c), u"Currency"_s); };
    m_statements->setValue(u"TotalCommission"_s, money(m_totals.commission));
    m_statements->setValue(u"TotalIncome"_s, money(m_totals.income));
    m_statements->setValue(u"TotalOtherIncome"_s, money(m_totals.otherIncome));
    m_statements->setValue(u"TotalExpenses"_s, money(m_totals.expenses));
    // This is the VAT on the commission alone; VAT on costs and journals appears only on their
    // lines.
    m_statements->setValue(u"TotalVAT"_s, money(m_totals.commissionVat));
    m_statements->setValue(u"Total"_s, money(AmountDue(m_totals.income, m_totals.commission, m_totals.commissionVat,
                                                       m_totals.expenses, m_totals.otherIncome)));
}

// Cancelled statements leave no row behind, so the count is zero when no supplier had a booking,
// and also when there were no suppliers. The user is then told, and the report is unloaded instead
// of shown.
void DRSupplierStatement::finish()
{
    if (m_statements->recordCount() <= 0) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        release();
        Unload();
        return;
    }
    m_statements->moveFirst();
    // Joined from the inside out: lines under their section first, then sections under their
    // statement. The detail names and key fields have to match those of the recordsets and the
    // layout.
    setDataSource(db::fabricateShapeRecordset(
        m_statements,
        db::fabricateShapeRecordset(m_groups, m_lines, u"ChildDetail"_s, u"ChildGroupId"_s, u"ChildId"_s),
        u"GroupDetail"_s, u"ParentId"_s, u"ParentGroupId"_s));
    // Shown modally, so the data source is cleared and the recordsets released only after the
    // report has been closed.
    Show(report::vbModal);
    clearDataSource();
    release();
}

// Drops this object's hold on the three levels; the next run creates new ones.
void DRSupplierStatement::release()
{
    m_statements.reset();
    m_groups.reset();
    m_lines.reset();
}

} // namespace qb

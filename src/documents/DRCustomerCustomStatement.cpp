/*
 * Builds provisional customer invoices from contract bookings within a period and shows them as
 * one three-level report: statements, booking groups below them and charge lines below those.
 * GenerateReport picks one of two builders by business type; both walk the customer list and the
 * sorted bookings side by side, so the two must be in the same order of customer code. The
 * builders share three recordsets and two running counters, which BuildStatementRecordset creates
 * afresh for each run. A statement row stays open while its groups and lines are added, and is
 * totalled and updated when its last booking is done. At the end finish links the levels, shows
 * the report and releases the recordsets.
 */
#include "documents/DRCustomerCustomStatement.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/AccountingLink.h"
#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "customers/collCustomers.h"
#include "documents/BookingDesigners.h"
#include "items/clsItem.h"
#include "platform/ui/Prompts.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t PastelPartnerInterface = 0;

// Text fields take any length, so that a long code or name is kept whole on the statement.
db::RecordsetPtr newLevel(std::initializer_list<std::pair<const char*, db::DataType>> fields)
{
    // Every column may stay null because a builder need not fill them all:
    // GenerateCustomerStatements, for one, sets no TelephoneNo or FaxNo.
    auto rs = std::make_shared<db::Recordset>();
    for (const auto& [name, type] : fields)
        rs->appendField(QString::fromLatin1(name), type, 0, db::fieldattr::MayBeNull | db::fieldattr::IsNullable);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    return rs;
}

// The branch as Val reads it: its leading number, 0 when it has none.
std::int32_t branchNumber(const QString& branch)
{
    // Reads an optional sign and the digits after it, and stops at the first other character: "12
    // North" gives 12, "-3x" gives -3 and "North" gives 0. A number too large for 32 bits fails
    // the conversion and gives 0 as well.
    const QString t = branch.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t.at(end) == u'-' || t.at(end) == u'+'))
        ++end;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    bool ok = false;
    const std::int32_t n = t.left(end).toInt(&ok);
    return ok ? n : 0;
}

// The Qty column holds whole numbers, so a fraction is rounded to the nearest one, with halves
// going away from zero: 2.5 becomes 3 and -2.5 becomes -3.
std::int32_t wholeQty(Currency qty) { return static_cast<std::int32_t>(std::lround(qty.toDouble())); }

// A cost without a rate still gets its line, with an empty code.
QString costCode(const clsAddCost& cost) { return cost.Rate() ? cost.Rate()->Code() : QString(); }

} // namespace

DRCustomerCustomStatement::DRCustomerCustomStatement() : report::DataReport(BookingLayout(u"DRCustomerCustomStatement"_s))
{
    // The captions may not be there when the designer is created, and the customer word is then
    // left empty.
    const QString customer = Captions() ? Captions()->CustomerCaption() : QString();
    Caption = u"Provisional "_s + customer + u" Custom Invoice"_s;
    title = Caption;
}

QStringList DRCustomerCustomStatement::Names()
{
    return {u"Section2.lblCustomInvoiceNote"_s, u"PageHeader.Text6"_s, u"GroupHeader.Text12"_s, u"Detail.Text18"_s};
}

// Contract management gets one statement for each customer and item, made up of additional costs
// only. Any other business type gets one statement for each customer, with the booking prices as
// well as the costs.
void DRCustomerCustomStatement::GenerateReport(collCustomers& pcollCustomers)
{
    if (BusinessType() == business::ContractManagement)
        GenerateContractStatements(pcollCustomers);
    else
        GenerateCustomerStatements(pcollCustomers);
}

// ParentId is matched by ParentGroupId in the groups, and ChildGroupId by ChildId in the lines;
// finish joins the levels on these pairs. The counters go back to zero together with the new
// recordsets, so the numbering starts at 1 in each run.
void DRCustomerCustomStatement::BuildStatementRecordset()
{
    using db::DataType;
    m_statements = newLevel({{"ParentId", DataType::Integer},       {"CompName", DataType::VarChar},
                             {"CompAddress1", DataType::VarChar},   {"CompAddress2", DataType::VarChar},
                             {"CompAddress3", DataType::VarChar},   {"CompAddress4", DataType::VarChar},
                             {"CompAddress5", DataType::VarChar},   {"CustName", DataType::VarChar},
                             {"CompTaxRefNo", DataType::VarChar},   {"CompFaxNo", DataType::VarChar},
                             {"CompTelNo", DataType::VarChar},      {"CustomerCode", DataType::VarChar},
                             {"TaxRefNum", DataType::VarChar},      {"CustAddress1", DataType::VarChar},
                             {"CustAddress2", DataType::VarChar},   {"CustAddress3", DataType::VarChar},
                             {"CustAddress4", DataType::VarChar},   {"CustAddress5", DataType::VarChar},
                             {"TelephoneNo", DataType::VarChar},    {"FaxNo", DataType::VarChar},
                             {"CustDelAddress1", DataType::VarChar}, {"CustDelAddress2", DataType::VarChar},
                             {"CustDelAddress3", DataType::VarChar}, {"CustDelAddress4", DataType::VarChar},
                             {"CustDelAddress5", DataType::VarChar}, {"SubTotal", DataType::Currency},
                             {"Vat", DataType::Currency},           {"Total", DataType::Currency}});
    m_groups = newLevel({{"ParentGroupId", DataType::Integer},
                         {"ChildGroupId", DataType::Integer},
                         {"MonthYear", DataType::VarChar},
                         {"Invoice", DataType::VarChar}});
    m_lines = newLevel({{"ChildId", DataType::Integer},
                        {"Code", DataType::VarChar},
                        {"Description", DataType::VarChar},
                        {"Qty", DataType::Integer},
                        {"Amount", DataType::Currency}});
    m_statementCount = 0;
    m_groupCount = 0;
}

// Writes into the statement row that addStatement has opened, so it must run after addStatement
// and before the row's update.
void DRCustomerCustomStatement::FillCompanyFields()
{
    const clsParameters& p = *Parameters();
    m_statements->setValue(u"CompName"_s, p.CompanyName());
    for (std::int16_t i = 0; i < 5; ++i)
        m_statements->setValue(u"CompAddress"_s + QString::number(i + 1), p.BranchAddress(i));
    m_statements->setValue(u"CompTaxRefNo"_s, p.TaxNumber());
    m_statements->setValue(u"CompTelNo"_s, p.BranchTel());
    m_statements->setValue(u"CompFaxNo"_s, p.BranchFax());
}

void DRCustomerCustomStatement::FillCustomerFields(const ICustomer& customer)
{
    const QString code = customer.Id();
    m_statements->setValue(u"CustomerCode"_s, code);
    m_statements->setValue(u"TaxRefNum"_s, GetCustomerTaxReference(customer));
    m_statements->setValue(u"CustName"_s, code + u" - "_s + customer.Description());
    for (std::int16_t i = 1; i <= 5; ++i)
        m_statements->setValue(u"CustAddress"_s + QString::number(i), customer.Address(i));
    m_statements->setValue(u"TelephoneNo"_s, customer.Telephone());
    m_statements->setValue(u"FaxNo"_s, customer.Fax());
}

void DRCustomerCustomStatement::SetStatementTotals(Currency subtotal)
{
    m_statements->setValue(u"SubTotal"_s, subtotal);
    if (Parameters()->TaxAllow()) {
        const double tax = subtotal.toDouble() * GlobalTaxPercentage().toDouble() / 100.0;
        m_statements->setValue(u"Vat"_s, Currency::fromDouble(tax));
        m_statements->setValue(u"Total"_s, subtotal + Currency::fromDouble(tax));
    } else {
        m_statements->setValue(u"Vat"_s, Currency());
        m_statements->setValue(u"Total"_s, subtotal);
    }
}

// Takes the tax out of a price that includes it, using the booking's own percentage: 115.00 at 15
// percent becomes 115 * 100 / 115 = 100.00. The price comes back unchanged when the item or the
// company has no tax, or when the percentage is not above zero.
Currency DRCustomerCustomStatement::BookingAmountExclusive(const clsReservation& booking, const clsItem& item)
{
    const Currency price = booking.ItemPrice();
    const double perc = booking.TaxPerc().toDouble();
    if (item.AllowTax() && Parameters()->TaxAllow() && perc > 0)
        return Currency::fromDouble(price.toDouble() * (100.0 / (100.0 + perc)));
    return price;
}

// The interface is forced before Load so that the settings are loaded with it in place. When they
// say to use the ledger's tax reference, that answer is final: an empty one does not fall back to
// the CustomerTaxRef table.
QString DRCustomerCustomStatement::GetCustomerTaxReference(const ICustomer& customer)
{
    clsPastelParameter settings;
    settings.setForceTPInterface(true);
    settings.setTPInterfaceToForce(PastelPartnerInterface);
    settings.Load();
    if (settings.UsePastelTaxRefNo()) {
        const std::unique_ptr<ledgerlink::Customer> packaged = ledgerlink::NewCustomer();
        packaged->SetDataPath(PastelPath());
        packaged->LoadFromID(customer.Id());
        return packaged->TaxRefNo();
    }
    return LookupCustomerTaxRef(customer);
}

QString DRCustomerCustomStatement::LookupCustomerTaxRef(const ICustomer& customer)
{
    // The code is a key: its wildcards match only themselves.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT RefNum FROM CustomerTaxRef WHERE Number LIKE '"_s + SqlLikeKey(customer.Id()) +
                                 u"'"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // No row and a null RefNum both give an empty reference; when several rows match, the first
    // one read is used.
    QString ref;
    if (!rs->eof()) {
        const Variant v = rs->value(u"RefNum"_s);
        if (!v.isNull() && !v.isEmpty())
            ref = v.toString();
    }
    rs->close();
    return ref;
}

// A blank branch means no restriction, while a text without a leading number still restricts, to
// branch 0.
QString DRCustomerCustomStatement::BranchCondition() const
{
    if (Branch.trimmed().isEmpty())
        return QString();
    return u"Item.Branch = "_s + SqlNumber(branchNumber(Branch));
}

QString DRCustomerCustomStatement::CategoryCondition() const
{
    if (Category.trimmed().isEmpty())
        return QString();
    return u"Item.Category = "_s + SqlString(Category);
}

// Takes only the first and last customers of the list, counted from 1, so the list must be sorted
// by code. Customers between the two who were not selected also come through the query, and
// GenerateContractStatements skips them.
QString DRCustomerCustomStatement::CustomerRangeCondition(const collCustomers& customers)
{
    if (customers.Count() == 0)
        return QString();
    return u"Bookings.ClientCode >= "_s + SqlString(customers.Item(Variant(1))->Id()) +
           u" AND Bookings.ClientCode <= "_s + SqlString(customers.Item(Variant(customers.Count()))->Id());
}

QString DRCustomerCustomStatement::BuildBookingFilter(const collCustomers& customers) const
{
    QString filter;
    // Each condition brings its own leading AND, so the result can be put straight after
    // periodCondition and may be empty.
    for (const QString& condition : {BranchCondition(), CategoryCondition(), CustomerRangeCondition(customers)})
        if (!condition.isEmpty())
            filter += u" AND "_s + condition;
    return filter;
}

// The whole booking must lie within the period: one that arrives before dateFrom or departs after
// dateTo is left out, even if it overlaps. It also has to belong to a contract and carry the code
// of entry 4 in the status table.
QString DRCustomerCustomStatement::periodCondition() const
{
    return u"Bookings.ArrivalDate >= #"_s + DateToText(dateFrom, false) + u"# AND Bookings.DepartureDate <= #"_s +
           DateToText(dateTo, false) + u"# AND Bookings.ContractID <> 0 AND Bookings.Status = "_s +
           SqlString(StatusTable()[4].Code);
}

// Opens the row but does not update it; the caller fills in the rest and updates it after
// SetStatementTotals.
void DRCustomerCustomStatement::addStatement()
{
    ++m_statementCount;
    m_statements->addNew();
    m_statements->setValue(u"ParentId"_s, m_statementCount);
}

// Ties the group to the statement opened last, so addStatement must come first. The group number
// runs on across statements and is not restarted, which keeps each line's ChildId pointing at a
// single group.
void DRCustomerCustomStatement::addGroup(const clsReservation& booking)
{
    ++m_groupCount;
    m_groups->addNew();
    m_groups->setValue(u"ParentGroupId"_s, m_statementCount);
    m_groups->setValue(u"ChildGroupId"_s, m_groupCount);
    const Variant arrival(booking.ArrivalDate());
    m_groups->setValue(u"MonthYear"_s, vbFormat(arrival, u"MMMM"_s) + u" "_s + vbFormat(arrival, u"yyyy"_s));
    m_groups->setValue(u"Invoice"_s, booking.InvoiceNum());
    m_groups->update();
}

// Attaches the line to the group added last, so a booking's addGroup has to come before its lines.
void DRCustomerCustomStatement::addLine(const QString& code, const QString& description, std::int32_t qty,
                                        Currency amount)
{
    m_lines->addNew();
    m_lines->setValue(u"ChildId"_s, m_groupCount);
    m_lines->setValue(u"Code"_s, code);
    m_lines->setValue(u"Description"_s, description);
    m_lines->setValue(u"Qty"_s, qty);
    m_lines->setValue(u"Amount"_s, amount);
    m_lines->update();
}

// The delivery address comes from the item's first five user-defined fields, not from the
// customer.
void DRCustomerCustomStatement::setDeliveryAddress(const clsItem& item)
{
    for (std::int16_t i = 0; i < 5; ++i)
        m_statements->setValue(u"CustDelAddress"_s + QString::number(i + 1), item.UserDefined(i));
}

// Makes one statement for each customer with bookings, by a single forward pass over both sorted
// lists. A booking gives a group with a line for its own price, followed by one line for each
// additional cost.
void DRCustomerCustomStatement::GenerateCustomerStatements(collCustomers& customers)
{
    BuildStatementRecordset();
    QString filter;
    for (const QString& condition : {CategoryCondition(), BranchCondition()})
        if (!condition.isEmpty())
            filter += u" AND "_s + condition;
    // No customer condition: the merge below passes over the customers not in the list.
    const db::RecordsetPtr bookings = OpenCompanyRecordset(
        u"SELECT Bookings.* FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s +
            periodCondition() + filter + u" ORDER BY Bookings.ClientCode, Bookings.DepartureDate, Bookings.ItemCode"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    const auto client = [&] { return bookings->value(u"ClientCode"_s).toString().trimmed(); };
    for (std::int32_t i = 1; i <= customers.Count(); ++i) {
        const std::shared_ptr<ICustomer> customer = customers.Item(Variant(i));
        const QString code = customer->Id();
        // Moves past bookings of customers who are not in the list. With customers A and C and
        // bookings for A, B and C, the B rows are skipped here when C's turn comes.
        while (!bookings->eof() && code.compare(client()) > 0)
            bookings->moveNext();
        // A customer without bookings gets no statement. The cursor stays where it is, since its
        // row may belong to the next customer.
        if (bookings->eof() || client() != code)
            continue;
        addStatement();
        FillCompanyFields();
        m_statements->setValue(u"CustomerCode"_s, code);
        m_statements->setValue(u"TaxRefNum"_s, GetCustomerTaxReference(*customer));
        m_statements->setValue(u"CustName"_s, code + u" - "_s + customer->Description());
        for (std::int16_t line = 1; line <= 5; ++line)
            m_statements->setValue(u"CustAddress"_s + QString::number(line), customer->Address(line));
        Currency subtotal;
        while (!bookings->eof() && client() == code) {
            // A record of its own for each row, so that no booking keeps the last one's cost lines.
            clsReservation booking;
            booking.LoadFromRS(*bookings);
            addGroup(booking);
            clsItem item;
            item.LoadFromId(booking.ItemCode());
            // Runs for each booking on the same open statement row, so the address left on the
            // statement is that of the last booking's item.
            setDeliveryAddress(item);
            const Currency amount = BookingAmountExclusive(booking, item);
            // The booking itself counts as one unit, at its price without tax, because
            // SetStatementTotals adds the tax to the subtotal later.
            addLine(booking.ItemCode(), item.Description(), 1, amount);
            subtotal = subtotal + amount;
            for (const auto& cost : booking.AddCosts()) {
                addLine(costCode(*cost), cost->Description(), wholeQty(cost->Qty()), cost->Excl());
                subtotal = subtotal + cost->Excl();
            }
            bookings->moveNext();
        }
        SetStatementTotals(subtotal);
        m_statements->update();
    }
    bookings->close();
    finish(u"No results found"_s);
}

// Sorting by item before departure date keeps a customer's bookings for one item together.
// GenerateContractStatements starts a new statement whenever the item changes, so sorting by date
// first would scatter an item over several statements.
collReservations DRCustomerCustomStatement::LoadStatementBookings(const collCustomers& customers) const
{
    collReservations bookings;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.* FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s +
            periodCondition() + BuildBookingFilter(customers) +
            u" ORDER BY Bookings.ClientCode, Bookings.ItemCode, Bookings.DepartureDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    bookings.FillFromRS(*rs);
    rs->close();
    return bookings;
}

// Makes a statement for each run of bookings with the same customer and item. The subtotal holds
// only the additional costs; the booking's own price is neither listed nor added.
void DRCustomerCustomStatement::GenerateContractStatements(collCustomers& customers)
{
    BuildStatementRecordset();
    const collReservations bookings = LoadStatementBookings(customers);
    const std::int32_t count = bookings.Count();
    // The position from which the next customer starts looking. With bookings for A, A and C,
    // customer A stops at position 3 and leaves it here; B stops there at once, and C begins with
    // its own booking.
    std::int32_t p = 1;
    for (std::int32_t i = 1; i <= customers.Count(); ++i) {
        const std::shared_ptr<ICustomer> customer = customers.Item(Variant(i));
        const QString code = customer->Id();
        QString itemCode;
        Currency subtotal;
        for (std::int32_t j = p; j <= count; ++j) {
            clsReservation& booking = *bookings.Item(static_cast<std::int16_t>(j));
            const int order = code.compare(booking.ClientCode());
            if (order < 0) {
                p = j;
                break;
            }
            // This booking belongs to a customer who sorts before the current one and was not
            // selected, so it is passed over.
            if (order > 0)
                continue;
            // A new item opens a new statement and sets the subtotal back to zero. The previous
            // statement has already been updated by the look-ahead below.
            if (booking.ItemCode() != itemCode) {
                addStatement();
                clsItem item;
                item.LoadFromId(booking.ItemCode());
                setDeliveryAddress(item);
                FillCompanyFields();
                FillCustomerFields(*customer);
                subtotal = Currency();
                itemCode = booking.ItemCode();
            }
            addGroup(booking);
            for (const auto& cost : booking.AddCosts()) {
                addLine(costCode(*cost), cost->Description(), wholeQty(cost->Qty()), cost->Excl());
                subtotal = subtotal + cost->Excl();
            }
            // The end of the list is tested first, so the booking at j + 1 is read only when there
            // is one. For one customer with items X, X and Y, the statements are closed at the
            // second and third bookings.
            const bool last = j == count;
            if (last || bookings.Item(static_cast<std::int16_t>(j + 1))->ItemCode() != booking.ItemCode() ||
                bookings.Item(static_cast<std::int16_t>(j + 1))->ClientCode() != booking.ClientCode()) {
                SetStatementTotals(subtotal);
                m_statements->update();
            }
        }
    }
    finish(u"No results found."_s);
}

// Both builders end here, with their own wording for an empty result. With no statements the user
// gets a message, the recordsets are released and the report is unloaded without being shown.
void DRCustomerCustomStatement::finish(const QString& noResults)
{
    Sections(u"Section2"_s).Controls(u"lblCustomInvoiceNote"_s).setCaption(Parameters()->CustomInvoiceNote());
    if (m_statements->recordCount() <= 0) {
        ui::prompts().msgBox(noResults, ui::vbInformation, u"No Results"_s);
        m_statements.reset();
        m_groups.reset();
        m_lines.reset();
        Unload();
        return;
    }
    // Adding rows leaves the cursor on the last statement, so it goes back to the first before the
    // report reads them.
    m_statements->moveFirst();
    // The inner call hangs the lines under their groups, and the outer one hangs those groups
    // under the statements. If statement 1 has groups 1 and 2 and statement 2 has group 3, a line
    // with ChildId 3 prints under statement 2.
    setDataSource(db::fabricateShapeRecordset(
        m_statements,
        db::fabricateShapeRecordset(m_groups, m_lines, u"ChildDetail"_s, u"ChildGroupId"_s, u"ChildId"_s),
        u"GroupDetail"_s, u"ParentId"_s, u"ParentGroupId"_s));
    // Being modal, this holds the method until the report is closed; only then are the data source
    // and the three recordsets let go.
    Show(report::vbModal);
    clearDataSource();
    m_statements.reset();
    m_groups.reset();
    m_lines.reset();
}

} // namespace qb

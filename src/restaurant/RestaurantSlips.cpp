/*
 * Fills and prints the kitchen, bar and bill slips from a transaction and its grouped lines, and
 * prepares the front desk receipt. Printing takes the slip's layout, lets the slip's own fill put
 * captions and in-memory rows into it, and sends it to the printer of a role. The transaction and
 * the groups must be set before a print, and the groups are released afterwards, so each print
 * needs them set again. The slips and the receipt are shared instances that live on between calls.
 */
#include "restaurant/RestaurantSlips.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/SignedInObjects.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapeRecordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/clsPreparation.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/modPOS.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Roles that choose the printer. The waitron's printer takes the bill as well as a second form of
// the kitchen slip.
constexpr std::int32_t WaitronRole = 1;
constexpr std::int32_t KitchenRole = 2;
constexpr std::int32_t BarRole = 3;

// Text fields take the whole value: a long description prints in full rather than failing.
db::RecordsetPtr newRows(std::initializer_list<std::pair<const char16_t*, db::DataType>> fields)
{
    // No query stands behind these rows: the columns come from the list, and the callers add the
    // records in memory.
    auto rs = std::make_shared<db::Recordset>();
    for (const auto& [name, type] : fields)
        rs->appendField(QString::fromUtf16(name), type);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    return rs;
}

void set(report::DataReport& r, const QString& section, const QString& name, const QString& text)
{
    r.Sections(section).Controls(name).setCaption(text);
}

// "Table: 12" and the like; empty for another order type or an order without its number yet.
QString orderTypeText(const clsTransaction& t)
{
    QString word;
    std::int32_t number = 0;
    // The same order type codes as in RestaurantOrder::HeaderOf, with -1 for a take away.
    switch (t.OrderType()) {
    case 0: word = u"Table"_s; number = t.TableNum(); break;
    case 1: word = u"Delivery"_s; number = t.DeliveryNumber(); break;
    case 2: word = u"Bar Sale"_s; number = t.BarSaleNumber(); break;
    case -1: word = u"Take Away"_s; number = t.TakeAwayNum(); break;
    default: return QString();
    }
    if (number == 0)
        return QString();
    return word + u": "_s + QString::number(number);
}

const clsRate& chargeOf(const clsTransactionLine& line)
{
    // A line without a charge has no description to print, so the whole slip is stopped; print
    // then unloads the half-filled report.
    if (!line.Rate())
        throw Error(91, u"Object variable or With block variable not set"_s);
    return *line.Rate();
}

// A group split into rows: a line with its own extras (preparations or components) stands alone;
// any other joins the first row of plain lines at its price.
template <typename HasExtras>
std::vector<std::vector<TransactionLinePtr>> splitRows(const collTransactionLines& group, HasExtras hasExtras)
{
    // Rows keep the order in which their first line appears. Plain lines at 50, 50 and 45 with one
    // at 50 that has extras give three kinds of row: the two plain 50s together, the 45 alone and
    // the one with extras alone.
    std::vector<std::vector<TransactionLinePtr>> rows;
    for (const TransactionLinePtr& line : group) {
        // Points into the vector of rows, so it must be used before another row is added, which
        // could move them.
        std::vector<TransactionLinePtr>* into = nullptr;
        if (!hasExtras(*line)) {
            // Checking the first line of a row is enough: a line with extras is never joined by
            // another, and plain rows hold one price.
            for (auto& row : rows)
                if (!hasExtras(*row.front()) && row.front()->InclAmount() == line->InclAmount()) {
                    into = &row;
                    break;
                }
        }
        if (into)
            into->push_back(line);
        else
            rows.push_back({line});
    }
    return rows;
}

QString amount(Currency c) { return vbFormat(Variant(c), u"0.00"_s); }
// Goes through the printed text, so the amount stored in a row is exactly the one the "0.00"
// format shows.
Currency rounded(Currency c) { return Variant(amount(c)).toCurrency(); }

void fillSlipHeader(report::DataReport& r, const clsTransaction& t)
{
    set(r, u"Header"_s, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    const QString type = orderTypeText(t);
    if (!type.isEmpty())
        set(r, u"Header"_s, u"lblOrderType"_s, type + u' ' + t.TransactionName());
    set(r, u"Header"_s, u"lblTimeStamp"_s, Variant(clock::now()).toString());
}

// The order slips' rows; the kitchen's with the preparations under each.
void addSlipRows(const collGroupTrnLines& groups, db::Recordset& rows, db::Recordset* preparations)
{
    // Numbers the rows across all groups, not within each one, because the preparations find their
    // row by it.
    std::int32_t id = 0;
    const auto hasPreparations = [](const clsTransactionLine& l) { return l.Preparations().Count() > 0; };
    for (const TransactionLinesPtr& group : groups) {
        for (const auto& row : splitRows(*group, hasPreparations)) {
            rows.addNew();
            rows.setValue(u"Id"_s, Variant(++id));
            rows.setValue(u"RateDescription"_s, Variant(chargeOf(*row.front()).Description()));
            rows.setValue(u"Qty"_s, Variant(u"X "_s + QString::number(row.size())));
            rows.update();
            // The bar slip passes no preparation rows and gets just the item rows.
            if (!preparations)
                continue;
            // The first line speaks for the whole row, since a line with preparations stands alone
            // in it.
            for (const PreparationPtr& p : row.front()->Preparations()) {
                const Currency q = p->Qty();
                // The sign and the absolute number are printed apart: a quantity of -2 of Onion
                // becomes "[- 2 Onion]" with "X 2" in the quantity column. Zero shows N/A, where
                // the order window shows X.
                const QString sign = q > Currency() ? u"+"_s : q < Currency() ? u"-"_s : u"N/A"_s;
                const double n = std::nearbyint(std::fabs(q.toDouble()));   // halves to even
                const QString number = QString::number(static_cast<std::int64_t>(n));
                // Unlike an order line, a preparation without a charge is tolerated and prints
                // with an empty description.
                const QString description = p->Rate() ? p->Rate()->Description() : QString();
                preparations->addNew();
                preparations->setValue(u"RateDescription"_s,
                                       Variant(u"["_s + sign + u' ' + number + u' ' + description + u']'));
                preparations->setValue(u"Qty"_s, Variant(u"X "_s + number));
                // Still the number of the row added just above; it is the key that joins the two
                // record sets.
                preparations->setValue(u"TransactionLineId"_s, Variant(id));
                preparations->update();
            }
        }
    }
}

// Empty until the receipt is first asked for, then kept for later calls.
std::unique_ptr<report::DataReport> g_frontDesk;

} // namespace

RestaurantSlip::RestaurantSlip(QString layoutName, QString caption)
    : m_layoutName(std::move(layoutName)), m_caption(std::move(caption))
{
}

// Loads the layout on first use and again once the report has been unloaded; otherwise the same
// report is returned, with the captions it was last given. A reference from an earlier call ends
// when the report is replaced.
report::DataReport& RestaurantSlip::layout()
{
    if (!m_report || m_report->isUnloaded()) {
        m_report = std::make_unique<report::DataReport>(
            report::Layout::fromFile(u":/layouts/"_s + m_layoutName + u".json"_s));
        m_report->Caption = m_caption;
        m_report->title = m_caption;
    }
    return *m_report;
}

void RestaurantSlip::print(std::int32_t role)
{
    report::DataReport& r = layout();
    try {
        // Tested inside the try, so a missing transaction or group collection takes the same
        // clean-up path as a failure while filling.
        if (!m_transaction || !m_groups)
            throw Error(91, u"Object variable or With block variable not set"_s);
        fill(r);
    } catch (...) {
        // A partly filled report must not be used again: unloading it makes layout build a fresh
        // one for the next print. The groups go too, and the caller still receives the error.
        r.Unload();
        m_groups.reset();
        throw;
    }
    PrintToRolePrinter(r, role);
    // Releases the lines after printing; the transaction is not reset here.
    m_groups.reset();
}

drRestKitchen::drRestKitchen() : RestaurantSlip(u"drRestKitchen"_s, u"Print Kitchen"_s) {}
void drRestKitchen::ShowReport() { print(KitchenRole); }
// The same content on the waitron's printer. As a print releases the groups, they have to be set
// again between ShowReport and this call.
void drRestKitchen::ShowReportWaitron() { print(WaitronRole); }

void drRestKitchen::fill(report::DataReport& r)
{
    auto rows = newRows({{u"Id", db::DataType::Integer}, {u"RateDescription", db::DataType::VarChar},
                         {u"Qty", db::DataType::VarChar}});
    // TransactionLineId holds the Id of the item row that a preparation belongs to.
    auto preparations = newRows({{u"RateDescription", db::DataType::VarChar}, {u"Qty", db::DataType::VarChar},
                                 {u"TransactionLineId", db::DataType::Integer}});
    fillSlipHeader(r, *m_transaction);
    addSlipRows(*m_groups, *rows, preparations.get());
    // Nests each preparation under its item by matching Id with TransactionLineId. The field names
    // must agree with those in the two record sets above.
    r.setDataSource(db::fabricateShapeRecordset(rows, preparations, u"Preparations"_s, u"Id"_s,
                                                u"TransactionLineId"_s));
}

QStringList drRestKitchen::Names()
{
    // Section and control joined by a dot. The three header labels are those filled by
    // fillSlipHeader.
    return {u"Header.lblTimeStamp"_s, u"Header.lblUser"_s, u"Header.lblOrderType"_s, u"Header.Line2"_s,
            u"Section2.txTrnLineDescription"_s, u"Section2.txtTrnLineQty"_s,
            u"Section1.txtPreparationDescription"_s, u"Section1.txtPreparationQty"_s, u"Section5.Line1"_s};
}

drRestBar::drRestBar() : RestaurantSlip(u"drRestBar"_s, u"Print Bar"_s) {}
void drRestBar::ShowReport() { print(BarRole); }

void drRestBar::fill(report::DataReport& r)
{
    auto rows = newRows({{u"Id", db::DataType::Integer}, {u"RateDescription", db::DataType::VarChar},
                         {u"Qty", db::DataType::VarChar}});
    fillSlipHeader(r, *m_transaction);
    addSlipRows(*m_groups, *rows, nullptr);
    // With no preparations there is nothing to nest, so the flat rows are the data source.
    r.setDataSource(rows);
}

QStringList drRestBar::Names()
{
    return {u"Header.lblTimeStamp"_s, u"Header.lblUser"_s, u"Header.lblOrderType"_s, u"Header.Line2"_s,
            u"Details.txTrnLineDescription"_s, u"Details.txtTrnLineQty"_s, u"Footer.Line1"_s};
}

drRestBill::drRestBill() : RestaurantSlip(u"drRestBill"_s, u"Print Bill"_s) {}
void drRestBill::ShowReport() { print(WaitronRole); }

void drRestBill::fill(report::DataReport& r)
{
    const clsTransaction& t = *m_transaction;
    clsParameters& p = LoadedParameters();
    const QString header = u"Header"_s;
    set(r, header, u"lblName"_s, p.CompanyName());
    set(r, header, u"lblAddress1"_s, p.BranchAddress(0));
    set(r, header, u"lblAddress2"_s, p.BranchAddress(1));
    set(r, header, u"lblTel"_s, p.BranchTel());
    set(r, header, u"lblFax"_s, p.BranchFax());
    set(r, header, u"lblTrnId"_s, u"IN"_s + vbFormat(Variant(t.Id()), u"00000"_s));
    set(r, header, u"lblTaxNo"_s, p.TaxNumber());
    set(r, header, u"lblOrderType"_s, orderTypeText(t));

    auto rows = newRows({{u"Id", db::DataType::Integer}, {u"RateDescription", db::DataType::VarChar},
                         {u"Qty", db::DataType::VarChar}, {u"InclAmount", db::DataType::Currency},
                         {u"TaxAmount", db::DataType::Currency}, {u"DiscountAmount", db::DataType::Currency}});
    // ParentItem takes the Id of the bill row to which the component belongs.
    auto subLines = newRows({{u"RateDescription", db::DataType::VarChar}, {u"Qty", db::DataType::VarChar},
                             {u"InclAmount", db::DataType::Currency}, {u"TaxAmount", db::DataType::Currency},
                             {u"DiscountAmount", db::DataType::Currency}, {u"ParentItem", db::DataType::Integer}});
    p.Refresh();
    std::int32_t id = 0;
    // Advances the shared id with each row, so straight after a call id names the row just added;
    // the component rows rely on that.
    const auto addRow = [&](const QString& description, const QString& qty, Currency incl, Currency tax) {
        rows->addNew();
        rows->setValue(u"Id"_s, Variant(++id));
        rows->setValue(u"RateDescription"_s, Variant(description));
        rows->setValue(u"Qty"_s, Variant(qty));
        rows->setValue(u"InclAmount"_s, Variant(rounded(incl)));
        rows->setValue(u"TaxAmount"_s, Variant(rounded(tax)));
        rows->update();
    };
    // Components, not preparations, keep a line apart here. Two lines at one price that differ
    // just in their preparations are therefore merged on the bill, though the kitchen slip shows
    // them separately.
    const auto hasComponents = [](const clsTransactionLine& l) { return l.Lines().Count() > 0; };
    for (const TransactionLinesPtr& group : *m_groups) {
        for (const auto& row : splitRows(*group, hasComponents)) {
            const clsTransactionLine& first = *row.front();
            const QString description = chargeOf(first).Description();
            if (row.size() == 1) {
                // For a single line the tax is the difference between its inclusive and exclusive
                // amounts.
                addRow(description, u"1"_s, first.InclAmount(), first.InclAmount() - first.ExclAmount());
            } else {
                // A temporary collection lets the merged lines be totalled by the same methods
                // that total an order.
                collTransactionLines lines;
                for (const auto& l : row)
                    lines.AddLine(l);
                addRow(description, QString::number(row.size()), lines.GetInclTotal(), lines.GetTaxTotal());
            }
            // Merged rows have no components, so reading those of the first line misses none.
            for (const TransactionLinePtr& sub : first.Lines()) {
                subLines->addNew();
                subLines->setValue(u"RateDescription"_s, Variant(u" + "_s + chargeOf(*sub).Description()));
                subLines->setValue(u"Qty"_s, Variant(Variant(sub->Qty()).toString()));
                subLines->setValue(u"InclAmount"_s, Variant(rounded(sub->GetInclTotal())));
                subLines->setValue(u"TaxAmount"_s, Variant(rounded(sub->GetInclTotal() - sub->GetExclTotal())));
                subLines->setValue(u"ParentItem"_s, Variant(id));
                subLines->update();
            }
        }
    }

    // The free function ServiceCharge gives the figure compared with zero, while the parameters'
    // method of the same name, used below, gives the charge that supplies the description and tax
    // code.
    const bool service = !t.ServiceChargeRemoved() && ServiceCharge() > Currency();
    Currency s;
    Currency sTax;
    if (service) {
        const auto charge = p.ServiceCharge();
        // A service charge in force without a charge behind it stops the bill, instead of printing
        // totals with no row to explain them.
        if (!charge)
            throw Error(91, u"The company has no service-charge charge."_s);
        // Rounded before the tax is taken out, so the tax belongs to the printed amount: 23.00 at
        // 15 % holds 23 * 15 / 115 = 3.00.
        s = rounded(t.GetServiceChargeTotal());
        const double rate = TaxRate(charge->TaxCode());
        sTax = rounded(Currency::fromDouble(s.toDouble() * rate / (rate + 100.0)));
        addRow(charge->Description(), u"1"_s, s, sTax);
    }

    // Stands in for a transaction without a line collection, so the totals below need no null
    // test. It is a named object because the reference may be bound to it.
    const collTransactionLines none;
    const collTransactionLines& lines = t.Lines() ? *t.Lines() : none;
    // The totals come from the transaction's own lines, not from the groups that were printed.
    // Without a service charge s and sTax are zero; a charge of 23.00 with 3.00 tax adds 20.00 to
    // the exclusive total, 3.00 to the tax and 23.00 to the total.
    const QString footer = u"Footer"_s;
    set(r, footer, u"lblTotalExclAmount"_s, amount(lines.GetExclTotal() + s - sTax));
    set(r, footer, u"lblTax"_s, amount(lines.GetTaxTotal() + sTax));
    set(r, footer, u"lblTotal"_s, amount(lines.GetInclTotal() + s));
    set(r, footer, u"lblDiscount"_s, amount(lines.GetDiscountTotal()));
    // With nobody signed in the name prints empty, and the shift number is also empty when the
    // user has no active shift.
    const auto& user = CurrentUser();
    set(r, footer, u"lblUser"_s, user ? user->UserName() : QString());
    // Read once, so the date and the time cannot fall on different sides of midnight.
    const DateTime at = clock::now();
    set(r, footer, u"lblDate"_s, vbFormat(Variant(at), u"Short Date"_s));
    set(r, footer, u"lblTime"_s, vbFormat(Variant(at), u"Short Time"_s));
    set(r, footer, u"lblShiftNumber"_s, user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString());

    // Nests the components under their bill row by matching Id with ParentItem; the service charge
    // row has none.
    r.setDataSource(db::fabricateShapeRecordset(rows, subLines, u"TrnSubLines"_s, u"Id"_s, u"ParentItem"_s));
}

QStringList drRestBill::Names()
{
    // Collected section by section, each loop putting its section name and a dot before the
    // control names.
    QStringList names;
    for (const char16_t* n : {u"lblName", u"lblAddress1", u"lblAddress2", u"lblTel", u"lblFax", u"lblTrnId", u"lblTaxNo",
                              u"lblOrderType", u"Line1", u"lblInvoiceH", u"lblTaxNoH"})
        names << u"Header."_s + QString::fromUtf16(n);
    for (const char16_t* n : {u"txtTrnLineDescription", u"txtTrnLineQty", u"txtTrnLineInclAmount", u"txtTrnLineTax"})
        names << u"TrnLinesHeader."_s + QString::fromUtf16(n);
    for (const char16_t* n : {u"txtTrnSubLineDescription", u"txtTrnSubLineQty", u"txtTrnSubLineInclAmount", u"txtSubLineTax"})
        names << u"TrnSubLinesHeader."_s + QString::fromUtf16(n);
    for (const char16_t* n : {u"lblThankYou", u"lblTotalExclAmountH", u"lblTotalExclAmount", u"lblTaxH", u"lblTax",
                              u"lblTotalH", u"lblTotal", u"lblDiscountH", u"lblDiscount", u"lblUserH", u"lblUser",
                              u"lblDate", u"lblTime", u"lblShiftNumber", u"lblGratuity", u"Line2", u"Line3", u"Line4",
                              u"Line5"})
        names << u"Footer."_s + QString::fromUtf16(n);
    return names;
}

drRestKitchen& RestKitchen()
{
    // Created on the first call and the same object afterwards, so a transaction set through one
    // call is still there in the next.
    static drRestKitchen instance;
    return instance;
}
drRestBar& RestBar()
{
    static drRestBar instance;
    return instance;
}
drRestBill& RestBill()
{
    static drRestBill instance;
    return instance;
}

report::DataReport& DRFDeskReciept()
{
    // Builds the receipt when there is none or the last one was unloaded. Otherwise the existing
    // report is returned with whatever its controls hold, so the caller has to fill them anew for
    // each receipt.
    if (!g_frontDesk || g_frontDesk->isUnloaded()) {
        g_frontDesk = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/DRFDeskReciept.json"_s));
        g_frontDesk->Caption = u"Front Desk Reciept"_s;
        g_frontDesk->title = g_frontDesk->Caption;
        // The word for a customer is read just when the report is built; a later change of caption
        // shows after the next rebuild. Without loaded captions it falls back to "Customer".
        const QString word = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
        g_frontDesk->Sections(u"Section1"_s).Controls(u"lblCustomerH"_s).setCaption(word + u':');
    }
    return *g_frontDesk;
}

QStringList FrontDeskRecieptNames()
{
    QStringList names;
    // These names are qualified by section in the same way as those of the slips.
    for (const char16_t* n : {u"Line1", u"lblCompanyName", u"lblTelNum", u"lblFaxNum", u"lblAddress1", u"lblAddress2",
                              u"lblAddress3", u"lblAddress4", u"lblDivision"})
        names << u"Section4."_s + QString::fromUtf16(n);
    for (const char16_t* n : {u"txtAmountDue", u"txtAmountPaid", u"txtChange", u"txtPaymentType", u"lblCustomerH",
                              u"txtCustomer", u"lblDateL", u"lblTimeL", u"txtShiftNum", u"txtTransID", u"txtCashier",
                              u"lblTableTrnDescH", u"lblTableTrnDesc", u"lblDiscountH", u"lblDiscount"})
        names << u"Section1."_s + QString::fromUtf16(n);
    names << u"Section5.Label8"_s;
    return names;
}

} // namespace qb

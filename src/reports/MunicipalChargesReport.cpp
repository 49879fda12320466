/*
 * Gathers the bookings that overlap a month and writes those with municipal cost lines as an HTML
 * table. SetPeriod has to succeed first, because the loaders all build their date conditions from
 * PeriodStart and PeriodEnd. RunReport then loads bookings, items, sub-hires and payments into
 * members, and WriteReport joins them in memory: items by folded code, sub-hires by number,
 * payments by booking number and charge code. Customer and supplier names come from the accounting
 * source through CodeList.
 */
#include "reports/MunicipalChargesReport.h"

#include "accounting/PastelRecordset.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/collSubhires.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "reports/ReportPage.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives an empty word when there is no captions object.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// Makes lookups ignore case and outer blanks. Both filling and searching the maps must go through
// it, or entries will be missed.
QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

QString text(db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? QString() : v.toString();
}

// A cost line without a rate counts as not municipal; the first test also guards the second
// against null.
bool municipal(const clsAddCost& line) { return line.Rate() && line.Rate()->MunicipalItem(); }

// One customer or supplier list of the accounting source, searched by code.
class CodeList {
public:
    // Opens the whole list once, and each later name() call searches that same recordset instead
    // of running a new query.
    CodeList(const QString& table, const QString& codeColumn, const QString& nameColumn)
        : m_code(codeColumn), m_name(nameColumn)
    {
        m_rs.setPastelInterface(UsePastelInterface());
        m_rs.OpenRS(u"SELECT "_s + codeColumn + u", "_s + nameColumn + u" FROM "_s + table);
    }
    ~CodeList() { m_rs.CloseRS(); }
    // Tells two cases apart: nullopt when the code is not in the list, and an empty string when
    // the row exists but its name is Null. WriteReport prints its "not found" text only for the
    // first.
    std::optional<QString> name(const QString& code)
    {
        // Compared with "=": a code holding "%" or "_" finds only itself.
        m_rs.Find(m_code + u" = '"_s + SqlQuote(code) + u"'"_s);
        if (m_rs.Eof())
            return std::nullopt;
        const Variant v = m_rs.GetFields(m_name);
        return v.isNull() ? QString() : v.toString();
    }

private:
    PastelRecordset m_rs;
    QString m_code;
    QString m_name;
};

} // namespace

// The collection exists from the start and is only ever replaced by a new one, so m_subhires can
// be used without a null test.
MunicipalChargesReport::MunicipalChargesReport() : m_subhires(std::make_unique<collSubhires>()) {}

// Defined here because the header only forward-declares collSubhires, and unique_ptr needs the
// complete type to delete it.
MunicipalChargesReport::~MunicipalChargesReport() = default;

// Checks everything before assigning, so a rejected entry leaves the earlier period in place.
// Position 1 with "2024" gives 1 to 29 February 2024.
bool MunicipalChargesReport::SetPeriod(int monthIndex, const QString& yearText)
{
    bool ok = false;
    const int year = yearText.trimmed().toInt(&ok);
    if (!ok || year < 100 || year > 9999 || monthIndex < 0 || monthIndex > 11)
        return false;
    // List positions run from 0, calendar months from 1.
    const auto month = static_cast<std::int16_t>(monthIndex + 1);
    PeriodStart = DateTime::fromDate(QDate(year, month, 1));
    PeriodEnd = DateTime::fromDate(QDate(year, month, DaysInMonthOf(month, static_cast<std::int16_t>(year))));
    return true;
}

// Stops at the first municipal line; an empty collection gives false. WriteReport uses this to
// decide whether a booking is listed at all.
bool MunicipalChargesReport::HasMunicipalCost(const AddCostCollection& costs)
{
    for (const auto& line : costs)
        if (municipal(*line))
            return true;
    return false;
}

// Gives zero when nothing matches, so a missing payment and a payment of zero look alike. The
// charge code is compared exactly, including case.
Currency MunicipalChargesReport::FindAmountReceived(std::int32_t bookingNumber, const QString& chargeCode) const
{
    // The entries run by booking number; only the first matching one counts.
    for (const PaymentReceivedEntry& e : m_payments) {
        // Relies on the order set by LoadPaymentsReceived: with entries for bookings 5, 7 and 9, a
        // search for 7 ends at 9. Unsorted entries would end it too early.
        if (e.ResNum > bookingNumber)
            return Currency();
        if (e.ResNum == bookingNumber && e.Rate == chargeCode)
            return e.Amount;
    }
    return Currency();
}

// Fills two maps with the same kind of key. An item may be in the first and not in the second, and
// WriteReport handles each absence separately.
void MunicipalChargesReport::LoadItems()
{
    m_items.clear();
    m_properties.clear();
    const db::RecordsetPtr items =
        OpenCompanyRecordset(u"SELECT Code, Description FROM Item"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !items->eof(); items->moveNext()) {
        const QString code = text(*items, u"Code"_s);
        // The code is kept as stored for printing, beside the folded key. try_emplace keeps the
        // first row when two codes fold to the same key.
        m_items.try_emplace(key(code), ItemEntry{code, text(*items, u"Description"_s)});
    }
    items->close();
    const db::RecordsetPtr details = OpenCompanyRecordset(u"SELECT Code, Municipality, MunicipalAccNum FROM ItemDetailsProperty"_s,
                                                          db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !details->eof(); details->moveNext())
        m_properties.try_emplace(key(text(*details, u"Code"_s)),
                                 PropertyEntry{text(*details, u"Municipality"_s), text(*details, u"MunicipalAccNum"_s)});
    details->close();
}

void MunicipalChargesReport::LoadReservations(SortBy sort)
{
    m_reservations.clear();
    // The upper bound is the day after the period with "<", so a booking arriving on the last day
    // at a later hour still counts: for June the test is before 1 July, which lets in 30 June
    // 14:00. The same bounds appear in LoadSubhires and LoadPaymentsReceived and must change
    // together.
    const QString overlap = u"(b.ArrivalDate < #"_s + DateToText(DateTime::fromDate(PeriodEnd.date().addDays(1)), false) +
                            u"#) AND (b.DepartureDate >= #"_s + DateToText(PeriodStart, false) + u"#)"_s;
    // The join supplies the municipality to sort by; being an inner join, it limits this order to
    // bookings whose item has a property row. Selecting b.* keeps the joined columns out of what
    // LoadFromRS receives.
    const QString sql =
        sort == ByMunicipality
            ? u"SELECT b.* FROM (Bookings b INNER JOIN ItemDetailsProperty d ON b.ItemCode = d.Code) WHERE "_s + overlap +
                  u" ORDER BY d.Municipality, b.ItemCode, b.BookingNumber"_s
            : u"SELECT b.* FROM Bookings b WHERE "_s + overlap + u" ORDER BY b.ItemCode, b.BookingNumber"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto booking = std::make_shared<clsReservation>();
        booking->LoadFromRS(*rs);
        m_reservations.push_back(std::move(booking));
    }
    rs->close();
}

// Starts from a new collection so that no sub-hire of an earlier run remains. If the period is
// reversed, the collection stays empty.
void MunicipalChargesReport::LoadSubhires()
{
    m_subhires = std::make_unique<collSubhires>();
    if (PeriodStart <= PeriodEnd)
        m_subhires->Find(u"(DateStart < #"_s + DateToText(DateTime::fromDate(PeriodEnd.date().addDays(1)), false) +
                             u"#) AND (DateEnd >= #"_s + DateToText(PeriodStart, false) + u"#)"_s,
                         u"Number"_s);
}

// Selects by the same booking dates as LoadReservations, so the payments of every listed booking
// are at hand. The sort by booking number is required by the early exit in FindAmountReceived.
void MunicipalChargesReport::LoadPaymentsReceived()
{
    m_payments.clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT a.* FROM (Bookings b INNER JOIN AdditionalCostsPaymentReceived a ON b.BookingNumber = a.ResNum) "_s
        u"WHERE (b.ArrivalDate < #"_s +
            DateToText(DateTime::fromDate(PeriodEnd.date().addDays(1)), false) + u"#) AND (b.DepartureDate >= #"_s +
            DateToText(PeriodStart, false) + u"#) ORDER BY b.BookingNumber"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // A Null number or amount is stored as zero.
        const Variant number = rs->value(u"ResNum"_s);
        const Variant amount = rs->value(u"Amount"_s);
        m_payments.push_back({number.isNull() ? 0 : number.toInt32(), text(*rs, u"Rate"_s),
                              amount.isNull() ? Currency() : amount.toCurrency()});
    }
    rs->close();
}

// Bookings are loaded first, so a month without any ends here before the other queries run. A page
// is still returned when bookings exist but none has a municipal line; it then holds only the
// headings and a zero total.
std::optional<QStringList> MunicipalChargesReport::RunReport(SortBy sort, const QString& monthText, const QString& yearText,
                                                             const DateTime& printed)
{
    LoadReservations(sort);
    if (m_reservations.empty())
        return std::nullopt;
    LoadItems();
    LoadSubhires();
    LoadPaymentsReceived();
    // The page has to be complete before the members below are emptied, since WriteReport reads
    // all of them.
    QStringList page = WriteReport(monthText, yearText, printed);
    m_items.clear();
    m_properties.clear();
    m_reservations.clear();
    m_subhires = std::make_unique<collSubhires>();
    return page;
}

// Writes up to four table rows per booking: its heading, its charge lines, its totals and a
// spacer. Each row fills the same six columns, so adding a column means changing all of them, the
// header and the closing row.
QStringList MunicipalChargesReport::WriteReport(const QString& monthText, const QString& yearText,
                                                const DateTime& printed) const
{
    // A named local, because f may refer to it until the end of the method when there is no
    // PastelFields object.
    const clsPastelFields fallback;
    const clsPastelFields& f = PastelFields() ? *PastelFields() : fallback;
    CodeList customers(u"CustomerMaster"_s, f.CustCode(), f.CustDesc());
    CodeList suppliers(u"SupplierMaster"_s, f.SuppCode(), f.SuppDesc());
    // These three words are escaped once here and inserted as they are below; escaping them again
    // would show the entities as text.
    const QString itemWord = ReportPage::esc(word(&clsCaptions::ItemCaption));
    const QString customerWord = ReportPage::esc(word(&clsCaptions::CustomerCaption));
    const QString supplierWord = ReportPage::esc(word(&clsCaptions::SupplierCaption));
    const auto esc = [](const QString& s) { return ReportPage::esc(s); };

    ReportPage page;
    // The opening text given to printedLine starts two font elements, so the replace turns its
    // single closing font tag into two.
    page << u"<html>"_s << u"<head><title>Municipal Charges Report</title>"_s << u"<style type='text/css'>"_s
         << u"body {font-size: 1;}"_s << u"table tr {font-size: 11px; vertical-align: top;}"_s
         << u"table tr#header {background: darkblue; color: white; font-weight: bold; font-size: 12px;}"_s
         << u"table tr td.total {color: darkblue; font-weight: bold; text-align: right; border-top: solid 1px darkblue;}"_s
         << u"table tr td.subtotal {color: darkblue; font-weight: bold; text-align: right;}"_s
         << u"table tr td.amount {color: red; text-align: right;}"_s << u"</style>"_s << u"</head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>Municipal Charges Report</h1>"_s
         << u"<h2 align = 'center'>"_s + esc(monthText) + u" "_s + esc(yearText) + u"</h2>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>"_s, printed)
                .replace(u"</font></h4>"_s, u"</font></font></h4>"_s)
         << u"<br>"_s << u"<table align = 'center' cellpadding = 6 cellspacing = 0 border = '0' width = 100%>"_s
         << u"<tr height = 30 id='header'>"_s << u"<td width = '18%'>"_s + itemWord.toUpper() + u"</td>"_s
         << u"<td width = '18%'>MUNICIPALITY</td>"_s << u"<td width = '10%'>ACC NUM</td>"_s
         << u"<td align = 'center' width = '23%'>"_s + customerWord.toUpper() + u"</td>"_s
         << u"<td align = 'center' width = '23%'>"_s + supplierWord.toUpper() + u"</td>"_s
         << u"<td align = 'right' width = '6%'>TOTAL</td>"_s << u"</tr>"_s;

    Currency grand;
    // Each booking finds its item by key, so a booking whose item is gone is still reached.
    for (const auto& booking : m_reservations) {
        // Sub-hire number 0 stands for a booking without a sub-hire, so no search is made for it.
        const std::shared_ptr<clsSubhire> subhire =
            booking->SubhireNum() != 0 ? m_subhires->FindId(booking->SubhireNum()) : nullptr;
        const bool own = HasMunicipalCost(booking->AddCosts());
        // The null test must come first; a booking without a sub-hire is judged on its own lines
        // alone.
        const bool theirs = subhire && HasMunicipalCost(subhire->AddCosts());
        if (!own && !theirs)
            continue;
        const QString itemCode = booking->ItemCode();
        const auto item = m_items.find(key(itemCode));
        const auto property = m_properties.find(key(itemCode));
        // Sums for this booking only: a for its own municipal lines, b for those of the sub-hire,
        // p for what was received. Declared inside the loop, they start at zero each time.
        Currency a;
        Currency b;
        Currency p;

        page << u"<tr>"_s;
        page << (item == m_items.end() ? u"<td>"_s + esc(itemCode) + u"</td>"_s
                                       : u"<td>"_s + esc(item->second.Code) + u" - "_s + esc(item->second.Description) + u"</td>"_s);
        const QString municipality = property == m_properties.end() ? QString() : property->second.Municipality;
        if (municipality.isEmpty()) {
            page << u"<td></td>"_s;
        } else {
            // The municipality is looked up as a supplier code, which is why a failed search uses
            // the supplier word.
            const auto name = suppliers.name(municipality);
            page << u"<td>"_s + esc(municipality) + u" - "_s + (name ? esc(*name) : supplierWord + u" not found."_s) +
                        u"</td>"_s;
        }
        page << u"<td>"_s + (property == m_properties.end() ? QString() : esc(property->second.MunicipalAccNum)) + u"</td>"_s;
        const QString number = QString::number(booking->BookingNumber());
        const auto customer = customers.name(booking->ClientCode());
        page << u"<td>"_s + number + u" - "_s + esc(booking->ClientCode()) + u" - "_s +
                    (customer ? esc(*customer) : customerWord + u" not found."_s) + u"</td>"_s;
        if (!subhire) {
            page << u"<td>NONE - Own "_s + itemWord + u"</td>"_s;
        } else {
            const auto supplier = suppliers.name(subhire->SupplierCode());
            page << u"<td>"_s + QString::number(subhire->Number()) + u" - "_s + esc(subhire->SupplierCode()) + u" - "_s +
                        (supplier ? esc(*supplier) : supplierWord + u" not found."_s) + u"</td>"_s;
        }
        page << u"<td></td>"_s << u"</tr>"_s;

        page << u"<tr>"_s << u"<td></td>"_s << u"<td></td>"_s << u"<td></td>"_s << u"<td>"_s
             << u"<table align = 'center' cellpadding = 0 cellspacing = 0 width = '100%' class='charges'>"_s;
        // Only municipal lines are printed and summed, though the booking may carry other costs as
        // well.
        for (const auto& line : booking->AddCosts()) {
            if (!municipal(*line))
                continue;
            const Currency received = FindAmountReceived(booking->BookingNumber(), line->Rate()->Code());
            page << u"<tr>"_s << u"<td width = '60%'><li>"_s + esc(line->Description()) + u"</td>"_s
                 << u"<td width = '20%' class = 'amount'>"_s + ReportPage::money(received) + u"</td>"_s
                 << u"<td width = '20%' align = 'right'>"_s + ReportPage::money(line->Amount()) + u"</td>"_s << u"</tr>"_s;
            a += line->Amount();
            p += received;
        }
        page << u"</table>"_s << u"</td>"_s << u"<td>"_s;
        if (subhire) {
            page << u"<table align = 'center' cellpadding = '0' cellspacing = '0' border = '0' width = '100%' class='charges'>"_s;
            for (const auto& line : subhire->AddCosts()) {
                if (!municipal(*line))
                    continue;
                page << u"<tr>"_s << u"<td width = '80%'><li>"_s + esc(line->Description()) + u"</td>"_s
                     << u"<td width = '20%' align = 'right'>"_s + ReportPage::money(line->Amount()) + u"</td>"_s << u"</tr>"_s;
                // Adds the size of the amount whatever its sign, so -120 and 120 both raise b by
                // 120, while the row above prints the amount with its sign.
                b += line->Amount() < Currency() ? -line->Amount() : line->Amount();
            }
            page << u"</table>"_s;
        }
        page << u"</td>"_s << u"<td></td>"_s << u"</tr>"_s;

        // The last column is a + b; the received sum is shown but not deducted. With own lines of
        // 300 and 50, a sub-hire line of -120 and 200 received, the row shows 200, 350, 120 and
        // 470.
        page << u"<tr>"_s << u"<td></td>"_s << u"<td></td>"_s << u"<td></td>"_s << u"<td class = 'total'>"_s
             << u"<table align = 'center' cellpadding = '0' cellspacing = '0' width = '100%'>"_s << u"<tr>"_s
             << u"<td width = '60%'></td>"_s << u"<td width = '20%' class='subtotal'>"_s + ReportPage::money(p) + u"</td>"_s
             << u"<td width = '20%' class='subtotal'>"_s + ReportPage::money(a) + u"</td>"_s << u"</tr>"_s << u"</table>"_s
             << u"</td>"_s << u"<td class='total'>"_s + ReportPage::money(b) + u"</td>"_s
             << u"<td class='total'>"_s + ReportPage::money(a + b) + u"</td>"_s << u"</tr>"_s;
        page << u"<tr>"_s;
        for (int i = 0; i < 6; ++i)
            page << u"<td></td>"_s;
        page << u"</tr>"_s;
        grand += a + b;
    }
    // Five blank cells bring the grand total under the TOTAL column.
    page << u"<tr>"_s;
    for (int i = 0; i < 5; ++i)
        page << u"<td></td>"_s;
    page << u"<td class='total'>"_s + ReportPage::money(grand) + u"</td>"_s << u"</tr>"_s << u"</table>"_s << u"</body>"_s
         << u"</html>"_s;
    return page.lines();
}

} // namespace qb

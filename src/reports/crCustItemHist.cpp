/*
 * Lists the bookings of the given customers, with one parameterised query per customer. The rows
 * are gathered in a separate recordset that is bound only after the last query has succeeded, so a
 * database error on the way leaves data() and the bound rows of an earlier run as they were. Texts
 * in the header are set before that, while the queries have yet to run.
 */
#include "reports/crCustItemHist.h"

#include "core/KesResInterfaces.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Each width serves both as the column size and as the cut made in GenerateReport, so a text
// cannot outgrow its column.
constexpr int kItemWidth = 51;
constexpr int kCustomerWidth = 49;

constexpr report::ReportField kFields[] = {
    {"Item", db::DataType::VarChar, kItemWidth},         {"Customer", db::DataType::VarChar, kCustomerWidth},
    {"ArrivalDate", db::DataType::VarChar, 20},          {"DepartureDate", db::DataType::VarChar, 20},
    {"ResNum", db::DataType::Integer, 0},                {"ContractNum", db::DataType::Integer, 0},
};

// A column name cannot be passed as a ? parameter, so the order is chosen from fixed texts and
// nothing from outside enters the SQL.
QString orderBy(std::int16_t sortId)
{
    switch (sortId) {
    case 0: return u"Bookings.ItemCode ASC"_s;
    case 2: return u"Bookings.DepartureDate ASC"_s;
    default: return u"Bookings.ArrivalDate ASC"_s;
    }
}

// The date columns hold text, which lets a missing date print as a blank.
QString shortDay(const Variant& v) { return v.isNull() ? QString() : vbFormat(v, u"dd/mm/yyyy"_s); }

} // namespace

crCustItemHist::crCustItemHist() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustItemHist.json"_s))
{
    ReportTitle = u"Item History"_s;
}

QStringList crCustItemHist::FieldNames() { return report::ReportFieldNames(kFields); }

void crCustItemHist::GenerateReport()
{
    const db::RecordsetPtr data = report::NewReportRows(kFields);
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    report::Section& header = Sections(1);
    header.object(u"txtHeading"_s).SetText((customer + u" "_s + item + u" History"_s).toUpper());
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    report::Section& headings = Sections(2);
    headings.object(u"Text1"_s).SetText(item);
    headings.object(u"Text2"_s).SetText(customer);

    // Entry 0 of the status table supplies the code to leave out, and C takes its place when that
    // entry has none.
    const QString cancelled = StatusTable()[0].Code.isEmpty() ? u"C"_s : StatusTable()[0].Code;
    // The inner join drops a booking whose code has no Item row, and the <> test drops one whose
    // status is null. Values are bound in the order of the question marks: the client first, then
    // the status.
    const QString sql = u"SELECT Bookings.ItemCode, Item.Description, Bookings.ArrivalDate, Bookings.DepartureDate, "
                        u"Bookings.BookingNumber, Bookings.ContractID FROM Bookings INNER JOIN Item ON "
                        u"Bookings.ItemCode = Item.Code WHERE Bookings.ClientCode = ? AND Bookings.Status <> ? ORDER BY "_s +
                        orderBy(SortId);
    bool any = false;
    // Without Customers no query runs and the user gets the message.
    const int count = Customers ? Customers->Count() : 0;
    for (int i = 1; i <= count; ++i) {
        const std::shared_ptr<ICustomer> c = Customers->Item(Variant(static_cast<std::int32_t>(i)));
        // Built once per customer. With a 10-character id and the 3-character separator, 36 of the
        // 49 characters are left for the description.
        const QString who = (c->Id() + u" - "_s + c->Description()).left(kCustomerWidth);
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, {Variant(c->Id()), Variant(cancelled)},
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            data->addNew();
            // The code is trimmed first so that padding does not use up the width: an 8-character
            // code and the separator leave 40 of the 51 characters.
            data->setValue(u"Item"_s, Variant((fields::readPlain(rs->field(0).value()).trimmed() + u" - "_s +
                                               fields::readPlain(rs->field(1).value()))
                                                  .left(kItemWidth)));
            data->setValue(u"Customer"_s, Variant(who));
            data->setValue(u"ArrivalDate"_s, Variant(shortDay(rs->field(2).value())));
            data->setValue(u"DepartureDate"_s, Variant(shortDay(rs->field(3).value())));
            data->setValue(u"ResNum"_s, Variant(fields::readInt32(rs->field(4).value())));
            data->setValue(u"ContractNum"_s, Variant(NzTyped(rs->field(5).value(), u"LONG"_s).toInt32()));
            data->update();
            // Set across all customers, so one without bookings just adds no rows and the message
            // appears only when nobody has one.
            any = true;
        }
        rs->close();
    }
    if (!any) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_display = false;
        // Dropped so that data() does not go on returning the rows of an earlier run.
        m_data.reset();
        return;
    }
    data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
    m_display = true;
}

} // namespace qb

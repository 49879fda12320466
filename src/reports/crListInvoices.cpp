/*
 * Fills one layout for three kinds of contract list. GenerateReport first shows, hides and fills
 * the layout's objects for the list asked for, then reads the matching Groups records, loads each
 * contract by its number and keeps the values of its row in memory. The collected rows are sorted
 * there and copied into a recordset built from the field table, which becomes the data source. The
 * dates, Status, ReportType and SortId must be set before the call; DisplayReport turns true as
 * its last step.
 */
#include "reports/crListInvoices.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The size is the width of a text field; the Integer and Currency fields carry 0.
struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// These widths and the left() cuts in GenerateReport belong together: Customer is 49 wide and is
// cut to 49 there. Change both at once. FieldNames returns the names in this order.
constexpr Field kFields[] = {
    {"ResNum", db::DataType::Integer, 0},       {"Customer", db::DataType::Char, 49},
    {"ArrivalDate", db::DataType::Char, 20},    {"DepartureDate", db::DataType::Char, 20},
    {"Status", db::DataType::Char, 20},         {"StatusNotes", db::DataType::VarChar, 255},
    {"Total", db::DataType::Currency, 0},       {"User", db::DataType::Char, 50},
};

// Holds a contract between reading and writing, because the sort can need the status text, which
// is looked up per contract and is not a column of the query.
struct Row {
    std::int32_t number = 0;
    QString customer, start, end, status, notes, branch;
    Currency total;
};

QString shortDate(const DateTime& d) { return vbFormat(Variant(d), u"Short Date"_s); }

} // namespace

crListInvoices::crListInvoices() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crListInvoices.json"_s)) {}

QStringList crListInvoices::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

void crListInvoices::GenerateReport()
{
    // Cleared first, so that a run that ends early does not keep the true of an earlier one.
    m_display = false;
    const bool unposted = ReportType == 1;
    const bool posted = ReportType == 2;
    // Exactly one of the three flags is true, so the visibility settings below need no further
    // case.
    const bool projection = !unposted && !posted;
    report::Section& captions = Sections(2);
    captions.object(u"Text6"_s).visible = unposted;
    captions.object(u"Text7"_s).visible = projection;
    captions.object(u"Text8"_s).visible = posted;
    Sections(4).object(u"StatusNotes1"_s).visible = !projection;
    Sections(4).object(u"Total1"_s).visible = projection;
    Sections(6).object(u"SumofTotal1"_s).visible = projection;
    Sections(6).object(u"lblSumofTotal"_s).visible = projection;
    Sections(3).visible = !projection;

    report::Section& header = Sections(1);
    header.object(u"txtHeading"_s)
        .SetText(unposted ? u"UN POSTED CONTRACTS REPORT"_s : posted ? u"POSTED CONTRACTS REPORT"_s : u"INCOME PROJECTION"_s);
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    captions.object(u"Text2"_s).SetText(Captions() ? Captions()->CustomerCaption() : QString());
    captions.object(u"Text3"_s).SetText(u"Start Date"_s);
    captions.object(u"Text4"_s).SetText(u"End Date"_s);

    const QString from = u"#"_s + DateToText(dateFrom, false) + u"#"_s;
    const QString to = u"#"_s + DateToText(dateTo, false) + u"#"_s;
    // The projection wants the whole contract inside the period, the other two lists just its end.
    // For 1 to 31 March, a contract from 20 February to 5 March can be in the posted or unposted
    // list but not in the projection.
    QString sql;
    if (projection)
        sql = u"SELECT * FROM Groups WHERE DateEnd <= "_s + to + u" AND DateStart >= "_s + from + u" AND "_s + Status +
              u" AND InvoiceNum = '' ORDER BY BranchID"_s;
    else
        sql = u"SELECT * FROM Groups WHERE DateEnd >= "_s + from + u" AND DateEnd <= "_s + to + u" AND "_s + Status +
              (unposted ? u" AND InvoiceNum = ''"_s : u" AND InvoiceNum <> '' ORDER BY BranchID"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<Row> found;
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(rs->value(u"Number"_s).toInt32());
        Row r;
        r.number = contract.Number();
        r.customer = contract.ClientCode().trimmed() + u" - "_s + contract.ClientDescription().trimmed();
        r.start = shortDate(contract.dateStart());
        r.end = shortDate(contract.dateEnd());
        r.status = StatusText(contract.Status());
        // The StatusNotes column carries the invoice number; in the unposted list it stays empty.
        if (posted)
            r.notes = contract.InvoiceNum();
        r.total = contract.GetInvoiceInclTotal();
        r.branch = GetBranchName(contract.BranchID());
        found.push_back(std::move(r));
    }
    rs->close();
    if (SortId == 0)
        std::stable_sort(found.begin(), found.end(), [](const Row& a, const Row& b) { return a.number < b.number; });
    else
        std::stable_sort(found.begin(), found.end(), [](const Row& a, const Row& b) {
            // Equal status texts fall back to the number: Open 12, Closed 9, Open 7 become Closed
            // 9, Open 7, Open 12.
            return a.status != b.status ? a.status < b.status : a.number < b.number;
        });
    if (found.empty()) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation | ui::vbOKOnly, u"No Results"_s);
        // Leaves the data source as it was, with DisplayReport false.
        return;
    }

    auto rows = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    rows->open();
    Currency sum;
    for (const Row& r : found) {
        rows->addNew();
        rows->setValue(u"ResNum"_s, r.number);
        rows->setValue(u"Customer"_s, r.customer.left(49));
        rows->setValue(u"ArrivalDate"_s, r.start.left(20));
        rows->setValue(u"DepartureDate"_s, r.end.left(20));
        rows->setValue(u"Status"_s, r.status.left(20));
        rows->setValue(u"StatusNotes"_s, r.notes.left(255));
        rows->setValue(u"Total"_s, r.total);
        // The User field carries the branch name.
        rows->setValue(u"User"_s, r.branch.left(50));
        rows->update();
        sum += r.total;
    }
    Sections(6).object(u"SumofTotal1"_s).SetText(vbFormat(Variant(sum), u"#,##0.00"_s));
    rows->moveFirst();
    Database().SetDataSource(rows);
    m_display = true;
}

} // namespace qb

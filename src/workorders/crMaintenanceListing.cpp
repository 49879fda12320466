/*
 * Builds a listing of invoiced work orders as flat rows in an in-memory recordset and binds it to
 * a report layout. GenerateReport reads the period's work orders once, then their
 * TransactionHeader documents once, and runs an item pass and an external pass over that memory
 * through ListingWriter. The totals are not computed there: handlers from InstallTotals add them
 * up while the layout is formatted. The selection (ReportType, dateFrom, dateTo, Items,
 * ExternalItems) must be set before GenerateReport, which turns m_display true only when there are
 * rows to show.
 */
#include "workorders/crMaintenanceListing.h"

#include "accounting/clsSupplier.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/collWorkOrderLines.h"

#include <map>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// For a text column, size is also the length at which ListingWriter::set cuts; the other types
// carry 0 and go through put.
struct ListingField {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// The order must stay that of Column, since rows are written by position, while the total handler
// reads Amount by name.
constexpr ListingField kFields[] = {
    {"WorkOrderNum", db::DataType::Integer, 0}, {"Item", db::DataType::VarChar, 51},
    {"Customer", db::DataType::VarChar, 49},    {"Supplier", db::DataType::VarChar, 49},
    {"PartDamaged", db::DataType::VarChar, 50}, {"TypeOfDamage", db::DataType::VarChar, 50},
    {"Amount", db::DataType::Currency, 0},      {"Date", db::DataType::VarChar, 15},
    {"Repaired", db::DataType::Boolean, 0},     {"InvNum", db::DataType::VarChar, 16},
    {"PNNum", db::DataType::VarChar, 15},       {"BillStatus", db::DataType::Integer, 0},
    {"DueDate", db::DataType::VarChar, 15},     {"ComeBack", db::DataType::Boolean, 0},
};

// The columns by position, as kFields lists them.
enum Column { cWorkOrderNum, cItem, cCustomer, cSupplier, cPartDamaged, cTypeOfDamage, cAmount, cDate, cRepaired, cInvNum, cPNNum, cBillStatus, cDueDate, cComeBack };

// Indexed by the report type, with the numbering typeWord uses: 1 internal, 2 external, 3
// supplier, and 0 for all.
constexpr const char* kHeadings[] = {"ALL WORK ORDERS", "INTERNAL WORK ORDERS", "EXTERNAL WORK ORDERS",
                                     "SUPPLIER WORK ORDERS"};

// The period's work order as the passes need it: read once, filtered in memory by each pass.
struct ListedWorkOrder {
    std::int32_t number = 0;
    DateTime date;
    QString woType;
    QString itemId;
    QString itemDescription;
    QString custCode;
    // As stored, blanks included: party prints it so and trims only for the lookup.
    QString supplierIdStored;
    bool repair = false;
    DateTime dueDate;
    std::int32_t lastJobNumber = 0;
    // Only work orders with this empty enter the external pass.
    QString itemCodeTo;
};

struct WorkOrderDocument {
    DateTime paymentDate;
    Currency price;
    QString invoiceNum;
    std::int32_t jobNumber = 0;
    std::int32_t transactionType = 0;
    QString suppCode;
};

QString nzText(const db::RecordsetPtr& rs, const QString& name) { return NzTyped(rs->value(name), u"STRING"_s).toString(); }

// An empty word means no condition on WOType, so type 0 and numbers above 3 list every type.
QString typeWord(std::int32_t reportType)
{
    switch (reportType) {
    case 1: return QString(WorkOrderType::Internal);
    case 2: return QString(WorkOrderType::External);
    case 3: return QString(WorkOrderType::Supplier);
    default: return QString();
    }
}

// A document's amount as the listing signs it: payouts to a supplier and internal maintenance
// are costs.
Currency signedAmount(const WorkOrderDocument& d)
{
    // An amount of 250.00 becomes -250.00 with a supplier code and stays 250.00 without one.
    if (d.transactionType == 7)
        return d.suppCode.isEmpty() ? d.price : -d.price;
    if (d.transactionType == 21)
        return -d.price;
    return d.price;
}

// Turns work orders into rows of the recordset it is given, which must outlive it. Each row is
// opened by beginRow, completed by the add method and closed with update. The caches last as long
// as the writer, that is one run of GenerateReport.
class ListingWriter {
public:
    explicit ListingWriter(db::Recordset& rows) : m_rows(rows) {}

    void addJobRows(const ListedWorkOrder& wo)
    {
        // Jobs are taken as numbered from 1 without asking which exist; with a last number of 0 no
        // row is written.
        for (std::int32_t job = 1; job <= wo.lastJobNumber; ++job) {
            collWorkOrderLines lines;
            lines.GetWorkOrderLines(wo.number, job);
            // Stays empty for a job without lines. The row is still written, and the total handler
            // passes over it.
            Variant amount;
            if (lines.Count() > 0) {
                // The whole job, not only its last line.
                Currency total;
                for (const auto& line : lines)
                    total = total + line->PriceIncl();
                amount = Variant(total);
            }
            // Job 2 of work order 123 shows 2 in PNNum and WO000123 in InvNum.
            beginRow(wo);
            set(cDate, dateText(wo.date, u"dd/mm/yyyy"_s));
            set(cPNNum, QString::number(job));
            set(cInvNum, u"WO"_s + vbFormat(Variant(wo.number), u"000000"_s));
            put(cAmount, amount);
            m_rows.update();
        }
    }

    void addDocumentRow(const ListedWorkOrder& wo, const WorkOrderDocument& d)
    {
        beginRow(wo);
        set(cDate, dateText(d.paymentDate, u"Short Date"_s));
        set(cPNNum, QString::number(d.jobNumber));
        set(cInvNum, d.invoiceNum);
        put(cAmount, Variant(signedAmount(d)));
        m_rows.update();
    }

private:
    // Fills the columns both kinds of row share; Date, PNNum, InvNum and Amount are left to the
    // caller, as is the update.
    void beginRow(const ListedWorkOrder& wo)
    {
        m_rows.addNew();
        put(cWorkOrderNum, Variant(wo.number));
        set(cItem, wo.itemId);
        set(cCustomer, party(wo));
        // A customer code outranks the type: an external work order with one shows "Customer -
        // External", without one "Maintenance - External".
        if (!wo.custCode.isEmpty())
            set(cSupplier, u"Customer - "_s + wo.woType);
        else if (wo.woType == WorkOrderType::Supplier)
            set(cSupplier, u"Supplier"_s);
        else
            set(cSupplier, u"Maintenance - "_s + wo.woType);
        set(cPartDamaged, wo.itemDescription);
        set(cTypeOfDamage, wo.woType);
        put(cRepaired, Variant(wo.repair));
        put(cBillStatus, Variant(std::int32_t{-1}));
        set(cDueDate, dateText(wo.dueDate, u"Short Date"_s));
        put(cComeBack, Variant(false));
    }

    // Longer values are cut to their column.
    void set(Column column, const QString& text) { put(column, Variant(text.left(kFields[column].size))); }
    void put(Column column, const Variant& v) { m_rows.field(column).setValue(v); }

    // Names are looked up once per code for the whole run.
    QString party(const ListedWorkOrder& wo)
    {
        if (!wo.custCode.isEmpty()) {
            auto it = m_customers.find(wo.custCode);
            if (it == m_customers.end())
                it = m_customers.emplace(wo.custCode, GetCustomerDescription(wo.custCode)).first;
            return wo.custCode + u" - "_s + it->second;
        }
        // Trimmed for the key and the lookup, so a code stored with and without trailing blanks is
        // looked up once.
        const QString code = wo.supplierIdStored.trimmed();
        auto it = m_suppliers.find(code);
        if (it == m_suppliers.end()) {
            clsSupplier supplier;
            supplier.LoadFromId(code);
            it = m_suppliers.emplace(code, supplier.Description()).first;
        }
        return wo.supplierIdStored + u" - "_s + it->second;
    }

    // The few distinct dates of a period are formatted once each.
    QString dateText(const DateTime& date, const QString& format)
    {
        // The format is part of the key because one date may be needed both as dd/mm/yyyy for a
        // job row and as Short Date for a due date.
        const auto key = std::make_pair(date.toOle(), format);
        auto it = m_dates.find(key);
        if (it == m_dates.end())
            it = m_dates.emplace(key, vbFormat(Variant(date), format)).first;
        return it->second;
    }

    db::Recordset& m_rows;
    std::map<std::pair<double, QString>, QString> m_dates;
    std::map<QString, QString> m_customers;
    std::map<QString, QString> m_suppliers;
};

} // namespace

crMaintenanceListing::crMaintenanceListing() : crMaintenanceListing(u":/layouts/crMaintenanceListing.json"_s, false) {}

crMaintenanceListing::crMaintenanceListing(const QString& layoutPath, bool byItem)
    : report::CrystalReport(report::Layout::fromFile(layoutPath)), m_byItem(byItem)
{
    // Runs for both listings, so both layouts are addressed by the same section and object names.
    InstallTotals();
}

crMaintenanceListingItem::crMaintenanceListingItem()
    : crMaintenanceListing(u":/layouts/crMaintenanceListingItem.json"_s, true)
{
}

QStringList crMaintenanceListing::FieldNames()
{
    QStringList names;
    for (const ListingField& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

QString crMaintenanceListing::Heading(std::int32_t reportType) const
{
    if (reportType < 0 || reportType > 3)
        return QString();
    // Type 2 gives EXTERNAL WORK ORDERS, and for the listing by item EXTERNAL WORK ORDERS BY ITEM.
    return QString::fromLatin1(kHeadings[reportType]) + (m_byItem ? u" BY ITEM"_s : QString());
}

void crMaintenanceListing::CreateListingRows()
{
    // A fresh recordset for each run, so earlier rows do not pile up. The columns must be appended
    // before open.
    m_data = std::make_shared<db::Recordset>();
    for (const ListingField& f : kFields)
        m_data->appendField(QString::fromLatin1(f.name), f.type, f.size);
    m_data->open();
}

void crMaintenanceListing::SetListingHeadings()
{
    object(u"txtHeading"_s).SetText(Heading(ReportType));
    object(u"Text3"_s).SetText(u"Customer"_s);
    object(u"Text4"_s).SetText(u"Item"_s);
    object(u"Text6"_s).SetText(u"Type Of Work"_s);
}

void crMaintenanceListing::InstallTotals()
{
    // The layout pass may run more than once (the viewer, then an export): every total starts
    // again with its section.
    onFormat(u"ReportHeaderSection1"_s, [this](report::FormatEvent&) { m_reportTotal = Currency(); });
    onFormat(u"GroupHeaderSection2"_s, [this](report::FormatEvent&) { m_groupTotal = Currency(); });
    // Adds each amount to both totals, so the report total does not depend on the group footers.
    onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) {
        const Variant v = e.value(u"Amount"_s);
        if (v.isNull() || v.isEmpty())
            return;
        const Currency amount = v.toCurrency();
        m_groupTotal = m_groupTotal + amount;
        m_reportTotal = m_reportTotal + amount;
    });
    // The footer comes after the group's details, when the sum is complete, and before the next
    // group header clears it.
    onFormat(u"GroupFooterSection2"_s, [this](report::FormatEvent&) {
        object(u"txtGroupTotal"_s).SetText(vbFormat(Variant(m_groupTotal), u"#,##0.00"_s));
    });
    onFormat(u"ReportFooterSection1"_s, [this](report::FormatEvent&) {
        object(u"txtReportTotal"_s).SetText(vbFormat(Variant(m_reportTotal), u"#,##0.00"_s));
    });
}

void crMaintenanceListing::GenerateReport()
{
    // Cleared first, so a run that finds nothing or throws leaves nothing marked for display.
    m_display = false;
    CreateListingRows();
    SetListingHeadings();
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));

    // Whole days: a work order stamped during the last day belongs to the period.
    QString condition = u" FROM WorkOrderHeader WHERE [Date] >= ? AND [Date] < ? AND Status = ?"_s;
    // In the order of the question marks. For 1 to 31 March the bounds are 1 March 0:00 inclusive
    // and 1 April 0:00 exclusive.
    QList<Variant> params{Variant(DateTime::fromDate(dateFrom.date())), Variant(DateTime::fromDate(dateTo.date().addDays(1))),
                          Variant(QString(WorkOrderStatus::Invoiced))};
    // The question mark and its parameter are added together, which keeps them paired in both
    // queries that use condition.
    if (const QString word = typeWord(ReportType); !word.isEmpty()) {
        condition += u" AND WOType = ?"_s;
        params << Variant(word);
    }

    std::vector<ListedWorkOrder> workOrders;
    {
        // This order carries through to the rows, since the passes walk the vector or an index
        // built in its order.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT *"_s + condition + u" ORDER BY ItemID, [Number]"_s, params,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            ListedWorkOrder wo;
            wo.number = NzTyped(rs->value(u"Number"_s), u"LONG"_s).toInt32();
            wo.date = NzTyped(rs->value(u"Date"_s), u"DATE"_s).toDate();
            wo.woType = nzText(rs, u"WOType"_s);
            wo.itemId = nzText(rs, u"ItemID"_s);
            wo.itemDescription = nzText(rs, u"ItemDescription"_s);
            wo.custCode = nzText(rs, u"CustCode"_s);
            const Variant supplier = rs->value(u"SupplierID"_s);
            wo.supplierIdStored = supplier.isNull() ? QString() : supplier.toString();
            wo.repair = NzTyped(rs->value(u"Repair"_s), u"BOOLEAN"_s).toBool();
            wo.dueDate = NzTyped(rs->value(u"DueDate"_s), u"DATE"_s).toDate();
            wo.lastJobNumber = NzTyped(rs->value(u"LastJobNumber"_s), u"LONG"_s).toInt32();
            wo.itemCodeTo = nzText(rs, u"ItemCodeTo"_s);
            workOrders.push_back(std::move(wo));
        }
        rs->close();
    }

    // Without items and without the external pass no row can arise, so the document read is
    // skipped.
    const bool anyPass = (Items && Items->Count() > 0) || ExternalItems;
    if (!workOrders.empty() && anyPass) {
        // Every document of the period's work orders in one read, by work order.
        std::map<std::int32_t, std::vector<WorkOrderDocument>> documents;
        // The subquery repeats condition with the same params, so documents are chosen by the same
        // rule as the work orders above. ID orders the documents within one work order.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT PaymentDate, Price1, InvoiceNum, TableNum, BarSaleNum, TransactionType, SuppCode FROM "
            u"TransactionHeader WHERE TransactionType IN (21, 0, 7) AND TableNum IN (SELECT [Number]"_s +
                condition + u") ORDER BY TableNum, ID"_s,
            params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            WorkOrderDocument d;
            d.paymentDate = NzTyped(rs->value(u"PaymentDate"_s), u"DATE"_s).toDate();
            d.price = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
            d.invoiceNum = nzText(rs, u"InvoiceNum"_s);
            d.jobNumber = NzTyped(rs->value(u"BarSaleNum"_s), u"LONG"_s).toInt32();
            d.transactionType = NzTyped(rs->value(u"TransactionType"_s), u"LONG"_s).toInt32();
            d.suppCode = nzText(rs, u"SuppCode"_s);
            documents[NzTyped(rs->value(u"TableNum"_s), u"LONG"_s).toInt32()].push_back(std::move(d));
        }
        rs->close();

        const bool multiStore = PastelParameters() && PastelParameters()->MultiStore();
        ListingWriter writer(*m_data);
        std::set<std::int32_t> listed;
        // Job rows stand in for missing documents only for internal work orders, and not with
        // MultiStore. Other work orders without documents give no row.
        const auto addWorkOrderRows = [&](const ListedWorkOrder& wo) {
            const auto found = documents.find(wo.number);
            const bool internal = wo.woType == WorkOrderType::Internal && !multiStore;
            if (found == documents.end()) {
                if (internal)
                    writer.addJobRows(wo);
                return;
            }
            for (const WorkOrderDocument& d : found->second)
                writer.addDocumentRow(wo, d);
        };
        if (Items) {
            // Each item pass takes its work orders from an index by item, in the set's order.
            std::map<QString, std::vector<const ListedWorkOrder*>> byItem;
            // Holds pointers into workOrders, which must not grow or move from here on. Codes are
            // case-folded on both sides, so ab1 finds AB1.
            for (const ListedWorkOrder& wo : workOrders)
                byItem[wo.itemId.toCaseFolded()].push_back(&wo);
            for (const auto& item : *Items) {
                const auto found = byItem.find(item->Code().trimmed().toCaseFolded());
                if (found == byItem.end())
                    continue;
                for (const ListedWorkOrder* wo : found->second) {
                    addWorkOrderRows(*wo);
                    listed.insert(wo->number);
                }
            }
        }
        // A work order an item pass took is not listed a second time.
        if (ExternalItems)
            for (const ListedWorkOrder& wo : workOrders)
                if (wo.itemCodeTo.isEmpty() && !listed.count(wo.number))
                    addWorkOrderRows(wo);
    }

    if (m_data->recordCount() == 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    // The listing by customer groups its rows by party; the one by item keeps the passes' order.
    if (!m_byItem)
        m_data->setSort(u"Customer ASC, WorkOrderNum ASC"_s);
    // Adding rows moved the position along with them; the report is to start from the first row in
    // the sort order.
    m_data->moveFirst();
    Database().SetDataSource(m_data);
    m_display = true;
}

} // namespace qb

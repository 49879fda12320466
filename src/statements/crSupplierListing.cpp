/*
 * Builds one of three supplier reports as rows in an in-memory recordset and binds them to a
 * shared report layout. GenerateReport creates a new set, adjusts the layout for ReportType, and
 * lets the matching Fill method read the database and append rows. Two of the Fill methods go
 * through addSupplierRow, which looks the supplier up by code, while the full listing writes its
 * rows straight from a collection. The set is bound and m_display raised only when rows exist, so
 * callers set the filters first, then generate, then test DisplayReport.
 */
#include "statements/crSupplierListing.h"

#include "accounting/clsSupplier.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "statements/collSuppliers.h"

#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct ReportField {
    const char* name;
    std::int32_t size;
};

// The sizes are the cut-off lengths that setField applies as well as the column widths. Rating has
// exactly the four characters that "100%" needs.
constexpr ReportField kFields[] = {
    {"Number", 6}, {"Description", 40}, {"Tel", 16},      {"Cell", 16},   {"Fax", 16},
    {"Email", 50}, {"Category", 50},    {"Service", 50},  {"Rating", 4}, {"Date", 20},
};

// The position is the rating index that callers pass in Ratings, so reordering the list changes
// which work orders an index selects.
constexpr std::array<std::int32_t, 5> kRatingPercentages = {100, 80, 50, 20, 0};

struct TypeLayout {
    const char* heading;
    bool showPeriod;
    // Column titles, then detail fields; nullptr ends a list early.
    std::array<const char*, 5> hiddenTitles;
    std::array<const char*, 5> hiddenFields;
};

// Indexed by ReportType, so the order of the entries must stay 0, 1, 2.
const TypeLayout kLayouts[] = {
    {"LIST ALL SUPPLIERS", false, {"Text7", "Text8", "Text9", "Text10", nullptr},
     {"Category1", "Service1", "Rating1", "Date1", nullptr}},
    {"SUPPLIER CATEGORIES AND SERVICES", false, {"Text4", "Text5", "Text6", "Text9", "Text10"},
     {"Cell1", "Fax1", "Email1", "Rating1", "Date1"}},
    {"SUPPLIER SERVICE QUALITY", true, {"Text4", "Text5", "Text6", "Text7", "Text8"},
     {"Cell1", "Fax1", "Email1", "Category1", "Service1"}},
};
// Holds every object that some entry of kLayouts hides. One missing here would stay hidden when
// the same report object is generated again for another type.
constexpr const char* kOptionalObjects[] = {"Text4", "Text5",  "Text6",  "Text7",     "Text8",    "Text9",   "Text10",
                                            "Cell1", "Fax1",   "Email1", "Category1", "Service1", "Rating1", "Date1"};

// Leading blanks are kept and so still count in a comparison; only the end is cut.
QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// Code to name of one code list, keyed by the trimmed code without regard to case as the
// database compares it.
std::map<QString, QString> codeList(const QString& table)
{
    // When two codes differ only in case or outer blanks, try_emplace keeps the name that was read
    // first. The table name is joined into the SQL text, so it must be a fixed name, as both
    // callers pass.
    std::map<QString, QString> names;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Description FROM "_s + table, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        names.try_emplace(text(rs, u"Code"_s).trimmed().toCaseFolded(), text(rs, u"Description"_s));
    rs->close();
    return names;
}

// A code without an entry gives an empty name, so its row is still listed with a blank column. The
// key must be folded exactly as codeList folds it.
QString nameOf(const std::map<QString, QString>& names, const QString& code)
{
    const auto it = names.find(code.trimmed().toCaseFolded());
    return it == names.end() ? QString() : it->second;
}

} // namespace

crSupplierListing::crSupplierListing()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crSupplierListing.json"_s))
{
}

QStringList crSupplierListing::FieldNames()
{
    QStringList names;
    for (const ReportField& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

std::int32_t crSupplierListing::RatingPercentage(std::int32_t index)
{
    return index >= 0 && index < static_cast<std::int32_t>(kRatingPercentages.size())
               ? kRatingPercentages[static_cast<std::size_t>(index)]
               : -1;
}

void crSupplierListing::CreateReportData()
{
    // A fresh set for each generation keeps rows of an earlier run out; the fields must be
    // appended before the set is opened.
    m_data = std::make_shared<db::Recordset>();
    for (const ReportField& f : kFields)
        m_data->appendField(QString::fromLatin1(f.name), db::DataType::VarChar, f.size);
    m_data->open();
}

void crSupplierListing::PrepareLayout()
{
    // Everything is shown again first, because the loop at the end only hides and would otherwise
    // add to what an earlier type had hidden.
    for (const char* name : kOptionalObjects)
        object(QString::fromLatin1(name)).visible = true;
    object(u"txtPeriod"_s).visible = true;
    if (ReportType < 0 || ReportType > 2)
        return;
    const TypeLayout& l = kLayouts[static_cast<std::size_t>(ReportType)];
    object(u"txtHeading"_s).SetText(QString::fromLatin1(l.heading));
    object(u"txtPeriod"_s).visible = l.showPeriod;
    // Null entries are skipped; type 0 uses four of the five places in both lists.
    for (const auto& names : {l.hiddenTitles, l.hiddenFields})
        for (const char* name : names)
            if (name)
                object(QString::fromLatin1(name)).visible = false;
}

void crSupplierListing::GenerateReport()
{
    // Lowered before any work, so that a failure on the way or an empty result leaves
    // DisplayReport false.
    m_display = false;
    CreateReportData();
    PrepareLayout();
    object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    // A type outside 0 to 2 adds no rows and therefore ends in the "No results found" message.
    switch (ReportType) {
    case 0: FillAllSuppliers(); break;
    case 1: FillCategoriesAndServices(); break;
    case 2: FillServiceQuality(); break;
    default: break;
    }
    if (m_data->recordCount() == 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    // Filling leaves the set on the last row added, so it is moved back to the first before it is
    // bound.
    m_data->moveFirst();
    Database().SetDataSource(m_data);
    m_display = true;
}

void crSupplierListing::setField(const char* name, const QString& value)
{
    // A name that is not in kFields is ignored without an error.
    for (const ReportField& f : kFields)
        if (qstrcmp(f.name, name) == 0) {
            // Values wider than their fields are cut.
            m_data->setValue(QString::fromLatin1(name), value.left(f.size));
            return;
        }
}

void crSupplierListing::blankRow()
{
    // Fields a type does not fill hold empty text, not Null.
    for (const ReportField& f : kFields)
        m_data->setValue(QString::fromLatin1(f.name), QString());
}

void crSupplierListing::addSupplierRow(const QString& code, const QString& category, const QString& service,
                                       const QString& rating, const QString& date)
{
    // The supplier is loaded anew for each row, even when consecutive rows share a code. Cell and
    // Fax are left as empty text, since the layouts of both calling reports hide those columns.
    clsSupplier supplier;
    supplier.LoadFromId(code);
    m_data->addNew();
    blankRow();
    // A supplier that is gone keeps its code so that the row can be traced.
    setField("Number", supplier.Number().isEmpty() ? code.trimmed() : supplier.Number());
    setField("Description", supplier.Description());
    setField("Tel", supplier.Telephone());
    setField("Email", supplier.Email());
    setField("Category", category);
    setField("Service", service);
    setField("Rating", rating);
    setField("Date", date);
    m_data->update();
}

void crSupplierListing::FillAllSuppliers()
{
    collSuppliers suppliers;
    suppliers.LoadAllSuppliers();
    const std::int32_t count = suppliers.Count();
    // The collection counts from 1, and an item that comes back null is passed over.
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::shared_ptr<ISupplier> supplier = suppliers.Item(Variant(i));
        if (!supplier)
            continue;
        m_data->addNew();
        blankRow();
        setField("Number", supplier->Id());
        setField("Description", supplier->Description());
        setField("Tel", supplier->Telephone());
        setField("Cell", supplier->Mobile());
        setField("Fax", supplier->Fax());
        setField("Email", supplier->Email());
        m_data->update();
    }
}

void crSupplierListing::FillCategoriesAndServices()
{
    const std::map<QString, QString> categories = codeList(u"SupplierCategories"_s);
    const std::map<QString, QString> services = codeList(u"SupplierServices"_s);
    QStringList wanted;
    // Bounded by both the count and the list, so a ServicesCount larger than Services does not
    // read past its end.
    for (std::int32_t i = 0; i < ServicesCount && i < Services.size(); ++i)
        wanted << Services[i].trimmed();

    // The category is matched here rather than in the statement: the database's text compare
    // ignores case but not trailing blanks, and the stored codes carry one.
    const QString category = rightTrimmed(Category);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SuppCode, CategoryCode, ServiceCode FROM SupplierCategoriesServices "
                             u"ORDER BY SuppCode, CategoryCode, ServiceCode"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // One row is written per link that passes both filters: a supplier linked to three wanted
    // services appears three times, in the order of the query.
    for (; !rs->eof(); rs->moveNext()) {
        const QString serviceCode = text(rs, u"ServiceCode"_s).trimmed();
        const QString categoryCode = text(rs, u"CategoryCode"_s);
        if (!category.isEmpty() && rightTrimmed(categoryCode).compare(category, Qt::CaseInsensitive) != 0)
            continue;
        // The count, not the list, decides whether services are filtered. A nonzero count with an
        // empty list therefore matches nothing.
        if (ServicesCount != 0 && !wanted.contains(serviceCode, Qt::CaseInsensitive))
            continue;
        addSupplierRow(text(rs, u"SuppCode"_s), nameOf(categories, categoryCode), nameOf(services, serviceCode), QString(),
                       QString());
    }
    rs->close();
}

void crSupplierListing::FillServiceQuality()
{
    // The whole of the last day counts, whatever time an invoice date carries.
    const DateTime from = DateTime::fromDate(dateFrom.date());
    // With dateTo on 31 March the bound is 1 April 00:00, so an invoice of 31 March 23:59 is
    // listed and one of 1 April 00:00 is not.
    const DateTime afterTo = DateTime::fromDate(dateTo.date().addDays(1));
    // Rows come out grouped in the order of Ratings, and an index given twice lists its work
    // orders twice. Index 1, for example, queries ServiceQuality 80 and prints "80%"; an index
    // outside 0 to 4 is skipped.
    for (const std::int32_t index : Ratings) {
        const std::int32_t percentage = RatingPercentage(index);
        if (percentage < 0)
            continue;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT SupplierID, InvDate FROM WorkOrderHeader WHERE ServiceQuality = ? AND InvDate >= ? AND InvDate < ?"_s,
            {Variant(percentage), Variant(from), Variant(afterTo)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            const Variant invDate = rs->value(u"InvDate"_s);
            const QString date = invDate.isNull() ? QString() : invDate.toDate().date().toString(u"dd/MM/yyyy"_s);
            addSupplierRow(text(rs, u"SupplierID"_s), QString(), QString(), QString::number(percentage) + u'%', date);
        }
        rs->close();
    }
}

} // namespace qb

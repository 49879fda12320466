/*
 * Fills a customer listing and adapts the headings and boxes of its layout to the variant asked
 * for. GenerateReport first prepares the layout for Filter, then builds an empty record set from
 * the column table, fills it from the company database or from the caller's collection, and hands
 * it to the report when it holds rows. Both ways of filling pass their values to addRow, which
 * matches them to the columns by position. The display flag is cleared first and set last, so an
 * empty result or an exception leaves DisplayReport false.
 */
#include "reports/crCustomerListing.h"

#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "customers/collCustomers.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    std::int32_t size;   // 0: a whole number
};

// The order matters: addRow pairs its values with this table by index, so a column added or moved
// here needs the same change in the lists built by both Fill methods.
constexpr Field kFields[] = {{"CustCode", 8},     {"CustDesc", 40},      {"Tel", 16},         {"Fax", 16},
                             {"Cell", 16},        {"Email", 50},         {"AccountType", 20}, {"BranchNumber", 0},
                             {"AccountNumber", 20}, {"AccountName", 20}};

constexpr const char* kBankObjects[] = {"Text7", "Text8", "Text9", "Text10",
                                        "AccountType1", "BranchNumber1", "AccountNumber1", "AccountName1"};

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

crCustomerListing::crCustomerListing()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustomerListing.json"_s))
{
}

QStringList crCustomerListing::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

// The stored number is an index into the list, not the digit shown in the text: 0 gives "1 =
// Current" and 4 gives "6 = Sub - Share". A fraction such as 2.5 equals no index and gives an
// empty text.
QString crCustomerListing::AccountTypeText(const Variant& stored)
{
    if (stored.isNull() || stored.isEmpty() || !stored.isNumeric())
        return {};
    static const char* const texts[] = {"1 = Current", "2 = Savings", "3 = Transmission", "4 = Bond", "6 = Sub - Share"};
    const double v = stored.toDouble();
    for (int i = 0; i < 5; ++i)
        if (v == i)
            return QString::fromLatin1(texts[i]);
    return {};
}

// Pads on the left, so "12345" becomes fourteen zeros followed by 12345. A number already longer
// than 19 digits is not cut. Only 0 to 9 count as digits, so a space or a dash inside leaves the
// text untouched.
QString crCustomerListing::AccountNumberText(const QString& stored)
{
    const bool digits = !stored.isEmpty() && std::all_of(stored.begin(), stored.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    return digits ? stored.rightJustified(19, u'0') : stored;
}

void crCustomerListing::PrepareLayout()
{
    report::ReportObject& heading = Sections(1).object(u"txtHeading"_s);
    report::ReportObject& date = Sections(1).object(u"txtDate"_s);
    heading.align = report::HAlign::Center;
    date.align = report::HAlign::Center;
    const QString word = Captions() ? Captions()->CustomerCaption().toUpper() : QString();
    const auto hideBanking = [this] {
        for (const char* name : kBankObjects)
            object(QString::fromLatin1(name)).visible = false;
        Sections(2).object(u"Box3"_s).visible = false;
        Sections(4).object(u"Box4"_s).visible = false;
    };
    switch (Filter) {
    case 0:
        heading.SetText(word + u" LISTING"_s);
        hideBanking();
        break;
    case 1:
        heading.SetText(word + u" LISTING WITH BANKING DETAILS"_s);
        heading.width = 16200;
        date.width = 15960;
        // The reverse of hideBanking: this variant keeps Box3 and Box4 and drops Box2 and Box1, so
        // one box of each pair is hidden whichever known variant is chosen.
        Sections(2).object(u"Box2"_s).visible = false;
        Sections(4).object(u"Box1"_s).visible = false;
        break;
    case 2:
        heading.SetText(word + u" ACTIVE WITHOUT EMAIL ADDRESS"_s);
        Sections(2).object(u"Text6"_s).SetText(u"User Name"_s);
        hideBanking();
        break;
    default:
        break;
    }
}

void crCustomerListing::GenerateReport()
{
    m_display = false;
    PrepareLayout();
    m_data = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        m_data->appendField(QString::fromLatin1(f.name), f.size ? db::DataType::VarChar : db::DataType::Integer, f.size);
    m_data->open();
    Sections(1).object(u"txtDate"_s)
        .SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    if (ReportType == 0)
        FillFromDatabase();
    else if (ReportType == 1)
        FillFromCollection();
    // Also reached for a ReportType other than 0 or 1, and for an unknown Filter when reading the
    // database, since neither adds a row.
    if (m_data->recordCount() == 0) {
        m_data.reset();
        return;
    }
    m_data->moveFirst();
    Database().SetDataSource(m_data);
    m_display = true;
}

// The whole-number column takes branchNumber and ignores its place in values, but the index still
// advances past it. Callers must therefore keep an empty text at that place, or the account number
// and name would shift by one column. A list that is too short gives empty texts.
void crCustomerListing::addRow(const QStringList& values, std::int32_t branchNumber)
{
    m_data->addNew();
    int i = 0;
    for (const Field& f : kFields) {
        const QString name = QString::fromLatin1(f.name);
        if (f.size == 0)
            m_data->setValue(name, Variant(branchNumber));
        else
            m_data->setValue(name, values.value(i));
        ++i;
    }
    m_data->update();
}

void crCustomerListing::FillFromDatabase()
{
    QString sql;
    switch (Filter) {
    case 0:
        sql = u"SELECT Number, Description, email, Fax, Telephone, CellPhone FROM CustomerMaster ORDER BY Description"_s;
        break;
    case 1:
        // The WHERE clause limits this variant to customers with a matching bank record; a
        // customer with several such records gets a row for each.
        sql = u"SELECT cm.Number, cm.Description, cm.email, cm.Fax, cm.Telephone, cm.CellPhone, bd.AccountType, "_s
              u"bd.BranchNumber, bd.AccountNumber, bd.AccountName FROM CustomerMaster AS cm LEFT JOIN BankDetails AS bd "_s
              u"ON cm.Number = bd.SupplierCustomerCode WHERE bd.SupplierOrCustomer = 1 ORDER BY cm.Number"_s;
        break;
    case 2:
        sql = u"SELECT Number, Description, EmailCaptureUserID, email, Fax, Telephone, CellPhone, EmailCaptureDate "_s
              u"FROM CustomerMaster WHERE EmailCaptureUserID <> 0 AND email = '' AND EmailCaptureUserID IS NOT NULL "_s
              u"AND EmailCaptureDate IS NOT NULL ORDER BY EmailCaptureDate DESC"_s;
        break;
    default:
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        QString email = text(rs, u"email"_s);
        // The Email column carries the capturing user's name in this variant, which is why
        // PrepareLayout renames its heading to "User Name".
        if (Filter == 2) {
            const Variant id = rs->value(u"EmailCaptureUserID"_s);
            email = GetUserNameById(id.isNull() ? 0 : id.toInt32());
        }
        QStringList row{text(rs, u"Number"_s), text(rs, u"Description"_s), text(rs, u"Telephone"_s),
                        text(rs, u"Fax"_s),    text(rs, u"CellPhone"_s),   email};
        std::int32_t branch = 0;
        if (Filter == 1) {
            const Variant b = rs->value(u"BranchNumber"_s);
            branch = b.isNull() ? 0 : b.toInt32();
            row << AccountTypeText(rs->value(u"AccountType"_s)) << QString()
                << AccountNumberText(text(rs, u"AccountNumber"_s)) << text(rs, u"AccountName"_s);
        } else {
            row << QString() << QString() << QString() << QString();
        }
        addRow(row, branch);
    }
    rs->close();
}

void crCustomerListing::FillFromCollection()
{
    if (!Customers)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    // The collection counts from 1. It supplies no banking details, so those columns stay empty
    // and the branch number 0.
    const std::int32_t count = Customers->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::shared_ptr<ICustomer> c = Customers->Item(Variant(i));
        if (!c)
            continue;
        addRow({c->Id(), c->Description(), c->Telephone(), c->Fax(), c->Mobile(), c->Email(), QString(), QString(),
                QString(), QString()});
    }
}

} // namespace qb

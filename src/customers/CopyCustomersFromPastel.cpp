#include "customers/CopyCustomersFromPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/ListedCustomer.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SyncFlags.h"
#include "customers/CustomerCodes.h"
#include "customers/clsCustomer.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QDateTime>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int MaxCode = 20;
constexpr int MaxEvoNumber = 6;
constexpr int MaxDescription = 40;
constexpr int MaxLine = 30;
constexpr int MaxUserField = 16;
constexpr int MaxPhone = 16;
constexpr int MaxEmail = 50;
constexpr int MaxExternalReference = 15;
constexpr std::int16_t CustomerKind = 5;
constexpr int ImportBatch = 250;

// The columns an import writes, in the order it sets them.
enum ImportColumn : int {
    icIsInactive, icFCCode, icNumber, icEvoLinkCode, icExternalReference, icDescription, icCategory, icCreditLimit,
    icCurrencyCode, icExemptRef, icOpenItem, icAddress1, icCellPhone = icAddress1 + 15, icTelephone, icFax, icEmail,
    icToPastel, icUpdatePastel, icChangeTimeStamp, icColumnCount
};

const QStringList& importColumnNames()
{
    static const QStringList names = [] {
        QStringList n{u"IsInactive"_s, u"FCCode"_s, u"Number"_s, u"EvoLinkCode"_s, u"ExternalReference"_s,
                      u"Description"_s, u"Category"_s, u"CreditLimit"_s, u"CurrencyCode"_s, u"ExemptRef"_s,
                      u"OpenItem"_s};
        for (int i = 1; i <= 5; ++i)
            n << u"Address"_s + QString::number(i) << u"DAddress"_s + QString::number(i)
              << u"UserDefined"_s + QString::number(i);
        n << u"CellPhone"_s << u"Telephone"_s << u"Fax"_s << u"Email"_s << u"ToPastel"_s << u"UpdatePastel"_s
          << u"ChangeTimeStamp"_s;
        return n;
    }();
    return names;
}

// The local date and time to the millisecond, as QDateTime::currentDateTime gives it; the zone,
// a file's status read on every look, is looked at once a second.
DateTime stampNow()
{
    struct Kept {
        qint64 second = -1;
        QDate date;
        QTime time;
    };
    thread_local Kept kept;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms / 1000;
    if (second != kept.second) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(second);
        kept = {second, at.date(), at.time()};
    }
    return DateTime::fromDate(kept.date, kept.time.addMSecs(static_cast<int>(ms - second * 1000)));
}

QString truth(bool v)
{
    return v ? u"True"_s : u"False"_s;
}

std::unique_ptr<ledgerlink::Customers> packageCustomers()
{
    std::unique_ptr<ledgerlink::Customers> customers = ledgerlink::NewCustomers();
    customers->SetDataPath(PastelPath());
    // The Xero context before the load: the collection reads the contacts through it.
    if (XeroInterface())
        customers->SetXeroInfo(ActiveXeroInfo());
    customers->LoadAllCustomers();
    return customers;
}

std::unique_ptr<ledgerlink::Customer> packageCustomer(const QString& code)
{
    std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
    customer->SetDataPath(PastelPath());
    if (XeroInterface())
        customer->SetXeroInfo(ActiveXeroInfo());
    customer->LoadFromID(code);
    return customer;
}

// The listed customer's row: the list's own customer as it was read with the list, or, for a
// list that gives only codes, the customer read by its code into an object of its own, so that
// nothing of one customer (a delivery address, say) stays behind on the next.
PackageCustomerRow rowOfListed(ICustomer& listed, const QString& code, bool takeTaxRef, QString* fullName)
{
    if (auto* own = dynamic_cast<ledgerlink::ListedCustomer*>(&listed)) {
        ledgerlink::Customer& c = own->PackageCustomer();
        if (fullName)
            *fullName = c.Description();
        return PackageCustomerRowOf(c, takeTaxRef);
    }
    const std::unique_ptr<ledgerlink::Customer> c = packageCustomer(code);
    if (fullName)
        *fullName = c->Description();
    return PackageCustomerRowOf(*c, takeTaxRef);
}

bool syncMaster()
{
    return Parameters() && Parameters()->SyncMaster();
}

} // namespace

QStringList PackageCustomerHeaders()
{
    QStringList h{u"Code"_s, u"Description"_s, u"Category"_s, u"Credit Limit"_s, u"ExemptRef"_s};
    for (int n = 1; n <= 5; ++n)
        h << u"Address "_s + QString::number(n);
    for (int n = 1; n <= 5; ++n)
        h << u"Delivery Address "_s + QString::number(n);
    for (int n = 1; n <= 5; ++n)
        h << u"UDF "_s + QString::number(n);
    h << u"Cell"_s << u"Tel"_s << u"Fax"_s << u"Email"_s << u"Blocked"_s << u"OpenItem"_s;
    return h;
}

bool UsePastelTaxRefNoSetting()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM PastelParameter"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return !rs->eof() && NzTyped(rs->value(u"UsePastelTaxRefNo"_s), NzType::Boolean).toBool();
}

PackageCustomerRow PackageCustomerRowOf(ledgerlink::Customer& c, bool takeTaxRef)
{
    PackageCustomerRow row;
    QStringList& v = row.values;
    v.reserve(pcColumnCount);
    v << c.Number() << c.Description().left(MaxDescription) << QString::number(c.Category())
      << QString::number(c.CreditLimit())
      << (takeTaxRef || EvolutionInterface() ? c.TaxRefNo().trimmed() : QString());
    for (std::int16_t n = 1; n <= 5; ++n)
        v << c.Address(n);
    for (std::int16_t n = 1; n <= 5; ++n)
        v << c.DeliveryAddress(n);
    for (std::int16_t n = 1; n <= 5; ++n)
        v << c.UserField(n);
    v << c.CellPhone() << c.Telephone() << c.Fax() << c.Email() << truth(c.Blocked()) << truth(c.OpenItem());
    row.CurrencyCode = c.CurrencyCode();
    return row;
}

QString CustomerImport::CopyCustomersFromPastel()
{
    m_failures.clear();
    const bool takeTaxRef = UsePastelTaxRefNoSetting();
    {
        const std::unique_ptr<ledgerlink::Customers> customers = packageCustomers();
        step(customers->Count());
        // The customers are committed a batch at a time: a commit per customer cost more than the
        // rest of the writes. Each customer's look-up and write still lie inside one transaction.
        std::optional<db::TransactionGuard> batch;
        int inBatch = 0;
        for (const std::shared_ptr<ICustomer>& listed : customers->NewEnum()) {
            const QString code = listed->Id();
            if (code.size() > MaxCode)
                continue;
            if (!batch)
                batch.emplace(CompanyConnection());
            QString fullName;
            const PackageCustomerRow row = rowOfListed(*listed, code, takeTaxRef, &fullName);
            copyRow(row, fullName, Mode::Full);
            if (syncMaster())
                FlagSyncChange(CustomerKind);
            if (++inBatch == ImportBatch) {
                batch->commit();
                batch.reset();
                inBatch = 0;
            }
            step(-1);
        }
        if (batch)
            batch->commit();
    }
    // A run without failures leaves the page empty, so that no earlier report is shown again.
    if (m_failures.empty()) {
        QFile(TempReportPath()).open(QIODevice::WriteOnly | QIODevice::Truncate);
        return QString();
    }
    const QString page = WriteTempReport(FailurePageLines(m_failures));
    OpenDocument(page);
    return page;
}

std::vector<PackageCustomerRow> CustomerImport::LoadCustomersFromPastel()
{
    const bool takeTaxRef = UsePastelTaxRefNoSetting();
    std::vector<PackageCustomerRow> rows;
    const std::unique_ptr<ledgerlink::Customers> customers = packageCustomers();
    step(customers->Count());
    for (const std::shared_ptr<ICustomer>& listed : customers->NewEnum()) {
        const QString code = listed->Id();
        if (code.size() > MaxCode)
            continue;
        rows.push_back(rowOfListed(*listed, code, takeTaxRef, nullptr));
        step(-1);
    }
    return rows;
}

void CustomerImport::CopySelectedCustomers(const std::vector<PackageCustomerRow>& rows,
                                           const std::vector<bool>& ticked)
{
    m_failures.clear();
    step(static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < ticked.size() && ticked[i])
            copyRow(rows[i], rows[i].value(pcDescription), Mode::Selected);
        step(-1);
    }
}

void CustomerImport::copyRow(const PackageCustomerRow& row, const QString& fullName, Mode mode)
{
    const QString code = row.value(pcCode);
    const auto who = [&] { return code + u" - "_s + fullName; };
    // The selective import lists no widths: its rows were shown to the user as they stand.
    const auto fail = [&](const QString& point, std::int32_t maxLen, const QString& value) {
        if (mode == Mode::Full)
            m_failures.push_back({who(), point, maxLen, value});
    };
    const bool evolution = EvolutionInterface();
    const bool longEvoCode = evolution && code.size() > MaxEvoNumber;

    // The look-up, a new code and the row's write in one transaction: a code chosen here is
    // still free when the row is written.
    db::TransactionGuard guard(CompanyConnection());
    QString found;
    bool isNew = true;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            evolution ? u"SELECT Number FROM CustomerMaster WHERE Number = ? OR EvoLinkCode = ?"_s
                      : u"SELECT Number FROM CustomerMaster WHERE Number = ?"_s,
            evolution ? QList<Variant>{Variant(code), Variant(code)} : QList<Variant>{Variant(code)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        isNew = rs->eof();
        if (!isNew)
            found = NzTyped(rs->value(u"Number"_s), NzType::String).toString();
        rs->close();
    }
    QString number = code;
    if (longEvoCode) {
        number = found;
        if (number.isEmpty()) {
            clsCustomer customer;
            CustomerCodes codes(customer);
            codes.Description = fullName;
            number = codes.CreateNewCustCode();
        }
        if (number.isEmpty()) {
            // Left out rather than saved without a number; the generator has logged why.
            guard.commit();
            m_failures.push_back({who(), u"Customer Code"_s, MaxCode, code});
            return;
        }
    }
    // The columns written, by their bits, and their values in the same order.
    std::uint64_t written = 0;
    QList<Variant> values;
    values.reserve(icColumnCount + 1);
    const auto set = [&](int column, Variant v) {
        written |= std::uint64_t{1} << column;
        values << std::move(v);
    };
    if (isNew)
        set(icIsInactive, Variant(row.value(pcBlocked) == u"True"_s));
    if (mode == Mode::Full)
        set(icFCCode, Variant(QString()));
    set(icNumber, Variant(number));
    set(icEvoLinkCode, Variant(longEvoCode ? code : QString()));
    if (longEvoCode) {
        if (code.size() <= MaxExternalReference)
            set(icExternalReference, Variant(code));
        else
            fail(u"External Reference"_s, MaxExternalReference, code);
    }
    set(icDescription, Variant(row.value(pcDescription).left(MaxDescription)));
    set(icCategory, Variant(evolution ? GetCustomerCategoryCode(row.value(pcCategory).toInt()) : row.value(pcCategory)));
    set(icCreditLimit, Variant(static_cast<std::int32_t>(row.value(pcCreditLimit).toLong())));
    set(icCurrencyCode, Variant(row.CurrencyCode));
    set(icExemptRef, Variant(row.value(pcExemptRef)));
    set(icOpenItem, Variant(row.value(pcOpenItem) == u"True"_s));
    for (int n = 0; n < 5; ++n) {
        const QString& line = row.value(pcAddress1 + n);
        const QString& deliv = row.value(pcDelivAddress1 + n);
        const QString& udf = row.value(pcUDF1 + n);
        if (line.size() <= MaxLine && deliv.size() <= MaxLine) {
            set(icAddress1 + 3 * n, Variant(line));
            set(icAddress1 + 3 * n + 1, Variant(deliv));
            if (udf.size() <= MaxUserField)
                set(icAddress1 + 3 * n + 2, Variant(udf));
            else
                fail(u"UDF"_s, MaxUserField, udf);
        } else {
            if (line.size() > MaxLine)
                fail(u"Address"_s, MaxLine, line);
            if (deliv.size() > MaxLine)
                fail(u"Delivery Address"_s, MaxLine, deliv);
        }
    }
    const QString &cell = row.value(pcCell), &tel = row.value(pcTel), &fax = row.value(pcFax);
    if (cell.size() <= MaxPhone && tel.size() <= MaxPhone && fax.size() <= MaxPhone) {
        set(icCellPhone, Variant(cell));
        set(icTelephone, Variant(tel));
        set(icFax, Variant(fax));
    } else {
        if (cell.size() > MaxPhone)
            fail(u"Cell"_s, MaxPhone, cell);
        if (tel.size() > MaxPhone)
            fail(u"Tel"_s, MaxPhone, tel);
        if (fax.size() > MaxPhone)
            fail(u"Fax"_s, MaxPhone, fax);
    }
    const QString& email = row.value(pcEmail);
    if (email.size() <= MaxEmail)
        set(icEmail, Variant(email));
    else
        fail(u"Email"_s, MaxEmail, email);
    set(icToPastel, Variant(true));
    set(icUpdatePastel, Variant(true));
    set(icChangeTimeStamp, Variant(stampNow()));
    if (!isNew)
        values << Variant(found);  // the row found, by the number it holds: it may have been found by its link
    ExecuteCompanySql(writeText(written, isNew), values);
    guard.commit();
}

const QString& CustomerImport::writeText(std::uint64_t written, bool insert)
{
    // One text per shape of row, kept: the database's statement road knows a text it was given
    // before by its buffer, so each row costs a prepared statement's bind and step.
    const std::uint64_t key = written | (insert ? std::uint64_t{1} << icColumnCount : 0);
    auto it = m_writeTexts.find(key);
    if (it != m_writeTexts.end())
        return it->second;
    QStringList columns;
    for (int c = 0; c < icColumnCount; ++c)
        if (written & (std::uint64_t{1} << c))
            columns << importColumnNames().at(c);
    const QString text =
        insert ? u"INSERT INTO CustomerMaster ("_s + columns.join(u", "_s) + u") VALUES (?"_s +
                     u", ?"_s.repeated(columns.size() - 1) + u')'
               : u"UPDATE CustomerMaster SET "_s + columns.join(u" = ?, "_s) + u" = ? WHERE Number = ?"_s;
    return m_writeTexts.emplace(key, text).first->second;
}

QStringList CustomerImport::FailurePageLines(const std::vector<CustomerImportFailure>& failures)
{
    QStringList lines{u"<html>"_s,
                      u"<head><title>Import Failure List</title></head>"_s,
                      u"<body>"_s,
                      u"<center>"_s,
                      u"<font size='10' color='darkblue'><b>Import Failure List</b></font><br>"_s,
                      u"<br>"_s,
                      u"<br>"_s,
                      u"<table border='0' align = 'center' width = '100%' cellspacing = 2>"_s};
    const auto head = [](const char16_t* width, const char16_t* text) {
        return u"<th align = 'center' bgcolor = 'darkblue' width = '"_s + QString::fromUtf16(width) +
               u"'><font size = 2 color = 'white'>"_s + QString::fromUtf16(text) + u"</font></th>"_s;
    };
    lines << head(u"30%", u"CUSTOMER") << head(u"10%", u"FAILURE POINT") << head(u"30%", u"MAX LENGTH")
          << head(u"30%", u"VALUE");
    const auto cell = [](const QString& v) {
        return u"<td align = 'left'><font size = 1 face = 'Arial'>"_s + v.toHtmlEscaped() + u"</font></td>"_s;
    };
    for (const CustomerImportFailure& f : failures) {
        lines << u"<tr Height = '30'>"_s << cell(f.CustCode) << cell(f.FailurePoint) << cell(QString::number(f.MaxLen))
              << cell(f.Val) << u"</tr>"_s;
    }
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

void CustomerImport::Clear()
{
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE * FROM CustomerMaster"_s);
    ExecuteCompanySql(u"Delete * FROM CustomerDetails"_s);
    guard.commit();
}

void CustomerImport::RemoveUnmatchedBillingDetails()
{
    ExecuteCompanySql(u"DELETE FROM CustomerMonthlyBillingDetails WHERE NOT EXISTS (SELECT Number FROM "
                      "CustomerMaster WHERE CustomerMaster.Number = CustomerMonthlyBillingDetails.Number)"_s);
}

void CustomerImport::RemoveUnmatchedTaxRefs()
{
    ExecuteCompanySql(u"DELETE FROM CustomerTaxRef WHERE NOT EXISTS (SELECT Number FROM CustomerMaster "
                      "WHERE CustomerMaster.Number = CustomerTaxRef.Number)"_s);
}

void CustomerImport::RemoveUnmatchedCorporateCustomers()
{
    ExecuteCompanySql(u"DELETE FROM CorporateCustomer WHERE NOT EXISTS (SELECT Number FROM CustomerMaster "
                      "WHERE CustomerMaster.Number = CorporateCustomer.ClientCode)"_s);
}

int CustomerImport::SearchRow(const std::vector<PackageCustomerRow>& rows, int column, const QString& text,
                              int current)
{
    QString s = text.trimmed().toUpper();
    if (column == pcDescription && Variant(s).isNumeric() && !s.isEmpty())
        s = QString::number(qRound64(s.toDouble())).rightJustified(8, u'0');
    if (s.isEmpty() || column < 0 || column >= pcColumnCount)
        return current;
    int best = current;
    int bestCount = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString v = rows[i].value(column).toUpper();
        if (v.isEmpty() || v.at(0) != s.at(0))
            continue;
        int count = 0;
        while (count < s.size() && count < v.size() && v.at(count) == s.at(count))
            ++count;
        if (count > bestCount) {
            bestCount = count;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace qb

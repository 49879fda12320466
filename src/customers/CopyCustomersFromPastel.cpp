#include "customers/CopyCustomersFromPastel.h"

#include "core/AccountingLink.h"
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
            const std::unique_ptr<ledgerlink::Customer> c = packageCustomer(code);
            copyRow(PackageCustomerRowOf(*c, takeTaxRef), c->Description(), Mode::Full);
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
        rows.push_back(PackageCustomerRowOf(*packageCustomer(code), takeTaxRef));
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
    const QString who = code + u" - "_s + fullName;
    // The selective import lists no widths: its rows were shown to the user as they stand.
    const auto fail = [&](const QString& point, std::int32_t maxLen, const QString& value) {
        if (mode == Mode::Full)
            m_failures.push_back({who, point, maxLen, value});
    };
    const bool evolution = EvolutionInterface();
    const bool longEvoCode = evolution && code.size() > MaxEvoNumber;

    // The look-up, a new code and the row's write in one transaction: a code chosen here is
    // still free when the row is written.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        evolution ? u"SELECT * FROM CustomerMaster WHERE Number = ? OR EvoLinkCode = ?"_s
                  : u"SELECT * FROM CustomerMaster WHERE Number = ?"_s,
        evolution ? QList<Variant>{Variant(code), Variant(code)} : QList<Variant>{Variant(code)},
        db::CursorType::ForwardOnly, db::LockType::Optimistic);
    const bool isNew = rs->eof();
    QString number = code;
    if (longEvoCode) {
        number = isNew ? QString() : NzTyped(rs->value(u"Number"_s), NzType::String).toString();
        if (number.isEmpty()) {
            clsCustomer customer;
            CustomerCodes codes(customer);
            codes.Description = fullName;
            number = codes.CreateNewCustCode();
        }
        if (number.isEmpty()) {
            // Left out rather than saved without a number; the generator has logged why.
            rs->close();
            guard.commit();
            m_failures.push_back({who, u"Customer Code"_s, MaxCode, code});
            return;
        }
    }
    if (isNew) {
        rs->addNew();
        rs->setValue(u"IsInactive"_s, Variant(row.value(pcBlocked) == u"True"_s));
    }
    if (mode == Mode::Full)
        rs->setValue(u"FCCode"_s, Variant(QString()));
    rs->setValue(u"Number"_s, Variant(number));
    rs->setValue(u"EvoLinkCode"_s, Variant(longEvoCode ? code : QString()));
    if (longEvoCode) {
        if (code.size() <= MaxExternalReference)
            rs->setValue(u"ExternalReference"_s, Variant(code));
        else
            fail(u"External Reference"_s, MaxExternalReference, code);
    }
    rs->setValue(u"Description"_s, Variant(row.value(pcDescription).left(MaxDescription)));
    rs->setValue(u"Category"_s, Variant(evolution ? GetCustomerCategoryCode(row.value(pcCategory).toInt())
                                                  : row.value(pcCategory)));
    rs->setValue(u"CreditLimit"_s, Variant(static_cast<std::int32_t>(row.value(pcCreditLimit).toLong())));
    rs->setValue(u"CurrencyCode"_s, Variant(row.CurrencyCode));
    rs->setValue(u"ExemptRef"_s, Variant(row.value(pcExemptRef)));
    rs->setValue(u"OpenItem"_s, Variant(row.value(pcOpenItem) == u"True"_s));
    for (int n = 1; n <= 5; ++n) {
        const QString line = row.value(pcAddress1 + n - 1);
        const QString deliv = row.value(pcDelivAddress1 + n - 1);
        const QString udf = row.value(pcUDF1 + n - 1);
        const QString digit = QString::number(n);
        if (line.size() <= MaxLine && deliv.size() <= MaxLine) {
            rs->setValue(u"Address"_s + digit, Variant(line));
            rs->setValue(u"DAddress"_s + digit, Variant(deliv));
            if (udf.size() <= MaxUserField)
                rs->setValue(u"UserDefined"_s + digit, Variant(udf));
            else
                fail(u"UDF"_s, MaxUserField, udf);
        } else {
            if (line.size() > MaxLine)
                fail(u"Address"_s, MaxLine, line);
            if (deliv.size() > MaxLine)
                fail(u"Delivery Address"_s, MaxLine, deliv);
        }
    }
    const QString cell = row.value(pcCell), tel = row.value(pcTel), fax = row.value(pcFax);
    if (cell.size() <= MaxPhone && tel.size() <= MaxPhone && fax.size() <= MaxPhone) {
        rs->setValue(u"CellPhone"_s, Variant(cell));
        rs->setValue(u"Telephone"_s, Variant(tel));
        rs->setValue(u"Fax"_s, Variant(fax));
    } else {
        if (cell.size() > MaxPhone)
            fail(u"Cell"_s, MaxPhone, cell);
        if (tel.size() > MaxPhone)
            fail(u"Tel"_s, MaxPhone, tel);
        if (fax.size() > MaxPhone)
            fail(u"Fax"_s, MaxPhone, fax);
    }
    const QString email = row.value(pcEmail);
    if (email.size() <= MaxEmail)
        rs->setValue(u"Email"_s, Variant(email));
    else
        fail(u"Email"_s, MaxEmail, email);
    rs->setValue(u"ToPastel"_s, Variant(true));
    rs->setValue(u"UpdatePastel"_s, Variant(true));
    rs->setValue(u"ChangeTimeStamp"_s, Variant(DateTime::fromQDateTime(QDateTime::currentDateTime())));
    rs->update();
    rs->close();
    guard.commit();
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

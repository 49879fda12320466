/*
 * Supplies an in-memory accounting package whose contents are plain fields of SyncPackage. A test
 * fills the fields, calls install, runs the code under test and reads back what was recorded, such
 * as queries, customer loads and saved cost codes. The makers and the list reader set by install
 * are global and produce small fakes that refer back to the same SyncPackage. Changes made after
 * install are therefore seen by later reads, and the package must stay alive and in place until
 * uninstall has run.
 */
#pragma once
// A package for the sign-in synchronisation's tests: its lists by table, its tax types, periods,
// currencies, customers and defaults, each installed behind the seam the program makes it by.

#include "accounting/PackageListReader.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace qb::test {

using namespace Qt::StringLiterals;

// Must not be moved or copied in place of the installed object: the installed lambdas keep its
// address.
struct SyncPackage {
    using Row = QHash<QString, Variant>;
    // The lists read by query text, by the table the text names.
    std::map<QString, std::vector<Row>> tables;
    // Query texts in the order they were read, logged even when the table has no rows.
    QStringList queries;
    // Tax types 1 to 99: description, rate in hundredths, Evolution and Xero codes.
    struct Tax {
        QString desc;
        std::int32_t rate = 0;
        QString evoCode, xeroCode;
    };
    // Sparse: a tax type without an entry reads as empty texts and rate 0.
    std::map<std::int32_t, Tax> taxes;
    // Makes Load throw for both the tax rates and the tax descriptions, since they share the Taxes
    // base.
    bool failTaxLoad = false;
    std::vector<std::pair<QDate, QDate>> periods;
    std::vector<ledgerlink::PackageCurrency> currencies;
    // The currency at this position fails to read (0 none).
    int failCurrencyAt = 0;
    struct Customer {
        QString code;
        std::int16_t category = 0;
        bool openItem = false;
    };
    std::vector<Customer> customers;
    // Counts calls of LoadAllCustomers over all the customer lists made, so a test can tell
    // whether the list was read and how often.
    int customerLoads = 0;
    std::uint8_t defaultOpenItem = 0;
    // Cost codes saved, as "code|description|blocked".
    QStringList costCodesSaved;

    void install();
    // Static because it only clears global hooks, so it needs no package at hand.
    static void uninstall();
};

namespace syncfakes {

// Refers to the row without copying it, so it is valid only while the visitor call that receives
// it is running.
class TableRow : public PackageRowView {
public:
    explicit TableRow(const SyncPackage::Row& row) : m_row(row) {}
    // A column the test did not fill reads as an empty text, not as an error.
    Variant field(const QString& name) const override { return m_row.value(name, Variant(QString())); }

private:
    const SyncPackage::Row& m_row;
};

// Common part of the two tax interfaces. Base is the interface to implement; the derived classes
// add only the readings in which the two differ.
template <class Base>
class Taxes : public Base {
public:
    explicit Taxes(SyncPackage& p) : m_p(p) {}
    void setCompanyPath(const QString& path) override { m_path = path; }
    QString CompanyPath() const override { return m_path; }
    void Load() override
    {
        if (m_p.failTaxLoad)
            throw Error(3021, u"The tax table cannot be read"_s, u"Ledgerlink"_s);
    }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    // Answers -1 for any id, in this and the Xero lookup, so no package tax type is ever mapped
    // back to an own one.
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t) const override { return -1; }
    std::int32_t GetKestraTaxIDFromXeroTaxID(std::int32_t) const override { return -1; }
    QString EvoTaxCode(std::int32_t i) const override { return tax(i).evoCode; }
    std::int32_t EvoTaxId(std::int32_t) const override { return 0; }
    QString XeroTaxCode(std::int32_t i) const override { return tax(i).xeroCode; }
    std::int32_t XeroTaxId(std::int32_t) const override { return 0; }
    bool XeroDeleted(std::int32_t) const override { return false; }

protected:
    // Looks up with find, because operator[] would add an entry to the test's map for each type
    // asked about. The result is a copy, so a missing type can be given as a default Tax.
    SyncPackage::Tax tax(std::int32_t i) const
    {
        const auto found = m_p.taxes.find(i);
        return found == m_p.taxes.end() ? SyncPackage::Tax{} : found->second;
    }
    SyncPackage& m_p;
    QString m_path;
};

class TaxRates : public Taxes<ledgerlink::clsTaxParameters> {
public:
    using Taxes::Taxes;
    std::int32_t TaxPercentage(std::int32_t i) const override { return tax(i).rate; }
};

class TaxTexts : public Taxes<ledgerlink::TaxDescription> {
public:
    using Taxes::Taxes;
    void LoadFromByteArray(const ledgerlink::ByteArray&) override {}
    QString TaxBoxDesc(std::int32_t) const override { return {}; }
    QString TaxDesc(std::int32_t i) const override { return tax(i).desc; }
};

class Periods : public ledgerlink::LedgerParameters {
public:
    explicit Periods(SyncPackage& p) : m_p(p) {}
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    // Periods count from 1: period 1 is element 0 of the vector. A number outside the list makes
    // at() throw std::out_of_range.
    QDate PeriodDateStart(std::int16_t i) const override { return m_p.periods.at(static_cast<std::size_t>(i - 1)).first; }
    QDate PeriodDateEnd(std::int16_t i) const override { return m_p.periods.at(static_cast<std::size_t>(i - 1)).second; }
    std::int16_t NumberOfPeriods() const override { return static_cast<std::int16_t>(m_p.periods.size()); }

private:
    SyncPackage& m_p;
};

class CurrencyList : public ledgerlink::_Currencies {
public:
    explicit CurrencyList(SyncPackage& p) : m_p(p) {}
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadAllCurrencies() override {}
    std::int32_t CurrencyCount() const override { return static_cast<std::int32_t>(m_p.currencies.size()); }
    // Positions count from 1, so a failCurrencyAt of 0 matches none of them. The failing currency
    // is still included in CurrencyCount, so a caller looping to the count meets the error in the
    // middle of the list.
    ledgerlink::PackageCurrency CurrencyAt(std::int32_t position) const override
    {
        if (position == m_p.failCurrencyAt)
            throw Error(9, u"Subscript out of range"_s, u"Ledgerlink"_s);
        return m_p.currencies.at(static_cast<std::size_t>(position - 1));
    }

private:
    SyncPackage& m_p;
};

class CostCodeSaver : public ledgerlink::_CostCode {
public:
    explicit CostCodeSaver(SyncPackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    void setCode(const QString& v) override { m_code = v; }
    void setDescription(const QString& v) override { m_desc = v; }
    void setBlocked(bool v) override { m_blocked = v; }
    // Writes one line for each save, such as C1|Rent|open for code C1, description Rent and
    // setBlocked(false).
    void Save() override
    {
        m_p.costCodesSaved << m_code + u'|' + m_desc + u'|' + (m_blocked ? u"blocked"_s : u"open"_s);
    }

private:
    SyncPackage& m_p;
    QString m_code, m_desc;
    // Starts as true, so a caller that forgets setBlocked is recorded as blocked and a test
    // expecting open notices it.
    bool m_blocked = true;
};

class Defaults : public ledgerlink::_CustSuppParam {
public:
    explicit Defaults(SyncPackage& p) : m_p(p) {}
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    QString DefaultCategory() const override { return u"0"_s; }
    // Gives the same flag for any category; the argument is ignored.
    std::uint8_t DefaultOpenItem(std::int16_t) const override { return m_p.defaultOpenItem; }

private:
    SyncPackage& m_p;
};

// A customer as the list shows it: only the code and the category carry data, and the setters do
// nothing. The open-item flag is not available here and has to be read through OneCustomer.
class Listed : public ICustomer {
public:
    explicit Listed(SyncPackage::Customer c) : m_c(std::move(c)) {}
    void NewCustomer() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return m_c.code; }
    void setId(const QString&) override {}
    QString Description() const override { return {}; }
    void setDescription(const QString&) override {}
    std::int16_t Category() const override { return m_c.category; }
    void setCategory(std::int16_t) override {}
    QString Address(std::int16_t) const override { return {}; }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return {}; }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return {}; }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return {}; }
    void setFax(const QString&) override {}
    QString Mobile() const override { return {}; }
    void setMobile(const QString&) override {}
    QString Email() const override { return {}; }
    void setEmail(const QString&) override {}
    QString TaxCode() const override { return {}; }
    void setTaxCode(const QString&) override {}
    QString UserDefined(std::int16_t) const override { return {}; }
    void setUserDefined(std::int16_t, const QString&) override {}
    Currency CurrentBalance() const override { return {}; }
    Currency BalancePerPeriod(const DateTime&) const override { return {}; }

private:
    SyncPackage::Customer m_c;
};

class CustomerList : public ledgerlink::Customers {
public:
    explicit CustomerList(SyncPackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void Add(std::shared_ptr<ICustomer>) override {}
    void Clear() override {}
    std::shared_ptr<ICustomer> GetCustomer(const QString&) const override { return nullptr; }
    // Appends to the list without clearing it, so a second load on the same object lists each
    // customer twice. The count goes up even when the package has no customers.
    void LoadAllCustomers() override
    {
        ++m_p.customerLoads;
        for (const SyncPackage::Customer& c : m_p.customers)
            m_listed.push_back(std::make_shared<Listed>(c));
    }
    void LoadNewCustomers() override {}
    void Remove(const Variant&) override {}
    void SortById(bool) override {}
    void SortByDescription(bool) override {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(m_listed.size()); }
    // Gives nothing for any key, as GetCustomer does; the loaded customers are reached through
    // NewEnum.
    std::shared_ptr<ICustomer> Item(const Variant&) const override { return nullptr; }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override { return m_listed; }

private:
    SyncPackage& m_p;
    std::vector<std::shared_ptr<ICustomer>> m_listed;
};

// One package customer by code, for its open-item flag.
class OneCustomer : public ledgerlink::Customer {
public:
    explicit OneCustomer(SyncPackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    // A code that is not found leaves the object as it was, which for a fresh one means an empty
    // number and no open item. The comparison is exact in case, and of duplicate codes the last
    // one wins.
    void LoadFromID(const QString& code) override
    {
        for (const SyncPackage::Customer& c : m_p.customers)
            if (c.code == code)
                m_c = c;
    }
    QString Number() const override { return m_c.code; }
    QString Description() const override { return {}; }
    QString Address(std::int16_t) const override { return {}; }
    bool OpenItem() const override { return m_c.openItem; }

private:
    SyncPackage& m_p;
    SyncPackage::Customer m_c;
};

} // namespace syncfakes

inline void SyncPackage::install()
{
    setPackageListReader([this](const QString& text, const PackageRowVisitor& each) {
        queries << text;
        // Takes the first word after FROM: "SELECT Code FROM Tax WHERE Id = 1" gives Tax. FROM
        // must be in capitals with a space on both sides, otherwise the name is empty.
        const QString table = text.section(QStringLiteral(" FROM "), 1).section(u' ', 0, 0);
        // A table the test did not fill is added here as an empty list, so the reader visits no
        // rows and raises no error.
        for (const Row& row : tables[table])
            if (!each(syncfakes::TableRow(row)))
                break;
    });
    ledgerlink::PackageListMaker<ledgerlink::TaxDescription>() = [this] { return std::make_unique<syncfakes::TaxTexts>(*this); };
    ledgerlink::PackageListMaker<ledgerlink::clsTaxParameters>() = [this] {
        return std::make_unique<syncfakes::TaxRates>(*this);
    };
    ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = [this] { return std::make_unique<syncfakes::CurrencyList>(*this); };
    ledgerlink::PackageListMaker<ledgerlink::_CostCode>() = [this] { return std::make_unique<syncfakes::CostCodeSaver>(*this); };
    ledgerlink::CustSuppParamMaker() = [this] { return std::make_unique<syncfakes::Defaults>(*this); };
    // Replaces the whole factory, so hooks set earlier by another fixture are gone after this.
    ledgerlink::Factory f;
    f.ledgerParameters = [this] { return std::make_unique<syncfakes::Periods>(*this); };
    f.customers = [this] { return std::make_unique<syncfakes::CustomerList>(*this); };
    f.customer = [this] { return std::make_unique<syncfakes::OneCustomer>(*this); };
    ledgerlink::setFactory(std::move(f));
}

// Must run before the package is destroyed, because the hooks keep its address and later tests
// would call into it.
inline void SyncPackage::uninstall()
{
    setPackageListReader({});
    ledgerlink::PackageListMaker<ledgerlink::TaxDescription>() = nullptr;
    ledgerlink::PackageListMaker<ledgerlink::clsTaxParameters>() = nullptr;
    ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = nullptr;
    ledgerlink::PackageListMaker<ledgerlink::_CostCode>() = nullptr;
    ledgerlink::CustSuppParamMaker() = nullptr;
    ledgerlink::setFactory({});
}

} // namespace qb::test

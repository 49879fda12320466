#pragma once
// What the main program calls of the accounting-link library and of the Xero cache component:
// the Evolution connector, version and periods, the Xero context and the cache checks. The
// packages' client libraries are not part of this program. An object is made by a test's maker
// when one is installed, else by the accounting-link library's entry by class id when the library
// is loaded (LoadLedgerlink), else by the built-in maker, which answers that the package is not
// available, so that every caller takes its failure path.

#include "core/AccountingLink/ByteArray.h"
#include "core/KesResInterfaces.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb::ledgerlink {

// The Xero cache component's connection settings (its properties 1 to 4).
struct XeroCacheSettings {
    QString Server;
    QString DatabaseName;
    QString UserId;
    QString Password;
};
using XeroCacheSettingsPtr = std::shared_ptr<XeroCacheSettings>;

// The Xero context handed to the accounting link's Xero calls.
struct XeroInfo {
    std::int16_t KestraProduct = 0;
    QString KestraDataSetName;
    QString XeroTenantID;
    XeroCacheSettingsPtr XeroDBCredentialsInstance;
};

// One Xero organisation of the cache.
struct XeroOrganisation {
    QString Id;   // the tenant id
    QString Name;
    bool Active = false;
};
using XeroOrganisationPtr = std::shared_ptr<XeroOrganisation>;

// Connects the accounting link to the Evolution company and common databases.
class PastelEvolutionConnector {
public:
    virtual ~PastelEvolutionConnector() = default;
    QString CompanyConnString;
    QString CompanyDBName;
    QString EvoCommonConnString;
    QString EvoCommonDBName;
    // The empty text on success, otherwise what went wrong ("Error Occurred: ...").
    virtual QString ConnectPastelEvolution() = 0;
    // Hands the four values on to the Evolution connection component.
    virtual void ConnectKesPasEVO() = 0;

protected:
    // The library's own checks of the values, made before any connection: the failure text, or
    // the empty text when all four are given.
    QString missingValueText() const;
};

class clsPastelEvoInfo {
public:
    virtual ~clsPastelEvoInfo() = default;
    // The Evolution company's application version; a database failure raises an Error.
    virtual double GetPastelEvoVer() = 0;
};

struct clsEvoPeriod {
    std::int32_t PeriodId = 0;
    std::int16_t PeriodNumber = 0;
    bool GlobalBlocked = false;
    DateTime PeriodStart;
    DateTime PeriodEnd;
    std::int32_t PeriodFinancialYear = 0;
};

// The Evolution company's ledger periods.
class LedgerParametersEvo {
public:
    // One row of the period table, in the order of financial year and period date.
    struct PeriodRow {
        std::int32_t idPeriod = 0;
        DateTime dPeriodDate;
        bool bBlocked = false;
        std::int32_t iYearID = 0;
    };
    // What the permission table says of one period for one agent.
    enum class AgentPermission { NoRow, Allowed, Denied, QueryFailed };

    virtual ~LedgerParametersEvo() = default;
    // Reads the periods: each ends on its period date and starts the day after the previous one
    // ends (the first on the first of its month). Error 3696 when the periods cannot be read,
    // leaving none loaded.
    void Load();
    const std::vector<clsEvoPeriod>& EvoPeriodsColl() const { return m_periods; }
    std::int16_t NumberOfPeriods() const { return static_cast<std::int16_t>(m_periods.size()); }
    // The blocked flag of the first period holding the date; error 3696 when none holds it.
    bool IsPeriodBlockedGlobal(const DateTime& date) const;
    // Whether the agent may not post into the period holding the date: blocked when the
    // permission denies it or cannot be read, open when the agent has no permission row.
    // Error 3696 when no period holds the date.
    bool IsPeriodBlockedAgent(const DateTime& pdtmTranDate, std::int32_t plngAgentId);
    // The end of the first loaded period open for everybody and for the agent; error 3696 when
    // there is none.
    DateTime GetNextOpenPeriodForAgent(std::int32_t plngAgentId);
    // The first period holding the date, or nothing.
    std::optional<clsEvoPeriod> GetPeriodObjectForDate(const DateTime& pdtmTranDate) const;
    // Error 3696 when nothing is loaded.
    clsEvoPeriod GetFirstPeriod() const;
    clsEvoPeriod GetLastPeriod() const;

protected:
    // The period rows of the Evolution company, or nothing when the query gave no recordset.
    virtual std::optional<std::vector<PeriodRow>> readPeriodRows() = 0;
    // The permission row of the period for the agent.
    virtual AgentPermission readAgentPermission(std::int32_t periodId, std::int32_t agentId)
    {
        (void)periodId;
        (void)agentId;
        return AgentPermission::QueryFailed;
    }

private:
    const clsEvoPeriod* periodHolding(const DateTime& date) const;
    const clsEvoPeriod& periodNumbered(std::int32_t number) const;

    std::vector<clsEvoPeriod> m_periods;
};

// The Pastel Partner company's general-ledger parameters: the periods of its financial year.
class LedgerParameters {
public:
    virtual ~LedgerParameters() = default;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual void Load() = 0;
    // Periods 1 to NumberOfPeriods; error 9 outside 1 to 13.
    virtual QDate PeriodDateStart(std::int16_t index) const = 0;
    virtual QDate PeriodDateEnd(std::int16_t index) const = 0;
    virtual std::int16_t NumberOfPeriods() const = 0;
};

// The special prices that Pastel Partner keeps per customer and inventory item: three quantity
// breaks of a price and a price with tax, and an expiry date.
class CustomerDiscount {
public:
    virtual ~CustomerDiscount() = default;
    // The codes without surrounding blanks.
    virtual QString AccountCode() const = 0;
    virtual QString ItemCode() const = 0;
    // Breaks 0 to 2; error 9 outside.
    virtual double Qty(std::int16_t pintIndex) const = 0;
    virtual double Price(std::int16_t pintIndex) const = 0;
    virtual void setPrice(std::int16_t pintIndex, double v) = 0;
    virtual double InclPrice(std::int16_t pintIndex) const = 0;
    virtual QDate ExpDate() const = 0;
};

// The special prices of one account or of all, loaded together and saved together.
class CustomerDiscounts {
public:
    virtual ~CustomerDiscounts() = default;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    // An empty account code loads every special price, in the package's key order; a file that
    // does not open leaves the list as it was.
    virtual void Load(const QString& pstrAccountCode) = 0;
    // Every loaded special price in one transaction: when one is refused none is changed.
    virtual void Save() = 0;
    virtual std::int32_t Count() const = 0;
    // From 0; error 9 outside.
    virtual CustomerDiscount& Discount(std::int32_t index) const = 0;
};

// The Xero cache component's checker: given the cache settings, can a connection be made, and
// does the cache database exist.
class XeroCacheChecker {
public:
    virtual ~XeroCacheChecker() = default;
    virtual void SetCacheSettings(const XeroCacheSettingsPtr& settings) = 0;
    virtual bool CanConnect() = 0;
    virtual bool DatabaseExists() = 0;
};

// The Xero cache component's organisations (the accounting-link library's, over its data store).
class XeroOrganisationCache {
public:
    virtual ~XeroOrganisationCache() = default;
    // Errors (component missing, cache not reachable) raise an Error.
    virtual void Connect(const XeroCacheSettingsPtr& settings) = 0;
    // Nothing for a tenant the cache does not hold.
    virtual XeroOrganisationPtr GetOrganisation(const QString& tenantId) = 0;
    // The organisations that the API client id reaches, in the cache's order; none for a client
    // id the cache does not know. A cache that keeps no client ids lists none.
    virtual std::vector<XeroOrganisation> ListOrganisations(const QString& clientId);
};

// The Xero cache component's inventory lookup: the items of one organisation, in its order.
class XeroInventoryLookup {
public:
    struct InventoryItem {
        QString Code;
        QString Name;
    };
    virtual ~XeroInventoryLookup() = default;
    // Errors (component missing, cache not reachable) raise an Error.
    virtual void Connect(const XeroCacheSettingsPtr& settings) = 0;
    virtual std::vector<InventoryItem> ListItems(const QString& tenantId) = 0;
};

// The Xero cache component's account lookup: the accounts of one organisation, in its order.
class XeroAccountLookup {
public:
    struct Account {
        QString Code;
        QString Name;
        std::int32_t Type = 0;  // 9 is an inventory account
        QString TypeText;
    };
    virtual ~XeroAccountLookup() = default;
    // Errors (component missing, cache not reachable) raise an Error.
    virtual void Connect(const XeroCacheSettingsPtr& settings) = 0;
    virtual std::vector<Account> ListAccounts(const QString& tenantId) = 0;
};

// The accounting link's Evolution lists: the transaction codes of a module and the ledger
// accounts of a type (0 for all). Nothing when the link does not create the collection.
class EvolutionLists {
public:
    struct TransactionType {
        QString Code;
        QString Description;
        bool IsDebitTran = false;
        QString GLDebitAccCode;
        QString GLCreditAccCode;
    };
    struct GLAccount {
        QString CompleteCode;
        QString Description;
        QString TypeName;  // AccTypeToDesc of the account's type
    };
    virtual ~EvolutionLists() = default;
    virtual std::optional<std::vector<TransactionType>> LoadAllTransactionCodes(std::int32_t module) = 0;
    virtual std::optional<std::vector<GLAccount>> LoadGLAccounts(std::int32_t accountType) = 0;
};

// One journal line of the package: set the line's fields, then ImportDocument appends it to the
// package user's batch of the entry type. The same object may be imported again with new values.
class Journal {
public:
    virtual ~Journal() = default;
    virtual void SetDataPath(const QString& path) = 0;
    std::int32_t pBatchId = 0;
    DateTime pDate;
    QString pReference;
    QString pDescription;
    Currency pAmount;
    // The amount in the bank account's currency.
    Currency pBankCurrAmount;
    std::int16_t pTaxType = 0;
    QString pContraAccount;
    QString pGDC;
    QString pAccountNumber;
    // Empty for none.
    QString pJobCode;
    // ImportDocument sets it to its own entry type.
    std::int16_t pEntryType = 0;
    // Fills the fields above from a raw batch record of the package; nothing where it keeps none.
    virtual void LoadFromByteArray(const ByteArray& /*pbytRecordBuffer*/) {}
    // "0" when the line was written, otherwise the package's error text.
    virtual QString ImportDocument(std::int16_t entryType, std::int16_t packageUser) = 0;
    // The package's next batch for the entry type and its user; 0 where the package keeps none.
    virtual std::int32_t GetNextBatchId(std::int16_t /*entryType*/, std::int16_t /*packageUser*/) { return 0; }
};

// A customer of the package: point it at the company folder (and, for Xero, hand it the Xero
// context), then load it by code or start a new one, read and set its fields and save it. The
// members past Address answer error 438 on an object that does not offer them.
class Customer {
public:
    virtual ~Customer() = default;
    virtual void SetDataPath(const QString& path) = 0;
    // Pastel Partner refuses a code of 7 or more characters with error 23100.
    virtual void LoadFromID(const QString& code) = 0;
    virtual QString Number() const = 0;
    virtual QString Description() const = 0;
    // Address lines 1 to 5.
    virtual QString Address(std::int16_t index) const = 0;

    // The same customer as the customer lists take it.
    virtual ICustomer& AsICustomer();

    virtual void SetCustomerClass();
    virtual void SetCustomerClassEvolution();
    virtual void SetCustomerClassXero();
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info);
    // A raw customer record of the Pastel Partner file; nothing on the other packages.
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    virtual void NewCustomer();
    // Reads the customer of its own number again.
    virtual void Refresh();
    virtual void Save();
    virtual bool XeroContactGroupLinkExists(const QString& pstrXeroContactGroupID) const;

    virtual void setNumber(const QString& v);
    virtual void setDescription(const QString& v);
    virtual std::int16_t Category() const;
    virtual void setCategory(std::int16_t v);
    virtual std::int32_t CategoryEvo() const;
    virtual void setCategoryEvo(std::int32_t v);
    virtual void setAddress(std::int16_t index, const QString& v);
    virtual QString PostalCode() const;
    virtual void setPostalCode(const QString& v);
    virtual QString Telephone() const;
    virtual void setTelephone(const QString& v);
    virtual QString Fax() const;
    virtual void setFax(const QString& v);
    virtual QString Contact() const;
    virtual void setContact(const QString& v);
    virtual bool TaxExempt() const;
    virtual void setTaxExempt(bool v);
    virtual std::int32_t SettlementTerms() const;
    virtual void setSettlementTerms(std::int32_t v);
    virtual std::int32_t PriceList() const;
    virtual void setPriceList(std::int32_t v);
    virtual QString SalesAnalysisCode() const;
    virtual void setSalesAnalysisCode(const QString& v);
    virtual QString DeliveryAddress(std::int16_t index) const;
    virtual void setDeliveryAddress(std::int16_t index, const QString& v);
    virtual QString DeliveryPostalCode() const;
    virtual void setDeliveryPostalCode(const QString& v);
    virtual bool Blocked() const;
    virtual void setBlocked(bool v);
    virtual Currency Discount() const;
    virtual void setDiscount(Currency v);
    virtual bool Exclusive() const;
    virtual void setExclusive(bool v);
    virtual std::int32_t Statements() const;
    virtual void setStatements(std::int32_t v);
    virtual bool OpenItem() const;
    virtual void setOpenItem(bool v);
    virtual std::int32_t CustomerCategory() const;
    virtual void setCustomerCategory(std::int32_t v);
    virtual std::int32_t CurrencyCode() const;
    virtual void setCurrencyCode(std::int32_t v);
    virtual std::int32_t PaymentTerms() const;
    virtual void setPaymentTerms(std::int32_t v);
    virtual std::int32_t CreditLimit() const;
    virtual void setCreditLimit(std::int32_t v);
    virtual QString UserField(std::int16_t index) const;
    virtual void setUserField(std::int16_t index, const QString& v);
    virtual bool MonthOrDay() const;
    virtual void setMonthOrDay(bool v);
    virtual std::int32_t StatPrintOrEmail() const;
    virtual void setStatPrintOrEmail(std::int32_t v);
    virtual std::int32_t DocPrintOrEmail() const;
    virtual void setDocPrintOrEmail(std::int32_t v);
    virtual QString CellPhone() const;
    virtual void setCellPhone(const QString& v);
    virtual QString Email() const;
    virtual void setEmail(const QString& v);
    virtual QString ContactDocs() const;
    virtual void setContactDocs(const QString& v);
    virtual QString EmailDocs() const;
    virtual void setEmailDocs(const QString& v);
    virtual QString ContactStmt() const;
    virtual void setContactStmt(const QString& v);
    virtual QString EmailStmt() const;
    virtual void setEmailStmt(const QString& v);
    virtual QString Freight() const;
    virtual void setFreight(const QString& v);
    virtual QString Ship() const;
    virtual void setShip(const QString& v);
    virtual std::int32_t TaxCode() const;
    virtual void setTaxCode(std::int32_t v);
    // -1 off Evolution.
    virtual std::int32_t EvoTaxCode() const;
    virtual void setEvoTaxCode(std::int32_t v);
    virtual QString TaxRefNo() const;
    virtual void setTaxRefNo(const QString& v);
    virtual Currency CurrentBalance() const;
    virtual Currency BalancePerPeriod(const DateTime& pdateValue) const;
    virtual Currency BalancePerPeriodInt(std::int16_t pintPeriod) const;
    // The banking details: empty (0) on a Pastel Partner company before release 12.15.
    virtual std::int32_t SoleProprietor() const;
    virtual void setSoleProprietor(std::int32_t v);
    virtual QString BankingName() const;
    virtual void setBankingName(const QString& v);
    virtual QString BankingSurname() const;
    virtual void setBankingSurname(const QString& v);
    virtual QString BankingID() const;
    virtual void setBankingID(const QString& v);
    virtual QString BankAccHolderName() const;
    virtual void setBankAccHolderName(const QString& v);
    virtual std::int32_t BankAccType() const;
    virtual void setBankAccType(std::int32_t v);
    virtual QString BankBranch() const;
    virtual void setBankBranch(const QString& v);
    virtual QString BankAccNumber() const;
    virtual void setBankAccNumber(const QString& v);
    virtual QString BankReference() const;
    virtual void setBankReference(const QString& v);
    virtual QString Passport() const;
    virtual void setPassport(const QString& v);
    virtual QString PaymentTermPeriod() const;
    virtual void setPaymentTermPeriod(const QString& v);
    virtual std::int16_t RecordLength() const;
    // Empty off Xero.
    virtual QString XeroContactID() const;
};

// One line of a customer's statement; an amount above zero is a debit.
struct CustomerStatementLine {
    DateTime TransactionDate;
    QString Reference;
    QString Description;
    Currency Amount;
    QString JobCode;
};

// A customer's statement over a range of periods: a "BROUGHT FORWARD" line first when the
// opening balance is not zero, then the transactions.
class CustomerStatement {
public:
    virtual ~CustomerStatement() = default;
    virtual void SetDataPath(const QString& path) = 0;
    virtual void GenerateStatement(const QString& customerCode, std::int16_t firstPeriod, std::int16_t lastPeriod) = 0;
    virtual std::vector<CustomerStatementLine> StatementLines() const = 0;
};

// The package's customers and suppliers as collections: point them at the company folder (and,
// for Xero, hand them the Xero context) before loading. The customers' Item gives no object for
// an index naming none; the suppliers' raises an error.
class Customers : public ICollCustomers {
public:
    virtual void SetDataPath(const QString& path) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) = 0;
};
class Suppliers : public ICollSuppliers {
public:
    virtual void SetDataPath(const QString& path) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) = 0;
};

// One line of a document to be imported (the accounting document's line).
struct DocumentLine {
    Currency CostPrice;
    Currency Qty;
    Currency InclPrice;
    QString Unit;
    std::int16_t PasTaxCode = 0;
    std::int16_t DiscountType = 0;
    double DiscountPerc = 0;
    QString Code;
    QString Description;
    std::int16_t LineType = 0;
    QString MultiStore;
    QString CostCode;
};

// The Xero context and the operation of this system a document comes from; a Xero link only.
struct DocumentXeroSource {
    std::shared_ptr<XeroInfo> Context;
    std::int16_t KestraSourceOperationType = 0;
    std::int32_t KestraSourceOperationID = 0;
    std::int32_t KestraSourceLogID = 0;
    std::int32_t KestraSourceContractID = 0;
    QString KestraSourceContactCode;
    bool CashupInvoice = false;
};

// A customer or supplier document as the accounting document hands it to the package.
struct Document {
    QString DataPath;
    QString DocumentNumber;
    QString Deleted;
    QString PrintStatus;
    QString CustCode;
    DateTime InvoiceDate;
    QString OrderNumber;
    QString InclExcl;
    QString Discount;
    std::array<QString, 3> Message;
    std::array<QString, 5> Address;
    QString AgentCode;
    std::int16_t TermsCode = 0;
    DateTime ClosingDate;
    // The header's cost (job) code.
    QString JobCode;
    QString Telephone;
    QString Contact;
    QString Fax;
    Currency ExchangeRate;
    bool EvoAmtInForeignCurrency = false;
    std::optional<DocumentXeroSource> Xero;
    std::vector<DocumentLine> Lines;
};

// The package's document import.
class Invoice {
public:
    virtual ~Invoice() = default;
    // The package's answer for the imported document; a refusal leaves ErrorDescription set.
    virtual QString ImportDocument(const Document& document, std::int16_t documentType, std::int32_t packageUser,
                                   const QString& documentNumber) = 0;
    virtual QString ErrorDescription() const = 0;
    // The error the last import raised, number 0 when it raised none (a refusal the package only
    // describes raises nothing).
    virtual std::int32_t RaisedErrorNumber() const { return 0; }
    virtual QString RaisedErrorDescription() const { return QString(); }
    // The Xero invoice header the last import left; 0 off Xero.
    virtual std::int32_t XeroInvoiceHeaderID() const { return 0; }
};

// A supplier of the package: point it at the company folder (and, for Xero, hand it the Xero
// context), then load it by code or start a new one, read and set its fields and save it. An
// unknown code leaves every field empty. Past Fax, an object that does not offer a member reads
// it as empty text and answers error 438 to every other call.
class Supplier {
public:
    virtual ~Supplier() = default;
    virtual void SetDataPath(const QString& path) = 0;
    // Pastel Partner refuses a code of 7 or more characters with error 23101.
    virtual void LoadFromID(const QString& code) = 0;
    virtual QString Number() const = 0;
    virtual QString Description() const = 0;
    // Delivery address lines, 1 to 5.
    virtual QString DeliveryAddress(std::int16_t index) const = 0;
    virtual QString Telephone() const = 0;
    virtual QString Fax() const = 0;

    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info);
    // A raw supplier record of the Pastel Partner file; nothing on the other packages.
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    virtual void NewSupplier();
    virtual void Save();
    virtual void setNumber(const QString& v);
    virtual void setDescription(const QString& v);
    // Address lines, user-defined fields and delivery address lines, 1 to 5.
    virtual QString Address(std::int16_t index) const;
    virtual void setAddress(std::int16_t index, const QString& v);
    virtual void setDeliveryAddress(std::int16_t index, const QString& v);
    virtual QString UserField(std::int16_t index) const;
    virtual void setUserField(std::int16_t index, const QString& v);
    virtual void setTelephone(const QString& v);
    virtual void setFax(const QString& v);
    virtual QString CellPhone() const;
    virtual void setCellPhone(const QString& v);
    virtual QString Email() const;
    virtual void setEmail(const QString& v);
};

// The version of a Pastel Partner company folder and its layout flags, detected when the folder
// is given (0 and false before).
class Company {
public:
    virtual ~Company() = default;
    virtual void SetCompanyPath(const QString& pstrPath) = 0;
    virtual std::int16_t Version() const = 0;
    virtual bool DeliveryAddressFourFields() const = 0;
    virtual bool Past1215() const = 0;
};

// The documents a Pastel Partner company's history holds for one account, supplier documents
// included: how a posting cut short after the package took its document finds that document again.
class AccountDocuments {
public:
    // One document as the history keeps it. A user without a series of the type has the package
    // file it with a blank number: then its date and amount are what tell it from another.
    struct HeldDocument {
        QString number;   // trimmed; empty for a document filed without a number
        QDate date;
        Currency amount;   // inclusive of tax
    };

    virtual ~AccountDocuments() = default;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    // The account's documents of the type (the interface-mode hundred not counted) that carry the
    // order number, in the file's order; with an empty order number, those filed without one.
    virtual std::vector<HeldDocument> Documents(const QString& accountCode, const QString& orderNumber,
                                            std::int16_t documentType) = 0;
    // Their numbers alone.
    std::vector<QString> DocumentNumbers(const QString& accountCode, const QString& orderNumber,
                                         std::int16_t documentType)
    {
        std::vector<QString> numbers;
        for (const HeldDocument& d : Documents(accountCode, orderNumber, documentType))
            numbers.push_back(d.number);
        return numbers;
    }
};

class XeroCacheQuery;

// The makers of the objects above. A member left empty makes the library's object, or without
// the library the built-in object, which reports the package as not available.
struct Factory {
    std::function<std::unique_ptr<PastelEvolutionConnector>()> evolutionConnector;
    std::function<std::unique_ptr<clsPastelEvoInfo>()> evolutionInfo;
    std::function<std::unique_ptr<LedgerParametersEvo>()> ledgerParametersEvo;
    std::function<std::unique_ptr<LedgerParameters>()> ledgerParameters;
    std::function<std::unique_ptr<CustomerDiscounts>()> customerDiscounts;
    std::function<std::unique_ptr<XeroCacheChecker>()> xeroCacheChecker;
    std::function<std::unique_ptr<XeroOrganisationCache>()> xeroOrganisationCache;
    std::function<std::unique_ptr<XeroInventoryLookup>()> xeroInventoryLookup;
    std::function<std::unique_ptr<XeroAccountLookup>()> xeroAccountLookup;
    std::function<std::unique_ptr<EvolutionLists>()> evolutionLists;
    std::function<std::unique_ptr<Journal>()> journal;
    std::function<std::unique_ptr<Customer>()> customer;
    std::function<std::unique_ptr<CustomerStatement>()> customerStatement;
    std::function<std::unique_ptr<Customers>()> customers;
    std::function<std::unique_ptr<Suppliers>()> suppliers;
    std::function<std::unique_ptr<Invoice>()> invoice;
    std::function<std::unique_ptr<Supplier>()> supplier;
    std::function<std::unique_ptr<Company>()> company;
    std::function<std::unique_ptr<XeroCacheQuery>()> xeroCacheQuery;
    std::function<std::unique_ptr<AccountDocuments>()> accountDocuments;
};
void setFactory(Factory factory);

std::unique_ptr<PastelEvolutionConnector> NewPastelEvolutionConnector();
std::unique_ptr<clsPastelEvoInfo> NewPastelEvoInfo();
std::unique_ptr<LedgerParametersEvo> NewLedgerParametersEvo();
// Fails with the component-missing error when the link is not installed.
std::unique_ptr<LedgerParameters> NewLedgerParameters();
// Fails with the component-missing error when the link is not installed.
std::unique_ptr<CustomerDiscounts> NewCustomerDiscounts();
std::unique_ptr<XeroCacheChecker> NewXeroCacheChecker();
std::unique_ptr<XeroOrganisationCache> NewXeroOrganisationCache();
std::unique_ptr<XeroInventoryLookup> NewXeroInventoryLookup();
std::unique_ptr<XeroAccountLookup> NewXeroAccountLookup();
std::unique_ptr<EvolutionLists> NewEvolutionLists();
// The built-in journal fails on creation with the component-missing error.
std::unique_ptr<Journal> NewJournal();
// Both fail on creation with the component-missing error when the link is not installed.
std::unique_ptr<Customer> NewCustomer();
std::unique_ptr<CustomerStatement> NewCustomerStatement();
// Both fail on creation with the component-missing error when the link is not installed.
std::unique_ptr<Customers> NewCustomers();
std::unique_ptr<Suppliers> NewSuppliers();
// Both fail on creation with the component-missing error when the link is not installed.
std::unique_ptr<Invoice> NewInvoice();
std::unique_ptr<Supplier> NewSupplier();
// Fails on creation with the component-missing error when the link is not installed.
std::unique_ptr<Company> NewCompany();
// Nothing when the link is not installed: the caller cannot ask the package.
std::unique_ptr<AccountDocuments> NewAccountDocuments();

// The error number of a package component that is not installed ("ActiveX component can't
// create object"), and the integration error of the Evolution periods.
constexpr std::int32_t ComponentMissing = 429;
constexpr std::int32_t IntegrationError = 3696;

} // namespace qb::ledgerlink

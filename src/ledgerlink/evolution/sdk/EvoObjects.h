#pragma once
// The package's business objects as the look-ups give them: each stands over one row of its
// table in the company database. The row's columns are the object's raw field data; the named
// properties read them. Classes that use an object add the properties they read.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qb::db {
class Connection;
class Recordset;
}

namespace qb::ledgerlink::lib::evo {

// Where one kind of object lives: its table and the columns of its id, code and description
// (an empty name where the kind has none).
struct EvoTable {
    QString name;
    QString id;
    QString code;
    QString description;
};

class EvoObject {
public:
    EvoObject() = default;
    virtual ~EvoObject() = default;

    std::int32_t ID() const { return m_id; }
    const QString& code() const { return m_code; }
    const QString& Description() const { return m_description; }
    // The value of a column of the object's row; Empty for one the row lacks.
    Variant field(const QString& column) const;

    // Fills the object from the current row of a query on its table.
    virtual void readRow(db::Recordset& rs, const EvoTable& table);

protected:
    // Sets a value of the object's row (its id, code or description column among them).
    void setField(const QString& column, const Variant& value, const EvoTable& table);
    bool flag(const QString& column) const;
    std::int32_t number(const QString& column) const;
    QString text(const QString& column) const;

private:
    std::int32_t m_id = 0;
    QString m_code;
    QString m_description;
    std::map<QString, Variant> m_fields;  // by lower-case column name
};

class SettlementTerm;

// The lines and postal code of an account's postal or physical address.
struct Address {
    std::array<QString, 5> Line;
    QString PostalCode;
};

// An object whose properties, named as the package names them, stand for columns of its row;
// Save writes the properties set since the object was made or read.
class WritableObject : public EvoObject {
public:
    // A property by its name; error 438 for one the object does not have.
    Variant property(const QString& name) const { return field(column(name)); }
    void setProperty(const QString& name, const Variant& value);
    // A column of the row that no property offers; Empty for one the row lacks.
    Variant RawFieldData(const QString& column) const { return field(column); }
    // A user-defined field: a column of the row by its own name.
    Variant UserField(const QString& name) const { return field(name); }
    void setUserField(const QString& name, const Variant& value);

    // Creates the object (id 0, given the next id) or updates it. An empty code or one another
    // object of the kind has is refused with a description; other errors reach the caller.
    void Save();
    // After a save that was rolled back: the object is new again.
    void MarkUnsaved() { setField(table().id, 0, table()); }

protected:
    virtual const EvoTable& table() const = 0;
    // The column of a property; error 438 for an unknown name.
    virtual QString column(const QString& property) const = 0;
    // Rows the package keeps beside a new object.
    virtual void created(std::int32_t) {}
    void put(const QString& column, const Variant& value);

private:
    std::map<QString, QString> m_changed;  // lower-case column to column, as set
};

// An account of the receivables or payables ledger.
class Account : public WritableObject {
public:
    bool IsOnHold() const { return flag(QStringLiteral("On_Hold")); }
    evo::Address PostalAddress() const { return address(QStringLiteral("Post")); }
    void setPostalAddress(const evo::Address& address) { setAddress(QStringLiteral("Post"), address); }
    evo::Address PhysicalAddress() const { return address(QStringLiteral("Physical")); }
    void setPhysicalAddress(const evo::Address& address) { setAddress(QStringLiteral("Physical"), address); }
    // The settlement terms by their id; nothing for none.
    std::shared_ptr<SettlementTerm> DefaultSettlementTerms() const;
    void setDefaultSettlementTerms(const std::shared_ptr<SettlementTerm>& terms);
    // Whether the default tax rate id names a rate of the company.
    bool HasDefaultTaxRate() const;

private:
    evo::Address address(const QString& prefix) const;
    void setAddress(const QString& prefix, const evo::Address& address);
};

class Customer : public Account {
public:
    static const EvoTable Table;

protected:
    const EvoTable& table() const override { return Table; }
    void created(std::int32_t id) override;
    QString column(const QString& property) const override;
};

class Supplier : public Account {
public:
    static const EvoTable Table;

protected:
    const EvoTable& table() const override { return Table; }
    QString column(const QString& property) const override;
};

class GLAccount : public EvoObject {
public:
    static const EvoTable Table;
    bool Active() const { return flag(QStringLiteral("ActiveAccount")); }
    // The account's type number (the version-7 numbering).
    std::int32_t type() const { return number(QStringLiteral("iAccountType")); }
    // The main account of a sub-account; nothing for a main account.
    std::shared_ptr<GLAccount> SubAccountOfGLAccount() const;
    bool AllowOnSalesDocuments() const { return flag(QStringLiteral("bAllowOnSales")); }
    bool AllowOnPurchasesDocuments() const { return flag(QStringLiteral("bAllowOnPurchases")); }
    std::int32_t DefaultInvoicingTaxTypeID() const { return number(QStringLiteral("iSInvTaxTypeID")); }
    std::int32_t DefaultCreditNoteTaxTypeID() const { return number(QStringLiteral("iSCNTaxTypeID")); }
    std::int32_t DefaultGoodsReceivedTaxTypeID() const { return number(QStringLiteral("iPGRNTaxTypeID")); }
    std::int32_t DefaultReturnToSupplierTaxTypeID() const { return number(QStringLiteral("iPRTSTaxTypeID")); }
};

class Project : public EvoObject {
public:
    static const EvoTable Table;
    bool Active() const { return flag(QStringLiteral("ActiveProject")); }
    QString ProjectDescription() const { return text(QStringLiteral("ProjectDescription")); }
    void setCode(const QString& code) { setField(Table.code, code, Table); }
    void setDescription(const QString& text) { setField(Table.description, text, Table); }
    void setProjectDescription(const QString& text) { setField(QStringLiteral("ProjectDescription"), text, Table); }
    void setActive(bool active) { setField(QStringLiteral("ActiveProject"), active, Table); }
    // Writes the project: a new one (id 0) gets the next id. Errors reach the caller.
    void Save();
};

class Unit;

// The conversions of one unit to others, both ways.
class UnitConversions {
public:
    explicit UnitConversions(std::int32_t unitId) : m_unitId(unitId) {}
    bool ConversionExists(const Unit& from, const Unit& to) const;
    // The quantity of this unit in the other; error 5 when there is no conversion.
    double ConvertTo(const Unit& to, double quantity) const;

private:
    // The factor from the first unit to the second; false when there is none.
    static bool factor(std::int32_t from, std::int32_t to, double& result);
    std::int32_t m_unitId;
};

class Unit : public EvoObject {
public:
    static const EvoTable Table;
    std::shared_ptr<UnitConversions> Conversions() const { return std::make_shared<UnitConversions>(ID()); }
};

class Branch : public EvoObject {
public:
    static const EvoTable Table;
    bool IsGlobal() const { return flag(QStringLiteral("bIsGlobal")); }
    bool Active() const { return flag(QStringLiteral("bBranchActive")); }
};

class Agent : public EvoObject {
public:
    static const EvoTable Table;
    const QString& Name() const { return code(); }
};

class SalesRepresentative : public EvoObject {
public:
    static const EvoTable Table;
    bool OnHold() const { return flag(QStringLiteral("bOnHold")); }
};

class Warehouse : public EvoObject {
public:
    static const EvoTable Table;
    bool DefaultWarehouse() const { return flag(QStringLiteral("DefaultWhse")); }
    bool AddNewStock() const { return flag(QStringLiteral("AddNewStock")); }
    // A store is active unless it was marked inactive.
    bool Active() const { return !flag(QStringLiteral("bInactive")); }
};

// The selling price of an item in one price list.
struct SellingPrice {
    std::int32_t PriceListID = 0;
    double PriceExcl = 0;
    double PriceIncl = 0;
};

// An item's selling prices, of the item itself (warehouse 0) or of one warehouse, in the order of
// their price lists; read when first asked for.
class SellingPrices {
public:
    SellingPrices(std::int32_t stockId, std::int32_t warehouseId) : m_stockId(stockId), m_warehouseId(warehouseId) {}
    const std::vector<SellingPrice>& list() const;
    // The price in the price list, added when the item has none there yet.
    SellingPrice& Item(std::int32_t priceListId);
    // Writes every price held; errors reach the caller.
    void Save();

private:
    std::int32_t m_stockId;
    std::int32_t m_warehouseId;
    mutable std::optional<std::vector<SellingPrice>> m_prices;
};

class InventoryGroup;
class TaxRate;
class Unit;
class Warehouse;
class WarehouseContext;

class InventoryItem : public WritableObject {
public:
    static const EvoTable Table;
    // The object a property names by its id column; nothing for none.
    std::shared_ptr<InventoryGroup> Group() const;
    void setGroup(const std::shared_ptr<InventoryGroup>& group);
    std::shared_ptr<TaxRate> taxRate(const QString& property) const;
    void setTaxRate(const QString& property, const std::shared_ptr<TaxRate>& rate);
    std::shared_ptr<Unit> unit(const QString& property) const;
    // The item's record for the warehouse code; nothing when it is not kept there.
    std::shared_ptr<WarehouseContext> WarehouseContexts(const QString& warehouseCode) const;
    // Every warehouse record of the item, in the order they were made.
    std::vector<std::shared_ptr<WarehouseContext>> WarehouseContexts() const;
    bool IsWarehouseTracked() const { return flag(QStringLiteral("WhseItem")); }
    // Keeps the item in the warehouse, using the item's prices; errors reach the caller.
    void AddWarehouseContext(const Warehouse& warehouse);
    evo::SellingPrices& SellingPrices();

protected:
    const EvoTable& table() const override { return Table; }
    QString column(const QString& property) const override;

private:
    std::unique_ptr<evo::SellingPrices> m_prices;
};

class TaxRate : public EvoObject {
public:
    static const EvoTable Table;
    double Rate() const { return field(QStringLiteral("TaxRate")).toDouble(); }
};

class SettlementTerm : public EvoObject {
public:
    static const EvoTable Table;
};

class CustomerGroup : public EvoObject {
public:
    static const EvoTable Table;
};

class GLAccount;

// The accounts a group's items post to; nothing where the group names none.
class InventoryGroup : public EvoObject {
public:
    static const EvoTable Table;
    std::shared_ptr<GLAccount> SalesAccount() const { return account(QStringLiteral("SalesAccLink")); }
    std::shared_ptr<GLAccount> PurchasesAccount() const { return account(QStringLiteral("PurchasesAccLink")); }
    std::shared_ptr<GLAccount> CostOfSalesAccount() const { return account(QStringLiteral("CostSalesAccLink")); }
    std::shared_ptr<GLAccount> AdjustmentAccount() const { return account(QStringLiteral("AdjustmentAccLink")); }
    std::shared_ptr<GLAccount> StockAccount() const { return account(QStringLiteral("StockAccLink")); }
    std::shared_ptr<GLAccount> CostVarianceAccount() const { return account(QStringLiteral("VarianceAccLink")); }
    std::shared_ptr<GLAccount> PurchasesCostVarianceAccount() const
    {
        return account(QStringLiteral("PurchVarianceAccLink"));
    }

private:
    std::shared_ptr<GLAccount> account(const QString& column) const;
};

class PriceList : public EvoObject {
public:
    static const EvoTable Table;
};

class CashbookBatchDetail;
class JournalBatchDetail;

// What cashbook and journal lines have in common; a line is written into the batch it was added
// to, which must be saved first.
class BatchDetail {
public:
    virtual ~BatchDetail() = default;
    DateTime Date;
    QString Description;
    QString Reference;
    double Debit = 0;
    double Credit = 0;
    double Tax = 0;
    std::int32_t TaxRateID = 0;
    std::int32_t TaxAccountID = 0;
    std::int32_t AccountID = 0;
    std::int32_t ProjectID = 0;
    void setAccount(const GLAccount& account) { AccountID = account.ID(); }
    void setTaxType(const TaxRate& rate) { TaxRateID = rate.ID(); }
    void setProject(const evo::Project& project) { ProjectID = project.ID(); }
    std::int32_t ID() const { return m_id; }
    void setBatch(std::int32_t batchId) { m_batchId = batchId; }
    // Errors reach the caller.
    virtual void Save() = 0;

protected:
    // Inserts the line into the table with the columns of its kind after the common ones.
    void write(const QString& table, const QStringList& columns, const QList<Variant>& values);

private:
    std::int32_t m_batchId = 0;
    std::int32_t m_id = 0;
};

// A cashbook batch; a new one (id 0) is written by its first Save with the next id.
class CBBatch : public EvoObject {
public:
    static const EvoTable Table;
    void setBankAccount(const GLAccount& account) { setField(QStringLiteral("iGLBankAccId"), account.ID(), Table); }
    void setOwner(const std::shared_ptr<Agent>& agent) { setField(QStringLiteral("iAgentBatchCreated"), agent ? agent->ID() : 0, Table); }
    void setAllowGeneralLedgerPosting(bool allow) { setField(QStringLiteral("bModuleGL"), allow, Table); }
    void setAllowAccountsReceivablePosting(bool allow) { setField(QStringLiteral("bModuleAR"), allow, Table); }
    void setAllowAccountsPayablePosting(bool allow) { setField(QStringLiteral("bModuleAP"), allow, Table); }
    void setDescription(const QString& text) { setField(Table.description, text, Table); }
    void setBranchID(std::int32_t id) { setField(QStringLiteral("_btblCbBatches_iBranchID"), id, Table); }
    bool IncludeInBankRecon() const { return flag(QStringLiteral("bIncludeInBankRecon")); }
    void setIncludeInBankRecon(bool include) { setField(QStringLiteral("bIncludeInBankRecon"), include, Table); }
    std::vector<std::shared_ptr<BatchDetail>>& Detail() { return m_detail; }
    // Creates or updates the batch's row; errors reach the caller.
    void Save();
    // After a save that was rolled back: the batch is new again.
    void MarkUnsaved() { setField(Table.id, 0, Table); }

private:
    std::vector<std::shared_ptr<BatchDetail>> m_detail;
};

// One line of a cashbook batch, on a ledger, customer or supplier account.
class CashbookBatchDetail : public BatchDetail {
public:
    // 0 the general ledger, 1 receivables, 2 payables (the package's module numbers).
    std::int32_t LineModule = 0;
    using BatchDetail::setAccount;
    void setAccount(const Customer& account) { LineModule = 1; AccountID = account.ID(); }
    void setAccount(const Supplier& account) { LineModule = 2; AccountID = account.ID(); }
    void Save() override;
};

// A journal batch; a new one (id 0) is written by its first Save with the next id.
class JournalBatch : public EvoObject {
public:
    static const EvoTable Table;
    void setOwner(const std::shared_ptr<Agent>& agent) { setField(QStringLiteral("iAgentBatchCreated"), agent ? agent->ID() : 0, Table); }
    void setDescription(const QString& text) { setField(Table.description, text, Table); }
    void setBranchID(std::int32_t id) { setField(QStringLiteral("_btblJrBatches_iBranchID"), id, Table); }
    std::vector<std::shared_ptr<BatchDetail>>& Detail() { return m_detail; }
    void Save();
    void MarkUnsaved() { setField(Table.id, 0, Table); }

private:
    std::vector<std::shared_ptr<BatchDetail>> m_detail;
};

// One line of a journal batch, on a ledger account.
class JournalBatchDetail : public BatchDetail {
public:
    double EffectiveDebit = 0;
    double EffectiveCredit = 0;
    void Save() override;
};

class Currency : public EvoObject {
public:
    static const EvoTable Table;
    QString Symbol() const { return text(QStringLiteral("cCurrencySymbol")); }
};

// A transaction code of one module, with its debit and credit accounts by id (settable before
// a posting).
class TransactionCode : public EvoObject {
public:
    static const EvoTable Table;
    std::int32_t Module() const { return number(QStringLiteral("iModule")); }
    bool Taxable() const { return flag(QStringLiteral("bTaxable")); }
    std::int32_t TaxAccountID() const { return number(QStringLiteral("iTaxAccountID")); }
    std::int32_t TaxRateID() const { return number(QStringLiteral("iTaxTypeID")); }
    bool IsDebitTrans() const { return flag(QStringLiteral("bIsDebit")); }
    std::int32_t DebitAccountID = 0;
    std::int32_t CreditAccountID = 0;
    // The accounts of the two ids; nothing for an id no account has.
    std::shared_ptr<GLAccount> DebitAccount() const;
    std::shared_ptr<GLAccount> CreditAccount() const;

    void readRow(db::Recordset& rs, const EvoTable& table) override;

    void setCode(const QString& code) { setField(Table.code, code, Table); }
    void setDescription(const QString& text) { setField(Table.description, text, Table); }
    void setBranchID(std::int32_t id) { setField(QStringLiteral("TrCodes_iBranchID"), id, Table); }
    void setIsDebitTrans(bool debit) { setField(QStringLiteral("bIsDebit"), debit, Table); }
    void setModule(std::int32_t module) { setField(QStringLiteral("iModule"), module, Table); }
    void setTaxable(bool taxable) { setField(QStringLiteral("bTaxable"), taxable, Table); }
    void setTaxAccountID(std::int32_t id) { setField(QStringLiteral("iTaxAccountID"), id, Table); }
    void setTaxRateID(std::int32_t id) { setField(QStringLiteral("iTaxTypeID"), id, Table); }
    // Writes a new code with the next id; a code the module has already is refused with a
    // description. Errors reach the caller.
    void Save();
};

// A customer (receivables) or supplier (payables) transaction under a transaction code, posted
// once; the debit and credit accounts are those of the code as the posting set them.
class AccountTransaction {
public:
    // 0 receivables, 1 payables (the package's DCModule).
    explicit AccountTransaction(std::int32_t module) : m_module(module) {}
    std::int32_t AccountID = 0;
    DateTime Date;
    QString Description;
    QString Reference;
    std::int32_t ProjectID = 0;
    std::int32_t TaxRateID = 0;
    std::int32_t TransactionCodeID = 0;
    std::int32_t DebitAccountID = 0;
    std::int32_t CreditAccountID = 0;
    qb::Currency Amount;
    qb::Currency Tax;
    void setTransactionCode(const TransactionCode& code)
    {
        TransactionCodeID = code.ID();
        DebitAccountID = code.DebitAccountID;
        CreditAccountID = code.CreditAccountID;
    }
    // Errors reach the caller; an account or transaction code of id 0 is refused.
    void Post();

private:
    std::int32_t m_module;
};

// An item's record for one warehouse.
class WarehouseContext : public EvoObject {
public:
    static const EvoTable Table;
    std::shared_ptr<evo::Warehouse> Warehouse() const;
    bool UseItemPricing() const { return flag(QStringLiteral("bUseItemPricing")); }
    evo::SellingPrices& SellingPrices();

private:
    std::unique_ptr<evo::SellingPrices> m_prices;
};

// A sales or purchase document; the posting's documents derive from it.
class EvoDocument {
public:
    virtual ~EvoDocument() = default;
    // The document's number: given before processing, or the package's own afterwards.
    QString Reference;
    // Writes the document; a refusal raises an error with a description.
    virtual void Save() = 0;
    virtual void Process() = 0;
};

// The first object of the kind (in id order) whose row meets the condition, with its
// parameters by position; nothing when no row does. Errors of the query reach the caller.
bool findRow(EvoObject& object, const EvoTable& table, const QString& condition, const QList<Variant>& params);

// The id after the highest of the table; errors of the query reach the caller.
std::int32_t nextId(const std::shared_ptr<db::Connection>& db, const QString& id, const QString& table);

template <class T>
std::shared_ptr<T> findObject(const QString& condition, const QList<Variant>& params)
{
    auto object = std::make_shared<T>();
    return findRow(*object, T::Table, condition, params) ? object : nullptr;
}

template <class T>
std::shared_ptr<T> findById(std::int32_t id)
{
    return findObject<T>(T::Table.id + QStringLiteral(" = ?"), {Variant(id)});
}

template <class T>
std::shared_ptr<T> findByCode(const QString& code)
{
    return findObject<T>(T::Table.code + QStringLiteral(" = ?"), {Variant(code)});
}

using AccountPtr = std::shared_ptr<Account>;
using CustomerPtr = std::shared_ptr<Customer>;
using SupplierPtr = std::shared_ptr<Supplier>;
using GLAccountPtr = std::shared_ptr<GLAccount>;
using ProjectPtr = std::shared_ptr<Project>;
using TransactionCodePtr = std::shared_ptr<TransactionCode>;
using UnitPtr = std::shared_ptr<Unit>;
using BranchPtr = std::shared_ptr<Branch>;
using AgentPtr = std::shared_ptr<Agent>;
using SalesRepresentativePtr = std::shared_ptr<SalesRepresentative>;
using WarehousePtr = std::shared_ptr<Warehouse>;
using WarehouseContextPtr = std::shared_ptr<WarehouseContext>;
using InventoryItemPtr = std::shared_ptr<InventoryItem>;
using TaxRatePtr = std::shared_ptr<TaxRate>;
using SettlementTermPtr = std::shared_ptr<SettlementTerm>;
using CustomerGroupPtr = std::shared_ptr<CustomerGroup>;
using InventoryGroupPtr = std::shared_ptr<InventoryGroup>;
using PriceListPtr = std::shared_ptr<PriceList>;
using CBBatchPtr = std::shared_ptr<CBBatch>;
using JournalBatchPtr = std::shared_ptr<JournalBatch>;
using CurrencyPtr = std::shared_ptr<Currency>;

} // namespace qb::ledgerlink::lib::evo

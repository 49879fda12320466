/*
 * Works out which column names the linked accounting package uses and keeps the accounting objects
 * that the rest of the program shares. On construction, clsPastelFields picks one name set from
 * the interface settings, copies it out of constant tables and, for Evolution, reads the
 * user-defined fields from the company. Its accessors then only read those stored names, so a
 * changed interface or package version shows only after the object is made again.
 * PrepareAccountingObjects makes whatever is not there yet and ReleaseAccountingObjects drops it,
 * which is also registered to run when the company database is reloaded.
 */
#include "core/AccountingObjects.h"

#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Owns the two objects that have their home in this file. A default-constructed value holds two
// null pointers, which is what the reset below relies on. The deposit parameters, PastelParameters
// and PastelTax are reached through accessors of other headers.
struct Objects {
    std::unique_ptr<clsPastelFields> pastelFields;
    std::unique_ptr<clsEvoTransactionTypes> evoTransactionTypes;
};

Objects& objects()
{
    // Built on the first call, so static initialisers may reach it whatever order they run in.
    static Objects o;
    return o;
}

// Assigning a fresh Objects destroys both held objects and leaves null pointers, so the next
// PrepareAccountingObjects makes them anew.
const globals::ResetRegistrar reset([] { objects() = Objects{}; });

} // namespace

AccountingImplementation CurrentAccountingImplementation()
{
    // Evolution is asked before Xero, as in nameSet, so both functions decide alike if both tests
    // hold. Pastel Partner is the answer whenever neither holds; UsePastelInterface is not
    // consulted here, so this result alone does not tell that a package is linked.
    if (EvolutionInterface())
        return AccountingImplementation::Evolution;
    if (XeroInterface())
        return AccountingImplementation::Xero;
    return AccountingImplementation::PastelPartner;
}

namespace {

// The name sets, in the order of the columns: own tables, Pastel Partner 6, 7, 8 and later,
// Evolution, Xero.
enum Set : std::size_t { Own, Partner6, Partner7, Partner8, Evolution, Xero, SetCount };

// One name per set; nullptr is a name the set leaves empty.
struct NameRow {
    // Indexed by Set, so the entries of each row must stand in the order of that enumeration.
    // Inserting a set means adding a column at the same place in every table.
    const char16_t* sets[SetCount];
};

// A real, non-empty text, unlike nullptr, which ends up as an empty string. A caller that tests a
// name only for emptiness does not catch it.
constexpr const char16_t* LC = u"LC";

// In the order of QB_PASTEL_FIELD_NAMES.
constexpr NameRow kFieldNames[] = {
    {{u"Number", u"Number", u"Number", u"CustomerCode", u"Account", u"ContactCode"}},             // CustCode
    {{u"Description", u"Description", u"Description", u"CustomerDesc", u"Name", u"ContactName"}}, // CustDesc
    {{u"Number", u"Number", u"Number", u"SupplCode", u"Account", u"ContactCode"}},                // SuppCode
    {{nullptr, u"Category", u"Category", u"Category", u"iClassID", LC}},                          // CMCategory
    {{nullptr, u"Blocked", u"Blocked", u"Blocked", u"On_Hold", LC}},                              // CustBlocked
    {{u"Description", u"Description", u"Description", u"SupplDesc", u"Name", u"ContactName"}},    // SuppDesc
    {{u"Code", u"Code", u"Code", u"ItemCode", u"Code", u"Code"}},                                 // InvCode
    {{u"Description", u"Desc", u"Description", u"Description", u"Description_1", u"Name"}},       // InvDesc
    {{nullptr, u"DefaultPhysical", u"DefaultPhysical", u"DfltPhysical", LC, LC}},                 // InvPhysicalItem
    {{nullptr, u"DftGroup", u"DftGroup", u"DftGroup", LC, LC}},                                   // InvDefaultGroup
    {{nullptr, u"Number", u"Number", u"InvGroup", u"idGrpTbl", LC}},                              // InvGroupCode
    {{nullptr, u"Desc", u"Desc", u"Description", u"Description", LC}},                            // InvGroupDesc
    {{u"CellPhone", u"Cell Phone", u"Cell Phone", u"Cell", u"Fax1", LC}},                         // CellPhone
    {{nullptr, u"Code", u"Code", u"CCCode", u"Code", u"XeroContactGroupID"}},                     // CustCategoryCode
    {{nullptr, u"Description", u"Description", u"CCDesc", u"Description", u"GroupName"}},        // CustCategoryDesc
    {{nullptr, LC, LC, LC, u"IdCliClass", nullptr}},                                              // CustCategoryIDEvo
    {{nullptr, u"Code", u"Code", u"CustDelivCode", LC, LC}},                                      // DelivCode
    {{nullptr, u"Salesman", u"Salesman", u"SalesmanCode", LC, LC}},                               // DelivSalesmanCode
    {{nullptr, u"Freight", u"Freight", u"Freight01", LC, LC}},                                    // CustFreight
    {{nullptr, u"Number", u"Number", u"AccNumber", u"Master_Sub_Account", LC}},                   // LedgerMasterCode
    {{nullptr, u"Description", u"Description", u"AccDesc", u"Description", LC}},                 // LedgerMasterDesc
    {{nullptr, u"NumberSubAccs", u"NumberSubAccs", u"NumberSubAccs", LC, LC}},                    // LedgerMasterSubCount
    {{nullptr, u"FinancialCategory", u"FinancialCategory", u"FinancialCategory", LC, LC}},        // LedgerMasterFinCategory
    {{nullptr, u"BillsHeader", u"BillsHeader", u"BOMHeader", u"BomMast", LC}},                    // BOMTableName
    {{nullptr, u"Code", u"Code", u"BOMCode", u"BomStockCode", LC}},                               // BOMCode
    {{nullptr, u"Description", u"Description", u"BOMDesc", u"BomDescription", LC}},              // BOMDesc
    {{nullptr, u"Code", u"Code", u"JobCode", u"ProjectCode", LC}},                                // CostCodeCode
    {{nullptr, u"Description", u"Description", u"JCDesc", u"ProjectDescription", LC}},           // CostCodeDesc
    {{nullptr, u"TaxPercentage", u"TaxPercent", u"TaxPercent", LC, LC}},                          // TaxParamTaxPerc
    {{nullptr, u"Code", u"Code", u"StoreCode", u"Code", LC}},                                     // MultiStoreCode
    {{nullptr, u"Description", u"Description", u"Description", u"Name", LC}},                    // MultiStoreDesc
    {{nullptr, nullptr, nullptr, nullptr, u"DefaultWhse", nullptr}},                              // MultiStoreDefault
    {{nullptr, u"StoreCode", u"StoreCode", u"StoreCode", u"WHWhseID", LC}},                       // MultiTrnCode
    {{nullptr, u"ProductCode", u"ItemCode", u"ItemCode", LC, LC}},                                // MultiTrnItemCode
    {{nullptr, u"TaxAmount", u"TaxAmt", u"TaxAmt", LC, LC}},                                      // HistoryLinesTaxAmount
    {{nullptr, u"Date", u"DDate", u"DDate", LC, LC}},                                             // HistoryLinesDate
    {{u"ExemptRef", u"ExemptRef", u"ExemptRef", u"ExemptRef", LC, LC}},                           // ExemptRef
    {{u"email", u"Email", u"Email", u"Email", u"EMail", LC}},                                     // CustEmail
    {{u"Fax", u"Fax", u"Fax", u"Fax", u"Fax2", LC}},                                              // CustFax
    {{u"Telephone", u"Telephone", u"Telephone", u"Telephone", u"Telephone", LC}},                 // CustTelephone
    {{nullptr, u"Telephone", u"Telephone", u"Telephone", u"Telephone", LC}},                      // SuppTelephone
    {{nullptr, u"Cellphone", u"Cellphone", u"Cellphone", u"Fax1", LC}},                           // SuppCellphone
    {{nullptr, u"Fax", u"Fax", u"Fax", u"Fax2", LC}},                                             // SuppFax
    {{nullptr, u"Email", u"Email", u"Email", u"EMail", LC}},                                      // SuppEmail
    {{nullptr, u"Id", u"Id", u"Id", u"idAgents", LC}},                                            // AccUserID
    {{nullptr, u"Description", u"Description", u"Description", u"cAgentName", LC}},              // AccUserDesc
    {{nullptr, u"Password", u"Password", u"Password", u"cPassword", LC}},                         // AccUserPass
    {{u"Code", u"Code", u"Code", u"Code", u"Code", LC}},                                          // SalesManCode
    {{u"Description", u"Description", u"Description", u"Description", u"Name", LC}},             // SalesManDesc
};

// A numbered name: prefix, index + 1 in `digits` digits, suffix. Digits 0 is the prefix alone
// ("LC"); Dictionary marks Evolution's user-defined fields, read from its user dictionary.
struct Numbered {
    // A null prefix makes the whole name empty, whatever the other two fields hold.
    const char16_t* prefix = nullptr;
    // The least width, filled with zeros on the left: with 2, index 0 gives "01" and index 9 gives
    // "10". A number that needs more digits is not cut.
    int digits = 0;
    const char16_t* suffix = u"";
};
// Negative, so it can't be mistaken for a width; the constructor looks for it and leaves such a
// line to evolutionUserFields.
constexpr int Dictionary = -1;
// None gives an empty name for every index, Missing gives "LC" for every index.
constexpr Numbered None{};
constexpr Numbered Missing{LC, 0};
constexpr Numbered FromDictionary{nullptr, Dictionary};

// One pattern per set, in the order of Set; the pattern stands for all indexes of that line or
// period.
struct NumberedRow {
    Numbered sets[SetCount];
};

// Address, UserDefined, DelivAddress, SuppDelivAddress, SuppAddress, SuppUserDefined.
constexpr NumberedRow kLineNames[] = {
    {{{u"Address", 1}, {u"Address", 1}, {u"Address", 1}, {u"PostAddress", 2}, {u"Post", 1}, Missing}},
    {{{u"UserDefined", 1}, {u"UserDefined", 1}, {u"UserDefined", 1}, {u"UserDefined", 2}, FromDictionary,
      {u"CustUserDefinedField", 1}}},
    // The delivery address of Pastel Partner 6 and 7 has a blank before its number.
    {{{u"DAddress", 1}, {u"Address ", 1}, {u"Address ", 1}, {u"DelAddress", 2}, {u"Physical", 1}, Missing}},
    {{{u"DeliveryAddress", 1}, {u"DeliveryAddress", 1}, {u"DeliveryAddress", 1}, {u"DelAddress", 2},
      {u"Physical", 1}, Missing}},
    {{None, {u"Address", 1}, {u"Address", 1}, {u"PostAddress", 2}, {u"Post", 1}, Missing}},
    {{None, {u"User Defined", 1}, {u"User Defined", 1}, {u"UserDefined", 2}, FromDictionary,
      {u"SuppUserDefinedField", 1}}},
};

// LedgerParamPeriodStartThis, LedgerParamPeriodEndThis.
constexpr NumberedRow kPeriodNames[] = {
    {{None, {u"PeriodStart", 2, u"This"}, {u"PeriodStart", 2, u"This"}, {u"PerStartThis", 2}, Missing, Missing}},
    {{None, {u"PeriodEnd", 2, u"This"}, {u"PeriodEnd", 2, u"This"}, {u"PerEndThis", 2}, Missing, Missing}},
};

// The Evolution version key: the version's first two characters as a number, "7." giving 7 and
// the 101 of a version that could not be read giving 10.
int evolutionKey(const QString& versionNumber)
{
    // Text that is not a number converts to 0, which nameSet treats as a version without names.
    return static_cast<int>(versionNumber.toDouble());
}

// The set of names, or SetCount for none at all (an Evolution version without names).
std::size_t nameSet(const QString& evolutionVersion)
{
    // Tested first, so without an active interface of type 1 the program's own column names apply
    // even if a package test below would hold.
    if (!UsePastelInterface() || TPInterfaceType() != 1)
        return Own;
    if (EvolutionInterface()) {
        const int key = evolutionKey(evolutionVersion);
        // A version starting "7.2" has key 7 and gets the Evolution names. Key 8 or 9 gives
        // SetCount, and then every name stays empty. A newly supported version has to be added
        // here.
        return key == 6 || key == 7 || key == 10 || key == 11 ? Evolution : SetCount;
    }
    if (XeroInterface())
        return Xero;
    // Only 6 and 7 are singled out; any other company version number, lower ones included, takes
    // the names of version 8.
    return PastelCompanyVersion() == 6 ? Partner6 : PastelCompanyVersion() == 7 ? Partner7 : Partner8;
}

// Builds one name from its pattern and a zero-based index: "PeriodStart", 2 digits and "This" give
// "PeriodStart01This" for index 0 and "PeriodStart13This" for index 12. With 0 digits the number
// is left out, so "LC" stays "LC".
QString numbered(const Numbered& pattern, std::size_t index)
{
    if (!pattern.prefix)
        return {};
    QString name = QString::fromUtf16(pattern.prefix);
    if (pattern.digits > 0)
        name += QString::number(index + 1).rightJustified(pattern.digits, u'0');
    return name + QString::fromUtf16(pattern.suffix);
}

// The first five user-defined fields of the Evolution table ("CLIENT" or "Vendor"), in the order
// they were defined; "LC" past the last and for all five when the dictionary cannot be read.
std::array<QString, 5> evolutionUserFields(const QString& table)
{
    std::array<QString, 5> names;
    // Filled before anything can return early, so each way out hands back five usable entries.
    names.fill(QString::fromUtf16(LC));
    // Without the library there is no Evolution company to ask.
    if (!ledgerlink::LedgerlinkLoaded())
        return names;
    // TOP 5 matches the size of the array, and the order by idUserDict decides which field gets
    // which index, so both must stay as they are for an index to keep its meaning. The table name
    // becomes part of the SQL text; the constructor passes two fixed literals.
    const db::RecordsetPtr rs = ledgerlink::NewEvoCompanyQuery()->ExecuteQueryRS(
        u"SELECT TOP 5 cFieldName FROM _rtblUserDict WHERE cTableName = '"_s + table +
            u"' AND iPageIndex = 0 AND iFieldType = 0 ORDER BY idUserDict"_s,
        1);
    if (!rs)
        return names;
    for (QString& name : names) {
        // With three fields defined, entries 0 to 2 get their names and entries 3 and 4 keep "LC".
        if (rs->eof())
            break;
        name = NzTyped(rs->field(0).value(), NzType::String).toString();
        rs->moveNext();
    }
    rs->close();
    return names;
}

// Shared by line and period, so both report a bad index with the same error and source.
[[noreturn]] void subscriptOutOfRange()
{
    throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsPastelFields"_s);
}

} // namespace

// Fills all names once; nothing is looked up again later. For Evolution this can run two queries
// against the company.
clsPastelFields::clsPastelFields()
{
    // These stop the build when a name is added to a list without its table row, or the reverse.
    // They compare counts only: two rows in the wrong order still compile and swap their names, so
    // row order must be checked by eye.
    static_assert(std::size(kFieldNames) == static_cast<std::size_t>(Name::Count));
    static_assert(std::size(kLineNames) == static_cast<std::size_t>(Line::Count));
    static_assert(std::size(kPeriodNames) == static_cast<std::size_t>(Period::Count));
    // Two characters are enough for the key: "10.1" is kept as "10" and "7.1" as "7.". For other
    // packages the version is not read, and nameSet does not look at it.
    if (EvolutionInterface())
        m_evolutionVersion = Variant(EvolutionVersion()).toString().left(2);
    const std::size_t set = nameSet(m_evolutionVersion);
    // SetCount is no valid column, so leaving here also keeps the tables below from being read
    // past their end.
    if (set == SetCount)
        return;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (const char16_t* name = kFieldNames[i].sets[set])
            m_names[i] = QString::fromUtf16(name);
    }
    for (std::size_t which = 0; which < m_lines.size(); ++which) {
        const Numbered& pattern = kLineNames[which].sets[set];
        // Only the Evolution column carries this mark, in the two user-defined rows, and both are
        // filled at the end of the constructor. A further row marked this way needs its own
        // assignment there.
        if (pattern.digits == Dictionary)
            continue;
        for (std::size_t i = 0; i < LineCount; ++i)
            m_lines[which][i] = numbered(pattern, i);
    }
    for (std::size_t which = 0; which < m_periods.size(); ++which) {
        for (std::size_t i = 0; i < PeriodCount; ++i)
            m_periods[which][i] = numbered(kPeriodNames[which].sets[set], i);
    }
    if (set == Evolution) {
        m_lines[static_cast<std::size_t>(Line::UserDefined)] = evolutionUserFields(u"CLIENT"_s);
        m_lines[static_cast<std::size_t>(Line::SuppUserDefined)] = evolutionUserFields(u"Vendor"_s);
    }
}

// The index counts from 0, while the names count from 1: index 0 of Address is "Address1" in the
// own tables. The reference points into this object and ends with it, so copy the text if it must
// outlast a release.
const QString& clsPastelFields::line(Line which, std::int32_t index) const
{
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= LineCount)
        subscriptOutOfRange();
    return m_lines[static_cast<std::size_t>(which)][static_cast<std::size_t>(index)];
}

const QString& clsPastelFields::period(Period which, std::int32_t index) const
{
    // Same rule as in line, with the number of periods as the limit.
    if (index < 0 || static_cast<std::size_t>(index) >= PeriodCount)
        subscriptOutOfRange();
    return m_periods[static_cast<std::size_t>(which)][static_cast<std::size_t>(index)];
}

// The one token serves as both the method's name and the enumerator, so each entry of the header's
// list must exist under the same spelling in Line, and in Period for the second macro.
#define QB_PASTEL_LINE_DEFINITION(name) \
    const QString& clsPastelFields::name(std::int32_t index) const { return line(Line::name, index); }
QB_PASTEL_LINE_NAMES(QB_PASTEL_LINE_DEFINITION)
#undef QB_PASTEL_LINE_DEFINITION
#define QB_PASTEL_PERIOD_DEFINITION(name) \
    const QString& clsPastelFields::name(std::int32_t index) const { return period(Period::name, index); }
QB_PASTEL_PERIOD_NAMES(QB_PASTEL_PERIOD_DEFINITION)
#undef QB_PASTEL_PERIOD_DEFINITION

Variant clsPastelFields::SuppUserDefined(std::int32_t index) const
{
    // Written by hand because it returns a Variant, not a reference as the generated accessors do;
    // the index check is still that of line.
    return Variant(line(Line::SuppUserDefined, index));
}

// Both accessors return the owning pointer itself by reference, so a caller can fill, replace or
// reset it. It is null until PrepareAccountingObjects has run and again after a release, so test
// it before use.
std::unique_ptr<clsPastelFields>& PastelFields() { return objects().pastelFields; }
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes() { return objects().evoTransactionTypes; }

// Each object is made only when its pointer is null, so repeated calls are cheap and keep what is
// loaded. It follows that a call after a change of interface does not refresh anything unless
// ReleaseAccountingObjects ran first.
void PrepareAccountingObjects()
{
    if (!DepositParameters()) {
        DepositParameters() = std::make_unique<clsDepositParameter>();
        DepositParameters()->Load();
    }
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    if (!PastelParameters()) {
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->Load();
    }
    // Made for Evolution only; with another package this function leaves the pointer null.
    if (EvolutionInterface() && !EvoTransactionTypes())
        EvoTransactionTypes() = std::make_unique<clsEvoTransactionTypes>();
}

namespace {

// A reload of the company database releases them; the next interface start makes them again.
[[maybe_unused]] const bool releasedOnReload = (registerReloadRelease(ReleaseAccountingObjects), true);

} // namespace

// Resetting a null pointer does nothing, so this may run before anything was made or twice in a
// row. References to names obtained from PastelFields are no longer valid afterwards.
void ReleaseAccountingObjects()
{
    DepositParameters().reset();
    PastelFields().reset();
    PastelParameters().reset();
    EvoTransactionTypes().reset();
    // Dropped together with the others although PrepareAccountingObjects does not make it.
    PastelTax().reset();
}

} // namespace qb

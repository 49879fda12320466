/*
 * Maps customer records of eight versions onto one set of members. Each version is a
 * PastelCustomerVersion table naming its field layout, its bytes for true, and the classes of its
 * parameters and delivery address; the constructors at the end bind each class to its table, and
 * the shared methods ask the table instead of a version number. Fields are reached through
 * first(), which turns a member into its index in the layout. The delivery address is a second
 * record made on demand, loaded by LoadFromID and saved with the customer in one transaction.
 */
#include "ledgerlink/pastel/PastelCustomers.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/GUIDGenerator.h"
#include "ledgerlink/pastel/clsCustSuppParam.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QDateTime>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Members are indexes into a layout's list of first fields, not field numbers. Those that only the
// longer layouts have stand at the end: NewCustomer compares the size of that list with
// CreatedField to learn whether the layout has a creation date.
enum Member {
    None,
    CategoryField,
    NumberField,
    DescriptionField,
    ThisYear,
    LastYear,
    AddressLines,
    TaxCodeField,
    TaxRefNoField,
    SettlementField,
    PaymentField,
    DiscountField,
    Kept638,
    BlockedField,
    OpenItemField,
    TaxExemptField,
    MonthOrDayField,
    ExclusiveField,
    CurrencyField,
    CreditField,
    InterestField,
    PriceListField,
    StatementsField,
    UserFields,
    StatPrintField,
    DocPrintField,
    NewFlags,
    FreightField,
    ShipField,
    Stamp,
    Tail1090,
    Tail1091,
    CreatedField,
    SoleProprietorField,
    CustNameField,
    CustSurnameField,
    CustIDField,
    BankNameField,
    BankTypeField,
    BankBranchField,
    BankAccNumberField,
    GUIDField,
    BankAccRelationField,
    ThirdPartyIDField,
    PassportField
};

constexpr std::int32_t Lines = 5;
constexpr std::int16_t Periods = 13;
constexpr int CodeWidth = 6;

// Offsets 0 to 1089, the same in every version.
#define QB_CUSTOMER_HEAD(X)                                                                                            \
    X(1, 2, 1, CategoryField) X(0, 6, 1, NumberField) X(0, 40, 1, DescriptionField) X(2, 8, 13, ThisYear)              \
    X(2, 8, 13, LastYear) X(2, 8, 26, None) X(0, 30, 5, AddressLines) X(1, 2, 1, TaxCodeField)                         \
    X(0, 16, 1, TaxRefNoField) X(1, 2, 1, SettlementField) X(1, 2, 1, PaymentField) X(1, 2, 1, DiscountField)          \
    X(21, 1, 4, Kept638) X(2, 8, 1, None) X(21, 1, 1, BlockedField) X(21, 1, 1, OpenItemField)                         \
    X(21, 1, 1, TaxExemptField) X(21, 1, 1, MonthOrDayField) X(21, 1, 1, ExclusiveField) X(0, 3, 1, None)              \
    X(1, 2, 1, CurrencyField) X(1, 4, 1, CreditField) X(1, 2, 1, InterestField) X(1, 2, 1, PriceListField)             \
    X(1, 2, 1, StatementsField) X(2, 8, 26, None) X(0, 16, 5, UserFields) X(2, 8, 5, None) X(1, 2, 1, StatPrintField)  \
    X(1, 2, 1, DocPrintField) X(0, 13, 1, NewFlags) X(0, 10, 1, FreightField) X(0, 16, 1, ShipField)                   \
    X(0, 8, 1, None) X(0, 1, 1, None) X(0, 5, 1, None) X(0, 16, 1, None) X(0, 19, 1, Stamp)

// The head's widths add up to 1090, so this record is 1091 bytes long and the next two are 1092.
// Tail1091 does not exist here, so a version with this layout cannot use Keeps::AndTail1091.
#define QB_CUSTOMER_VER06(X) QB_CUSTOMER_HEAD(X) X(0, 1, 1, Tail1090)
#define QB_CUSTOMER_VER07(X) QB_CUSTOMER_HEAD(X) X(21, 1, 1, Tail1090) X(0, 1, 1, Tail1091)
#define QB_CUSTOMER_VER08(X) QB_CUSTOMER_HEAD(X) X(0, 1, 1, Tail1090) X(0, 1, 1, Tail1091)
// The creation date sits in four single bytes at offsets 1092 to 1095, which NewCustomer fills one
// by one.
#define QB_CUSTOMER_VER09(X) QB_CUSTOMER_VER08(X) X(21, 1, 4, CreatedField)
// The banking details that the 12.16 layouts append.
#define QB_CUSTOMER_VER1216(X)                                                                                         \
    QB_CUSTOMER_VER09(X) X(21, 1, 1, SoleProprietorField) X(0, 50, 1, CustNameField) X(0, 50, 1, CustSurnameField)     \
    X(0, 20, 1, CustIDField) X(0, 50, 1, BankNameField) X(1, 2, 1, BankTypeField) X(0, 10, 1, BankBranchField)         \
    X(0, 20, 1, BankAccNumberField) X(0, 32, 1, GUIDField) X(1, 2, 1, BankAccRelationField)                            \
    X(0, 20, 1, ThirdPartyIDField) X(0, 20, 1, PassportField)

QB_RECORD_LAYOUT(layoutVer06, QB_CUSTOMER_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_CUSTOMER_VER07)
QB_RECORD_LAYOUT(layoutVer08, QB_CUSTOMER_VER08)
QB_RECORD_LAYOUT(layoutVer1216, QB_CUSTOMER_VER1216)

constexpr std::uint8_t TrueByte = 1;
// The low byte of -1, a true with all bits set. versionFlag takes any byte but 0 as true, so this
// and TrueByte differ only in what is written, except for OpenItem where the version is strict.
constexpr std::uint8_t LowByteOfTrue = 255;

// Gives the version tables a plain function pointer for each class, so the shared code can make a
// version's record while knowing only its base.
template <class T, class Base>
std::unique_ptr<Base> make()
{
    return std::make_unique<T>();
}

// What a new customer keeps of the record before it.
enum class Keeps { Bytes638, AndTail1090, AndTail1091 };

} // namespace

QB_RECORD_LAYOUT(DefineCustomerFieldsVer09, QB_CUSTOMER_VER09)

struct PastelCustomerVersion {
    const RecordLayout& (*layout)();
    std::uint8_t blockedTrue;
    std::uint8_t flagTrue;      // OpenItem, TaxExempt, MonthOrDay
    std::uint8_t exclusiveTrue; // Exclusive
    bool exclusiveByDistance;   // a new customer's Exclusive is |d - 1|, else 255 when d is 0
    bool loadsDeliveryFromBytes;
    bool openItemOnlyOne;       // OpenItem reads true only for 1
    Keeps keeps;
    bool banking;               // a new record gets an identifier and relation 1
    std::unique_ptr<CustSuppParamRecord> (*params)();
    std::unique_ptr<DeliveryAddressRecord> (*delivery)();
};

namespace {

using P = CustSuppParamRecord;
using D = DeliveryAddressRecord;
constexpr std::uint8_t T1 = TrueByte;
constexpr std::uint8_t T255 = LowByteOfTrue;

// layout, Blocked, flags, Exclusive, exclusive default, delivery with the bytes, strict OpenItem,
// kept on a new customer, banking, parameters, delivery address
const PastelCustomerVersion Ver06{layoutVer06, T255, T255, T255, false, true, false, Keeps::Bytes638, false,
                                  make<clsCustSuppParamVer06, P>, make<clsDeliveryAddresses, D>};
const PastelCustomerVersion Ver07{layoutVer07, T255, T255, T255, false, false, false, Keeps::Bytes638, false,
                                  make<clsCustSuppParamVer07, P>, make<clsDeliveryAddresses, D>};
const PastelCustomerVersion Ver08{layoutVer08, T255, T255, T1, true, false, false, Keeps::Bytes638, false,
                                  make<clsCustSuppParamVer08, P>, make<clsDeliveryAddresses, D>};
const PastelCustomerVersion Ver09{DefineCustomerFieldsVer09, T1, T1, T1, true, false, false, Keeps::Bytes638, false,
                                  make<clsCustSuppParamVer09, P>, make<clsDeliveryAddresses, D>};
// Shares the field layout of Ver09 but not its bytes: the flags and Exclusive are written as 255
// while Blocked stays 1, and a new customer keeps one tail byte more.
const PastelCustomerVersion Ver10{DefineCustomerFieldsVer09, T1, T255, T255, true, false, false, Keeps::AndTail1090,
                                  false, make<clsCustSuppParamVer10, P>, make<clsDeliveryAddresses, D>};
const PastelCustomerVersion Ver12{DefineCustomerFieldsVer09, T1, T255, T255, true, false, false, Keeps::AndTail1091,
                                  false, make<clsCustSuppParamVer10, P>, make<clsDeliveryAddressesVer12, D>};
const PastelCustomerVersion Ver1216{layoutVer1216, T1, T255, T255, true, false, false, Keeps::AndTail1091, true,
                                    make<clsCustSuppParamVer10, P>, make<clsDeliveryAddressesVer1216, D>};
// Differs from Ver1216 in two places: OpenItem is true only for 1, and the delivery address has
// its own class.
const PastelCustomerVersion Ver14{layoutVer1216, T1, T255, T255, true, false, true, Keeps::AndTail1091, true,
                                  make<clsCustSuppParamVer10, P>, make<clsDeliveryAddressesVer14, D>};

} // namespace

// The key is field 1 because the category stands before the number in the record.
PastelCustomerRecord::PastelCustomerRecord(const PastelCustomerVersion& version)
    : PastelRecord(u"accmasd.dat"_s, 0, 1), m_version(version)
{
    setZeroedTable(version.layout());
}

// Made at the first call and given the folder of that moment; a later change of folder reaches it
// through SetDataPath.
DeliveryAddressRecord& PastelCustomerRecord::delivery() const
{
    if (!m_delivery) {
        m_delivery = m_version.delivery();
        m_delivery->SetDataPath(DataPath());
    }
    return *m_delivery;
}

// Arrays count on from here: ThisYear begins at field 3 and LastYear at 16, so the third period of
// last year is field 18.
std::size_t PastelCustomerRecord::first(int member) const
{
    return m_version.layout().first.at(static_cast<std::size_t>(member));
}

std::int16_t PastelCustomerRecord::SetDataPath(const QString& pstrDataPath)
{
    PastelRecord::SetDataPath(pstrDataPath);
    if (m_delivery)
        m_delivery->SetDataPath(pstrDataPath);
    return 0;
}

// The file is keyed on six characters, so "AB1" is padded with three blanks and a longer code is
// cut. The delivery address is looked up even when no customer was found.
void PastelCustomerRecord::LoadFromID(const QString& pstrCustCode)
{
    loadByKey(pstrCustCode.leftJustified(CodeWidth, u' ', true));
    delivery().LoadFromID(pstrCustCode);
}

// The order matters: the number for the address lookup comes from the fields just loaded. Only the
// Ver06 table asks for this lookup; in the other versions the delivery address stays as it was.
void PastelCustomerRecord::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    PastelRecord::LoadFromByteArray(pbytRecordBuffer);
    if (m_version.loadsDeliveryFromBytes)
        delivery().LoadFromID(fullText(first(NumberField)));
}

void PastelCustomerRecord::LoadFromByteArray(ByteArray&& pbytRecordBuffer)
{
    PastelRecord::LoadFromByteArray(std::move(pbytRecordBuffer));
    if (m_version.loadsDeliveryFromBytes)
        delivery().LoadFromID(fullText(first(NumberField)));
}

void PastelCustomerRecord::LoadFromReply(std::shared_ptr<const std::vector<std::uint8_t>> reply, std::size_t at)
{
    PastelRecord::LoadFromReply(std::move(reply), at);
    if (m_version.loadsDeliveryFromBytes)
        delivery().LoadFromID(fullText(first(NumberField)));
}

// Turns the object into a blank customer carrying the company's defaults, in memory only: nothing
// of it reaches the customer file before Save. The defaults come from the parameters in the data
// path, which therefore has to be set beforehand, and they go in last because clearFields would
// wipe them.
void PastelCustomerRecord::NewCustomer()
{
    std::vector<std::size_t> kept{first(Kept638), first(Kept638) + 1, first(Kept638) + 2, first(Kept638) + 3};
    if (m_version.keeps != Keeps::Bytes638)
        kept.push_back(first(Tail1090));
    if (m_version.keeps == Keeps::AndTail1091)
        kept.push_back(first(Tail1091));
    // Copied out before clearFields, which would otherwise wipe them, and put back by the same
    // indexes.
    std::vector<FieldValue> before;
    for (std::size_t f : kept)
        before.push_back(m_fields.at(f));
    clearFields();
    for (std::size_t i = 0; i < kept.size(); ++i)
        m_fields.at(kept[i]) = before[i];
    setText(first(NewFlags), u"NNNNNNNNNNNNN"_s);
    const QDateTime now = QDateTime::currentDateTime();
    setText(first(Stamp), RecordStamp(now));
    // True from Ver09 on; the earlier layouts end at the tail bytes, and asking first() for the
    // member there would go past the list.
    if (m_version.layout().first.size() > CreatedField) {
        const PastelDateBytes today = PastelDateBytesOf(now.date());
        for (std::size_t i = 0; i < today.bytes.size(); ++i)
            setValue(first(CreatedField) + i, today.bytes[i]);
    }
    if (m_version.banking) {
        setText(first(GUIDField), GUIDGenerator().GetNewGUID());
        setValue(first(BankAccRelationField), std::int16_t{1});
    }
    // Drops the address of the customer held before; the next delivery() call makes an empty one,
    // which Save then writes under the new number.
    m_delivery.reset();

    const std::unique_ptr<CustSuppParamRecord> params = m_version.params();
    params->SetDataPath(DataPath());
    params->Load();
    setValue(first(MonthOrDayField), params->MonthOrDay(1));
    setValue(first(PaymentField), params->DefaultPayTerms(1));
    setValue(first(PriceListField), params->DefaultPriceRegime());
    setValue(first(InterestField), params->DefaultInterestAfter());
    setValue(first(CreditField), params->DefaultCreditLimit());
    setValue(first(DiscountField), params->DefaultDiscount());
    setValue(first(SettlementField), params->DefaultTerms(1));
    setValue(first(DocPrintField), params->DefaultDocPrintOrEmail(1));
    setValue(first(StatPrintField), params->DefaultStatementPrintOrEmail(1));
    setValue(first(StatementsField), params->DefaultAgedMessages(1));
    setValue(first(OpenItemField), params->DefaultOpenItem(1));
    // By distance, 0 gives 1, 1 gives 0 and 2 gives 1; otherwise 0 gives 255 and any other value
    // 0. The result goes in directly and not through setExclusive, so its byte can differ from the
    // version's own byte for true; reading accepts both.
    const int incExc = params->DefaultIncExc(1);
    const auto exclusive = static_cast<std::uint8_t>(m_version.exclusiveByDistance ? std::abs(incExc - 1)
                                                                                    : (incExc == 0 ? LowByteOfTrue : 0));
    setValue(first(ExclusiveField), exclusive);
    setValue(first(CategoryField), params->DefaultCategory().toShort());
    setText(first(FreightField), params->Freight(1));
    setText(first(ShipField), params->Ship(1));
}

// Customer and delivery address are written as one: the transaction opens before the first write,
// and an exception from either save leaves before the commit. A transaction that cannot be used is
// refused with nothing written, and a commit that fails raises NotSavedError too.
void PastelCustomerRecord::Save()
{
    RecordTransaction transaction;
    if (!transaction.usable())
        throw NotSavedError(dataFilePath(), transaction.status());
    PastelRecord::Save();
    // An address made for a new customer has no number yet, and a changed number has to reach it
    // too, so it is copied on each save.
    delivery().setNumber(fullText(first(NumberField)));
    delivery().Save();
    if (const std::int16_t ended = transaction.commit(); ended != btr::Success)
        throw NotSavedError(dataFilePath(), ended);
}

#define QB_CUSTOMER_TEXT(Name, Field)                                                                                  \
    QString PastelCustomerRecord::Name() const { return text(first(Field)); }                                          \
    void PastelCustomerRecord::set##Name(const QString& v) { setText(first(Field), v); }
// Type has to match the layout's row: a length of 2 is read as 16 bits, and CreditLimit's 4 as 32.
#define QB_CUSTOMER_VALUE(Name, Field, Type)                                                                           \
    Type PastelCustomerRecord::Name() const { return value<Type>(first(Field)); }                                      \
    void PastelCustomerRecord::set##Name(Type v) { setValue(first(Field), v); }

QB_CUSTOMER_TEXT(Number, NumberField)

QString PastelCustomerRecord::passingNumber() const
{
    return passingText(first(NumberField));
}
QB_CUSTOMER_TEXT(Description, DescriptionField)
QB_CUSTOMER_TEXT(Freight, FreightField)
QB_CUSTOMER_TEXT(Ship, ShipField)
QB_CUSTOMER_VALUE(Category, CategoryField, std::int16_t)
QB_CUSTOMER_VALUE(TaxCode, TaxCodeField, std::int16_t)
QB_CUSTOMER_VALUE(SettlementTerms, SettlementField, std::int16_t)
QB_CUSTOMER_VALUE(PaymentTerms, PaymentField, std::int16_t)
QB_CUSTOMER_VALUE(Discount, DiscountField, std::int16_t)
QB_CUSTOMER_VALUE(CurrencyCode, CurrencyField, std::int16_t)
QB_CUSTOMER_VALUE(PriceList, PriceListField, std::int16_t)
QB_CUSTOMER_VALUE(Statements, StatementsField, std::int16_t)
QB_CUSTOMER_VALUE(StatPrintOrEmail, StatPrintField, std::int16_t)
QB_CUSTOMER_VALUE(DocPrintOrEmail, DocPrintField, std::int16_t)
QB_CUSTOMER_VALUE(CreditLimit, CreditField, std::int32_t)

#undef QB_CUSTOMER_TEXT
#undef QB_CUSTOMER_VALUE

QString PastelCustomerRecord::TaxRefNo() const
{
    return fullText(first(TaxRefNoField));
}

void PastelCustomerRecord::setTaxRefNo(const QString& v)
{
    setText(first(TaxRefNoField), v);
}

QString PastelCustomerRecord::Address(std::int16_t pintIndex) const
{
    return text(element(first(AddressLines), Lines, pintIndex));
}

void PastelCustomerRecord::setAddress(std::int16_t pintIndex, const QString& v)
{
    setText(element(first(AddressLines), Lines, pintIndex), v);
}

QString PastelCustomerRecord::UserField(std::int16_t pintIndex) const
{
    return text(element(first(UserFields), Lines, pintIndex));
}

void PastelCustomerRecord::setUserField(std::int16_t pintIndex, const QString& v)
{
    setText(element(first(UserFields), Lines, pintIndex), v);
}

bool PastelCustomerRecord::versionFlag(int member) const
{
    return value<std::uint8_t>(first(member)) != 0;
}

void PastelCustomerRecord::setVersionFlag(int member, bool v, std::uint8_t trueByte)
{
    setValue(first(member), static_cast<std::uint8_t>(v ? trueByte : 0));
}

#define QB_CUSTOMER_FLAG(Name, Field, TrueByteOf)                                                                      \
    bool PastelCustomerRecord::Name() const { return versionFlag(Field); }                                             \
    void PastelCustomerRecord::set##Name(bool v) { setVersionFlag(Field, v, m_version.TrueByteOf); }

QB_CUSTOMER_FLAG(Blocked, BlockedField, blockedTrue)
QB_CUSTOMER_FLAG(TaxExempt, TaxExemptField, flagTrue)
QB_CUSTOMER_FLAG(MonthOrDay, MonthOrDayField, flagTrue)
QB_CUSTOMER_FLAG(Exclusive, ExclusiveField, exclusiveTrue)

#undef QB_CUSTOMER_FLAG

bool PastelCustomerRecord::OpenItem() const
{
    return m_version.openItemOnlyOne ? value<std::uint8_t>(first(OpenItemField)) == TrueByte : versionFlag(OpenItemField);
}

// Where only 1 reads as true, 1 is also what has to be written: flagTrue of Ver14 is 255, and
// OpenItem would then read back false.
void PastelCustomerRecord::setOpenItem(bool v)
{
    setVersionFlag(OpenItemField, v, m_version.openItemOnlyOne ? TrueByte : m_version.flagTrue);
}

// The contacts live in the delivery address, not in the customer record, so a value set here
// reaches the file through the delivery save inside Save.
#define QB_CONTACT_FORWARD(Name)                                                                                       \
    QString PastelCustomerContactsRecord::Name() const { return contacts().Name(); }                                   \
    void PastelCustomerContactsRecord::set##Name(const QString& v) { contacts().set##Name(v); }

QB_CONTACT_FORWARD(ContactDocs)
QB_CONTACT_FORWARD(EmailDocs)
QB_CONTACT_FORWARD(ContactStmt)
QB_CONTACT_FORWARD(EmailStmt)

#undef QB_CONTACT_FORWARD

DeliveryAddressContactsRecord& PastelCustomerContactsRecord::contacts() const
{
    // The versions of this class make only delivery addresses with the four contacts.
    return static_cast<DeliveryAddressContactsRecord&>(delivery());
}

// These members exist only in layoutVer1216, so this class can be built only on tables that use
// it. The texts come back with their padding.
#define QB_BANK_TEXT(Name, Field)                                                                                      \
    QString PastelCustomerBankRecord::Name() const { return fullText(first(Field)); }                                  \
    void PastelCustomerBankRecord::set##Name(const QString& v) { setText(first(Field), v); }
#define QB_BANK_VALUE(Name, Field, Type)                                                                               \
    Type PastelCustomerBankRecord::Name() const { return value<Type>(first(Field)); }                                  \
    void PastelCustomerBankRecord::set##Name(Type v) { setValue(first(Field), v); }

QB_BANK_TEXT(CustName, CustNameField)
QB_BANK_TEXT(CustSurname, CustSurnameField)
QB_BANK_TEXT(CustID, CustIDField)
QB_BANK_TEXT(BankName, BankNameField)
QB_BANK_TEXT(BankBranch, BankBranchField)
QB_BANK_TEXT(BankAccNumber, BankAccNumberField)
QB_BANK_TEXT(GUID, GUIDField)
QB_BANK_TEXT(ThirdPartyID, ThirdPartyIDField)
QB_BANK_TEXT(Passport, PassportField)
QB_BANK_VALUE(SoleProprietor, SoleProprietorField, std::uint8_t)
QB_BANK_VALUE(BankType, BankTypeField, std::int16_t)
QB_BANK_VALUE(BankAccRelation, BankAccRelationField, std::int16_t)

#undef QB_BANK_TEXT
#undef QB_BANK_VALUE

Currency PastelCustomerRecord::periodSum(int member, std::int16_t periods) const
{
    Currency sum;
    // Each period is converted before it is added, so the sum runs in Currency and not in double;
    // 0 periods give 0.
    for (std::int16_t p = 0; p < periods; ++p)
        sum = sum + Currency::fromDouble(value<double>(first(member) + static_cast<std::size_t>(p)));
    return sum;
}

// Takes all 13 periods of last year and then this year's up to the given one: period 3 adds fields
// 3 to 5 to fields 16 to 28. A period of 0 or less leaves last year's alone, and one above 13
// raises error 9.
Currency PastelCustomerRecord::BalanceForPeriod(std::int16_t pintPeriod) const
{
    if (pintPeriod > Periods)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return periodSum(LastYear, Periods) + periodSum(ThisYear, std::max<std::int16_t>(pintPeriod, 0));
}

// BalancePeriodsOfDate gives the number of periods to count in each year for the date; unlike in
// BalanceForPeriod, last year need not be counted whole.
Currency PastelCustomerRecord::BalancePerPeriod(const DateTime& pdateDate) const
{
    const BalancePeriods n = BalancePeriodsOfDate(DataPath(), pdateDate, Periods);
    return periodSum(LastYear, n.LastYear) + periodSum(ThisYear, n.ThisYear);
}

Currency PastelCustomerRecord::CurrentBalance() const
{
    return BalancePerPeriod(DateTime::fromDate(QDate::currentDate()));
}

// Base class and table have to fit: from Ver12 on the delivery class has the contacts that
// contacts() casts to, and the bank members need layoutVer1216. A table of an earlier version
// under those bases would break the cast.
clsCustomerVer06::clsCustomerVer06() : PastelCustomerRecord(Ver06) {}
clsCustomerVer07::clsCustomerVer07() : PastelCustomerRecord(Ver07) {}
clsCustomerVer08::clsCustomerVer08() : PastelCustomerRecord(Ver08) {}
clsCustomerVer09::clsCustomerVer09() : PastelCustomerRecord(Ver09) {}
clsCustomerVer10::clsCustomerVer10() : PastelCustomerRecord(Ver10) {}
clsCustomerVer12::clsCustomerVer12() : PastelCustomerContactsRecord(Ver12) {}
clsCustomerVer1216::clsCustomerVer1216() : PastelCustomerBankRecord(Ver1216) {}
clsCustomerVer14::clsCustomerVer14() : PastelCustomerBankRecord(Ver14) {}

} // namespace qb::ledgerlink::lib

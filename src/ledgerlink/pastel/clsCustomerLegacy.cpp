#include "ledgerlink/pastel/clsCustomerLegacy.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/clsCustSuppParam.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QDateTime>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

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
    CreatedField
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

#define QB_CUSTOMER_VER06(X) QB_CUSTOMER_HEAD(X) X(0, 1, 1, None)
#define QB_CUSTOMER_VER07(X) QB_CUSTOMER_HEAD(X) X(21, 1, 1, None) X(0, 1, 1, None)
#define QB_CUSTOMER_VER08(X) QB_CUSTOMER_HEAD(X) X(0, 1, 2, None)
#define QB_CUSTOMER_VER09(X) QB_CUSTOMER_HEAD(X) X(0, 1, 2, None) X(21, 1, 4, CreatedField)

QB_RECORD_LAYOUT(layoutVer06, QB_CUSTOMER_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_CUSTOMER_VER07)
QB_RECORD_LAYOUT(layoutVer08, QB_CUSTOMER_VER08)

constexpr std::uint8_t TrueByte = 1;
constexpr std::uint8_t LowByteOfTrue = 255;

template <class Params>
std::unique_ptr<CustSuppParamRecord> makeParams()
{
    return std::make_unique<Params>();
}

} // namespace

QB_RECORD_LAYOUT(DefineCustomerFieldsVer09, QB_CUSTOMER_VER09)

struct LegacyCustomerVersion {
    const RecordLayout& (*layout)();
    std::uint8_t flagTrue;      // Blocked, OpenItem, TaxExempt, MonthOrDay
    std::uint8_t exclusiveTrue; // Exclusive
    bool exclusiveByDistance;   // a new customer's Exclusive is |d - 1|, else 255 when d is 0
    bool loadsDeliveryFromBytes;
    std::unique_ptr<CustSuppParamRecord> (*params)();
};

namespace {

const LegacyCustomerVersion Ver06{layoutVer06, LowByteOfTrue, LowByteOfTrue, false, true,
                                  makeParams<clsCustSuppParamVer06>};
const LegacyCustomerVersion Ver07{layoutVer07, LowByteOfTrue, LowByteOfTrue, false, false,
                                  makeParams<clsCustSuppParamVer07>};
const LegacyCustomerVersion Ver08{layoutVer08, LowByteOfTrue, TrueByte, true, false, makeParams<clsCustSuppParamVer08>};
const LegacyCustomerVersion Ver09{DefineCustomerFieldsVer09, TrueByte, TrueByte, true, false,
                                  makeParams<clsCustSuppParamVer09>};

} // namespace

LegacyCustomerRecord::LegacyCustomerRecord(const LegacyCustomerVersion& version)
    : PastelRecord(u"accmasd.dat"_s, 0, 1), m_version(version), m_delivery(std::make_unique<clsDeliveryAddresses>())
{
    setZeroedTable(version.layout().table);
}

std::size_t LegacyCustomerRecord::first(int member) const
{
    return m_version.layout().first.at(static_cast<std::size_t>(member));
}

std::int16_t LegacyCustomerRecord::SetDataPath(const QString& pstrDataPath)
{
    PastelRecord::SetDataPath(pstrDataPath);
    m_delivery->SetDataPath(pstrDataPath);
    return 0;
}

void LegacyCustomerRecord::LoadFromID(const QString& pstrCustCode)
{
    loadByKey(pstrCustCode.leftJustified(CodeWidth, u' ', true));
    m_delivery->LoadFromID(pstrCustCode);
}

void LegacyCustomerRecord::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    PastelRecord::LoadFromByteArray(pbytRecordBuffer);
    if (m_version.loadsDeliveryFromBytes)
        m_delivery->LoadFromID(fullText(first(NumberField)));
}

void LegacyCustomerRecord::NewCustomer()
{
    std::uint8_t kept[4];
    for (std::size_t i = 0; i < 4; ++i)
        kept[i] = value<std::uint8_t>(first(Kept638) + i);
    clearFields();
    for (std::size_t i = 0; i < 4; ++i)
        setValue(first(Kept638) + i, kept[i]);
    setText(first(NewFlags), u"NNNNNNNNNNNNN"_s);
    const QDateTime now = QDateTime::currentDateTime();
    setText(first(Stamp), RecordStamp(now));
    if (m_version.layout().first.size() > CreatedField) {
        const PastelDateBytes today = PastelDateBytesOf(now.date());
        for (std::size_t i = 0; i < today.bytes.size(); ++i)
            setValue(first(CreatedField) + i, today.bytes[i]);
    }
    m_delivery = std::make_unique<clsDeliveryAddresses>();
    m_delivery->SetDataPath(DataPath());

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
    const int incExc = params->DefaultIncExc(1);
    const auto exclusive = static_cast<std::uint8_t>(m_version.exclusiveByDistance ? std::abs(incExc - 1)
                                                                                    : (incExc == 0 ? LowByteOfTrue : 0));
    setValue(first(ExclusiveField), exclusive);
    setValue(first(CategoryField), params->DefaultCategory().toShort());
    setText(first(FreightField), params->Freight(1));
    setText(first(ShipField), params->Ship(1));
}

void LegacyCustomerRecord::Save()
{
    RecordTransaction transaction;
    if (!transaction.usable())
        throw NotSavedError(dataFilePath(), transaction.status());
    PastelRecord::Save();
    m_delivery->setNumber(fullText(first(NumberField)));
    m_delivery->Save();
    if (const std::int16_t ended = transaction.commit(); ended != btr::Success)
        throw NotSavedError(dataFilePath(), ended);
}

#define QB_CUSTOMER_TEXT(Name, Field)                                                                                  \
    QString LegacyCustomerRecord::Name() const { return text(first(Field)); }                                          \
    void LegacyCustomerRecord::set##Name(const QString& v) { setText(first(Field), v); }
#define QB_CUSTOMER_VALUE(Name, Field, Type)                                                                           \
    Type LegacyCustomerRecord::Name() const { return value<Type>(first(Field)); }                                      \
    void LegacyCustomerRecord::set##Name(Type v) { setValue(first(Field), v); }

QB_CUSTOMER_TEXT(Number, NumberField)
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

QString LegacyCustomerRecord::TaxRefNo() const
{
    return fullText(first(TaxRefNoField));
}

void LegacyCustomerRecord::setTaxRefNo(const QString& v)
{
    setText(first(TaxRefNoField), v);
}

QString LegacyCustomerRecord::Address(std::int16_t pintIndex) const
{
    return text(element(first(AddressLines), Lines, pintIndex));
}

void LegacyCustomerRecord::setAddress(std::int16_t pintIndex, const QString& v)
{
    setText(element(first(AddressLines), Lines, pintIndex), v);
}

QString LegacyCustomerRecord::UserField(std::int16_t pintIndex) const
{
    return text(element(first(UserFields), Lines, pintIndex));
}

void LegacyCustomerRecord::setUserField(std::int16_t pintIndex, const QString& v)
{
    setText(element(first(UserFields), Lines, pintIndex), v);
}

bool LegacyCustomerRecord::versionFlag(int member) const
{
    return value<std::uint8_t>(first(member)) != 0;
}

void LegacyCustomerRecord::setVersionFlag(int member, bool v, std::uint8_t trueByte)
{
    setValue(first(member), static_cast<std::uint8_t>(v ? trueByte : 0));
}

#define QB_CUSTOMER_FLAG(Name, Field, TrueByteOf)                                                                      \
    bool LegacyCustomerRecord::Name() const { return versionFlag(Field); }                                             \
    void LegacyCustomerRecord::set##Name(bool v) { setVersionFlag(Field, v, m_version.TrueByteOf); }

QB_CUSTOMER_FLAG(Blocked, BlockedField, flagTrue)
QB_CUSTOMER_FLAG(OpenItem, OpenItemField, flagTrue)
QB_CUSTOMER_FLAG(TaxExempt, TaxExemptField, flagTrue)
QB_CUSTOMER_FLAG(MonthOrDay, MonthOrDayField, flagTrue)
QB_CUSTOMER_FLAG(Exclusive, ExclusiveField, exclusiveTrue)

#undef QB_CUSTOMER_FLAG

Currency LegacyCustomerRecord::periodSum(int member, std::int16_t periods) const
{
    Currency sum;
    for (std::int16_t p = 0; p < periods; ++p)
        sum = sum + Currency::fromDouble(value<double>(first(member) + static_cast<std::size_t>(p)));
    return sum;
}

Currency LegacyCustomerRecord::BalanceForPeriod(std::int16_t pintPeriod) const
{
    if (pintPeriod > Periods)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return periodSum(LastYear, Periods) + periodSum(ThisYear, std::max<std::int16_t>(pintPeriod, 0));
}

Currency LegacyCustomerRecord::BalancePerPeriod(const DateTime& pdateDate) const
{
    std::int16_t current = PeriodOfDate(DataPath(), pdateDate);
    std::int16_t last = LastYearPeriodOfDate(DataPath(), pdateDate);
    if (current == 0 && last == 0)
        current = last = Periods;
    else if (current > 0 && last == 0)
        last = Periods;
    return periodSum(LastYear, last) + periodSum(ThisYear, current);
}

Currency LegacyCustomerRecord::CurrentBalance() const
{
    return BalancePerPeriod(DateTime::fromDate(QDate::currentDate()));
}

clsCustomerVer06::clsCustomerVer06() : LegacyCustomerRecord(Ver06) {}
clsCustomerVer07::clsCustomerVer07() : LegacyCustomerRecord(Ver07) {}
clsCustomerVer08::clsCustomerVer08() : LegacyCustomerRecord(Ver08) {}
clsCustomerVer09::clsCustomerVer09() : LegacyCustomerRecord(Ver09) {}

} // namespace qb::ledgerlink::lib

/*
 * Reads, starts and edits supplier accounts through one shared class, with the differences between
 * company versions held as data. Each version's field list is built into a layout, and a constant
 * per version pairs it with its parameter record and two switches. Accessors name a member,
 * first() turns that into the field's index in the layout in use, and the base class reads or
 * writes the value there. Defaults from the folder's parameter record are laid over the fields
 * when a folder is set or a new supplier is started, so a folder is set before a record is loaded.
 */
#include "ledgerlink/pastel/PastelSuppliers.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/GUIDGenerator.h"
#include "ledgerlink/pastel/clsCustSuppParam.h"

#include <QDateTime>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Names for the fields the code reaches, used to index a layout's list of first fields. The order
// carries meaning: a member that some layouts lack must stand after all the members those layouts
// have, because has() decides by the list's size alone. That is why CategoryField comes after
// CreatedField here although it is the first field on disk: Ver09 has the date but no category.
// None marks fields that only hold their place and width.
enum Member {
    None,
    NumberField,
    DescriptionField,
    ThisYear,
    LastYear,
    AddressLines,
    TaxCodeField,
    SettlementField,
    PaymentField,
    Kept634,
    BlockedField,
    OpenItemField,
    TaxExemptField,
    MonthOrDayField,
    ExclusiveField,
    CurrencyField,
    CreditField,
    ContactField,
    TelephoneField,
    CellPhoneField,
    FaxField,
    DeliveryLines,
    UserFields,
    StatementsField,
    EmailField,
    StatPrintField,
    DocPrintField,
    FreightField,
    ShipField,
    Stamp,
    CreatedField,
    CategoryField,
    SoleProprietorField,
    SupNameField,
    SupSurnameField,
    SupIDField,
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
// The length of each block of amounts in the layouts; the two must change together.
constexpr std::int16_t Periods = 13;
// Equals the width of NumberField, so that a padded code matches the whole key.
constexpr int CodeWidth = 6;
// Tells the parameter record which side's defaults to return.
constexpr std::int16_t SupplierSide = 2;

// The record from the code to the time stamp. A and B are the types of the first three and of
// the fourth block of amounts, F that of the blocked, open-item and month-or-day flags, E that of
// the exclusive flag: the types that differ between the versions.
#define QB_SUPPLIER_BODY(X, A, B, F, E)                                                                                \
    X(0, 6, 1, NumberField) X(0, 40, 1, DescriptionField) X(A, 8, 13, ThisYear) X(A, 8, 13, LastYear)                  \
    X(A, 8, 13, None) X(B, 8, 13, None) X(0, 30, 5, AddressLines) X(1, 2, 1, TaxCodeField) X(0, 16, 1, None)            \
    X(1, 2, 1, SettlementField) X(1, 2, 1, PaymentField) X(2, 4, 1, Kept634) X(6, 8, 1, None)                          \
    X(F, 1, 1, BlockedField) X(F, 1, 1, OpenItemField) X(7, 1, 1, TaxExemptField) X(F, 1, 1, MonthOrDayField)          \
    X(E, 1, 1, ExclusiveField) X(0, 3, 1, None) X(1, 2, 1, CurrencyField) X(1, 4, 1, CreditField)                      \
    X(0, 16, 1, ContactField) X(0, 16, 1, TelephoneField) X(0, 16, 1, CellPhoneField) X(0, 16, 1, FaxField)            \
    X(0, 30, 5, DeliveryLines) X(6, 8, 13, None) X(6, 8, 13, None) X(0, 16, 5, UserFields) X(6, 8, 5, None)            \
    X(1, 2, 1, StatementsField) X(0, 50, 1, EmailField) X(1, 2, 1, StatPrintField) X(1, 2, 1, DocPrintField)           \
    X(0, 10, 1, FreightField) X(0, 16, 1, ShipField) X(0, 8, 1, None) X(0, 1, 1, None) X(0, 7, 1, None)                \
    X(0, 19, 1, Stamp)

// The body's widths add up to 1319 bytes, so these first three layouts are 1333 bytes long with
// the closing text. They differ only in the types of amounts and flags, never in where a field
// lies.
#define QB_SUPPLIER_VER06(X) QB_SUPPLIER_BODY(X, 6, 6, 7, 7) X(0, 14, 1, None)
#define QB_SUPPLIER_VER07(X) QB_SUPPLIER_BODY(X, 2, 2, 7, 7) X(0, 14, 1, None)
#define QB_SUPPLIER_VER08(X) QB_SUPPLIER_BODY(X, 2, 6, 0, 0) X(0, 14, 1, None)
// The date's four bytes start at 1333 and end the record at 1337. With the category, 2 + 1319 + 12
// gives 1333 again. Here the exclusive flag is still a text while the other version-dependent
// flags are bytes.
#define QB_SUPPLIER_VER09(X) QB_SUPPLIER_BODY(X, 2, 2, 21, 0) X(0, 14, 1, None) X(21, 1, 4, CreatedField)
// A category number in front; the last text two characters shorter, so the date keeps its place.
#define QB_SUPPLIER_VER10(X)                                                                                           \
    X(1, 2, 1, CategoryField) QB_SUPPLIER_BODY(X, 2, 2, 21, 21) X(0, 12, 1, None) X(21, 1, 4, CreatedField)
// Adds 277 bytes after the date: 1337 + 277 = 1614. New fields belong at the end, since anything
// put in front would shift the fields that follow.
#define QB_SUPPLIER_VER1216(X)                                                                                         \
    QB_SUPPLIER_VER10(X) X(21, 1, 1, SoleProprietorField) X(0, 50, 1, SupNameField) X(0, 50, 1, SupSurnameField)       \
    X(0, 20, 1, SupIDField) X(0, 50, 1, BankNameField) X(1, 2, 1, BankTypeField) X(0, 10, 1, BankBranchField)          \
    X(0, 20, 1, BankAccNumberField) X(0, 32, 1, GUIDField) X(1, 2, 1, BankAccRelationField)                            \
    X(0, 20, 1, ThirdPartyIDField) X(0, 20, 1, PassportField)

// Each name becomes a function that returns its layout; the version constants below hold these
// functions by address.
QB_RECORD_LAYOUT(layoutVer06, QB_SUPPLIER_VER06)
QB_RECORD_LAYOUT(layoutVer07, QB_SUPPLIER_VER07)
QB_RECORD_LAYOUT(layoutVer08, QB_SUPPLIER_VER08)
QB_RECORD_LAYOUT(layoutVer09, QB_SUPPLIER_VER09)
QB_RECORD_LAYOUT(layoutVer10, QB_SUPPLIER_VER10)
QB_RECORD_LAYOUT(layoutVer1216, QB_SUPPLIER_VER1216)

template <class T>
std::unique_ptr<CustSuppParamRecord> make()
{
    return std::make_unique<T>();
}

// The character code of a one-character flag.
std::uint8_t charFlag(const QString& v)
{
    // Gives the character's code, not the digit it shows: the character of code 1 gives 1, while
    // the digit "1" gives 49. An empty text counts as 0.
    return v.isEmpty() ? 0 : static_cast<std::uint8_t>(v.at(0).unicode());
}

} // namespace

// What sets one company version apart. It stands outside the unnamed namespace because the header
// declares it by name, and records keep a reference to it, so an instance must outlive every
// record made from it.
struct PastelSupplierVersion {
    const RecordLayout& (*layout)();
    // When false, the credit limit is left as it stands while the other defaults are applied.
    bool takesCreditLimit;
    bool banking; // a new record gets an identifier and relation 1
    std::unique_ptr<CustSuppParamRecord> (*params)();
};

namespace {

const PastelSupplierVersion Ver06{layoutVer06, true, false, make<clsCustSuppParamVer06>};
const PastelSupplierVersion Ver07{layoutVer07, true, false, make<clsCustSuppParamVer07>};
const PastelSupplierVersion Ver08{layoutVer08, false, false, make<clsCustSuppParamVer08>};
const PastelSupplierVersion Ver09{layoutVer09, false, false, make<clsCustSuppParamVer09>};
const PastelSupplierVersion Ver10{layoutVer10, true, false, make<clsCustSuppParamVer10>};
// Shares the parameter record of Ver10, so the category lookup in applyDefaults() works for both.
const PastelSupplierVersion Ver1216{layoutVer1216, true, true, make<clsCustSuppParamVer10>};

} // namespace

// The key field is taken from the parameter and not through first(), because m_version is not yet
// set while the base class is being built. It has to be looked up by layout: with a category in
// front, the code is no longer the first field.
PastelSupplierRecord::PastelSupplierRecord(const PastelSupplierVersion& version)
    : PastelRecord(u"accmasc.dat"_s, 0, version.layout().first.at(NumberField)), m_version(version)
{
    setZeroedTable(version.layout());
}

// Gives the index of the member's first element; the later elements of a repeated member follow it
// one by one. Ask has() first for a member that some layouts lack.
std::size_t PastelSupplierRecord::first(int member) const
{
    return m_version.layout().first.at(static_cast<std::size_t>(member));
}

// For example, a list that ends at Stamp (29) has 30 entries, so CreatedField (30) is absent.
bool PastelSupplierRecord::has(int member) const
{
    // The members absent from a layout come after all of its own.
    return m_version.layout().first.size() > static_cast<std::size_t>(member);
}

// The folder is stored first because applyDefaults() reads the parameters from it. Calling this
// after a load overwrites the loaded terms, flags, freight and other defaulted fields.
std::int16_t PastelSupplierRecord::SetDataPath(const QString& pstrDataPath)
{
    PastelRecord::SetDataPath(pstrDataPath);
    applyDefaults();
    return 0;
}

// Pads or cuts the code to the key's width: "AB1" becomes "AB1" and three blanks, and "ABCDEFGH"
// looks for "ABCDEF". The outcome of the search is not passed on, so the fields are the caller's
// only sign of a miss.
void PastelSupplierRecord::LoadFromID(const QString& pstrSupplierCode)
{
    loadByKey(pstrSupplierCode.leftJustified(CodeWidth, u' ', true));
}

// Changes the fields only; nothing reaches the data file until Save(). The number is left blank
// for the caller to fill in.
void PastelSupplierRecord::NewSupplier()
{
    // Made first: a generator that cannot be made leaves the fields as they were.
    std::unique_ptr<GUIDGenerator> generator;
    if (m_version.banking)
        generator = std::make_unique<GUIDGenerator>();
    // Copied by value, since clearFields() empties the field itself. The widths before it add up
    // to 634, or 636 where a category stands in front.
    const FieldValue kept = m_fields.at(first(Kept634));
    clearFields();
    m_fields.at(first(Kept634)) = kept;
    // Read once, so that the stamp and the creation date cannot fall on different days around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    setText(first(Stamp), RecordStamp(now));
    if (has(CreatedField)) {
        // The date is stored as four one-byte fields, byte i going to the i-th of them.
        const PastelDateBytes today = PastelDateBytesOf(now.date());
        for (std::size_t i = 0; i < today.bytes.size(); ++i)
            setValue(first(CreatedField) + i, today.bytes[i]);
    }
    if (generator) {
        setText(first(GUIDField), generator->GetNewGUID());
        // The type is spelled out because value() returns 0 when the held type is not the one
        // asked for: a plain 1 would be held as 32 bits, and BankAccRelation() asks for 16.
        setValue(first(BankAccRelationField), std::int16_t{1});
    }
    // Must follow clearFields(), which would wipe the defaults.
    applyDefaults();
}

// Reads the parameter record anew on each call and overwrites the fields below whatever they hold;
// the others are untouched.
void PastelSupplierRecord::applyDefaults()
{
    const std::unique_ptr<CustSuppParamRecord> params = m_version.params();
    params->SetDataPath(DataPath());
    params->Load();
    if (has(CategoryField)) {
        // The category default is a text that only the later parameter record offers. " 12 " gives
        // 12, while an empty text, a word or a number too large for 16 bits, such as 40000, gives
        // 0.
        const auto* later = dynamic_cast<const clsCustSuppParamVer10*>(params.get());
        bool ok = false;
        const std::int16_t category = later ? later->DefaultSupplierCategory().trimmed().toShort(&ok) : 0;
        setValue(first(CategoryField), ok ? category : std::int16_t{0});
    }
    setDefaultFlag(MonthOrDayField, params->MonthOrDay(SupplierSide));
    // setValue() stores the type that the parameter method returns, which must be the type the
    // matching accessor asks for.
    setValue(first(PaymentField), params->DefaultPayTerms(SupplierSide));
    if (m_version.takesCreditLimit)
        setValue(first(CreditField), params->DefaultCreditLimit());
    setValue(first(SettlementField), params->DefaultTerms(SupplierSide));
    setValue(first(DocPrintField), params->DefaultDocPrintOrEmail(SupplierSide));
    setValue(first(StatPrintField), params->DefaultStatementPrintOrEmail(SupplierSide));
    setValue(first(StatementsField), params->DefaultAgedMessages(SupplierSide));
    setDefaultFlag(OpenItemField, params->DefaultOpenItem(SupplierSide));
    setDefaultFlag(ExclusiveField, params->DefaultIncExc(SupplierSide));
    setText(first(FreightField), params->Freight(SupplierSide));
    setText(first(ShipField), params->Ship(SupplierSide));
}

// The byte as the parameter record holds it, in the field's own form.
void PastelSupplierRecord::setDefaultFlag(int member, std::uint8_t stored)
{
    const std::size_t field = first(member);
    // The layout's type decides the form: a stored 1 becomes the character of code 1, true, or the
    // byte 1. A stored 2 becomes true in a boolean field, but as a character it later reads as
    // false, because versionFlag() accepts only code 1.
    switch (table().at(field).type) {
    case 0:
        m_fields.at(field) = QString(QChar(stored));
        break;
    case 7:
        m_fields.at(field) = stored != 0;
        break;
    default:
        m_fields.at(field) = stored;
    }
}

// In a text field only the character of code 1 means true; a blank, an empty text or a "Y" reads
// as false.
bool PastelSupplierRecord::versionFlag(int member) const
{
    const std::size_t field = first(member);
    if (table().at(field).type == 0)
        return charFlag(value<QString>(field)) == 1;
    return flag(field);
}

// Writes the characters of code 1 and 0, not the digits, so that versionFlag() reads back what was
// set.
void PastelSupplierRecord::setVersionFlag(int member, bool v)
{
    const std::size_t field = first(member);
    if (table().at(field).type == 0)
        m_fields.at(field) = QString(QChar(v ? 1 : 0));
    else
        setFlag(field, v);
}

#define QB_SUPPLIER_TEXT(Name, Field)                                                                                  \
    QString PastelSupplierRecord::Name() const { return text(first(Field)); }                                          \
    void PastelSupplierRecord::set##Name(const QString& v) { setText(first(Field), v); }
// Type must be the one the field holds, or the getter returns 0.
#define QB_SUPPLIER_VALUE(Name, Field, Type)                                                                           \
    Type PastelSupplierRecord::Name() const { return value<Type>(first(Field)); }                                      \
    void PastelSupplierRecord::set##Name(Type v) { setValue(first(Field), v); }
// Index 1 is the member's first field and 5 its last, first + 4; 0 and 6 raise error 9.
#define QB_SUPPLIER_LINES(Name, Field)                                                                                 \
    QString PastelSupplierRecord::Name(std::int16_t pintIndex) const                                                   \
    {                                                                                                                  \
        return text(element(first(Field), Lines, pintIndex));                                                          \
    }                                                                                                                  \
    void PastelSupplierRecord::set##Name(std::int16_t pintIndex, const QString& v)                                     \
    {                                                                                                                  \
        setText(element(first(Field), Lines, pintIndex), v);                                                           \
    }
// Passes the member itself, not a field index, since versionFlag() and setVersionFlag() call
// first() on their own.
#define QB_SUPPLIER_FLAG(Name, Field)                                                                                  \
    bool PastelSupplierRecord::Name() const { return versionFlag(Field); }                                             \
    void PastelSupplierRecord::set##Name(bool v) { setVersionFlag(Field, v); }

// Number is also the key a save looks for: after setNumber(), Save() rewrites the record of the
// new code or inserts one, and does not rename the old record.
QB_SUPPLIER_TEXT(Number, NumberField)
QB_SUPPLIER_TEXT(Description, DescriptionField)
QB_SUPPLIER_TEXT(Telephone, TelephoneField)
QB_SUPPLIER_TEXT(Fax, FaxField)
QB_SUPPLIER_TEXT(Contact, ContactField)
QB_SUPPLIER_TEXT(CellPhone, CellPhoneField)
QB_SUPPLIER_TEXT(Email, EmailField)
QB_SUPPLIER_TEXT(Freight, FreightField)
QB_SUPPLIER_TEXT(Ship, ShipField)
QB_SUPPLIER_LINES(Address, AddressLines)
QB_SUPPLIER_LINES(DeliveryAddress, DeliveryLines)
QB_SUPPLIER_LINES(UserField, UserFields)
QB_SUPPLIER_VALUE(SettlementTerms, SettlementField, std::int16_t)
QB_SUPPLIER_VALUE(Statements, StatementsField, std::int16_t)
QB_SUPPLIER_VALUE(CurrencyCode, CurrencyField, std::int16_t)
QB_SUPPLIER_VALUE(PaymentTerms, PaymentField, std::int16_t)
QB_SUPPLIER_VALUE(CreditLimit, CreditField, std::int32_t)
QB_SUPPLIER_VALUE(StatPrintOrEmail, StatPrintField, std::int16_t)
QB_SUPPLIER_VALUE(DocPrintOrEmail, DocPrintField, std::int16_t)
QB_SUPPLIER_VALUE(TaxCode, TaxCodeField, std::int16_t)
QB_SUPPLIER_FLAG(TaxExempt, TaxExemptField)
QB_SUPPLIER_FLAG(Blocked, BlockedField)
QB_SUPPLIER_FLAG(Exclusive, ExclusiveField)
QB_SUPPLIER_FLAG(OpenItem, OpenItemField)
QB_SUPPLIER_FLAG(MonthOrDay, MonthOrDayField)

#undef QB_SUPPLIER_TEXT
#undef QB_SUPPLIER_VALUE
#undef QB_SUPPLIER_LINES
#undef QB_SUPPLIER_FLAG

Currency PastelSupplierRecord::periodSum(int member, std::int16_t periods) const
{
    // The amounts are doubles or Currency depending on the layout, and each double is converted
    // before it is added. The count must not exceed 13: element 13 of ThisYear is already the
    // first of LastYear.
    Currency sum;
    for (std::int16_t p = 0; p < periods; ++p) {
        const FieldValue& v = m_fields.at(first(member) + static_cast<std::size_t>(p));
        if (const auto* d = std::get_if<double>(&v))
            sum = sum + Currency::fromDouble(*d);
        else if (const auto* c = std::get_if<Currency>(&v))
            sum = sum + *c;
    }
    return sum;
}

// The folder must be set, as the periods of the date are worked out from it. With counts of 13 for
// last year and 3 for this year, the sum takes all of last year's block and the first three
// amounts of this year's.
Currency PastelSupplierRecord::BalancePerPeriod(const DateTime& pdateDate) const
{
    const BalancePeriods n = BalancePeriodsOfDate(DataPath(), pdateDate, Periods);
    return periodSum(LastYear, n.LastYear) + periodSum(ThisYear, n.ThisYear);
}

// Follows the computer's clock, so the same record can give another balance on another day.
Currency PastelSupplierRecord::CurrentBalance() const
{
    return BalancePerPeriod(DateTime::fromDate(QDate::currentDate()));
}

clsSupplierVer06::clsSupplierVer06() : PastelSupplierRecord(Ver06) {}
clsSupplierVer07::clsSupplierVer07() : PastelSupplierRecord(Ver07) {}
clsSupplierVer08::clsSupplierVer08() : PastelSupplierRecord(Ver08) {}
clsSupplierVer09::clsSupplierVer09() : PastelSupplierRecord(Ver09) {}
clsSupplierVer10::clsSupplierVer10() : PastelSupplierRecord(Ver10) {}
clsSupplierVer1216::clsSupplierVer1216() : PastelSupplierRecord(Ver1216) {}

// These getters use fullText(), unlike the trimmed ones above, so a caller comparing with a bare
// text has to trim first. No has() check is needed, because this class is always built on the
// layout that holds these members.
#define QB_BANK_TEXT(Name, Field)                                                                                      \
    QString clsSupplierVer1216::Name() const { return fullText(first(Field)); }                                        \
    void clsSupplierVer1216::set##Name(const QString& v) { setText(first(Field), v); }
#define QB_BANK_VALUE(Name, Field, Type)                                                                               \
    Type clsSupplierVer1216::Name() const { return value<Type>(first(Field)); }                                        \
    void clsSupplierVer1216::set##Name(Type v) { setValue(first(Field), v); }

QB_BANK_TEXT(SupName, SupNameField)
QB_BANK_TEXT(SupSurname, SupSurnameField)
QB_BANK_TEXT(SupID, SupIDField)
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

} // namespace qb::ledgerlink::lib

#include "core/clsParameters.h"

#include "core/BranchDetails.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { Parameters().reset(); });

QString fixedWidth(const QString& text, qsizetype width)
{
    return text.left(width).leftJustified(width, u' ');
}

template <std::size_t N>
void checkIndex(const std::array<QString, N>&, std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsParameters"_s);
}

std::int32_t toLong(const Variant& v) { return v.toInt32(); }

std::uint8_t toByte(const Variant& v)
{
    const std::int32_t n = v.toInt32();
    if (n < 0 || n > 255)
        throw Error::overflow(u"clsParameters"_s);
    return static_cast<std::uint8_t>(n);
}

// Reading one column into a member of each kind; a null gives the kind's typed default.
void readInto(QString& member, const Variant& v) { member = NzTyped(v, u"STRING"_s).toString(); }
void readFixed(QString& member, const Variant& v, int width) { member = fixedWidth(NzTyped(v, u"STRING"_s).toString(), width); }
void readInto(std::uint8_t& member, const Variant& v) { member = toByte(NzTyped(v, u"INTEGER"_s)); }
void readInto(std::int16_t& member, const Variant& v) { member = NzTyped(v, u"INTEGER"_s).toInt16(); }
void readInto(std::int32_t& member, const Variant& v) { member = toLong(NzTyped(v, u"LONG"_s)); }
void readInto(Currency& member, const Variant& v) { member = NzTyped(v, u"CURRENCY"_s).toCurrency(); }
void readInto(bool& member, const Variant& v) { member = NzTyped(v, u"BOOLEAN"_s).toBool(); }
void readInto(DateTime& member, const Variant& v) { member = NzTyped(v, u"DATE"_s).toDate(); }

// The value forms of the two statements.
QString sqlValue(const QString& text) { return SqlString(text); }
QString sqlValue(bool value) { return SqlBoolean(value); }
QString sqlValue(std::uint8_t value) { return QString::number(value); }
QString sqlValue(std::int16_t value) { return QString::number(value); }
QString sqlValue(std::int32_t value) { return QString::number(value); }
QString sqlValue(Currency value) { return SqlNumber(value); }
QString timeValue(const DateTime& value) { return u"#"_s + TimeText(value) + u"#"_s; }
QString dateValue(const DateTime& value) { return SqlDate(value); }

// Members whose columns the load leaves alone or reads by a rule of their own.
bool loadedByRule(std::string_view name)
{
    return name == "CustInterfaceMode" || name == "SuppInterfaceMode" || name == "TaxPercentage" ||
           name == "ChargesUpdateMethod";
}

std::int32_t dateMethod(std::int32_t value) { return value >= 0 && value <= 2 ? value : 0; }

} // namespace

std::shared_ptr<clsParameters>& Parameters()
{
    static std::shared_ptr<clsParameters> instance;
    return instance;
}

bool SyncSlaveOn()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return p && p->SyncSlave();
}

bool SyncMasterOn()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return p && p->SyncMaster();
}

clsParameters::clsParameters()
{
    m_Version = fixedWidth({}, 10);
    m_NextCustInvNum = fixedWidth({}, 10);
    m_NextCNNum = fixedWidth({}, 10);
    m_NextSuppInvNum = fixedWidth({}, 8);
    m_OdometerUnit = fixedWidth({}, 4);
    LoadParameters();
}

clsParameters::~clsParameters() = default;

void clsParameters::Refresh() { LoadParameters(); }

void clsParameters::RefreshServiceCharge()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ServiceCharge, ServiceChargeCode, TaxOnServiceCharge FROM Parameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        readInto(m_ServiceChargePerc, rs->value(u"ServiceCharge"_s));
        readInto(m_ServiceChargeCode, rs->value(u"ServiceChargeCode"_s));
        readInto(m_TaxOnServiceCharge, rs->value(u"TaxOnServiceCharge"_s));
    }
    rs->close();
}

void clsParameters::LoadParameters()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Parameter"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return;
    }
    const auto column = [&rs](const QString& name) { return rs->value(name); };
    const auto caption = [&](const QString& name, int number, const QString& fallback) {
        const QString text = NzTyped(column(name + QString::number(number)), u"STRING"_s).toString();
        return text.isEmpty() ? fallback : text;
    };

    for (int i = 0; i < 5; ++i) {
        const QString fallback = u"User Defined Field "_s + QString::number(i + 1);
        m_udfDesc[i] = caption(u"UDFDesc"_s, i + 1, fallback);
        m_itemUdfDesc[i] = caption(u"ItemUDFDesc"_s, i + 1, fallback);
        m_ratesUdfDesc[i] = caption(u"RatesUDFDesc"_s, i + 1, fallback);
        m_supplierUdfDesc[i] = caption(u"SupplierUDFDesc"_s, i + 1, fallback);
    }
    const QString itemWord = Captions() ? Captions()->ItemCaption() : QString();
    for (int i = 0; i < 2; ++i)
        m_itemUdfReminderDesc[i] = caption(u"ItemUDFReminderDesc"_s, i + 1,
                                           itemWord + u" User Defined Reminder "_s + QString::number(i + 1));
    for (int i = 0; i < 5; ++i)
        readInto(m_address[i], column(u"Address"_s + QString::number(i + 1)));

#define QB_PARAMETER_READ_Text(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_TrimmedText(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Fixed4(name, c) readFixed(m_##name, column(c), 4);
#define QB_PARAMETER_READ_Fixed8(name, c) readFixed(m_##name, column(c), 8);
#define QB_PARAMETER_READ_Fixed10(name, c) readFixed(m_##name, column(c), 10);
#define QB_PARAMETER_READ_Byte(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Integer(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Long(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Currency(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Boolean(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Date(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_READ_Time(name, c) readInto(m_##name, column(c));
#define QB_PARAMETER_LOAD(kind, name, columnName, statement) \
    if (!loadedByRule(#name)) {                              \
        QB_PARAMETER_READ_##kind(name, QString::fromLatin1(columnName))   \
    }
    QB_PARAMETER_COLUMNS(QB_PARAMETER_LOAD)
#undef QB_PARAMETER_LOAD
    readInto(m_pasTaxCode, column(u"PasTaxCode"_s));
    readInto(m_contractUseOwnLetterHead, column(u"ContractUseOwnLetterHead"_s));

    if (m_ExchangeToPound == Currency())
        m_ExchangeToPound = Currency::fromInt(1);
    m_CustInvDate = dateMethod(m_CustInvDate);
    m_SuppInvDate = dateMethod(m_SuppInvDate);
    m_CommissionInvoiceDate = dateMethod(m_CommissionInvoiceDate);
    m_CustInterfaceMode = true;
    m_SuppInterfaceMode = true;
    m_TaxPercentage = Currency();
    std::int32_t chargesUpdateMethod = 0;
    readInto(chargesUpdateMethod, column(u"ChargesUpdateMethod"_s));
    m_ChargesUpdateMethod = chargesUpdateMethod == 255 ? m_CustInvDate : chargesUpdateMethod;
    rs->close();
}

void clsParameters::EnsureParameterRow()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CompanyName FROM Parameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->update();
    }
    rs->close();
}

void clsParameters::Save()
{
    EnsureParameterRow();

    QStringList first;
    QStringList second;
    const auto add = [&](int statement, const char* columnName, const QString& value) {
        (statement == 1 ? first : second) << QString::fromLatin1(columnName) + u" = "_s + value;
    };
    for (int i = 0; i < 5; ++i)
        first << u"Address"_s + QString::number(i + 1) + u" = "_s + sqlValue(m_address[i]);
    const auto addCaptions = [&first](const char* prefix, const auto& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            first << QString::fromLatin1(prefix) + QString::number(i + 1) + u" = "_s + sqlValue(entries[i]);
    };
    addCaptions("UDFDesc", m_udfDesc);
    addCaptions("ItemUDFDesc", m_itemUdfDesc);
    addCaptions("RatesUDFDesc", m_ratesUdfDesc);
    addCaptions("SupplierUDFDesc", m_supplierUdfDesc);
    addCaptions("ItemUDFReminderDesc", m_itemUdfReminderDesc);
    first << u"PasTaxCode = "_s + sqlValue(m_pasTaxCode);
    first << u"ContractUseOwnLetterHead = "_s + sqlValue(m_contractUseOwnLetterHead);

#define QB_PARAMETER_SAVE_Text(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_TrimmedText(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Fixed4(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Fixed8(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Fixed10(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Byte(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Integer(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Long(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Currency(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Boolean(name) sqlValue(m_##name)
#define QB_PARAMETER_SAVE_Date(name) dateValue(m_##name)
#define QB_PARAMETER_SAVE_Time(name) timeValue(m_##name)
#define QB_PARAMETER_SAVE(kind, name, columnName, statement) \
    if constexpr (statement != 0)                              \
        add(statement, columnName, QB_PARAMETER_SAVE_##kind(name));
    QB_PARAMETER_COLUMNS(QB_PARAMETER_SAVE)
#undef QB_PARAMETER_SAVE

    ExecuteCompanySql(u"UPDATE Parameter SET "_s + first.join(u", "_s));
    ExecuteCompanySql(u"UPDATE Parameter SET "_s + second.join(u", "_s));
}

// Accessors of the column-backed members.
#define QB_PARAMETER_GET_Text(name) return m_##name;
#define QB_PARAMETER_GET_TrimmedText(name) return m_##name.trimmed();
#define QB_PARAMETER_GET_Fixed4(name) return m_##name.trimmed();
#define QB_PARAMETER_GET_Fixed8(name) return m_##name.trimmed();
#define QB_PARAMETER_GET_Fixed10(name) return m_##name.trimmed();
#define QB_PARAMETER_GET_Byte(name) return m_##name;
#define QB_PARAMETER_GET_Integer(name) return m_##name;
#define QB_PARAMETER_GET_Long(name) return m_##name;
#define QB_PARAMETER_GET_Currency(name) return m_##name;
#define QB_PARAMETER_GET_Boolean(name) return m_##name;
#define QB_PARAMETER_GET_Date(name) return m_##name;
#define QB_PARAMETER_GET_Time(name) return m_##name;
#define QB_PARAMETER_SET_Text(name) m_##name = value;
#define QB_PARAMETER_SET_TrimmedText(name) m_##name = value;
#define QB_PARAMETER_SET_Fixed4(name) m_##name = fixedWidth(value, 4);
#define QB_PARAMETER_SET_Fixed8(name) m_##name = fixedWidth(value, 8);
#define QB_PARAMETER_SET_Fixed10(name) m_##name = fixedWidth(value, 10);
#define QB_PARAMETER_SET_Byte(name) m_##name = value;
#define QB_PARAMETER_SET_Integer(name) m_##name = value;
#define QB_PARAMETER_SET_Long(name) m_##name = value;
#define QB_PARAMETER_SET_Currency(name) m_##name = value;
#define QB_PARAMETER_SET_Boolean(name) m_##name = value;
#define QB_PARAMETER_SET_Date(name) m_##name = value;
#define QB_PARAMETER_SET_Time(name) m_##name = value;
#define QB_PARAMETER_DEFINE(kind, name, columnName, statement)                             \
    QB_PARAMETER_TYPE_##kind clsParameters::name() const { QB_PARAMETER_GET_##kind(name) } \
    void clsParameters::set##name(QB_PARAMETER_TYPE_##kind value) { QB_PARAMETER_SET_##kind(name) }
QB_PARAMETER_COLUMNS(QB_PARAMETER_DEFINE)
#undef QB_PARAMETER_DEFINE

#define QB_PARAMETER_ARRAY(name, member)                                                 \
    QString clsParameters::name(std::int16_t index) const                              \
    {                                                                                  \
        checkIndex(member, index);                                                     \
        return member[static_cast<std::size_t>(index)].trimmed();                      \
    }                                                                                  \
    void clsParameters::set##name(std::int16_t index, const QString& value)            \
    {                                                                                  \
        checkIndex(member, index);                                                     \
        member[static_cast<std::size_t>(index)] = value;                               \
    }
QB_PARAMETER_ARRAY(Address, m_address)
QB_PARAMETER_ARRAY(UDFDesc, m_udfDesc)
QB_PARAMETER_ARRAY(ItemUDFDesc, m_itemUdfDesc)
QB_PARAMETER_ARRAY(RatesUDFDesc, m_ratesUdfDesc)
QB_PARAMETER_ARRAY(SupplierUDFDesc, m_supplierUdfDesc)
QB_PARAMETER_ARRAY(ItemUDFReminderDesc, m_itemUdfReminderDesc)
#undef QB_PARAMETER_ARRAY

QString clsParameters::PasTaxCode() const { return QString::number(m_pasTaxCode); }

void clsParameters::setPasTaxCode(const QString& value) { m_pasTaxCode = Variant(value).toInt16(); }

std::uint8_t clsParameters::ContractUseOwnLetterHead() const { return toByte(Variant(m_contractUseOwnLetterHead)); }

void clsParameters::setContractUseOwnLetterHead(std::uint8_t value) { m_contractUseOwnLetterHead = value; }

QString clsParameters::BranchAddress(std::int16_t index) const
{
    if (!m_UseBranchAddress)
        return Address(index);
    const BranchDetails& branch = CurrentBranchDetails();
    if (index < 0 || index >= branch.Address.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsParameters"_s);
    return branch.Address[index].trimmed();
}

QString clsParameters::BranchTel() const
{
    return (m_UseBranchAddress ? CurrentBranchDetails().Tel : m_Tel).trimmed();
}

QString clsParameters::BranchFax() const
{
    return (m_UseBranchAddress ? CurrentBranchDetails().Fax : m_Fax).trimmed();
}

QString clsParameters::BranchEmail() const
{
    return (m_UseBranchAddress ? CurrentBranchDetails().Email : m_email).trimmed();
}

clsParameters::RatePtr clsParameters::ServiceCharge()
{
    const QString code = ServiceChargeCode();
    if (!code.isEmpty())
        m_serviceCharge = GetRateByCode(code);
    return m_serviceCharge;
}

void clsParameters::setServiceCharge(RatePtr rate) { m_serviceCharge = std::move(rate); }

clsParameters::RatePtr clsParameters::SCInvoiced()
{
    const QString code = SCInvoicedCode();
    if (!code.isEmpty())
        m_scInvoiced = GetRateByCode(code);
    return m_scInvoiced;
}

void clsParameters::setSCInvoiced(RatePtr rate) { m_scInvoiced = std::move(rate); }

} // namespace qb

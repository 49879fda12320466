#include "core/clsRate.h"

#include "core/RecordFields.h"

#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QStringList>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Variant typed(db::Recordset& rs, const QString& column, const QString& type) { return NzTyped(rs.value(column), type); }
QString text(db::Recordset& rs, const QString& column) { return typed(rs, column, u"STRING"_s).toString(); }
bool flag(db::Recordset& rs, const QString& column) { return typed(rs, column, u"BOOLEAN"_s).toBool(); }
Currency money(db::Recordset& rs, const QString& column) { return typed(rs, column, u"CURRENCY"_s).toCurrency(); }

// A tax code of the 32-bit kind as the tax arithmetic takes it; one beyond 16 bits is outside the
// table all the same.
std::int16_t taxCodeOf(std::int32_t code)
{
    if (code < std::numeric_limits<std::int16_t>::min() || code > std::numeric_limits<std::int16_t>::max())
        return -1;
    return static_cast<std::int16_t>(code);
}

Currency withoutTax(Currency incl, std::int16_t taxCode) { return Variant(RemoveTax(incl, taxCode)).toCurrency(); }
Currency withTax(Currency excl, std::int16_t taxCode) { return Variant(AddTax(excl, taxCode)).toCurrency(); }

// The first Code of the statement's rows into code; false, code untouched, when there is none.
bool firstCode(const QString& sql, QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found)
        code = rs->value(u"Code"_s).toString();
    rs->close();
    return found;
}

QString likeKey(const QString& key) { return u"'"_s + SqlLikeKey(key) + u"'"_s; }

} // namespace

bool clsRate::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Code LIKE "_s + likeKey(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found)
        LoadFromRS(*rs);
    else
        ClearFields();
    rs->close();
    return found;
}

void clsRate::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_code = rs.value(u"Code"_s).toString();
    m_description = text(rs, u"Description"_s);
    m_allowTax = flag(rs, u"AllowTax"_s);
    m_barItem = flag(rs, u"BarItem"_s);
    m_componentItem = flag(rs, u"ComponentItem"_s);
    m_linkedMenuItem = text(rs, u"LinkedMenuItem"_s);
    m_menuItem = flag(rs, u"MenuItem"_s);
    m_pastelCode = text(rs, u"PastelCode"_s);
    m_bomCode = text(rs, u"BOMCode"_s);
    m_posItem = flag(rs, u"POSItem"_s);
    m_rateIncl = money(rs, u"Rate"_s);
    for (std::size_t i = 0; i < m_userDefined.size(); ++i)
        m_userDefined[i] = text(rs, u"UserDefined"_s + QString::number(i + 1));
    m_barcode = text(rs, u"Barcode"_s);
    m_shopItem = flag(rs, u"ShopItem"_s);
    m_multipleItem = flag(rs, u"MultipleItem"_s);
    m_physicalQty = typed(rs, u"PhysicalQty"_s, u"INTEGER"_s).toInt16();
    m_posCategory = text(rs, u"POSCategory"_s);
    m_payoutItem = flag(rs, u"PayoutItem"_s);
    m_municipalItem = flag(rs, u"MunicipalItem"_s);
    m_displayOnInvoice = flag(rs, u"DisplayOnInvoice"_s);
    m_scaleItem = flag(rs, u"ScaleItem"_s);
    m_deductBeforeComm = flag(rs, u"DeductBeforeComm"_s);
    m_refundableChargeItem = flag(rs, u"RefundableChargeItem"_s);
    m_bomItem = flag(rs, u"BOMItem"_s);
    m_blocked = flag(rs, u"Blocked"_s);
    m_taxCode = typed(rs, u"TaxCode"_s, u"INTEGER"_s).toInt16();
    m_serviceChargeItem = flag(rs, u"ServiceChargeItem"_s);
    m_item = flag(rs, u"Item"_s);
    m_costPrice = money(rs, u"CostPrice"_s);
    m_markup = money(rs, u"Markup"_s);
    m_multiStoreCode = text(rs, u"MultiStoreCode"_s);
    m_externalReference = text(rs, u"ExternalReference"_s);
    m_inventoryCategoryCode = typed(rs, u"InventoryCategoryCode"_s, u"INTEGER"_s).toInt16();
    m_notLinkedToPastel = flag(rs, u"NotLinkedToPastel"_s);
    m_maintenanceItem = flag(rs, u"MaintenanceItem"_s);
    m_physicalItem = flag(rs, u"PhysicalItem"_s);
    m_qtyUsed = money(rs, u"QtyUsed"_s);
    m_priceChange = flag(rs, u"PriceChange"_s);
    m_forceSerialNumber = flag(rs, u"ForceSerialNumber"_s);
    m_branch = typed(rs, u"Branch"_s, u"INTEGER"_s).toInt32();
    m_changeTimeStamp = typed(rs, u"ChangeTimeStamp"_s, u"DATE"_s).toDate();
    m_suppTaxCode = typed(rs, u"SuppTaxCode"_s, u"LONG"_s).toInt32();
}

void clsRate::ClearFields()
{
    const QString code = m_code;
    *this = clsRate{};
    m_code = code;
    m_allowTax = true;
    m_displayOnInvoice = true;
    m_physicalQty = 1;
    m_serviceChargeItem = ServiceCharge() > Currency();
    m_changeTimeStamp = clock::now();
}

void clsRate::setCode(const QString& code)
{
    m_code = code;
    if (code.isEmpty())
        ClearFields();
    else
        LoadFromId(code);
}

bool clsRate::RateExist(const QString& code) const
{
    return fields::hasRow(u"SELECT Code FROM Rates WHERE Code LIKE "_s + likeKey(code));
}

bool clsRate::RateDescExist(const QString& description, QString& code) const
{
    return firstCode(u"SELECT Code FROM Rates WHERE Description LIKE "_s + likeKey(description) +
                         u" AND Code NOT LIKE "_s + likeKey(m_code),
                     code);
}

bool clsRate::RateBarcodeExist(const QString& barcode, QString& code) const
{
    return firstCode(u"SELECT Code FROM Rates WHERE Barcode LIKE "_s + likeKey(barcode) + u" AND Code NOT LIKE "_s +
                         likeKey(m_code),
                     code);
}

bool clsRate::RateInCashup(const QString& code) const
{
    // The shift numbers are keys: joined by equality, so that one holding a wildcard matches only itself.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionSupervisorShift.Status FROM ((TransactionLines INNER JOIN TransactionHeader ON "
        u"TransactionLines.TransID = TransactionHeader.ID) INNER JOIN TransactionShift ON "
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) INNER JOIN TransactionSupervisorShift ON "
        u"TransactionShift.SupervisorShiftNumber = TransactionSupervisorShift.Number "
        u"WHERE TransactionLines.Rate LIKE "_s +
            likeKey(code),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    bool result = true;
    if (!rs->eof())
        result = NzTyped(rs->value(u"Status"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    return result;
}

void clsRate::UpdateChargeWithDefaultMarkup()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM Rates WHERE Item = False AND (MenuItem = True OR POSItem = True OR BarItem = True OR "
        u"ShopItem = True OR PayoutItem = True OR ScaleItem = True)"_s,
        db::CursorType::ForwardOnly, db::LockType::Optimistic);
    const clsPastelParameter* stores = PastelParameters().get();
    while (!rs->eof()) {
        const Currency rate = NzTyped(rs->value(u"Rate"_s), u"CURRENCY"_s).toCurrency();
        if (rate != Currency()) {
            const Currency m = Parameters() ? Parameters()->MarkupPerc() : Currency();
            if (m + Currency::fromInt(100) == Currency())
                throw Error::divisionByZero();
            bool inclusive = true;
            const std::int16_t taxCode = NzTyped(rs->value(u"TaxCode"_s), u"INTEGER"_s).toInt16();
            const Currency e =
                Variant(ConvertTaxInclusion(Variant(rate), taxCode, inclusive)).toCurrency().roundedAwayFromZero(2);
            const double cost = e.toDouble() - e.toDouble() * (m.toDouble() / (100.0 + m.toDouble()));
            rs->setValue(u"CostPrice"_s, Variant(Currency::fromDouble(cost).roundedAwayFromZero(2)));
            rs->setValue(u"Markup"_s, Variant(m));
            if (!XeroInterface()) {
                const bool multiStore = stores && stores->MultiStore();
                if (!multiStore)
                    rs->setValue(u"MultiStoreCode"_s, Variant(u"001"_s));
                else if (stores->UseDefaultMultiStore())
                    rs->setValue(u"MultiStoreCode"_s, Variant(stores->MultiStoreCode()));
            }
            rs->setValue(u"ChangeTimeStamp"_s, Variant(clock::now()));
            rs->update();
        }
        rs->moveNext();
    }
    rs->close();
    ui::prompts().msgBox(u"Update Completed"_s, ui::vbInformation, u"Quellbay"_s);
}

QList<std::pair<QString, QString>> clsRate::ColumnValues(const QString& barcode) const
{
    QList<std::pair<QString, QString>> v{
        {u"Description"_s, SqlString(m_description)},
        {u"AllowTax"_s, SqlBoolean(m_allowTax)},
        {u"BarItem"_s, SqlBoolean(m_barItem)},
        {u"ComponentItem"_s, SqlBoolean(m_componentItem)},
        {u"LinkedMenuItem"_s, SqlString(m_linkedMenuItem)},
        {u"MenuItem"_s, SqlBoolean(m_menuItem)},
        {u"PastelCode"_s, SqlString(m_pastelCode)},
        {u"POSItem"_s, SqlBoolean(m_posItem)},
        {u"Rate"_s, SqlNumber(m_rateIncl)},
    };
    for (std::size_t i = 0; i < m_userDefined.size(); ++i)
        v.append({u"UserDefined"_s + QString::number(i + 1), SqlString(m_userDefined[i])});
    v.append({
        {u"Barcode"_s, SqlString(barcode)},
        {u"ShopItem"_s, SqlBoolean(m_shopItem)},
        {u"MultipleItem"_s, SqlBoolean(m_multipleItem)},
        {u"PhysicalQty"_s, SqlNumber(std::int32_t{m_physicalQty})},
        {u"POSCategory"_s, SqlString(m_posCategory)},
        {u"PayoutItem"_s, SqlBoolean(m_payoutItem)},
        {u"MunicipalItem"_s, SqlBoolean(m_municipalItem)},
        {u"DisplayOnInvoice"_s, SqlBoolean(m_displayOnInvoice)},
        {u"ScaleItem"_s, SqlBoolean(m_scaleItem)},
        {u"BOMCode"_s, SqlString(m_bomCode)},
        {u"DeductBeforeComm"_s, SqlBoolean(m_deductBeforeComm)},
        {u"RefundableChargeItem"_s, SqlBoolean(m_refundableChargeItem)},
        {u"BOMItem"_s, SqlBoolean(m_bomItem)},
        {u"Blocked"_s, SqlBoolean(m_blocked)},
        {u"ServiceChargeItem"_s, SqlBoolean(m_serviceChargeItem)},
        {u"TaxCode"_s, SqlNumber(std::int32_t{m_taxCode})},
        {u"Item"_s, SqlBoolean(m_item)},
        {u"CostPrice"_s, SqlNumber(m_costPrice)},
        {u"Markup"_s, SqlNumber(m_markup)},
        {u"MultiStoreCode"_s, SqlString(m_multiStoreCode)},
        {u"ExternalReference"_s, SqlString(m_externalReference)},
        {u"InventoryCategoryCode"_s, SqlNumber(std::int32_t{m_inventoryCategoryCode})},
        {u"NotLinkedToPastel"_s, SqlBoolean(m_notLinkedToPastel)},
        {u"MaintenanceItem"_s, SqlBoolean(m_maintenanceItem)},
        {u"PhysicalItem"_s, SqlBoolean(m_physicalItem)},
        {u"QtyUsed"_s, SqlNumber(m_qtyUsed)},
        {u"PriceChange"_s, SqlBoolean(m_priceChange)},
        {u"ForceSerialNumber"_s, SqlBoolean(m_forceSerialNumber)},
        {u"Branch"_s, SqlNumber(m_branch)},
        {u"ChangeTimeStamp"_s, SqlDateTime(m_changeTimeStamp)},
        {u"SuppTaxCode"_s, SqlNumber(m_suppTaxCode)},
    });
    return v;
}

void clsRate::Save(const QString& code)
{
    if (!m_code.isEmpty()) {
        if (!code.isEmpty())
            m_code = code;
        if (m_barcode.contains(QChar(0)))
            m_barcode.clear();
        QStringList assignments;
        for (const auto& [column, value] : ColumnValues(m_barcode.trimmed()))
            assignments.append(column + u" = "_s + value);
        const std::int32_t affected = ExecuteCompanySql(u"UPDATE Rates SET "_s + assignments.join(u", "_s) +
                                                        u" WHERE Code LIKE "_s + likeKey(m_code));
        // A charge that is not there is not saved; the caller must not take it for saved.
        if (affected == 0)
            throw Error(err::AdoFail, u"No charge has the code \""_s + m_code + u"\"; nothing was saved."_s,
                        u"clsRate"_s);
        return;
    }
    m_code = code;
    QStringList columns{u"Code"_s};
    QStringList values{SqlString(m_code)};
    for (const auto& [column, value] : ColumnValues(m_barcode)) {
        columns.append(column);
        values.append(value);
    }
    ExecuteCompanySql(u"INSERT INTO Rates ("_s + columns.join(u", "_s) + u") VALUES ("_s + values.join(u", "_s) +
                      u")"_s);
}

Currency clsRate::RateExcl() const { return m_allowTax ? withoutTax(m_rateIncl, m_taxCode) : m_rateIncl; }

void clsRate::setRateExcl(Currency v) { m_rateIncl = m_allowTax ? withTax(v, m_taxCode) : v; }

Currency clsRate::RateExclSupp() const
{
    return m_allowTax ? withoutTax(m_rateIncl, taxCodeOf(XeroInterface() ? m_suppTaxCode : m_taxCode)) : m_rateIncl;
}

void clsRate::setRateExclSupp(Currency v)
{
    m_rateIncl = m_allowTax ? withTax(v, taxCodeOf(XeroInterface() ? m_suppTaxCode : m_taxCode)) : v;
}

const QString& clsRate::UserDefined(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_userDefined.size()))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_userDefined[static_cast<std::size_t>(index)];
}

void clsRate::setUserDefined(int index, const QString& v)
{
    UserDefined(index);
    m_userDefined[static_cast<std::size_t>(index)] = v;
}

} // namespace qb

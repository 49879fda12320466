#pragma once
// A charge: one row of Rates, the price list every document line takes its codes, tax codes,
// flags and prices from. The price is stored tax-inclusive; the exclusive prices are derived
// through the tax table. The record holds no recordset or connection between calls, traps no
// error and shows no message except the default mark-up update's closing one.

#include "core/KesResInterfaces.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace qb {

class clsRate : public IRate {
public:
    // A new record holds empty texts, zero numbers, false flags and the zero date.
    QString Code() const override { return m_code; }
    QString Description() const override { return m_description; }
    bool AllowTax() const override { return m_allowTax; }

    // Loads the charge whose Code matches the code (case does not matter; the code's own
    // wildcard characters match only themselves). With no such row every field but Code is reset
    // and Code keeps its value. True when a row was loaded.
    bool LoadFromId(const QString& code);
    // Copies the current row; at the end of the recordset nothing changes. The set is not moved.
    void LoadFromRS(db::Recordset& rs);
    // Whether any charge has that code.
    bool RateExist(const QString& code) const;
    // Whether a charge other than this one has that description (or barcode); its code is then
    // handed back, otherwise the argument is left as it is.
    bool RateDescExist(const QString& description, QString& code) const;
    bool RateBarcodeExist(const QString& barcode, QString& code) const;
    // False while the charge stands on a transaction line of a supervisor shift still open.
    bool RateInCashup(const QString& code) const;
    // Sets the default mark-up and the cost price it implies on every priced point-of-sale charge,
    // then shows "Update Completed". Each row is written before the next is read.
    void UpdateChargeWithDefaultMarkup();
    // With a Code held: updates the row of that code (a non-empty argument replaces Code first);
    // an update that finds no row is the error 0x80004005 and writes nothing. With no Code held:
    // inserts the charge under the argument.
    void Save(const QString& code);

    // Writing a code loads that charge (resetting the fields when there is none); an empty code
    // resets them.
    void setCode(const QString& code);
    void setDescription(const QString& v) { m_description = v; }
    void setAllowTax(bool v) { m_allowTax = v; }
    bool ServiceChargeItem() const { return m_serviceChargeItem; }
    void setServiceChargeItem(bool v) { m_serviceChargeItem = v; }
    bool BarItem() const { return m_barItem; }
    void setBarItem(bool v) { m_barItem = v; }
    bool ComponentItem() const { return m_componentItem; }
    void setComponentItem(bool v) { m_componentItem = v; }
    const QString& LinkedMenuItem() const { return m_linkedMenuItem; }
    void setLinkedMenuItem(const QString& v) { m_linkedMenuItem = v; }
    bool MenuItem() const { return m_menuItem; }
    void setMenuItem(bool v) { m_menuItem = v; }
    const QString& PastelCode() const { return m_pastelCode; }
    void setPastelCode(const QString& v) { m_pastelCode = v; }
    bool POSItem() const { return m_posItem; }
    void setPOSItem(bool v) { m_posItem = v; }
    Currency RateIncl() const { return m_rateIncl; }
    void setRateIncl(Currency v) { m_rateIncl = v; }
    // The price without the tax of TaxCode (the price itself when the charge carries no tax);
    // writing adds that tax. A tax code outside the table is the subscript-out-of-range error.
    Currency RateExcl() const;
    void setRateExcl(Currency v);
    // The same at the purchase tax code when the accounting link is Xero, else at TaxCode.
    Currency RateExclSupp() const;
    void setRateExclSupp(Currency v);
    // Entries 0 to 4 (UserDefined1 to UserDefined5); another index is the subscript-out-of-range error.
    const QString& UserDefined(int index) const;
    void setUserDefined(int index, const QString& v);
    const QString& barcode() const { return m_barcode; }
    void setbarcode(const QString& v) { m_barcode = v; }
    bool ScaleItem() const { return m_scaleItem; }
    void setScaleItem(bool v) { m_scaleItem = v; }
    bool DeductBeforeComm() const { return m_deductBeforeComm; }
    void setDeductBeforeComm(bool v) { m_deductBeforeComm = v; }
    bool ShopItem() const { return m_shopItem; }
    void setShopItem(bool v) { m_shopItem = v; }
    bool MultipleItem() const { return m_multipleItem; }
    void setMultipleItem(bool v) { m_multipleItem = v; }
    // Physical units that one sale stands for.
    std::int16_t PhysicalQty() const { return m_physicalQty; }
    void setPhysicalQty(std::int16_t v) { m_physicalQty = v; }
    const QString& POSCategory() const { return m_posCategory; }
    void setPOSCategory(const QString& v) { m_posCategory = v; }
    bool PayoutItem() const { return m_payoutItem; }
    void setPayoutItem(bool v) { m_payoutItem = v; }
    bool MunicipalItem() const { return m_municipalItem; }
    void setMunicipalItem(bool v) { m_municipalItem = v; }
    bool DisplayOnInvoice() const { return m_displayOnInvoice; }
    void setDisplayOnInvoice(bool v) { m_displayOnInvoice = v; }
    bool RefundableChargeItem() const { return m_refundableChargeItem; }
    void setRefundableChargeItem(bool v) { m_refundableChargeItem = v; }
    bool BOMItem() const { return m_bomItem; }
    void setBOMItem(bool v) { m_bomItem = v; }
    bool Blocked() const { return m_blocked; }
    void setBlocked(bool v) { m_blocked = v; }
    // An entry of the tax table.
    std::int16_t TaxCode() const { return m_taxCode; }
    void setTaxCode(std::int16_t v) { m_taxCode = v; }
    const QString& BOMCode() const { return m_bomCode; }
    void setBOMCode(const QString& v) { m_bomCode = v; }
    // The row is a hire item's own charge.
    bool Item() const { return m_item; }
    void setItem(bool v) { m_item = v; }
    Currency CostPrice() const { return m_costPrice; }
    void setCostPrice(Currency v) { m_costPrice = v; }
    // A percentage.
    Currency Markup() const { return m_markup; }
    void setMarkup(Currency v) { m_markup = v; }
    const QString& MultiStoreCode() const { return m_multiStoreCode; }
    void setMultiStoreCode(const QString& v) { m_multiStoreCode = v; }
    const QString& ExternalReference() const { return m_externalReference; }
    void setExternalReference(const QString& v) { m_externalReference = v; }
    std::int16_t InventoryCategoryCode() const { return m_inventoryCategoryCode; }
    void setInventoryCategoryCode(std::int16_t v) { m_inventoryCategoryCode = v; }
    bool NotLinkedToPastel() const { return m_notLinkedToPastel; }
    void setNotLinkedToPastel(bool v) { m_notLinkedToPastel = v; }
    bool MaintenanceItem() const { return m_maintenanceItem; }
    void setMaintenanceItem(bool v) { m_maintenanceItem = v; }
    bool PhysicalItem() const { return m_physicalItem; }
    void setPhysicalItem(bool v) { m_physicalItem = v; }
    Currency QtyUsed() const { return m_qtyUsed; }
    void setQtyUsed(Currency v) { m_qtyUsed = v; }
    bool PriceChange() const { return m_priceChange; }
    void setPriceChange(bool v) { m_priceChange = v; }
    bool ForceSerialNumber() const { return m_forceSerialNumber; }
    void setForceSerialNumber(bool v) { m_forceSerialNumber = v; }
    std::int32_t Branch() const { return m_branch; }
    void setBranch(std::int32_t v) { m_branch = v; }
    const DateTime& ChangeTimeStamp() const { return m_changeTimeStamp; }
    void setChangeTimeStamp(const DateTime& v) { m_changeTimeStamp = v; }
    std::int32_t SuppTaxCode() const { return m_suppTaxCode; }
    void setSuppTaxCode(std::int32_t v) { m_suppTaxCode = v; }

private:
    void ClearFields();
    // Every written column but Code with its value as SQL text.
    QList<std::pair<QString, QString>> ColumnValues(const QString& barcode) const;

    QString m_code;
    QString m_description;
    bool m_allowTax = false;
    bool m_serviceChargeItem = false;
    bool m_barItem = false;
    bool m_componentItem = false;
    QString m_linkedMenuItem;
    bool m_menuItem = false;
    QString m_pastelCode;
    bool m_posItem = false;
    Currency m_rateIncl;
    std::array<QString, 5> m_userDefined;
    QString m_barcode;
    bool m_scaleItem = false;
    bool m_deductBeforeComm = false;
    bool m_shopItem = false;
    bool m_multipleItem = false;
    std::int16_t m_physicalQty = 0;
    QString m_posCategory;
    bool m_payoutItem = false;
    bool m_municipalItem = false;
    bool m_displayOnInvoice = false;
    bool m_refundableChargeItem = false;
    bool m_bomItem = false;
    bool m_blocked = false;
    std::int16_t m_taxCode = 0;
    QString m_bomCode;
    bool m_item = false;
    Currency m_costPrice;
    Currency m_markup;
    QString m_multiStoreCode;
    QString m_externalReference;
    std::int16_t m_inventoryCategoryCode = 0;
    bool m_notLinkedToPastel = false;
    bool m_maintenanceItem = false;
    bool m_physicalItem = false;
    Currency m_qtyUsed;
    bool m_priceChange = false;
    bool m_forceSerialNumber = false;
    std::int32_t m_branch = 0;
    DateTime m_changeTimeStamp;
    std::int32_t m_suppTaxCode = 0;
};

} // namespace qb

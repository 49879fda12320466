#pragma once
// An inventory item when the link is Xero: an item of the organisation in the data store. Its
// sales and purchase sides are written only while the item is sold or purchased; the members the
// item does not carry are held in memory only. A save writes the item and its task in one store
// transaction.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"
#include "ledgerlink/xero/store/KesXeroRecords.h"
#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsInventoryXero {
public:
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }
    void SetDataPath(const QString&) {}
    void LoadFromByteArray(const ByteArray&) {}
    // Error 91 without a context; a code the organisation does not have drops the item held and
    // changes no member.
    void LoadFromCode(const QString& code);
    void NewInventory();
    // Error 91 without an item held; the store refusing a new item is error 23401.
    void Save();

    QString Barcode() const { return m_barcode.trimmed(); }
    void setBarcode(const QString& v) { m_barcode = v; }
    QString Category() const { return m_category.trimmed(); }
    void setCategory(const QString& v) { m_category = v; }
    QString Code() const { return m_code.trimmed(); }
    void setCode(const QString& v) { m_code = v; }
    QString Desc() const { return m_desc.trimmed(); }
    void setDesc(const QString& v) { m_desc = v; }
    QString Picture() const { return m_picture.trimmed(); }
    void setPicture(const QString& v) { m_picture = v; }
    QString UnitSize() const { return m_unitSize.trimmed(); }
    void setUnitSize(const QString& v) { m_unitSize = v; }
    // Index 0 to 2, else error 9.
    Currency UserDefNum(std::int16_t index) const { return m_userDefNum[slot(index)]; }
    void setUserDefNum(std::int16_t index, Currency v) { m_userDefNum[slot(index)] = v; }
    QString UserDefText(std::int16_t index) const { return m_userDefText[slot(index)].trimmed(); }
    void setUserDefText(std::int16_t index, const QString& v) { m_userDefText[slot(index)] = v; }
    bool XeroImportPending() const { return m_importPending; }
    bool XeroUpdatePending() const { return m_updatePending; }

    bool AllowTax = false;
    // Never read from the item.
    bool Blocked = false;
    std::int16_t DiscountType = 0;
    bool Fixed = false;
    bool Physical = false;
    bool SalesCommision = false;
    bool ShowQty = false;
    QString GUID;

    QString XeroInventoryAssetAccount;
    bool XeroAllowPurchase = false;
    Currency XeroCostPrice;
    QString XeroCostOfGoodsSoldAccount;
    QString XeroPurchaseAccount;
    QString XeroPurchaseTaxCode;
    QString XeroPurchaseDesc;
    bool XeroAllowSales = false;
    Currency XeroSalesPrice;
    QString XeroSalesAccount;
    QString XeroSalesTaxCode;
    QString XeroSalesDesc;

private:
    static std::size_t slot(std::int16_t index);

    std::shared_ptr<XeroInfo> m_info;
    xero::XeroInventoryItemPtr m_item;
    QString m_barcode;
    QString m_category;
    QString m_code;
    QString m_desc;
    QString m_picture;
    QString m_unitSize;
    std::array<Currency, 3> m_userDefNum{};
    std::array<QString, 3> m_userDefText;
    bool m_importPending = false;
    bool m_updatePending = false;
};

} // namespace qb::ledgerlink::lib

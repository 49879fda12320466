#pragma once
// The accounting link's posting parameters. Only the store settings, which the user record and the
// charges' mark-up update read, and the invoicing of returned bookings are here; the rest comes
// with the accounting settings.

#include "core/AccountingObjects.h"

#include <QString>

#include <cstdint>

#include <memory>

namespace qb {

class clsPastelParameter {
public:
    // Chooses the implementation of the linked package (Evolution, Xero or Pastel Partner), or the
    // forced one. Pastel Partner's reads the commission tax and the supplier payment entry type of
    // its row; without a row they stay 0.
    void Load();
    AccountingImplementation Implementation() const { return m_implementation; }

    // The accounting package's default multi-store (warehouse) code.
    const QString& MultiStoreDefault() const { return m_multiStoreDefault; }
    void setMultiStoreDefault(const QString& code) { m_multiStoreDefault = code; }
    // Bill-of-materials (recipe) items of the package are used.
    bool BOM() const { return m_bom; }
    void setBOM(bool v) { m_bom = v; }
    // The package works with several stores.
    bool MultiStore() const { return m_multiStore; }
    void setMultiStore(bool v) { m_multiStore = v; }
    // Selling and cost prices come from the one store MultiStoreCode.
    bool UseDefaultMultiStore() const { return m_useDefaultMultiStore; }
    void setUseDefaultMultiStore(bool v) { m_useDefaultMultiStore = v; }
    const QString& MultiStoreCode() const { return m_multiStoreCode; }
    void setMultiStoreCode(const QString& code) { m_multiStoreCode = code; }

    // Receipts take a cash-book entry type of their own (the branch defaults among them).
    bool UseCBAccPayments() const { return m_useCBAccPayments; }
    void setUseCBAccPayments(bool v) { m_useCBAccPayments = v; }

    // Bookings are invoiced when they are returned.
    bool UpdateInvoiceOnDeparture() const { return m_updateInvoiceOnDeparture; }
    void setUpdateInvoiceOnDeparture(bool value) { m_updateInvoiceOnDeparture = value; }

    // Posting accounts and entry types of the linked package: empty or 0 until the accounting settings
    // are loaded.
    // The customer account of point-of-sale cash sales.
    const QString& CashSalesAcc() const { return m_cashSalesAcc; }
    void setCashSalesAcc(const QString& v) { m_cashSalesAcc = v; }
    // The supplier account of cash purchases.
    const QString& CashPurchaseAcc() const { return m_cashPurchaseAcc; }
    void setCashPurchaseAcc(const QString& v) { m_cashPurchaseAcc = v; }
    // The folder of the export files.
    const QString& ExportPath() const { return m_exportPath; }
    void setExportPath(const QString& v) { m_exportPath = v; }
    // The inventory adjustment account.
    const QString& InventoryAdjustAcc() const { return m_inventoryAdjustAcc; }
    void setInventoryAdjustAcc(const QString& v) { m_inventoryAdjustAcc = v; }
    // The entry type of account payments.
    std::int16_t ETAccPayments() const { return m_eTAccPayments; }
    void setETAccPayments(std::int16_t v) { m_eTAccPayments = v; }
    // The entry type of reallocated account payments.
    std::int16_t ETAccReallocationPayments() const { return m_eTAccReallocationPayments; }
    void setETAccReallocationPayments(std::int16_t v) { m_eTAccReallocationPayments = v; }
    // The cash-on-hand ledger account.
    const QString& CashOnHandAcc() const { return m_cashOnHandAcc; }
    void setCashOnHandAcc(const QString& v) { m_cashOnHandAcc = v; }
    // The cost codes of the restaurant, the point of sale and the bar.
    const QString& RestCostCode() const { return m_restCostCode; }
    void setRestCostCode(const QString& v) { m_restCostCode = v; }
    const QString& POSCostCode() const { return m_pOSCostCode; }
    void setPOSCostCode(const QString& v) { m_pOSCostCode = v; }
    const QString& BarCostCode() const { return m_barCostCode; }
    void setBarCostCode(const QString& v) { m_barCostCode = v; }
    // The discount account.
    const QString& DiscountAcc() const { return m_discountAcc; }
    void setDiscountAcc(const QString& v) { m_discountAcc = v; }
    // The cash short and over account.
    const QString& ShortOverAcc() const { return m_shortOverAcc; }
    void setShortOverAcc(const QString& v) { m_shortOverAcc = v; }
    // The entry type of cash short and over.
    std::int16_t ETShortOver() const { return m_eTShortOver; }
    void setETShortOver(std::int16_t v) { m_eTShortOver = v; }
    // The journal entry type of the commission transfer, and its control account.
    std::int16_t ETCommissionTransfer() const { return m_eTCommissionTransfer; }
    void setETCommissionTransfer(std::int16_t v) { m_eTCommissionTransfer = v; }
    const QString& CommissionControlAcc() const { return m_commissionControlAcc; }
    void setCommissionControlAcc(const QString& v) { m_commissionControlAcc = v; }
    // The entry type of supplier payments.
    std::int16_t ETSupplierPayments() const { return m_eTSupplierPayments; }
    void setETSupplierPayments(std::int16_t v) { m_eTSupplierPayments = v; }
    // 0 no tax on commission, 1 inclusive, 2 exclusive.
    std::int32_t TaxOnCommission() const { return m_taxOnCommission; }
    void setTaxOnCommission(std::int32_t v) { m_taxOnCommission = v; }
    // Load reads the package given by TPInterfaceToForce (0 Pastel Partner, 1 Evolution, 2 Xero)
    // instead of the linked one.
    bool ForceTPInterface() const { return m_forceTPInterface; }
    void setForceTPInterface(bool v) { m_forceTPInterface = v; }
    std::int16_t TPInterfaceToForce() const { return m_tPInterfaceToForce; }
    void setTPInterfaceToForce(std::int16_t v) { m_tPInterfaceToForce = v; }
    // Customer documents show the package's tax reference of the customer instead of the
    // company's own; false until the accounting settings are loaded.
    bool UsePastelTaxRefNo() const { return m_usePastelTaxRefNo; }
    void setUsePastelTaxRefNo(bool v) { m_usePastelTaxRefNo = v; }

private:
    QString m_multiStoreDefault;
    bool m_bom = false;
    bool m_multiStore = false;
    bool m_useDefaultMultiStore = false;
    QString m_multiStoreCode;
    bool m_updateInvoiceOnDeparture = false;
    bool m_useCBAccPayments = false;
    QString m_cashSalesAcc;
    QString m_cashPurchaseAcc;
    QString m_exportPath;
    QString m_inventoryAdjustAcc;
    std::int16_t m_eTAccPayments = 0;
    std::int16_t m_eTAccReallocationPayments = 0;
    QString m_cashOnHandAcc;
    QString m_restCostCode;
    QString m_pOSCostCode;
    QString m_barCostCode;
    QString m_discountAcc;
    QString m_shortOverAcc;
    std::int16_t m_eTShortOver = 0;
    std::int16_t m_eTCommissionTransfer = 0;
    QString m_commissionControlAcc;
    std::int16_t m_eTSupplierPayments = 0;
    std::int32_t m_taxOnCommission = 0;
    bool m_forceTPInterface = false;
    std::int16_t m_tPInterfaceToForce = 0;
    bool m_usePastelTaxRefNo = false;
    AccountingImplementation m_implementation = AccountingImplementation::PastelPartner;
};

// The program's posting parameters: empty until the accounting link sets them up.
std::unique_ptr<clsPastelParameter>& PastelParameters();

} // namespace qb

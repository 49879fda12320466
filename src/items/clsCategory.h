#pragma once
// An item tariff: one row of Categories, the price set that hire items and booking lines name.
// Its key is CategoryName (the column Code is always written equal to it). Nothing is trapped:
// database and type errors reach the caller.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

class clsCategory {
public:
    // Whether a tariff has that code; this record is not changed.
    bool CategoryExist(const QString& code) const;
    // Loads the tariff whose CategoryName matches the code (case does not matter, the code's own
    // wildcard characters match only themselves); with none the record keeps its values. True
    // when a row was loaded.
    bool LoadFromId(const QString& code);
    // Takes every property from the current row; at the end of the set nothing changes.
    void LoadFromRS(db::Recordset& rs);
    // With no key held: inserts the tariff under the new code. With a key: a non-empty new code
    // replaces it, and the row of that key is updated; an update that finds no row is the error
    // 0x80004005 and writes nothing.
    void Save(const QString& newCategoryCode);

    // Writing a code loads that tariff; an empty code empties the record.
    const QString& CategoryName() const { return m_categoryName; }
    void setCategoryName(const QString& code);
    const QString& Code() const { return m_categoryName; }
    void setCode(const QString& code) { setCategoryName(code); }

    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    const QString& DetailedNotes() const { return m_detailedNotes; }
    void setDetailedNotes(const QString& v) { m_detailedNotes = v; }
    // Indexes 0 to 3 (BuyingPrice1 to BuyingPrice4); another is the subscript-out-of-range error.
    Currency BuyingPrice(int index) const;
    void setBuyingPrice(int index, Currency value);
    // Which price is the current one, 1 to 4; 0 counts as 1.
    std::int16_t RateSelected() const { return m_rateSelected; }
    void setRateSelected(std::int16_t v) { m_rateSelected = v; }
    const QString& RateUDFDesc() const { return m_rateUDFDesc; }
    void setRateUDFDesc(const QString& v) { m_rateUDFDesc = v; }
    std::int16_t ActivePrice() const { return m_activePrice; }
    void setActivePrice(std::int16_t v) { m_activePrice = v; }
    Currency RentalPrice() const { return m_rentalPrice; }
    void setRentalPrice(Currency v) { m_rentalPrice = v; }
    Currency InsurancePrice() const { return m_insurancePrice; }
    void setInsurancePrice(Currency v) { m_insurancePrice = v; }
    Currency ContractPrice() const { return m_contractPrice; }
    void setContractPrice(Currency v) { m_contractPrice = v; }
    std::int16_t FreeKM() const { return m_freeKM; }
    void setFreeKM(std::int16_t v) { m_freeKM = v; }
    Currency InsStandardAmount() const { return m_insStandardAmount; }
    void setInsStandardAmount(Currency v) { m_insStandardAmount = v; }
    Currency InsStandardPremium() const { return m_insStandardPremium; }
    void setInsStandardPremium(Currency v) { m_insStandardPremium = v; }
    Currency InsSuperPremium() const { return m_insSuperPremium; }
    void setInsSuperPremium(Currency v) { m_insSuperPremium = v; }
    Currency HygieneFee() const { return m_hygieneFee; }
    void setHygieneFee(Currency v) { m_hygieneFee = v; }
    bool SubhireCategory() const { return m_subhireCategory; }
    void setSubhireCategory(bool v) { m_subhireCategory = v; }
    Currency SupplierRentalPrice() const { return m_supplierRentalPrice; }
    void setSupplierRentalPrice(Currency v) { m_supplierRentalPrice = v; }
    // The customer category's number, held as text.
    const QString& CustomerCategory() const { return m_customerCategory; }
    void setCustomerCategory(const QString& v) { m_customerCategory = v; }
    std::int32_t ItemCategory() const { return m_itemCategory; }
    void setItemCategory(std::int32_t v) { m_itemCategory = v; }
    std::int32_t ItemSubCategory() const { return m_itemSubCategory; }
    void setItemSubCategory(std::int32_t v) { m_itemSubCategory = v; }

private:
    QString m_categoryName;
    QString m_description;
    QString m_detailedNotes;
    std::array<Currency, 4> m_buyingPrice{};
    std::int16_t m_rateSelected = 0;
    QString m_rateUDFDesc;
    std::int16_t m_activePrice = 0;
    Currency m_rentalPrice;
    Currency m_insurancePrice;
    Currency m_contractPrice;
    std::int16_t m_freeKM = 0;
    Currency m_insStandardAmount;
    Currency m_insStandardPremium;
    Currency m_insSuperPremium;
    Currency m_hygieneFee;
    bool m_subhireCategory = false;
    Currency m_supplierRentalPrice;
    QString m_customerCategory;
    std::int32_t m_itemCategory = 0;
    std::int32_t m_itemSubCategory = 0;
};

} // namespace qb

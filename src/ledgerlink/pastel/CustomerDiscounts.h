#pragma once
// A customer's special prices for items, the records of "accdisc.dat" keyed on the account and
// the item code: three quantity breaks of price and price including tax, and an expiry date.
// CustomerDiscounts holds the special prices of one account or of all, and saves them together.

#include "core/AccountingLink.h"
#include "ledgerlink/pastel/PastelRecord.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

class CustomerDiscount : public PastelRecord, public ledgerlink::CustomerDiscount {
public:
    CustomerDiscount();

    // Loads the record of the account and item; none found leaves every field as it was.
    void LoadFromID(const QString& pstrAccountCode, const QString& pstrItemCode);

    QString AccountCode() const override;
    void setAccountCode(const QString& v);
    QString ItemCode() const override;
    void setItemCode(const QString& v);
    // Entries 0 to 2; error 9 outside.
    double Qty(std::int16_t pintIndex) const override;
    void setQty(std::int16_t pintIndex, double v);
    double Price(std::int16_t pintIndex) const override;
    void setPrice(std::int16_t pintIndex, double v) override;
    double InclPrice(std::int16_t pintIndex) const override;
    void setInclPrice(std::int16_t pintIndex, double v);
    QDate ExpDate() const override;
    void setExpDate(const QDate& v);

protected:
    // The account and the item, as they stand in their fields.
    QString saveKey() const override;
};

class CustomerDiscounts : public ledgerlink::CustomerDiscounts {
public:
    void Clear();
    // The special prices of the account (exactly, case and blanks count), or of every account for
    // an empty text, in key order. A file that does not open leaves the list as it was.
    void Load(const QString& pstrAccountCode) override;
    // Saves every item in one transaction: when one is refused none is changed, and
    // RecordNotSaved is raised.
    void Save() override;
    std::int16_t SetDataPath(const QString& pstrDataPath) override;

    const QString& AccountCode() const { return m_accountCode; }
    void setAccountCode(const QString& v) { m_accountCode = v; }
    // Counted in 32 bits, so a company with more than 32,767 special prices loads them all.
    std::int32_t Count() const override;
    // From 0; error 9 outside.
    std::shared_ptr<CustomerDiscount> Item(std::int32_t pintIndex) const;
    ledgerlink::CustomerDiscount& Discount(std::int32_t index) const override { return *Item(index); }

private:
    std::vector<std::shared_ptr<CustomerDiscount>> m_items;
    QString m_accountCode;
    QString m_folder;
};

} // namespace qb::ledgerlink::lib

#pragma once
// The quantities that unposted documents hold of an item, in "accprdq.dat" of a version-19
// company (key 0 the 15-character item code and the 3-character store code): one main record
// per item, its store code three NUL characters, and one record per store. The updater moves the
// main record and the store record of one document line together, in one record-manager
// transaction, so that the two never disagree.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

#include <memory>

namespace qb::ledgerlink::lib {

class clsUnpostedVer19 : public PastelRecord {
public:
    clsUnpostedVer19();
    // Loads the record of the item and store (an empty store: the main record); none found
    // leaves every field as it was.
    void LoadFromCode(const QString& pstrItemCode, const QString& pstrStoreCode);
    // Writes the record, as the main record when asked; raises RecordNotSaved when nothing was
    // written.
    void Save(bool pblnMainRecord);

    // Whole fields, blanks included.
    QString ItemCode() const;
    void setItemCode(const QString& v);
    QString StoreCode() const;
    void setStoreCode(const QString& v);
    double BatchQty() const;
    void setBatchQty(double v);
    double SalesOrder() const;
    void setSalesOrder(double v);
    double PurchOrder() const;
    void setPurchOrder(double v);

    static QString Key(const QString& itemCode, const QString& storeCode);

protected:
    QString saveKey() const override;
};

class clsUnpostedUpdaterVer19 {
public:
    void SetDataPath(const QString& pstrDataPath) { m_folder = pstrDataPath; }
    // Raises (increase) or lowers the unposted batch quantity of a physical item by the size of
    // the quantity, in its main record and, when a store is named, its store record. Codes are
    // taken trimmed. An item that is missing or not physical changes nothing.
    void UpdateUnpostedBatchQty(const QString& pstrStoreCode, const QString& pstrItemCode, double pdblQuantity,
                                bool pblnStockIncrease);

private:
    QString m_folder;
};

// The record of the company's version: version 19 only, and never on the Evolution link; without
// one, reads give an empty text or 0 and the rest does nothing.
class UnpostedRecord {
public:
    UnpostedRecord();
    void SetDataPath(const QString& pstrDataPath);
    void LoadFromCode(const QString& pstrItemCode, const QString& pstrStoreCode);
    void Save(bool pblnMainRecord);
    QString ItemCode() const;
    void setItemCode(const QString& v);
    QString StoreCode() const;
    void setStoreCode(const QString& v);
    double BatchQty() const;
    void setBatchQty(double v);
    double SalesOrder() const;
    void setSalesOrder(double v);
    double PurchOrder() const;
    void setPurchOrder(double v);

private:
    bool m_evolution;
    std::unique_ptr<clsUnpostedVer19> m_record;
};

} // namespace qb::ledgerlink::lib

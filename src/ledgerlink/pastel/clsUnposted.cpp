/*
 * Keeps the quantities that unposted documents hold of an item and moves them in step with
 * inventory. The updater first checks the item against the inventory record, then reads, changes
 * and writes the main record and, when a store is named, the store record, inside one transaction
 * that must be committed last. UnpostedRecord forwards to a version-19 record that exists only
 * once SetDataPath has met such a company, so SetDataPath has to come before loading, setting or
 * saving.
 */
#include "ledgerlink/pastel/clsUnposted.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/pastel/RecordLayout.h"
#include "ledgerlink/pastel/clsInventory.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Positions in the layout below, counted field by field: the third layout entry stands for three
// 8-byte numbers, so it covers BatchF, SalesOrderF and PurchOrderF. A field added to one has to be
// added to the other at the same place.
enum Field : std::size_t { ItemF, StoreF, BatchF, SalesOrderF, PurchOrderF };

#define QB_UNPOSTED(X) X(0, 15, 1, 0) X(0, 3, 1, 0) X(2, 8, 3, 0)

QB_RECORD_LAYOUT(unpostedLayout, QB_UNPOSTED)

const QString mainStore()
{
    // NULs rather than blanks keep the main record's key apart from that of a store whose code is
    // blank.
    return QString(3, QChar(0));
}

} // namespace

clsUnpostedVer19::clsUnpostedVer19() : PastelRecord(u"accprdq.dat"_s, 0, ItemF)
{
    setTable(unpostedLayout().table);
}

QString clsUnpostedVer19::Key(const QString& itemCode, const QString& storeCode)
{
    // Both parts are padded and cut, so the key is 18 characters long: "AB" and "001" give AB, 13
    // blanks, 001. The three NULs of the main store already fill their part and pass unchanged.
    return itemCode.leftJustified(15, u' ', true) + storeCode.leftJustified(3, u' ', true);
}

void clsUnpostedVer19::LoadFromCode(const QString& pstrItemCode, const QString& pstrStoreCode)
{
    // Only an empty store code means the main record; a code of blanks is looked up as blanks.
    loadByKey(Key(pstrItemCode, pstrStoreCode.isEmpty() ? mainStore() : pstrStoreCode));
}

void clsUnpostedVer19::Save(bool pblnMainRecord)
{
    // Has to happen before the save, because saveKey builds the key from the store field.
    if (pblnMainRecord)
        setText(StoreF, mainStore());
    PastelRecord::Save();
}

QString clsUnpostedVer19::saveKey() const
{
    // Built from the fields as they stand now, not from the codes last loaded, so a changed code
    // changes the key.
    return Key(fullText(ItemF), fullText(StoreF));
}

QString clsUnpostedVer19::ItemCode() const { return fullText(ItemF); }
void clsUnpostedVer19::setItemCode(const QString& v) { setText(ItemF, v); }
QString clsUnpostedVer19::StoreCode() const { return fullText(StoreF); }
void clsUnpostedVer19::setStoreCode(const QString& v) { setText(StoreF, v); }
double clsUnpostedVer19::BatchQty() const { return value<double>(BatchF); }
void clsUnpostedVer19::setBatchQty(double v) { setValue(BatchF, v); }
double clsUnpostedVer19::SalesOrder() const { return value<double>(SalesOrderF); }
void clsUnpostedVer19::setSalesOrder(double v) { setValue(SalesOrderF, v); }
double clsUnpostedVer19::PurchOrder() const { return value<double>(PurchOrderF); }
void clsUnpostedVer19::setPurchOrder(double v) { setValue(PurchOrderF, v); }

void clsUnpostedUpdaterVer19::UpdateUnpostedBatchQty(const QString& pstrStoreCode, const QString& pstrItemCode,
                                                     double pdblQuantity, bool pblnStockIncrease)
{
    const QString item = pstrItemCode.trimmed();
    const QString store = pstrStoreCode.trimmed();
    clsInventoryVer1216 inventory;
    inventory.SetDataPath(m_folder);
    // With the code emptied first, a load that fills nothing in is caught by the test below.
    inventory.setCode(QString());
    inventory.LoadFromCode(item);
    // The comparison is exact, case included: asking for "ab1" when the record says "AB1" changes
    // nothing and raises nothing.
    if (inventory.Code().isEmpty() || inventory.Code() != item || !inventory.Physical())
        return;
    // The flag alone sets the direction: -5 with an increase gives +5, and 5 without one gives -5.
    const double change = pblnStockIncrease ? std::fabs(pdblQuantity) : -std::fabs(pdblQuantity);

    // Both records or neither: a refused write leaves the other unchanged too.
    RecordTransaction transaction;
    // Checked before either record is read, so a transaction that did not start ends the update
    // with nothing written.
    if (!transaction.usable())
        throw NotSavedError(m_folder + u"\\accprdq.dat"_s, transaction.status());
    clsUnpostedVer19 main;
    main.SetDataPath(m_folder);
    main.LoadFromCode(item, QString());
    // A blank item code means no main record was found; naming the item here makes the save write
    // one for it. The store code is left to Save(true).
    if (main.ItemCode().trimmed().isEmpty())
        main.setItemCode(item);
    main.setBatchQty(main.BatchQty() + change);
    main.Save(true);
    if (!store.isEmpty()) {
        clsUnpostedVer19 stock;
        stock.SetDataPath(m_folder);
        stock.LoadFromCode(item, store);
        if (stock.ItemCode().trimmed().isEmpty())
            stock.setItemCode(item);
        // A new store record needs its store code as well, since Save(false) leaves that field
        // alone.
        if (stock.StoreCode().trimmed().isEmpty())
            stock.setStoreCode(store);
        stock.setBatchQty(stock.BatchQty() + change);
        stock.Save(false);
    }
    // A Save that raises leaves the method before this point, so nothing is committed. A refused
    // commit is raised as an error too.
    const std::int16_t status = transaction.commit();
    if (status != 0)
        throw NotSavedError(m_folder + u"\\accprdq.dat"_s, status);
}

// The link is asked about once, here; the answer holds for the life of the object.
UnpostedRecord::UnpostedRecord() : m_evolution(clsPastelEvoChecker().EvolutionInterface()) {}

void UnpostedRecord::SetDataPath(const QString& pstrDataPath)
{
    if (m_evolution)
        return;
    // Each call for a version-19 company makes a new record, so fields loaded or set before it are
    // lost.
    if (GetCompanyVersion(pstrDataPath) == 19)
        m_record = std::make_unique<clsUnpostedVer19>();
    if (m_record)
        m_record->SetDataPath(pstrDataPath);
}

void UnpostedRecord::LoadFromCode(const QString& pstrItemCode, const QString& pstrStoreCode)
{
    if (m_record)
        m_record->LoadFromCode(pstrItemCode, pstrStoreCode);
}

void UnpostedRecord::Save(bool pblnMainRecord)
{
    if (m_record)
        m_record->Save(pblnMainRecord);
}

// Makes a getter and setter pair that forwards to the record; without a record the getter answers
// Empty and the setter drops the value.
#define QB_UNPOSTED_MEMBER(Type, Name, Empty)                                                                          \
    Type UnpostedRecord::Name() const { return m_record ? m_record->Name() : Empty; }                                  \
    void UnpostedRecord::set##Name(const Type& v)                                                                      \
    {                                                                                                                  \
        if (m_record)                                                                                                  \
            m_record->set##Name(v);                                                                                    \
    }

QB_UNPOSTED_MEMBER(QString, ItemCode, QString())
QB_UNPOSTED_MEMBER(QString, StoreCode, QString())

#undef QB_UNPOSTED_MEMBER

#define QB_UNPOSTED_NUMBER(Name)                                                                                       \
    double UnpostedRecord::Name() const { return m_record ? m_record->Name() : 0.0; }                                  \
    void UnpostedRecord::set##Name(double v)                                                                           \
    {                                                                                                                  \
        if (m_record)                                                                                                  \
            m_record->set##Name(v);                                                                                    \
    }

QB_UNPOSTED_NUMBER(BatchQty)
QB_UNPOSTED_NUMBER(SalesOrder)
QB_UNPOSTED_NUMBER(PurchOrder)

#undef QB_UNPOSTED_NUMBER

} // namespace qb::ledgerlink::lib

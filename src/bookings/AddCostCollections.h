#pragma once
// The additional-cost collections: the cost lines of one owner, kept in a table of their own with
// the owner's number in an owner column. One class per table; they share everything but the
// table's layout and the names by which their owner is set.

#include "bookings/clsAddCost.h"
#include "core/KesResInterfaces.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qb {

namespace db {
class Recordset;
}

// What a cost table keeps of a line, and the column that keeps it.
enum class CostField { Type, Code, Qty, Excl, Amount, Remarks, TaxPerc, ServiceCharge, TaxCode };

struct CostTableLayout {
    QString table;
    QString ownerColumn;
    // The line's columns in the order an insert lists them.
    std::vector<std::pair<CostField, QString>> columns;
    // Amounts written with two fixed decimals instead of the shortest text.
    bool twoDecimalAmounts = false;
    // Refilled from the table after a save; otherwise the lines stay and take their new ids.
    bool reloadAfterSave = true;
    // The interface's Add takes the quantity as a whole number.
    bool wholeQuantity = false;
};

// The charges a read of cost lines loaded, by the code as the lines name it.
using ChargesRead = QHash<QString, std::shared_ptr<const clsRate>>;

class AddCostCollection : public ICollAddCosts {
public:
    ~AddCostCollection() override;

    // Appends that line object; the caller's reference stays on the same line.
    void Add(const AddCostPtr& line);
    void AddAddCost(std::int32_t type, const QString& rateCode, Currency qty, Currency amount, const QString& remarks);
    // Forgets every line; their rows stay in the table.
    void Clear() override;
    // The first line whose charge code is exactly the text; null when none.
    AddCostPtr FindAddCostWithCode(const QString& rateCode) const;
    // A saved line removed here has its row deleted by the next Save.
    void Remove(std::int16_t index) override;
    // Writes every line under the owner number (-1 keeps it), deletes the removed lines' rows.
    void Save(std::int32_t newOwnerNumber = -1);
    // Writes that one line under the owner number: a new line is inserted and takes its row's
    // id (keeping the tax it was saved with), a saved one is updated by its id. Nothing else is
    // written and nothing is reloaded, so callers' references stay on the line.
    void SaveLine(clsAddCost& line);
    // Whether a line was added, edited or removed since the lines were loaded or last saved.
    bool ChangedSinceLoaded() const;
    // The lines as they stand, to be put back when a transaction that saved them rolls back, so
    // that the next save inserts again what was never written.
    struct SavePoint {
        std::vector<std::pair<AddCostPtr, std::int32_t>> lines;
        std::vector<AddCostPtr> removed;
        QStringList loaded;
        std::int32_t owner = 0;
    };
    SavePoint savePoint() const;
    void restore(const SavePoint& point);
    AddCostPtr AddCost(std::int16_t index) const;
    void setAddCost(std::int16_t index, AddCostPtr line);
    std::int16_t Count() const override;
    clsAddCost& Item(std::int16_t index) override;
    std::vector<std::shared_ptr<IAddCost>> NewEnum() const override;
    std::vector<AddCostPtr>::const_iterator begin() const { return m_lines.begin(); }
    std::vector<AddCostPtr>::const_iterator end() const { return m_lines.end(); }
    Currency TotalInc() const;
    Currency TotalExcl() const override;
    Currency TotalTax() const override { return TotalInc() - TotalExcl(); }

    void Add(const QString& rateCode, Currency qty, Currency inclAmount, const QString& remarks) override;
    Currency TotalIncl() const override { return TotalInc(); }

protected:
    explicit AddCostCollection(CostTableLayout layout);

    std::int32_t ownerNumber() const { return m_owner; }
    // Stores the owner number and loads its lines.
    void loadOwner(std::int32_t ownerNumber);
    // The lines of many owners, a few hundred owners a statement: each owner's collection,
    // filled as its own load fills it (its lines by Id), an owner without lines with none.
    // `charges` (when given) keeps the charges read, for the caller's next read of lines.
    template <typename Collection>
    static std::unordered_map<std::int32_t, std::shared_ptr<Collection>>
    loadOwners(const std::vector<std::int32_t>& owners, ChargesRead* charges)
    {
        std::unordered_map<std::int32_t, std::shared_ptr<Collection>> found;
        const auto take = [&](std::int32_t owner, std::vector<AddCostPtr> lines) {
            auto made = std::make_shared<Collection>();
            made->takeLines(owner, std::move(lines));
            found.insert_or_assign(owner, std::move(made));
        };
        Collection shape;
        shape.eachOwnersLines(owners, take, charges);
        for (const std::int32_t owner : owners)
            if (!found.contains(owner))
                take(owner, {});
        return found;
    }
    Currency totalServiceChargeIncl() const;

private:
    // The column that keeps the field; empty when the table keeps none.
    QString columnOf(CostField field) const;
    void loadLines();
    // The line of the recordset's current row, as a load reads it. With `charges`, a charge code
    // read before gives the line a copy of that charge instead of reading it again.
    AddCostPtr readLine(db::Recordset& rs, ChargesRead* charges = nullptr) const;
    // Every owner's lines read in statements of a few hundred owners, handed over one owner at a time.
    void eachOwnersLines(const std::vector<std::int32_t>& owners,
                         const std::function<void(std::int32_t, std::vector<AddCostPtr>)>& take,
                         ChargesRead* charges) const;
    // The lines as loaded for that owner.
    void takeLines(std::int32_t owner, std::vector<AddCostPtr> lines);
    QString valueText(CostField field, clsAddCost& line) const;
    QString insertStatement(clsAddCost& line) const;
    QString updateStatement(clsAddCost& line) const;
    const AddCostPtr& at(std::int16_t index) const;
    // Each line's id and stored values, to tell an edit from the lines as loaded.
    QStringList snapshot() const;

    CostTableLayout m_layout;
    std::int32_t m_owner = 0;
    std::vector<AddCostPtr> m_lines;
    std::vector<AddCostPtr> m_removed;
    QStringList m_loaded;
};

// The quantity of AddAddCost as a whole number, as the contract, sub-hire, refundable-charge
// and deposit-forfeit collections take it.
class WholeQuantityAddCosts : public AddCostCollection {
public:
    using AddCostCollection::Add;
    void AddAddCost(std::int32_t type, const QString& rateCode, std::int16_t qty, Currency amount,
                    const QString& remarks)
    {
        AddCostCollection::AddAddCost(type, rateCode, Currency::fromInt(qty), amount, remarks);
    }

protected:
    using AddCostCollection::AddCostCollection;
};

// A booking's cost lines (ReservationAdditionalCosts).
class collReservationAddCosts : public AddCostCollection {
public:
    collReservationAddCosts();
    std::int32_t ReservationNumber() const { return ownerNumber(); }
    void setReservationNumber(std::int32_t value) { loadOwner(value); }
    Currency TotalServiceChargeIncl() { return totalServiceChargeIncl(); }
    // The cost lines of each of many bookings, a few hundred bookings a statement instead of
    // one each; `charges` as loadOwners takes it.
    static std::unordered_map<std::int32_t, std::shared_ptr<collReservationAddCosts>>
    LoadForBookings(const std::vector<std::int32_t>& bookingNumbers, ChargesRead* charges = nullptr)
    {
        return loadOwners<collReservationAddCosts>(bookingNumbers, charges);
    }
};

// A contract group's own cost lines (GroupAdditionalCosts).
class collGroupAddCosts : public AddCostCollection {
public:
    collGroupAddCosts();
    void setGroupNumber(std::int32_t value) { loadOwner(value); }
    Currency TotalServiceChargeIncl() { return totalServiceChargeIncl(); }
    // The cost lines of each of many contracts, a few hundred contracts a statement instead of
    // one each; `charges` as loadOwners takes it.
    static std::unordered_map<std::int32_t, std::shared_ptr<collGroupAddCosts>>
    LoadForGroups(const std::vector<std::int32_t>& groupNumbers, ChargesRead* charges = nullptr)
    {
        return loadOwners<collGroupAddCosts>(groupNumbers, charges);
    }
};

// A booking's refundable charges (ReservationRefundableCharges by booking number).
class collResRefundCharges : public WholeQuantityAddCosts {
public:
    collResRefundCharges();
    void LoadFromReservationID(std::int32_t reservationId) { loadOwner(reservationId); }
    void ResNumber(std::int32_t value) { loadOwner(value); }
};

// A contract group's refundable charges (ReservationRefundableCharges by contract number).
class collGroupRefundCharges : public WholeQuantityAddCosts {
public:
    collGroupRefundCharges();
    void LoadFromGroupID(std::int32_t groupId) { loadOwner(groupId); }
    void setGroupNumber(std::int32_t value) { loadOwner(value); }
};

// Costs charged against a booking's forfeited deposit.
class collResDepForfeitAC : public WholeQuantityAddCosts {
public:
    collResDepForfeitAC();
    void LoadFromReservationID(std::int32_t reservationId) { loadOwner(reservationId); }
    void ResNumber(std::int32_t value) { loadOwner(value); }
};

// Costs charged against a long-term contract's forfeited deposit.
class collContractDepForfAC : public WholeQuantityAddCosts {
public:
    collContractDepForfAC();
    void LoadFromContractID(std::int32_t contractId) { loadOwner(contractId); }
    void setContractNumber(std::int32_t value) { loadOwner(value); }
};

// A long-term contract's fixed costs.
class collContractAddCosts : public WholeQuantityAddCosts {
public:
    collContractAddCosts();
    void LoadFromContractID(std::int32_t contractId) { loadOwner(contractId); }
    void setContractNumber(std::int32_t value) { loadOwner(value); }
};

// The fixed costs a long-term contract gives every sub-hire it makes.
class collContractSHAddCosts : public WholeQuantityAddCosts {
public:
    collContractSHAddCosts();
    void LoadFromContractID(std::int32_t contractId) { loadOwner(contractId); }
    void setContractNumber(std::int32_t value) { loadOwner(value); }
};

// A sub-hire's cost lines.
class collSubhireAddCosts : public WholeQuantityAddCosts {
public:
    collSubhireAddCosts();
    void setSubhireNumber(std::int32_t value) { loadOwner(value); }
    // The cost lines of each of many sub-hires, a few hundred a statement instead of one each;
    // `charges` as loadOwners takes it.
    static std::unordered_map<std::int32_t, std::shared_ptr<collSubhireAddCosts>>
    LoadForSubhires(const std::vector<std::int32_t>& subhireNumbers, ChargesRead* charges = nullptr)
    {
        return loadOwners<collSubhireAddCosts>(subhireNumbers, charges);
    }
};

} // namespace qb

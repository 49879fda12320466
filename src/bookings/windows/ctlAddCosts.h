#pragma once
// The editor of additional-cost lines: a grid of one cost collection with its totals under it,
// adding charges from the charge list, remark lines, editing quantities and amounts, removing
// lines, and the service line of a booking or contract group. It changes the collection in
// memory only; the host loads and saves it.

#include "bookings/AddCostCollections.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class ctlAddCosts : public QWidget {
    Q_OBJECT
public:
    explicit ctlAddCosts(QWidget* parent = nullptr);

    const std::shared_ptr<AddCostCollection>& AddCosts() const { return m_costs; }
    void setAddCosts(std::shared_ptr<AddCostCollection> costs);
    const std::shared_ptr<AddCostCollection>& AddCostsServiceRes() const { return m_costs; }
    void setAddCostsServiceRes(std::shared_ptr<AddCostCollection> costs);
    const std::shared_ptr<AddCostCollection>& AddCostsServiceGroup() const { return m_costs; }
    void setAddCostsServiceGroup(std::shared_ptr<AddCostCollection> costs);
    bool AllowNegativeQuantities() const { return m_allowNegative; }
    void setAllowNegativeQuantities(bool value) { m_allowNegative = value; }
    bool AllowZeroQuantities() const { return m_allowZero; }
    void setAllowZeroQuantities(bool value) { m_allowZero = value; }
    // The grid's own switch; the four buttons show only while it is on.
    bool Enabled() const;
    void setEnabled(bool enabled);
    void setCustomer(const QString& customer) { m_customer = customer; }

    void Refresh();
    void RefreshServiceRes();
    void RefreshServiceGroup();

    // Handlers, public so that tests can drive them.
    void btnAdd_Click();
    void btnAddRemark_Click();
    void btnDel_Click();
    void btnRefresh_Click();
    void fgAddCosts_ItemClick();
    void fgAddCosts_CellChange();
    void fgAddCosts_CellValidate(bool& cancel);

    ctlFlexGrid* fgAddCosts = nullptr;
    QFrame* frameBottomBar = nullptr;
    QLabel* lblExclTotal = nullptr;
    QLabel* lblTaxTotal = nullptr;
    QLabel* lblInclTotal = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnAddRemark = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;

Q_SIGNALS:
    void Changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupGrid();
    void FillCostGrid();
    void ShowCostLine(clsAddCost& line);
    void SetRowEditing(const QString& typeText);
    std::int32_t FindCostRow(const QString& rateCode) const;
    void AppendLineRow(clsAddCost& line, const QString& typeText);
    void ShowTotalLabels();
    void ShowTotals();
    void UpdateButtons();
    // Takes the collection line of the selected row and its grid row out.
    void RemoveSelectedLine();
    void UpdateServiceCharge(bool groupMode);
    void RemoveServiceLines();
    void AddServiceLine(bool groupMode);

    std::shared_ptr<AddCostCollection> m_costs;
    bool m_allowNegative = true;
    bool m_allowZero = true;
    QString m_customer;
};

} // namespace qb

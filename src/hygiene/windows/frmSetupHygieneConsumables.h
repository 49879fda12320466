#pragma once
// "Hygiene Consumable Setup": every hygiene consumable in a grid (code, description,
// abbreviation), added and edited through the consumable dialog and deleted after a question. Every change is written at once;
// Close writes nothing. An entry added here stays at the bottom until the window is opened again.

#include "hygiene/HygieneSetupRows.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSetupHygieneConsumables : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the grid set up and filled from the consumables in code order.
    explicit frmSetupHygieneConsumables(QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    const HygieneSetupRows<collHygieneConsumables>& rows() const { return m_rows; }

private:
    void Form_Load();
    void SetupGrid();
    void AppendRow(const QStringList& cells);
    void WriteRow(std::int32_t row, const QStringList& cells);
    void ShowConsumable(const std::shared_ptr<clsHygieneConsumables>& consumable);

    ctlFlexGrid* cfgHConsumables = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    HygieneSetupRows<collHygieneConsumables> m_rows;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupHygieneConsumables(QWidget* parent = nullptr);

} // namespace qb

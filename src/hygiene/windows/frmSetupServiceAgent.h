#pragma once
// "Service Agent Setup": every service agent in a grid (code, name, an Active tick), added and
// edited through the agent dialog and deleted after a question. Every change is written at once;
// Close writes nothing. An entry added here stays at the bottom until the window is opened again.

#include "hygiene/HygieneSetupRows.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSetupServiceAgent : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the grid set up and filled from the agents in code order.
    explicit frmSetupServiceAgent(QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    const HygieneSetupRows<collServiceAgent>& rows() const { return m_rows; }

private:
    void Form_Load();
    void SetupGrid();
    void AppendRow(const QStringList& cells);
    void WriteRow(std::int32_t row, const QStringList& cells);
    void ShowAgent(const std::shared_ptr<clsServiceAgent>& agent);

    ctlFlexGrid* cfgServiceAgent = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    HygieneSetupRows<collServiceAgent> m_rows;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupServiceAgent(QWidget* parent = nullptr);

} // namespace qb

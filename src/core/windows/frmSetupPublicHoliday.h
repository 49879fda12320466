#pragma once
// The list of the company's public holidays: number, date and name in a grid, added, edited and
// removed through the add/edit dialog. Every opening numbers the holidays afresh in date order;
// holidays added meanwhile stay at the end until the next opening. Shown modally.

#include "core/collPublicHoliday.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class ctlFlexGrid;
class clsPublicHoliday;

class frmSetupPublicHoliday : public QDialog {
    Q_OBJECT
public:
    // Loads the window: numbers the holidays and fills the grid.
    explicit frmSetupPublicHoliday(QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

private:
    void Form_Load();
    void SetupGrid();
    void ShowHoliday(const std::shared_ptr<clsPublicHoliday>& holiday);
    void WriteRow(std::int32_t row, const clsPublicHoliday& holiday);
    void AppendRow(const clsPublicHoliday& holiday);

    ctlFlexGrid* cfgPublicHoliday = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    collPublicHoliday m_holidays;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupPublicHoliday(QWidget* parent = nullptr);

} // namespace qb

#pragma once
// The settlement-discount scale: the company's day bands ("Company": bands added, removed and their
// days edited) or one corporate customer's bands with their percentages ("Customer": the customer
// is picked first and only the percentages are edited). The caller sets FormType once and shows
// the window modally; Accept checks the order of the bands and saves them.

#include "statements/DiscountScaleGrid.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSettlementDiscountScale : public QDialog {
    Q_OBJECT
public:
    explicit frmSettlementDiscountScale(QWidget* parent = nullptr);

    // The mode, "Company" or "Customer": lays the grid out and, for the company, loads its bands.
    void setFormType(const QString& formType);

    void btnSearch_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnAccept_Click();
    void fgScale_ItemClick();
    void fgScale_CellChange();
    void fgScale_CellValidate(bool& cancel);

    const DiscountScaleGrid& Scale() const { return *m_scale; }

    QLabel* Label1 = nullptr;
    QPushButton* btnSearch = nullptr;
    QLabel* lblCustCode = nullptr;
    ctlFlexGrid* fgScale = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnAccept = nullptr;

private:
    bool company() const { return m_formType == QLatin1String("Company"); }
    void SetupScaleGrid();
    void LoadCompanyScale();
    // The grid's data rows from the bands still shown, numbered from 0.
    void FillScaleRows();
    void NumberScaleRows();
    void loadLines(const QString& code);

    QString m_formType;
    std::unique_ptr<DiscountScaleGrid> m_scale;
};

// Creates the window in that mode, shows it modally (through its modal hook) and unloads it.
void ShowSettlementDiscountScale(QWidget* parent, const QString& formType);

} // namespace qb

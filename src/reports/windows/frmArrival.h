#pragma once
// The list of arrivals or of departures over a range of days: the caller's caption chooses which.
// Accept writes the page and hides the window; Cancel only hides it.

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qb {

class ArrivalsList;

class frmArrival : public QDialog {
    Q_OBJECT
public:
    explicit frmArrival(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void FillTariffList();
    QString BuildTariffFilter() const;
    void BuildArrivalsList();
    void radCategoriesAll_Click();
    void radCategoriesSelected_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    // Whether the caption puts the window in departures mode.
    bool Departures() const;

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QGroupBox* frameRadio = nullptr;
    QRadioButton* radCategoriesAll = nullptr;
    QRadioButton* radCategoriesSelected = nullptr;
    QListWidget* lbSelectedCategories = nullptr;
    QLabel* lblSort = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ArrivalsList options() const;
    bool m_activated = false;
};

} // namespace qb

#pragma once
// The booking chart's find dialog: the user picks what to search by (a booking number, a rental
// agreement, a registration, a tag, a supplier's numbers, a sub-hire, a customer invoice) and
// hands back a booking number or an item code for the chart to show.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ListView;

// What the find dialog reaches in windows above it, installed with the booking chart: the
// customer browser (the code chosen; empty when none) and a customer's booking history (the
// booking chosen; 0 when none). Without them the customer-history kind is not offered.
struct FindDialogSeams {
    std::function<QString()> BrowseCustomers;
    std::function<std::int32_t(const QString& clientCode)> ShowCustomerHistory;
};
FindDialogSeams& findDialogSeams();

class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget* parent = nullptr);
    // Unloading remembers the kind chosen.
    ~frmFind() override;

    // The result: a booking number (digits) or an item code; empty when nothing was found.
    const QString& SearchForNumber() const { return m_searchForNumber; }
    bool ShowReservationDetails() const { return m_showReservationDetails; }
    // Reloads the chart after an item was put back on it; set by the chart.
    std::function<void()> RefreshChart;
    // Shows a result row's booking on the chart; set by the chart.
    std::function<void(std::int32_t bookingNumber)> FindOnGrid;

    void cboSearchBy_Click();
    void txtSearchNumber_Change();
    void btnSearch_Click();
    void btnCancel_Click();
    void btnBrowse_Click();
    // A click on a result row: offers Find on grid beside it unless it is the placeholder.
    void lvResult_Click(int row);
    void btnFindOnGrid_Click();
    // Selects the kind whose text this is; false when there is none.
    bool selectKind(const QString& text);
    QStringList Kinds() const;

    QComboBox* cboSearchBy = nullptr;
    QLabel* lblDesc = nullptr;
    QLineEdit* txtSearchNumber = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnCancel = nullptr;
    ListView* lvResult = nullptr;
    QLabel* lblResultsHeader = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnFindOnGrid = nullptr;
    // Set once the window has hidden itself with a result (or none) to hand back.
    bool Hidden() const { return m_hidden; }

private:
    void FillSearchKinds();
    bool numericCheck();
    void FindReservation(std::int32_t number);
    void ListSubhiresBy(const QString& column);
    void firstOrMessage(const QString& sql, const QString& message);
    void finish();
    void AddResultColumns();
    void SetDialogHeight(int twips);
    void ShowSubhire(std::int32_t subhireNumber);
    QString customerHistoryKind() const;

    QString m_searchForNumber;
    bool m_showReservationDetails = false;
    bool m_hidden = false;
    QString m_reservation, m_customer, m_supplier, m_item, m_subhire, m_tag, m_serial;
};

} // namespace qb

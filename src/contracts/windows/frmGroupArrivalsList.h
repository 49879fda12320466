#pragma once
// "Group Arrivals List": a contract's bookings not yet arrived and already arrived; the arrow
// buttons check selected bookings in (in house, deposit settled, contract dates stretched) and
// out again. Accept saves the arrivals log and settles the logged deposits.

#include "contracts/collGroupArrivalsList.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class ListView;
class TextBox;
class clsGroupReservation;
class clsReservation;
class collReservations;

class frmGroupArrivalsList : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupArrivalsList(QWidget* parent = nullptr);
    ~frmGroupArrivalsList() override;

    std::shared_ptr<clsGroupReservation> Group;

    void Form_Load();
    // The shift checks; false when the window closed itself.
    bool Form_Activate();
    void btnTransfer_Click();
    void btnUnArrive_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    const collGroupArrivalsList& ArrivalsLog() const { return m_log; }
    std::int16_t TransferCounter() const { return m_transfers; }

    TextBox* txtGroupNumber = nullptr;
    TextBox* txtGroupDescription = nullptr;
    TextBox* txtStartDate = nullptr;
    TextBox* txtEndDate = nullptr;
    ListView* lvArrivedReservations = nullptr;
    ListView* lvUnArrivedReservations = nullptr;
    QPushButton* btnTransfer = nullptr;
    QPushButton* btnUnArrive = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void buildWindow();
    static void addRow(ListView& list, clsReservation& booking);
    // Arrives the selected unarrived bookings in order; the positions arrived, and whether the
    // pass ran to its end.
    bool ArriveSelectedBookings(std::vector<int>& arrived);
    void UnArriveSelectedBookings(std::vector<int>& unarrived);
    bool settleDeposit(clsReservation& booking);

    collGroupArrivalsList m_log;
    std::unique_ptr<collReservations> m_arrived;
    std::unique_ptr<collReservations> m_unarrived;
    std::int16_t m_transfers = 0;
    bool m_closedShift = false;
};

// Opens the arrivals of the contract; the booking chart's bar menu calls it.
void ShowGroupArrivals(const std::shared_ptr<clsGroupReservation>& contract);

} // namespace qb

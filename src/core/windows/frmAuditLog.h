#pragma once
// The audit log viewer: the entries of one booking by time, or the entries of a chosen user with
// an HTML report of them. It only reads.

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmAuditLog : public QDialog {
    Q_OBJECT
public:
    explicit frmAuditLog(QWidget* parent = nullptr);

    // Sets the label and, for a number above 0, appends that booking's entries.
    void setBookingNumber(std::int32_t bookingNumber);
    std::int32_t BookingNumber() const { return m_bookingNumber; }
    // True: the per-user mode for this opening; set before the window is loaded or shown.
    void setUserOrBooking(bool perUser);
    bool UserOrBooking() const { return m_userOrBooking; }

    // Shows the window modally (loading it first when needed); returns once it is closed.
    void ShowModal();
    // Loads the window when it is not loaded: the grid, and in the per-user mode the user choice.
    void Form_Load();

    void cboUsers_Click();
    void btnReport_Click();
    void btnClose_Click();

    QLabel* lblBookingNumber = nullptr;
    QFrame* FrameUser = nullptr;
    QLabel* lblUser = nullptr;
    QComboBox* cboUsers = nullptr;
    ctlFlexGrid* fgAudit = nullptr;
    QPushButton* btnReport = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();

    std::int32_t m_bookingNumber = 0;
    bool m_userOrBooking = false;
    bool m_loaded = false;
};

} // namespace qb

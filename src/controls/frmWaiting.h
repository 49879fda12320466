#pragma once
// Makes a workstation wait its turn for the month-end run: when shown it checks the month-end
// lock 3 seconds later, once more at once, then once a minute up to the 120th check, and hides
// as soon as it has taken the lock or after the last check's pause. The month-end window loads
// it, shows it modally, and runs only when HoldsLock is true. A lock left by a run whose program
// has ended is taken over at the next check, and the window says so.

#include "controls/MonthEndLock.h"

#include <QDialog>

#include <optional>

class QLabel;

namespace qb {

class frmWaiting : public QDialog {
    Q_OBJECT
public:
    static constexpr int InnerWidth = 4080;    // twips
    static constexpr int InnerHeight = 885;

    explicit frmWaiting(QWidget* parent = nullptr);

    // Set by the wait: the lock is this workstation's, to be released by the month-end run.
    bool HoldsLock = false;
    // The ended run the lock was taken over from, when it was.
    std::optional<MonthEndLockHolder> TakenOver;

    // Placement: centred across, well above the middle.
    void Form_Load();
    // The wait, once per showing; hides the window at its end.
    void Form_Activate();

    QLabel* lblUpload = nullptr;
    QLabel* lblStatus = nullptr;

public Q_SLOTS:
    // Nobody cancels the wait: Escape does nothing.
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_waited = false;
};

} // namespace qb

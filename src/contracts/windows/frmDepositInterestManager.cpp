/*
 * Shows the month the next deposit interest roll covers and runs that roll on request. The
 * constructor creates the manager and takes the month from it; IsRollPossible and Accept both pass
 * their work to the same manager. Accept reports success or the error in a message and hides the
 * window either way, and Cancel and the close box just hide it.
 */
#include "contracts/windows/frmDepositInterestManager.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmDepositInterestManager::frmDepositInterestManager(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Deposit Interest Manager"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    lblImportInterestAccruedH = new QLabel(u"Import Interest Accrued For"_s, this);
    lblImportInterestAccruedH->setObjectName(u"lblImportInterestAccruedH"_s);
    lblInterestRollMonth = new QLabel(this);
    lblInterestRollMonth->setObjectName(u"lblInterestRollMonth"_s);
    lblInterestRollMonth->setFrameShape(QFrame::Box);
    lblImportWarning = new QLabel(
        u"Please note that once you have imported deposit interest for a month, the interest rates will remain fixed "
        u"until the end of that month and no further deposit payments can be received for that month."_s,
        this);
    lblImportWarning->setObjectName(u"lblImportWarning"_s);
    lblImportWarning->setWordWrap(true);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // The casts give the list one element type, as labels and buttons would not deduce to a common
    // pointer. The list order is the order from top to bottom.
    for (QWidget* w : {static_cast<QWidget*>(lblImportInterestAccruedH), static_cast<QWidget*>(lblInterestRollMonth),
                       static_cast<QWidget*>(lblImportWarning), static_cast<QWidget*>(btnAccept),
                       static_cast<QWidget*>(btnCancel)})
        layout->addWidget(w);
    connect(btnAccept, &QPushButton::clicked, this, &frmDepositInterestManager::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmDepositInterestManager::btnCancel_Click);

    m_manager = std::make_unique<clsContractDepIntMgr>();
    // The month is read once, here, and shown in words: a date in March 2024 reads "March 2024".
    lblInterestRollMonth->setText(vbFormat(Variant(m_manager->NextRollMonth()), u"MMMM yyyy"_s));
    SetFirstSize(*this);
}

frmDepositInterestManager::~frmDepositInterestManager() = default;

// Passes the manager's answer on, with reason as its output. Accept does not repeat this question,
// so it belongs before the window is shown.
bool frmDepositInterestManager::IsRollPossible(QString& reason) const
{
    return m_manager->IsRollPossible(reason);
}

void frmDepositInterestManager::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_manager->ExecuteInterestRoll();
        // Override cursors stack, so each path has to take off the one set above. It is done
        // before the message so that the user does not answer it under a wait cursor.
        QApplication::restoreOverrideCursor();
        // The month comes from the label, not from the manager, so the message names the month the
        // user accepted even if the manager's next month has moved on.
        ui::prompts().msgBox(u"Interest roll for "_s + lblInterestRollMonth->text() + u" has been completed."_s,
                             ui::vbInformation, ui::applicationTitle());
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbCritical,
                             ui::applicationTitle());
    }
    // Reached after a failed roll as well: the window does not stay open for another try.
    hide();
}

void frmDepositInterestManager::btnCancel_Click()
{
    hide();
}

// Ignoring the event leaves the window hidden instead of closed, the same end as Cancel.
void frmDepositInterestManager::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

} // namespace qb

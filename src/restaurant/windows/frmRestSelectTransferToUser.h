#pragma once
// The touch window in which a waiter picks the colleague, working under the same supervisor
// shift, who takes a table over.

#include "restaurant/collActiveUsers.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QPushButton;

namespace qb {

class ctlTSButton;
class ctlTSButtonGrid;

class frmRestSelectTransferToUser : public QDialog {
    Q_OBJECT
public:
    explicit frmRestSelectTransferToUser(QWidget* parent = nullptr);

    // Set before loading: the users to offer.
    std::shared_ptr<collActiveUsers> RestaurantActiveUsers;
    // The user touched; none until then, and after Close.
    ActiveUserPtr SelectedUser;

    void Form_Load();
    void bgUsers_ItemClick(std::int16_t index);
    void btnClose_Click();

    QWidget* picUsers = nullptr;
    ctlTSButtonGrid* bgUsers = nullptr;
    ctlTSButton* btnClose = nullptr;
    QPushButton* btnMain = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace qb

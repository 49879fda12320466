/*
 * Offers one button for each active user and keeps the user touched for the caller. The
 * constructor only builds the controls, so the caller sets RestaurantActiveUsers and then calls
 * Form_Load to fill the grid. A touch on a user ends the dialog as accepted with SelectedUser set,
 * and Close ends it as rejected.
 */
#include "restaurant/windows/frmRestSelectTransferToUser.h"

#include "restaurant/windows/TouchLook.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"

#include <QPushButton>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Margin = 12;
constexpr int CloseWidth = 111;
constexpr int CloseHeight = 80;

} // namespace

frmRestSelectTransferToUser::frmRestSelectTransferToUser(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestSelectTransferToUser"_s);
    setWindowTitle(u"Select User"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    btnMain = BackButton(this);
    picUsers = new QWidget(this);
    picUsers->setObjectName(u"picUsers"_s);
    bgUsers = new ctlTSButtonGrid(picUsers);
    bgUsers->setObjectName(u"bgUsers"_s);
    btnClose = TouchButton(this, "btnClose", u"Close"_s, touch::Red, touch::White, true, CloseWidth, CloseHeight);
    connect(bgUsers, &ctlTSButtonGrid::ItemClick, this, &frmRestSelectTransferToUser::bgUsers_ItemClick);
    connect(btnClose, &ctlTSButton::Click, this, &frmRestSelectTransferToUser::btnClose_Click);
    resize(800, 600);
}

void frmRestSelectTransferToUser::Form_Load()
{
    FillBack(picUsers, touch::BandBlue);
    bgUsers->setBackColor(touch::BandBlue);
    bgUsers->setForeColor(touch::White);
    bgUsers->setItemWidth(2205);
    bgUsers->setItemHeight(1635);
    bgUsers->setPadding(0);
    bgUsers->setScrollBars(true);
    // Without a list the window still gets its colours and simply shows no users.
    if (!RestaurantActiveUsers)
        return;
    for (const ActiveUserPtr& user : *RestaurantActiveUsers) {
        touch::ButtonLook look;
        look.caption = user->UserName + u"\r\n\r\n"_s + user->FirstName + u", "_s + user->LastName;
        look.bold = true;
        look.fontSize = 10;
        bgUsers->AddButton(LookButton(look));
    }
}

void frmRestSelectTransferToUser::bgUsers_ItemClick(std::int16_t index)
{
    if (!RestaurantActiveUsers || index < 0 || index >= RestaurantActiveUsers->Count())
        return;
    // Buttons count from 0 and the collection from 1, so the third button, index 2, gives Item(3).
    // This holds because Form_Load adds the buttons in the collection's order.
    SelectedUser = RestaurantActiveUsers->Item(static_cast<std::int16_t>(index + 1));
    hide();
    done(QDialog::Accepted);
}

void frmRestSelectTransferToUser::btnClose_Click()
{
    hide();
    done(QDialog::Rejected);
}

void frmRestSelectTransferToUser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    btnMain->setGeometry(rect());
    const int bottom = height() - Margin - CloseHeight;
    // At a height of 600 the Close button starts at 508 and the panel is 484 high, ending at 496,
    // which leaves one margin between them.
    picUsers->setGeometry(Margin, Margin, width() - 2 * Margin, bottom - 2 * Margin);
    bgUsers->setGeometry(0, 0, picUsers->width(), picUsers->height());
    btnClose->move(width() - Margin - CloseWidth, bottom);
}

} // namespace qb

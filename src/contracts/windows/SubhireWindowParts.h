#pragma once
// What the two sub-hire windows share: the back colours their boxes signal with, the read-only
// switch of a posted sub-hire, the customer's name, the cost lines copied from the booking, and
// the captions and maintenance columns built from the business type's words.

#include <QString>

#include <cstdint>
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace qb {

class ListView;
class clsReservation;
class collSubhireAddCosts;

inline constexpr std::int32_t kSubhireGreen = 0x00FF00;   // RGB 0, 255, 0

// The back colour (a VB colour number) of a box or list, kept so that it can be read back.
void SetBackColour(QWidget& widget, std::int32_t colour);
std::int32_t BackColour(const QWidget& widget);

// Every child of the window but the kept ones, labels and their own children switched on or off.
void EnableWindowControls(QWidget& window, bool enabled, std::initializer_list<const QWidget*> kept);

// The customer's name from the accounting side, or the customer word and " not found".
QString CustomerNameOrNotFound(const QString& customerCode);

// One line per cost line of the booking, with its type, charge code, quantity rounded to a whole
// number and amount 0; the remarks only when asked for.
void CopyCustomerCosts(clsReservation& booking, collSubhireAddCosts& costs, bool withRemarks);

// Captions of the business type's words that both windows carry.
struct SubhireCaptionTargets {
    QWidget* window;
    QLabel* subhireNumH;
    QLabel* ownItemH;
    QLabel* customerH;
    QLabel* supplierH;
    QLabel* supplierSerial;
    QLabel* supplierResNum;
    QPushButton* copyFromCustomer;
    QLabel* customerInvTotalH;
    QLabel* supplierInvTotalH;
};
void SetSubhireCaptions(const SubhireCaptionTargets& t, const QString& ownItemSuffix);

// The six columns of a sub-hire's maintenance list.
void SetUpSubhireMaintenanceList(ListView& list);

} // namespace qb

#pragma once
// What the two sub-hire windows share: the back colours their boxes signal with, the read-only
// switch of a posted sub-hire, the customer's name, the cost lines copied from the booking, and
// the captions and maintenance columns built from the business type's words.

#include "contracts/clsSubhire.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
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

// The fore colour (a VB colour number) of a label, kept as its ForeColor property.
void SetForeColour(QLabel& label, std::int32_t colour);

// A date caption read back as a date; an invalid date when it holds none.
QDate CaptionDate(const QLabel& label);

// The period and customer of a contract, for the windows that show a sub-hire of one.
struct ContractPeriodCaptions {
    QString dateStart, dateEnd;   // "dd MMMM yyyy"
    QString clientCode;
};
std::optional<ContractPeriodCaptions> ReadContractPeriod(std::int32_t groupNumber);

// The four tabs of a sub-hire window, each one frame: Financial, Additional Costs, the
// maintenance tab under its title, Quick View.
struct SubhireTabs {
    QTabWidget* tabs;
    QWidget* financial;
    QWidget* addCosts;
    QWidget* maintenance;
    QWidget* quickView;
};
SubhireTabs MakeSubhireTabs(QWidget& window, const QString& maintenanceTitle);

// The "Nett Profit/Loss" frame: customer total, supplier total and profit, each under its header.
QGroupBox* MakeTotalsFrame(QWidget& window, const char* name, std::initializer_list<QWidget*> headsAndValues);

// The maintenance costs booked against the sub-hire, in damage order: DamageID, Date,
// Parts.Description, TypeDamage.Description, Amount, Rate, Category.
db::RecordsetPtr OpenSubhireMaintenance(std::int32_t subhireNumber);

// The tax list: one entry per tax type with a description; the entry of the first type that
// matches is selected and its position returned, -1 when none matched.
int FillTaxList(QComboBox& list, const std::function<bool(const Variant& taxCode)>& matches);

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
void SetUpMaintenanceList(ListView& list);

} // namespace qb

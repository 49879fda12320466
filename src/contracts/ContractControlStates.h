#pragma once
// Which controls of the hire contract window are visible, enabled or locked, by mode (view or
// edit), the contract's status, its billing kind and the company's settings. The window keeps one
// ContractControlStates for all its controls, runs the rules over it and then shows the result on
// the controls it has; a control a rule does not name keeps its state. Nothing here reads the
// database or touches a widget.

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qb {

struct ControlState {
    bool Visible = true;
    bool Enabled = true;
    bool Locked = false;
    // Which of the three a rule has set: the window shows only those on its controls.
    bool VisibleSet = false;
    bool EnabledSet = false;
    bool LockedSet = false;
};

struct ContractStateInputs {
    // The contract as loaded or prepared.
    QString Status;
    std::int32_t Number = 0;
    QString InvoiceNum;
    bool EditLock = false;
    bool FixedTerm = false;
    bool UseItemTariff = false;
    QString ClientCode;
    QString Description;
    QString OrderNum;
    std::int32_t BranchID = 0;
    std::vector<QString> LineStatuses;   // in collection order
    // The window.
    QString StatusShown;     // the text of the status list
    QString CancelledText;   // the status table's first entry
    bool MonthlyBilledTicked = false;
    bool MonthlyContainerTicked = false;
    bool MonthlyRecoveryTicked = false;
    bool FixedTermTicked = false;
    int FixedTermUnitIndex = 0;
    int LineRows = 0;
    std::int16_t KitLineCount = 0;
    bool QuotationChosen = false;   // the kit tab's "Quotation" rather than "Kit Item Group"
    // Company, workstation and user.
    bool SundayContractLevel = false;
    bool SaturdayContractLevel = false;
    bool HolidayContractLevel = false;
    bool UseSupplierPricing = false;
    bool AllowContractDiscount = false;
    bool DayLimitRate = false;
    bool ServiceChargeOn = false;   // the service-charge percentage is above zero
    bool CashierBranch = false;
    bool CounterStaffRight = false;
    QString UserName;
    bool Xero = false;
};

enum class ButtonColour { Unchanged, ButtonFace, Green };

// What the rules do beyond the states, for the window to carry out.
struct ControlStateEffects {
    std::optional<QString> DiscountText;             // txtDiscount
    std::optional<int> DayLimitRateIndex;            // cboDayLimitRate
    std::optional<bool> UseItemTariff;               // the contract's flag
    bool ReadUseItemTariffFromCustomer = false;      // read it again from the contract's customer
    bool RunRemoveLineRule = false;                  // the remove-line rule for row 1
    bool RunAddCostsChanged = false;                 // the cost editor's change handling
    ButtonColour ApplySelectionColour = ButtonColour::Unchanged;
    ButtonColour DeliverColour = ButtonColour::Unchanged;
    std::optional<bool> KitGroupChosen;              // radKitGroup (true) or radQuotation (false)
    std::optional<QString> KitGroupCodeCaption;      // lblKitGroupCodeH
};

class ContractControlStates {
public:
    // A control never named starts visible, enabled and unlocked.
    ControlState state(const QString& name) const;
    bool enabled(const QString& name) const { return state(name).Enabled; }
    bool visible(const QString& name) const { return state(name).Visible; }
    bool locked(const QString& name) const { return state(name).Locked; }
    const std::map<QString, ControlState>& all() const { return m_states; }

    void show(const QString& name, bool visible);
    void enable(const QString& name, bool enabled);
    void lock(const QString& name, bool locked);

private:
    std::map<QString, ControlState> m_states;
};

inline constexpr auto StatusProvisional = u"P";
inline constexpr auto StatusConfirmed = u"D";
inline constexpr auto StatusOnRent = u"L";
inline constexpr auto StatusReturned = u"A";
inline constexpr auto StatusFullyPaid = u"R";

// View mode: after a contract is shown, saved or cancelled.
ControlStateEffects SetViewModeStates(const ContractStateInputs& in, ContractControlStates& states);
// Edit mode: after New and Edit have prepared the contract. Runs SetEndDateEditable on the way.
ControlStateEffects SetEditModeStates(const ContractStateInputs& in, ContractControlStates& states);
// Whether the start and end dates may be changed.
void SetEndDateEditable(const ContractStateInputs& in, ContractControlStates& states);

} // namespace qb

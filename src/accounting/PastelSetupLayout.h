#pragma once
// The business type's layout of the two Pastel Partner set-up windows (the Pastel window and the
// Kestra window built on it), as data: which tabs show and how many share a row, which controls
// the layout shows or hides, their run-time captions and the frames it moves. The window applies
// it to its controls by object name; a control the layout does not name keeps its form state.

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace qb {

enum class SetupWindowKind { Pastel, Kestra };

// The words of the company's vocabulary that the captions are built from.
struct LayoutWords {
    QString customer;
    QString customerPlural;
    QString supplier;
    QString item;
    QString update;
    // The text of booking status "A".
    QString statusA;

    // From the program's captions object and status table (empty words without a captions object).
    static LayoutWords FromCaptions();
};

// How the layout moves a control, in twips.
struct LayoutMove {
    enum class Kind {
        ToTopOf,    // to the top position inside the anchor frame
        Down,       // twips further down than in the form
        BelowTopOf, // twips below the top of the anchor (as it stands after the moves before it)
        Top,        // twips from the top of its container
        Height,     // given a height of twips
    };
    QString control;
    Kind kind = Kind::Top;
    QString anchor;
    std::int32_t twips = 0;

    bool operator==(const LayoutMove&) const = default;
};

struct PastelSetupLayout {
    static constexpr int TabCount = 7;

    std::array<bool, TabCount> tabVisible{};
    int tabsPerRow = 3;
    // Run-time captions of tabs; empty keeps the form's caption.
    std::array<QString, TabCount> tabCaptions;
    // Controls (and frames) whose visibility the layout sets, by object name.
    std::map<QString, bool> shown;
    // Run-time captions of controls, by object name.
    std::map<QString, QString> captions;
    // In the order the window applies them.
    std::vector<LayoutMove> moves;

    // The layout's visibility of the control, or formVisible when it does not set it.
    bool visible(const QString& control, bool formVisible = true) const;
    // The visible tab indexes, in order.
    std::vector<int> visibleTabs() const;
    // How far the layout moves the control down from its form position; 0 when it does not.
    std::int32_t downBy(const QString& control) const;
};

PastelSetupLayout PastelSetupLayoutFor(SetupWindowKind window, std::int32_t businessType, const LayoutWords& words);

// The set-up window for the company's business type: the Kestra window for the types that only
// its layout lays out (self storage, vehicle hire, property management), else the Pastel window.
SetupWindowKind SetupWindowFor(std::int32_t businessType);

// The tabs that a choice other than the one at opening disables (and the choice at opening enables
// again): 1 to 6; the Kestra window keeps its Commission tab (3) usable.
std::vector<int> InterfaceSwitchTabs(SetupWindowKind window);

// The Kestra window's commission frames as "Use Separate Business Company" names them.
struct CommissionFrameCaptions {
    QString control;  // frameCommissionControlAcc
    QString income;   // frameCommissionIncomeAcc
};
CommissionFrameCaptions KestraCommissionCaptions(bool separateBusinessCompany);

} // namespace qb

#pragma once
// What the reminder settings window shows and writes back, without its widgets: one switch and one
// lead-time text per block, the rule of which controls follow a block's switch, and the check a
// lead time passes when its box is left.

#include <QString>

#include <array>
#include <optional>

namespace qb {

class clsReminderParameter;

enum class ReminderBlock { License, Service, Inspection, ContractEnd, UDFReminder1, UDFReminder2 };
inline constexpr int ReminderBlockCount = 6;

struct ReminderSettingsState {
    struct Block {
        bool Ticked = false;
        QString LeadTime = QStringLiteral("0");
    };
    std::array<Block, ReminderBlockCount> Blocks{};

    Block& operator[](ReminderBlock b) { return Blocks[static_cast<std::size_t>(b)]; }
    const Block& operator[](ReminderBlock b) const { return Blocks[static_cast<std::size_t>(b)]; }

    // The stored distance is shown whole, even past what the window lets be saved.
    static ReminderSettingsState FromRecord(const clsReminderParameter& settings);
    // Every block in order, the hidden one too: whole numbers, halves to the even neighbour. A text
    // that does not convert raises its error before anything is set.
    void WriteTo(clsReminderParameter& settings) const;
};

// The lead time a box holds once it is left: "0" for a blank box, the text as typed for a number;
// nullopt when refused: not numeric, or for the service distance past a 16-bit whole number.
std::optional<QString> AcceptedLeadTime(const QString& text, ReminderBlock block);

enum class BlockControlKind { CheckBox, TextBox, Label, Other };
// Whether a control of a block's frame is enabled with the switch as it is; nullopt: left alone
// (the check box, the heading label, anything else).
std::optional<bool> EnabledBySwitch(BlockControlKind kind, const QString& objectName, bool ticked);

} // namespace qb

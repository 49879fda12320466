/*
 * Carries the reminder settings between the stored record and the switch and text of each block.
 * FromRecord turns the stored numbers into text, and WriteTo turns the texts back into 16-bit
 * numbers. AcceptedLeadTime runs the same conversions on a single text, so a box can be refused
 * before WriteTo would fail on it. EnabledBySwitch uses none of that state and decides from a
 * control's kind, name and the tick alone.
 */
#include "workorders/ReminderSettingsState.h"

#include "core/clsReminderParameter.h"
#include "core/modGeneral/Validation.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::int16_t days(const QString& text) { return Variant(text).toInt16(); }
// Through 32 bits first, as the record's member is.
std::int16_t distance(const QString& text) { return Variant(Variant(text).toInt32()).toInt16(); }

} // namespace

ReminderSettingsState ReminderSettingsState::FromRecord(const clsReminderParameter& r)
{
    ReminderSettingsState s;
    // The lead is 32 bits wide so that a ServiceDistance of 40000 becomes the text "40000"; a
    // 16-bit number ends at 32767.
    const auto set = [&s](ReminderBlock b, bool on, std::int32_t lead) {
        s[b].Ticked = on;
        s[b].LeadTime = QString::number(lead);
    };
    set(ReminderBlock::License, r.WarnForLicense(), r.DaysWarningForLicense());
    set(ReminderBlock::Service, r.WarnForService(), r.ServiceDistance());
    set(ReminderBlock::Inspection, r.WarnForInspection(), r.DaysWarningForInspection());
    set(ReminderBlock::ContractEnd, r.WarnForContractEnd(), r.DaysWarningForContractEnd());
    set(ReminderBlock::UDFReminder1, r.WarnForUDFReminder1(), r.DaysWarningForUDFReminder1());
    set(ReminderBlock::UDFReminder2, r.WarnForUDFReminder2(), r.DaysWarningForUDFReminder2());
    return s;
}

void ReminderSettingsState::WriteTo(clsReminderParameter& r) const
{
    const auto& b = *this;
    // The conversions stand before the first setter because a bad text in UDFReminder2 would
    // otherwise leave the earlier blocks already changed in r. Unticked blocks are converted too,
    // so their texts must be numbers as well.
    const std::int16_t license = days(b[ReminderBlock::License].LeadTime);
    const std::int16_t service = distance(b[ReminderBlock::Service].LeadTime);
    const std::int16_t inspection = days(b[ReminderBlock::Inspection].LeadTime);
    const std::int16_t contractEnd = days(b[ReminderBlock::ContractEnd].LeadTime);
    const std::int16_t udf1 = days(b[ReminderBlock::UDFReminder1].LeadTime);
    const std::int16_t udf2 = days(b[ReminderBlock::UDFReminder2].LeadTime);
    r.setWarnForLicense(b[ReminderBlock::License].Ticked);
    r.setDaysWarningForLicense(license);
    r.setWarnForService(b[ReminderBlock::Service].Ticked);
    r.setDistanceWarningForService(service);
    r.setWarnForInspection(b[ReminderBlock::Inspection].Ticked);
    r.setDaysWarningForInspection(inspection);
    r.setWarnForContractEnd(b[ReminderBlock::ContractEnd].Ticked);
    r.setDaysWarningForContractEnd(contractEnd);
    r.setWarnForUDFReminder1(b[ReminderBlock::UDFReminder1].Ticked);
    r.setDaysWarningForUDFReminder1(udf1);
    r.setWarnForUDFReminder2(b[ReminderBlock::UDFReminder2].Ticked);
    r.setDaysWarningForUDFReminder2(udf2);
}

std::optional<QString> AcceptedLeadTime(const QString& text, ReminderBlock block)
{
    std::optional<QString> accepted = AcceptedNumberText(text);
    if (!accepted)
        return std::nullopt;
    try {
        // Only whether the conversion raises an error counts; its result is dropped. The box
        // therefore keeps "2.5" as typed, and WriteTo later stores 2.
        if (block == ReminderBlock::Service)
            (void)distance(*accepted);
        else
            (void)days(*accepted);
    } catch (const Error&) {
        return std::nullopt;
    }
    return accepted;
}

std::optional<bool> EnabledBySwitch(BlockControlKind kind, const QString& objectName, bool ticked)
{
    switch (kind) {
    case BlockControlKind::TextBox:
        return ticked;
    case BlockControlKind::Label:
        if (objectName.startsWith(u"lblWarnFor"_s))
            return std::nullopt;
        return ticked;
    // The check box ends here: if it followed its own tick, clearing it would disable it and it
    // could not be ticked again.
    default:
        return std::nullopt;
    }
}

} // namespace qb

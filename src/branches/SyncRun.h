#pragma once
// The central synchronisation run at sign-in: the sync database opened, both schema versions
// compared, and for every branch that is due the eighteen steps in their order. The change flags
// read for a branch are kept in the branch's own database, and its schedule keeps the old stamp,
// until every step of the branch has completed; then both move in one company transaction. A run
// ended by a failure, or killed, is so run again at the next sign-in with the same flags and
// stamp, and the keyed copies land on the rows already written.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// The change flags, in the column order of SyncManage.
enum class SyncKind {
    Branch, RentItem, ItemCat, ItemSubCat, Rates, Customer, Supplier, ItemRenumber, Specials, SpesialSI,
    SpecialRP, CustomerRP, CustomerCRP, Users, BranchTransfer, WOUpdate
};
inline constexpr int SyncKindCount = 16;
QString SyncKindColumn(SyncKind kind);

// What the run knows of the branch it is working on.
struct SyncRunState {
    std::int32_t Branch = 0;
    bool Linked = false;
    std::array<bool, SyncKindCount> Flags{};
    bool FirstSync = false;
    DateTime LastSyncStamp;
    bool RenumberDone = false;
    bool ItemsSent = false;
    bool CustomersSent = false;
    bool UsersSent = false;
    bool TransfersSent = false;

    bool flag(SyncKind kind) const { return Flags[static_cast<std::size_t>(kind)]; }
};

class SyncRun;

enum class SyncStepRuns { Always, Linked, LinkedAndFlag, OncePerRun };

struct SyncStep {
    QString Number;
    QString Caption;
    SyncStepRuns Runs = SyncStepRuns::Always;
    SyncKind Flag = SyncKind::Branch;     // for LinkedAndFlag
    // Empty: the step's work is not part of this program yet; its caption still shows.
    std::function<void(SyncRun&)> Action;
    // A push: what it sets when it sent rows, and the flag the other branches then get.
    bool SyncRunState::*Sent = nullptr;
    SyncKind FlagsOthers = SyncKind::Branch;
};

// The steps in their order; the steps of later work plug their Action in here at start.
std::vector<SyncStep>& SyncSteps();

class SyncRun {
public:
    using CaptionSink = std::function<void(const QString&)>;
    explicit SyncRun(CaptionSink caption = {});

    // The whole run; messages and ErrorLog rows for what stops it. Ends with the sync
    // connection closed and released.
    void Run();

    // The sync database's Parameter.Version, trimmed, equals the company's exactly.
    bool CheckDatabaseVersions();
    // Whether the branch is due; sets FirstSync and LastSyncStamp. Nothing is written: the new
    // stamp waits for CompleteBranch.
    bool CheckBranchSchedule(std::int32_t branch);
    // The branch's central flags joined to those kept from a run that did not complete; the
    // joined flags are kept in the company database before the central ones are cleared.
    void ReadBranchFlags(std::int32_t branch);
    // Sets the flag in every other branch's central row.
    void FlagOtherBranches(std::int32_t branch, const QString& column);
    // Every step of the branch completed: the schedule advanced and the kept flags cleared.
    void CompleteBranch(std::int32_t branch);
    // The steps of one due branch, in order.
    void RunSteps();

    SyncRunState& State() { return m_state; }

private:
    void caption(const QString& text);
    static void logError(std::int32_t number, const QString& description, const QString& internalError);

    CaptionSink m_caption;
    SyncRunState m_state;
    DateTime m_startedAt;
};

// The minute rule and day rule of the schedule: due after more than interval hours of clock
// minutes today, or on a later day. A last run dated in the future counts as today.
bool SyncIsDue(std::int16_t intervalHours, const DateTime& lastDate, const DateTime& lastTime, const DateTime& now);

} // namespace qb

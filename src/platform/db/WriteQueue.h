#pragma once
// The order in which the connections of one machine take a file database's write lock. SQLite's
// own wait only tries the lock again now and then, so under steady contention a workstation can
// keep missing the moments it is free and run out its timeout while the others write hundreds of
// times. A writer that has waited a while here asks the others to queue: each then takes a
// ticket from a small file beside the database, mapped by every connection, and they are let in
// one after another until nobody waits. SQLite's lock still guards the data; the queue only
// decides who tries it next.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>

namespace qb::db {

class WriteQueue {
public:
    // Maps "<database>-turn", making it when missing; without it (no path, a read-only folder)
    // the queue stands aside and only SQLite's lock orders the writers.
    explicit WriteQueue(const QString& databasePath);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Before a write: when others wait, queues behind them and waits for its turn (at most the
    // timeout; then the write goes on to meet SQLite's lock, and its refusal).
    void enter(std::chrono::milliseconds timeout);
    // SQLite found the lock held (its busy handler): queues when not yet queued, waits for its turn,
    // and says whether to try again; false once the wait has lasted the timeout.
    bool busy(int attempt, std::chrono::milliseconds timeout);
    // The write ended (its transaction committed or rolled back, or it gave up): the next may go.
    void leave();

private:
    struct Shared;
    void take();
    bool waitForTurn(std::chrono::steady_clock::time_point deadline);

    QByteArray m_name;
    Shared* m_shared = nullptr;
    int m_fd = -1;
    bool m_writing = false;   // between enter and leave
    bool m_queued = false;    // holds a ticket
    bool m_starving = false;  // counted among the starving
    std::uint32_t m_ticket = 0;
    std::chrono::steady_clock::time_point m_since;
};

} // namespace qb::db

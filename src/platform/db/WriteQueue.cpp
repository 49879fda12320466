#include "platform/db/WriteQueue.h"

#include <QFile>

#include <atomic>
#include <climits>
#include <random>
#include <thread>

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qb::db {

namespace {

using Clock = std::chrono::steady_clock;

// A turn that does not move for this long belongs to a connection that ended without leaving
// (a process that died) or to a long write; the waiters then move it on themselves.
constexpr auto kStall = std::chrono::milliseconds(1000);
constexpr std::size_t kAbandoned = 64;
// How long a writer tries the lock on its own before it asks everyone to queue. Letting the
// writer that comes along take a free lock is the fast way while nobody goes without; handing
// the lock on in turn costs a wake-up each time, so it is kept for when someone has waited.
constexpr auto kPatience = std::chrono::milliseconds(50);

bool before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

void futexWait(std::atomic<std::uint32_t>* word, std::uint32_t expected, std::chrono::nanoseconds timeout)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(timeout.count() / 1000000000);
    ts.tv_nsec = static_cast<long>(timeout.count() % 1000000000);
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT, expected, &ts, nullptr, 0);
}

void futexWakeAll(std::atomic<std::uint32_t>* word)
{
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

} // namespace

struct WriteQueue::Shared {
    std::atomic<std::uint32_t> next;      // the ticket the next waiter takes
    std::atomic<std::uint32_t> serving;   // the ticket whose turn it is
    std::atomic<std::uint32_t> starving;  // writers that waited past their patience; while any do, all queue
    std::atomic<std::uint32_t> abandoned[kAbandoned];   // tickets given up before their turn
};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

WriteQueue::WriteQueue(const QString& databasePath)
{
    if (databasePath.isEmpty())
        return;
    m_name = QFile::encodeName(databasePath + QStringLiteral("-turn"));
    // Every connection holds the file shared; the last to close removes it. One that finds the
    // file removed under it between the open and its hold opens the new one.
    for (int tries = 0; tries < 3 && m_fd < 0; ++tries) {
        const int fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return;
        struct stat held {};
        struct stat named {};
        if (::flock(fd, LOCK_SH) == 0 && ::fstat(fd, &held) == 0 && ::stat(m_name.constData(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            m_fd = fd;
        else
            ::close(fd);
    }
    if (m_fd < 0)
        return;
    if (::ftruncate(m_fd, sizeof(Shared)) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    void* map = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // A new file is all zeros: an empty queue.
    m_shared = static_cast<Shared*>(map);
}

WriteQueue::~WriteQueue()
{
    leave();
    if (m_shared)
        ::munmap(m_shared, sizeof(Shared));
    if (m_fd >= 0) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(m_name.constData());
        ::close(m_fd);
    }
}

void WriteQueue::take()
{
    m_ticket = m_shared->next.fetch_add(1);
    m_queued = true;
}

bool WriteQueue::waitForTurn(Clock::time_point deadline)
{
    std::uint32_t seen = m_shared->serving.load();
    auto seenSince = Clock::now();
    for (;;) {
        const std::uint32_t serving = m_shared->serving.load();
        if (!before(serving, m_ticket))
            return true;   // its turn, or moved past while it waited
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        if (serving != seen) {
            seen = serving;
            seenSince = now;
        } else if (now - seenSince >= kStall) {
            // Nobody moves the turn on: do it, as its holder would have.
            std::uint32_t expected = serving;
            if (m_shared->serving.compare_exchange_strong(expected, serving + 1))
                futexWakeAll(&m_shared->serving);
            seenSince = now;
            continue;
        }
        futexWait(&m_shared->serving, serving, std::min<Clock::duration>(deadline - now, kStall));
    }
}

void WriteQueue::enter(std::chrono::milliseconds timeout)
{
    m_writing = true;
    if (!m_shared || m_queued || m_shared->starving.load() == 0)
        return;   // nobody goes without: try the lock at once
    m_since = Clock::now();
    take();
    waitForTurn(m_since + timeout);
}

bool WriteQueue::busy(int attempt, std::chrono::milliseconds timeout)
{
    const auto now = Clock::now();
    if (attempt == 0 && !m_queued)
        m_since = now;
    if (now - m_since >= timeout)
        return false;
    // Only a write queues: a read that meets a lock (rare in WAL) ends without leaving.
    if (m_shared && m_writing) {
        if (!m_starving && now - m_since >= kPatience) {
            m_starving = true;
            m_shared->starving.fetch_add(1);
        }
        if (!m_queued && m_shared->starving.load() > 0)
            take();
        if (m_queued && !waitForTurn(m_since + timeout))
            return false;
    }
    // Tried again soon at first, then every two milliseconds; at its turn, at once.
    thread_local std::minstd_rand jitter(std::random_device{}());
    const int step = m_queued ? 100 : std::min(2000, 250 << std::min(attempt, 3));
    std::this_thread::sleep_for(std::chrono::microseconds(step / 2 + static_cast<int>(jitter() % step)));
    return true;
}

void WriteQueue::leave()
{
    m_writing = false;
    if (m_starving) {
        m_starving = false;
        m_shared->starving.fetch_sub(1);
    }
    if (!m_queued)
        return;
    m_queued = false;
    std::uint32_t serving = m_shared->serving.load();
    if (before(serving, m_ticket)) {
        // Given up before its turn: whoever reaches it passes it by.
        m_shared->abandoned[m_ticket % kAbandoned].store(m_ticket);
        return;
    }
    if (serving != m_ticket)
        return;
    // Hand on the turn, past tickets given up meanwhile.
    std::uint32_t next = m_ticket + 1;
    while (next != m_shared->next.load() && m_shared->abandoned[next % kAbandoned].load() == next)
        ++next;
    if (m_shared->serving.compare_exchange_strong(serving, next))
        futexWakeAll(&m_shared->serving);
}

} // namespace qb::db

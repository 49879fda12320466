#pragma once
// A table of the texts a chart load meets again and again, keyed by their stored UTF-8 bytes.

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

// Texts that repeat from row to row of a chart load (statuses, item and client codes, client
// names) are found by the row's bytes: a repeat costs no QString of its own and the bars share
// one copy. Each keeps what was worked out from its text (the caption form, the row, the customer).
// An open-addressed table: a node-based map costs a division and a few cache misses per lookup,
// which for four lookups a booking came to a quarter of the load.
template <typename T>
class RepeatedTexts {
public:
    // The reference holds until the next Get.
    template <typename Reader, typename Make>
    T& Get(const Reader& row, int col, Make make)
    {
        QByteArrayView bytes;
        if (!row.utf8(col, bytes)) {
            m_other = make(row.text(col));
            return m_other;
        }
        return Find(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())),
                    [&] { return make(QString::fromUtf8(bytes)); });
    }

    // The value kept for the key, made by make() the first time.
    template <typename Make>
    T& Find(std::string_view key, Make make)
    {
        return Find(key, hashOf(key), make);
    }

    // A lookup in three steps, for a caller with other work to do meanwhile: the key's hash with its
    // first slot asked of memory, then the entry that slot names asked too, then Find with the hash.
    // The tables miss the cache behind the streaming rows; two lookups begun together wait once.
    std::uint32_t Ahead(std::string_view key) const
    {
        const std::uint32_t hash = hashOf(key);
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
        return hash;
    }
    void AheadEntry(std::uint32_t hash) const
    {
        if (m_slots.empty())
            return;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask; m_slots[i].Entry != 0; i = (i + 1) & mask)
            if (m_slots[i].Hash == hash) {
                __builtin_prefetch(&m_entries[m_slots[i].Entry - 1]);
                return;
            }
    }
    template <typename Make>
    T& Find(std::string_view key, std::uint32_t hash, Make make)
    {
        // Filled to three quarters at most: the slots of 5,000 item codes then take 64 KiB, not 128.
        if (4 * (m_entries.size() + 1) > 3 * m_slots.size())
            grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.Entry == 0) {
                m_entries.emplace_back(key, make());
                slot = {hash, static_cast<std::uint32_t>(m_entries.size())};
                return m_entries.back().Value;
            }
            if (slot.Hash == hash) {
                Entry& entry = m_entries[slot.Entry - 1];
                if (entry.Is(key))
                    return entry.Value;
            }
        }
    }

    // The value kept for the key; null when it has none.
    T* Lookup(std::string_view key)
    {
        if (m_slots.empty())
            return nullptr;
        const std::uint32_t hash = hashOf(key);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.Entry == 0)
                return nullptr;
            if (slot.Hash == hash) {
                Entry& entry = m_entries[slot.Entry - 1];
                if (entry.Is(key))
                    return &entry.Value;
            }
        }
    }

private:
    // The texts are short codes and names: a multiply-and-fold over eight bytes at a time, inline,
    // costs a fraction of the library's out-of-line hash of the same bytes.
    static std::uint32_t hashOf(std::string_view key)
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
        std::size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, key.data() + i, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        if (i < key.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + i, key.size() - i);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        h *= 0xC4CEB9FE1A85EC53ull;
        return static_cast<std::uint32_t>(h >> 32);
    }

    struct Slot {
        std::uint32_t Hash = 0;
        std::uint32_t Entry = 0;   // 1-based; 0 empty
    };
    // A short key (codes and names are) is kept inside its entry: comparing it touches no other
    // memory, where a separate string cost a cache miss a lookup. An entry fills one cache line
    // and starts on one: unaligned, every entry of 64 bytes lay across two.
    struct alignas(64) Entry {
        Entry(std::string_view key, T value) : Size(static_cast<std::uint32_t>(key.size())), Value(std::move(value))
        {
            char* to = Short;
            if (key.size() > sizeof Short) {
                Long = std::make_unique<char[]>(key.size());
                to = Long.get();
            }
            if (!key.empty())
                std::memcpy(to, key.data(), key.size());
        }
        bool Is(std::string_view key) const
        {
            return key.size() == Size &&
                   (Size == 0 || std::memcmp(Long ? Long.get() : Short, key.data(), key.size()) == 0);
        }
        std::uint32_t Size;
        char Short[36];
        std::unique_ptr<char[]> Long;
        T Value;
    };

    void grow()
    {
        std::vector<Slot> slots(std::max<std::size_t>(64, 2 * m_slots.size()));
        const std::size_t mask = slots.size() - 1;
        for (const Slot& slot : m_slots) {
            if (slot.Entry == 0)
                continue;
            std::size_t i = slot.Hash & mask;
            while (slots[i].Entry != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        m_slots = std::move(slots);
    }

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    T m_other{};
};

} // namespace qb

#pragma once
// The file database's road for Jet statements that differ only in their values. The record
// classes write their values into the statement text, so nearly every text is new: translating it
// to SQLite and lifting its values out again (to reuse the prepared statement of its shape) cost a
// quarter of a month-end run. Here the Jet text is read once: its literal values are lifted out
// as the SQLite side would lift them, and what is left (the shape) finds the SQLite text with a
// `?` for every value, kept from the first statement of that shape. A text of a shape found
// lately for texts like it (the same text around its values) is matched against that shape's
// key instead of being read again.
//
// A shape is kept only when it is proven: today's road (the translation, then the lifting of the
// SQLite text) gives, for the statement and for a second one with every lifted value changed, the
// same SQLite text and the same values in the same places. A shape that fails is remembered and
// takes today's road; so does any text where the road is in doubt (an unclosed quote, a #x# that
// is no date, named parameters, characters past ASCII outside quotes), so that every error is
// raised as today.

#include "platform/types/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb::db {

class StatementRoad {
public:
    // Shapes kept per connection; all are dropped when it is full (a run sends some hundreds).
    static constexpr qsizetype Capacity = 2048;
    // Texts at least this long are known by their buffer when sent again (see m_known).
    static constexpr qsizetype KnownMinLength = 160;

    // A lifted literal's or a caller's parameter's place in a shape's key.
    struct Item {
        qsizetype keyOffset = 0;
        char16_t kind = 0;       // its Marker, or '?'
        bool pointFirst = false; // a number written from its point (".5")
    };

    struct Shape {
        bool liftable = false;
        QByteArray sqlKey;       // the SQLite text with its values lifted, as the statement cache keys it
        QString sqlText;         // the same as text, for a recordset that runs its statement again
        bool inOrder = false;    // the bound list is the Jet text's values as they come
        // Otherwise, per bound value: the Jet text's value at that index, or (negative) the
        // constant -1 - slot: a value the translation wrote or one the shape keeps in its text.
        std::vector<std::int32_t> slots;
        QList<Variant> constants;
        QString jetKey;          // the Jet text's shape (see shapeOf) that finds it
        std::vector<Item> items; // in jetKey, so that a text can be matched against it
        qsizetype paramCount = 0;
    };

    // The shape of a Jet statement, its bound values (the caller's parameters and the lifted
    // literals, in the SQLite text's order) in bound(); null when the statement takes today's
    // road. A new shape is proven first. Both stay valid until the next call.
    Shape* lift(const QString& jetSql, const QList<Variant>& params);
    const QList<Variant>& bound() const { return m_inOrder ? m_values : m_bound; }

    qsizetype size() const { return static_cast<qsizetype>(m_shapes.size()); }
    std::uint64_t hits() const { return m_hits; }
    std::uint64_t proofs() const { return m_proofs; }
    // Statements given their lifted text and values (the rest took today's road).
    std::uint64_t lifted() const { return m_lifted; }

    // The kinds a lifted literal is marked by in a shape's key (characters that no text the road
    // takes holds).
    // A date before 1900 is written with a minus, which the lifting leaves in the text: its marker
    // is apart and its value without the minus.
    enum Marker : char16_t { Integer = 1, Real, Text, Date, EarlyDate, PlainPattern, WildPattern, LastMarker = WildPattern };
    struct Literal {
        qsizetype offset;
        qsizetype length;
        char16_t marker;
    };
    // One pass over the Jet text: the shape key (each lifted literal replaced by its marker) and
    // the values, converted as the translation and the lifting would give them; the literals'
    // places when asked for. False when the text takes today's road.
    static bool shapeOf(const QString& jetSql, const QList<Variant>& params, QString& key, QList<Variant>& values,
                        std::vector<Literal>* literals = nullptr);

private:
    // shapeOf's pass, the key written to `key` (room for the text's length) and hashed.
    static bool scan(const QString& jetSql, const QList<Variant>& params, char16_t* key, qsizetype& keyLength,
                     std::uint64_t& hash, QList<Variant>& values, std::vector<Literal>* literals,
                     std::vector<Item>* items = nullptr);
    // Whether the text is of the shape (its key with a value of each marker's kind in each
    // marker's place, read as the pass reads it), its values then in `values`.
    static bool matches(const Shape& shape, const QString& jetSql, const QList<Variant>& params, QList<Variant>& values);
    static bool prove(const QString& jetSql, const std::vector<Literal>& literals, qsizetype paramCount,
                      const QString& key, Shape& shape);

    // Texts the system builds once and sends again with other parameters (a record's save):
    // known by their buffer, held here, so that while held the buffer can neither be freed nor
    // changed and the same buffer is the same text; its scan and its shape's look-up are not
    // made again. Only texts whose every value is a caller's parameter, and long enough for the
    // scan to matter.
    struct Known {
        QString text;
        Shape* shape = nullptr;
        std::uint64_t generation = 0;
    };
    static constexpr std::size_t KnownSlots = 64;
    Known m_known[KnownSlots];
    std::uint64_t m_generation = 1;   // moves whenever a shape is added or dropped
    Known& knownSlot(const QString& jetSql);
    // The shape's bound list made from m_values (which then holds what it no longer needs); the
    // shape returned.
    Shape* bindFor(Shape& shape);

    // The shapes, where they stay until all are dropped, found by their keys' hashes (open
    // addressing, at most half full).
    struct IndexSlot {
        std::uint32_t tag = 0;     // the hash's high half
        std::uint32_t shape = 0;   // in m_shapes, plus one; 0: free
    };
    std::vector<std::unique_ptr<Shape>> m_shapes;
    std::vector<std::uint64_t> m_hashes;   // of their keys, to place them again when the index grows
    std::vector<IndexSlot> m_index;
    void place(std::uint64_t hash, std::uint32_t shape);
    Shape* find(const char16_t* key, qsizetype length, std::uint64_t hash) const;
    Shape& add(std::uint64_t hash, std::unique_ptr<Shape> shape);
    // The shapes last found per outline (the text before its first value and after its last, the
    // same for every text of a shape): a text is matched against them before it is scanned.
    static constexpr std::size_t RecentBuckets = 512;
    std::vector<std::array<Shape*, 2>> m_recent;   // made with the first shape
    // Kept from call to call, so that a statement of a known shape allocates nothing.
    std::vector<char16_t> m_key;
    QList<Variant> m_values;
    QList<Variant> m_bound;
    const Shape* m_boundShape = nullptr;   // the shape m_bound was last made for, in this generation
    std::uint64_t m_boundGeneration = 0;
    bool m_inOrder = true;
    std::uint64_t m_hits = 0;
    std::uint64_t m_proofs = 0;
    std::uint64_t m_lifted = 0;
};

} // namespace qb::db

#pragma once
// Which list of a statement a value stands in, as the statement cache's lifting reads it: the
// numbers of a SELECT's result list and of an ORDER BY or GROUP BY list stay in the text. The file
// database's road follows the same view on the Jet text, so both take their words here.

#include <cstdint>

namespace qb::db::lifting {

enum class Word : std::uint8_t { Other, Select, From, By, OrderOrGroup, EndsOrderList, X, Top, Like, Insert, Update, Delete };

struct Level {
    bool resultList = false;   // between SELECT and its FROM
    bool orderList = false;    // after ORDER BY or GROUP BY

    // A word read at this level; `previous` the word before it, `lastWasWord` when nothing else
    // stood between them.
    void take(Word word, Word previous, bool lastWasWord)
    {
        if (word == Word::Select) {
            resultList = true;
            orderList = false;
        } else if (word == Word::From) {
            resultList = false;
        } else if (word == Word::By && previous == Word::OrderOrGroup && lastWasWord) {
            orderList = true;
        } else if (word == Word::EndsOrderList) {
            orderList = false;
        }
    }
};

} // namespace qb::db::lifting

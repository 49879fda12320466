#include "platform/system/Regional.h"

#include "support/TestEnvironment.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qb;

TEST(Clock, APauseMovesAPinnedClockOnInsteadOfWaiting)
{
    clock::pause(3000);
    EXPECT_EQ(clock::now(), test::pinnedNow().addDays(3.0 / 86400.0));
    for (int i = 0; i < 119; ++i)
        clock::pause(60000);
    EXPECT_EQ(clock::now().toIsoString(), QStringLiteral("2024-03-15 12:29:03"));
    clock::pause(0);
    clock::pause(-5);
    EXPECT_EQ(clock::now().toIsoString(), QStringLiteral("2024-03-15 12:29:03"));
}

TEST(Clock, AnUnpinnedPauseWaits)
{
    clock::unpin();
    QElapsedTimer waited;
    waited.start();
    clock::pause(30);
    EXPECT_GE(waited.elapsed(), 30);
}

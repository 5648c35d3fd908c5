// The tray watch's rule for the tray selection's events: a change from before
// the question for the first owner is old news, by the sequence numbers of
// Qt's connection, across their wrap-around; once a later event has come,
// every one is news, however many requests the program has made since.
#include "platform/tray_watch.h"

#include <gtest/gtest.h>

namespace {

TEST(TrayNews, ChangesBeforeTheQuestionAreOldEvenAcrossTheWrapAroundAndNoneAfterAnEventPastIt)
{
    const quint32 asked = 1000;
    const struct {
        const char* name;
        quint32 sequence;
        quint32 asked;
        bool caughtUp;
        bool news;
    } cases[] = {
        {"before the question", asked - 1, asked, false, false},
        {"the question's own number", asked, asked, false, true},
        {"after the question", asked + 1, asked, false, true},
        {"after a question just before the wrap-around", 1, 0xffffffffu, false, true},
        {"before a question just after the wrap-around", 0xffffffffu, 1, false, false},
        {"2^31 requests after the question, once caught up", asked + 0x80000000u, asked, true, true},
        {"2^32 - 1 requests after the question, once caught up", asked - 1, asked, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::isTrayNews(c.sequence, c.asked, c.caughtUp), c.news);
    }
}

}  // namespace

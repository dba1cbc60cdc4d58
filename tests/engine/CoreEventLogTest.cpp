// The event log streams: the sink gets each event while it is recorded, a capture sees exactly
// the events of its lifetime, and nothing else keeps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventLog.h"

namespace veska::test {
namespace {

std::vector<std::string> g_printed;
void Print(const events::Event& event) { g_printed.push_back(events::Format(event)); }

std::vector<std::string> Texts(const events::Capture& capture) {
    std::vector<std::string> out;
    for (const events::Event& e : capture.Events()) out.push_back(e.text);
    return out;
}

TEST(EventLogTest, EventsGoToTheSinkAndToOpenCapturesAsTheyHappen) {
    g_printed.clear();
    events::SetSink(&Print);
    events::SetTime(1.25);
    events::Record("sound", "uncaptured");
    EXPECT_EQ(g_printed, (std::vector<std::string>{"[   1.250] sound: uncaptured"}));  // at once, not at the end
    {
        events::Capture outer;
        events::Record("level", "one");
        {
            events::Capture inner;
            events::Record("call", "two");
            EXPECT_EQ(Texts(inner), (std::vector<std::string>{"two"}));
        }
        events::Record("level", "three");
        EXPECT_EQ(Texts(outer), (std::vector<std::string>{"one", "two", "three"}));
        EXPECT_TRUE(outer.Contains("call", "two"));
        EXPECT_FALSE(outer.Contains("level", "two"));
        EXPECT_FALSE(outer.Contains("sound", "uncaptured"));  // before it was opened
        outer.Clear();
        EXPECT_TRUE(outer.Events().empty());
    }
    EXPECT_EQ(g_printed.size(), 4u);
    events::SetSink(nullptr);
    events::Record("level", "nobody listens");  // goes nowhere and is not kept
    {
        events::Capture later;
        EXPECT_TRUE(later.Events().empty());
    }
    EXPECT_EQ(g_printed.size(), 4u);
}

}  // namespace
}  // namespace veska::test

// Content values into reflected members: every kind of value, and the message for each kind of
// wrong value.
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/object/Delegate.h"
#include "engine/object/Registration.h"

namespace veska::test {
namespace {

// Mood_MAX is registered like the other two, so it also appears among the accepted names in the
// error message for a wrong mood.
enum class Mood : uint8_t { Calm, Angry, Mood_MAX };
// The unnamed parameter carries no value; its type alone picks this overload for Mood.
Enum* StaticEnumOf(Mood) {
    return FindOrCreateEnum("/Game/Tests/Mood", "Mood", [](Enum& e) {
        // The registered names differ from the C++ ones, and the display names set below are
        // "Calm" and "Angry". A value can thus be given either way: "Angry" and "NewEnumerator1"
        // both mean 1.
        e.SetEnums({{"Mood::NewEnumerator0", 0}, {"Mood::NewEnumerator1", 1}, {"Mood::Mood_MAX", 2}});
        e.SetDisplayNameFn([](int32_t v) { return Text::FromString(v == 0 ? "Calm" : "Angry"); });
    });
}

struct Goal {
    int32_t Target = 0;
    bool Achieved = false;
    static ScriptStruct* StaticStruct() {
        static ScriptStruct* s = FindOrCreateStruct("/Game/Tests/Goal", "Goal", MakeStructOps<Goal>(false, false), [](ScriptStruct& st) {
            // The registered names carry a number and a long hexadecimal suffix, yet content may
            // say just "Target". The order matters too: a value given as an array fills the
            // members by position, Target first.
            StructBuilder<Goal>(st)
                .Property("Target_8_1D1580EA41700F3B88A1DE916AAAF648", &Goal::Target, PropertyFlags::Edit)
                .Property("Achieved_2_0123456789ABCDEF0123456789ABCDEF", &Goal::Achieved, PropertyFlags::Edit);
        });
        return s;
    }
};

// Has a member for each kind of value that the reader handles, plus Changed, an event dispatcher
// that content may not set.
class Holder : public Object {
    VESKA_CLASS(Holder, Object)

public:
    bool Flag = false;
    uint8_t Small = 0;
    int32_t Count = 0;
    float Rate = 0.f;
    std::string Label;
    Text Caption;
    Name Tag;
    Mood Feeling = Mood::Calm;
    Goal Best;
    std::vector<Goal> Goals;
    ObjectRef<Holder> Other;
    ClassRef<Object> Kind;
    MulticastDelegate Changed;
    // std::vector<bool> packs its elements as bits, so no pointer to a single element exists and
    // the reader cannot fill it like other arrays.
    std::vector<bool> Switches;
};

VESKA_IMPLEMENT_CLASS(Holder, "/Script/ContentTests", "Holder", "Engine", 0)
void Holder::RegisterReflection(ClassBuilder<Holder>& b) {
    // Set finds members by the names registered here, so a new member needs an entry below before
    // a test can write to it.
    constexpr uint64_t f = PropertyFlags::EditAnywhere;
    b.Property("Flag", &Holder::Flag, f).Property("Small", &Holder::Small, f).Property("Count", &Holder::Count, f);
    b.Property("Rate", &Holder::Rate, f).Property("Label", &Holder::Label, f).Property("Caption", &Holder::Caption, f);
    b.Property("Tag", &Holder::Tag, f).Property("Feeling", &Holder::Feeling, f).Property("Best", &Holder::Best, f);
    b.Property("Goals", &Holder::Goals, f).Property("Other", &Holder::Other, f).Property("Kind", &Holder::Kind, f);
    b.Property("Changed", &Holder::Changed, f).Property("Switches", &Holder::Switches, f);
}

// Stands in for a level that knows two names. For others it returns null and fills in the error,
// which the reader passes on as its message.
class NameResolver final : public ReferenceResolver {
public:
    Object* Resolve(const std::string& reference, std::string& error) override {
        Object* o = reference == "Buddy" ? buddy : reference == "Stranger" ? stranger : nullptr;
        if (!o) error = "no actor \"" + reference + "\" in the level";
        return o;
    }
    Object* buddy = nullptr;
    Object* stranger = nullptr;
};

class ContentValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        holder = NewObject<Holder>(FindOrCreatePackage("/Game/Tests/Values"), "Holder1");
        refs.buddy = NewObject<Holder>(FindOrCreatePackage("/Game/Tests/Values"), "Buddy");
        // A package is an Object but not a Holder, so "Stranger" resolves and then fails the check
        // of the reference's type.
        refs.stranger = FindOrCreatePackage("/Game/Tests/Stranger");
    }
    // Finds the reflected property and lets the reader write straight into the holder's memory. A
    // bad value comes out as a ValueError. ASSERT_NE returns from the function, which is why this
    // returns void.
    void Set(const char* member, const nlohmann::json& value) {
        Property* p = holder->FindProperty(Name(member));
        ASSERT_NE(p, nullptr) << member;
        ReadJsonValue(p->Type(), p->ValuePtr(holder), value, refs);
    }
    // The message a bad value gives, with its path inside the member.
    std::string ErrorOf(const char* member, const nlohmann::json& value) {
        try {
            Set(member, value);
        } catch (const ValueError& e) {
            // The path is empty when the member itself is wrong, so such messages start with ": ".
            // A fault deeper down gives, for example, "[1].Target: expected an integer".
            return e.Path() + ": " + e.what();
        }
        return "no error";
    }
    Holder* holder = nullptr;
    NameResolver refs;
};

TEST_F(ContentValueTest, EveryKindOfValueIsStored) {
    Set("Flag", true);
    Set("Small", 200);
    Set("Count", -12);
    Set("Rate", 2.5);
    Set("Label", "hello");
    // A braced list of pairs that each start with a string becomes a JSON object.
    Set("Caption", {{"namespace", "UI"}, {"key", "K1"}, {"source", "SUBTITLES: OFF"}});
    Set("Tag", "Door");
    Set("Feeling", "Angry");
    // The first element is no pair, so this becomes the JSON array [9, true], read by position:
    // Target 9, Achieved true.
    Set("Best", {9, true});
    // The first goal uses the short member name and leaves Achieved at its default; the second
    // uses the full registered name.
    Set("Goals", nlohmann::json::parse(R"([{"Target": 5}, {"Target_8_1D1580EA41700F3B88A1DE916AAAF648": 7, "Achieved": true}])"));
    Set("Other", "Buddy");
    Set("Kind", "/Script/ContentTests.Holder");

    EXPECT_TRUE(holder->Flag);
    EXPECT_EQ(holder->Small, 200);
    EXPECT_EQ(holder->Count, -12);
    EXPECT_FLOAT_EQ(holder->Rate, 2.5f);
    EXPECT_EQ(holder->Label, "hello");
    EXPECT_EQ(holder->Caption.ToString(), "SUBTITLES: OFF");
    EXPECT_TRUE(holder->Caption.IsLocalized());
    EXPECT_EQ(holder->Caption.Key(), "K1");
    EXPECT_EQ(holder->Tag, Name("Door"));
    EXPECT_EQ(holder->Feeling, Mood::Angry);
    EXPECT_EQ(holder->Best.Target, 9);
    EXPECT_TRUE(holder->Best.Achieved);
    ASSERT_EQ(holder->Goals.size(), 2u);
    EXPECT_EQ(holder->Goals[0].Target, 5);
    EXPECT_EQ(holder->Goals[1].Target, 7);
    EXPECT_TRUE(holder->Goals[1].Achieved);
    EXPECT_EQ(holder->Other.Get(), refs.buddy);
    EXPECT_EQ(holder->Kind.Get(), Holder::StaticClass());

    // Enums also go by registered name; null clears a reference; a new array replaces the old.
    Set("Feeling", "NewEnumerator0");
    Set("Other", nullptr);
    // An empty array is a value too: it removes the two goals stored above.
    Set("Goals", nlohmann::json::array());
    EXPECT_EQ(holder->Feeling, Mood::Calm);
    EXPECT_EQ(holder->Other.Get(), nullptr);
    EXPECT_TRUE(holder->Goals.empty());
}

TEST_F(ContentValueTest, ArraysOfBoolsAreReadWhole) {
    // Starts with more elements than the new value has, all true, so an old element left behind or
    // an append would show in the result.
    holder->Switches = {true, true, true, true};
    Set("Switches", nlohmann::json::parse("[false, true]"));
    EXPECT_EQ(holder->Switches, (std::vector<bool>{false, true}));
}

TEST_F(ContentValueTest, WrongValuesNameWhatWasExpected) {
    struct Case {
        const char* member;
        const char* value;
        const char* message;
    };
    // Numbers are neither rounded nor wrapped: 2.5 is no integer, 3000000000 exceeds the 32-bit
    // maximum of 2147483647, and 256 is one past a byte. Nor is 1 taken for true. A struct given
    // as an array needs all its members, so [1] fails for the two of Goal.
    const Case cases[] = {
        {"Count", R"("abc")", R"(: expected an integer, got "abc")"},
        {"Count", "2.5", ": expected an integer, got 2.5"},
        {"Count", "3000000000", ": expected an integer, got 3000000000"},
        {"Small", "256", ": expected a byte (0 to 255), got 256"},
        {"Flag", "1", ": expected true or false, got 1"},
        {"Rate", R"("fast")", R"(: expected a number, got "fast")"},
        {"Label", "7", ": expected a string, got 7"},
        {"Caption", "{}", R"(: expected a text (a string, or an object with "source"), got an object)"},
        {"Feeling", R"("Sleepy")", R"(: expected a name of Mood (NewEnumerator0, NewEnumerator1, Mood_MAX), got "Sleepy")"},
        {"Best", "[1]", ": expected an array of 2 members of Goal, got an array"},
        {"Best", R"({"Target": 1, "W": 2})", R"(: Goal has no member "W")"},
        {"Best", "7", ": expected an object with the members of Goal, got 7"},
        {"Goals", R"([{"Target": 1}, {"Target": "x"}])", R"([1].Target: expected an integer, got "x")"},
        {"Goals", "5", ": expected an array, got 5"},
        {"Other", R"("Nobody")", R"(: no actor "Nobody" in the level)"},
        {"Other", R"("Stranger")", R"(: expected a reference to Holder, got "Stranger" of class Package)"},
        {"Kind", R"("/Script/Nowhere.Nothing")", R"(: no class "/Script/Nowhere.Nothing")"},
        {"Changed", "[]", ": an event dispatcher cannot be set from content"},
        {"Switches", "[true, 2]", "[1]: expected true or false, got 2"},
    };
    // Each value is JSON text, so a string case carries its own quotes inside the raw literal. A
    // value wrongly accepted gives "no error", which matches none of the messages.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.member, nlohmann::json::parse(c.value)), c.message) << c.member << " = " << c.value;
}

}  // namespace
}  // namespace veska::test

// What every screen shares and where one differs, over A, B and C alike: a fresh screen's page and
// buttons, the delivered title, the overlay drawn over the activate button, and the unlock's
// activation voice-over, which only workstation A has.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "engine/render/CpuCanvas.h"
#include "engine/ui/WidgetPng.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {

class ActivationVoListener : public Object {
    VESKA_CLASS(ActivationVoListener, Object)

public:
    int heard = 0;
    void OnActivationVo() { ++heard; }
};
VESKA_IMPLEMENT_CLASS(ActivationVoListener, "/Script/VeskaGameTests", "ActivationVoListener", "Engine", 0)
void ActivationVoListener::RegisterReflection(ClassBuilder<ActivationVoListener>& b) {
    b.Function<&ActivationVoListener::OnActivationVo>("OnActivationVo", {}, FunctionFlags::Callable);
}

// Workstations B and C with an activation call of their own, counted: a screen that called it on
// them would be found out (the real ones lack it, and a call they lack is only logged).
class ActivationCountingB : public CueRecordingTerminalB {
    VESKA_CLASS(ActivationCountingB, CueRecordingTerminalB)

public:
    int calls = 0;
    void FirstTimeActivation() { ++calls; }
};
VESKA_IMPLEMENT_CLASS(ActivationCountingB, "/Script/VeskaGameTests", "ActivationCountingB", "Engine", 0)
void ActivationCountingB::RegisterReflection(ClassBuilder<ActivationCountingB>& b) {
    b.Function<&ActivationCountingB::FirstTimeActivation>("FirstTimeActivation", {}, FunctionFlags::Callable);
}
class ActivationCountingC : public CueRecordingTerminalC {
    VESKA_CLASS(ActivationCountingC, CueRecordingTerminalC)

public:
    int calls = 0;
    void FirstTimeActivation() { ++calls; }
};
VESKA_IMPLEMENT_CLASS(ActivationCountingC, "/Script/VeskaGameTests", "ActivationCountingC", "Engine", 0)
void ActivationCountingC::RegisterReflection(ClassBuilder<ActivationCountingC>& b) {
    b.Function<&ActivationCountingC::FirstTimeActivation>("FirstTimeActivation", {}, FunctionFlags::Callable);
}

namespace {

template <class Fixture>
class EveryScreenTest : public Fixture {
protected:
    // The screen at its design size, as its workstation's widget component draws it.
    CpuCanvas Picture() {
        CpuCanvas canvas(1000, 500);
        this->screen->Tree->ForEachWidget([](Widget& w) { w.RefreshBindings(); });
        RenderWidget(*this->screen, canvas);
        return canvas;
    }
    void Unlock() {
        this->credit->AvailableCredit = 10000;
        this->screen->ShowUnlock();
        this->screen->OnActivateClicked();
    }
};
using Screens = ::testing::Types<ScreenATest, ScreenBTest, ScreenCTest>;
TYPED_TEST_SUITE(EveryScreenTest, Screens);

// A new screen: the locked page, the first stage button alone enabled, the automate toggle locked.
TYPED_TEST(EveryScreenTest, AFreshScreenShowsTheLockedPageAndOnlyTheFirstStageButton) {
    auto* s = this->screen;
    s->Tree->ForEachWidget([](Widget& w) { w.RefreshBindings(); });
    EXPECT_EQ(s->PageSwitcher->GetActiveWidgetIndex(), 0);
    EXPECT_TRUE(s->Job_1->GetIsEnabled());
    EXPECT_FALSE(s->Job_2->GetIsEnabled());
    EXPECT_FALSE(s->Job_3->GetIsEnabled());
    EXPECT_EQ(s->NotEnoughCreditOverlay->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(s->MouseCursor->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(s->AutoLocked->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(s->Automate_DisabledButton->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(s->Automate_EnabledButton->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(s->DeliveredAmount->GetText().ToString(), "");
}

TYPED_TEST(EveryScreenTest, TheDeliveredPageNamesTheWorkstationsGoods) {
    const std::map<std::string, std::string> titles = {
        {"TerminalA_UI_C", "UNIFORM DELIVERED"}, {"TerminalB_UI_C", "RATION DELIVERED"}, {"TerminalC_UI_C", "ARTILLERY DELIVERED"}};
    auto* title = Cast<TextBlock>(this->screen->Tree->FindWidget(Name("TextBlock_282")));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText().ToString(), titles.at(this->screen->GetClass()->GetName()));
    EXPECT_EQ(title->GetParent(), this->screen->PageSwitcher->GetChildAt(3)) << "on the delivered page";
}

// The overlay (z-order 3) covers the activate button (z-order 1): showing it changes the
// button's centre.
TYPED_TEST(EveryScreenTest, TheNotEnoughOverlayIsDrawnOverTheActivateButton) {
    this->screen->ShowUnlock();
    const CpuCanvas unlock = this->Picture();
    this->screen->NotEnoughCreditDisplay = ESlateVisibility::Visible;
    const CpuCanvas overlay = this->Picture();
    const Geometry& button = this->screen->ActivateButton->GetCachedGeometry();
    const Vector2D centre = button.LocalToAbsolute(button.Size * 0.5f);
    const int x = static_cast<int>(centre.X), y = static_cast<int>(centre.Y);
    ASSERT_GT(x, 400);
    ASSERT_GT(y, 250);
    EXPECT_NE(unlock.At(x, y), overlay.At(x, y)) << "the button's centre, " << x << ", " << y;
}

// Only A's unlock raises the activation voice-over; B's and C's call nothing more.
TYPED_TEST(EveryScreenTest, OnlyWorkstationAsUnlockRaisesTheActivationVoiceOver) {
    int heard = 0;
    if constexpr (requires { this->terminal->FireActivationVo; }) {
        auto* listener = NewObject<ActivationVoListener>(this->world, "Listener");
        this->terminal->FireActivationVo.AddDynamic(listener, "OnActivationVo");
        this->Unlock();
        heard = listener->heard;
    } else {
        using Counting = std::conditional_t<std::is_base_of_v<game::TerminalB, std::remove_pointer_t<decltype(this->terminal)>>,
                                            ActivationCountingB, ActivationCountingC>;
        auto* counting = this->template Spawn<Counting>("Counting");
        this->screen->TerminalBase = counting;
        this->Unlock();
        heard = counting->calls;
    }
    ASSERT_EQ(this->screen->PageSwitcher->GetActiveWidgetIndex(), 2) << "unlocked";
    EXPECT_EQ(heard, this->screen->GetClass() == game::TerminalA_UI::StaticClass() ? 1 : 0);
    EXPECT_EQ(this->Cues(), std::vector<std::string>{"VE_SFX_UserInterface_UnlockWorkstation_Cue"}) << "through the workstation's own operation";
}

// The nine property bindings, registered in the designed order (widget and source by record).
TYPED_TEST(EveryScreenTest, TheBindingsAreRegisteredInTheDesignedOrder) {
    const std::map<std::string, std::vector<std::string>> orders = {
        {"TerminalA_UI_C",
         {"TextBlock_0 CooldownText", "TextBlock_1 CreditText", "Automate_DisabledButton AutoJob_Disabled_Visibility",
          "AutoLocked AutoJob_Visibility", "Automate_EnabledButton AutoJob_Enabled_Visiblity", "MouseCursor CursorVisibility",
          "NotEnoughCreditOverlay NotEnoughCreditDisplay", "TextBlock_6 GetCreditAmount", "CitizenPoints Get_CitizenPoints"}},
        {"TerminalB_UI_C",
         {"TextBlock_36 CreditText", "AutoLocked AutoJobVisibility", "Automate_DisabledButton AutoJobDisabledVisbility",
          "Automate_EnabledButton AutoJobEnabledVisibility", "TextBlock_55 UnlockCostDisplay", "MouseCursor CursorVisibility",
          "NotEnoughCreditOverlay NotEnoughCreditDisplay", "CreditDisplay GetCreditAmount", "CitizenPoints Get_CitizenPoints_Text_0"}},
        {"TerminalC_UI_C",
         {"TextBlock_0 CreditText", "AutoLocked AutoJobVisibility", "Automate_DisabledButton AutoJobDisabledVisibility",
          "Automate_EnabledButton AutoJobEnabledVisibility", "TextBlock_68 UnlockCostDisplay", "MouseCursor CursorVisibility",
          "NotEnoughCreditOverlay NotEnoughCreditDisplay", "CreditDisplay GetCreditAmount", "CitizenPoints Get_CitizenPoints_Text_0"}}};
    const WidgetClassData* data = this->screen->GetClass()->template FindExtension<WidgetClassData>();
    ASSERT_NE(data, nullptr);
    std::vector<std::string> records;
    for (const WidgetPropertyBindingRecord& r : data->Bindings) records.push_back(r.WidgetName.str() + " " + r.SourceName.str());
    EXPECT_EQ(records, orders.at(this->screen->GetClass()->GetName()));
}

}  // namespace
}  // namespace veska::test

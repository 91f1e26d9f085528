/*
 * Checks the age and e-mail prompts, the identity card and the other modals on a shell started
 * with stored credentials, without going through a sign-in. DisplayPopups reads the stored flags
 * and shows the prompts still unanswered. Submitting posts to the web service, and the reply fed
 * by the test decides whether the prompt closes and its flag becomes 1. Flags must therefore be
 * set before DisplayPopups, and a reply must come after the tap that asks for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class PromptsTest : public SignInTest {
protected:
    PromptsTest() {
        // Both values are stored before StartUp, so the shell begins with them in place. The
        // identity card test reads them back.
        settings.SetInt("playerId", 42);
        settings.SetString("banana", "stored-key");
        StartUp();
    }
    EmailPopup& Email() { return *built.prompts.emailPopup; }
    // The e-mail prompt lies under the age prompt; a player who answered the age sees it alone.
    void ShowEmailPromptAlone() {
        // Stored before DisplayPopups, which reads the flag to decide whether the age prompt comes
        // up.
        settings.SetInt("agesubmitted", 1);
        built.prompts.modalView->DisplayPopups();
        // A failed ASSERT leaves just this helper, and the calling test goes on to its next line.
        ASSERT_FALSE(Shown(AGE));
    }
    // Runs the address check directly, so no tap is needed and nothing is posted.
    bool Check(const std::string& address) {
        Email().email->SetText(address);
        return Email().IsValidEmail();
    }
    static constexpr const char* AGE = "Canvas/Prompts/AgePopup";
    static constexpr const char* EMAIL = "Canvas/Prompts/EmailPopup";
};

TEST_F(PromptsTest, FreshDeviceStoresBothFlagsAndShowsBothPrompts) {
    built.prompts.modalView->DisplayPopups();
    // The default of -1 tells a missing key from a stored 0, so this proves that the flag was
    // written.
    EXPECT_EQ(settings.GetInt("agesubmitted", -1), 0);
    EXPECT_EQ(settings.GetInt("emailsubmitted", -1), 0);
    EXPECT_TRUE(Shown(AGE));
    EXPECT_TRUE(Shown(EMAIL));
}

TEST_F(PromptsTest, AnsweredPromptsStayAway) {
    settings.SetInt("agesubmitted", 1);
    // A stored 0 means asked but not answered, and the prompt is shown just as for a missing key.
    settings.SetInt("emailsubmitted", 0);
    built.prompts.modalView->DisplayPopups();
    EXPECT_FALSE(Shown(AGE));
    EXPECT_TRUE(Shown(EMAIL));
}

TEST_F(PromptsTest, AgeListRunsFromDashesThroughEightToNinetyNine) {
    built.prompts.modalView->DisplayPopups();
    runner.Frame();
    const auto& options = built.prompts.agePopup->ageDropdown->options;
    // One entry of dashes plus the ages 8 to 99, which are 92, makes 93.
    ASSERT_EQ(options.size(), 93u);
    EXPECT_EQ(options.front(), "--");
    EXPECT_EQ(options[1], "8");
    EXPECT_EQ(options.back(), "99");
    EXPECT_EQ(std::count(options.begin(), options.end(), "7"), 0);
    EXPECT_EQ(std::count(options.begin(), options.end(), "100"), 0);
    EXPECT_EQ(built.prompts.agePopup->DropdownValue(), "--");
}

TEST_F(PromptsTest, AcceptedAgeClosesThePromptAndRefusedAgeLeavesItUp) {
    built.prompts.modalView->DisplayPopups();
    runner.Frame();
    Tap(std::string(AGE) + "/Card/Submit");
    // The dashes are sent as age 0. The refusal that follows must leave both the prompt and its
    // flag as they were.
    EXPECT_EQ(Field("/UserProfile/SubmitAge", "age"), "0");
    Reply("/UserProfile/SubmitAge", 500);
    EXPECT_TRUE(Shown(AGE));
    EXPECT_EQ(settings.GetInt("agesubmitted"), 0);

    // The last index, 92. From index 1 on, the age is the index plus 7, so this chooses 99.
    built.prompts.agePopup->ageDropdown->Choose(93 - 1);
    Tap(std::string(AGE) + "/Card/Submit");
    EXPECT_EQ(Field("/UserProfile/SubmitAge", "age"), "99");
    Reply("/UserProfile/SubmitAge", 200);
    EXPECT_FALSE(Shown(AGE));
    EXPECT_EQ(settings.GetInt("agesubmitted"), 1);
}

TEST_F(PromptsTest, AddressCheckFollowsThePattern) {
    // The last label of a domain name takes 2 to 24 letters, so "c" and 25 letters fail while "co"
    // and 24 letters pass. In an unquoted local part a dot may not come first, last or twice in a
    // row. The whole text must match, which is why trailing words and a second at sign are
    // refused.
    struct Case {
        std::string address;
        bool valid;
    } cases[] = {
        {"player@kovalt.example", true},
        {"First.Last+tag@Mail.Kovalt.Example", true},
        {"two..dots@kovalt.example", false},
        {"dot.@kovalt.example", false},
        {".dot@kovalt.example", false},
        {"player@kovalt.c", false},
        {"player@kovalt.co", true},
        {"player@kovalt." + std::string(24, 'a'), true},
        {"player@kovalt." + std::string(25, 'a'), false},
        {"\"quoted name\"@kovalt.example", true},
        {"player@[10.0.0.1]", true},
        {"player@kovalt", false},
        {"player", false},
        {"", false},
        {"   ", false},
        {"player@kovalt.example trailing", false},
        {"a@b@kovalt.example", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Check(c.address), c.valid) << c.address;
}

TEST_F(PromptsTest, NonAsciiDomainIsSentAndShownInItsAsciiForm) {
    ShowEmailPromptAlone();
    // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
    // the next part would be read as one.
    Email().email->SetText(
        "fan@b\xc3\xbc"
        "cher.example");
    EXPECT_TRUE(Tap(std::string(EMAIL) + "/Card/Submit"));
    // The field is rewritten with the converted domain, so the player sees the same address that
    // is posted.
    EXPECT_EQ(Email().email->Text(), "fan@xn--bcher-kva.example");
    EXPECT_EQ(Field("/UserProfile/SubmitEmail", "email"), "fan");
    EXPECT_EQ(Field("/UserProfile/SubmitEmail", "domain"), "xn--bcher-kva.example");
    Reply("/UserProfile/SubmitEmail", 200);
    EXPECT_FALSE(Shown(EMAIL));
    EXPECT_EQ(settings.GetInt("emailsubmitted"), 1);
}

TEST_F(PromptsTest, InvalidAddressIsNotSentAndTheMessageSaysWhyUntilItIsMended) {
    ShowEmailPromptAlone();
    const std::string message = std::string(EMAIL) + "/Card/WrongAddress";
    EXPECT_FALSE(Shown(message));
    Email().email->SetText("two..dots@kovalt.example");
    EXPECT_TRUE(Tap(std::string(EMAIL) + "/Card/Submit"));
    // The tap itself succeeds, since the button is live. The check runs in its handler and stops
    // before posting.
    EXPECT_EQ(CountPosted("/UserProfile/SubmitEmail"), 0u);
    EXPECT_TRUE(Shown(EMAIL));
    EXPECT_TRUE(Shown(message));
    Email().email->SetText("fan@kovalt.example");
    EXPECT_TRUE(Tap(std::string(EMAIL) + "/Card/Submit"));
    // The message goes as soon as a valid address is submitted, before any reply has come.
    EXPECT_FALSE(Shown(message));
    EXPECT_EQ(CountPosted("/UserProfile/SubmitEmail"), 1u);
}

TEST_F(PromptsTest, TheEmailPromptMayBeSkippedWithoutSendingOrStoringAnything) {
    ShowEmailPromptAlone();
    EXPECT_TRUE(Tap(std::string(EMAIL) + "/Card/Close"));
    EXPECT_FALSE(Shown(EMAIL));
    EXPECT_EQ(CountPosted("/UserProfile/SubmitEmail"), 0u);
    // Skipping leaves the flag at 0, which is why the next DisplayPopups shows the prompt again.
    EXPECT_EQ(settings.GetInt("emailsubmitted", -1), 0);
    built.prompts.modalView->DisplayPopups();
    EXPECT_TRUE(Shown(EMAIL));  // asked again another time
}

TEST_F(PromptsTest, AQuotedLocalPartWithAnAtIsSentWholeAndTheDomainAfterTheLastAt) {
    ShowEmailPromptAlone();
    Email().email->SetText("\"a@b\"@kovalt.example");
    EXPECT_TRUE(Tap(std::string(EMAIL) + "/Card/Submit"));
    // The split is at the last at sign, so the one inside the quotes stays in the local part, and
    // the quotes are sent with it.
    EXPECT_EQ(Field("/UserProfile/SubmitEmail", "email"), "\"a@b\"");
    EXPECT_EQ(Field("/UserProfile/SubmitEmail", "domain"), "kovalt.example");
    EXPECT_EQ(Email().email->Text(), "\"a@b\"@kovalt.example");
}

TEST_F(PromptsTest, HostileAddressIsRefusedWhenTheCheckRunsOutOfTime) {
    // Twenty labels the pattern can split many ways each, then a last label
    // too long: without its time-out the search would backtrack for ages.
    std::string hostile = "p@";
    for (int i = 0; i < 20; ++i) hostile += "aaaaaaaaaa.";
    hostile += std::string(25, 'a');
    EXPECT_FALSE(Check(hostile));
    EXPECT_EQ(Email().email->Text(), hostile);
    // A time-out and an ordinary mismatch both return false. The log line shows that this refusal
    // came from the time limit.
    EXPECT_TRUE(LogsMention("took too long"));
}

TEST_F(PromptsTest, IdentityCardShowsTheCredentialsUntilClosed) {
    controller->IDCard->DisplayInfo();
    EXPECT_TRUE(Shown("Canvas/Prompts/IdCard"));
    EXPECT_EQ(built.prompts.idCard->IdText->text, "42");
    EXPECT_EQ(built.prompts.idCard->RecoverKeyText->text, "stored-key");
    EXPECT_TRUE(Tap("Canvas/Prompts/IdCard/Card/Close"));
    EXPECT_FALSE(Shown("Canvas/Prompts/IdCard"));
    // Closing removes the button's listener, so opening the card again does not add a second one.
    EXPECT_EQ(built.prompts.idCard->modalCloseButton->onClick.Count(), 0u);
}

TEST_F(PromptsTest, InstructionOverlayShowsThePictureOfThePlayersGame) {
    PlayerProfile::Create()->ActiveGameType = BallType::Softball;
    built.prompts.modalView->ShowInstruction("Career");
    EXPECT_TRUE(Shown("Canvas/Prompts/Instructions/Panel"));
    // The expected name carries both the instruction asked for and the game: Career with Softball
    // gives "instructions-career-sb".
    EXPECT_EQ(built.prompts.instructions->instructionImage->SpriteName(), "instructions-career-sb");
    EXPECT_TRUE(Tap("Canvas/Prompts/Instructions/Close"));
    EXPECT_FALSE(Shown("Canvas/Prompts/Instructions/Panel"));
    EXPECT_FALSE(Shown("Canvas/Prompts/Instructions/Close"));
    EXPECT_EQ(built.prompts.instructions->instructionImage->SpriteName(), "");
}

TEST_F(PromptsTest, SecondDisplayModalRemovesItself) {
    ASSERT_EQ(DisplayModal::Instance(), built.prompts.displayModal);
    EXPECT_FALSE(Shown("Canvas/Prompts/DisplayModal"));
    auto& second = shell.canvas->AddChild("SecondModal");
    second.AddComponent<DisplayModal>();
    // The second modal removes itself by the end of this frame, so its reference must not be used
    // afterwards. The first one remains the shared instance.
    runner.Frame();
    EXPECT_EQ(scene.Find("Canvas/SecondModal"), nullptr);
    EXPECT_EQ(DisplayModal::Instance(), built.prompts.displayModal);

    DisplayModal::Instance()->ShowThing();
    EXPECT_TRUE(Shown("Canvas/Prompts/DisplayModal/Background"));
}

TEST_F(PromptsTest, GiveawayRulesOpenTheirPage) {
    DisplayModal::Instance()->ShowGiveaway();
    EXPECT_TRUE(Shown("Canvas/Prompts/GiveawayPopup"));
    Tap("Canvas/Prompts/GiveawayPopup/Card/Rules");
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://kovalt.test/rules"});
}

}  // namespace
}  // namespace kovalt

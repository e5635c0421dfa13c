#include "tests/Desk.h"
#include "tests/fakes/TemporaryFolder.h"

namespace tessa {

namespace {

/// A user who opens groups that somebody else may have made.
class GroupTrust : public testing::Test {
protected:
    GroupTrust() { desk.StartWithTabs(2); }

    [[nodiscard]] Text Group(const std::vector<std::string>& addresses, const std::string& name = "g.tvg") const {
        std::string bytes = "[TessaGroup]\r\n";
        for (std::size_t i = 0; i < addresses.size(); ++i)
            bytes += "url" + std::to_string(i + 1) + "=" + addresses[i] + "\r\n";
        folder.Write(name, bytes);
        return folder.PathText(name);
    }
    [[nodiscard]] Text GroupOf(std::size_t count, const std::string& name = "g.tvg") const {
        return Group(std::vector<std::string>(count, "http://a/"), name);
    }
    [[nodiscard]] std::string Asked() const {
        std::string all;
        for (const Text& each : desk.messages.asked) all += "[" + ToUtf8(each) + "]";
        return all;
    }
    [[nodiscard]] std::size_t Opened() const { return desk.CountTabs() - 2; }

    TemporaryFolder folder;
    Desk desk;
};

TEST_F(GroupTrust, AHundredPagesOpenUnasked) {
    desk.OpenGroup(GroupOf(100));
    EXPECT_EQ(Opened(), 100U);
    EXPECT_EQ(Asked(), "");
}

TEST_F(GroupTrust, MoreOpenWhenTheUserWantsThem) {
    const Text group = GroupOf(101);
    desk.Set(u"TGCloseOthersFirst", u"true");
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        desk.messages.answer = answer;
        desk.OpenGroup(group);
        EXPECT_EQ(desk.Strip(), "[1*] 2") << "nothing is closed either";
    }
    EXPECT_EQ(Asked(), "[Open all 101 pages?][Open all 101 pages?]");
    EXPECT_EQ(desk.messages.Buttons(), "&Cancel|&Open Them All");
    desk.Set(u"TGCloseOthersFirst", u"false");
    desk.messages.answer = Answer::Yes;
    desk.OpenGroup(group);
    EXPECT_EQ(Opened(), 101U);
}

TEST_F(GroupTrust, SeveralGroupsAreCountedTogetherAndAskedAboutOnce) {
    desk.messages.answer = Answer::Yes;
    desk.OpenGroups({GroupOf(60, "a.tvg"), GroupOf(60, "b.tvg")});
    EXPECT_EQ(Asked(), "[Open all 120 pages?]");
    EXPECT_EQ(Opened(), 120U);
}

TEST_F(GroupTrust, TheUsersOwnGroupsOpenUnaskedHoweverLargeTheyAre) {
    Desk owner({.groupFolder = folder.PathText("")});
    owner.StartWithTabs(2);
    owner.OpenGroup(GroupOf(300));
    EXPECT_EQ(owner.CountTabs(), 302U);
    EXPECT_TRUE(owner.messages.asked.empty());
}

TEST_F(GroupTrust, AGroupBesideTheUsersFolderIsNotTheUsersOwn) {
    Desk owner({.groupFolder = folder.PathText("own/")});
    owner.StartWithTabs(2);
    std::filesystem::create_directory(folder.Path("own"));
    ASSERT_TRUE(GroupOf(300).ends_with(u"/g.tvg"));
    owner.OpenGroup(folder.PathText("own/../g.tvg"));
    EXPECT_EQ(owner.messages.asked, std::vector<Text>{u"Open all 300 pages?"});
    EXPECT_EQ(owner.Strip(), "[1*] 2");
}

TEST_F(GroupTrust, FilesOfThisComputerAreAskedAboutOnce) {
    const Text group = Group({"http://a/", "file:///home/secret", "/etc/passwd", "http://b/"});
    desk.messages.answer = Answer::No;
    desk.OpenGroup(group);
    EXPECT_EQ(Asked(),
              "[This TessaGroup does not lead to the web alone, but also to\nfile:///home/secret\nand 1 more]");
    EXPECT_EQ(desk.messages.Buttons(), "&Leave Them Out|&Open Them Too");
    EXPECT_EQ(Opened(), 2U);
    EXPECT_EQ(desk.views.Calls(4), "go about:blank, go http://b/");
    EXPECT_EQ(desk.Said(), "What is no page of the web was not opened.");
    desk.messages.answer = Answer::Cancel;
    desk.OpenGroup(group);
    EXPECT_EQ(Opened(), 2U);
    desk.messages.answer = Answer::Yes;
    desk.OpenGroup(group);
    EXPECT_EQ(Opened(), 6U);
    EXPECT_EQ(desk.views.Calls(6), "go about:blank, go file:///home/secret");
}

TEST_F(GroupTrust, WhatIsAskedAboutIsOneLineAndNotTooLong) {
    desk.OpenGroup(Group({"file:///" + std::string(400, 'a') + "\x01\xE2\x80\xAE"}));
    ASSERT_EQ(desk.messages.asked.size(), 1U);
    EXPECT_LT(desk.messages.asked.front().size(), 500U);
    EXPECT_EQ(desk.messages.asked.front().find(u'\u202E'), Text::npos);
}

TEST_F(GroupTrust, MailScriptsAndTheEnginesInsideNeverOpen) {
    desk.OpenGroup(
        Group({"mailto:a@b?attach=/x", "javascript:x", "chrome://kill", "devtools://x", "qrc:/x", "http://a/"}));
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Opened(), 1U);
    EXPECT_EQ(desk.views.Calls(3), "go about:blank, go http://a/");
    EXPECT_EQ(desk.Said(), "What is no page of the web was not opened.");
}

TEST_F(GroupTrust, AProcessThatHandsOverAsksNothing) {
    desk.main.AskNobody();
    desk.messages.answer = Answer::Yes;
    desk.OpenGroup(GroupOf(101));
    EXPECT_EQ(Opened(), 0U);
    desk.OpenGroup(Group({"/etc/passwd", "http://a/"}));
    EXPECT_EQ(Opened(), 1U);
    EXPECT_EQ(Asked(), "");
}

TEST_F(GroupTrust, OfAFileTheFirstEightMebibytesAreRead) {
    const std::string head = "[TessaGroup]\r\nurl1=http://a/\r\n";
    folder.Write("large.tvg", head + std::string((std::size_t{8} << 20) - head.size(), '\n') + "url2=http://b/\r\n");
    desk.OpenGroup(folder.PathText("large.tvg"));
    EXPECT_EQ(Opened(), 1U);
}

TEST_F(GroupTrust, AUserInAnAddressIsNotKept) {
    const Text group = folder.PathText("new.tvg");
    desk.AddToGroup(u"https://user:word@a.example/x", group);
    EXPECT_EQ(folder.Read("new.tvg").find("word"), std::string::npos);
    EXPECT_NE(folder.Read("new.tvg").find("url1=https://a.example/x"), std::string::npos);
}

TEST(HandOverTrust, WhatIsNoPageLeavesItsTabBlank) {
    Desk desk;
    desk.Start(u"chrome://kill");
    EXPECT_EQ(desk.views.Calls(1), "go about:blank");
    EXPECT_EQ(desk.Status(), "What TessaView was to open is no page. It was not opened.");
    auto* view = desk.NewTab(InFront::Yes);
    ASSERT_NE(view, nullptr);
    desk.OpenGiven(*view, u"javascript:x");
    desk.OpenGiven(*view, u"/home/page.html");
    desk.OpenGiven(*view, u"mailto:a@b");
    EXPECT_EQ(desk.views.Calls(2), "go about:blank, go /home/page.html, go mailto:a@b");
}

TEST(SessionTrust, TheLastSitesAndTheJournalLeaveOutWhatIsNoPage) {
    Desk desk;
    desk.settings.PutList(u"LastSites", {u"chrome://kill", u"file:///x", u"mailto:a@b", u"http://b/"});
    desk.Start();
    EXPECT_EQ(desk.Strip(), "1 2 [3*]");
    EXPECT_EQ(desk.views.Calls(2), "go about:blank, go file:///x");
    EXPECT_EQ(desk.views.Calls(3), "go about:blank, go http://b/");
    desk.main.Sessions().Open(
        {.Selected = 1, .Pages = {{u"http://c/", {}}, {u"chrome://kill", {}}, {u"mailto:a@b", {}}}});
    EXPECT_EQ(desk.Strip(), "1 2 3 [4*]");
}

TEST(AddressHistory, KeepsNoUserOfAnAddress) {
    Desk desk;
    desk.Start();
    desk.TypeAddress(u"http://first.example/");
    desk.views.Calls(1);
    desk.TypeAddress(u"https://user:word@a.example/");
    EXPECT_EQ(desk.views.Calls(1), "go https://user:word@a.example/");
    EXPECT_EQ(desk.List(u"cboAddress"), "[https://a.example/][http://first.example/]");
    EXPECT_EQ(desk.Address(), "https://a.example/");
}

} // namespace

} // namespace tessa

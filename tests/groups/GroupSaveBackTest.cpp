#include "base/os/AtomicFile.h"
#include "base/os/Paths.h"
#include "groups/TessaGroups.h"
#include "tests/Desk.h"
#include "tests/fakes/TemporaryFolder.h"

#include <filesystem>

namespace tessa {

namespace {

constexpr const char* kNews = "; mine\r\n[TessaGroup]\r\nurl1=http://a/\r\nurl2=http://b/\r\n[Other]\r\nx=1\r\n";

/// The user has opened the group "News" of two pages beside his own tab.
class GroupSaveBack : public testing::Test {
protected:
    void SetUp() override {
        groups.Write("News.tvg", kNews);
        desk.StartWithTabs(1);
        desk.OpenGroup(groups.PathText("News.tvg"));
        desk.PageLoads(2, u"http://a/", u"A");
        desk.PageLoads(3, u"http://b/", u"B");
    }
    void Save() { desk.SaveGroupBack(2); }
    [[nodiscard]] std::string File() const { return groups.Read("News.tvg"); }

    TemporaryFolder groups;
    Desk desk{{.groupFolder = groups.PathText("")}};
};

TEST_F(GroupSaveBack, WhatTheTabsShowIsWrittenAndCanBeTakenBack) {
    desk.PageMayGo(3, HistoryCommand::NavigateBack, true);
    desk.PageLoads(3, u"http://b/more", u"t");
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
    Save();
    EXPECT_EQ(File(), "; mine\r\n[TessaGroup]\r\nurl1=http://a/\r\nurl2=http://b/more\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(desk.Units(), "1 News(2 [3*])");
    EXPECT_EQ(desk.Said(), "Saved back to the TessaGroup News. [Undo]");
    desk.Undo();
    EXPECT_EQ(File(), kNews);
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
    Save();
    EXPECT_EQ(desk.Units(), "1 News(2 [3*])") << "what was taken back is nothing that somebody else has written";
}

TEST_F(GroupSaveBack, WithoutADifferenceNothingIsWritten) {
    Save();
    EXPECT_EQ(desk.Said(), "The TessaGroup News is as its tabs already.");
    EXPECT_EQ(File(), kNews);
    desk.main.Groups().SaveBack(99);
}

TEST_F(GroupSaveBack, WhatSomebodyElseHasWrittenIsReplacedAfterAQuestion) {
    desk.Close(3);
    groups.Write("News.tvg", "[TessaGroup]\r\nurl1=http://a/\r\nurl2=http://b/\r\nurl3=http://theirs/\r\n");
    const std::string theirs = File();
    Save();
    EXPECT_EQ(File(), theirs);
    EXPECT_EQ(desk.messages.Buttons(), "&Cancel|&Save Anyway");
    EXPECT_EQ(ToUtf8(desk.messages.own.back().Heading), "The file of the TessaGroup News was changed meanwhile");
    desk.messages.answers = {Answer::Yes};
    Save();
    EXPECT_EQ(File(), "[TessaGroup]\r\nurl1=http://a/\r\n");
    EXPECT_EQ(desk.Units(), "1 News([2*])");
    desk.Undo();
    EXPECT_EQ(File(), theirs);
}

TEST_F(GroupSaveBack, WhatSomebodyElseHasWrittenShowsAsAChange) {
    groups.Write("News.tvg", "[TessaGroup]\r\nurl1=http://a/\r\n");
    EXPECT_EQ(desk.Units(), "1 News(2 [3*])");
    desk.main.Groups().RereadAll();
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
    desk.AddToGroup(u"http://b/", groups.PathText("News.tvg"));
    EXPECT_EQ(desk.Units(), "1 News(2 [3*])") << "what this program writes is seen at once";
}

TEST_F(GroupSaveBack, ATabThatIsAddedJoinsTheTabsOfTheGroup) {
    desk.NewTab(InFront::Yes);
    desk.PageLoads(4, u"http://user:word@c/", u"C");
    desk.MoveTab(4, 1);
    EXPECT_EQ(desk.Units(), "[4*] 1 News(2 3)");
    desk.main.Groups().AddTabsToTessaGroup({4}, groups.PathText("News.tvg"));
    EXPECT_EQ(desk.Units(), "1 News(2 3 [4*])") << "behind the last one, as in the file";
    EXPECT_EQ(desk.Said(), "Added to the TessaGroup News.");
    Save();
    EXPECT_EQ(desk.Said(), "The TessaGroup News is as its tabs already.");
    desk.Close(2);
    desk.messages.own.clear();
    desk.main.Groups().SaveBack(desk.GroupAt(3).Id());
    EXPECT_EQ(File(), "; mine\r\n[TessaGroup]\r\nurl2=http://b/\r\nurl3=http://c/\r\n[Other]\r\nx=1\r\n");
    EXPECT_TRUE(desk.messages.own.empty()) << "its user has added it himself";
}

TEST_F(GroupSaveBack, ATabThatIsAddedIsThereAlreadyAndGoesOnToAnotherPage) {
    desk.PageLoads(1, u"http://c/", u"C");
    desk.main.Groups().AddTabsToTessaGroup({1}, groups.PathText("News.tvg"));
    ASSERT_EQ(desk.Units(), "News(2 [3*] 1)");
    desk.PageMayGo(1, HistoryCommand::NavigateBack, true);
    desk.PageBegins(1, u"http://elsewhere/");
    desk.PageLoads(1, u"http://elsewhere/", u"E");
    EXPECT_EQ(desk.Units(), "News!(2 [3*] 1)") << "not where its address leads to";
}

TEST_F(GroupSaveBack, OnlyTabsOfNoGroupJoinAndNoPinnedOnes) {
    groups.Write("Mail.tvg", "[TessaGroup]\r\nurl1=http://m/\r\n");
    desk.OpenGroup(groups.PathText("Mail.tvg"));
    desk.PageLoads(4, u"http://m/", u"M");
    desk.NewTab(InFront::Yes);
    desk.PageLoads(5, u"http://p/", u"P");
    desk.Pin(desk.TabAt(5).Tag);
    desk.PageLoads(1, u"http://one/", u"One");
    EXPECT_EQ(desk.Units(), "[^5*] 1 News(2 3) Mail(4)");
    desk.main.Groups().AddTabsToTessaGroup({5, 4, 1, 77}, groups.PathText("News.tvg"));
    EXPECT_EQ(desk.Units(), "[^5*] News!(2 3 1) Mail(4)");
    EXPECT_EQ(desk.Said(), "3 pages were added to the TessaGroup News.");
    groups.Write("News.tvg", "[TessaGroup]\r\nurl1=http://theirs/\r\n");
    desk.main.Groups().AddTabsToTessaGroup({4}, groups.PathText("News.tvg"));
    EXPECT_TRUE(desk.main.TabGroups().IsOvertaken(desk.GroupAt(2).Id())) << "somebody else has written too";
}

TEST_F(GroupSaveBack, OfSeveralThatAreOpenTheOneInFrontIsJoinedElseTheLast) {
    desk.OpenGroup(groups.PathText("News.tvg"));
    desk.StopAll();
    desk.ClickTab(1);
    desk.PageLoads(1, u"http://one/", u"One");
    desk.main.Groups().AddTabsToTessaGroup({1}, groups.PathText("News.tvg"));
    EXPECT_EQ(desk.Units(), "News!(2 3) News(4 5 [1*])");
    desk.NewTab(InFront::No);
    desk.PageLoads(6, u"http://six/", u"Six");
    desk.ClickTab(2);
    desk.main.Groups().AddTabsToTessaGroup({6}, groups.PathText("News.tvg"));
    EXPECT_EQ(desk.Units(), "News!(2 [3*] 6) News!(4 5 1)");
}

TEST_F(GroupSaveBack, AFileThatHasGoneIsMadeAgain) {
    ASSERT_EQ(RemoveFile(groups.Path("News.tvg")), Outcome::Done);
    desk.main.Groups().RereadAll();
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
    Save();
    EXPECT_EQ(File(), "[TessaGroup]\r\nurl1=http://a/\r\nurl2=http://b/\r\n");
    desk.Undo();
    EXPECT_FALSE(FileExists(groups.Path("News.tvg")));
}

TEST_F(GroupSaveBack, OfPrivateTabsItsUserDecides) {
    desk.NewTab(InFront::Yes, Privacy::Private);
    desk.PageLoads(4, u"http://user:word@secret/", u"t");
    desk.main.TabGroups().Add(4, desk.GroupAt(2).Id());
    desk.messages.answers = {Answer::Cancel};
    Save();
    EXPECT_EQ(File(), kNews);
    desk.messages.answers = {Answer::No};
    Save();
    EXPECT_EQ(File(), kNews) << "without the private one";
    desk.messages.answers = {Answer::Yes};
    Save();
    EXPECT_EQ(File(),
              "; mine\r\n[TessaGroup]\r\nurl1=http://a/\r\nurl2=http://b/\r\nurl3=http://secret/\r\n[Other]\r\nx=1\r\n")
        << "and nobody's password";
}

TEST_F(GroupSaveBack, AColourThatWasChosenIsWritten) {
    desk.main.TabGroups().ChooseColour(desk.GroupAt(2).Id(), TabColour::Purple);
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
    Save();
    EXPECT_EQ(File(), std::string(kNews) + "[TessaView]\r\ncolour=purple\r\n");
    EXPECT_EQ(desk.Units(), "1 News(2 [3*])");
    desk.Undo();
    EXPECT_EQ(File(), kNews);
    EXPECT_EQ(desk.Units(), "1 News!(2 [3*])");
}

TEST_F(GroupSaveBack, WhatWasNotOpenedStaysInTheFile) {
    groups.Write("b.tvg", "[TessaGroup]\r\nurl1=http://a/\r\nurl2=javascript:x\r\nurl3=http://b/\r\n");
    desk.OpenGroup(groups.PathText("b.tvg"));
    EXPECT_EQ(desk.Units(), "1 News(2 3) b2(4 [5*])") << "and is no change";
    desk.Close(4);
    desk.SaveGroupBack(4);
    EXPECT_EQ(groups.Read("b.tvg"), "[TessaGroup]\r\nurl2=javascript:x\r\nurl3=http://b/\r\n");
    EXPECT_EQ(desk.Units(), "1 News(2 3) b1([5*])");
}

TEST_F(GroupSaveBack, PanesAreWrittenWhereTheGroupKeepsThem) {
    groups.Write("p.tvg", "[TessaGroup]\r\nu=http://a/\r\nbad=javascript:x\r\nv=http://b/\r\nw=http://c/\r\n"
                          "[TessaView]\r\npanes=none\r\npage1=first http://c/\r\n");
    desk.OpenGroup(groups.PathText("p.tvg"));
    for (const auto& [index, address] : {std::pair(4, u"http://c/"), {5, u"http://a/"}, {6, u"http://b/"}})
        desk.PageLoads(index, address, u"t");
    EXPECT_FALSE(desk.IsGroupToSave(4));
    desk.LaySideBySide(u"h(6 v(4 1))");
    EXPECT_TRUE(desk.IsGroupToSave(4));
    desk.SaveGroupBack(4);
    EXPECT_EQ(groups.Read("p.tvg"), "[TessaGroup]\r\nu=http://a/\r\nbad=javascript:x\r\nv=http://b/\r\nw=http://c/\r\n"
                                    "[TessaView]\r\npanes=h(4 1)\r\npage1=first http://c/\r\n")
        << "by the places in which they open, without what is no page of the group";
    EXPECT_FALSE(desk.IsGroupToSave(4));
    Save();
    EXPECT_EQ(File(), kNews) << "a group that keeps none gets none";
}

TEST_F(GroupSaveBack, WhatCannotBeWrittenIsSaid) {
    desk.Close(3);
    ASSERT_EQ(RemoveFile(groups.Path("News.tvg")), Outcome::Done);
    ASSERT_TRUE(std::filesystem::create_directory(groups.Path("News.tvg")));
    Save();
    EXPECT_EQ(desk.Said(), "The TessaGroup News could not be written.");
    EXPECT_EQ(desk.Units(), "1 News!([2*])");
}

TEST_F(GroupSaveBack, TheOtherOpeningOfAGroupSeesWhatWasWritten) {
    desk.OpenGroup(groups.PathText("News.tvg"));
    desk.Close(2);
    desk.SaveGroupBack(2);
    EXPECT_EQ(desk.Units(), "1 News(3) News!2(4 [5*])");
}

} // namespace

} // namespace tessa

// Tests: Download, DownloadList, DownloadWords, TransferRate, WriteTrouble, frmDownloads
#include "downloads/DownloadList.h"
#include "downloads/DownloadWords.h"
#include "downloads/frmDownloads.h"
#include "tests/Desk.h"
#include "tests/fakes/FullDisk.h"
#include "tests/fakes/System.h"
#include "tests/fakes/TemporaryFolder.h"

#include <sys/stat.h>

namespace tessa {

namespace {

/// A list of downloads in a folder of its own, with the panel that shows it.
class DownloadsTest : public testing::Test {
protected:
    DownloadsTest() {
        desktop.folder = folder.PathText("");
        desktop.folder.pop_back();
        downloads.Changed.ConnectForLife([this] { panel.Touch(); });
        downloads.Say.ConnectForLife([this](TextView text) { said = ToUtf8(text); });
        panel.Form.Visible = true;
    }
    ~DownloadsTest() override { EXPECT_EQ(SkippedSteps(), skippedBefore); }

    std::int32_t Begin(TextView address, TextView name = {}, std::int64_t total = -1) {
        transfer = std::make_shared<FakeTransfer>();
        return downloads.Begin({.Address = Text(address), .SuggestedName = Text(name), .Total = total}, transfer).Id;
    }
    void Report(std::int32_t id, DownloadState state, std::int64_t received,
                DownloadProblem problem = DownloadProblem::None) {
        const std::int64_t total = downloads.Find(id)->Report.Total;
        downloads.OnReport(id, {state, problem, received, total});
    }
    /// The lines of the panel, the selected one with a star: "*name: standing 40%".
    [[nodiscard]] std::string Lines() const {
        std::string all;
        for (const DownloadLine& each : panel.lstDownloads.Rows()) {
            all += (all.empty() ? "" : " | ") + std::string(&each == panel.lstDownloads.FindSelected() ? "*" : "") +
                   ToUtf8(each.Name) + ": " + ToUtf8(each.Standing + (each.Place.empty() ? u"" : u" - ") + each.Place);
            if (each.Percent >= 0 && each.Percent <= 100) all += " " + std::to_string(each.Percent) + "%";
        }
        return all;
    }
    /// The buttons that can be pressed, separated by blanks.
    [[nodiscard]] std::string Buttons() const {
        std::string all;
        for (const Button* each : {&panel.cmdOpen, &panel.cmdShowInFolder, &panel.cmdPause, &panel.cmdRetry,
                                   &panel.cmdCancel, &panel.cmdRemove, &panel.cmdClear}) {
            if (each->Enabled()) all += (all.empty() ? "" : " ") + ToUtf8(each->Caption());
        }
        return all;
    }

    std::size_t skippedBefore = SkippedSteps();
    TemporaryFolder folder;
    FakeDownloads desktop;
    Downloads downloads{desktop, folder.PathText("list")};
    FakeClock clock;
    frmDownloads panel{downloads, clock};
    std::shared_ptr<FakeTransfer> transfer;
    std::string said;
};

TEST_F(DownloadsTest, TellsHowFarHowFastAndHowLong) {
    const auto id = Begin(u"http://a.example/film.mp4", {}, 40'000'000);
    EXPECT_EQ(said, "Saving film.mp4");
    EXPECT_EQ(Lines(), "*film.mp4: 0 bytes of 40 MB 0%");
    Report(id, DownloadState::Running, 0);
    desktop.now = 2000;
    Report(id, DownloadState::Running, 8'000'000);
    EXPECT_EQ(Lines(), "*film.mp4: About 8 seconds left, 8 MB of 40 MB, 4 MB a second 20%");
    Report(id, DownloadState::Done, 40'000'000);
    EXPECT_EQ(Lines(), "*film.mp4: Done, 40 MB - at 1700000000, in " + ToUtf8(desktop.folder));
    EXPECT_EQ(said, "film.mp4 has been saved.");
    EXPECT_EQ(Buttons(), "&Open Show in &Folder Re&move C&lear List");
}

TEST_F(DownloadsTest, KeepsNoUserOfAnAddress) {
    const std::int32_t id = Begin(u"https://user:word@a.example/file.zip");
    EXPECT_EQ(downloads.Find(id)->Address, u"https://a.example/file.zip");
    Report(id, DownloadState::Done, 1);
    downloads.End();
    EXPECT_EQ(folder.Read("list").find("word"), std::string::npos);
}

TEST_F(DownloadsTest, KnowsNoPercentOfWhatHasNoSize) {
    const auto id = Begin(u"http://a.example/endless");
    Report(id, DownloadState::Running, 1234);
    EXPECT_EQ(Lines(), "*endless: 1.2 kB");
    EXPECT_EQ(panel.lstDownloads.Rows()[0].Percent, frmDownloads::kUnknownPercent);
}

TEST_F(DownloadsTest, SaysThatItStallsThoughNobodyReportsThat) {
    int scheduled = 0;
    panel.Schedule.ConnectForLife([&] { ++scheduled; });
    const auto id = Begin(u"http://a.example/film.mp4", {}, 40'000'000);
    desktop.now = 2000;
    Report(id, DownloadState::Running, 8'000'000);
    panel.Show();
    EXPECT_EQ(Lines(), "*film.mp4: About 8 seconds left, 8 MB of 40 MB, 4 MB a second 20%");
    desktop.now = 4000;
    panel.Show();
    EXPECT_EQ(Lines(), "*film.mp4: About 16 seconds left, 8 MB of 40 MB, 2 MB a second 20%");
    desktop.now = 7000;
    scheduled = 0;
    panel.Show();
    EXPECT_EQ(Lines(), "*film.mp4: 8 MB of 40 MB, stalled 20%");
    EXPECT_EQ(scheduled, 1) << "it is looked at again while it runs";
    Report(id, DownloadState::Paused, 8'000'000);
    scheduled = 0;
    panel.Show();
    EXPECT_EQ(Lines(), "*film.mp4: Paused, 8 MB of 40 MB 20%");
    EXPECT_EQ(scheduled, 0);
}

TEST_F(DownloadsTest, PausesAndGoesOn) {
    const auto id = Begin(u"http://a.example/a", {}, 100);
    panel.cmdPause.Click();
    Report(id, DownloadState::Paused, 50);
    EXPECT_EQ(Lines(), "*a: Paused, 50 bytes of 100 bytes 50%");
    EXPECT_EQ(Buttons(), "Show in &Folder &Resume &Cancel");
    panel.cmdPause.Click();
    EXPECT_EQ(transfer->asked, "pause resume");
}

TEST_F(DownloadsTest, SaysThatTheConnectionBrokeOffAndGoesOnOrBeginsAgain) {
    const auto id = Begin(u"http://a.example/a", {}, 100);
    Report(id, DownloadState::Broken, 50, DownloadProblem::Connection);
    EXPECT_EQ(Lines(), "*a: The connection broke off. 50 bytes of 100 bytes");
    EXPECT_EQ(said, "a could not be saved.");
    EXPECT_EQ(Buttons(), "Show in &Folder &Resume &Again &Cancel Re&move C&lear List");
    panel.cmdPause.Click();
    EXPECT_EQ(transfer->asked, "resume");
    transfer->resumes = false;
    panel.cmdPause.Click();
    EXPECT_EQ(desktop.Take(), "fetch 1 http://a.example/a") << "what cannot go on begins anew";
    panel.cmdRetry.Click();
    EXPECT_EQ(desktop.Take(), "fetch 1 http://a.example/a");
}

TEST_F(DownloadsTest, KeepsItsLineAndItsNameWhenItBeginsAnew) {
    const auto id = Begin(u"http://a.example/a", {}, 100);
    Report(id, DownloadState::Broken, 50, DownloadProblem::DiskFull);
    downloads.Begin({.Address = u"http://a.example/a", .Total = 100, .Again = id}, std::make_shared<FakeTransfer>());
    EXPECT_EQ(Lines(), "*a: 0 bytes of 100 bytes 0%");
    EXPECT_EQ(downloads.Find(id)->Path, folder.PathText("a"));
}

TEST_F(DownloadsTest, CancelsAndForgets) {
    const auto id = Begin(u"http://a.example/a");
    panel.lstDownloads_Delete();
    EXPECT_EQ(transfer->asked, "cancel");
    EXPECT_EQ(Lines(), "*a: Cancelled");
    Report(id, DownloadState::Cancelled, 0);
    EXPECT_EQ(Buttons(), "&Again Re&move C&lear List");
    panel.lstDownloads_Delete();
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(Buttons(), "");
    Report(Begin(u"http://a.example/b"), DownloadState::Done, 1);
    Begin(u"http://a.example/c");
    panel.cmdClear.Click();
    EXPECT_EQ(Lines(), "*c: 0 bytes") << "what still runs stays";
}

TEST_F(DownloadsTest, NeverOverwritesNeitherFilesNorEachOther) {
    folder.Write("a.txt", "old");
    folder.Write("b.txt.download", "another program's");
    Begin(u"http://a.example/1", u"a.txt");
    Begin(u"http://a.example/2", u"a.txt");
    Begin(u"http://a.example/3", u"b.txt");
    EXPECT_EQ(downloads.All()[2].Path, folder.PathText("a (1).txt"));
    EXPECT_EQ(downloads.All()[1].Path, folder.PathText("a (2).txt"));
    EXPECT_EQ(downloads.All()[0].Path, folder.PathText("b (1).txt"));
}

TEST_F(DownloadsTest, NeverLeavesItsFolder) {
    Begin(u"http://a.example/1", u"../../x");
    EXPECT_EQ(downloads.All()[0].Path, folder.PathText("_.._x"));
}

TEST_F(DownloadsTest, GoesWhereTheUserWantsItButAsksBeforeItReplaces) {
    const Text place = folder.PathText("mine.bin");
    folder.Write("mine.bin", "old");
    downloads.Begin({.Address = u"http://a.example/1", .Path = place}, std::make_shared<FakeTransfer>());
    EXPECT_EQ(downloads.All()[0].Path, folder.PathText("mine (1).bin"));
    downloads.Begin({.Address = u"http://a.example/1", .Path = place, .Overwrites = true},
                    std::make_shared<FakeTransfer>());
    EXPECT_EQ(downloads.All()[0].Path, place);
}

TEST_F(DownloadsTest, OpensWhatIsDoneAndShowsWhereItLies) {
    const auto id = Begin(u"http://a.example/a");
    panel.cmdOpen.Click();
    EXPECT_EQ(desktop.Take(), "") << "not before it is done";
    Report(id, DownloadState::Done, 5);
    panel.lstDownloads_DblClick();
    panel.cmdShowInFolder.Click();
    const std::string path = folder.Path("a");
    EXPECT_EQ(desktop.Take(), "open " + path + ", show " + path);
}

TEST_F(DownloadsTest, SurvivesARestart) {
    Report(Begin(u"http://a.example/done", {}, 5), DownloadState::Done, 5);
    Report(Begin(u"http://a.example/running", {}, 9), DownloadState::Running, 3);
    downloads.Begin({.Address = u"http://a.example/secret", .Kept = Remembered::No}, std::make_shared<FakeTransfer>());
    downloads.End();
    Downloads later(desktop, folder.PathText("list"));
    frmDownloads laterPanel(later, clock);
    later.Load();
    laterPanel.Form.Visible = true;
    ASSERT_EQ(laterPanel.lstDownloads.Rows().size(), 2U) << "what is not to be remembered is not";
    EXPECT_EQ(laterPanel.lstDownloads.Rows()[0].Standing, u"It was not finished. 3 bytes of 9 bytes");
    EXPECT_EQ(laterPanel.lstDownloads.Rows()[1].Standing, u"Done, 5 bytes");
    laterPanel.Show();
    EXPECT_EQ(laterPanel.lstDownloads.Rows()[1].Place, u"at 1700000000, in " + desktop.folder);
    laterPanel.cmdPause.Click();
    EXPECT_EQ(desktop.Take(), "fetch 1 http://a.example/running") << "it begins anew";
}

TEST_F(DownloadsTest, EndsWhatRunsWithTheProgram) {
    const auto id = Begin(u"http://a.example/a");
    downloads.End();
    EXPECT_EQ(transfer->asked, "cancel");
    Report(id, DownloadState::Cancelled, 0);
    EXPECT_EQ(downloads.Find(id)->Report.State, DownloadState::Broken);
}

TEST_F(DownloadsTest, TellsOfOneThatIsDoneWhenThatWasAndWhereItLies) {
    const auto id = Begin(u"http://a.example/a", {}, 5);
    desktop.time = 1234;
    Report(id, DownloadState::Done, 5);
    desktop.time = 9999;
    panel.Show();
    EXPECT_EQ(Lines(), "*a: Done, 5 bytes - at 1234, in " + ToUtf8(desktop.folder));
}

TEST_F(DownloadsTest, SelectsANewOneWhateverWasSelected) {
    const auto first = Begin(u"http://a.example/a", {}, 5);
    Begin(u"http://a.example/b", {}, 5);
    panel.Show();
    EXPECT_EQ(Lines(), "*b: 0 bytes of 5 bytes 0% | a: 0 bytes of 5 bytes 0%");
    panel.lstDownloads.Select(first);
    Report(first, DownloadState::Running, 2);
    panel.Show();
    EXPECT_EQ(panel.lstDownloads.FindSelected()->Id, first) << "what goes on takes the selection from nobody";
    panel.Form.Visible = false;
    Begin(u"http://a.example/c", {}, 5);
    panel.Form.Visible = true;
    EXPECT_EQ(panel.lstDownloads.FindSelected()->Name, u"c");
}

TEST_F(DownloadsTest, LeavesOutDamagedLinesOfItsFile) {
    const std::string good = "3\t0\t5\t5\t/d/a\thttp://a.example/a\n";
    folder.Write("list", good + "nonsense\n9\t0\t5\t5\t/d/b\thttp://b\n3\t0\t5\t5\trelative\thttp://c\n" +
                             "3\t0\t-5\t5\t/d/d\thttp://d\n3\t0\t5\t5\t/d/\xFF\thttp://e\n3\t0\t5\t5\t/d/f\t\n" + good +
                             "3\t0\t5\t5\t/d/b\thttp://b\t77\n3\t0\t5\t5\t/d/g\thttp://g\t-7\n" +
                             "3\t0\t5\t5\t/d/g\thttp://g\t7\t7\n3\t0\t5\t5\t/d/cut\thttp://cut");
    downloads.Load();
    EXPECT_EQ(Lines(), "*a: Done, 5 bytes - In /d | a: Done, 5 bytes - In /d | b: Done, 5 bytes - at 77, in /d");
}

TEST_F(DownloadsTest, ForgetsTheOldestOfTooMany) {
    for (std::size_t i = 0; i < Downloads::kMost + 5; ++i) Report(Begin(u"data:x"), DownloadState::Done, 1);
    EXPECT_EQ(downloads.All().size(), Downloads::kMost);
    EXPECT_EQ(downloads.Find(5), nullptr);
    EXPECT_NE(downloads.Find(6), nullptr);
}

TEST_F(DownloadsTest, IgnoresWhatItDoesNotKnow) {
    downloads.OnReport(7, {});
    for (const auto call : {&Downloads::Pause, &Downloads::Resume, &Downloads::Cancel, &Downloads::Retry,
                            &Downloads::Open, &Downloads::ShowInFolder, &Downloads::Remove})
        (downloads.*call)(7);
    for (const Button* each : {&panel.cmdOpen, &panel.cmdPause, &panel.cmdCancel}) each->Click();
    panel.lstDownloads_DblClick();
    panel.lstDownloads_Delete();
    EXPECT_EQ(desktop.Take(), "");
}

TEST(DownloadWords, TellAmountsAndTimes) {
    using namespace DownloadWords;
    for (const auto& [bytes, text] : std::vector<std::pair<std::int64_t, Text>>{{0, u"0 bytes"},
                                                                                {1, u"1 byte"},
                                                                                {999, u"999 bytes"},
                                                                                {1000, u"1 kB"},
                                                                                {1250, u"1.2 kB"},
                                                                                {99'999, u"99.9 kB"},
                                                                                {123'456, u"123 kB"},
                                                                                {999'999, u"999 kB"},
                                                                                {4'200'000, u"4.2 MB"},
                                                                                {1'000'000'000, u"1 GB"}})
        EXPECT_EQ(Size(bytes), text);
    EXPECT_EQ(TimeLeft(0), u"Almost done");
    EXPECT_EQ(TimeLeft(59), u"About 59 seconds left");
    EXPECT_EQ(TimeLeft(60), u"About 1 minute left");
    EXPECT_EQ(TimeLeft(3 * 3600), u"About 3 hours left");
}

TEST(TransferRate, IsTheAverageOfTheLastSeconds) {
    TransferRate rate;
    rate.Add(0, 0);
    EXPECT_EQ(rate.PerSecond(0), std::nullopt);
    rate.Add(100, 1000);
    EXPECT_EQ(rate.PerSecond(100), std::nullopt) << "too short to tell";
    rate.Add(1000, 1000);
    EXPECT_EQ(rate.PerSecond(1000), 1000);
    rate.Add(20'000, 1000);
    rate.Add(21'000, 3000);
    EXPECT_EQ(rate.PerSecond(21'000), 400) << "a stall counts";
    rate.Add(22'000, 0);
    EXPECT_EQ(rate.PerSecond(22'000), std::nullopt) << "it began anew";
}

TEST(TransferRate, FallsToNothingWhenNothingArrives) {
    TransferRate rate;
    EXPECT_EQ(rate.PerSecond(0), std::nullopt);
    rate.Add(0, 0);
    EXPECT_EQ(rate.PerSecond(4999), std::nullopt) << "it may yet begin";
    EXPECT_EQ(rate.PerSecond(5000), 0) << "it never began";
    rate.Add(6000, 6000);
    rate.Add(7000, 8000);
    EXPECT_EQ(rate.PerSecond(8000), 1600);
    EXPECT_EQ(rate.PerSecond(11'500), 400);
    EXPECT_EQ(rate.PerSecond(12'000), 0);
    EXPECT_EQ(rate.PerSecond(1'000'000), 0);
    rate.Add(1'000'100, 9000);
    EXPECT_EQ(rate.PerSecond(1'000'100), 200) << "it goes on";
}

TEST(DownloadsOfTheWindow, ShowInTheStatusBarHowFarTheyAre) {
    Desk desk;
    desk.StartWithTabs(1);
    auto& downloads = desk.main.Downloads();
    EXPECT_EQ(desk.Saving(), "(nothing)");
    const auto begin = [&](TextView address, std::int64_t total) {
        return downloads.Begin({.Address = Text(address), .Total = total}, std::make_shared<FakeTransfer>()).Id;
    };
    const auto running = [&](std::int32_t id, std::int64_t received, std::int64_t total) {
        downloads.OnReport(id, {DownloadState::Running, DownloadProblem::None, received, total});
    };
    const auto first = begin(u"http://a.example/a", 200);
    EXPECT_EQ(desk.Saving(), "Saving 0 %");
    running(first, 83, 200);
    EXPECT_EQ(desk.Saving(), "Saving 41 %");
    const auto second = begin(u"http://a.example/b", 600);
    EXPECT_EQ(desk.Saving(), "Saving 2 files, 10 %");
    running(second, 100, -1);
    EXPECT_EQ(desk.Saving(), "Saving 2 files, 183 bytes") << "nobody knows how many are to come";
    running(first, 500, 200);
    downloads.Cancel(second);
    EXPECT_EQ(desk.Saving(), "Saving 100 %") << "more than was announced";
    downloads.OnReport(first, {DownloadState::Paused, DownloadProblem::None, 100, 200});
    EXPECT_EQ(desk.Saving(), "Paused: 50 %");
    desk.ClickSaving();
    EXPECT_TRUE(desk.ShowsDownloads());
    downloads.OnReport(first, {DownloadState::Done, DownloadProblem::None, 200, 200});
    EXPECT_EQ(desk.Saving(), "(nothing)");
    EXPECT_EQ(desk.Said(), "a has been saved.");
}

TEST(DownloadsOfTheWindow, AreCountedOnTheirCommandAndAskedForAtTheEnd) {
    Desk desk;
    desk.StartWithTabs(1);
    const auto badge = [&] { return desk.Tool(u"xtrDownloads").Badge(); };
    auto transfer = std::make_shared<FakeTransfer>();
    const auto id = desk.main.Downloads().Begin({.Address = u"http://a.example/a"}, transfer).Id;
    EXPECT_EQ(badge(), 1U);
    EXPECT_EQ(desk.Tool(u"xtrMore").Badge(), 1U);
    EXPECT_EQ(desk.Said(), "Saving a");
    EXPECT_EQ(desk.Saving(), "Saving 0 bytes");
    desk.messages.answer = Answer::No;
    desk.Click(u"mnuExit");
    EXPECT_EQ(
        desk.messages.asked,
        std::vector<Text>{u"A download is still running\nWhat it has saved so far is lost when the program ends."});
    EXPECT_TRUE(desk.views.Has(1)) << "the window stays";
    desk.main.Downloads().OnReport(id, {DownloadState::Done, DownloadProblem::None, 3, 3});
    EXPECT_EQ(badge(), 0U);
    desk.Click(u"mnuExit");
    EXPECT_EQ(desk.messages.asked.size(), 1U) << "nothing runs any more";
    EXPECT_FALSE(desk.views.Has(1));
}

TEST(DownloadsOfTheWindow, ArePausedByNoAnswerAndStoppedByYes) {
    Desk desk;
    desk.StartWithTabs(1);
    auto transfer = std::make_shared<FakeTransfer>();
    for (const auto* address : {u"http://a.example/a", u"http://a.example/b"})
        desk.main.Downloads().Begin({.Address = address}, transfer);
    desk.messages.answer = Answer::Yes;
    desk.Click(u"mnuExit");
    EXPECT_EQ(desk.messages.asked,
              std::vector<Text>{
                  u"2 downloads are still running\nWhat they have saved so far is lost when the program ends."});
    EXPECT_EQ(transfer->asked, "cancel cancel");
    EXPECT_FALSE(desk.views.Has(1));
}

TEST(DownloadsOfTheWindow, AreShownAndHiddenByTheirCommand) {
    Desk desk;
    desk.StartWithTabs(1);
    desk.Click(u"xtrDownloads");
    EXPECT_TRUE(desk.ShowsDownloads());
    EXPECT_TRUE(desk.Tool(u"xtrDownloads").Checked());
    desk.Click(u"xtrDownloads");
    EXPECT_FALSE(desk.ShowsDownloads());
    EXPECT_FALSE(desk.Tool(u"xtrDownloads").Checked());
}

TEST_F(DownloadsTest, AListThatCannotBeWrittenIsSaidOnceAndWrittenWhenThereIsRoom) {
    if (kOtherPlatform) GTEST_SKIP() << "no disk can be made full";
    int asked = 0, complaints = 0;
    downloads.TryAgain.ConnectForLife([&] { ++asked; });
    downloads.Complain.ConnectForLife([&](TextView text) {
        EXPECT_EQ(text, u"The list of downloads could not be saved.");
        ++complaints;
    });
    {
        const FullDisk full;
        Begin(u"http://a.example/a");
        downloads.WriteAgain();
    }
    skippedBefore += 2;
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(Lines(), "*a: 0 bytes") << "the download goes on";
    downloads.WriteAgain();
    EXPECT_EQ(DownloadList::Read(folder.Read("list")).size(), 1U);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(downloads.CountActive(), 1U);
}

TEST_F(DownloadsTest, ItsListIsTheUsersAlone) {
    if (kOtherPlatform) GTEST_SKIP() << "files have no mode";
    ASSERT_EQ(::chmod(folder.Write("list", "").c_str(), 0644), 0);
    Begin(u"http://a.example/?token=secret");
    struct stat facts {};
    ASSERT_EQ(::stat(folder.Path("list").c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600U) << "also one of an earlier version";
}

} // namespace

} // namespace tessa
